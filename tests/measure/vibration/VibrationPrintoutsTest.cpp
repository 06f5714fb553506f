// The vibration protocols and cards of the sample scope lines a fresh
// database holds (made here when the sample data has none).
#include "measure/MeasureFixture.h"

#include "measure/common/PositionsListForm.h"
#include "measure/kit/SamplePositions.h"
#include "platform/data/Connection.h"
#include "platform/system/Formats.h"

namespace {

class VibrationPrintoutsTest : public tvx::test::MeasureFixture {
protected:
    void openLine(const QString& code)
    {
        domain = tvx::measure::builtDomains().find(code);
        QSqlQuery q = module->connection().exec(
            QStringLiteral("SELECT S.NumerRec, S.NrZlecenia, Z.NrKlienta FROM ZAKRESZLECENIA S JOIN METODYBADLAB M ON "
                           "M.NumerRec = S.NrMetody JOIN ZLECENIE Z ON Z.NumerRec = S.NrZlecenia WHERE M.Dziedzina = ? "
                           "ORDER BY S.NumerRec LIMIT 1"),
            {code});
        qint64 client = 0, order = 0;
        if (q.next()) {
            line = q.value(0).toLongLong();
            order = q.value(1).toLongLong();
            client = q.value(2).toLongLong();
        } else {
            client = makeClient(QStringLiteral("Kamieniołom"));
            order = makeOrder(client, QStringLiteral("D/7"));
            line = makeScopeLine(order, makeMethod(code, 2, 2, 2, 0.02));
            tvx::data::Transaction tx(module->connection());
            tvx::measure::insertSamplePositions(module->connection(), *domain);
            tx.commit();
        }
        q.finish();
        goTo(client, order, line);
    }
    QString print(tvx::measure::Printout::Kind kind)
    {
        tvx::measure::PositionSession session(*module, tvx::measure::builtDomains(), *domain);
        tvx::measure::PositionsListForm list(session);
        for (int i = 0; i < domain->printouts.size(); ++i)
            if (domain->printouts[i].kind == kind)
                list.print(i);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
        return printed.isEmpty() ? QString() : printed.takeLast();
    }
    QStringList stored(const QString& table, const char* field)
    {
        QStringList out;
        QSqlQuery q = module->connection().exec(
            QStringLiteral("SELECT %1 FROM %2 WHERE NrZleceniaZakr = ? ORDER BY NumerRec").arg(QLatin1String(field), table),
            {line});
        while (q.next())
            out << (q.value(0).isNull() ? QString() : tvx::formats::fixed(q.value(0).toDouble(), 2));
        return out;
    }

    const tvx::measure::DomainDescriptor* domain = nullptr;
    qint64 line = 0;
};

TEST_F(VibrationPrintoutsTest, WholeBodyProtocolAssessesEveryAxisAndListsTheReadingsAsTyped)
{
    openLine(QStringLiteral("DO"));
    const QString dump = print(tvx::measure::Printout::Kind::Protocol);
    for (const char* expected : {"PROTOKÓŁ Z POMIARÓW", "drgania o ogólnym działaniu na człowieka",
                                 "Dzienna ekspozycja na drgania Az(8)", "Dominująca składowa przyspieszenia drgań A(8)",
                                 "Ekspozycji trwającej 30 minut i krócej", "WYNIKI POMIARÓW", "0,42 0,45 0,40",
                                 "Siedzisko fotela operatora", "Czas ekspozycji na drgania"})
        EXPECT_TRUE(dump.contains(QString::fromUtf8(expected))) << expected << "\n" << dump.toStdString();
    for (const QString& a8 : stored(QStringLiteral("DRGOGZLEC"), "A8h"))
        EXPECT_TRUE(dump.contains(a8 + QStringLiteral(" (±"))) << a8.toStdString();
}

TEST_F(VibrationPrintoutsTest, WholeBodyCardLeavesOutAnA30minThePositionDoesNotHave)
{
    openLine(QStringLiteral("DO"));
    const QStringList a30 = stored(QStringLiteral("DRGOGZLEC"), "AMax");
    const QString dump = print(tvx::measure::Printout::Kind::Cards);
    EXPECT_TRUE(dump.contains(QStringLiteral("DRGANIA O OGÓLNYM DZIAŁANIU NA ORGANIZM CZŁOWIEKA")));
    EXPECT_EQ(dump.count(QStringLiteral("KARTA BADAŃ I POMIARÓW")), a30.size()); // a page per position
    EXPECT_EQ(dump.count(QStringLiteral("Ekspozycja dzienna A(8)")), a30.size());
    EXPECT_EQ(dump.count(QStringLiteral("Ekspozycja 30 min A(30min)")), a30.size() - a30.count(QString()));
    ASSERT_TRUE(a30.contains(QString())) << "the sample needs a position without a short task";
}

TEST_F(VibrationPrintoutsTest, HandArmCardNamesTheHandsAsRecordedAndHidesAnEmptySecondHand)
{
    openLine(QStringLiteral("DM"));
    const QStringList second = stored(QStringLiteral("DRGMIZLEC"), "A8hRl");
    ASSERT_TRUE(second.contains(QString())) << "the sample needs a position measured on one hand";
    const QString dump = print(tvx::measure::Printout::Kind::Cards);
    EXPECT_EQ(dump.count(QStringLiteral("Ekspozycja dzienna A(8) ręka pierwsza")), second.size());
    EXPECT_EQ(dump.count(QStringLiteral("Ekspozycja dzienna A(8) ręka druga")), second.size() - second.count(QString()));
    // The first hand may be the left one: no card calls it right (or the second one left).
    EXPECT_FALSE(dump.contains(QStringLiteral("prawa"), Qt::CaseInsensitive)) << dump.toStdString();
    EXPECT_FALSE(dump.contains(QStringLiteral("lewa"), Qt::CaseInsensitive)) << dump.toStdString();
}

TEST_F(VibrationPrintoutsTest, HandArmProtocolHasBothHandsAndTheSecondHandsTasksOnlyWhereMeasured)
{
    openLine(QStringLiteral("DM"));
    const QStringList second = stored(QStringLiteral("DRGMIZLEC"), "A8hRl");
    const QString dump = print(tvx::measure::Printout::Kind::Protocol);
    for (const char* expected : {"drgania przenoszone przez kończyny górne", "RĘKA PIERWSZA", "RĘKA DRUGA",
                                 "WYNIKI POMIARÓW RĘKA PIERWSZA", "Całkowita wartość drgań",
                                 "Udział operacji w dziennej ekspozycji na drgania", "Ręka prawa: uchwyt główny"})
        EXPECT_TRUE(dump.contains(QString::fromUtf8(expected))) << expected << "\n" << dump.toStdString();
    EXPECT_EQ(dump.count(QStringLiteral("WYNIKI POMIARÓW RĘKA DRUGA")), second.size() - second.count(QString()));
    for (const QString& a8 : stored(QStringLiteral("DRGMIZLEC"), "A8hRp"))
        EXPECT_TRUE(dump.contains(a8 + QStringLiteral(" (±"))) << a8.toStdString();
}

} // namespace
