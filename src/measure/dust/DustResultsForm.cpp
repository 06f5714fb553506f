#include "measure/dust/DustResultsForm.h"

#include "measure/chemical/ChemicalSampleCopy.h"
#include "measure/common/DomainDescriptor.h"
#include "measure/common/PositionSession.h"
#include "measure/common/ResultsCopyForm.h"
#include "measure/dust/DustPersonalCalculator.h"
#include "measure/dust/DustSampleCopy.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tvx::measure::dust {

namespace {

using Kind = ResultsColumn::Kind;

ResultsColumn column(const char* field, const char* title, int width, Kind kind)
{
    return {{QLatin1String(field), QString::fromUtf8(title), {}, width}, kind};
}

ResultsCopyRule copyRule()
{
    ResultsCopyRule rule;
    rule.caption = QStringLiteral("Kopiuj wyniki dla pyłów przemysłowych metoda dozymetrii indywidualnej.");
    rule.objectName = QStringLiteral("TForm55");
    rule.shownColumns = {
        {QStringLiteral("OpisCzynnosci"), QStringLiteral("Opis czynności zawodowej"), {}, 320}};
    rule.paste = [](const DomainDescription& source, const QHash<QString, QList<FieldValues>>& rows) {
        const chemical::SampleCopySource* from = chemical::sampleCopySource(source.code);
        const QList<FieldValues> sourceRows = from ? rows.value(from->samplesTable) : QList<FieldValues>{};
        return QHash<QString, QList<FieldValues>>{
            {QLatin1String(kPersonalSampleTable), pastedPersonalDustRows(sourceRows)}};
    };
    return rule;
}

} // namespace

QList<ResultsGrid> dustPersonalGrids()
{
    // Times and masses take digits, spaces, ',' and ';' only.
    const QList<ResultsColumn> rows{
        column("OpisCzynnosci", "Opis czynności zawodowej", 200, Kind::Description),
        column("NrProbkiC", "Nr próbki powietrza (pył całkowity)", 110, Kind::Input),
        column("CzasPobieraniaC", "Czas pob. Ti [min]", 80, Kind::ValueList),
        column("MoC", "Masa sączka przed pob. [mg]", 100, Kind::ValueList),
        column("MkC", "Masa sączka po pob. [mg]", 100, Kind::ValueList),
        column("XC", "Stężenie Xi [mg/m3]", 90, Kind::Computed),
        column("NrProbkiR", "Nr próbki powietrza (pył respirabilny)", 110, Kind::Input),
        column("CzasPobieraniaR", "Czas pob. Ti [min]", 80, Kind::ValueList),
        column("MoR", "Masa sączka przed pob. [mg]", 100, Kind::ValueList),
        column("MkR", "Masa sączka po pob. [mg]", 100, Kind::ValueList),
        column("XR", "Stężenie Xi [mg/m3]", 90, Kind::Computed),
    };
    const QList<ResultsColumn> controls{
        column("NrProbki", "Nr próbki", 120, Kind::Input),
        column("Mo", "Przed pobieraniem [mg]", 140, Kind::ValueList),
        column("Mk", "Po pobraniu  [mg]", 140, Kind::ValueList),
        column("DM", "Różnica mas [mg]", 120, Kind::Computed),
    };
    return {{QLatin1String(kPersonalSampleTable), totalDustGridTitle(), rows},
            {QLatin1String(kPersonalControlTable), controlFiltersTitle(), controls}};
}

DustResultsForm::DustResultsForm(PositionSession& session, QWidget* parent)
    : ResultsForm(session, QStringLiteral("Pyły przemysłowe metoda dozymetrii indywidualnej - wyniki badań"),
                  dustPersonalGrids(), QStringLiteral("PykyDi.pdf"), parent)
{
    setObjectName(QStringLiteral("TForm53"));
    auto* flows = new QHBoxLayout;
    addPositionEdit(flows, QStringLiteral("Pył całkowity: przepływ powietrza"), QStringLiteral("PrzeplywC"),
                    QStringLiteral("[dm3/min]"));
    addPositionEdit(flows, QStringLiteral("zawartość wkk w pyle"), QStringLiteral("KrzC"), QStringLiteral("%"));
    addPositionEdit(flows, QStringLiteral("Pył respirabilny: przepływ powietrza"), QStringLiteral("PrzeplywR"),
                    QStringLiteral("[dm3/min]"));
    addPositionEdit(flows, QStringLiteral("zawartość wkk w pyle"), QStringLiteral("KrzR"), QStringLiteral("%"));
    flows->addStretch(1);
    gridArea(0)->addLayout(flows);

    auto* exposure = new QHBoxLayout;
    addSamplingTimeChoice(exposure);
    exposure->addStretch(1);
    gridArea(0)->addLayout(exposure);

    addFieldLine(QStringLiteral("Pył całkowity - czas pobierania Tp="), QStringLiteral("TeC"),
                 QStringLiteral("min"), 260);
    addResultLine({QStringLiteral("Pył całkowity - wskaźnik narażenia Cw= "), QStringLiteral("CwC"),
                   QStringLiteral("UCwC"), QStringLiteral("KCwC"), QStringLiteral("mg/m3"), 260, 140});
    addFieldLine(QStringLiteral("Pył respirabilny - czas pobierania Tp="), QStringLiteral("TeR"),
                 QStringLiteral("min"), 260);
    addResultLine({QStringLiteral("Pył respirabilny - wskaźnik narażenia Cw= "), QStringLiteral("CwR"),
                   QStringLiteral("UCwR"), QStringLiteral("KCwR"), QStringLiteral("mg/m3"), 260, 140});
    addFieldLine(QStringLiteral("Średnia zmiana masy sączków kontrolnych:"), QStringLiteral("MSK"),
                 QStringLiteral("[mg]"), 260);

}

void DustResultsForm::copyResults()
{
    ResultsCopyForm copy(session(), copyRule(), this);
    copy.exec();
}

} // namespace tvx::measure::dust
