/*
 * Builds the content of the printed measurement cards for the two vibration domains. content
 * chooses titles and two callbacks by domain code. The result callback lists exposure values with
 * their uncertainties in a two-column table; the interpretation callback prints limits and the
 * multiples read from the printed position record. build passes this content to measurementCards,
 * which produces the report.
 */
#include "VibrationCards.h"

#include "measure/common/PrintText.h"
#include "measure/common/ReportLines.h"
#include "platform/print/Report.h"

namespace tvx::measure::vibration {

namespace {

// A caption plus the names of the value field and the uncertainty field in the position record.
struct Exposure {
    QString caption;
    QString value;
    QString uncertainty;
};

void result(CardLines& card, const PrintedPosition& position, const ScopeLinePrintData& data,
            const QList<Exposure>& exposures)
{
    // The header row puts the section title in the first cell. Each exposure then gets a row under
    // an empty title, in the order the list is given.
    const int layout = card.tableLayout({85, 60});
    card.tableRow(layout, QStringLiteral("WYNIK POMIARU"),
                  {QStringLiteral("<b>Wskaźnik oceny</b>"), QStringLiteral("<b>Narażenie</b>")});
    for (const Exposure& e : exposures) {
        const QString value = valueWithUncertainty(position.position, e.value, e.uncertainty, data.method);
        // An empty value drops the whole row; for example, a second hand without readings prints
        // no row.
        if (value.isEmpty())
            continue;
        // Only the value is escaped, because the caption cells and the unit carry markup such as
        // <sup>.
        card.tableRow(layout, QString(), {e.caption, escapeMarkup(value) + QStringLiteral(" m/s<sup>2</sup>")});
    }
}

const QString kNorm = QStringLiteral("<b>Norma [m/s<sup>2</sup>]</b>");

void wholeBodyInterpretation(CardLines& card, const PrintedPosition& position)
{
    const PrintRecord& p = position.position;
    const int layout = card.tableLayout({55, 45, 45});
    card.tableRow(layout, QStringLiteral("INTERPRETACJA WYNIKU"),
                  {QStringLiteral("<b>Wskaźnik oceny</b>"), kNorm, QStringLiteral("<b>Krotność normy</b>")});
    // The limits are literal text with a decimal comma; only the multiples come from the record,
    // as text.
    card.tableRow(layout, QString(), {QStringLiteral("A(8)"), QStringLiteral("0,8"), p.text(QStringLiteral("KA8h"))});
    card.tableRow(layout, QString(),
                  {QStringLiteral("A(30min)"), QStringLiteral("3,2"), p.text(QStringLiteral("KAMax"))});
}

void handArmInterpretation(CardLines& card, const PrintedPosition& position)
{
    const PrintRecord& p = position.position;
    // Four columns, because each hand has its own multiple of the same limit.
    const int layout = card.tableLayout({40, 30, 37, 38});
    card.tableRow(layout, QStringLiteral("INTERPRETACJA WYNIKU"),
                  {QStringLiteral("<b>Wskaźnik oceny</b>"), kNorm,
                   QStringLiteral("<b>Krotność normy<br>ręka pierwsza</b>"),
                   QStringLiteral("<b>Krotność normy<br>ręka druga</b>")});
    // "2,8" and "11,2" are typed here to match kHandArmLimitA8 and kHandArmLimitA30; changing a
    // constant means editing these strings too.
    card.tableRow(layout, QString(),
                  {QStringLiteral("A(8)"), QStringLiteral("2,8"), p.text(QStringLiteral("KA8hRp")),
                   p.text(QStringLiteral("KA8hRl"))});
    card.tableRow(layout, QString(),
                  {QStringLiteral("A(30min)"), QStringLiteral("11,2"), p.text(QStringLiteral("KA30mRp")),
                   p.text(QStringLiteral("KA30mRl"))});
}

} // namespace

CardContent VibrationCards::content(const QString& code)
{
    CardContent c;
    c.factorGroup = QStringLiteral("CZYNNIK FIZYCZNY");
    // Only the exact code "DM" selects hand-arm content; any other code gets the whole-body cards.
    if (code == QLatin1String("DM")) {
        c.reportTitle = QStringLiteral("Karta badań drgań działających na organizm człowieka przez kończyny górne");
        c.factorName = QStringLiteral("DRGANIA DZIAŁAJĄCE NA ORGANIZM CZŁOWIEKA PRZEZ KOŃCZYNY GÓRNE");
        // The lambdas capture nothing; the field names reach result as the Exposure list, whose
        // order is the printed row order.
        c.result = [](CardLines& card, const PrintedPosition& position, const ScopeLinePrintData& data) {
            result(card, position, data,
                   {{QStringLiteral("Ekspozycja dzienna A(8) ręka pierwsza"), QStringLiteral("A8hRp"), QStringLiteral("UA8hRp")},
                    {QStringLiteral("Ekspozycja dzienna A(8) ręka druga"), QStringLiteral("A8hRl"), QStringLiteral("UA8hRl")},
                    {QStringLiteral("Ekspozycja 30 min A(30min) ręka pierwsza"), QStringLiteral("A30mRp"),
                     QStringLiteral("UA30mRp")},
                    {QStringLiteral("Ekspozycja 30 min A(30min) ręka druga"), QStringLiteral("A30mRl"),
                     QStringLiteral("UA30mRl")}});
        };
        c.interpretation = [](CardLines& card, const PrintedPosition& position, const ScopeLinePrintData&) {
            handArmInterpretation(card, position);
        };
    } else {
        c.reportTitle = QStringLiteral("Karta badań drgań o ogólnym działaniu na organizm człowieka");
        c.factorName = QStringLiteral("DRGANIA O OGÓLNYM DZIAŁANIU NA ORGANIZM CZŁOWIEKA");
        c.result = [](CardLines& card, const PrintedPosition& position, const ScopeLinePrintData& data) {
            result(card, position, data,
                   {{QStringLiteral("Ekspozycja dzienna A(8)"), QStringLiteral("A8h"), QStringLiteral("UA8h")},
                    {QStringLiteral("Ekspozycja 30 min A(30min)"), QStringLiteral("AMax"), QStringLiteral("UamAX")}});
        };
        c.interpretation = [](CardLines& card, const PrintedPosition& position, const ScopeLinePrintData&) {
            wholeBodyInterpretation(card, position);
        };
    }
    return c;
}

// content is built again on every call, so the card always matches the code passed in.
std::unique_ptr<print::Report> VibrationCards::build(const ScopeLinePrintData& data, const QString& code)
{
    return measurementCards(data, content(code));
}

} // namespace tvx::measure::vibration
