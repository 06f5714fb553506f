#include "measure/dust/DustStationaryResultsForm.h"

#include "measure/chemical/ChemicalSampleCopy.h"
#include "measure/common/EllipsisDelegate.h"
#include "measure/common/FormattedTable.h"
#include "measure/common/PositionSession.h"
#include "measure/common/ResultsCopyForm.h"
#include "measure/common/SamplesForm.h"
#include "measure/dust/DustSampleCopy.h"
#include "measure/dust/DustStationaryCalculator.h"
#include "measure/kit/DomainDescription.h"
#include "methods/Refusal.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/ErrorHandling.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tvx::measure::dust {

namespace {

using Kind = ResultsColumn::Kind;

// The grid columns of the two exposure times, whose "..." opens the samples.
constexpr int kTotalTimeColumn = 1;
constexpr int kRespirableTimeColumn = 5;

ResultsColumn column(const char* field, const char* title, int width, Kind kind)
{
    return {{QLatin1String(field), QString::fromUtf8(title), {}, width}, kind};
}

QList<ResultsGrid> grids()
{
    return {
        {QLatin1String(kStationaryActivityTable),
         stationaryGridTitle(false) + QStringLiteral(" i respirabilnego"),
         {column("OpisCzynnosci", "Opis czynności zawodowej", 220, Kind::Description),
          column("CzasNarazeniaC", "Pył całkowity: czas narażenia Ti [min]", 130, Kind::Input),
          column("XgC", "Xgi [mg/m3]", 90, Kind::Computed), column("DGC", "DGi [mg/m3]", 90, Kind::Computed),
          column("GGC", "GGi [mg/m3]", 90, Kind::Computed),
          column("CzasNarazeniaR", "Pył respirabilny: czas narażenia Ti [min]", 130, Kind::Input),
          column("XgR", "Xgi [mg/m3]", 90, Kind::Computed), column("DGR", "DGi [mg/m3]", 90, Kind::Computed),
          column("GGR", "GGi [mg/m3]", 90, Kind::Computed)}}};
}

SamplesFormSetup samplesSetup(bool respirable)
{
    SamplesFormSetup s;
    s.objectName = respirable ? QStringLiteral("TForm74") : QStringLiteral("TForm73");
    s.title = respirable ? QStringLiteral("Wyniki badań pyłu respirabilnego")
                         : QStringLiteral("Wyniki badań pyłu całkowitego");
    s.heading = QStringLiteral("Próbki powietrza czynności:");
    s.rowsTable = QLatin1String(kStationaryActivityTable);
    s.samplesTable =
        QLatin1String(respirable ? kStationaryRespirableSampleTable : kStationaryTotalSampleTable);
    s.index = QStringLiteral("PylStWyniki");
    s.linkField = QStringLiteral("NrPylStWyniki");
    s.columns = {column("NrProbki", "Nr próbki powietrza", 130, Kind::Input),
                 column("CzasPob", "Czas pob. ti [min]", 110, Kind::ValueList),
                 column("Mo", "Masa sączka [mg]", 130, Kind::ValueList),
                 column("Mk", "Masa sączka z próbką [mg]", 160, Kind::ValueList),
                 column("X", "Stężenie Xi [mg/m3]", 130, Kind::Computed)};
    s.resultFields = {QStringLiteral("X")};
    s.fineFields = {QStringLiteral("Mo"), QStringLiteral("Mk")};
    return s;
}

ResultsCopyRule copyRule()
{
    ResultsCopyRule rule;
    rule.caption = QStringLiteral("Kopiuj wyniki dla pyłu, pobieranie próbek powietrza metodą stacjonarną.");
    rule.objectName = QStringLiteral("TForm75");
    rule.shownColumns = {
        {QStringLiteral("OpisCzynnosci"), QStringLiteral("Opis czynności zawodowej"), {}, 320}};
    rule.paste = [](const DomainDescription& source, const QHash<QString, QList<FieldValues>>& rows) {
        const chemical::SampleCopySource* from = chemical::sampleCopySource(source.code);
        const QList<FieldValues> sourceRows = from ? rows.value(from->samplesTable) : QList<FieldValues>{};
        return QHash<QString, QList<FieldValues>>{
            {QLatin1String(kStationaryActivityTable), pastedStationaryDustActivities(sourceRows)}};
    };
    return rule;
}

const QString kPostFailed = QStringLiteral(
    "Błąd zapisu wprowadzonych dotychczas danych. Zakończ i zatwierdź wprowadzone dane a następnie naciśnij "
    "przycisk jeśli chcesz wprowadzić wyniki z badań.");
const QString kNeedsRow =
    QStringLiteral("Przed wprowadzeniem wyników z badań wypełnij wiersz tabeli i zatwierdź rekord.");

} // namespace

DustStationaryResultsForm::DustStationaryResultsForm(PositionSession& session, QWidget* parent)
    : ResultsForm(session, QStringLiteral("Pyły przemysłowe metoda stacjonarna - wyniki badań"), grids(),
                  QStringLiteral("PylySt.pdf"), parent)
{
    setObjectName(QStringLiteral("TForm72"));
    grid(0)->setItemDelegateForColumn(kTotalTimeColumn,
                                      new EllipsisDelegate([this] { openSamples(false); }, grid(0)));
    grid(0)->setItemDelegateForColumn(kRespirableTimeColumn,
                                      new EllipsisDelegate([this] { openSamples(true); }, grid(0)));

    auto* flows = new QHBoxLayout;
    for (const auto& [caption, flow, silica] :
         {std::tuple{"Pył całkowity: przepływ powietrza", "PrzeplywC", "KrzemC"},
          std::tuple{"Pył respirabilny: przepływ powietrza", "PrzeplywR", "KrzemR"}}) {
        addPositionEdit(flows, QString::fromUtf8(caption), QLatin1String(flow), QStringLiteral("[dm3/min]"));
        addPositionEdit(flows, QStringLiteral("zawartość wkk w pyle"), QLatin1String(silica), QStringLiteral("%"));
    }
    flows->addStretch(1);
    gridArea(0)->addLayout(flows);

    for (const auto& [fraction, s] : {std::pair{"Pył całkowity", "C"}, std::pair{"Pył respirabilny", "R"}}) {
        const QString name = QString::fromUtf8(fraction);
        const QString suffix = QLatin1String(s);
        addResultLine({name + QStringLiteral(" - wskaźnik narażenia Xgw= "), QStringLiteral("Xg") + suffix,
                       QStringLiteral("UXg") + suffix, QStringLiteral("KXg") + suffix,
                       QStringLiteral("mg/m3"), 260, 140});
        addResultLine({name + QStringLiteral(" - wskaźnik DGw= "),
                       QStringLiteral("DG") + suffix,
                       {},
                       {},
                       QStringLiteral("mg/m3"),
                       260,
                       140});
        addResultLine({name + QStringLiteral(" - wskaźnik GGw= "),
                       QStringLiteral("GG") + suffix,
                       {},
                       {},
                       QStringLiteral("mg/m3"),
                       260,
                       140});
        addFieldLine(name + QStringLiteral(" - czas narażenia Tp="), QStringLiteral("Te") + suffix,
                     QStringLiteral("min"), 260);
    }
}

void DustStationaryResultsForm::openSamples(bool respirable)
{
    widgets::guarded([this, respirable] {
        FormattedTable& activities = rows(0);
        if (activities.isEditing()) {
            try {
                activities.post();
            } catch (const std::exception&) {
                throw methods::Refusal(kPostFailed);
            }
        }
        if (activities.isEmpty() || activities.state() == data::DataSet::State::Insert)
            throw methods::Refusal(kNeedsRow);
        SamplesForm samples(session(), samplesSetup(respirable), this);
        samples.exec();
    });
}

void DustStationaryResultsForm::copyResults()
{
    ResultsCopyForm copy(session(), copyRule(), this);
    copy.exec();
}

} // namespace tvx::measure::dust
