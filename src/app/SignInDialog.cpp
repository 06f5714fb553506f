#include "SignInDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tvx::app {

SignInDialog::SignInDialog(const QList<db::StaffAccount>& accounts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("TLogowanie"));
    setWindowTitle(QStringLiteral("Logowanie."));
    person_ = new QComboBox;
    person_->setObjectName(QStringLiteral("person"));
    for (const db::StaffAccount& a : accounts)
        person_->addItem(a.name);
    password_ = new QLineEdit;
    password_->setObjectName(QStringLiteral("password"));
    password_->setEchoMode(QLineEdit::Password);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Osoba:"), person_);
    form->addRow(QStringLiteral("Hasło:"), password_);
    auto* ok = new QPushButton(QStringLiteral("O.K."));
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Anuluj"));
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setToolTip(QStringLiteral("Zakończ pracę z programem."));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Wybierz swoje nazwisko i wprowadź hasło:")));
    layout->addLayout(form);
    layout->addLayout(buttons);
    password_->setFocus();
    setFixedSize(sizeHint().expandedTo(QSize(340, 140)));
}

SignInAnswer SignInDialog::answer() const
{
    return {person_->currentIndex(), password_->text()};
}

std::optional<SignInAnswer> SignInDialog::ask(const QList<db::StaffAccount>& accounts, QWidget* parent)
{
    SignInDialog dialog(accounts, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.answer();
}

} // namespace tvx::app
