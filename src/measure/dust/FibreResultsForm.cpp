#include "measure/dust/FibreResultsForm.h"

#include "measure/chemical/ChemicalSampleCopy.h"
#include "measure/common/PositionSession.h"
#include "measure/common/ResultsCopyForm.h"
#include "measure/dust/DustPersonalCalculator.h"
#include "measure/dust/DustSampleCopy.h"
#include "measure/dust/FibreCalculator.h"
#include "measure/kit/DomainDescription.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tvx::measure::dust {

namespace {

using Kind = ResultsColumn::Kind;

ResultsColumn column(const char* field, const char* title, int width, Kind kind)
{
    return {{QLatin1String(field), QString::fromUtf8(title), {}, width}, kind};
}

QList<ResultsGrid> grids()
{
    const ResultsColumn activity =
        column("OpisCzynnosci", "Opis czynności zawodowej", 220, Kind::Description);
    const ResultsColumn number = column("NrProbkiC", "Nr próbki powietrza", 120, Kind::Input);
    const ResultsColumn time = column("CzasPobieraniaC", "Czas pob. Ti [min]", 100, Kind::ValueList);
    return {{QLatin1String(kFibreDustTable),
             fibreDustGridTitle(),
             {activity, number, time, column("MoC", "Masa sączka przed pob. [mg]", 130, Kind::ValueList),
              column("MkC", "Masa sączka po pob. [mg]", 130, Kind::ValueList),
              column("XC", "Stężenie Xi [mg/m3]", 110, Kind::Computed)}},
            {QLatin1String(kFibreCountTable),
             fibreGridTitle(),
             {activity, number, time, column("LC", "Liczba włókien na sączku", 130, Kind::ValueList),
              column("XC", "Stężenie Xi [wł./cm3]", 110, Kind::Computed)}},
            {QLatin1String(kFibreControlTable),
             controlFiltersTitle(),
             {column("NrProbki", "Nr próbki", 120, Kind::Input),
              column("Mo", "Przed pobieraniem [mg]", 140, Kind::ValueList),
              column("Mk", "Po pobraniu  [mg]", 140, Kind::ValueList),
              column("DM", "Różnica mas [mg]", 120, Kind::Computed)}}};
}

ResultsCopyRule copyRule()
{
    ResultsCopyRule rule;
    rule.caption =
        QStringLiteral("Kopiuj wyniki dla pyłu i włókien respirabilnych, pobieranie próbek powietrza "
                       "metodą dozymetrii indywidualnej.");
    rule.objectName = QStringLiteral("TForm137");
    rule.shownColumns = {
        {QStringLiteral("OpisCzynnosci"), QStringLiteral("Opis czynności zawodowej"), {}, 320}};
    rule.paste = [](const DomainDescription& source, const QHash<QString, QList<FieldValues>>& rows) {
        const chemical::SampleCopySource* from = chemical::sampleCopySource(source.code);
        const PastedFibreRows p =
            pastedFibreRows(source.code, from ? rows.value(from->samplesTable) : QList<FieldValues>{},
                            rows.value(QLatin1String(kFibreDustTable)));
        return QHash<QString, QList<FieldValues>>{{QLatin1String(kFibreCountTable), p.fibres},
                                                  {QLatin1String(kFibreDustTable), p.dust}};
    };
    return rule;
}

} // namespace

FibreResultsForm::FibreResultsForm(PositionSession& session, QWidget* parent)
    : ResultsForm(session,
                  QStringLiteral("Pyły i włókna respirabilne metoda dozymetrii indywidualnej - wyniki badań"),
                  grids(), QStringLiteral("WloknaDi.pdf"), parent)
{
    setObjectName(QStringLiteral("TForm135"));
    for (const auto& [grid, flow] : {std::pair{0, "PrzeplywC"}, std::pair{1, "PrzeplywR"}}) {
        auto* row = new QHBoxLayout;
        addPositionEdit(row, QStringLiteral("Przepływ powietrza"), QLatin1String(flow), QStringLiteral("[dm3/min]"));
        row->addStretch(1);
        gridArea(grid)->addLayout(row);
    }
    auto* exposure = new QHBoxLayout;
    addSamplingTimeChoice(exposure);
    exposure->addStretch(1);
    gridArea(1)->addLayout(exposure);

    addResultLine({QStringLiteral("Pył całkowity - wskaźnik narażenia Cw= "), QStringLiteral("CwC"),
                   QStringLiteral("UCwC"), QStringLiteral("KCwC"), QStringLiteral("mg/m3"), 280, 140});
    addFieldLine(QStringLiteral("Pył całkowity - czas pobierania Tp="), QStringLiteral("TeC"),
                 QStringLiteral("min"), 280);
    addResultLine({QStringLiteral("Włókna respirabilne - wskaźnik narażenia Cw= "), QStringLiteral("CwR"),
                   QStringLiteral("UCwR"), QStringLiteral("KCwR"), QStringLiteral("wł./cm3"), 280, 140});
    addFieldLine(QStringLiteral("Włókna respirabilne - czas pobierania Tp="), QStringLiteral("TeR"),
                 QStringLiteral("min"), 280);
    addFieldLine(QStringLiteral("Średnia zmiana masy sączków kontrolnych:"), QStringLiteral("MSK"),
                 QStringLiteral("[mg]"), 280);

}

void FibreResultsForm::copyResults()
{
    ResultsCopyForm copy(session(), copyRule(), this);
    copy.exec();
}

} // namespace tvx::measure::dust
