#include "ChemicalCards.h"

#include "ChemicalPrintText.h"
#include "measure/common/ReportLines.h"
#include "platform/print/Report.h"

namespace tvx::measure::chemical {

namespace {

void result(CardLines& card, const PrintedPosition& position, const ScopeLinePrintData& data,
            const ChemicalCards::Fields& fields)
{
    const int layout = card.tableLayout({85, 60});
    card.tableRow(layout, QStringLiteral("WYNIK POMIARU"),
                  {QStringLiteral("<b>Wskaźnik oceny</b>"), QStringLiteral("<b>Narażenie</b>")});
    for (const auto& r : fields.indices)
        card.tableRow(layout, QString(),
                      {QString::fromUtf8(r.symbol),
                       escapeMarkup(concentration(position.position, QLatin1String(r.value),
                                                  QLatin1String(r.uncertainty), data.method))});
}

void interpretation(CardLines& card, const PrintedPosition& position, const ScopeLinePrintData& data,
                    const ChemicalCards::Fields& fields)
{
    const int layout = card.tableLayout({55, 45, 45});
    card.tableRow(layout, QStringLiteral("INTERPRETACJA WYNIKU"),
                  {QStringLiteral("<b>Wartość normatywu</b>"), QStringLiteral("<b>Norma</b>"),
                   QStringLiteral("<b>Krotność normy</b>")});
    const PrintRecord& p = position.position;
    card.tableRow(layout, QString(), {QStringLiteral("NDS"), limitText(data.method.NDS), p.text(QLatin1String(fields.ndsMultiple))});
    card.tableRow(layout, QString(),
                  {QStringLiteral("NDSCh"), limitText(data.method.NDSCH), p.text(QLatin1String(fields.ndsChMultiple))});
    card.tableRow(layout, QString(), {QStringLiteral("NDSP"), limitText(data.method.NDSP), QString()});
}

} // namespace

ChemicalCards::Fields ChemicalCards::personalFields()
{
    return {{{"C<sub>w,8h</sub>", "Cw", "UCw"},
             {"C<sub>w1,15 min</sub>", "CwChP", "UCwChP"},
             {"C<sub>w2,15 min</sub>", "CwChD", "UCwChD"}},
            "KCw",
            "KCwChP"};
}

ChemicalCards::Fields ChemicalCards::geometricMeanFields()
{
    return {{{"X<sub>gw</sub>", "Xg", "UXg"}, {"X<sub>1,15 min</sub>", "X1Ch", "UX1Ch"}, {"X<sub>2,15 min</sub>", "X2Ch", "UX2Ch"}},
            "KXg",
            "KX1Ch"};
}

CardContent ChemicalCards::content(const QString& agent, const Fields& fields)
{
    CardContent c;
    c.reportTitle = QStringLiteral("Karta badań czynników chemicznych");
    c.factorGroup = QStringLiteral("CZYNNIK CHEMICZNY");
    c.factorName = agent;
    c.result = [fields](CardLines& card, const PrintedPosition& position, const ScopeLinePrintData& data) {
        result(card, position, data, fields);
    };
    c.interpretation = [fields](CardLines& card, const PrintedPosition& position, const ScopeLinePrintData& data) {
        interpretation(card, position, data, fields);
    };
    return c;
}

std::unique_ptr<print::Report> ChemicalCards::build(const ScopeLinePrintData& data, const Fields& fields)
{
    return measurementCards(data, content(data.method.Cecha, fields));
}

} // namespace tvx::measure::chemical
