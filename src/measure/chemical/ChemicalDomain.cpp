/*
 * Turns the catalog's built descriptions of CD, CS and GT into descriptors with windows: list
 * columns, list and description forms with fixed object names, a results form, and protocol and
 * card printouts. CD sets its forms inline with the personal-sampling phrase, while CS and GT
 * share chemicalForms with their own phrase. Each factory lambda reads the session only when
 * invoked, so a title shows the scope line's agent as it stands when the window opens. The file
 * also builds the window titles and the personal-sampling results-copy rule.
 */
#include "ChemicalDomain.h"

#include "ChemicalCards.h"
#include "ChemicalGeometricLayouts.h"
#include "ChemicalGeometricProtocol.h"
#include "ChemicalStationaryResultsForm.h"
#include "ChemicalProtocol.h"
#include "ChemicalResultsForm.h"
#include "ChemicalSampleCopy.h"
#include "db/DatabaseModule.h"
#include "measure/common/DescriptionForm.h"
#include "measure/common/PositionSession.h"
#include "measure/common/PositionsListForm.h"
#include "measure/common/ScopeLinePrintData.h"
#include "platform/print/Report.h"
#include "measure/kit/DomainCatalog.h"

namespace tvx::measure::chemical {

namespace {

// The text ends in " - ", so the two-argument chemicalTitle and the CD list caption append their
// suffix directly. The three-argument overload adds the separator itself.
const QString kMethodSuffix = QStringLiteral("pobieranie próbek powietrza metodą dozymetrii indywidualnej - ");

// Three value/U/K triples for Cw, CwChP and CwChD, then the time TeC, each with width 0. Both
// short-term triples carry the same titles, so only their position tells them apart.
QList<widgets::GridColumn> listColumns()
{
    const auto column = [](const char* field, const char* title) {
        return widgets::GridColumn{QLatin1String(field), QString::fromUtf8(title), {}, 0};
    };
    return {column("Cw", "Cw [mg/m3]"),           column("UCw", "U (Cw) [mg/m3]"),
            column("KCw", "K (Cw)"),              column("CwChP", "Cw (15) [mg/m3]"),
            column("UCwChP", "U (Cw (15)) [mg/m3]"), column("KCwChP", "K (Cw (15))"),
            column("CwChD", "Cw (15) [mg/m3]"),   column("UCwChD", "U (Cw (15)) [mg/m3]"),
            column("KCwChD", "K (Cw (15))"),      column("TeC", "Tp [min]")};
}

// Gives the Xg triple, then DG and GG with no U or K, then the X1Ch and X2Ch triples, with TeX
// last, titled by `time`. Both callers pass "Tp [min]".
QList<widgets::GridColumn> geometricListColumns(const char* time)
{
    const auto column = [](const char* field, const char* title) {
        return widgets::GridColumn{QLatin1String(field), QString::fromUtf8(title), {}, 0};
    };
    return {column("Xg", "Xgw [mg/m3]"),       column("UXg", "U (Xgw) [mg/m3]"),   column("KXg", "K (Xgw)"),
            column("DG", "DGw [mg/m3]"),       column("GG", "GGw [mg/m3]"),        column("X1Ch", "X1 (15) [mg/m3]"),
            column("UX1Ch", "U (X1 (15)) [mg/m3]"), column("KX1Ch", "K (X1 (15))"), column("X2Ch", "X2 (15) [mg/m3]"),
            column("UX2Ch", "U (X2 (15)) [mg/m3]"), column("KX2Ch", "K (X2 (15))"), column("TeX", time)};
}

/// The positions list, description form, results form and printouts of a
/// chemical domain whose windows are named `names` (list, description) and
/// titled with `phrase`.
void chemicalForms(DomainDescriptor& d, const QString& phrase, const QString& listName, const QString& descriptionName)
{
    // The lambdas capture phrase and names by value, because they run long after this call
    // returns.
    d.listCaption = QStringLiteral("Czynniki chemiczne, ") + phrase + QStringLiteral(" - lista stanowisk");
    d.listForm = [phrase, listName](PositionSession& session, QWidget* parent) -> std::unique_ptr<QDialog> {
        auto form = std::make_unique<PositionsListForm>(session, parent);
        form->setObjectName(listName);
        form->setWindowTitle(chemicalTitle(session, phrase, QStringLiteral("lista stanowisk")));
        return form;
    };
    d.descriptionForm = [phrase, descriptionName](PositionSession& session,
                                                  QWidget* parent) -> std::unique_ptr<QDialog> {
        auto form = std::make_unique<DescriptionForm>(
            session, chemicalTitle(session, phrase, QStringLiteral("opis stanowiska")), parent);
        form->setObjectName(descriptionName);
        return form;
    };
}

} // namespace

// Example: with suffix "lista stanowisk" the title is "Czynniki chemiczne [" + the scope line's
// Zwiozek value as text + "], " + kMethodSuffix + "lista stanowisk".
QString chemicalTitle(PositionSession& session, const QString& suffix)
{
    return QStringLiteral("Czynniki chemiczne [") + session.database().scopeLines().value(QStringLiteral("Zwiozek")).toString() +
           QStringLiteral("], ") + kMethodSuffix + suffix;
}

// Same pattern as above, but with a caller-given method phrase and an explicit " - " before the
// suffix, as CS and GT need.
QString chemicalTitle(PositionSession& session, const QString& methodPhrase, const QString& suffix)
{
    return QStringLiteral("Czynniki chemiczne [") +
           session.database().scopeLines().value(QStringLiteral("Zwiozek")).toString() + QStringLiteral("], ") +
           methodPhrase + QStringLiteral(" - ") + suffix;
}

ResultsCopyRule chemicalCopyRule()
{
    ResultsCopyRule rule;
    rule.caption = QStringLiteral("Kopiuj wyniki dla czynników chemicznych (w tym metale), pobieranie próbek "
                                  "powietrza metodą dozymetrii indywidualnej.");
    rule.objectName = QStringLiteral("TForm59");
    rule.shownColumns = {{QStringLiteral("OpisCzynnosci"), QStringLiteral("Opis czynności zawodowej"), {}, 320}};
    // The rows to paste come from two tables of the source. The samples are taken from the table
    // that sampleCopySource names for the source code, and the short-term rows from the source's
    // second detail table. Each list is empty when the source lacks that table, so
    // pastedPersonalSamples can still run. The results fill the two personal sample tables.
    rule.paste = [](const DomainDescription& source, const QHash<QString, QList<FieldValues>>& rows) {
        const SampleCopySource* from = sampleCopySource(source.code);
        const QList<FieldValues> samples = from ? rows.value(from->samplesTable) : QList<FieldValues>{};
        const DetailTable* shortTerm = source.details.size() > 1 ? &source.details[1] : nullptr;
        const PastedSamples pasted = pastedPersonalSamples(
            source.code, samples, shortTerm ? rows.value(shortTerm->table) : QList<FieldValues>{});
        return QHash<QString, QList<FieldValues>>{{QStringLiteral("CHEMDIWYNIKI"), pasted.ndsSamples},
                                                  {QStringLiteral("CHEMDICHWYNIKI"), pasted.shortTermSamples}};
    };
    return rule;
}

DomainDescriptor chemicalPersonalDomain()
{
    // This requires that the catalog already holds a built description for "CD", because the
    // returned pointer is dereferenced without a check. The descriptor starts as a copy of it, and
    // this function adds the window parts on top.
    DomainDescriptor d(*domainCatalog().built(QStringLiteral("CD")));
    d.listCaption = QStringLiteral("Czynniki chemiczne, ") + kMethodSuffix + QStringLiteral("lista stanowisk");
    d.listColumns = listColumns();
    d.listForm = [](PositionSession& session, QWidget* parent) -> std::unique_ptr<QDialog> {
        auto form = std::make_unique<PositionsListForm>(session, parent);
        form->setObjectName(QStringLiteral("TForm56"));
        form->setWindowTitle(chemicalTitle(session, QStringLiteral("lista stanowisk")));
        return form;
    };
    d.descriptionForm = [](PositionSession& session, QWidget* parent) -> std::unique_ptr<QDialog> {
        auto form = std::make_unique<DescriptionForm>(session, chemicalTitle(session, QStringLiteral("opis stanowiska")),
                                                      parent);
        form->setObjectName(QStringLiteral("TForm57"));
        return form;
    };
    d.resultsForm = [](PositionSession& session, QWidget* parent) -> std::unique_ptr<QDialog> {
        return std::make_unique<ChemicalResultsForm>(session, parent);
    };
    // Protocol comes first, then cards. The cards use the default personalFields (Cw, Cw1 and Cw2
    // over 15 min).
    d.printouts = {
        {QStringLiteral("Drukuj protokół z badań"),
         [](PositionSession& session) { return ChemicalProtocol::build(loadScopeLinePrintData(session)); },
         Printout::Kind::Protocol},
        {QStringLiteral("Drukuj karty badań"),
         [](PositionSession& session) { return ChemicalCards::build(loadScopeLinePrintData(session)); },
         Printout::Kind::Cards},
    };
    return d;
}

DomainDescriptor chemicalStationaryDomain()
{
    // Same precondition on the catalog as for "CD", here for "CS".
    DomainDescriptor d(*domainCatalog().built(QStringLiteral("CS")));
    chemicalForms(d, QStringLiteral("pobieranie próbek powietrza metodą stacjonarną"), QStringLiteral("TForm64"),
                  QStringLiteral("TForm65"));
    d.listColumns = geometricListColumns("Tp [min]");
    d.resultsForm = [](PositionSession& session, QWidget* parent) -> std::unique_ptr<QDialog> {
        return std::make_unique<ChemicalStationaryResultsForm>(session, parent);
    };
    d.printouts = {
        {QStringLiteral("Drukuj protokół z badań"),
         [](PositionSession& session) { return ChemicalGeometricProtocol::build(loadScopeLinePrintData(session), true); },
         Printout::Kind::Protocol},
        {QStringLiteral("Drukuj karty badań"),
         [](PositionSession& session) {
             // The cards print Xgw, X1 and X2 through geometricMeanFields instead of the personal
             // indices.
             return ChemicalCards::build(loadScopeLinePrintData(session), ChemicalCards::geometricMeanFields());
         },
         Printout::Kind::Cards},
    };
    return d;
}

DomainDescriptor chemicalInstrumentDomain()
{
    // Same precondition on the catalog as for "CD", here for "GT".
    DomainDescriptor d(*domainCatalog().built(QStringLiteral("GT")));
    chemicalForms(d, QStringLiteral("pomiary za pomocą przyrządów o bezpośrednim odczycie"), QStringLiteral("TForm60"),
                  QStringLiteral("TForm61"));
    d.listColumns = geometricListColumns("Tp [min]");
    d.resultsForm = [](PositionSession& session, QWidget* parent) -> std::unique_ptr<QDialog> {
        // GT reuses the CD results form class and tells it apart through instrumentResultsLayout,
        // while CS has its own form class.
        return std::make_unique<ChemicalResultsForm>(session, instrumentResultsLayout(), parent);
    };
    d.printouts = {
        {QStringLiteral("Drukuj protokół z badań"),
         [](PositionSession& session) { return ChemicalGeometricProtocol::build(loadScopeLinePrintData(session), false); },
         Printout::Kind::Protocol},
        {QStringLiteral("Drukuj karty badań"),
         [](PositionSession& session) {
             return ChemicalCards::build(loadScopeLinePrintData(session), ChemicalCards::geometricMeanFields());
         },
         Printout::Kind::Cards},
    };
    return d;
}

QList<DomainDescriptor> chemicalDomains()
{
    // Order matches chemicalDescriptions: personal, stationary, instruments.
    return {chemicalPersonalDomain(), chemicalStationaryDomain(), chemicalInstrumentDomain()};
}

} // namespace tvx::measure::chemical
