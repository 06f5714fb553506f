#include "ReportsFixture.h"

#include "db/DomainNames.h"
#include "platform/rtf/TemplateStyle.h"
#include "reports/ReportSettings.h"

using tvx::reports::ReportSettings;
using tvx::reports::SettingsRecord;

namespace {

class SettingsTablesTest : public tvx::test::ReportsFixture {
protected:
    QStringList columns(const QString& table)
    {
        return column(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table});
    }
    int count(const QString& table)
    {
        // A table name cannot be a bound parameter, so it is spliced into the SQL inside double
        // quotes. Only the test's own literal names reach this helper.
        return value(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table)).toInt();
    }
};

TEST_F(SettingsTablesTest, FreshDatabaseHasTheFourTablesWithTheirFieldNamesAsSpelt)
{
    // Each case lists fields that must be present, not the complete column set, so extra columns
    // still pass. Names are compared as exact strings, so each must match its column character for
    // character, including the one with "ó", which is built with QStringLiteral to keep it intact.
    const struct {
        const char* table;
        QStringList fields;
    } cases[] = {
        {"RaportOgolne",
         {"NumerRec", "OpisUstawien", "Drukuj1Strone", "MarginesPionowaLewy", "MarginesPionowaDol",
          "MarginesPoziomaGora", "CzcionkaTyp", "Str1NrSprText", "Str1ZarzodzDok", "Str1NagZnakPCA",
          "Str1StopkaMail", "OpisNagNrSprText", "OpisStopkaStrony", "OstatniaOswiadczenieText",
          "OststniaKoniec", "Proste"}},
        {"RaportCialo",
         {"NumerRec", "KlientTextPrzed", "PodstawaBadanTextPo", "CalBadan", "CelBadanText", "MatodykaBadan",
          "WartosciDopuszczalne", QStringLiteral("OcenaWyników"), "OcenaWynikowText", "Dane1L", "Dane2L"}},
        {"RaportCialoB", {"NumerRec", "PodstawaBadan", "PodstawaBadanText"}},
        {"RaportMetody",
         {"Dziedzina", "OpisMetody", "OpisMetodyText", "AparaturaPomiarowaText", "WarunkiText",
          "Podwykonastwo", "PodwykonastwoText", "StrPionowa", "Dane1A", "Dane1L", "Dane5L"}},
    };
    for (const auto& c : cases) {
        const QStringList actual = columns(QLatin1String(c.table));
        for (const QString& field : c.fields)
            EXPECT_TRUE(actual.contains(field)) << c.table << "." << field.toStdString();
    }
}

TEST_F(SettingsTablesTest, FreshDatabaseShipsOneRecordPerTableAndATextedRecordPerDomain)
{
    EXPECT_EQ(count(QStringLiteral("RaportOgolne")), 1);
    EXPECT_EQ(count(QStringLiteral("RaportCialo")), 1);
    EXPECT_EQ(count(QStringLiteral("RaportCialoB")), 1);
    // RaportMetody is counted after load. Its count must equal the number of domain codes whether
    // the rows came with the database or were added by load.
    const ReportSettings s = ReportSettings::load(connection());
    EXPECT_EQ(count(QStringLiteral("RaportMetody")), tvx::db::domainCodes().size());
    for (const QString& domain : tvx::db::domainCodes()) {
        EXPECT_FALSE(s.method(domain).text(QStringLiteral("OpisMetodyText")).isEmpty())
            << domain.toStdString();
        // A fresh record per domain must give layout 1; the last test shows that a null or empty
        // Dane1A also reads as 1.
        EXPECT_EQ(s.layout(domain), 1) << domain.toStdString();
    }
    // Margins within the settings form's 1 to 3 cm and a font the templates can take.
    const tvx::rtf::TemplateStyle style = s.style();
    for (double cm : {style.marginLeftCm, style.marginRightCm, style.marginTopCm, style.marginBottomCm}) {
        EXPECT_GE(cm, 1.0);
        EXPECT_LE(cm, 3.0);
    }
    EXPECT_FALSE(style.fontFamily.isEmpty());
    for (const char* memo : {"KlientTextPrzed", "CelBadanText", "OcenaPodstawaText", "OcenaWynikowText"})
        EXPECT_FALSE(s.body().text(QLatin1String(memo)).isEmpty()) << memo;
    EXPECT_TRUE(s.general().flag(QStringLiteral("Drukuj1Strone")));
    EXPECT_FALSE(s.bodyB().text(QStringLiteral("PodstawaBadanText")).isEmpty());
}

// Removes whole default rows and one domain's method row, and changes two texts. Load must refill
// the counts to one row per table and one per domain, keep both changed texts as they are, and
// give HS a non-empty default text again.
TEST_F(SettingsTablesTest, EmptiedSettingsGetTheirDefaultsBackWithoutTouchingTheLaboratorysRecords)
{
    exec(QStringLiteral("DELETE FROM RaportOgolne"));
    exec(QStringLiteral("DELETE FROM RaportCialoB"));
    exec(QStringLiteral("DELETE FROM RaportMetody WHERE Dziedzina = 'HS'"));
    setSetting(QStringLiteral("RaportCialo"), QStringLiteral("KlientTextPrzed"),
               QStringLiteral("Nasz własny tekst"));
    exec(QStringLiteral(
        "UPDATE RaportMetody SET OpisMetodyText = 'Metoda laboratorium' WHERE Dziedzina = 'CD'"));

    const ReportSettings s = ReportSettings::load(connection());

    EXPECT_EQ(count(QStringLiteral("RaportOgolne")), 1);
    EXPECT_EQ(count(QStringLiteral("RaportCialo")), 1);
    EXPECT_EQ(count(QStringLiteral("RaportCialoB")), 1);
    EXPECT_EQ(count(QStringLiteral("RaportMetody")), tvx::db::domainCodes().size());
    EXPECT_EQ(s.body().text(QStringLiteral("KlientTextPrzed")), QStringLiteral("Nasz własny tekst"));
    EXPECT_EQ(s.method(QStringLiteral("CD")).text(QStringLiteral("OpisMetodyText")),
              QStringLiteral("Metoda laboratorium"));
    EXPECT_FALSE(s.method(QStringLiteral("HS")).text(QStringLiteral("OpisMetodyText")).isEmpty());
    EXPECT_TRUE(s.general().flag(QStringLiteral("Drukuj1Strone")));
}

// A default-constructed ReportSettings with no database is used, so only the record passed to
// setMethod decides the layout. For example, " 2 " is trimmed to 2, and "trzy" is not a number, so
// it gives 0 rather than the default 1.
TEST(ReportSettingsLayout, EmptyLayoutMeansOneAndTextThatIsNoNumberMeansNone)
{
    const struct {
        QVariant dane1A;
        int layout;
    } cases[] = {{QVariant(), 1},          {QStringLiteral(""), 1},
                 {QStringLiteral("1"), 1}, {QStringLiteral(" 2 "), 2},
                 {QStringLiteral("3"), 3}, {QStringLiteral("trzy"), 0}};
    for (const auto& c : cases) {
        ReportSettings s;
        s.setMethod(QStringLiteral("HS"), SettingsRecord({{QStringLiteral("Dane1A"), c.dane1A}}));
        EXPECT_EQ(s.layout(QStringLiteral("HS")), c.layout) << c.dane1A.toString().toStdString();
    }
}

} // namespace
