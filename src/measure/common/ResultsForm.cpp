#include "ResultsForm.h"

#include "CalculationSteps.h"
#include "DomainDescriptor.h"
#include "FormTools.h"
#include "PositionSession.h"
#include "ResultsDelegates.h"
#include "ValueList.h"
#include "db/DatabaseModule.h"
#include "measure/kit/PositionCalculation.h"
#include "methods/Refusal.h"
#include "platform/system/Interaction.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/DbNavigator.h"
#include "platform/widgets/DbRadioGroup.h"
#include "platform/widgets/ErrorHandling.h"
#include "platform/widgets/RecordForm.h"
#include "platform/widgets/ScreenFit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tvx::measure {

namespace {

const QString kCopyPostFailed = QStringLiteral(
    "Błąd zapisu wprowadzonych dotychczas danych. Zakończ i zatwierdź wprowadzone dane a następnie naciśnij "
    "przycisk \"Kopiuj wyniki\" jeśli chcesz kopiować wyniki  z innego stanowiska.");

} // namespace

ResultsForm::ResultsForm(PositionSession& session, const QString& caption,
                         const QList<ResultsColumn>& columns, const QString& helpFile, QWidget* parent)
    : ResultsForm(session, caption, QList<ResultsGrid>{ResultsGrid{QString(), QString(), columns}}, helpFile, parent)
{
}

ResultsForm::ResultsForm(PositionSession& session, const QString& caption, const QList<ResultsGrid>& grids,
                         const QString& helpFile, QWidget* parent)
    : RecordDialog(parent), session_(session), helpFile_(helpFile)
{
    setWindowTitle(caption);
    // The history of the position with all its results.
    setHistorySubject(&session.positions(), true);
    for (int i = 0; i < grids.size(); ++i)
        grids_ << makeGrid(grids[i], i);

    auto* tools = new QHBoxLayout;
    const auto tool = [this](QHBoxLayout* bar, const QString& text, const QString& hint, const QString& name,
                             std::function<void()> action) {
        QToolButton* b = toolButton(text, hint, name);
        connect(b, &QToolButton::clicked, this, std::move(action));
        bar->addWidget(b);
    };
    const bool single = grids_.size() == 1;
    for (int i = 0; i < grids_.size(); ++i) {
        // One grid keeps its navigator in the toolbar; several grids each get their own bar.
        QHBoxLayout* bar = single ? tools : new QHBoxLayout;
        bar->addWidget(grids_[i].navigator);
        tool(bar, QStringLiteral("Dodaj na końcu"), QStringLiteral("Dodaj rekord na końcu"),
             i == 0 ? QStringLiteral("addAtEnd") : QStringLiteral("addAtEnd%1").arg(i + 1), [this, i] { addRowAtEnd(i); });
        if (!single) {
            bar->addStretch(1);
            grids_[i].area->insertLayout(grids[i].caption.isEmpty() ? 0 : 1, bar);
        }
    }
    tool(tools, QStringLiteral("Kopiuj wyniki"), QStringLiteral("Kopiuj wyniki"), QStringLiteral("copyResults"),
         [this] { copyResultsClicked(); });
    tool(tools, QStringLiteral("Oblicz"), QStringLiteral("Wykonaj obliczenia"), QStringLiteral("calculate"),
         [this] { calculateClicked(); });
    tool(tools, QStringLiteral("Pomoc"), QStringLiteral("Pomoc"), QStringLiteral("help"),
         [this] { widgets::guarded([this] { openHelpDocument(helpFile_); }); });
    tools->addStretch(1);
    tool(tools, QStringLiteral("Zamknij"), QStringLiteral("Zamknij formularz."), QStringLiteral("close"),
         [this] { close(); });

    auto* heading = new QHBoxLayout;
    heading->addWidget(new QLabel(session.domain().resultsHeading));
    auto* name = new widgets::DbEdit(&session.positions(), session.domain().titleField);
    name->setForceReadOnly(true);
    name->setObjectName(QStringLiteral("positionName"));
    heading->addWidget(name, 1);
    panel_ = new QVBoxLayout;
    panel_->addLayout(heading);
    memo_ = new QPlainTextEdit;
    memo_->setObjectName(QStringLiteral("valueListMemo"));
    memo_->setReadOnly(true);
    memo_->setMaximumWidth(220);
    // The panel is as tall as its lines, not as the memo would like: the
    // rest of a small screen goes to the grids. The memo shows a few lines.
    memo_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    memo_->setMinimumHeight(memo_->fontMetrics().lineSpacing() * 4 + 2 * memo_->frameWidth() + 8);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(panel_, 1);
    bottom->setAlignment(panel_, Qt::AlignTop);
    bottom->addWidget(memo_);

    // The grids scroll between the tool bar and the results when the screen
    // is too small for them (several grids on a laptop), each grid keeping a
    // few rows in view; the results stay in view.
    auto* content = new QWidget;
    auto* body = new QVBoxLayout(content);
    body->setContentsMargins(0, 0, 0, 0);
    for (const Grid& g : grids_)
        body->addLayout(g.area, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(widgets::scrollingContent(content), 1);
    layout->addLayout(bottom);
    widgets::resizeWithinScreen(this, QSize(1100, single ? 640 : 760));
}

ResultsForm::Grid ResultsForm::makeGrid(const ResultsGrid& described, int index)
{
    Grid g;
    g.rows = described.table.isEmpty() ? &session_.results() : &session_.rows(described.table);
    g.columns = described.columns;
    g.rows->open();
    addRecordTable(g.rows);
    const QString suffix = index == 0 ? QString() : QString::number(index + 1);

    g.navigator = new widgets::DbNavigator(g.rows, widgets::DbNavigator::allButtons());
    g.navigator->setObjectName(QStringLiteral("resultsNavigator") + suffix);
    g.navigator->setDeleteQuestion(described.deleteQuestion);

    QList<widgets::GridColumn> columns;
    for (const ResultsColumn& c : g.columns)
        columns << c.column;
    g.grid = new widgets::DbGrid(g.rows, columns);
    g.grid->setObjectName(QStringLiteral("resultsGrid") + suffix);
    g.grid->setEditable(true);
    widgets::keepRowsVisible(g.grid, 4);
    for (int i = 0; i < g.columns.size(); ++i) {
        if (g.columns[i].kind == ResultsColumn::Kind::ValueList)
            g.grid->setItemDelegateForColumn(i, new ValueListDelegate(g.grid));
        else if (g.columns[i].kind == ResultsColumn::Kind::SignedValueList)
            g.grid->setItemDelegateForColumn(i, new ValueListDelegate(g.grid, true));
        else if (g.columns[i].kind == ResultsColumn::Kind::Computed)
            g.grid->setItemDelegateForColumn(i, new ComputedColumnDelegate(g.grid));
    }
    connect(g.grid, &QAbstractItemView::clicked, this,
            [this, index](const QModelIndex& at) { showCell(at.row(), at.column(), index); });
    // The memo follows the value under the cursor, also after the cell is edited.
    connect(g.grid->model(), &QAbstractItemModel::dataChanged, this, [this, index, grid = g.grid] {
        const QModelIndex at = grid->currentIndex();
        if (at.isValid())
            showCell(at.row(), at.column(), index);
    });

    g.area = new QVBoxLayout;
    if (!described.caption.isEmpty()) {
        auto* title = new QLabel(described.caption);
        title->setObjectName(QStringLiteral("gridCaption") + suffix);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        g.area->addWidget(title);
    }
    g.area->addWidget(g.grid, 1);
    return g;
}

ResultsForm::~ResultsForm()
{
    for (const Grid& g : grids_) {
        delete g.grid; // it reads the rows while it lives
        g.rows->close();
    }
}

FormattedTable& ResultsForm::results() const
{
    return session_.results();
}

void ResultsForm::addRowAtEnd(int index)
{
    FormattedTable& rows = *grids_.at(index).rows;
    if (rows.isEditing() && !widgets::guarded([&rows] { rows.post(); }))
        return; // the post failed and was reported; the busy message would say it again
    widgets::addAtEnd(rows, grids_.at(index).grid);
}

void ResultsForm::copyResultsClicked()
{
    widgets::guarded([this] {
        for (const Grid& g : grids_) {
            if (!g.rows->isEditing())
                continue;
            try {
                g.rows->post();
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
    const QVariant key = session_.positions().value(QStringLiteral("NumerRec"));
    const CalcRequest request = readCalcRequest(connection, domain, key, *method);
    const CalcOutcome outcome = domain.calculate(request);
    for (const CalcError& warning : outcome.warnings)
        interaction().error(warning.message);
    if (outcome.error) {
        // Results that the stored inputs no longer give are never left standing.
        markNotComputed(connection, domain, key);
        session_.positions().refresh();
        const CalcError& e = *outcome.error;
        // The grid of the error's table; of two grids on one table (one per
        // hand), the one whose column holds the error's field.
        const Grid* target = nullptr;
        for (const Grid& g : grids_) {
            if (e.row <= 0 || e.column <= 0 ||
                !(e.table.isEmpty() ? &g == &grids_.first() : e.table == g.rows->tableName()))
                continue;
            if (!target)
                target = &g;
            if (!e.field.isEmpty() && e.column <= g.columns.size() && g.columns[e.column - 1].column.field == e.field) {
                target = &g;
                break;
            }
        }
        if (target)
            target->grid->setCurrentIndex(target->grid->model()->index(e.row - 1, e.column - 1));
        interaction().error(e.message);
        return;
    }
    storeCalcOutcome(connection, domain, request, outcome);
    session_.positions().refresh();
    for (const QString& note : outcome.notes)
        interaction().komunikat(note, Interaction::FirstOnly, QStringLiteral("O.K."));
}

void ResultsForm::showCell(int row, int column, int gridIndex)
{
    if (gridIndex < 0 || gridIndex >= grids_.size())
        return;
    const QList<ResultsColumn>& columns = grids_[gridIndex].columns;
    if (column < 0 || column >= columns.size())
        return;
    const ResultsColumn::Kind kind = columns[column].kind;
    const bool list = kind == ResultsColumn::Kind::ValueList || kind == ResultsColumn::Kind::SignedValueList;
    if (!list && kind != ResultsColumn::Kind::Description)
        return;
    FormattedTable& rows = *grids_[gridIndex].rows;
    const int field = rows.fieldIndex(columns[column].column.field);
    if (field < 0 || row < 0 || row >= rows.recordCount())
        return;
    const QString text = rows.valueAt(row, field).toString();
    memo_->setPlainText(list ? splitValueList(text).join(QLatin1Char('\n')) : text);
}

namespace {

widgets::DbEdit* shownField(data::DataSet& positions, const QString& field, int width)
{
    auto* e = new widgets::DbEdit(&positions, field);
    e->setObjectName(field);
    e->setForceReadOnly(true);
    // A result is never cut: its edit keeps its width however the panel is
    // squeezed, and a result in words ("Średnio ciężka") gets room for them.
    const int at = positions.fieldIndex(field);
    const bool words = at >= 0 && positions.fieldDefs().at(at).type == data::FieldType::Text;
    e->setFixedWidth(words ? std::max(width, 200) : width);
    e->setAlignment(words ? Qt::AlignLeft : Qt::AlignRight);
    return e;
}

QLabel* caption(const QString& text, int width)
{
    auto* label = new QLabel(text);
    if (width > 0)
        label->setMinimumWidth(width);
    return label;
}

} // namespace

void ResultsForm::addResultLine(const ResultLine& line)
{
    data::DataSet& positions = session().positions();
    auto* row = new QHBoxLayout;
    row->addWidget(caption(line.caption, line.captionWidth));
    row->addWidget(shownField(positions, line.value, line.valueWidth));
    if (!line.uncertainty.isEmpty()) {
        auto* sign = new QLabel(session().method().sign());
        sign->setObjectName(QStringLiteral("sign") + line.uncertainty);
        signs_ << sign;
        row->addWidget(sign);
        row->addWidget(shownField(positions, line.uncertainty, 90));
        row->addWidget(new QLabel(QStringLiteral(") ") + line.unit));
    } else {
        row->addWidget(new QLabel(line.unit));
    }
    if (!line.multiple.isEmpty()) {
        row->addSpacing(20);
        row->addWidget(new QLabel(QStringLiteral("Krotność normatywu")));
        row->addWidget(shownField(positions, line.multiple, 90));
    }
    row->addStretch(1);
    panel_->addLayout(row);
}

void ResultsForm::addFieldLine(const QString& text, const QString& field, const QString& unit, int captionWidth)
{
    auto* row = new QHBoxLayout;
    row->addWidget(caption(text, captionWidth));
    row->addWidget(shownField(session().positions(), field, 90));
    row->addWidget(new QLabel(unit));
    row->addStretch(1);
    panel_->addLayout(row);
}

widgets::DbEdit* ResultsForm::addPositionEdit(QLayout* row, const QString& caption, const QString& field,
                                             const QString& unit, int width)
{
    auto* edit = new widgets::DbEdit(&session_.positions(), field);
    edit->setObjectName(field);
    // A typed value is never cut by a squeezed row ("1005" hPa).
    edit->setFixedWidth(width);
    edit->setAlignment(Qt::AlignRight);
    row->addWidget(new QLabel(caption));
    row->addWidget(edit);
    row->addWidget(new QLabel(unit));
    positionEdits_ << edit;
    return edit;
}

widgets::DbEdit* ResultsForm::field(const QString& name) const
{
    for (widgets::DbEdit* e : positionEdits_)
        if (e->objectName() == name)
            return e;
    return nullptr;
}

void ResultsForm::addSamplingTimeChoice(QLayout* row, int editWidth)
{
    data::DataSet& position = session_.positions();
    samplingTime_ = new widgets::DbRadioGroup(QStringLiteral("Czas pobierania próbek powietrza:"));
    samplingTime_->setObjectName(QStringLiteral("CzasPobRow"));
    samplingTime_->setItems({QStringLiteral("Równy czasowi narażenia"), QStringLiteral("Mniejszy niz czas narażenia")},
                            {true, false});
    samplingTime_->setColumns(2);
    samplingTime_->bind(&position, QStringLiteral("CzasPobRow"));
    row->addWidget(samplingTime_);
    widgets::DbEdit* exposure =
        addPositionEdit(row, QStringLiteral("Czas narażenia"), QStringLiteral("CzasEksp"), QStringLiteral("[min]"),
                        editWidth);
    const auto follow = [this, exposure] { exposure->setEnabled(samplingTime_->itemIndex() == 1); };
    connect(&position, &data::DataSet::currentChanged, exposure, follow);
    connect(&position, &data::DataSet::fieldChanged, exposure, follow);
    follow();
}

} // namespace tvx::measure
