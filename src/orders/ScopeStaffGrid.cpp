#include "ScopeStaffGrid.h"

#include "LookupListDelegate.h"
#include "ScopeQueries.h"
#include "db/DatabaseModule.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/DbNavigator.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tvx::orders {

namespace {
const QString kName = QStringLiteral("ImieNazwisko");
const QString kDeleteQuestion = QStringLiteral("Czy na pewno chcesz usunąć bieżący rekord ?");
} // namespace

ScopeStaffGrid::ScopeStaffGrid(db::DatabaseModule& database, QWidget* parent)
    : QWidget(parent), use_(database.scopeStaff()), staff_(database.connection(), authorisedStaffSql())
{
    staff_.setMaster(&database.scopeLines(), {{QStringLiteral("NrMetody"), QStringLiteral("NrMetody")}});
    staff_.open();

    auto* title = new QLabel(QStringLiteral("Personel realizujący badania:"));
    navigator_ = new widgets::DbNavigator(&database.scopeStaff(), widgets::DbNavigator::Insert |
                                                                      widgets::DbNavigator::Delete |
                                                                      widgets::DbNavigator::Post);
    navigator_->setObjectName(QStringLiteral("staffNavigator"));
    navigator_->setInsertHint(widgets::DbNavigator::addHint());
    navigator_->setInsertAppends(true);
    navigator_->setDeleteQuestion(kDeleteQuestion);
    // The column stands for the name as found among the authorised staff.
    grid_ = new widgets::DbGrid(
        &database.scopeStaff(),
        {{kName, QStringLiteral("Imię nazwisko"), [this](const QVariant& v) { return shownName(v); }, 220}});
    grid_->setObjectName(QStringLiteral("staffGrid"));
    grid_->setEditable(true);
    grid_->setItemDelegateForColumn(0, new LookupListDelegate(&staff_, kName, kName, grid_));
    // Another line may authorise other people: repaint the names.
    connect(&staff_, &data::DataSet::rowsReset, grid_->viewport(), qOverload<>(&QWidget::update));

    // Rows belong to a posted scope line; without one there is nothing to add to.
    data::Table& lines = database.scopeLines();
    const auto followLine = [this, &lines] {
        setEnabled(lines.isOpen() && !lines.isEmpty() && lines.state() != data::DataSet::State::Insert);
    };
    connect(&lines, &data::DataSet::currentChanged, this, followLine);
    connect(&lines, &data::DataSet::rowsReset, this, followLine);
    connect(&lines, &data::DataSet::stateChanged, this, followLine);
    followLine();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* head = new QHBoxLayout;
    head->addWidget(title);
    head->addStretch(1);
    head->addWidget(navigator_);
    layout->addLayout(head);
    layout->addWidget(grid_, 1);
}

ScopeStaffGrid::~ScopeStaffGrid()
{
    // The grid reads the list while it lives; it goes before the list does.
    delete grid_;
}

QStringList ScopeStaffGrid::offeredNames() const
{
    QStringList names;
    const int column = staff_.fieldIndex(kName);
    for (int row = 0; column >= 0 && row < staff_.recordCount(); ++row)
        names << staff_.valueAt(row, column).toString();
    return names;
}

QString ScopeStaffGrid::shownName(const QVariant& stored) const
{
    if (stored.isNull())
        return {};
    const QString name = stored.toString();
    return offeredNames().contains(name) ? name : QString();
}

} // namespace tvx::orders
