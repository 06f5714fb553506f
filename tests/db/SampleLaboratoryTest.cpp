// The sample laboratory of a fresh database: each domain writes its own
// methods, in the order the domains declare, and instruments and norms that
// several domains share are written once.
#include "DbFixture.h"

#include "measure/kit/DomainCatalog.h"
#include "measure/kit/DomainVocabulary.h"
#include "measure/kit/SampleLaboratory.h"

#include <QSqlQuery>

#include <stdexcept>

namespace {

using tvx::measure::SampleLaboratory;

class SampleLaboratoryTest : public tvx::test::DbFixture {
protected:
    QStringList column(const QString& sql)
    {
        QStringList out;
        QSqlQuery q = module->connection().exec(sql);
        while (q.next())
            out << q.value(0).toString();
        return out;
    }
};

TEST_F(SampleLaboratoryTest, EachDomainWritesItsOwnMethodInTheOrderTheDomainsDeclare)
{
    connectLocal();
    QStringList declared;
    for (const tvx::measure::DomainDescription* d : tvx::measure::rankedDomains(
             [](const tvx::measure::DomainVocabulary& v) { return v.identity.sampleMethodRank; }))
        if (d->sampleMethods)
            declared << d->code;
    EXPECT_EQ(declared.size(), 18); // every domain but the weekly noise exposure
    EXPECT_FALSE(declared.contains(QStringLiteral("HW")));
    EXPECT_EQ(column(QStringLiteral("SELECT Dziedzina FROM METODYBADLAB ORDER BY NumerRec")), declared);
    // Every method got its budget B, its norms and its staff.
    for (const char* link : {"NIEPEWNOSCI_B", "NORMYMETODY", "PERSONELMETODY"})
        EXPECT_EQ(count(QStringLiteral("METODYBADLAB"),
                        QStringLiteral("NumerRec NOT IN (SELECT NrMetody FROM %1)").arg(QLatin1String(link))),
                  0)
            << link;
}

TEST_F(SampleLaboratoryTest, InstrumentsAndNormsSharedByDomainsAreWrittenOnce)
{
    connectLocal();
    const QStringList items =
        column(QStringLiteral("SELECT NrEwidencyjny FROM WYPOSAZENIE ORDER BY NumerRec"));
    EXPECT_EQ(items.size(), 10);
    EXPECT_EQ(QSet<QString>(items.cbegin(), items.cend()).size(), items.size());
    const QStringList norms = column(QStringLiteral("SELECT NrNormy FROM NORMY ORDER BY NumerRec"));
    EXPECT_EQ(norms.size(), 15);
    EXPECT_EQ(QSet<QString>(norms.cbegin(), norms.cend()).size(), norms.size());
    // One calibration per instrument; the vibration meter serves both vibration methods.
    EXPECT_EQ(count(QStringLiteral("WZORCOWANIA")), items.size());
    EXPECT_EQ(count(QStringLiteral("WYPDLAMETODY W JOIN WYPOSAZENIE I ON (W.NrWyposazenia = I.NumerRec)"),
                    QStringLiteral("I.NrEwidencyjny = 'LAB/007'")),
              2);
}

TEST_F(SampleLaboratoryTest, ARowNamedAgainIsFoundAndAnUnknownOneIsRefused)
{
    connectLocal();
    QSqlDatabase db = module->connection().database();
    SampleLaboratory lab(db);
    const int norms = count(QStringLiteral("NORMY"));
    const QVariant first = lab.norm("PN-TEST 1:2026", "Norma próbna");
    EXPECT_EQ(lab.norm("PN-TEST 1:2026", "Norma próbna"), first);
    EXPECT_EQ(lab.norm(QStringLiteral("PN-TEST 1:2026")), first);
    EXPECT_EQ(count(QStringLiteral("NORMY")), norms + 1);
    EXPECT_THROW(lab.norm(QStringLiteral("PN-TEST 2:2026")), std::runtime_error);
    EXPECT_THROW(lab.instrument(QStringLiteral("LAB/999")), std::runtime_error);
    EXPECT_THROW(lab.person(QStringLiteral("Nikt")), std::runtime_error);
    // A method resting on the regulation of limit values needs one.
    EXPECT_THROW(
        lab.addMethod({.row = {"HS", "Hałas", "Hałas", 0, true, "", "", 2, 1, {}, {}, "", {}, {}, ""},
                       .typeB = {{"Miernik", 1, false, 1}}}),
        std::runtime_error);
}

} // namespace
