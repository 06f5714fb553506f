#include "ResultsForm.h"

#include "CalculationSteps.h"
#include "DomainDescriptor.h"
#include "FormTools.h"
#include "PositionSession.h"
#include "ResultsDelegates.h"
#include "ValueList.h"
#include "measure/kit/PositionCalculation.h"
#include "db/DatabaseModule.h"
#include "methods/Refusal.h"
#include "platform/system/Interaction.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/DbNavigator.h"
#include "platform/widgets/ErrorHandling.h"
#include "platform/widgets/RecordForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace tvx::measure {

namespace {

const QString kCopyPostFailed = QStringLiteral(
    "Błąd zapisu wprowadzonych dotychczas danych. Zakończ i zatwierdź wprowadzone dane a następnie naciśnij "
    "przycisk \"Kopiuj wyniki\" jeśli chcesz kopiować wyniki  z innego stanowiska.");

QList<widgets::GridColumn> gridColumns(const QList<ResultsColumn>& columns)
{
    QList<widgets::GridColumn> out;
    for (const ResultsColumn& c : columns)
        out << c.column;
    return out;
}

} // namespace

ResultsForm::ResultsForm(PositionSession& session, const QString& caption,
                         const QList<ResultsColumn>& columns, const QString& helpFile, QWidget* parent)
    : RecordDialog(parent), session_(session), columns_(columns), helpFile_(helpFile)
{
    setWindowTitle(caption);
    FormattedTable& rows = session.results();
    rows.open();
    addRecordTable(&rows);

    navigator_ = new widgets::DbNavigator(&rows, widgets::DbNavigator::allButtons());
    navigator_->setObjectName(QStringLiteral("resultsNavigator"));
    navigator_->setDeleteQuestion(QStringLiteral("Czy na pewno chcesz usunąć bieżący rekord ?"));
    auto* tools = new QHBoxLayout;
    tools->addWidget(navigator_);
    const auto tool = [this, tools](const QString& text, const QString& hint, const char* name,
                                    std::function<void()> action) {
        QToolButton* b = toolButton(text, hint, QLatin1String(name));
        connect(b, &QToolButton::clicked, this, std::move(action));
        tools->addWidget(b);
    };
    tool(QStringLiteral("Dodaj na końcu"), QStringLiteral("Dodaj rekord na końcu"), "addAtEnd",
         [this] { addRowAtEnd(); });
    tool(QStringLiteral("Kopiuj wyniki"), QStringLiteral("Kopiuj wyniki"), "copyResults",
         [this] { copyResultsClicked(); });
    tool(QStringLiteral("Oblicz"), QStringLiteral("Wykonaj obliczenia"), "calculate",
         [this] { calculateClicked(); });
    tool(QStringLiteral("Pomoc"), QStringLiteral("Pomoc"), "help",
         [this] { widgets::guarded([this] { openHelpDocument(helpFile_); }); });
    tools->addStretch(1);
    tool(QStringLiteral("Zamknij"), QStringLiteral("Zamknij formularz."), "close", [this] { close(); });

    grid_ = new widgets::DbGrid(&rows, gridColumns(columns_));
    grid_->setObjectName(QStringLiteral("resultsGrid"));
    grid_->setEditable(true);
    for (int i = 0; i < columns_.size(); ++i) {
        if (columns_[i].kind == ResultsColumn::Kind::ValueList)
            grid_->setItemDelegateForColumn(i, new ValueListDelegate(grid_));
        else if (columns_[i].kind == ResultsColumn::Kind::Computed)
            grid_->setItemDelegateForColumn(i, new ComputedColumnDelegate(grid_));
    }
    connect(grid_, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { showCell(index.row(), index.column()); });

    auto* heading = new QHBoxLayout;
    heading->addWidget(new QLabel(QStringLiteral("Wskaźniki narażenia na stanowisku:")));
    auto* name = new widgets::DbEdit(&session.positions(), QStringLiteral("Stanowisko"));
    name->setForceReadOnly(true);
    name->setObjectName(QStringLiteral("positionName"));
    heading->addWidget(name, 1);
    panel_ = new QVBoxLayout;
    panel_->addLayout(heading);
    memo_ = new QPlainTextEdit;
    memo_->setObjectName(QStringLiteral("valueListMemo"));
    memo_->setReadOnly(true);
    memo_->setMaximumWidth(220);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(panel_, 1);
    bottom->addWidget(memo_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(grid_, 1);
    layout->addLayout(bottom);
    resize(1100, 640);
}

ResultsForm::~ResultsForm()
{
    delete grid_; // it reads the rows while it lives
    session_.results().close();
}

FormattedTable& ResultsForm::results() const
{
    return session_.results();
}

void ResultsForm::addRowAtEnd()
{
    FormattedTable& rows = session_.results();
    if (rows.isEditing() && !widgets::guarded([&rows] { rows.post(); }))
        return; // the post failed and was reported; the busy message would say it again
    widgets::addAtEnd(rows, grid_);
}

void ResultsForm::copyResultsClicked()
{
    widgets::guarded([this] {
        FormattedTable& rows = session_.results();
        if (rows.isEditing()) {
            try {
                rows.post();
            } catch (const std::exception&) {
                throw methods::Refusal(kCopyPostFailed);
            }
        }
        copyResults();
    });
}

void ResultsForm::calculateClicked()
{
    widgets::guarded([this] { calculate(); });
}

void ResultsForm::calculate()
{
    const std::optional<MethodSettings> method = beginCalculation(session_);
    if (!method)
        return;
    data::Connection& connection = session_.database().connection();
    const DomainDescriptor& domain = session_.domain();
    const CalcRequest request =
        readCalcRequest(connection, domain, session_.positions().value(QStringLiteral("NumerRec")), *method);
    const CalcOutcome outcome = domain.calculate(request);
    for (const CalcError& warning : outcome.warnings)
        interaction().error(warning.message);
    if (outcome.error) {
        const CalcError& e = *outcome.error;
        if (e.row > 0 && e.column > 0 && (e.table.isEmpty() || e.table == session_.results().tableName()))
            grid_->setCurrentIndex(grid_->model()->index(e.row - 1, e.column - 1));
        interaction().error(e.message);
        return;
    }
    storeCalcOutcome(connection, domain, request, outcome);
    session_.positions().refresh();
    for (const QString& note : outcome.notes)
        interaction().komunikat(note, Interaction::FirstOnly, QStringLiteral("O.K."));
}

void ResultsForm::showCell(int row, int column)
{
    if (column < 0 || column >= columns_.size())
        return;
    const ResultsColumn::Kind kind = columns_[column].kind;
    if (kind != ResultsColumn::Kind::ValueList && kind != ResultsColumn::Kind::Description)
        return;
    FormattedTable& rows = session_.results();
    const int field = rows.fieldIndex(columns_[column].column.field);
    if (field < 0 || row < 0 || row >= rows.recordCount())
        return;
    const QString text = rows.valueAt(row, field).toString();
    memo_->setPlainText(kind == ResultsColumn::Kind::ValueList ? splitValueList(text).join(QLatin1Char('\n'))
                                                               : text);
}

} // namespace tvx::measure
