#include "NoiseCards.h"

#include "NoiseCalculator.h"
#include "NoiseDescription.h"
#include "measure/common/PrintText.h"
#include "measure/common/ReportLines.h"
#include "platform/print/Report.h"
#include "platform/system/Formats.h"

namespace tvx::measure::noise {

namespace {

struct Index {
    QString caption;
    QString symbol;
    double limit;
    const char* level;
    const char* uncertainty;
    const char* multiple;
};

QList<Index> indexes(const NoiseVariant& v)
{
    return {{v.cardExposure, QStringLiteral("L<sub>%1</sub>").arg(v.cardSymbol), kLimitLEX8h, "LEX8h", "ULEX8h",
             "KLEX8h"},
            {QStringLiteral("Maksymalny poziom dźwięku"), QStringLiteral("L<sub>A,max</sub>"), kLimitLAMax, "LMaks",
             "ULMaks", "KLMaks"},
            {QStringLiteral("Szczytowy poziom dźwięku"), QStringLiteral("L<sub>C,Peak</sub>"), kLimitLCPeak, "LCPIK",
             "ULCPIK", "KLCPIK"}};
}

void result(CardLines& card, const PrintedPosition& position, const ScopeLinePrintData& data,
            const NoiseVariant& v)
{
    const int layout = card.tableLayout({85, 60});
    card.tableRow(layout, QStringLiteral("WYNIK POMIARU"),
                  {QStringLiteral("<b>Wskaźnik oceny</b>"), QStringLiteral("<b>Narażenie</b>")});
    for (const Index& i : indexes(v)) {
        const QString value = valueWithUncertainty(position.position, QLatin1String(i.level),
                                                   QLatin1String(i.uncertainty), data.method);
        card.tableRow(layout, QString(),
                      {i.caption.trimmed() + QLatin1Char(' ') + i.symbol,
                       value.isEmpty() ? QString() : escapeMarkup(value) + QStringLiteral(" dB")});
    }
}

void interpretation(CardLines& card, const PrintedPosition& position, const NoiseVariant& v)
{
    const int layout = card.tableLayout({55, 45, 45});
    card.tableRow(layout, QStringLiteral("INTERPRETACJA WYNIKU"),
                  {QStringLiteral("<b>Wskaźnik oceny</b>"), QStringLiteral("<b>Norma [dB]</b>"),
                   QStringLiteral("<b>Krotność normy</b>")});
    for (const Index& i : indexes(v))
        card.tableRow(layout, QString(),
                      {i.symbol, formats::general(i.limit),
                       position.position.text(QLatin1String(i.multiple))});
}

} // namespace

CardContent NoiseCards::content(const NoiseVariant& v)
{
    CardContent c;
    c.reportTitle = QStringLiteral("Karta badań hałasu");
    c.factorGroup = QStringLiteral("CZYNNIK FIZYCZNY");
    c.factorName = QStringLiteral("HAŁAS ");
    c.result = [&v](CardLines& card, const PrintedPosition& position, const ScopeLinePrintData& data) {
        result(card, position, data, v);
    };
    c.interpretation = [&v](CardLines& card, const PrintedPosition& position, const ScopeLinePrintData&) {
        interpretation(card, position, v);
    };
    return c;
}

std::unique_ptr<print::Report> NoiseCards::build(const ScopeLinePrintData& data, const NoiseVariant& variant)
{
    return measurementCards(data, content(variant));
}

} // namespace tvx::measure::noise
