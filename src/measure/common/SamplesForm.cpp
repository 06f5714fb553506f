#include "SamplesForm.h"

#include "measure/kit/CoverageFactor.h"
#include "FormTools.h"
#include "FormattedTable.h"
#include "PositionSession.h"
#include "ResultsDelegates.h"
#include "db/DatabaseModule.h"
#include "methods/Refusal.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/DbNavigator.h"
#include "platform/widgets/ErrorHandling.h"
#include "platform/widgets/RecordForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace tvx::measure {

SamplesForm::SamplesForm(PositionSession& session, const SamplesFormSetup& setup, QWidget* parent)
    : RecordDialog(parent), session_(session)
{
    setObjectName(setup.objectName);
    setWindowTitle(setup.title);
    FormattedTable& rows = session.rows(setup.rowsTable);
    samples_ = std::make_unique<FormattedTable>(session.database().connection(), setup.samplesTable);
    samples_->setIndexName(setup.index);
    samples_->setMaster(&rows, {{setup.linkField, QStringLiteral("NumerRec")}});
    const MethodSettings& m = session.method();
    for (const QString& f : setup.resultFields)
        samples_->setDisplayFormat(f, m.resultPattern());
    for (const QString& f : setup.fineFields)
        samples_->setDisplayFormat(f, decimalsPattern(m.WynikMiejsc + 2));
    samples_->open();
    addRecordTable(samples_.get());
    // Changed samples leave the position's results not computed.
    QStringList computed;
    for (const ResultsColumn& c : setup.columns)
        if (c.kind == ResultsColumn::Kind::Computed)
            computed << c.column.field;
    session_.watchRows(*samples_, computed);

    auto* layout = new QVBoxLayout(this);
    auto* heading = new QHBoxLayout;
    heading->addWidget(new QLabel(setup.heading));
    auto* activity = new widgets::DbEdit(&rows, QStringLiteral("OpisCzynnosci"));
    activity->setForceReadOnly(true);
    heading->addWidget(activity, 1);
    layout->addLayout(heading);

    QList<widgets::GridColumn> columns;
    for (const ResultsColumn& c : setup.columns)
        columns << c.column;
    grid_ = new widgets::DbGrid(samples_.get(), columns);
    grid_->setObjectName(QStringLiteral("samplesGrid"));
    grid_->setEditable(true);
    for (int i = 0; i < setup.columns.size(); ++i) {
        if (setup.columns[i].kind == ResultsColumn::Kind::ValueList)
            grid_->setItemDelegateForColumn(i, new ValueListDelegate(grid_));
        else if (setup.columns[i].kind == ResultsColumn::Kind::Computed)
            grid_->setItemDelegateForColumn(i, new ComputedColumnDelegate(grid_));
    }

    navigator_ = new widgets::DbNavigator(samples_.get(), widgets::DbNavigator::allButtons());
    navigator_->setObjectName(QStringLiteral("samplesNavigator"));
    QToolButton* add = toolButton(QStringLiteral("Dodaj na końcu"),
                                  QStringLiteral("Dodaj nowy wiersz tabeli"), QStringLiteral("addRow"));
    connect(add, &QToolButton::clicked, this, &SamplesForm::addRow);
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
    resize(760, 420);
}

SamplesForm::~SamplesForm()
{
    delete grid_; // it reads the samples while it lives
    samples_->close();
}

void SamplesForm::addRow()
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

} // namespace tvx::measure
