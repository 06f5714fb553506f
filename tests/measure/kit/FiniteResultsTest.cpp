// A computation that cannot give a number says so, naming the value, and
// nothing is stored: no infinity reaches a printout, no null the command line.
#include "../MeasureFixture.h"

#include "measure/kit/FiniteResults.h"
#include "measure/kit/PositionCalculation.h"

#include <limits>

namespace {

using tvx::measure::CalcOutcome;
using tvx::measure::FieldValues;

// Infinity and quiet NaN are the two kinds of non-number the cases feed in; minus infinity is
// formed in place as -kInf.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(FiniteResultsTest, TheFirstValueThatIsNoFiniteNumberIsNamedWithItsPlace)
{
    // One case per place a computed value can live: the position's fields, a named table's rows,
    // or the nested intermediate values.
    struct Case {
        const char* what;
        FieldValues position;
        QHash<QString, QList<FieldValues>> rows;
        QVariantMap intermediate;
        // The expected text is matched as a substring, so the message may carry more around it.
        const char* named; ///< nullptr: every value is a number
        // The row is 1-based and 0 when the value is not in a table row: the NaN in the second
        // HALWYNIKI row expects 2.
        int row;
    };
    // The intermediate case nests a map inside a list: the -kInf sits at list index 1, and the
    // expected path is written budzet[2].u, so list places are counted from 1 as rows are.
    const Case cases[] = {
        {"all finite",
         {{QStringLiteral("LEX8h"), 85.2}, {QStringLiteral("Opis"), QStringLiteral("x")}},
         {{QStringLiteral("HALWYNIKI"), {{{QStringLiteral("LAEQi"), 80.0}}}}},
         {{QStringLiteral("k"), 2.0}},
         nullptr,
         0},
        {"a position field",
         {{QStringLiteral("Icl"), kInf}},
         {},
         {},
         "wynik stanowiska Icl = nieskończoność",
         0},
        {"a row's field",
         {{QStringLiteral("LEX8h"), 85.0}},
         {{QStringLiteral("HALWYNIKI"),
           {{{QStringLiteral("LAEQi"), 80.0}}, {{QStringLiteral("LAEQi"), kNaN}}}}},
         {},
         "wiersz 2 tabeli HALWYNIKI, pole LAEQi = nie jest liczbą",
         2},
        {"an intermediate value",
         {},
         {},
         {{QStringLiteral("budzet"), QVariantList{1.0, QVariantMap{{QStringLiteral("u"), -kInf}}}}},
         "wartość pośrednia budzet[2].u = minus nieskończoność",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CalcOutcome outcome;
        outcome.position = c.position;
        outcome.rows = c.rows;
        outcome.intermediate = c.intermediate;
        const auto error = tvx::measure::nonFiniteResult(outcome);
        // With all values finite, nonFiniteResult gives no error, and the wrapped check is
        // skipped.
        if (!c.named) {
            EXPECT_FALSE(error);
            continue;
        }
        ASSERT_TRUE(error);
        EXPECT_TRUE(error->message.contains(QString::fromUtf8(c.named))) << error->message.toStdString();
        EXPECT_EQ(error->row, c.row);

        // Wrapped, the calculation ends in that error with nothing to store.
        const auto wrapped =
            tvx::measure::withFiniteResults([&](const tvx::measure::CalcRequest&) { return outcome; });
        // The wrapped calculation returns the prepared outcome whatever the request, so an empty
        // request is enough to reach the check.
        const CalcOutcome checked = wrapped({});
        ASSERT_FALSE(checked.ok());
        // The wrapper reports the same message that nonFiniteResult built, and drops the position
        // and row results rather than passing them on.
        EXPECT_EQ(checked.error->message, error->message);
        EXPECT_TRUE(checked.position.isEmpty());
        EXPECT_TRUE(checked.rows.isEmpty());
    }
}

class FiniteResultsStoreTest : public tvx::test::MeasureFixture {};

TEST_F(FiniteResultsStoreTest, ObliczOfAnEnsembleBeyondAnyNumberStoresNothing)
{
    // The fixture's helpers create the client, order, method and scope line that a CLOZLEC
    // ensemble links to.
    const qint64 order = makeOrder(makeClient(QStringLiteral("Chłodnia")), QStringLiteral("IC/1"));
    const qint64 line = makeScopeLine(order, makeMethod(QStringLiteral("IC")));
    tvx::data::Connection& c = module->connection();
    const qint64 ensemble =
        c.insert(QStringLiteral("INSERT INTO CLOZLEC (NrZleceniaZakr) VALUES (?)"), {line}).toLongLong();
    // Both garments carry Clo = 1e308, close to the largest double, so the ensemble's computation
    // is expected to leave the finite range and yield no number.
    for (const char* item : {"Kurtka", "Spodnie"})
        c.insert(QStringLiteral("INSERT INTO CLOWYNIKI (NrCloZlec, Odziez, Clo) VALUES (?, ?, 1e308)"),
                 {ensemble, QString::fromLatin1(item)});
    const auto& domain = *tvx::measure::builtDomains().find(QStringLiteral("IC"));
    const CalcOutcome outcome = tvx::measure::computeAndStore(c, domain, ensemble);
    ASSERT_FALSE(outcome.ok());
    // The message begins with the common prefix and then names a position result, which shows the
    // first non-number was found among the position's fields.
    EXPECT_TRUE(
        outcome.error->message.startsWith(QStringLiteral("Obliczenie nie dało liczby: wynik stanowiska")))
        << outcome.error->message.toStdString();
    // All four result fields of the ensemble stay NULL, so the failed run stored nothing, not even
    // partial values.
    for (const char* field : {"CLO", "UCLO", "CLOSI", "UCLOSI"})
        EXPECT_TRUE(valueOf(QStringLiteral("CLOZLEC"), QString::fromLatin1(field), ensemble).isNull())
            << field;
}

} // namespace
