#include "CardSettingsForm.h"

#include "FormTools.h"
#include "platform/data/Table.h"
#include "platform/widgets/DbCheckBox.h"
#include "platform/widgets/ErrorHandling.h"
#include "platform/widgets/RecordForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace tvx::measure {

CardSettingsForm::CardSettingsForm(data::Connection& connection, QWidget* parent)
    : RecordDialog(parent), settings_(std::make_unique<data::Table>(connection, QStringLiteral("USTAWIENIA")))
{
    setObjectName(QStringLiteral("TForm116"));
    setWindowTitle(QStringLiteral("Ustawienia - Karta wyników badań i pomiarów"));
    setCloseQuestion(widgets::settingsChangedText());
    settings_->open();
    settings_->first();
    addRecordTable(settings_.get());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Do wydruku \"Karty wyników badań i pomiarów czynników\"")));
    layout->addWidget(new QLabel(QStringLiteral("\"szkodliwych\" dołączaj sekcje.")));
    const struct {
        const char* caption;
        const char* field;
    } kBoxes[] = {
        {"Opis procesów pracy;", "KartaProcesy"},
        {"Opis obsługiwanych narzędzi;", "KartaNarzedzia"},
        {"Opis stosowanych ochron osobistych;", "KartaOsobiste"},
        {"Opis zastosowanych ochron zbiorowych;", "KartaZbiorowe"},
        {"Obowiązujący system pracy;", "KartaSystem"},
        {"Liczebność skład narażonej grupy.", "KartaLiczebnosc"},
    };
    for (const auto& b : kBoxes) {
        auto* box =
            new widgets::DbCheckBox(QString::fromUtf8(b.caption), settings_.get(), QLatin1String(b.field));
        box->setObjectName(QLatin1String(b.field));
        boxes_ << box;
        layout->addWidget(box);
    }

    auto* buttons = new QHBoxLayout;
    QToolButton* applyButton =
        toolButton(QStringLiteral("Zastosuj"), QStringLiteral("Zatwierdź zmiany."), QStringLiteral("apply"));
    connect(applyButton, &QToolButton::clicked, this, &CardSettingsForm::apply);
    QToolButton* close =
        toolButton(QStringLiteral("Zamknij"), QStringLiteral("Zamknij formularz."), QStringLiteral("close"));
    connect(close, &QToolButton::clicked, this, &QWidget::close);
    buttons->addWidget(applyButton);
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);
}

CardSettingsForm::~CardSettingsForm()
{
    qDeleteAll(boxes_); // bound to the table, they go before it
    boxes_.clear();
    settings_->close();
}

widgets::DbCheckBox* CardSettingsForm::checkBox(const QString& field) const
{
    for (widgets::DbCheckBox* b : boxes_)
        if (b->fieldName() == field)
            return b;
    return nullptr;
}

void CardSettingsForm::apply()
{
    widgets::guarded([this] {
        if (settings_->isEditing())
            settings_->post();
    });
}

} // namespace tvx::measure
