#include "ReferenceListForm.h"

#include "FormHelpers.h"
#include "LimitValueSearchDialog.h"
#include "platform/data/Table.h"
#include "platform/system/Interaction.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/ErrorHandling.h"
#include "platform/widgets/RecordForm.h"

#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tvx::methods {

namespace {

const char* const kImportQuestion = "Czy wiersze z pliku mają zastąpić bieżący wykaz?\rWciśnij \"Tak\" aby "
                                    "zastąpić wykaz, \"Nie\" aby dopisać "
                                    "wiersze do wykazu, \"Anuluj\" aby zrezygnować z importu.";

widgets::DbGrid* makeGrid(data::Table* table, const QList<widgets::GridColumn>& columns, bool editable)
{
    auto* grid = new widgets::DbGrid(table, columns);
    grid->setEditable(editable);
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].width > 0)
            grid->setColumnWidth(i, columns[i].width);
    grid->horizontalHeader()->setStretchLastSection(true);
    return grid;
}

} // namespace

ReferenceListForm::ReferenceListForm(const ReferenceListDef& def, data::Connection& connection, ListMode mode,
                                     QWidget* parent, const QString& filter, const QVariantList& filterParams)
    : RecordDialog(parent), def_(def), connection_(connection), mode_(mode), filter_(filter),
      filterParams_(filterParams)
{
    widgets::setListSelection(false);
    setObjectName(def_.formName);
    setWindowTitle(def_.caption);
    resize(720, 520);

    table_ = std::make_unique<data::Table>(connection_, def_.table);
    if (!def_.index.isEmpty())
        table_->setIndexName(def_.index);
    if (!filter_.isEmpty())
        table_->setFilter(filter_, filterParams_);
    table_->setReadOnly(!def_.editable);
    table_->open();
    if (def_.editable)
        addRecordTable(table_.get());

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    auto* nav = new widgets::DbNavigator(table_.get(), def_.navigator);
    nav->setObjectName(QStringLiteral("navigator"));
    nav->setInsertHint(def_.insertHint);
    nav->setDeleteQuestion(def_.deleteQuestion);
    bar->addWidget(nav);
    if (def_.hasAddButton) {
        QPushButton* add = ui::button(QStringLiteral("Dodaj na końcu"),
                                      QStringLiteral("Dodaj rekord na końcu"), "addAtEndButton");
        connect(add, &QPushButton::clicked, this, [this] { addAtEnd(); });
        bar->addWidget(add);
    }
    if (def_.search) {
        QPushButton* find =
            ui::button(QStringLiteral("Znajdź"), QStringLiteral("Znajdź czynnik"), "searchButton");
        connect(find, &QPushButton::clicked, this, [this] { widgets::guarded([this] { search(); }); });
        bar->addWidget(find);
    }
    if (def_.import && mode_ == ListMode::Maintenance) {
        QPushButton* file = ui::button(
            QStringLiteral("Importuj z pliku CSV..."),
            QStringLiteral("Wczytaj wykaz z pliku CSV (UTF-8 lub Windows-1250, pola rozdzielone średnikiem, "
                           "pierwszy wiersz z nazwami pól)."),
            "importButton");
        QPushButton* starter =
            ui::button(QStringLiteral("Wczytaj wykaz startowy"),
                       QStringLiteral("Wczytaj wykaz dostarczony z programem."), "starterButton");
        connect(file, &QPushButton::clicked, this,
                [this] { widgets::guarded([this] { importChosenFile(); }); });
        connect(starter, &QPushButton::clicked, this,
                [this] { widgets::guarded([this] { importStarterSet(); }); });
        bar->addWidget(file);
        bar->addWidget(starter);
    }
    for (const ReferenceListDef::Action& action : def_.actions) {
        QPushButton* b = ui::button(action.caption, action.hint, action.objectName.toLatin1().constData());
        connect(b, &QPushButton::clicked, this,
                [this, run = action.run] { widgets::guarded([&] { run(*table_, this); }); });
        bar->addWidget(b);
    }
    bar->addStretch(1);
    if (!def_.helpFile.isEmpty()) {
        QPushButton* help = ui::button(QStringLiteral("Pomoc"), QStringLiteral("Pomoc"), "helpButton");
        connect(help, &QPushButton::clicked, this,
                [this] { widgets::guarded([this] { ui::openHelp(def_.helpFile); }); });
        bar->addWidget(help);
    }
    QPushButton* choose = ui::button(def_.chooseCaption, def_.chooseHint, "chooseButton");
    QPushButton* dismiss = ui::button(def_.dismissCaption, def_.dismissHint, "dismissButton");
    connect(choose, &QPushButton::clicked, this, &ReferenceListForm::choose);
    connect(dismiss, &QPushButton::clicked, this, &ReferenceListForm::dismiss);
    bar->addWidget(choose);
    bar->addWidget(dismiss);
    if (mode_ == ListMode::Maintenance) {
        choose->setVisible(def_.hiddenInMaintenance != ReferenceListDef::Hidden::Choose);
        dismiss->setVisible(def_.hiddenInMaintenance != ReferenceListDef::Hidden::Dismiss);
    }
    layout->addLayout(bar);

    if (!def_.gridCaption.isEmpty())
        layout->addWidget(ui::label(def_.gridCaption, "gridCaption"));
    grid_ = makeGrid(table_.get(), def_.columns, def_.editable);
    grid_->setObjectName(QStringLiteral("grid"));
    layout->addWidget(grid_, 1);
    buildPanel(layout);

    if (def_.detail) {
        const auto& d = *def_.detail;
        detail_ = std::make_unique<data::Table>(connection_, d.table);
        detail_->setIndexName(d.index);
        detail_->setMaster(table_.get(), {{d.linkField, d.masterField}});
        detail_->setReadOnly(true);
        detail_->open();
        auto* detailBar = new QHBoxLayout;
        auto* detailNav = new widgets::DbNavigator(detail_.get(), def_.navigator);
        detailNav->setObjectName(QStringLiteral("detailNavigator"));
        detailBar->addWidget(ui::label(d.caption, "detailCaption"));
        detailBar->addStretch(1);
        detailBar->addWidget(detailNav);
        layout->addLayout(detailBar);
        auto* detailGrid = makeGrid(detail_.get(), d.columns, false);
        detailGrid->setObjectName(QStringLiteral("detailGrid"));
        layout->addWidget(detailGrid, 1);
    }
    if (!def_.note.isEmpty()) {
        QLabel* note = ui::label(def_.note, "note");
        note->setWordWrap(true);
        layout->addWidget(note);
    }
}

ReferenceListForm::~ReferenceListForm()
{
    // The detail refers to its master: it goes first.
    detail_.reset();
    table_.reset();
}

void ReferenceListForm::buildPanel(QVBoxLayout* layout)
{
    if (def_.panelRows.isEmpty())
        return;
    auto* panel = new QGridLayout;
    for (int row = 0; row < def_.panelRows.size(); ++row) {
        const QStringList& fields = def_.panelRows[row];
        for (int col = 0; col < fields.size(); ++col) {
            auto* edit = new widgets::DbEdit(table_.get(), fields[col]);
            edit->setObjectName(QStringLiteral("panel") + fields[col]);
            edit->setForceReadOnly(true);
            // A single field (the agent's name) spans the whole line.
            panel->addWidget(edit, row, col, 1, fields.size() == 1 ? 3 : 1);
        }
    }
    layout->addLayout(panel);
}

void ReferenceListForm::addAtEnd()
{
    widgets::addAtEnd(*table_, def_.focusGridAfterAdd ? grid_ : nullptr, def_.busyAddText);
}

void ReferenceListForm::choose()
{
    widgets::setListSelection(true);
    close();
}

void ReferenceListForm::dismiss()
{
    widgets::setListSelection(false);
    close();
}

void ReferenceListForm::search()
{
    LimitValueSearchDialog dialog(connection_, *table_, filter_, filterParams_, this);
    dialog.exec();
}

bool ReferenceListForm::importFile(const QString& path)
{
    if (!def_.import)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        interaction().error(QStringLiteral("Nie można otworzyć pliku: ") + path);
        return false;
    }
    QList<QVariantMap> rows;
    try {
        rows = readImportFile(*def_.import, file.readAll());
    } catch (const ImportError& e) {
        interaction().error(e.text());
        return false;
    }
    ImportMode mode = ImportMode::Replace;
    if (!table_->isEmpty()) {
        const int answer = interaction().komunikat(QString::fromUtf8(kImportQuestion),
                                                   Interaction::ThreeButtons, QStringLiteral("Tak"));
        if (answer == Interaction::No)
            mode = ImportMode::Add;
        else if (answer != Interaction::First)
            return false;
    }
    const int written = importRows(connection_, *def_.import, rows, mode);
    table_->refresh();
    interaction().inform(QStringLiteral("Liczba zaimportowanych wierszy: %1.").arg(written));
    return true;
}

void ReferenceListForm::importChosenFile()
{
    const QString path = interaction().pickOpenFile(QStringLiteral("Importuj wykaz"), QString(),
                                                    QStringLiteral("Pliki CSV (*.csv *.txt)"));
    if (!path.isEmpty())
        importFile(path);
}

void ReferenceListForm::importStarterSet()
{
    if (def_.import)
        importFile(starterFile(*def_.import));
}

} // namespace tvx::methods
