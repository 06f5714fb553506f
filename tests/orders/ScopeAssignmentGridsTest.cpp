#include "OrdersFixture.h"

#include "orders/ScopeEquipmentGrid.h"
#include "orders/ScopeStaffGrid.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/DbNavigator.h"

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QStyleOptionViewItem>
#include <QToolButton>

#include <memory>

using tvx::orders::ScopeEquipmentGrid;
using tvx::orders::ScopeStaffGrid;
using tvx::widgets::DbGrid;
using tvx::widgets::DbNavigator;

namespace {

class ScopeAssignmentGridsTest : public tvx::test::OrdersFixture {
protected:
    void SetUp() override
    {
        OrdersFixture::SetUp();
        client = makeClient(QStringLiteral("Klient siatek"));
        order = makeOrder(client, QStringLiteral("31/2026"));
        method = makeMethod(QStringLiteral("HS"), QStringLiteral("Hałas"));
        line = makeScopeLine(order, method);
    }

    /// Chooses the item shown as `text` in the drop-down of a grid cell, as the user would.
    static void choose(DbGrid* grid, int row, int column, const QString& text)
    {
        const QModelIndex index = grid->model()->index(row, column);
        QAbstractItemDelegate* delegate = grid->itemDelegateForIndex(index);
        std::unique_ptr<QWidget> editor(
            delegate->createEditor(grid->viewport(), QStyleOptionViewItem(), index));
        auto* combo = qobject_cast<QComboBox*>(editor.get());
        ASSERT_NE(combo, nullptr);
        delegate->setEditorData(combo, index);
        const int item = combo->findText(text);
        if (combo->isEditable() && item < 0)
            combo->setCurrentText(text);
        else {
            ASSERT_GE(item, 0) << text.toStdString();
            combo->setCurrentIndex(item);
        }
        delegate->setModelData(combo, grid->model(), index);
    }
    static QStringList comboItems(DbGrid* grid, int row, int column)
    {
        const QModelIndex index = grid->model()->index(row, column);
        QAbstractItemDelegate* delegate = grid->itemDelegateForIndex(index);
        std::unique_ptr<QWidget> editor(
            delegate->createEditor(grid->viewport(), QStyleOptionViewItem(), index));
        QStringList items;
        if (auto* combo = qobject_cast<QComboBox*>(editor.get()))
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
        return items;
    }
    static QString cell(DbGrid* grid, int row, int column)
    {
        return grid->model()->index(row, column).data().toString();
    }

    qint64 client = 0, order = 0, method = 0, line = 0;
};

TEST_F(ScopeAssignmentGridsTest, StaffAreOfferedFromTheMethodsAuthorisedStaffAndStoredByName)
{
    const QString anna = QStringLiteral("Anna Żak"), jan = QStringLiteral("Jan Łukasik"),
                  left = QStringLiteral("Piotr Odszedł");
    authorise(method, makeStaff(anna));
    authorise(method, makeStaff(jan));
    makeStaff(QStringLiteral("Ewa Inna")); // not authorised for this method
    // Someone once authorised keeps the stored name, though the grid no longer shows it.
    assignStaff(line, left);
    goTo(client, order);

    ScopeStaffGrid staff(*module);
    DbGrid* grid = staff.grid();
    EXPECT_EQ(staff.offeredNames(), (QStringList{anna, jan}));
    EXPECT_EQ(comboItems(grid, 0, 0), (QStringList{anna, jan}));
    ASSERT_EQ(grid->model()->rowCount(), 1);
    EXPECT_EQ(cell(grid, 0, 0), QString());
    EXPECT_EQ(module->scopeStaff().field(QStringLiteral("ImieNazwisko")).asString(), left);
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Imię nazwisko"));

    staff.navigator()->button(DbNavigator::Insert)->click();
    const int row = module->scopeStaff().recNo() - 1;
    choose(grid, row, 0, jan);
    staff.navigator()->button(DbNavigator::Post)->click();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(count(QStringLiteral("PERSONELZLEC"), QStringLiteral("NrZlecZakr = ? AND ImieNazwisko = ?"),
                    {line, jan}),
              1);
    EXPECT_EQ(count(QStringLiteral("PERSONELZLEC"), QStringLiteral("NrZlecZakr = ? AND ImieNazwisko = ?"),
                    {line, left}),
              1);
    ASSERT_TRUE(module->scopeStaff().locate(QStringLiteral("ImieNazwisko"), jan));
    EXPECT_EQ(cell(grid, module->scopeStaff().recNo() - 1, 0), jan);
    EXPECT_EQ(staff.navigator()->button(DbNavigator::Insert)->toolTip(), QStringLiteral("Dodaj rekord "));
}

TEST_F(ScopeAssignmentGridsTest, TheOfferedStaffFollowTheCurrentLinesMethod)
{
    const qint64 other = makeMethod(QStringLiteral("OS"), QStringLiteral("Oświetlenie"));
    const QString noiseExpert = QStringLiteral("Jan Akustyk"), lightExpert = QStringLiteral("Ewa Świetlik");
    authorise(method, makeStaff(noiseExpert));
    authorise(other, makeStaff(lightExpert));
    const qint64 lightLine = makeScopeLine(order, other);
    goTo(client, order);
    ScopeStaffGrid staff(*module);
    for (const auto& [aLine, expected] : {std::pair{line, noiseExpert}, std::pair{lightLine, lightExpert}}) {
        ASSERT_TRUE(module->scopeLines().locate(QStringLiteral("NumerRec"), aLine));
        EXPECT_EQ(staff.offeredNames(), QStringList{expected});
    }
}

TEST_F(ScopeAssignmentGridsTest, EquipmentIsChosenByNameStoredByKeyWithItsChecks)
{
    const qint64 meter = makeEquipment(QStringLiteral("Miernik SVAN"), QStringLiteral("E-7"));
    const qint64 calibrator = makeEquipment(QStringLiteral("Kalibrator akustyczny"), QStringLiteral("E-8"));
    makeEquipment(QStringLiteral("Luksomierz"), QStringLiteral("E-9")); // not for this method
    allow(method, meter);
    allow(method, calibrator);
    goTo(client, order);

    ScopeEquipmentGrid equipment(*module);
    DbGrid* grid = equipment.grid();
    const QStringList titles{QStringLiteral("Nazwa"),
                             QStringLiteral("Nr ewi."),
                             QStringLiteral("Wynik spr. przed pom."),
                             QStringLiteral("Wniosek przed pom."),
                             QStringLiteral("Wynik spr. po pom."),
                             QStringLiteral("Wniosek po pom.")};
    for (int c = 0; c < titles.size(); ++c)
        EXPECT_EQ(grid->model()->headerData(c, Qt::Horizontal).toString(), titles[c]);

    equipment.navigator()->button(DbNavigator::Insert)->click();
    EXPECT_EQ(comboItems(grid, 0, ScopeEquipmentGrid::Name),
              (QStringList{QStringLiteral("Miernik SVAN"), QStringLiteral("Kalibrator akustyczny")}));
    choose(grid, 0, ScopeEquipmentGrid::Name, QStringLiteral("Kalibrator akustyczny"));
    grid->model()->setData(grid->model()->index(0, ScopeEquipmentGrid::CheckBefore),
                           QStringLiteral("94,0 dB"));
    choose(grid, 0, ScopeEquipmentGrid::WorkingBefore, QStringLiteral("Nie sprawny"));
    choose(grid, 0, ScopeEquipmentGrid::WorkingAfter, QStringLiteral("Sprawny"));
    equipment.navigator()->button(DbNavigator::Post)->click();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();

    QSqlQuery q = module->connection().exec(
        QStringLiteral(
            "SELECT NrWyposazenia, WynikSprPrPom, StanPrPom, StanPoPom FROM WYPZLEC WHERE NrZlecZakr = ?"),
        {line});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toLongLong(), calibrator);
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("94,0 dB"));
    EXPECT_EQ(q.value(2).toInt(), 0);
    EXPECT_EQ(q.value(3).toInt(), 1);
    EXPECT_FALSE(q.next());

    EXPECT_EQ(cell(grid, 0, ScopeEquipmentGrid::Name), QStringLiteral("Kalibrator akustyczny"));
    EXPECT_EQ(cell(grid, 0, ScopeEquipmentGrid::InventoryNumber), QStringLiteral("E-8"));
    EXPECT_EQ(cell(grid, 0, ScopeEquipmentGrid::WorkingBefore), QStringLiteral("Nie sprawny"));
    EXPECT_EQ(cell(grid, 0, ScopeEquipmentGrid::WorkingAfter), QStringLiteral("Sprawny"));
}

TEST_F(ScopeAssignmentGridsTest, AConclusionNotRecordedShowsAnEmptyCell)
{
    const qint64 meter = makeEquipment(QStringLiteral("Miernik SVAN"), QStringLiteral("E-7"));
    allow(method, meter);
    assignEquipment(line, meter, QStringLiteral("zgodny"), {}, QVariant());
    goTo(client, order);
    ScopeEquipmentGrid equipment(*module);
    EXPECT_EQ(cell(equipment.grid(), 0, ScopeEquipmentGrid::WorkingBefore), QStringLiteral("Sprawny"));
    EXPECT_EQ(cell(equipment.grid(), 0, ScopeEquipmentGrid::WorkingAfter), QString());
}

TEST_F(ScopeAssignmentGridsTest, TheSharedTablesAreClosedAgainOnlyByTheGridThatOpenedThem)
{
    ASSERT_FALSE(module->scopeStaff().isOpen());
    {
        ScopeStaffGrid outer(*module);
        EXPECT_TRUE(module->scopeStaff().isOpen());
        {
            ScopeStaffGrid inner(*module);
        }
        EXPECT_TRUE(module->scopeStaff().isOpen());
    }
    EXPECT_FALSE(module->scopeStaff().isOpen());
}

} // namespace

namespace {

TEST_F(ScopeAssignmentGridsTest, TheGridsTakeRowsOnlyForAPostedScopeLine)
{
    const qint64 empty = makeOrder(client, QStringLiteral("32/2026"));
    goTo(client, empty);
    ScopeStaffGrid staff(*module);
    ScopeEquipmentGrid equipment(*module);
    ASSERT_TRUE(module->scopeLines().isEmpty());
    EXPECT_FALSE(staff.isEnabled());
    EXPECT_FALSE(equipment.isEnabled());
    module->scopeLines().append(); // a line not yet posted has no key for its rows
    EXPECT_FALSE(staff.isEnabled());
    module->scopeLines().cancel();
    ASSERT_TRUE(module->orders().locate(QStringLiteral("NumerRec"), order));
    EXPECT_TRUE(staff.isEnabled());
    EXPECT_TRUE(equipment.isEnabled());
}

} // namespace
