#include "EquipmentRegisterForm.h"

#include "ControlRules.h"
#include "ControlTab.h"
#include "EquipmentDocuments.h"
#include "EquipmentEditor.h"
#include "EquipmentListForm.h"
#include "EquipmentQueries.h"
#include "EquipmentSearchDialog.h"
#include "LabelSettings.h"
#include "db/DatabaseModule.h"
#include "platform/data/Query.h"
#include "platform/data/Table.h"
#include "platform/print/PrintPath.h"
#include "platform/print/Report.h"
#include "platform/system/Interaction.h"
#include "platform/widgets/DbCheckBox.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/DbMemo.h"
#include "platform/widgets/DbNavigator.h"
#include "platform/widgets/ErrorHandling.h"
#include "platform/widgets/FormParts.h"
#include "platform/widgets/GridColumns.h"
#include "platform/widgets/RecordForm.h"
#include "platform/widgets/ScreenFit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace tvx::equipment {

namespace {

QList<widgets::GridColumn> registerColumns()
{
    const auto c = [](const char* field, const char* title, int width) {
        return widgets::gridColumn(field, title, width);
    };
    return {c("Nazwa", "Nazwa", 200),
            c("TypModel", "Typ model", 100),
            c("NrFabryczny", "Nr fabryczny", 100),
            c("NrEwidencyjny", "Nr ewidencyjny", 100),
            c("Etykieta", "Etykieta", 90),
            c("MiejsceUzytkowania", "Miejsce użytkowania", 130),
            c("Sprawny", "Stan", 80),
            c("WloczonyDoEksp", "Włączony do eksploatacji ", 60),
            c("Wzorcowanie", "Wzorcowanie", 60),
            c("CzasookresWzorcowan", "Częstość w-ań [mies.]", 60),
            c("WymaganiaWzorcow", "Kontrola wzorcowania - wymagania", 160),
            c("ZakresWzorcow", "Zakres wzorcowania", 160),
            c("SprawdzenieOkr", "Sprawdzenie okresowe", 60),
            c("CzasookresSprawdzenOkr", "Częstość spr. [mies.]", 60),
            c("WymaganiaSprawdzenieOkr", "Kontrola sprawdzenia okr. - wymagania", 160),
            c("Konserwacja", "Konserwacja", 60),
            c("CzasookresKonserwacji", "Częstość kons. [mies.]", 60),
            c("SprawdzenieBiez", "Sprawdzenia bież.", 60),
            c("WymaganiaSprawdzenieBiez", "Kontrola sprawdzenia bież. - wymagania", 160)};
}

QWidget* detailPanel(data::Table& t)
{
    auto* panel = new QWidget;
    auto* grid = new QGridLayout(panel);
    auto readOnly = [&t](const char* field) {
        auto* e = new widgets::DbEdit(&t, QString::fromLatin1(field));
        e->setReadOnly(true);
        e->setObjectName(QString::fromLatin1(field));
        return e;
    };
    const struct {
        const char* caption;
        const char* field;
    } identity[] = {{"Nazwa", "Nazwa"},
                    {"Typ model", "TypModel"},
                    {"Nr ewidencyjny", "NrEwidencyjny"},
                    {"Nr fabryczny", "NrFabryczny"},
                    {"Etykieta", "Etykieta"}};
    int row = 0;
    for (const auto& f : identity) {
        grid->addWidget(new QLabel(QString::fromUtf8(f.caption)), row, 0);
        grid->addWidget(readOnly(f.field), row, 1);
        ++row;
    }
    const struct {
        const char* caption;
        const char* flag;
        const char* interval;
    } controls[] = {{"Wzorcowany", "Wzorcowanie", "CzasookresWzorcowan"},
                    {"Sprawdzenie okresowe", "SprawdzenieOkr", "CzasookresSprawdzenOkr"},
                    {"Konserwacja", "Konserwacja", "CzasookresKonserwacji"}};
    row = 0;
    for (const auto& c : controls) {
        grid->addWidget(new QLabel(QString::fromUtf8(c.caption)), row, 2);
        auto* line = new QHBoxLayout;
        auto* flag = readOnly(c.flag);
        flag->setMaximumWidth(50);
        // A flag never set means the item is not subject to that control.
        flag->setNullText(QStringLiteral("Nie"));
        auto* interval = readOnly(c.interval);
        interval->setMaximumWidth(50);
        line->addWidget(flag);
        line->addWidget(new QLabel(QStringLiteral("co")));
        line->addWidget(interval);
        line->addWidget(new QLabel(QStringLiteral("miesiące")));
        line->addStretch(1);
        grid->addLayout(line, row, 3);
        ++row;
    }
    auto memo = [&t](const char* field) {
        auto* m = new widgets::DbMemo(&t, QString::fromLatin1(field));
        m->setReadOnly(true);
        m->setMaximumHeight(48);
        return m;
    };
    grid->addWidget(new QLabel(QStringLiteral("Zakres wzorcowania")), 3, 2);
    grid->addWidget(memo("ZakresWzorcow"), 3, 3);
    grid->addWidget(new QLabel(QStringLiteral("Kontrola wzorcowania - wymagania")), 4, 2);
    grid->addWidget(memo("WymaganiaWzorcow"), 4, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return panel;
}

} // namespace

EquipmentRegisterForm::EquipmentRegisterForm(db::DatabaseModule& database, QWidget* parent)
    : QDialog(parent), database_(database)
{
    setObjectName(QStringLiteral("TForm14"));
    setWindowTitle(QStringLiteral("Wyposażenie badawcze"));
    widgets::resizeWithinScreen(this, QSize(1180, 780));
    equipment_ = std::make_unique<data::Table>(database.connection(), QStringLiteral("WYPOSAZENIE"));
    equipment_->open();

    auto* bar = new QHBoxLayout;
    using Nav = widgets::DbNavigator;
    auto* nav = new Nav(equipment_.get(), Nav::First | Nav::Prior | Nav::Next | Nav::Last);
    nav->setObjectName(QStringLiteral("navigator"));
    bar->addWidget(nav);
    const struct {
        const char* caption;
        const char* hint;
        const char* name;
        void (EquipmentRegisterForm::*action)();
    } buttons[] = {
        {"Dodaj", "Dodaj nowy rekord", "addButton", &EquipmentRegisterForm::addItem},
        {"Usuń", "Usuń bieżący rekord", "deleteButton", &EquipmentRegisterForm::deleteItem},
        {"Edytuj", "Edytuj bieżący rekord", "editButton", &EquipmentRegisterForm::editItem},
        {"Znajdź", "Znajdź", "findButton", &EquipmentRegisterForm::search},
        {"Filtruj", "Filtruj", "filterButton", &EquipmentRegisterForm::showList},
    };
    for (const auto& b : buttons) {
        QPushButton* button =
            widgets::ui::button(QString::fromUtf8(b.caption), QString::fromUtf8(b.hint), b.name);
        const auto action = b.action;
        connect(button, &QPushButton::clicked, this,
                [this, action] { widgets::guarded([this, action] { (this->*action)(); }); });
        bar->addWidget(button);
    }
    auto* print = new QToolButton;
    print->setText(QStringLiteral("Drukuj"));
    print->setObjectName(QStringLiteral("printButton"));
    print->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(print);
    auto item = [this, menu](const char* caption, const char* name, void (EquipmentRegisterForm::*action)()) {
        QAction* a = menu->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this,
                [this, action] { widgets::guarded([this, action] { (this->*action)(); }); });
    };
    item("Karta ewidencyjna wyposażenia", "printCard", &EquipmentRegisterForm::printCard);
    menu->addSeparator();
    item("Rejestr kontroli metrologicznych i konserwacji wyposażenia", "exportControlRegister",
         &EquipmentRegisterForm::exportControlRegister);
    item("Rejestr kontroli metrologicznych i konserwacji wyposażenia", "printControlRegister",
         &EquipmentRegisterForm::printControlRegister);
    menu->actions().at(2)->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    menu->actions().at(3)->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    menu->addSeparator();
    item("Etykietę dla wybranego wyposażenia", "printLabel", &EquipmentRegisterForm::printLabel);
    item("Etykiety dla wszystkich", "printAllLabels", &EquipmentRegisterForm::printAllLabels);
    print->setMenu(menu);
    bar->addWidget(print);
    bar->addStretch(1);
    QPushButton* help = widgets::ui::button(QStringLiteral("Pomoc"), QStringLiteral("Pomoc"), "helpButton");
    connect(help, &QPushButton::clicked, this,
            [] { widgets::guarded([] { widgets::ui::openHelp(QStringLiteral("Wyposazenie.pdf")); }); });
    QPushButton* close =
        widgets::ui::button(QStringLiteral("Zamknij"), QStringLiteral("Zamknij formularz."), "closeButton");
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    bar->addWidget(help);
    bar->addWidget(close);

    grid_ = new widgets::DbGrid(equipment_.get(), registerColumns());
    grid_->setObjectName(QStringLiteral("grid"));
    connect(grid_, &widgets::DbGrid::rowActivated, this,
            [this] { widgets::guarded([this] { editItem(); }); });

    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("controlTabs"));
    const struct {
        const ControlKind* kind;
        const char* title;
    } tabs[] = {{&calibrationControl(), "Wzorcowania"},
                {&periodicCheckControl(), "Sprawdzenia okresowe"},
                {&maintenanceControl(), "Konserwacje"}};
    for (const auto& t : tabs) {
        auto* tab = new ControlTab(*equipment_, *t.kind);
        controlTabs_.append(tab);
        tabs_->addTab(tab, QString::fromUtf8(t.title));
    }

    auto* lower = new QWidget;
    auto* lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    lowerLayout->addWidget(detailPanel(*equipment_));
    lowerLayout->addWidget(tabs_, 1);
    auto* split = new QSplitter(Qt::Vertical);
    split->addWidget(grid_);
    split->addWidget(lower);
    split->setStretchFactor(0, 2);
    split->setStretchFactor(1, 3);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(split, 1);
}

EquipmentRegisterForm::~EquipmentRegisterForm()
{
    // Grids and detail tables read the equipment table while they live.
    delete grid_;
    delete tabs_;
}

ControlTab* EquipmentRegisterForm::controlTab(int index) const
{
    return controlTabs_.value(index);
}

void EquipmentRegisterForm::showEditor()
{
    try {
        EquipmentEditor editor(*equipment_, this);
        editor.exec();
    } catch (...) {
        if (equipment_->isEditing())
            equipment_->cancel();
        throw;
    }
    if (equipment_->isEditing())
        equipment_->post();
}

void EquipmentRegisterForm::addItem()
{
    if (equipment_->isEditing()) {
        interaction().komunikat(widgets::busyAddShortText(), Interaction::FirstOnly, QStringLiteral("O.K."));
        return;
    }
    equipment_->append();
    showEditor();
}

void EquipmentRegisterForm::editItem()
{
    if (equipment_->isEmpty())
        return;
    showEditor();
}

void EquipmentRegisterForm::deleteItem()
{
    if (equipment_->isEmpty())
        return;
    if (!widgets::confirmDelete(
            QStringLiteral("Czy na pewno chcesz usunąć wyposażenie i wszystkie związane z nim "
                           "dane jak terminy kontroli metrologicznych.")))
        return;
    equipment_->remove();
    for (ControlTab* tab : controlTabs_)
        tab->controls().refresh();
}

void EquipmentRegisterForm::search()
{
    EquipmentSearchDialog dialog(database_.connection(), *equipment_, this);
    dialog.exec();
}

void EquipmentRegisterForm::showList()
{
    EquipmentListForm list(database_.connection(), this);
    list.exec();
}

namespace {

/// The control register query of the register's current item.
std::unique_ptr<data::Query> controlsOf(data::Table& equipment)
{
    auto q = std::make_unique<data::Query>(equipment.connection(),
                                           controlRegisterSql(equipment.connection().dialect()));
    q->setParam(QStringLiteral("NumerRec"), equipment.field(QStringLiteral("NumerRec")).value());
    q->open();
    return q;
}

} // namespace

void EquipmentRegisterForm::printCard()
{
    if (equipment_->isEmpty())
        return;
    print::PrintPath().run([this] { return recordCardReport(*equipment_); });
}

void EquipmentRegisterForm::exportControlRegister()
{
    if (equipment_->isEmpty())
        return;
    const std::unique_ptr<data::Query> controls = controlsOf(*equipment_);
    registers::RegisterExportDialog dialog(controlRegisterExport(*equipment_, *controls), this);
    dialog.exec();
}

void EquipmentRegisterForm::printControlRegister()
{
    if (equipment_->isEmpty())
        return;
    const std::unique_ptr<data::Query> controls = controlsOf(*equipment_);
    print::PrintPath().run([&] { return controlRegisterReport(*equipment_, *controls); });
}

void EquipmentRegisterForm::printLabel()
{
    if (equipment_->isEmpty())
        return;
    data::Query labels(database_.connection(), labelDataSql(true));
    labels.setParam(QStringLiteral("NumerRec"), equipment_->field(QStringLiteral("NumerRec")).value());
    labels.open();
    const LabelSettings settings = readLabelSettings(database_.connection());
    print::PrintPath().run([&] { return labelsReport(labels, settings); });
}

void EquipmentRegisterForm::printAllLabels()
{
    data::Query labels(database_.connection(), labelDataSql(false));
    labels.open();
    const LabelSettings settings = readLabelSettings(database_.connection());
    print::PrintPath().run([&] { return labelsReport(labels, settings); });
}

void EquipmentRegisterForm::done(int result)
{
    for (ControlTab* tab : controlTabs_)
        if (!widgets::guarded([tab] { tab->postPending(); }))
            return;
    if (!widgets::confirmClose({equipment_.get()}))
        return;
    QDialog::done(result);
}

} // namespace tvx::equipment
