#include "ScopeEquipmentGrid.h"

#include "ScopeGridFrame.h"

#include "LookupListDelegate.h"
#include "PickListDelegate.h"
#include "ScopeQueries.h"
#include "db/DatabaseModule.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/DbNavigator.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tvx::orders {

namespace {
const QString kItem = QStringLiteral("NrWyposazenia");
const QString kDeleteQuestion = QStringLiteral("Czy na pewno chcesz usunąć bieżący rekord ?");
} // namespace

ScopeEquipmentGrid::ScopeEquipmentGrid(db::DatabaseModule& database, QWidget* parent)
    : QWidget(parent), table_(database.scopeEquipment()), use_(table_),
      equipment_(database.connection(), allowedEquipmentSql())
{
    equipment_.setMaster(&database.scopeLines(), {{QStringLiteral("NrMetody"), QStringLiteral("NrMetody")}});
    equipment_.open();

    auto* title = new QLabel(QStringLiteral("Użyte wyposażenie badawcze:"));
    navigator_ = new widgets::DbNavigator(
        &table_, widgets::DbNavigator::Insert | widgets::DbNavigator::Delete | widgets::DbNavigator::Post);
    navigator_->setObjectName(QStringLiteral("equipmentNavigator"));
    navigator_->setInsertHint(widgets::DbNavigator::addHint());
    navigator_->setInsertAppends(true);
    navigator_->setDeleteQuestion(kDeleteQuestion);

    QList<widgets::GridColumn> columns(6);
    // The item is chosen by name but stored by key, so the column edits the key.
    columns[Name] = {kItem, QStringLiteral("Nazwa"), [this](const QVariant& v) { return itemName(v); }, 200};
    columns[InventoryNumber] = {QStringLiteral("NrEwid"), QStringLiteral("Nr ewi."), {}, 80};
    columns[CheckBefore] = {
        QStringLiteral("WynikSprPrPom"), QStringLiteral("Wynik spr. przed pom."), {}, 160};
    columns[WorkingBefore] = {QStringLiteral("StanPrPom"), QStringLiteral("Wniosek przed pom."), {}, 110};
    columns[CheckAfter] = {QStringLiteral("WynikSprPoPom"), QStringLiteral("Wynik spr. po pom."), {}, 160};
    columns[WorkingAfter] = {QStringLiteral("StanPoPom"), QStringLiteral("Wniosek po pom."), {}, 110};
    grid_ = new widgets::DbGrid(&table_, columns);
    grid_->setObjectName(QStringLiteral("equipmentGrid"));
    grid_->setEditable(true);
    grid_->setItemDelegateForColumn(Name, new LookupListDelegate(&equipment_, QStringLiteral("NumerRec"),
                                                                 QStringLiteral("Nazwa"), grid_));
    const QStringList conclusions{QStringLiteral("Sprawny"), QStringLiteral("Nie sprawny")};
    for (int column : {WorkingBefore, WorkingAfter})
        grid_->setItemDelegateForColumn(column, new PickListDelegate(conclusions, grid_));

    // Rows belong to a posted scope line; without one there is nothing to add to.
    enableForPostedLine(this, database.scopeLines());
    layOutTitledGrid(this, title, navigator_, grid_);
}

ScopeEquipmentGrid::~ScopeEquipmentGrid()
{
    // The grid reads the table while it lives; it goes before the table is closed.
    delete grid_;
}

QString ScopeEquipmentGrid::itemName(const QVariant& key) const
{
    // The name comes from the equipment register through the row's own
    // lookup, also for an item the method no longer lists.
    const int keyColumn = table_.fieldIndex(kItem);
    const int nameColumn = table_.fieldIndex(QStringLiteral("Nazwa"));
    if (key.isNull() || keyColumn < 0 || nameColumn < 0)
        return {};
    for (int row = 0; row < table_.recordCount(); ++row)
        if (table_.valueAt(row, keyColumn).toString() == key.toString())
            return table_.valueAt(row, nameColumn).toString();
    return {};
}

} // namespace tvx::orders
