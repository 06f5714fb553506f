#include "PasswordDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tvx::app {

PasswordDialog::PasswordDialog(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("TPaswortF"));
    setWindowTitle(QStringLiteral("Hasło."));
    edit_ = new QLineEdit;
    edit_->setEchoMode(QLineEdit::Password);
    edit_->setMaxLength(6);
    auto* ok = new QPushButton(QStringLiteral("O.K."));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Wprowadź hasło:")));
    layout->addWidget(edit_);
    layout->addWidget(ok, 0, Qt::AlignCenter);
    setFixedSize(sizeHint().expandedTo(QSize(240, 110)));
}

QString PasswordDialog::typed() const { return edit_->text(); }

QString PasswordDialog::ask(QWidget* parent)
{
    PasswordDialog prompt(parent);
    prompt.exec();
    return prompt.typed();
}

} // namespace tvx::app
