#include "measure/MeasureFixture.h"

#include "measure/common/MeasurementProtocol.h"
#include "measure/noise/NoisePositionsForm.h"

namespace {

class NoisePrintoutsTest : public tvx::test::MeasureFixture {
protected:
    void SetUp() override
    {
        MeasureFixture::SetUp();
        client = makeClient(QStringLiteral("Tartak"));
        order = makeOrder(client, QStringLiteral("T/7"));
        line = makeScopeLine(order, makeMethod(QStringLiteral("HS"), 1, 2, 3));
        for (const QString& name :
             {QStringLiteral("Traczka"), QStringLiteral("Stolarz"), QStringLiteral("Pilarz")}) {
            const qint64 p = makePosition(line, name);
            makeTask(p, QStringLiteral("480"), QStringLiteral("85"), QStringLiteral("100"),
                     QStringLiteral("130"));
            module->connection().exec(
                QStringLiteral(
                    "UPDATE HALZLEC SET ProcesyPracy = ?, LEX8h = 85.04, ULEX8h = 1.26, KLEX8h = 1.0093 "
                    "WHERE NumerRec = ?"),
                {QString(QStringLiteral("Cięcie drewna ") + name), p});
        }
        insert(
            QStringLiteral("INSERT INTO PERSONELZLEC (NrZlecZakr, ImieNazwisko) VALUES (?, 'Jan Miernik')"),
            {line});
        const qint64 meter =
            insert(QStringLiteral("INSERT INTO WYPOSAZENIE (Nazwa, NrEwidencyjny, Wzorzec, WloczonyDoEksp) "
                                  "VALUES ('Sonometr', 'S-12', 0, 1)"),
                   {});
        insert(
            QStringLiteral(
                "INSERT INTO WYPZLEC (NrZlecZakr, NrWyposazenia, StanPrPom, StanPoPom) VALUES (?, ?, 1, 0)"),
            {line, meter});
        goTo(client, order, line);
    }
    QString print(int which)
    {
        auto session = noiseSession();
        tvx::measure::noise::NoisePositionsForm list(*session);
        list.print(which);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
        return printed.isEmpty() ? QString() : printed.takeLast();
    }

    qint64 client = 0, order = 0, line = 0;
};

TEST_F(NoisePrintoutsTest, TheProtocolPrintsStaffAndEquipmentOnceAndTheOneSidedSign)
{
    const QString dump = print(0);
    EXPECT_EQ(dump.count(QStringLiteral("Jan Miernik")), 1);
    EXPECT_EQ(dump.count(QStringLiteral("Wyposażenie badawcze:")), 1);
    EXPECT_TRUE(dump.contains(QStringLiteral("Sonometr, Nr ewi. S-12, Sprawdzenie: sprawny/nie sprawny")));
    EXPECT_EQ(dump.count(QStringLiteral("STANOWISKO - ")), 3);
    EXPECT_TRUE(dump.contains(QStringLiteral("85,0 (+1,3)"))) << dump.toStdString();
    EXPECT_TRUE(dump.contains(QStringLiteral("1,01")));
    EXPECT_TRUE(dump.contains(tvx::measure::uncertaintyFootnote(3)));
    EXPECT_FALSE(dump.contains(QStringLiteral("Ochrony zbiorowe:"))); // an empty line is left out
}

TEST_F(NoisePrintoutsTest, CardsPrintOnePagePerPositionAndOnlyTheChosenSections)
{
    module->connection().exec(QStringLiteral("UPDATE USTAWIENIA SET KartaProcesy = 0, KartaNarzedzia = 0, "
                                             "KartaOsobiste = 0, KartaZbiorowe = 0, KartaSystem = 0, "
                                             "KartaLiczebnosc = 0"));
    QString dump = print(1);
    EXPECT_TRUE(dump.contains(QStringLiteral("--- Strona 3 / 3 ---")));
    EXPECT_EQ(dump.count(QStringLiteral("KARTA BADAŃ I POMIARÓW CZYNNIKÓW SZKODLIWYCH")), 3);
    EXPECT_EQ(dump.count(QStringLiteral("STANOWISKO PRACY")), 3);
    EXPECT_FALSE(dump.contains(QStringLiteral("PROCESY PRACY")));

    module->connection().exec(QStringLiteral("UPDATE USTAWIENIA SET KartaProcesy = 1"));
    dump = print(1);
    EXPECT_EQ(dump.count(QStringLiteral("PROCESY PRACY")), 3);
    EXPECT_TRUE(dump.contains(QStringLiteral("Cięcie drewna Stolarz")));
    EXPECT_FALSE(dump.contains(QStringLiteral("SYSTEM PRACY")));
}

} // namespace
