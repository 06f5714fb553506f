#include "ScopeForm.h"

#include "MethodDetailsView.h"
#include "OrderScope.h"
#include "ScopeDomainNames.h"
#include "ScopeEquipmentGrid.h"
#include "ScopeQueries.h"
#include "ScopeStaffGrid.h"
#include "db/DatabaseModule.h"
#include "db/DomainNames.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/ErrorHandling.h"
#include "platform/widgets/RecordForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace tvx::orders {

namespace {

const QString kDeleteLine =
    QStringLiteral("Czy na pewno chcesz usunąć czynnik i wszystkie związane z nim dane jak wyniki badań.");

QPushButton* button(const QString& caption, const QString& hint, const char* name)
{
    auto* b = new QPushButton(caption);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    b->setStatusTip(hint);
    b->setAutoDefault(false);
    return b;
}

} // namespace

ScopeForm::ScopeForm(db::DatabaseModule& database, QWidget* parent)
    : RecordDialog(parent), db_(database), methods_(database.connection(), methodListSql())
{
    setObjectName(QStringLiteral("TForm22"));
    setWindowTitle(QStringLiteral("Zakres zlecenia"));
    methods_.open();
    // A scope line shows its method's fields as they are now, also after the
    // method was edited since the lines were read.
    database.scopeLines().refresh();

    methodGrid_ = new widgets::DbGrid(
        &methods_, {{QStringLiteral("Dziedzina"), QStringLiteral("Dziedzina badań"),
                     [](const QVariant& code) { return methodListDomainName(code.toString()); }, 300},
                    {QStringLiteral("CechaKrotko"), QStringLiteral("Oznaczany związek"), {}, 150}});
    methodGrid_->setObjectName(QStringLiteral("methodGrid"));
    methodDetails_ = new MethodDetailsView(&methods_, MethodDetailsView::methodFields());

    data::Table& lines = database.scopeLines();
    scopeGrid_ = new widgets::DbGrid(
        &lines, {{QStringLiteral("Dziedzina"), QStringLiteral("Dziedzina badań"),
                  [](const QVariant& code) { return db::domainName(code.toString()); }, 300},
                 {QStringLiteral("Zwiozek"), QStringLiteral("Oznaczany związek"), {}, 150}});
    scopeGrid_->setObjectName(QStringLiteral("scopeGrid"));
    scopeDetails_ = new MethodDetailsView(&lines, MethodDetailsView::scopeLineFields());

    add_ = button(QStringLiteral(">> Dodaj"), QStringLiteral("Dodaj metodę do zakresu zlecenia."), "add");
    remove_ = button(QStringLiteral("Usuń <<"), QStringLiteral("Usuń metodę z zakresu zlecenia."), "remove");
    auto* close = button(QStringLiteral("Zamknij"), QStringLiteral("Zamknij formularz."), "close");
    connect(add_, &QPushButton::clicked, this, &ScopeForm::addCurrentMethod);
    connect(remove_, &QPushButton::clicked, this, &ScopeForm::removeCurrentLine);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Lista metod:")));
    left->addWidget(methodGrid_, 1);
    left->addWidget(methodDetails_);
    auto* middle = new QVBoxLayout;
    middle->addStretch(1);
    middle->addWidget(add_);
    middle->addWidget(remove_);
    middle->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("Zakres zlecenia:")));
    right->addWidget(scopeGrid_, 1);
    right->addWidget(scopeDetails_);
    auto* lists = new QWidget;
    auto* listsRow = new QHBoxLayout(lists);
    listsRow->setContentsMargins(0, 0, 0, 0);
    listsRow->addLayout(left, 1);
    listsRow->addLayout(middle);
    listsRow->addLayout(right, 1);

    // The people and instruments of the current line are recorded here too,
    // so an order can be completed before any measurement is entered.
    staff_ = new ScopeStaffGrid(database);
    equipment_ = new ScopeEquipmentGrid(database);
    addRecordTable(&database.scopeStaff());
    addRecordTable(&database.scopeEquipment());
    setHistorySubject(&database.scopeLines());
    auto* assignments = new QWidget;
    auto* assignmentsRow = new QHBoxLayout(assignments);
    assignmentsRow->setContentsMargins(0, 0, 0, 0);
    assignmentsRow->addWidget(staff_, 1);
    assignmentsRow->addWidget(equipment_, 3);

    auto* split = new QSplitter(Qt::Vertical);
    split->setChildrenCollapsible(false);
    split->addWidget(lists);
    split->addWidget(assignments);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(split, 1);
    layout->addLayout(buttons);
    resize(1100, 720);
}

ScopeForm::~ScopeForm()
{
    // The grids read the method list while they live; they go first.
    delete methodGrid_;
    delete methodDetails_;
}

void ScopeForm::addCurrentMethod()
{
    widgets::guarded([this] {
        const QVariant method = methods_.isEmpty() ? QVariant() : methods_.value(QStringLiteral("NumerRec"));
        addMethodToScope(db_.scopeLines(), method);
    });
}

void ScopeForm::removeCurrentLine()
{
    widgets::guarded([this] {
        data::Table& lines = db_.scopeLines();
        if (!lines.isOpen() || lines.isEmpty())
            return;
        if (widgets::confirmDelete(kDeleteLine))
            lines.remove();
    });
}

} // namespace tvx::orders
