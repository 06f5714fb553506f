// The vibration result tables of the test report, written from the sample
// vibration scope lines with fragments that show their placeholders.
#include "ReportsFixture.h"

#include "measure/kit/DomainCatalog.h"
#include "platform/system/Formats.h"
#include "reports/DomainTables.h"
#include "reports/ReportContext.h"
#include "reports/ReportDocument.h"
#include "reports/ReportSettings.h"
#include "reports/TDMSprawozdanie.h"

#include <QTemporaryDir>

using namespace tvx::reports;
using tvx::formats::fixed;

namespace {

// Placeholder rows separated by "|", so each written line can be split into cells. The cell
// indices in the tests count along these lists: for example, cells[3] of a whole-body head is
// <A8H> and cells[11] of a hand-arm head is <TERL>.
const QString kWholeBodyPosition = QStringLiteral("<NRTABELI>|<LP>|<STANOWISKOH>|<A8H>|<UA8H>|<KA8H>|<A30H>|<UA30H>|"
                                                  "<KA30H>|<A8HZ>|<TEH>");
const QString kWholeBodyTask = QStringLiteral("<LP>|<CZYNNOSCH>|<LOKALIZACJA>|<CZASZH>|<AXI>|<AX>|<UAZ>");
const QString kHandArmPosition = QStringLiteral("<NRTABELI>|<STANOWISKOH>|<A8VP>|<UA8VP>|<KA8VP>|<A8VL>|<UA8VL>|"
                                                "<KA8VL>|<A30VL>|<UA30VL>|<KA30VL>|<TERL>");
const QString kHandArmTask = QStringLiteral("<LP>|<LOKALIZACJAL>|<AXIRL>|<AXL>|<AVL>|<AVP>");

class VibrationTablesTest : public tvx::test::ReportsFixture {
protected:
    void SetUp() override
    {
        ReportsFixture::SetUp();
        order = sampleOrder();
        for (const char* code : {"DO", "DM"}) {
            const QString c = QLatin1String(code);
            const bool wholeBody = c == QLatin1String("DO");
            // Maps a layout number to its fragment file names; built(c) is dereferenced without a
            // check, so both codes must be in the catalog.
            const auto& layouts = tvx::measure::domainCatalog().built(c)->reportTables.layouts;
            const QStringList roles1{"NAG", "WY", "WYEND", "OCENA"};
            const QStringList bodies{wholeBody ? kWholeBodyPosition : kHandArmPosition,
                                     wholeBody ? kWholeBodyTask : kHandArmTask,
                                     QStringLiteral("<NRTABELI>"), QStringLiteral("<NRTABELI>")};
            const QStringList names = layouts.value(1);
            ASSERT_EQ(names.size(), 4);
            for (int i = 0; i < 4; ++i)
                write(names[i], roles1[i] + QLatin1Char(' ') + bodies[i]);
            const QStringList names3 = layouts.value(3);
            ASSERT_EQ(names3.size(), 4);
            const QStringList roles3{"HEAD", "POS", "TASK", "END"};
            for (int i = 0; i < 4; ++i)
                write(names3[i], roles3[i] + QLatin1Char(' ') + bodies[i]);
        }
        // The fragment between tables holds only "BREAK", so each break shows up as one output
        // line equal to that word.
        write(QStringLiteral("ENDPSTR.rtf"), QStringLiteral("BREAK"));
    }
    // Wraps the body in braces and CRLF and encodes it in cp1250. run later drops the first and
    // last character of each output line to get back the bare role and cells.
    void write(const QString& name, const QString& body)
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tvx::toCp1250(QLatin1Char('{') + body + QStringLiteral("}\r\n")));
    }
    // Writes one domain's tables for the sample order's scope line into a document built from the
    // temporary fragments. StrPionowa is set for the domain. Through tablesAfter it returns
    // context.tableCounter after writing; the tests expect 1 when nothing is written and one more
    // for each table.
    QStringList run(const QString& code, int layout, int* tablesAfter)
    {
        ReportSettings settings;
        settings.setMethod(code, SettingsRecord({{QStringLiteral("StrPionowa"), true}}));
        TDMSprawozdanie data(connection(), ReportTarget::line(0, scopeLine(order, code)));
        data.TKlient.open();
        ReportDocument doc(tvx::rtf::PolishEscaper(tvx::WordMode::Word7OrOlder), {}, dir.path());
        ReportProgress progress;
        ReportContext context(data, settings, doc, progress);
        // An empty placeholder set for every table number, so only the domain's own values fill
        // the fragments.
        context.body = [](int) { return tvx::rtf::Placeholders(); };
        DomainTables(context, *tvx::measure::domainCatalog().built(code)).write(layout);
        *tablesAfter = context.tableCounter;
        QStringList lines;
        for (const QString& l : doc.writer().document().lines())
            lines << l.mid(1, l.size() - 2);
        return lines;
    }
    // Position keys in ascending NumerRec order; the tests pair them with the heads in the order
    // they are written.
    QStringList positions(const QString& table, const QString& code)
    {
        return column(QStringLiteral("SELECT NumerRec FROM %1 WHERE NrZleceniaZakr = ? ORDER BY NumerRec").arg(table),
                      {scopeLine(order, code)});
    }
    // Decimal places taken from the method record of the DO scope line, used to format the
    // expected values with fixed.
    int places()
    {
        return value(QStringLiteral("SELECT M.WynikMiejsc FROM METODYBADLAB M JOIN ZAKRESZLECENIA Z ON "
                                    "(Z.NrMetody = M.NumerRec) WHERE Z.NumerRec = ?"),
                     {scopeLine(order, QStringLiteral("DO"))})
            .toInt();
    }

    QTemporaryDir dir;
    qint64 order = 0;
};

// Two positions give two NAG heads, a counter of 3 and one BREAK. Removing "NAG " with mid(4)
// leaves cells in placeholder order. A null AMax turns the A30H triple (cells 6 to 8) into "---",
// empty, "---"; otherwise cells 6 and 7 hold the value and its "±" uncertainty.
TEST_F(VibrationTablesTest, WholeBodyLayoutOneIsATablePerPositionAndANullA30IsDashesAndNothing)
{
    const QStringList keys = positions(QStringLiteral("DRGOGZLEC"), QStringLiteral("DO"));
    ASSERT_EQ(keys.size(), 2) << "the sample whole-body line has two positions";
    int counter = 0;
    const QStringList lines = run(QStringLiteral("DO"), 1, &counter);
    const QStringList heads = lines.filter(QStringLiteral("NAG "));
    ASSERT_EQ(heads.size(), 2);
    EXPECT_EQ(counter, 3);
    EXPECT_EQ(lines.count(QStringLiteral("BREAK")), 1); // between the two tables only
    const int n = places();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const QStringList cells = heads[i].mid(4).split(QLatin1Char('|'));
        const auto v = [&](const char* f) {
            return value(QStringLiteral("SELECT %1 FROM DRGOGZLEC WHERE NumerRec = ?").arg(QLatin1String(f)), {keys[i]});
        };
        EXPECT_EQ(cells[0], QString::number(i + 1));
        EXPECT_EQ(cells[3], fixed(v("A8h").toDouble(), n));
        EXPECT_EQ(cells[4], QStringLiteral("±") + fixed(v("UA8h").toDouble(), n));
        if (v("AMax").isNull()) {
            EXPECT_EQ(cells.mid(6, 3), (QStringList{QStringLiteral("---"), QString(), QStringLiteral("---")}));
        } else {
            EXPECT_EQ(cells[6], fixed(v("AMax").toDouble(), n));
            EXPECT_EQ(cells[7], QStringLiteral("±") + fixed(v("UamAX").toDouble(), n));
        }
        EXPECT_EQ(cells[10], tvx::formats::general(v("Te").toDouble()));
    }
    // Task rows: numbered within their position, readings as typed.
    const QStringList tasks = lines.filter(QRegularExpression(QStringLiteral("^WY \\d")));
    const QStringList first =
        column(QStringLiteral("SELECT Ax FROM DRGOGWYNIKI WHERE NrDrgOgZlec = ? ORDER BY NumerRec"), {keys[0]});
    // Task rows of both positions are in the list, the first position's first, so only its leading
    // rows are compared with the readings from DRGOGWYNIKI.
    ASSERT_GE(tasks.size(), first.size());
    for (int t = 0; t < first.size(); ++t) {
        const QStringList cells = tasks[t].mid(3).split(QLatin1Char('|'));
        EXPECT_EQ(cells[0], QString::number(t + 1));
        EXPECT_EQ(cells[4], first[t]);
    }
}

// Layout 3 writes a single table: the counter ends at 2 and there is no BREAK. The head carries
// table number 1 and an LP of 0, and there is one POS line per position and one TASK line per
// stored reading. Layouts 0, 2 and 4 write nothing for either domain and leave the counter at 1.
TEST_F(VibrationTablesTest, LayoutThreeIsOneTableAndLayoutTwoWritesNothing)
{
    int counter = 0;
    const QStringList lines = run(QStringLiteral("DO"), 3, &counter);
    EXPECT_EQ(counter, 2);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("HEAD 1|0|")));
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("END 1")));
    EXPECT_EQ(lines.filter(QStringLiteral("POS ")).size(), 2);
    EXPECT_EQ(lines.filter(QStringLiteral("TASK ")).size(),
              value(QStringLiteral("SELECT count(*) FROM DRGOGWYNIKI W JOIN DRGOGZLEC P ON (W.NrDrgOgZlec = P.NumerRec) "
                                   "WHERE P.NrZleceniaZakr = ?"),
                    {scopeLine(order, QStringLiteral("DO"))})
                  .toInt());
    EXPECT_EQ(lines.count(QStringLiteral("BREAK")), 0);
    for (const char* code : {"DO", "DM"})
        for (int layout : {0, 2, 4}) {
            EXPECT_TRUE(run(QLatin1String(code), layout, &counter).isEmpty()) << code << layout;
            EXPECT_EQ(counter, 1);
        }
}

// A position with a null A8hRl is taken as measured on one hand. In its head, the A8VL triple
// (cells 5 to 7) and the A30VL triple (cells 8 to 10) read "---", empty, "---", and TERL reads
// "---", while the A8VP cell still holds a value.
TEST_F(VibrationTablesTest, HandArmPositionWithoutSecondHandShowsItsTriplesAsDashesAndNothing)
{
    const QStringList keys = positions(QStringLiteral("DRGMIZLEC"), QStringLiteral("DM"));
    ASSERT_EQ(keys.size(), 2);
    int counter = 0;
    const QStringList heads = run(QStringLiteral("DM"), 1, &counter).filter(QStringLiteral("NAG "));
    ASSERT_EQ(heads.size(), 2);
    bool sawOneHanded = false;
    for (int i = 0; i < 2; ++i) {
        const QStringList cells = heads[i].mid(4).split(QLatin1Char('|'));
        const bool oneHanded =
            value(QStringLiteral("SELECT A8hRl FROM DRGMIZLEC WHERE NumerRec = ?"), {keys[i]}).isNull();
        if (!oneHanded)
            continue;
        sawOneHanded = true;
        EXPECT_EQ(cells.mid(5, 3), (QStringList{QStringLiteral("---"), QString(), QStringLiteral("---")}));
        EXPECT_EQ(cells.mid(8, 3), (QStringList{QStringLiteral("---"), QString(), QStringLiteral("---")}));
        EXPECT_EQ(cells[11], QStringLiteral("---")); // TeRl
        EXPECT_NE(cells[2], QStringLiteral("---"));
    }
    EXPECT_TRUE(sawOneHanded) << "the sample hand-arm line has a position measured on one hand";
    // Its task rows: the second hand's location "---" and its values "--".
    const QStringList tasks = run(QStringLiteral("DM"), 1, &counter).filter(QRegularExpression(QStringLiteral("^WY \\d")));
    ASSERT_FALSE(tasks.isEmpty());
    const QStringList last = tasks.last().mid(3).split(QLatin1Char('|'));
    EXPECT_EQ(last[1], QStringLiteral("---"));
    EXPECT_EQ(last[3], QStringLiteral("--"));
    EXPECT_EQ(last[4], QStringLiteral("--"));
    EXPECT_NE(last[5], QStringLiteral("--"));
}

} // namespace
