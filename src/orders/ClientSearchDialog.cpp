#include "ClientSearchDialog.h"

#include "db/DatabaseModule.h"
#include "platform/system/Interaction.h"
#include "platform/widgets/ErrorHandling.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tvx::orders {

namespace {

struct FieldChoice {
    ClientSearchField field;
    const char* caption;
    const char* objectName;
};

const FieldChoice kChoices[] = {
    {ClientSearchField::ShortName, "Nazwa krótka", "byShortName"},
    {ClientSearchField::FullName, "Nazwa pełna", "byFullName"},
    {ClientSearchField::Nip, "NIP", "byNip"},
    {ClientSearchField::ContactPerson, "Osoba kontaktowa", "byContactPerson"},
};

const QString kOk = QStringLiteral("O.K.");

} // namespace

ClientSearchDialog::ClientSearchDialog(db::DatabaseModule& database, QWidget* parent)
    : QDialog(parent), search_(database.connection(), database.clients())
{
    setObjectName(QStringLiteral("TForm19"));
    setWindowTitle(QStringLiteral("Znajdź klienta"));

    auto* prompt = new QLabel(QStringLiteral("Wprowadź poszukiwany łańcuch znaków."));
    auto* caseNote = new QLabel(QStringLiteral("Wielkość liter bez znaczenia."));
    auto* partNote = new QLabel(QStringLiteral(" nie musisz wprowadzać pełnego ciągu znaków."));
    text_ = new QLineEdit;
    text_->setObjectName(QStringLiteral("searchText"));
    connect(text_, &QLineEdit::textChanged, this, [this](const QString& t) { search_.setText(t); });

    auto* box = new QGroupBox(QStringLiteral("Szukaj po:"));
    auto* boxGrid = new QGridLayout(box);
    fields_ = new QButtonGroup(this);
    int i = 0;
    for (const FieldChoice& c : kChoices) {
        auto* b = new QRadioButton(QString::fromUtf8(c.caption));
        b->setObjectName(QLatin1String(c.objectName));
        fields_->addButton(b, int(c.field));
        boxGrid->addWidget(b, i / 2, i % 2); // two columns, filled row by row
        ++i;
    }
    fieldButton(ClientSearchField::ShortName)->setChecked(true);
    connect(fields_, &QButtonGroup::idClicked, this,
            [this](int id) { widgets::guarded([&] { search_.setField(ClientSearchField(id)); }); });

    find_ = new QPushButton(QStringLiteral("Znajdź"));
    find_->setObjectName(QStringLiteral("find"));
    find_->setDefault(true);
    connect(find_, &QPushButton::clicked, this, &ClientSearchDialog::find);
    auto* close = new QPushButton(QStringLiteral("Zamknij"));
    close->setObjectName(QStringLiteral("close"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(find_);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(caseNote);
    layout->addWidget(partNote);
    layout->addWidget(text_);
    layout->addWidget(box);
    layout->addLayout(buttons);
    setFixedSize(sizeHint().expandedTo(QSize(380, 0)));
}

QRadioButton* ClientSearchDialog::fieldButton(ClientSearchField field) const
{
    return qobject_cast<QRadioButton*>(fields_->button(int(field)));
}

void ClientSearchDialog::find()
{
    widgets::guarded([this] {
        switch (search_.find()) {
        case ClientSearch::Outcome::Found:
            break;
        case ClientSearch::Outcome::NotFound:
            interaction().komunikat(QStringLiteral("Nie znaleziono rekordu zawierającego: ") + search_.text(),
                                    Interaction::FirstOnly, kOk);
            break;
        case ClientSearch::Outcome::Finished:
            interaction().komunikat(QStringLiteral("Zakończono przeszukiwanie."), Interaction::FirstOnly,
                                    kOk);
            break;
        }
    });
}

} // namespace tvx::orders
