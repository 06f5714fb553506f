#include "ClientForm.h"

#include "RecordFields.h"
#include "db/DatabaseModule.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/DbNavigator.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace tvx::orders {

namespace {

struct ClientField {
    const char* caption;
    const char* field;
    bool mandatory;
};

const ClientField kFields[] = {
    {"Nazwa skrócona", "NazwaSkrocona", true},
    {"Nazwa pełna", "NazwaPelna", false},
    {"Adres", "Adres", true},
    {"NIP", "NIP", false},
    {"Telefon 1", "Telefon1T", false},
    {"Telefon 2", "Telefon2T", false},
    {"Osoba kontaktowa", "OsobaKontaktowa", false},
    {"Telefon", "Telefon3T", false}, // the contact person's telephone
    {"Adres e-mail", "Email", false},
};

} // namespace

ClientForm::ClientForm(db::DatabaseModule& database, QWidget* parent) : RecordDialog(parent)
{
    setObjectName(QStringLiteral("TForm18"));
    setWindowTitle(QStringLiteral("Klient"));
    data::Table* clients = &database.clients();
    addRecordTable(clients);

    auto* grid = new QGridLayout;
    grid->setColumnMinimumWidth(1, 360);
    for (const ClientField& f : kFields) {
        auto* edit = new widgets::DbEdit(clients, QString::fromLatin1(f.field));
        edit->setObjectName(QString::fromLatin1(f.field));
        addFieldRow(grid, QString::fromUtf8(f.caption), edit, f.mandatory);
        edits_.append(edit);
    }

    navigator_ = new widgets::DbNavigator(clients, widgets::DbNavigator::Post | widgets::DbNavigator::Cancel);
    auto* close = new QPushButton(QStringLiteral("Zamknij"));
    close->setObjectName(QStringLiteral("close"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(navigator_);
    buttons->addStretch(1);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    setFixedSize(sizeHint());
}

widgets::DbEdit* ClientForm::edit(const QString& field) const
{
    for (widgets::DbEdit* e : edits_)
        if (e->fieldName().compare(field, Qt::CaseInsensitive) == 0)
            return e;
    return nullptr;
}

} // namespace tvx::orders
