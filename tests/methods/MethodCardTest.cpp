/*
 * Checks the printed method card. Each case picks the first sample method of a domain, optionally
 * changes it with one SQL statement, renders its card to plain text through the report layout, and
 * then looks for the headings and values that must or must not appear. Two further tests check
 * that the sections print in order and that no sample method's card overflows its layout boxes.
 */
#include "MethodsFixture.h"

#include "methods/MethodCard.h"
#include "platform/print/ReportLayout.h"
#include "platform/print/TextDump.h"

namespace {

class MethodCardTest : public tvx::test::MethodsFixture {
protected:
    // Loads the card data for the method key, builds the report from it, lays it out and dumps the
    // laid-out pages as text, so the assertions can search one string.
    QString dump(qint64 method)
    {
        auto report = tvx::methods::methodCardReport(tvx::methods::loadMethodCard(connection(), method));
        return tvx::print::TextDump::of(tvx::print::ReportLayout::prepare(*report));
    }
};

// One card expectation: the domain whose first sample method is used, an optional change, and the
// strings that must be present in or absent from the dumped text.
struct CardCase {
    const char* domain;
    const char* change; ///< SQL run on the method first (one bound value: its key), or nullptr
    QStringList present;
    QStringList absent;
};

} // namespace

TEST_F(MethodCardTest, TheCardHoldsTheSectionsTheMethodHasAndOmitsTheEmptyOnes)
{
    // All cases share one database within this test, so changes accumulate. The last two cases
    // both alter the first HS method, and the norm deletion runs while the method's own
    // uncertainty set by the case before it is still in place.
    const CardCase cases[] = {
        {"HS",
         nullptr,
         {"KARTA METODY BADAWCZEJ",
          "Nazwa metody",
          "Akustyka. Wyznaczanie ekspozycji zawodowej na hałas.",
          "Norma lub udokumentowana",
          "procedura",
          "PN-EN ISO 9612:2011",
          "Podstawa normatywu",
          "Dz. U. 2018 poz. 1286",
          "Oznaczany związek",
          "Opis metody",
          "Wyposażenie badawcze",
          "Numer ewidencyjny: LAB/001",
          "Etykieta: WPB-002",
          "Zakres metody",
          "Badany parametr",
          "Personel",
          "Anna Nowak",
          "Niepewność oprzyrządowania",
          "Stand. La,max",
          "Stand. Lc,pik",
          "Położenie mikrofonu",
          "0,7 dB",
          "normalny k=1",
          "Strona: 1"},
         {"Podwykonawca", "NDS", "Metoda pobierania próbek", "Niepewność metody",
          "Niepewność wskaźnika IREQmin"}},
        {"CD",
         nullptr,
         {"Podwykonawca", "Laboratorium Analiz Chemicznych Chemlab Sp. z o.o.", "Nr certyfikatu:", "AB 999",
          "NDS", "mg/m3", "NDSCh", "Metoda pobierania próbek", "Dozymetria indywidualna",
          "Niepewność oznaczenia związku w próbce", "Oznaczanie chromatograficzne", "8 %", "normalny k=2"},
         {"Zakres metody", "NDSP", "Przelicznik z ppm na mg/m3"}},
        // Direct-reading chemistry: the conversion factor on a line of its own beside NDS.
        {"GT", nullptr, {"NDS", "Przelicznik z ppm na mg/m3", "1,16", "Tlenek węgla"}, {"Podwykonawca", "NDSP"}},
        {"HS",
         "UPDATE METODYBADLAB SET NiepWlasnaLab = 1, NiepWlasnaProc = 3.5, NiepWlasnaJedn = 1.2 WHERE "
         "NumerRec = ?",
         {"Niepewność metody", "3,5 w %", "1,2 dB"},
         {"Niepewność oprzyrządowania", "Położenie mikrofonu", "Stand. La,max"}},
        {"HS",
         "DELETE FROM NORMYMETODY WHERE NrMetody = ?",
         {"Personel"},
         {"Norma lub udokumentowana", "PN-EN ISO 9612:2011"}},
    };
    for (const CardCase& c : cases) {
        const qint64 method = sampleMethod(QLatin1String(c.domain));
        // The change is bound with the method key as its only parameter.
        if (c.change)
            connection().exec(QString::fromUtf8(c.change), {method});
        const QString text = dump(method);
        // This is a plain substring search, so a string counts as present anywhere in the dump,
        // even inside a longer text.
        for (const QString& s : c.present)
            EXPECT_TRUE(text.contains(s)) << c.domain << ": missing " << s.toStdString() << "\n"
                                          << text.toStdString();
        for (const QString& s : c.absent)
            EXPECT_FALSE(text.contains(s)) << c.domain << ": unexpected " << s.toStdString() << "\n"
                                           << text.toStdString();
    }
}

TEST_F(MethodCardTest, SectionsPrintInTheCardsOrder)
{
    const QString text = dump(sampleMethod(QStringLiteral("HS")));
    const QStringList order{"Nazwa metody",      "Norma lub udokumentowana",  "Podstawa normatywu",
                            "Oznaczany związek", "Wyposażenie badawcze",      "Zakres metody",
                            "Personel",          "Niepewność oprzyrządowania"};
    // Each heading must be found strictly after the previous one. A missing heading makes indexOf
    // return -1, which is never greater, so an absent heading also fails.
    int at = -1;
    for (const QString& s : order) {
        const int next = int(text.indexOf(s));
        EXPECT_GT(next, at) << s.toStdString();
        at = next;
    }
}

TEST_F(MethodCardTest, EverySampleMethodsCardFitsItsBoxes)
{
    // Walks every method row in key order, including sample methods of domains the first test does
    // not cover.
    QSqlQuery q = connection().exec(QStringLiteral("SELECT NumerRec FROM METODYBADLAB ORDER BY NumerRec"));
    int cards = 0;
    while (q.next()) {
        ++cards;
        auto report = tvx::methods::methodCardReport(tvx::methods::loadMethodCard(connection(), q.value(0).toLongLong()));
        QStringList found;
        for (const tvx::print::TextOverflow& o : tvx::print::ReportLayout::prepare(*report).overflows)
            found << o.describe();
        // A failure reports the method key together with the descriptions of every overflow found
        // on its card.
        EXPECT_TRUE(found.isEmpty()) << q.value(0).toLongLong() << "\n" << found.join(QLatin1Char('\n')).toStdString();
    }
    // Keeps the test from passing vacuously on an empty method table.
    EXPECT_GT(cards, 0);
}
