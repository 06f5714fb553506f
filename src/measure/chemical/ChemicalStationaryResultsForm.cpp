#include "ChemicalStationaryResultsForm.h"

#include "ChemicalGeometricLayouts.h"
#include "ChemicalSamplesForm.h"
#include "measure/common/EllipsisDelegate.h"
#include "measure/common/FormattedTable.h"
#include "methods/Refusal.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/ErrorHandling.h"

namespace tvx::measure::chemical {

namespace {

constexpr int kTimeColumn = 1;

const QString kPostFailed = QStringLiteral(
    "Błąd zapisu wprowadzonych dotychczas danych. Zakończ i zatwierdź wprowadzone dane a następnie naciśnij "
    "przycisk jeśli chcesz wprowadzić wyniki z badań.");
const QString kNeedsRow =
    QStringLiteral("Przed wprowadzeniem wyników z badań wypełnij wiersz tabeli i zatwierdź rekord.");

} // namespace

ChemicalStationaryResultsForm::ChemicalStationaryResultsForm(PositionSession& session, QWidget* parent)
    : ChemicalResultsForm(session, stationaryResultsLayout(), parent)
{
    for (int g = 0; g < gridCount(); ++g)
        grid(g)->setItemDelegateForColumn(kTimeColumn, new EllipsisDelegate([this, g] { openSamples(g); }, grid(g)));
}

void ChemicalStationaryResultsForm::openSamples(int gridIndex)
{
    widgets::guarded([this, gridIndex] {
        FormattedTable& activities = rows(gridIndex);
        if (activities.isEditing()) {
            try {
                activities.post();
            } catch (const std::exception&) {
                throw methods::Refusal(kPostFailed);
            }
        }
        if (activities.isEmpty() || activities.state() == data::DataSet::State::Insert)
            throw methods::Refusal(kNeedsRow);
        ChemicalSamplesForm samples(session(), gridIndex == 1, this);
        samples.exec();
    });
}

} // namespace tvx::measure::chemical
