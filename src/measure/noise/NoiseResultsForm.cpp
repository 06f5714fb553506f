#include "NoiseResultsForm.h"

#include "NoiseDescription.h"
#include "measure/common/DomainDescriptor.h"
#include "NoiseOctaveBandsForm.h"
#include "NoiseResultsCopyForm.h"
#include "measure/common/CalculationSteps.h"
#include "measure/common/EllipsisDelegate.h"
#include "measure/common/PositionSession.h"
#include "methods/Refusal.h"
#include "platform/system/Interaction.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/ErrorHandling.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tvx::measure::noise {

namespace {

using Kind = ResultsColumn::Kind;

const QString kSpectrumPostFailed = QStringLiteral(
    "Błąd zapisu wprowadzonych dotychczas danych. Zakończ i zatwierdź wprowadzone dane a następnie "
    "naciśnij przycisk jeśli chcesz wprowadzić wyniki z badań widma.");
const QString kSpectrumNeedsRow =
    QStringLiteral("Przed wprowadzeniem wyników z badań widma wypełnij wiersz tablei i zatwierdź rekord.");

QList<ResultsColumn> taskColumns(const NoiseVariant& v)
{
    return {
        {{QStringLiteral("OpisCzynnosci"), QStringLiteral("Opis czynności zawodowej"), {}, 220},
         Kind::Description},
        {{QStringLiteral("CzasEksp"), QStringLiteral("Czas Tm [min]"), {}, 90}, Kind::ValueList},
        {{QStringLiteral("LAEQi"), QStringLiteral("Poziom L Aeq,Tmi [dB]"), {}, 140}, Kind::ValueList},
        {{QStringLiteral("LAMaks"), QStringLiteral("Poziom L A,max [dB]"), {}, 120}, Kind::ValueList},
        {{QStringLiteral("LCPIK"), QStringLiteral("Poziom L C,peak [dB]"), {}, 120}, Kind::ValueList},
        {{QStringLiteral("LAEQj"), QStringLiteral("Poziom L a,eq,Tm [dB]"), {}, 0}, Kind::Computed},
        {{QStringLiteral("LEX8j"), QStringLiteral("Udział L ex,%1,m [dB]").arg(v.weekly ? QStringLiteral("w") : QStringLiteral("8h")), {}, 0},
         Kind::Computed},
        {{QStringLiteral("LMax"), QStringLiteral("Poziom L A,max [dB]"), {}, 0}, Kind::Computed},
        {{QStringLiteral("LPik"), QStringLiteral("Poziom L C,peak [dB]"), {}, 0}, Kind::Computed},
    };
}

} // namespace

NoiseResultsForm::NoiseResultsForm(PositionSession& session, QWidget* parent)
    : ResultsForm(session, noiseVariant(session.domain().code).title + QStringLiteral(" - wyniki badań"),
                  taskColumns(noiseVariant(session.domain().code)), QStringLiteral("Halas.pdf"), parent),
      variant_(noiseVariant(session.domain().code))
{
    setObjectName(variant_.formNames[2]);
    grid()->setItemDelegateForColumn(Description, new EllipsisDelegate([this] { openSpectrum(); }, grid()));

    const auto level = [this](const QString& caption, const char* value, const char* multiple) {
        const QString v = QLatin1String(value);
        addResultLine({caption, v, QLatin1Char('U') + v, QLatin1String(multiple), QStringLiteral("dB"), 260});
    };
    level(QStringLiteral("Poziom równoważny L<sub>A,eq,Te</sub>"), "LAEQTe", "");
    addFieldLine(QStringLiteral("Czas ekspozycji T<sub>e</sub>"), QStringLiteral("Te"), QStringLiteral("min"), 0);
    level(QStringLiteral("Poziom ekspozycji na hałas L<sub>%1</sub>").arg(variant_.exposureIndex), "LEX8h", "KLEX8h");
    level(QStringLiteral("Maksymalny poziom ciśnienia L<sub>A,max</sub>"), "LMaks", "KLMaks");
    level(QStringLiteral("Szczytowy poziom ciśnienia L<sub>C,peak</sub>"), "LCPIK", "KLCPIK");
}

void NoiseResultsForm::copyResults()
{
    NoiseResultsCopyForm copy(session(), this);
    copy.exec();
}

void NoiseResultsForm::openSpectrum()
{
    widgets::guarded([this] {
        FormattedTable& rows = results();
        if (rows.isEditing()) {
            try {
                rows.post();
            } catch (const std::exception&) {
                throw methods::Refusal(kSpectrumPostFailed);
            }
        }
        if (rows.isEmpty() || rows.state() == data::DataSet::State::Insert)
            throw methods::Refusal(kSpectrumNeedsRow);
        NoiseOctaveBandsForm spectrum(rows, variant_, this);
        spectrum.exec();
    });
}

} // namespace tvx::measure::noise
