#include "OrdersFixture.h"

#include <QSet>

namespace {

class SampleOrderTest : public tvx::test::OrdersFixture {
protected:
    QSet<QString> namesOf(const QString& sql, const QVariant& param)
    {
        QSet<QString> out;
        QSqlQuery q = module->connection().exec(sql, {param});
        while (q.next())
            out.insert(q.value(0).toString());
        return out;
    }
};

TEST_F(SampleOrderTest, TheMostRecentSampleOrderHasACompleteScope)
{
    if (count(QStringLiteral("METODYBADLAB")) == 0)
        GTEST_SKIP() << "the fresh database has no sample methods";

    QSqlQuery latest = module->connection().exec(
        QStringLiteral("SELECT NumerRec FROM ZLECENIE ORDER BY DataPrzyjecia DESC, NumerRec DESC LIMIT 1"));
    ASSERT_TRUE(latest.next());
    const qint64 order = latest.value(0).toLongLong();

    // One line for each domain that has a sample method.
    QSqlQuery domains =
        module->connection().exec(QStringLiteral("SELECT count(DISTINCT Dziedzina) FROM METODYBADLAB"));
    ASSERT_TRUE(domains.next());
    QSqlQuery lines = module->connection().exec(
        QStringLiteral("SELECT Z.NumerRec, Z.NrMetody, M.Dziedzina FROM ZAKRESZLECENIA Z "
                       "JOIN METODYBADLAB M ON M.NumerRec = Z.NrMetody WHERE Z.NrZlecenia = ?"),
        {order});
    QSet<QString> lineDomains;
    int lineCount = 0;
    while (lines.next()) {
        ++lineCount;
        const qint64 line = lines.value(0).toLongLong();
        const qint64 method = lines.value(1).toLongLong();
        lineDomains.insert(lines.value(2).toString());
        SCOPED_TRACE(lines.value(2).toString().toStdString());

        const QSet<QString> authorised = namesOf(
            QStringLiteral("SELECT P.ImieNazwisko FROM PERSONEL P JOIN PERSONELMETODY PM ON PM.NrPersonelu = "
                           "P.NumerRec WHERE PM.NrMetody = ?"),
            method);
        const QSet<QString> staff =
            namesOf(QStringLiteral("SELECT ImieNazwisko FROM PERSONELZLEC WHERE NrZlecZakr = ?"), line);
        EXPECT_EQ(staff, authorised);

        const QSet<QString> allowed =
            namesOf(QStringLiteral("SELECT NrWyposazenia FROM WYPDLAMETODY WHERE NrMetody = ?"), method);
        const QSet<QString> used =
            namesOf(QStringLiteral("SELECT NrWyposazenia FROM WYPZLEC WHERE NrZlecZakr = ?"), line);
        EXPECT_EQ(used, allowed);
        EXPECT_EQ(count(QStringLiteral("WYPZLEC"),
                        QStringLiteral("NrZlecZakr = ? AND (StanPrPom IS NOT 1 OR StanPoPom IS NOT 1)"),
                        {line}),
                  0);
    }
    EXPECT_EQ(lineCount, domains.value(0).toInt());
    EXPECT_EQ(lineDomains.size(), domains.value(0).toInt());
    EXPECT_GE(count(QStringLiteral("PERSONELZLEC")), 1);
    EXPECT_GE(count(QStringLiteral("WYPZLEC")), 1);
    // No other order was given a scope.
    EXPECT_EQ(count(QStringLiteral("ZAKRESZLECENIA"), QStringLiteral("NrZlecenia <> ?"), {order}), 0);
}

} // namespace
