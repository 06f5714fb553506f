#include "measure/MeasureFixture.h"

#include "measure/common/PositionsListForm.h"
#include "measure/kit/SamplePositions.h"
#include "platform/data/Connection.h"

namespace {

// The chemical protocol and cards of one scope line holding the sample
// position: a toluene method whose limits and subcontractor the test sets.
class ChemicalPrintoutsTest : public tvx::test::MeasureFixture {
protected:
    void SetUp() override
    {
        MeasureFixture::SetUp();
        // The fresh database's chemical scope line when it has one, else one made here.
        QSqlQuery q = module->connection().exec(
            QStringLiteral("SELECT S.NumerRec, S.NrZlecenia, Z.NrKlienta, S.NrMetody FROM ZAKRESZLECENIA S "
                           "JOIN METODYBADLAB M ON M.NumerRec = S.NrMetody JOIN ZLECENIE Z ON Z.NumerRec = "
                           "S.NrZlecenia WHERE M.Dziedzina = 'CD' ORDER BY S.NumerRec LIMIT 1"));
        qint64 client = 0, order = 0;
        if (q.next()) {
            line = q.value(0).toLongLong();
            order = q.value(1).toLongLong();
            client = q.value(2).toLongLong();
            method = q.value(3).toLongLong();
        } else {
            client = makeClient(QStringLiteral("Lakiernia Nowak"));
            order = makeOrder(client, QStringLiteral("C/12"));
            method = makeMethod(QStringLiteral("CD"), 2, 2, 2);
            line = makeScopeLine(order, method);
            tvx::data::Transaction tx(module->connection());
            tvx::measure::insertSamplePositions(module->connection(), *domain());
            tx.commit();
        }
        q.finish();
        module->connection().exec(
            QStringLiteral("UPDATE METODYBADLAB SET Cecha = 'Toluen', GranicaOznaczalnosci = 0.01, NDS = 100, "
                           "NDSCH = 200, NDSP = NULL, OblNiepRozsz = 2, Wlasna = 1 WHERE NumerRec = ?"),
            {method});
        goTo(client, order, line);
    }

    const tvx::measure::DomainDescriptor* domain() const
    {
        return tvx::measure::builtDomains().find(QStringLiteral("CD"));
    }

    QString print(tvx::measure::Printout::Kind kind)
    {
        tvx::measure::PositionSession session(*module, tvx::measure::builtDomains(), *domain());
        tvx::measure::PositionsListForm list(session);
        for (int i = 0; i < domain()->printouts.size(); ++i)
            if (domain()->printouts[i].kind == kind)
                list.print(i);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
        return printed.isEmpty() ? QString() : printed.takeLast();
    }

    QString stored(const char* field)
    {
        QSqlQuery q = module->connection().exec(
            QStringLiteral("SELECT %1 FROM CHEMDIZLEC WHERE NrZleceniaZakr = ? ORDER BY NumerRec").arg(QLatin1String(field)),
            {line});
        return q.next() ? q.value(0).toString() : QString();
    }

    int positions()
    {
        QSqlQuery q = module->connection().exec(
            QStringLiteral("SELECT COUNT(*) FROM CHEMDIZLEC WHERE NrZleceniaZakr = ?"), {line});
        return q.next() ? q.value(0).toInt() : -1;
    }

    qint64 method = 0, line = 0;
};

TEST_F(ChemicalPrintoutsTest, TheProtocolPrintsTheAgentTheShiftAssessmentAndBothSampleTables)
{
    const QString dump = print(tvx::measure::Printout::Kind::Protocol);
    for (const char* expected :
         {"PROTOKÓŁ Z POMIARÓW", "czynników chemicznych metodą dozymetrii indywidualnej", "Toluen", "Metoda własna",
          "Granica oznaczalności w próbce:", "0,01 mg", "ocena zgodności warunków pracy z NDS", "100 mg/m3",
          "Wskaźnik narażenia odniesiony do warunków normalnych:", "T = 22 st. C", "p = 1005 hPa", "T/01/4",
          "Prace pomocnicze w hali", "ocena zgodności warunków pracy z NDSCh", "200 mg/m3", "T/01/7"})
        EXPECT_TRUE(dump.contains(QString::fromUtf8(expected))) << expected << "\n" << dump.toStdString();
    // The shift index as stored, with the sign of the method's uncertainty mode.
    const QString cw = stored("Cw");
    ASSERT_FALSE(cw.isEmpty());
    EXPECT_TRUE(dump.contains(cw + QStringLiteral(" (±"))) << cw.toStdString() << "\n" << dump.toStdString();
    EXPECT_FALSE(dump.contains(QStringLiteral("Metoda podzlecana")));
}

TEST_F(ChemicalPrintoutsTest, ASubcontractedMethodIsNamedAndTheShortTermBlockNeedsShortTermSamples)
{
    module->connection().exec(QStringLiteral("UPDATE METODYBADLAB SET Wlasna = 0, Podwykonawca = 'Laboratorium "
                                             "Analityczne Beta', NrCertyfikatuPodwykonawcy = 'AB 999' WHERE "
                                             "NumerRec = ?"),
                              {method});
    module->connection().exec(QStringLiteral("DELETE FROM CHEMDICHWYNIKI WHERE NrChemDiZlec IN (SELECT NumerRec "
                                             "FROM CHEMDIZLEC WHERE NrZleceniaZakr = ?)"),
                              {line});
    const QString dump = print(tvx::measure::Printout::Kind::Protocol);
    EXPECT_TRUE(dump.contains(QStringLiteral("Metoda podzlecana")));
    EXPECT_TRUE(dump.contains(QStringLiteral("Laboratorium Analityczne Beta, nr certyfikatu: AB 999")));
    EXPECT_TRUE(dump.contains(QStringLiteral("ocena zgodności warunków pracy z NDS")));
    EXPECT_FALSE(dump.contains(QStringLiteral("NDSCh"))) << dump.toStdString();
    EXPECT_FALSE(dump.contains(QStringLiteral("T/01/7")));
}

TEST_F(ChemicalPrintoutsTest, TheCardNamesTheAgentAndInterpretsAgainstTheMethodsLimits)
{
    const QString dump = print(tvx::measure::Printout::Kind::Cards);
    for (const char* expected : {"KARTA BADAŃ I POMIARÓW CZYNNIKÓW SZKODLIWYCH", "CZYNNIK CHEMICZNY", "Toluen",
                                 "WYNIK POMIARU", "INTERPRETACJA WYNIKU", "NDSCh", "100 mg/m3", "200 mg/m3"})
        EXPECT_TRUE(dump.contains(QString::fromUtf8(expected))) << expected << "\n" << dump.toStdString();
    EXPECT_TRUE(dump.contains(stored("Cw") + QStringLiteral(" (±"))) << dump.toStdString();
    EXPECT_TRUE(dump.contains(stored("CwChP") + QStringLiteral(" (±"))) << dump.toStdString();
    EXPECT_EQ(dump.count(QStringLiteral("KARTA BADAŃ")), positions()); // a page per position
}

} // namespace
