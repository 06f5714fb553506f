#include "ChemicalSamplesForm.h"

#include "ChemicalStationaryCalculator.h"
#include "db/DatabaseModule.h"
#include "measure/common/CoverageFactor.h"
#include "measure/common/DomainDescriptor.h"
#include "measure/common/FormTools.h"
#include "measure/common/FormattedTable.h"
#include "measure/common/PositionSession.h"
#include "measure/common/ResultsDelegates.h"
#include "methods/Refusal.h"
#include "platform/system/Interaction.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/DbNavigator.h"
#include "platform/widgets/ErrorHandling.h"
#include "platform/widgets/RecordForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace tvx::measure::chemical {

ChemicalSamplesForm::ChemicalSamplesForm(PositionSession& session, bool shortTerm, QWidget* parent)
    : RecordDialog(parent), session_(session)
{
    setObjectName(shortTerm ? QStringLiteral("TForm68") : QStringLiteral("TForm67"));
    setWindowTitle(shortTerm ? QStringLiteral("Wyniki badań NDSCh") : QStringLiteral("Wyniki badań NDS"));
    const QString rowsTable =
        QLatin1String(shortTerm ? kStationaryProcessTable : kStationaryActivityTable);
    FormattedTable& rows = session.rows(rowsTable);
    samples_ = std::make_unique<FormattedTable>(
        session.database().connection(),
        QLatin1String(shortTerm ? kStationaryProcessSampleTable : kStationarySampleTable));
    samples_->setIndexName(QStringLiteral("ChemStWyniki"));
    samples_->setMaster(&rows, {{shortTerm ? QStringLiteral("NrChemStChWyniki") : QStringLiteral("NrChemStWyniki"),
                                 QStringLiteral("NumerRec")}});
    const MethodSettings& m = session.method();
    samples_->setDisplayFormat(QStringLiteral("X"), m.resultPattern());
    samples_->setDisplayFormat(QStringLiteral("Mo"), decimalsPattern(m.WynikMiejsc + 2));
    samples_->open();
    addRecordTable(samples_.get());
    // Changed samples leave the position's results not computed.
    samples_->addAfterPost([this](data::Table&) { session_.inputsChanged(); });
    samples_->addAfterDelete([this](data::Table&) { session_.inputsChanged(); });

    auto* layout = new QVBoxLayout(this);
    auto* heading = new QHBoxLayout;
    heading->addWidget(new QLabel(shortTerm ? QStringLiteral("Próbki powietrza procesu:")
                                            : QStringLiteral("Próbki powietrza czynności:")));
    auto* activity = new widgets::DbEdit(&rows, QStringLiteral("OpisCzynnosci"));
    activity->setForceReadOnly(true);
    heading->addWidget(activity, 1);
    layout->addLayout(heading);

    grid_ = new widgets::DbGrid(samples_.get(),
                                {{QStringLiteral("NrProbki"), QStringLiteral("Nr próbki powietrza"), {}, 140},
                                 {QStringLiteral("CzasPob"), QStringLiteral("Czas pob. ti [min]"), {}, 120},
                                 {QStringLiteral("Mo"), QStringLiteral("Zawartość związku w próbce [mg]"), {}, 200},
                                 {QStringLiteral("X"), QStringLiteral("Stężenie Xi [mg/m3]"), {}, 140}});
    grid_->setObjectName(QStringLiteral("samplesGrid"));
    grid_->setEditable(true);
    grid_->setItemDelegateForColumn(1, new ValueListDelegate(grid_));
    grid_->setItemDelegateForColumn(2, new ValueListDelegate(grid_));
    grid_->setItemDelegateForColumn(3, new ComputedColumnDelegate(grid_));

    navigator_ = new widgets::DbNavigator(samples_.get(), widgets::DbNavigator::allButtons());
    navigator_->setObjectName(QStringLiteral("samplesNavigator"));
    QToolButton* add = toolButton(QStringLiteral("Dodaj na końcu"), QStringLiteral("Dodaj nowy wiersz tabeli"),
                                  QStringLiteral("addRow"));
    connect(add, &QToolButton::clicked, this, &ChemicalSamplesForm::addRow);
    QToolButton* close =
        toolButton(QStringLiteral("Zamknij"), QStringLiteral("Zamknij formularz."), QStringLiteral("close"));
    connect(close, &QToolButton::clicked, this, &QWidget::close);
    auto* tools = new QHBoxLayout;
    tools->addWidget(navigator_);
    tools->addWidget(add);
    tools->addStretch(1);
    tools->addWidget(close);
    layout->addLayout(tools);
    layout->addWidget(grid_, 1);
    resize(700, 420);
}

ChemicalSamplesForm::~ChemicalSamplesForm()
{
    delete grid_; // it reads the samples while it lives
    samples_->close();
}

void ChemicalSamplesForm::addRow()
{
    widgets::guarded([this] {
        if (samples_->isEditing()) {
            try {
                samples_->post();
            } catch (const std::exception&) {
                throw methods::Refusal(QStringLiteral("Wypełnij pola tabeli przed dodaniem nowego wiersza."));
            }
        }
        widgets::addAtEnd(*samples_, grid_);
    });
}

} // namespace tvx::measure::chemical
