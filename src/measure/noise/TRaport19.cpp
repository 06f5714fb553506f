#include "TRaport19.h"

#include "NoiseCalculator.h"
#include "NoisePrintText.h"
#include "measure/common/ReportLines.h"
#include "platform/print/Report.h"
#include "platform/system/Formats.h"

namespace tvx::measure::noise {

namespace {

struct Index {
    const char* caption;
    const char* symbol;
    double limit;
    const char* level;
    const char* uncertainty;
    const char* multiple;
};

const Index kIndexes[] = {
    {"Dzienny poziom ekspozycji na hałas", "L<sub>EX,8h</sub>", kLimitLEX8h, "LEX8h", "ULEX8h", "KLEX8h"},
    {"Maksymalny poziom dźwięku", "L<sub>A,max</sub>", kLimitLAMax, "LMaks", "ULMaks", "KLMaks"},
    {"Szczytowy poziom dźwięku", "L<sub>C,Peak</sub>", kLimitLCPeak, "LCPIK", "ULCPIK", "KLCPIK"},
};

void result(CardLines& card, const PrintedPosition& position, const ScopeLinePrintData& data)
{
    const int layout = card.tableLayout({85, 60});
    card.tableRow(layout, QStringLiteral("WYNIK POMIARU"),
                  {QStringLiteral("<b>Wskaźnik oceny</b>"), QStringLiteral("<b>Narażenie</b>")});
    for (const Index& i : kIndexes) {
        const QString value = levelWithUncertainty(position.position, QLatin1String(i.level),
                                                   QLatin1String(i.uncertainty), data.method);
        card.tableRow(layout, QString(),
                      {QString::fromUtf8(i.caption) + QLatin1Char(' ') + QString::fromUtf8(i.symbol),
                       value.isEmpty() ? QString() : escapeMarkup(value) + QStringLiteral(" dB")});
    }
}

void interpretation(CardLines& card, const PrintedPosition& position, const ScopeLinePrintData&)
{
    const int layout = card.tableLayout({55, 45, 45});
    card.tableRow(layout, QStringLiteral("INTERPRETACJA WYNIKU"),
                  {QStringLiteral("<b>Wskaźnik oceny</b>"), QStringLiteral("<b>Norma [dB]</b>"),
                   QStringLiteral("<b>Krotność normy</b>")});
    for (const Index& i : kIndexes)
        card.tableRow(layout, QString(),
                      {QString::fromUtf8(i.symbol), formats::general(i.limit),
                       position.position.text(QLatin1String(i.multiple))});
}

} // namespace

CardContent TRaport19::content()
{
    CardContent c;
    c.reportTitle = QStringLiteral("Karta badań hałasu");
    c.factorGroup = QStringLiteral("CZYNNIK FIZYCZNY");
    c.factorName = QStringLiteral("HAŁAS ");
    c.result = result;
    c.interpretation = interpretation;
    return c;
}

std::unique_ptr<print::Report> TRaport19::build(const ScopeLinePrintData& data)
{
    return measurementCards(data, content());
}

} // namespace tvx::measure::noise
