#include "PrintFixture.h"

using tvx::print::Band;
using tvx::print::PreparedReport;
using tvx::print::Report;
using tvx::print::ReportGroup;
using tvx::print::ReportLayout;
using tvx::print::TextDump;
using tvx::test::dumpLines;

namespace {

class GroupedLayoutTest : public tvx::test::PrintFixture {
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        const QDate d(2024, 5, 6);
        addRow(QStringLiteral("Hala A"), QStringLiteral("Cięcie blachy"), 84.2, d);
        addRow(QStringLiteral("Hala B"), QStringLiteral("Spawanie MIG"), 88.6, d);
        addRow(QStringLiteral("Hala A"), QStringLiteral("Gięcie"), 79.0, d);
        addRow(QStringLiteral("Hala B"), QStringLiteral("Szlifowanie"), 91.3, d);
        addRow(QStringLiteral("Hala B"), QStringLiteral("Montaż"), 76.5, d);
        table = openTable();
    }
    std::unique_ptr<tvx::data::Table> table;
};

} // namespace

TEST_F(GroupedLayoutTest, GroupBandsFrameEachGroupConditionalAndOnceBandsFollowTheirRules)
{
    tvx::data::Table* t = table.get();
    const auto position = [t] { return t->field(QStringLiteral("Stanowisko")).asString(); };
    int inGroup = 0;

    Report r;
    r.setData(*t);
    ReportGroup& group = r.addGroup([position] { return QVariant(position()); });
    group.header(8).setBeforePrint([&] { inGroup = 0; }).text(0, 0, 190, 6, [position]() -> QString {
        return QStringLiteral("Stanowisko: ") + position();
    });
    group.footer(8).text(
        0, 0, 190, 6, [&, position] { return QStringLiteral("Razem %1: %2").arg(position()).arg(inGroup); });
    group.footer(8).setOnceAfterFirstGroup().richText(
        0, 0, 190, 6, QStringLiteral("Objaśnienia: L<sub>EX,8h</sub> – poziom ekspozycji"));
    Band& row = r.detail(7).setBeforePrint([&] { ++inGroup; });
    row.field(0, 0, 100, 6, *t, QStringLiteral("Czynnosc"));
    row.field(100, 0, 30, 6, *t, QStringLiteral("Wynik"));
    r.detail(7)
        .setCondition([t] { return t->field(QStringLiteral("Wynik")).asFloat() > 85.0; })
        .text(0, 0, 190, 6, QStringLiteral("Przekroczenie wartości dopuszczalnej 85 dB"));

    const QStringList expected = {
        QStringLiteral("--- Strona 1 / 1 ---"),
        QStringLiteral("Stanowisko: Hala A"),
        QStringLiteral("Cięcie blachy"),
        QStringLiteral("84,2"),
        QStringLiteral("Gięcie"),
        QStringLiteral("79,0"),
        QStringLiteral("Razem Hala A: 2"),
        QStringLiteral("Objaśnienia: LEX,8h – poziom ekspozycji"),
        QStringLiteral("Stanowisko: Hala B"),
        QStringLiteral("Spawanie MIG"),
        QStringLiteral("88,6"),
        QStringLiteral("Przekroczenie wartości dopuszczalnej 85 dB"),
        QStringLiteral("Szlifowanie"),
        QStringLiteral("91,3"),
        QStringLiteral("Przekroczenie wartości dopuszczalnej 85 dB"),
        QStringLiteral("Montaż"),
        QStringLiteral("76,5"),
        QStringLiteral("Razem Hala B: 3"),
    };
    EXPECT_EQ(dumpLines(ReportLayout::prepare(r)), expected);
}

TEST(NestedGroups, OuterChangeClosesInnerGroupsFirstAndFootersReadTheGroupsLastRow)
{
    struct Row {
        QString department, position;
    };
    const QList<Row> rows = {{QStringLiteral("D1"), QStringLiteral("S1")},
                             {QStringLiteral("D1"), QStringLiteral("S1")},
                             {QStringLiteral("D1"), QStringLiteral("S2")},
                             {QStringLiteral("D2"), QStringLiteral("S2")}};
    int cur = -1;
    Report r;
    r.setRows(int(rows.size()), [&cur](int i) { cur = i; });
    ReportGroup& outer = r.addGroup([&] { return QVariant(rows[cur].department); });
    ReportGroup& inner = r.addGroup([&] { return QVariant(rows[cur].position); });
    outer.header(5).text(0, 0, 100, 5,
                         [&]() -> QString { return QStringLiteral("Dział ") + rows[cur].department; });
    outer.footer(5).text(0, 0, 100, 5, [&] {
        return QStringLiteral("koniec %1 (wiersz %2)").arg(rows[cur].department).arg(cur + 1);
    });
    inner.header(5).text(0, 0, 100, 5,
                         [&]() -> QString { return QStringLiteral("Stanowisko ") + rows[cur].position; });
    inner.footer(5).text(0, 0, 100, 5, [&] {
        return QStringLiteral("koniec %1 (wiersz %2)").arg(rows[cur].position).arg(cur + 1);
    });
    r.detail(5).text(0, 0, 100, 5, [&] { return QStringLiteral("wiersz %1").arg(cur + 1); });

    const QStringList expected = {
        QStringLiteral("--- Strona 1 / 1 ---"),
        QStringLiteral("Dział D1"),
        QStringLiteral("Stanowisko S1"),
        QStringLiteral("wiersz 1"),
        QStringLiteral("wiersz 2"),
        QStringLiteral("koniec S1 (wiersz 2)"),
        QStringLiteral("Stanowisko S2"),
        QStringLiteral("wiersz 3"),
        QStringLiteral("koniec S2 (wiersz 3)"),
        QStringLiteral("koniec D1 (wiersz 3)"),
        QStringLiteral("Dział D2"),
        QStringLiteral("Stanowisko S2"),
        QStringLiteral("wiersz 4"),
        QStringLiteral("koniec S2 (wiersz 4)"),
        QStringLiteral("koniec D2 (wiersz 4)"),
    };
    EXPECT_EQ(dumpLines(ReportLayout::prepare(r)), expected);
}
