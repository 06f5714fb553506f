/*
 * Builds the results-window layouts and results-copy rules of the stationary (CS) and
 * direct-reading (GT) domains. Both layouts share the same five result lines and the two-grid
 * shape that grids() produces. They differ in object name, method phrase, help file and time
 * caption. Only CS sets the flows and reference conditions, and only GT adds reading columns. Each
 * copy rule takes rows from a source domain's samples table and its second detail table, and
 * pastes the resulting activities and processes into this domain's two activity tables.
 */
#include "ChemicalGeometricLayouts.h"

#include "ChemicalInstrumentCalculator.h"
#include "ChemicalPersonalCalculator.h"
#include "ChemicalSampleCopy.h"
#include "ChemicalStationaryCalculator.h"
#include "measure/kit/DomainDescription.h"

namespace tvx::measure::chemical {

namespace {

using Kind = ResultsColumn::Kind;

ResultsColumn column(const char* field, const char* title, int width, Kind kind)
{
    return {{QLatin1String(field), QString::fromUtf8(title), {}, width}, kind};
}

// Each line gives a caption, a value field, a U field and a K field. The DGw and GGw lines leave U
// and K empty.
QList<ChemicalResultLine> geometricLines()
{
    return {{QStringLiteral("Wskaźnik narażenia Xgw= "), QStringLiteral("Xg"), QStringLiteral("UXg"), QStringLiteral("KXg")},
            {QStringLiteral("Wskaźnik narażenia DGw= "), QStringLiteral("DG"), {}, {}},
            {QStringLiteral("Wskaźnik narażenia GGw= "), QStringLiteral("GG"), {}, {}},
            {QStringLiteral("X1 (15)="), QStringLiteral("X1Ch"), QStringLiteral("UX1Ch"), QStringLiteral("KX1Ch")},
            {QStringLiteral("X2 (15)="), QStringLiteral("X2Ch"), QStringLiteral("UX2Ch"), QStringLiteral("KX2Ch")}};
}

// The activity grids: the description, the time (with "..." opening the
// samples in CS; the readings beside it in GT) and the computed means.
QList<ResultsGrid> grids(const char* activities, const char* processes, bool readings)
{
    // With readings (GT), the time becomes a value list and both grids gain a ppm column. Without
    // readings (CS), the time is a plain input.
    const Kind time = readings ? Kind::ValueList : Kind::Input;
    QList<ResultsColumn> nds{column("OpisCzynnosci", "Opis czynności zawodowej", 260, Kind::Description),
                             column("CzasNarazenia", "Czas narażenia Ti [min]", 150, time)};
    // The copy is taken before any computed column is appended, so the two grids share only the
    // description and time columns. Copying later would carry DG and GG into the short-term grid.
    QList<ResultsColumn> shortTerm = nds;
    if (readings) {
        nds << column("Stezenie", "Otrzymane w badaniach stężenie [ppm]", 240, Kind::ValueList);
        shortTerm << column("Stezenie", "Otrzymane w badaniach stężenie [ppm]", 240, Kind::ValueList);
    }
    // The shift grid shows Xg, DG and GG, and the short-term grid shows Xg and UXg. These are the
    // same computed fields the descriptions list for the activity and process tables.
    nds << column("Xg", "Xgi [mg/m3]", 110, Kind::Computed) << column("DG", "DGi [mg/m3]", 110, Kind::Computed)
        << column("GG", "GGi [mg/m3]", 110, Kind::Computed);
    shortTerm << column("Xg", "Xgi [mg/m3]", 110, Kind::Computed)
              << column("UXg", "Niepewność Xgi [mg/m3]", 160, Kind::Computed);
    const QString ndsTitle = ndsGridTitle();
    const QString ndsChTitle = shortTermGridTitle();
    // Each grid's delete question is built from its own title, so the user sees which table loses
    // the row.
    return {{QLatin1String(activities), ndsTitle, nds, chemicalRowDeleteQuestion(ndsTitle)},
            {QLatin1String(processes), ndsChTitle, shortTerm, chemicalRowDeleteQuestion(ndsChTitle)}};
}

// The rows come from the samples table that sampleCopySource maps to the source code. A source
// with no such entry yields an empty list.
QList<FieldValues> rowsOfFirstTable(const DomainDescription& source, const QHash<QString, QList<FieldValues>>& rows)
{
    const SampleCopySource* from = sampleCopySource(source.code);
    return from ? rows.value(from->samplesTable) : QList<FieldValues>{};
}

// The rows of the source's second detail table, or an empty list when the source has only one.
QList<FieldValues> rowsOfSecondTable(const DomainDescription& source, const QHash<QString, QList<FieldValues>>& rows)
{
    const DetailTable* second = source.details.size() > 1 ? &source.details[1] : nullptr;
    return second ? rows.value(second->table) : QList<FieldValues>{};
}

QList<widgets::GridColumn> shownActivities()
{
    return {{QStringLiteral("OpisCzynnosci"), QStringLiteral("Opis czynności zawodowej"), {}, 320}};
}

} // namespace

ChemicalResultsLayout stationaryResultsLayout()
{
    ChemicalResultsLayout l;
    l.objectName = QStringLiteral("TForm66");
    l.methodPhrase = QStringLiteral("pobieranie próbek powietrza metodą stacjonarną");
    l.helpFile = QStringLiteral("ChemiaSt.pdf");
    l.grids = grids(kStationaryActivityTable, kStationaryProcessTable, false);
    // Unlike the GT layout, which leaves both unset, this one names the two flow fields and turns
    // on the reference-condition inputs.
    l.flows = {QStringLiteral("PrzeplywC"), QStringLiteral("PrzeplywCh")};
    l.referenceConditions = true;
    l.timeCaption = QStringLiteral("Czas pobierania Tp=");
    l.timeField = QStringLiteral("TeX");
    l.lines = geometricLines();
    l.copyRule = stationaryCopyRule;
    return l;
}

ChemicalResultsLayout instrumentResultsLayout()
{
    ChemicalResultsLayout l;
    l.objectName = QStringLiteral("TForm62");
    l.methodPhrase = QStringLiteral("pomiary za pomocą przyrządów o bezpośrednim odczycie");
    l.helpFile = QStringLiteral("ChemiaPrzyrzody.pdf");
    l.grids = grids(kInstrumentActivityTable, kInstrumentProcessTable, true);
    l.timeCaption = QStringLiteral("Czas narażenia Tp=");
    l.timeField = QStringLiteral("TeX");
    l.lines = geometricLines();
    l.copyRule = instrumentCopyRule;
    return l;
}

ResultsCopyRule stationaryCopyRule()
{
    ResultsCopyRule rule;
    rule.caption = QStringLiteral("Kopiuj wyniki dla czynników chemicznych, pobieranie próbek powietrza metodą "
                                  "stacjonarną.");
    rule.objectName = QStringLiteral("TForm69");
    rule.shownColumns = shownActivities();
    // The activity rows and the process rows built by pastedStationaryActivities go into the CS
    // activity and process tables under their table names.
    rule.paste = [](const DomainDescription& source, const QHash<QString, QList<FieldValues>>& rows) {
        const PastedActivities p =
            pastedStationaryActivities(source.code, rowsOfFirstTable(source, rows), rowsOfSecondTable(source, rows));
        return QHash<QString, QList<FieldValues>>{{QLatin1String(kStationaryActivityTable), p.activities},
                                                  {QLatin1String(kStationaryProcessTable), p.processes}};
    };
    return rule;
}

ResultsCopyRule instrumentCopyRule()
{
    ResultsCopyRule rule;
    rule.caption = QStringLiteral("Kopiuj wyniki dla czynników chemicznych, pomiary za pomocą przyrządów o "
                                  "bezpośrednim odczycie");
    rule.objectName = QStringLiteral("TForm63");
    rule.shownColumns = shownActivities();
    // Same shape as the stationary rule, with pastedInstrumentActivities filling the GT activity
    // and process tables.
    rule.paste = [](const DomainDescription& source, const QHash<QString, QList<FieldValues>>& rows) {
        const PastedActivities p =
            pastedInstrumentActivities(source.code, rowsOfFirstTable(source, rows), rowsOfSecondTable(source, rows));
        return QHash<QString, QList<FieldValues>>{{QLatin1String(kInstrumentActivityTable), p.activities},
                                                  {QLatin1String(kInstrumentProcessTable), p.processes}};
    };
    return rule;
}

} // namespace tvx::measure::chemical
