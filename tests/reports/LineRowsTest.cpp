// The rows of a scope line read at once and shown position by position.
#include "reports/LineRows.h"
#include "platform/data/DataFixture.h"
#include "platform/data/Query.h"

using tvx::data::DataSet;
using tvx::data::Table;
using tvx::reports::LineRows;

namespace {

// MASTER plays the scope line, DETAIL its positions, LINE their rows.
class LineRowsTest : public tvx::test::DataFixture {
protected:
    // Two masters get three details each. d is used as the detail's NumerRec: detail 1 gets 10,
    // detail 2 gets 20 and 21, details 4 and 5 get three rows each, and details 3 and 6 get none.
    // The rows are inserted round by round, so record numbers interleave across details.
    void SetUp() override
    {
        DataFixture::SetUp();
        // A skipped fixture has no usable connection, so nothing is inserted or opened.
        if (IsSkipped())
            return;
        for (int m = 1; m <= 2; ++m) {
            conn.exec(QStringLiteral("INSERT INTO MASTER (Nazwa, Adres) VALUES (?, 'x')"),
                      {QStringLiteral("M%1").arg(m)});
            for (int d = 1; d <= 3; ++d)
                conn.exec(QStringLiteral("INSERT INTO DETAIL (NrMaster, Opis) VALUES (?, ?)"),
                          {m, QStringLiteral("M%1D%2").arg(m).arg(d)});
        }
        // Rows of different counts (the third detail of each master has none),
        // inserted out of the positions' order.
        for (int round = 0; round < 3; ++round)
            for (int d = 1; d <= 6; ++d)
                if (d % 3 != 0 && round < d)
                    conn.exec(QStringLiteral("INSERT INTO LINE (NrDetail, Wartosc) VALUES (?, ?)"),
                              {d, double(10 * d + round)});
        master = std::make_unique<Table>(conn, QStringLiteral("MASTER"));
        detail = std::make_unique<Table>(conn, QStringLiteral("DETAIL"));
        detail->setIndexName(QStringLiteral("Master"));
        detail->setMaster(master.get(), {{QStringLiteral("NrMaster"), QStringLiteral("NumerRec")}});
        line = std::make_unique<Table>(conn, QStringLiteral("LINE"));
        line->setIndexName(QStringLiteral("Detail"));
        line->setMaster(detail.get(), {{QStringLiteral("NrDetail"), QStringLiteral("NumerRec")}});
        // The query reads every row of the current master's details at once, with :M bound to the
        // master's NumerRec. The rows are then shown by NrDetail against the detail's current
        // record.
        rows = std::make_unique<LineRows>(
            conn,
            QStringLiteral("SELECT L.* FROM LINE L JOIN DETAIL D ON (L.NrDetail = D.NumerRec) "
                           "WHERE D.NrMaster = :M ORDER BY L.NumerRec"),
            *detail, QStringLiteral("NrDetail"));
        rows->setMaster(master.get(), {{QStringLiteral("M"), QStringLiteral("NumerRec")}});
        // Masters are opened before the sets that depend on them.
        master->open();
        detail->open();
        line->open();
        rows->open();
    }
    // Dependents are released before the tables they follow: rows and line before detail, and
    // detail before master.
    void TearDown() override
    {
        rows.reset();
        line.reset();
        detail.reset();
        master.reset();
    }

    static QList<double> values(DataSet& ds)
    {
        QList<double> out;
        for (ds.first(); !ds.eof(); ds.next())
            out << ds.field(QStringLiteral("Wartosc")).asFloat();
        return out;
    }

    std::unique_ptr<Table> master, detail, line;
    std::unique_ptr<LineRows> rows;
};

} // namespace

TEST_P(LineRowsTest, EachPositionShowsExactlyTheRowsAQueryOfItsOwnWould)
{
    int positions = 0;
    for (master->first(); !master->eof(); master->next())
        for (detail->first(); !detail->eof(); detail->next()) {
            SCOPED_TRACE(detail->field(QStringLiteral("Opis")).asString().toStdString());
            // A position with rows starts on its first row (recNo 1); an empty one reports 0.
            EXPECT_EQ(rows->recNo(), rows->isEmpty() ? 0 : 1);
            EXPECT_EQ(rows->recordCount(), line->recordCount());
            EXPECT_EQ(values(*rows), values(*line));
            ++positions;
        }
    EXPECT_EQ(positions, 6);
    // Back and forth, in any order.
    master->first();
    // For the first master the last detail is its third one, which has no rows.
    detail->last();
    EXPECT_TRUE(rows->isEmpty());
    detail->first();
    EXPECT_EQ(values(*rows), (QList<double>{10}));
    detail->next();
    EXPECT_EQ(values(*rows), (QList<double>{20, 21}));
}

// The row is inserted after the query has run. Moving the detail within the same master only
// filters what was already read, so the count stays the same. Moving the master runs the query
// again and picks up the new row.
TEST_P(LineRowsTest, MovingAPositionReadsNothingAndMovingTheLineReadsItsRowsAgain)
{
    master->first();
    detail->first();
    const QVariant position = detail->field(QStringLiteral("NumerRec")).value();
    const int before = rows->recordCount();
    conn.exec(QStringLiteral("INSERT INTO LINE (NrDetail, Wartosc) VALUES (?, 99)"), {position});
    detail->next();
    detail->first();
    EXPECT_EQ(rows->recordCount(), before);
    master->next();
    master->first();
    EXPECT_EQ(detail->field(QStringLiteral("NumerRec")).value(), position);
    EXPECT_EQ(rows->recordCount(), before + 1);
}

// With the detail closed there is no current position, so both an open and a reopened row set show
// nothing.
TEST_P(LineRowsTest, WithoutACurrentPositionThereAreNoRows)
{
    detail->close();
    master->next();
    EXPECT_TRUE(rows->isEmpty());
    EXPECT_TRUE(rows->eof());
    rows->close();
    rows->open();
    EXPECT_TRUE(rows->isEmpty());
}

// Every test runs once for each engine in kBothEngines.
INSTANTIATE_TEST_SUITE_P(Engines, LineRowsTest, tvx::test::kBothEngines, tvx::test::engineName);
