#include "ScopeStaffGrid.h"

#include "ScopeGridFrame.h"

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
    enableForPostedLine(this, database.scopeLines());
    layOutTitledGrid(this, title, navigator_, grid_);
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
