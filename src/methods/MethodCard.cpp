#include "MethodCard.h"

#include "DomainLayout.h"
#include "UncertaintyBudget.h"
#include "platform/print/Report.h"
#include "platform/system/Formats.h"

#include <memory>

namespace tvx::methods {

namespace {

using Kind = CardLine::Kind;

const char* const kUncertaintyPattern = "#0.####";

QString uncertainty(double v)
{
    return formats::number(v, QLatin1String(kUncertaintyPattern));
}

QString withUnit(double v, const QString& unit)
{
    return unit.isEmpty() ? uncertainty(v) : uncertainty(v) + QLatin1Char(' ') + unit;
}

/// Rows of a list with a caption beside the first row only; the caption may
/// take two lines, the second beside the second row (or on its own line).
void listSection(QList<CardLine>& out, const QString& caption1, const QString& caption2,
                 const QList<QStringList>& rows)
{
    if (rows.isEmpty())
        return;
    for (int i = 0; i < rows.size(); ++i) {
        const QString caption = i == 0 ? caption1 : (i == 1 ? caption2 : QString());
        out.append({Kind::Columns, caption, rows[i]});
    }
    if (rows.size() == 1 && !caption2.isEmpty())
        out.append({Kind::Columns, caption2, {}});
}

void limitValues(QList<CardLine>& out, const MethodCardData& card, const DomainLayout& layout)
{
    const QString unit = QStringLiteral("mg/m<sup>3</sup>");
    if (card.nds)
        out.append({Kind::Columns, QStringLiteral("NDS"), {formats::general(*card.nds), unit}, true});
    // The factor on a line of its own: its caption does not fit a value column.
    if (card.nds && card.ppmFactor && !layout.ppmFactorCaption.isEmpty())
        out.append({Kind::Columns, layout.ppmFactorCaption, {formats::general(*card.ppmFactor)}, true});
    if (card.ndsch)
        out.append({Kind::Columns, QStringLiteral("NDSCh"), {formats::general(*card.ndsch), unit}, true});
    if (card.ndsp)
        out.append({Kind::Columns, QStringLiteral("NDSP"), {formats::general(*card.ndsp), unit}, true});
}

void slotLine(QList<CardLine>& out, const QString& caption, const ValueSlot& slot, const MethodCardData& card)
{
    const auto it = card.values.constFind(slot.field);
    if (it == card.values.constEnd())
        return;
    const QString label = slot.label.isEmpty() ? QStringLiteral("Składowa standardowa") : slot.label;
    out.append({Kind::Columns, caption, {label, withUnit(*it, slot.unit)}});
}

void budgetRows(QList<CardLine>& out, const UncertaintyGroup& group,
                const QList<MethodCardData::BudgetRow>& rows)
{
    if (rows.isEmpty())
        return;
    out.append({Kind::Heading, group.caption, {}});
    out.append({Kind::BudgetHead,
                {},
                {QStringLiteral("Źródło niepewności"), QStringLiteral("Niepewność rozszerzona"),
                 QStringLiteral("Rozkład"), QStringLiteral("Niepewność standardowa")}});
    for (const MethodCardData::BudgetRow& r : rows)
        out.append({Kind::BudgetRow,
                    {},
                    {r.source,
                     r.inPercent ? uncertainty(r.stated) + QStringLiteral(" %")
                                 : withUnit(r.stated, group.units.unit),
                     budget::distributionName(r.divisor), uncertainty(r.standard)}});
}

void uncertaintySection(QList<CardLine>& out, const MethodCardData& card, const DomainLayout& layout)
{
    if (card.ownEstimate) {
        const ValueSlot percent{QStringLiteral("NiepWlasnaProc"), {}, QStringLiteral("w %")};
        const ValueSlot units{QStringLiteral("NiepWlasnaJedn"), {}, layout.ownEstimateUnit};
        const int before = int(out.size());
        slotLine(out, QStringLiteral("Niepewność metody"), percent, card);
        slotLine(out, out.size() == before ? QStringLiteral("Niepewność metody") : QString(), units, card);
        return;
    }
    for (const UncertaintyGroup& g : layout.groups) {
        if (!g.shown)
            continue;
        const int before = int(out.size());
        slotLine(out, g.caption, g.percent, card);
        slotLine(out, out.size() == before ? g.caption : QString(), g.units, card);
    }
    if (layout.ireq) {
        const QString caption = QStringLiteral("Niepewność wskaźnika IREQmin");
        const int before = int(out.size());
        slotLine(out, caption,
                 {QStringLiteral("NiepewnoscRozszeLAMAX"), QStringLiteral("Składowa standardowa niepewności"),
                  QStringLiteral("w %")},
                 card);
        slotLine(out, out.size() == before ? caption : QString(),
                 {QStringLiteral("NiepewnoscRozszeLCPIK"), QStringLiteral("Składowa standardowa niepewności"),
                  QStringLiteral("w clo")},
                 card);
    }
    for (int i = 0; i < 3; ++i)
        if (layout.groups[std::size_t(i)].shown && layout.groups[std::size_t(i)].budget != Budget::None)
            budgetRows(out, layout.groups[std::size_t(i)], card.budgets[std::size_t(i)]);
}

} // namespace

QList<CardLine> methodCardLines(const MethodCardData& card)
{
    const DomainLayout& layout = domainLayout(card.domain);
    QList<CardLine> out;
    if (!layout.cardName.isEmpty())
        out.append({Kind::Value, QStringLiteral("Nazwa metody"), {layout.cardName}});

    QList<QStringList> rows;
    for (const auto& n : card.norms)
        rows << QStringList{n.first, n.second};
    listSection(out, QStringLiteral("Norma lub udokumentowana"), QStringLiteral("procedura"), rows);
    rows.clear();
    for (const auto& b : card.bases)
        rows << QStringList{b.first, b.second};
    listSection(out, QStringLiteral("Podstawa normatywu"), QStringLiteral("oceny"), rows);

    if (!card.factorShort.isEmpty())
        out.append({Kind::Value, QStringLiteral("Oznaczany związek"), {card.factorShort}});
    if (!card.description.isEmpty())
        out.append({Kind::Value, QStringLiteral("Opis metody"), {card.description}});
    if (!card.samplingMethod.isEmpty()) {
        out.append({Kind::Value, QStringLiteral("Metoda pobierania próbek"), {card.samplingMethod}});
        out.append({Kind::Value, QStringLiteral("powietrza"), {}});
    }
    if (!card.own)
        out.append({Kind::Columns,
                    QStringLiteral("Podwykonawca"),
                    {card.subcontractor, QStringLiteral("Nr certyfikatu:"), card.subcontractorCertificate}});
    limitValues(out, card, layout);

    rows.clear();
    for (const auto& e : card.equipment)
        rows << QStringList{QStringLiteral("Numer ewidencyjny: ") + e.inventory, e.name,
                            QStringLiteral("Etykieta: ") + e.label};
    listSection(out, QStringLiteral("Wyposażenie badawcze"), {}, rows);

    if (!card.ranges.isEmpty()) {
        out.append({Kind::Columns,
                    QStringLiteral("Zakres metody"),
                    {QStringLiteral("Badany parametr"), QStringLiteral("Zakres od"), QStringLiteral("do")}});
        for (const auto& r : card.ranges)
            out.append({Kind::Columns, {}, {r.quantity, r.from, r.to}});
    }

    rows.clear();
    for (const auto& p : card.staff)
        rows << QStringList{p.first, p.second};
    listSection(out, QStringLiteral("Personel"), {}, rows);

    uncertaintySection(out, card, layout);
    return out;
}

std::unique_ptr<print::Report> methodCardReport(const MethodCardData& card)
{
    auto report = std::make_unique<print::Report>(QStringLiteral("Karta metody badawczej"));
    auto lines = std::make_shared<QList<CardLine>>(methodCardLines(card));
    auto current = std::make_shared<int>(0);
    report->setRows(int(lines->size()), [current](int row) { *current = row; });
    auto line = [lines, current]() -> const CardLine& { return (*lines)[*current]; };
    auto cell = [line](int i, bool rich) {
        return [line, i, rich]() -> QString {
            const CardLine& l = line();
            return l.rich == rich ? l.cells.value(i) : QString();
        };
    };

    report->titleBand(14).text(0, 0, report->bandWidth(), 10, QStringLiteral("KARTA METODY BADAWCZEJ"),
                               {.size = 14, .bold = true, .align = Qt::AlignHCenter | Qt::AlignTop});
    report->pageFooter(8).pageNumber(0, 2, report->bandWidth(), 5, {.size = 8, .align = Qt::AlignRight},
                                     QStringLiteral("Strona: %1 z %2"));

    const print::TextStyle wrap{.wordWrap = true};
    const print::TextStyle bold{.bold = true, .wordWrap = true};
    auto caption = [line]() -> QString { return line().caption; };
    auto kindIs = [line](Kind k) { return [line, k] { return line().kind == k; }; };

    report->detail(6).setStretch().setCondition(kindIs(Kind::Heading)).text(0, 1, 190, 5, caption, bold);

    auto& value = report->detail(6).setStretch().setCondition(kindIs(Kind::Value));
    value.text(0, 0, 48, 5, caption, bold);
    value.text(50, 0, 140, 5, cell(0, false), wrap);

    auto& columns = report->detail(6).setStretch().setCondition(kindIs(Kind::Columns));
    columns.text(0, 0, 48, 5, caption, bold);
    const double x[] = {50, 85, 140, 165};
    const double w[] = {34, 54, 24, 25};
    for (int i = 0; i < 4; ++i) {
        columns.text(x[i], 0, w[i], 5, cell(i, false), wrap);
        columns.richText(x[i], 0, w[i], 5, cell(i, true));
    }

    const double bx[] = {0, 62, 100, 150};
    const double bw[] = {60, 36, 48, 40};
    auto& head = report->detail(6).setStretch().setCondition(kindIs(Kind::BudgetHead));
    auto& row = report->detail(5).setStretch().setCondition(kindIs(Kind::BudgetRow));
    for (int i = 0; i < 4; ++i) {
        head.text(bx[i], 0, bw[i], 5, cell(i, false), {.size = 9, .bold = true, .wordWrap = true});
        row.text(bx[i], 0, bw[i], 5, cell(i, false), {.size = 9, .wordWrap = true});
    }
    return report;
}

} // namespace tvx::methods
