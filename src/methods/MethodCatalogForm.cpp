#include "MethodCatalogForm.h"

#include "FormHelpers.h"
#include "MethodCard.h"
#include "MethodDeletionDialog.h"
#include "MethodDomainDialog.h"
#include "MethodEditor.h"
#include "MethodFieldsPanel.h"
#include "MethodRules.h"
#include "MethodUsage.h"
#include "db/DatabaseModule.h"
#include "db/DomainNames.h"
#include "platform/data/Table.h"
#include "platform/print/PrintPath.h"
#include "platform/system/Interaction.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/DbNavigator.h"
#include "platform/widgets/ErrorHandling.h"
#include "platform/widgets/RecordForm.h"
#include "platform/widgets/ScreenFit.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

namespace tvx::methods {

namespace {
const char* const kDeleteQuestion = "Czy na pewno chcesz usunąć metodę badań.";
}

MethodCatalogForm::MethodCatalogForm(db::DatabaseModule& database, QWidget* parent) : QDialog(parent), database_(database)
{
    setObjectName(QStringLiteral("TForm5"));
    setWindowTitle(QStringLiteral("Wprowadzone metody badawcze"));
    widgets::resizeWithinScreen(this, QSize(1000, 760));
    methods_ = std::make_unique<data::Table>(database_.connection(), QStringLiteral("METODYBADLAB"));
    methods_->open();

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    const struct {
        const char* caption;
        const char* hint;
        const char* name;
        void (MethodCatalogForm::*action)();
    } buttons[] = {
        {"Dodaj", "Dodaj nowy rekord (metodę)", "addButton", &MethodCatalogForm::addMethod},
        {"Usuń", "Usuń bieżącą metodę.", "deleteButton", &MethodCatalogForm::deleteMethod},
        {"Edytuj", "Edytuj metodę (otwórz szczegóły)", "editButton", &MethodCatalogForm::editMethod},
        {"Drukuj kartę", "Drukuj kartę metody badawczej", "printButton", &MethodCatalogForm::printCard},
    };
    for (const auto& b : buttons) {
        QPushButton* button = ui::button(QString::fromUtf8(b.caption), QString::fromUtf8(b.hint), b.name);
        const auto action = b.action;
        connect(button, &QPushButton::clicked, this,
                [this, action] { widgets::guarded([this, action] { (this->*action)(); }); });
        bar->addWidget(button);
    }
    using Nav = widgets::DbNavigator;
    auto* nav = new Nav(methods_.get(), Nav::First | Nav::Prior | Nav::Next | Nav::Last);
    nav->setObjectName(QStringLiteral("navigator"));
    bar->addWidget(nav);
    bar->addStretch(1);
    position_ = ui::label({}, "positionLabel");
    bar->addWidget(position_);
    QPushButton* help = ui::button(QStringLiteral("Pomoc"), QStringLiteral("Pomoc"), "helpButton");
    QPushButton* close =
        ui::button(QStringLiteral("Zamknij"), QStringLiteral("Zamknij formularz."), "closeButton");
    connect(help, &QPushButton::clicked, this,
            [] { widgets::guarded([] { ui::openHelp(QStringLiteral("Metody.pdf")); }); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    bar->addWidget(help);
    bar->addWidget(close);
    layout->addLayout(bar);

    auto* split = new QSplitter(Qt::Vertical);
    grid_ = new widgets::DbGrid(methods_.get(),
                                {{QStringLiteral("Dziedzina"), QStringLiteral("Wprowadzone dziedziny badań"),
                                  [](const QVariant& v) { return db::domainName(v.toString()); }}});
    grid_->setObjectName(QStringLiteral("grid"));
    grid_->horizontalHeader()->setStretchLastSection(true);
    connect(grid_, &widgets::DbGrid::rowActivated, this,
            [this] { widgets::guarded([this] { editMethod(); }); });
    split->addWidget(grid_);
    panel_ = new MethodFieldsPanel(*methods_, MethodFieldsPanel::Use::Catalogue);
    auto* scroll = new QScrollArea;
    scroll->setWidget(panel_);
    scroll->setWidgetResizable(true);
    split->addWidget(scroll);
    split->setStretchFactor(1, 3);
    layout->addWidget(split, 1);

    methods_->addAfterScroll([this](data::DataSet&) {
        panel_->applyLayout();
        refreshPosition();
    });
    connect(methods_.get(), &data::DataSet::rowsReset, this, &MethodCatalogForm::refreshPosition);
    panel_->applyLayout();
    refreshPosition();
}

MethodCatalogForm::~MethodCatalogForm() = default;

void MethodCatalogForm::refreshPosition()
{
    position_->setText(QStringLiteral("Metoda ") + QString::number(methods_->recNo()) +
                       QStringLiteral(" z ") + QString::number(methods_->recordCount()));
}

void MethodCatalogForm::addMethod()
{
    if (methods_->isEditing()) {
        interaction().komunikat(widgets::busyAddShortText(), Interaction::FirstOnly, QStringLiteral("O.K."));
        return;
    }
    MethodDomainDialog choice(this);
    if (choice.exec() != QDialog::Accepted || choice.chosenDomain().isEmpty())
        return; // a method exists only with its domain
    methods_->append();
    try {
        startMethod(*methods_, choice.chosenDomain());
        panel_->applyLayout();
        {
            MethodEditor editor(database_.connection(), *methods_, this);
            editor.exec();
        }
    } catch (...) {
        methods_->cancel();
        throw;
    }
    // A new method still unposted is dropped; a saved one changed again is kept.
    if (methods_->state() == data::DataSet::State::Insert)
        methods_->cancel();
    else if (methods_->isEditing())
        methods_->post();
    panel_->applyLayout();
    refreshPosition();
}

void MethodCatalogForm::editMethod()
{
    if (methods_->isEmpty())
        return;
    {
        MethodEditor editor(database_.connection(), *methods_, this);
        editor.exec();
    }
    if (methods_->isEditing())
        methods_->post();
    panel_->applyLayout();
}

void MethodCatalogForm::deleteMethod()
{
    if (methods_->isEmpty())
        return;
    const QVariant key = methods_->field(QStringLiteral("NumerRec")).value();
    if (!ordersUsingMethod(database_.connection(), key).isEmpty()) {
        MethodDeletionDialog blocked(database_.connection(), key, this);
        blocked.exec();
        return;
    }
    if (!widgets::confirmDelete(QString::fromUtf8(kDeleteQuestion)))
        return;
    methods_->remove();
    refreshPosition();
}

void MethodCatalogForm::printCard()
{
    if (methods_->isEmpty())
        return;
    const MethodCardData card =
        loadMethodCard(database_.connection(), methods_->field(QStringLiteral("NumerRec")).value());
    print::PrintPath().run([&] { return methodCardReport(card); });
}

void MethodCatalogForm::done(int result)
{
    if (methods_->isEditing())
        widgets::guarded([this] { methods_->cancel(); });
    // The rest of the program reads methods through the module's shared table.
    widgets::guarded([this] {
        data::Table& shared = database_.methods();
        if (shared.isOpen() && !shared.isEditing())
            shared.refresh();
        if (database_.scopeLines().isOpen() && !database_.scopeLines().isEditing())
            database_.scopeLines().refresh();
    });
    QDialog::done(result);
}

} // namespace tvx::methods
