// What the test report says is true: a sentence announcing a table stands
// only where the table follows, the silica content is said with its value or
// said to be not determined, and the last page counts the tables there are.
#include "ReportsFixture.h"

#include "reports/ReportAssembly.h"
#include "reports/TableAnnouncement.h"

using tvx::reports::announcesTable;
using tvx::reports::assembleReport;
using tvx::reports::ReportTarget;
using tvx::reports::withoutTableAnnouncement;

namespace {

TEST(TableAnnouncementTest, SentencesAnnouncingATableBelowAreDroppedAndTheRestStays)
{
    const struct {
        const char* text;
        const char* without;
    } cases[] = {
        {"Do badań zastosowano przyrządy pomiarowe wymienione w tabeli poniżej. Przyrządy posiadają ważne "
         "świadectwa wzorcowania.",
         "Przyrządy posiadają ważne świadectwa wzorcowania."},
        {"Wyniki badań zestawiono w tabelach zamieszczonych poniżej. Wskaźniki podano z niepewnością.",
         "Wskaźniki podano z niepewnością."},
        {"W poniższej tabeli zestawiono wskaźniki.\r\nKrotność większa od 1 oznacza przekroczenie.",
         "Krotność większa od 1 oznacza przekroczenie."},
        {"Pomiary wykonano w czasie normalnej pracy.\r\nDruga linia.",
         "Pomiary wykonano w czasie normalnej pracy.\r\nDruga linia."},
        {"", ""},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(withoutTableAnnouncement(text), QString::fromUtf8(c.without)) << c.text;
        EXPECT_EQ(announcesTable(text), text != QString::fromUtf8(c.without)) << c.text;
    }
}

class StatementsTest : public tvx::test::ReportsFixture {
protected:
    void SetUp() override
    {
        ReportsFixture::SetUp();
        order = sampleOrder();
    }
    /// The sample order's report as text.
    QString report()
    {
        const QString path = reportPath();
        assembleReport(*module, ReportTarget::wholeOrder(order), path);
        return readReport(path);
    }
    qint64 order = 0;
};

// A domain whose scope line has no equipment says nothing of a table of
// instruments below: the apparatus text keeps its other sentences. With
// equipment the sentence and its table are there.
TEST_F(StatementsTest, TheEquipmentTextAnnouncesItsTableOnlyWhereTheTableFollows)
{
    const QString announcing = QStringLiteral("wymienione w tabeli poni");
    QString text = report();
    const int withTables = int(text.count(announcing));
    ASSERT_GT(withTables, 0);

    exec(QStringLiteral("DELETE FROM WYPZLEC WHERE NrZlecZakr = ?"),
         {scopeLine(order, QStringLiteral("HS"))});
    text = report();
    EXPECT_EQ(text.count(announcing), withTables - 1);
    EXPECT_TRUE(text.contains(QStringLiteral("Przyrządy posiadają ważne świadectwa wzorcowania")));
}

// The silica content is said with its unit, or said not to be determined; a
// sentence with an empty value and a lone "%" is never written.
TEST_F(StatementsTest, SilicaContentIsSaidWithItsValueOrAsNotDetermined)
{
    exec(QStringLiteral("UPDATE PYLDIZLEC SET KrzC = '12,5', KrzR = NULL"));
    const QString text = report();
    EXPECT_TRUE(text.contains(QStringLiteral("kowitym 12,5 %, w pyle respirabilnym nie oznaczano.")))
        << text.mid(text.indexOf(QStringLiteral("krystalicznej")), 200).toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("  %")));
    EXPECT_FALSE(text.contains(QStringLiteral("kowitym %")));
    EXPECT_FALSE(text.contains(QStringLiteral("respirabilnym %")));
}

} // namespace
