#include "StaffPasswordDialog.h"

#include "db/StaffAccounts.h"
#include "platform/data/Table.h"
#include "platform/system/Interaction.h"
#include "platform/widgets/FormParts.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tvx::methods {

namespace {

QLineEdit* passwordEdit(const char* name)
{
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(name));
    e->setEchoMode(QLineEdit::Password);
    return e;
}

} // namespace

StaffPasswordDialog::StaffPasswordDialog(data::Connection& connection, qint64 person, const QString& name,
                                         QWidget* parent)
    : QDialog(parent), connection_(connection), person_(person), had_(db::hasPassword(connection, person))
{
    setObjectName(QStringLiteral("StaffPasswordDialog"));
    setWindowTitle(QStringLiteral("Hasło osoby"));
    current_ = passwordEdit("current");
    new_ = passwordEdit("newPassword");
    repeated_ = passwordEdit("repeated");
    auto* form = new QFormLayout;
    if (had_)
        form->addRow(QStringLiteral("Aktualne hasło:"), current_);
    else
        current_->hide();
    form->addRow(QStringLiteral("Nowe hasło:"), new_);
    form->addRow(QStringLiteral("Powtórz nowe hasło:"), repeated_);
    auto* layout = new QVBoxLayout(this);
    auto* who = new QLabel(QStringLiteral("Osoba: %1").arg(name));
    who->setObjectName(QStringLiteral("who"));
    layout->addWidget(who);
    auto* note = new QLabel(had_ ? QStringLiteral("Puste nowe hasło usuwa hasło tej osoby.")
                                 : QStringLiteral("Gdy ktokolwiek ma hasło, program przy uruchomieniu pyta, kto "
                                                  "pracuje, i o jego hasło."));
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addLayout(form);
    QPushButton* store = widgets::ui::button(QStringLiteral("Zapisz"), QStringLiteral("Zapisz hasło."), "save");
    QPushButton* cancel =
        widgets::ui::button(QStringLiteral("Anuluj"), QStringLiteral("Zamknij bez zmiany hasła."), "cancel");
    connect(store, &QPushButton::clicked, this, [this] {
        if (save())
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(store);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    setMinimumWidth(380);
}

bool StaffPasswordDialog::save()
{
    if (had_ && !db::checkStaffPassword(connection_, person_, current_->text())) {
        interaction().error(QStringLiteral("Aktualne hasło jest niewłaściwe."));
        current_->clear();
        new_->clear();
        repeated_->clear();
        return false;
    }
    if (new_->text() != repeated_->text()) {
        interaction().error(
            QStringLiteral("Nowe hasło i hasło powtórzone są różne. Wprowadź ponownie nowe hasło."));
        new_->clear();
        repeated_->clear();
        return false;
    }
    if (new_->text().isEmpty() && !had_) {
        interaction().error(QStringLiteral("Wprowadź nowe hasło."));
        return false;
    }
    const bool first = db::staffAccounts(connection_).isEmpty();
    db::setStaffPassword(connection_, person_, new_->text());
    if (new_->text().isEmpty())
        interaction().inform(QStringLiteral("Hasło osoby zostało usunięte."));
    else if (first)
        interaction().inform(QStringLiteral("Hasło zostało zapisane. Od następnego uruchomienia program zapyta, kto "
                                            "pracuje, i o jego hasło; zmiany w danych będą zapisywane w historii "
                                            "zmian pod nazwiskiem tej osoby."));
    else
        interaction().inform(QStringLiteral("Hasło zostało zapisane."));
    return true;
}

void StaffPasswordDialog::editFor(data::Table& staff, QWidget* parent)
{
    if (staff.isEditing())
        staff.post();
    if (staff.isEmpty())
        return;
    StaffPasswordDialog dialog(staff.connection(), staff.field(QStringLiteral("NumerRec")).asInt64(),
                               staff.field(QStringLiteral("ImieNazwisko")).asString(), parent);
    dialog.exec();
}

} // namespace tvx::methods
