#include "ChemicalCards.h"

#include "ChemicalPrintText.h"
#include "measure/common/ReportLines.h"
#include "platform/print/Report.h"

namespace tvx::measure::chemical {

namespace {

void result(CardLines& card, const PrintedPosition& position, const ScopeLinePrintData& data)
{
    const int layout = card.tableLayout({85, 60});
    card.tableRow(layout, QStringLiteral("WYNIK POMIARU"),
                  {QStringLiteral("<b>Wskaźnik oceny</b>"), QStringLiteral("<b>Narażenie</b>")});
    const struct {
        const char* symbol;
        const char* value;
        const char* uncertainty;
    } kRows[] = {
        {"C<sub>w,8h</sub>", "Cw", "UCw"},
        {"C<sub>w1,15 min</sub>", "CwChP", "UCwChP"},
        {"C<sub>w2,15 min</sub>", "CwChD", "UCwChD"},
    };
    for (const auto& r : kRows)
        card.tableRow(layout, QString(),
                      {QString::fromUtf8(r.symbol),
                       escapeMarkup(concentration(position.position, QLatin1String(r.value),
                                                  QLatin1String(r.uncertainty), data.method))});
}

void interpretation(CardLines& card, const PrintedPosition& position, const ScopeLinePrintData& data)
{
    const int layout = card.tableLayout({55, 45, 45});
    card.tableRow(layout, QStringLiteral("INTERPRETACJA WYNIKU"),
                  {QStringLiteral("<b>Wartość normatywu</b>"), QStringLiteral("<b>Norma</b>"),
                   QStringLiteral("<b>Krotność normy</b>")});
    const PrintRecord& p = position.position;
    card.tableRow(layout, QString(), {QStringLiteral("NDS"), limitText(data.method.NDS), p.text(QStringLiteral("KCw"))});
    card.tableRow(layout, QString(),
                  {QStringLiteral("NDSCh"), limitText(data.method.NDSCH), p.text(QStringLiteral("KCwChP"))});
    card.tableRow(layout, QString(), {QStringLiteral("NDSP"), limitText(data.method.NDSP), QString()});
}

} // namespace

CardContent ChemicalCards::content(const QString& agent)
{
    CardContent c;
    c.reportTitle = QStringLiteral("Karta badań czynników chemicznych");
    c.factorGroup = QStringLiteral("CZYNNIK CHEMICZNY");
    c.factorName = agent;
    c.result = result;
    c.interpretation = interpretation;
    return c;
}

std::unique_ptr<print::Report> ChemicalCards::build(const ScopeLinePrintData& data)
{
    return measurementCards(data, content(data.method.Cecha));
}

} // namespace tvx::measure::chemical
