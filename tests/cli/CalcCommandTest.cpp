/*
 * Checks the calc command against the in-process computations. runCalcFile takes a domain code and
 * a JSON file and returns a CalcJsonOutcome. Its status is Computed, DataError or MalformedFile,
 * its output holds either result or error, and its problem holds the reason a file was refused.
 * Tests compare its numbers field by field with computeNoise, the chemical computations and a
 * domain's calculate on the same inputs. They also check refusals by size, type and range, and
 * check that withFiniteNumbers turns any NaN or infinity into a named data error. Some tests start
 * the built program with QProcess and compare its printed JSON and exit code.
 */
#include "cli/CalcJson.h"
#include "measure/chemical/ChemicalPersonalCalculation.h"
#include "measure/chemical/ChemicalSampleData.h"
#include "measure/kit/DomainCatalog.h"
#include "measure/kit/PositionCalculation.h"
#include "measure/noise/NoiseCalculator.h"
#include "support/TempHome.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

#include <gtest/gtest.h>

#include <limits>

using tvx::cli::CalcJsonOutcome;
using namespace tvx::measure::noise;

namespace {

// The HS example file; exampleInput must hold the same values for the first test to compare like
// with like.
const QString kExample = QStringLiteral(TERVENIX_SOURCE_DIR "/docs/examples/HS.json");

// The same inputs as the example file, as the results form would hand them over.
NoiseInput exampleInput()
{
    NoiseInput in;
    in.method.NiepewnoscBwJedn = 1.5;
    in.method.NiepewnoscRozszeLAMAX = 1.0;
    in.method.NiepewnoscRozszeLCPIK = 1.5;
    in.method.OblNiepRozsz = 2;
    // Each row lists a name, the CzasEksp times, the LAEQi readings, LAMaks and LCPIK as form
    // text, with decimal commas and space-separated lists.
    in.rows = {{QStringLiteral("Szlifowanie"), QStringLiteral("240 250 230"), QStringLiteral("88,2 89,1 87,6"),
                QStringLiteral("101,2"), QStringLiteral("125,4")},
               {QStringLiteral("Przerwa"), QStringLiteral("60"), QStringLiteral("72,5"), QStringLiteral("80,1"),
                QStringLiteral("98,0")}};
    return in;
}

// Writes content to dane.json in the temporary home and returns its path; every call overwrites
// that one file, so looping tests use it for one case at a time.
QString writeFile(const tvx::test::TempHome& home, const QByteArray& content)
{
    const QString path = home.file(QStringLiteral("dane.json"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(content);
    return path;
}

} // namespace

TEST(CalcCommand, ExampleGivesExactlyTheValuesOfTheFormsComputation)
{
    const CalcJsonOutcome out = tvx::cli::runCalcFile(QStringLiteral("HS"), kExample);
    ASSERT_EQ(out.status, CalcJsonOutcome::Computed) << out.problem.toStdString();
    // computeNoise on exampleInput is the reference result the file path must reproduce.
    const NoiseOutcome direct = computeNoise(exampleInput());
    ASSERT_TRUE(direct.ok());
    const QJsonObject r = out.output.value(QStringLiteral("result")).toObject();
    const NoiseResult& d = *direct.result;
    // Each result key paired with the NoiseResult member it must equal; the keys carry the member
    // names.
    const std::pair<const char*, double> fields[] = {
        {"Te", d.Te},         {"LAEQTe", d.LAEQTe}, {"ULAEQTe", d.ULAEQTe}, {"LEX8h", d.LEX8h},
        {"ULEX8h", d.ULEX8h}, {"KLEX8h", d.KLEX8h}, {"LMaks", d.LMaks},     {"ULMaks", d.ULMaks},
        {"KLMaks", d.KLMaks}, {"LCPIK", d.LCPIK},   {"ULCPIK", d.ULCPIK},   {"KLCPIK", d.KLCPIK}};
    for (const auto& [name, value] : fields)
        EXPECT_EQ(r.value(QLatin1String(name)).toDouble(), value) << name; // equal to the last digit
    // Both example rows come back, and the first row's LAEQj also matches the direct result.
    ASSERT_EQ(r.value(QStringLiteral("rows")).toArray().size(), 2);
    EXPECT_EQ(r.value(QStringLiteral("rows")).toArray()[0].toObject().value(QStringLiteral("LAEQj")).toDouble(),
              d.rows[0].LAEQj);
}

TEST(CalcCommand, DataErrorIsTheFormsMessageWithColumnAndRow)
{
    tvx::test::TempHome home;
    // The second row's LAEQi "1,,2" is not a number, so the computation stops there with a data
    // error.
    const QString path = writeFile(home, R"({"method": {"OblNiepRozsz": 2},
        "rows": [{"CzasEksp": "480", "LAEQi": "85,1", "LAMaks": "99", "LCPIK": "120"},
                 {"CzasEksp": "60", "LAEQi": "1,,2", "LAMaks": "99", "LCPIK": "120"}]})");
    const CalcJsonOutcome out = tvx::cli::runCalcFile(QStringLiteral("HS"), path);
    ASSERT_EQ(out.status, CalcJsonOutcome::DataError);
    const QJsonObject e = out.output.value(QStringLiteral("error")).toObject();
    NoiseInput in;
    in.method.OblNiepRozsz = 2;
    // The same rows rebuilt for computeNoise, with an empty first member because the file gives no
    // row name, so the expected message and column come from the form's own check.
    in.rows = {{{}, QStringLiteral("480"), QStringLiteral("85,1"), QStringLiteral("99"), QStringLiteral("120")},
               {{}, QStringLiteral("60"), QStringLiteral("1,,2"), QStringLiteral("99"), QStringLiteral("120")}};
    const NoiseOutcome direct = computeNoise(in);
    ASSERT_FALSE(direct.ok());
    EXPECT_EQ(e.value(QStringLiteral("message")).toString(), direct.error->message);
    // Row is checked as the literal 2 because the bad value sits in the second row: the JSON
    // counts rows from 1.
    EXPECT_EQ(e.value(QStringLiteral("row")).toInt(), 2);
    EXPECT_EQ(e.value(QStringLiteral("column")).toInt(), direct.error->column);
    // A data error leaves result out of the output altogether.
    EXPECT_FALSE(out.output.contains(QStringLiteral("result")));
}

TEST(CalcCommand, MalformedFilesAreRefusedWithWhatIsWrong)
{
    tvx::test::TempHome home;
    struct Case {
        const char* name;
        QByteArray content;
        // Cases default to HS; the CD cases test fields of that domain's position and tables.
        QString domain = QStringLiteral("HS");
    };
    // Each file breaks one rule: broken syntax, no rows key, a value of the wrong JSON type, an
    // unknown domain, a number no double holds, an unknown key at any level, or a table of another
    // domain.
    const Case cases[] = {
        {"not json", "{ \"method\": "},
        {"no rows", R"({"method": {}})"},
        {"number as text", R"({"method": {"OblNiepRozsz": "2"}, "rows": []})"},
        {"value list as number", R"({"method": {}, "rows": [{"CzasEksp": 480}]})"},
        {"row not an object", R"({"method": {}, "rows": [3]})"},
        {"unknown domain", R"({"method": {}, "rows": []})", QStringLiteral("XX")},
        {"number beyond a double", R"({"method": {"NiepewnoscBwJedn": 1e400}, "rows": []})"},
        {"misspelt method field", R"({"method": {"NiepewnoscBwJdn": 1.5}, "rows": []})"},
        {"unknown row field", R"({"method": {}, "rows": [{"CzasEkspozycji": "480"}]})"},
        {"unknown key", R"({"method": {}, "rows": [], "wiersze": []})"},
        {"yes/no field as a number", R"({"method": {}, "position": {"CzasPobRow": 1}, "rows": []})",
         QStringLiteral("CD")},
        {"number field as text", R"({"method": {}, "rows": [{"CzasPobierania": "120"}]})", QStringLiteral("CD")},
        {"table of another domain", R"({"method": {}, "rows": [], "tables": {"HALWYNIKI": []}})",
         QStringLiteral("CD")},
    };
    for (const Case& c : cases) {
        const CalcJsonOutcome out = tvx::cli::runCalcFile(c.domain, writeFile(home, c.content));
        EXPECT_EQ(out.status, CalcJsonOutcome::MalformedFile) << c.name;
        // Every refusal must also say what is wrong, not only set the status.
        EXPECT_FALSE(out.problem.isEmpty()) << c.name;
    }
}

TEST(CalcCommand, TheProgramPrintsTheSameJsonAndExitStatus)
{
    QProcess cli;
    // The program's stdout must parse to exactly the object runCalcFile returns, so printing adds
    // and drops nothing.
    cli.start(QStringLiteral(TERVENIX_CLI_PATH), {QStringLiteral("calc"), QStringLiteral("HS"), kExample});
    ASSERT_TRUE(cli.waitForFinished(20000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    const QJsonDocument printed = QJsonDocument::fromJson(cli.readAllStandardOutput());
    EXPECT_EQ(printed.object(), tvx::cli::runCalcFile(QStringLiteral("HS"), kExample).output);

    // Without the file argument the program exits with 2 and explains on stderr.
    cli.start(QStringLiteral(TERVENIX_CLI_PATH), {QStringLiteral("calc"), QStringLiteral("HS")});
    ASSERT_TRUE(cli.waitForFinished(20000));
    EXPECT_EQ(cli.exitCode(), 2);
    EXPECT_FALSE(cli.readAllStandardError().isEmpty());
}

// A file above the limit is refused before it is parsed; one of exactly the
// limit is read.
TEST(CalcCommand, AFileAboveFourMebibytesIsRefused)
{
    tvx::test::TempHome home;
    // A valid HS file; trailing spaces keep it valid JSON while setting its size exactly.
    const QByteArray body =
        R"({"method": {}, "rows": [{"CzasEksp": "480", "LAEQi": "85", "LAMaks": "99", "LCPIK": "120"}]})";
    const struct {
        qint64 size;
        CalcJsonOutcome::Status status;
    } cases[] = {{tvx::cli::kMaxCalcFileBytes, CalcJsonOutcome::Computed},
                 {tvx::cli::kMaxCalcFileBytes + 1, CalcJsonOutcome::MalformedFile},
                 {3 * tvx::cli::kMaxCalcFileBytes, CalcJsonOutcome::MalformedFile}};
    for (const auto& c : cases) {
        // Pads to exactly c.size bytes: a file at the limit computes, while one byte more or three
        // times the limit is refused.
        const QByteArray content = body + QByteArray(c.size - body.size(), ' ');
        ASSERT_EQ(content.size(), c.size);
        const QString path = writeFile(home, content);
        const CalcJsonOutcome out = tvx::cli::runCalcFile(QStringLiteral("HS"), path);
        EXPECT_EQ(out.status, c.status) << c.size << " " << out.problem.toStdString();
        if (c.status == CalcJsonOutcome::MalformedFile) {
            // A refused size is reported with "za duży" and leaves output empty, so nothing would
            // be printed.
            EXPECT_TRUE(out.problem.contains(QStringLiteral("za duży"))) << out.problem.toStdString();
            EXPECT_TRUE(out.output.isEmpty());
        }
    }

    QProcess cli;
    cli.start(QStringLiteral(TERVENIX_CLI_PATH), {QStringLiteral("calc"), QStringLiteral("HS"),
                                                   writeFile(home, body + QByteArray(5 << 20, ' '))});
    ASSERT_TRUE(cli.waitForFinished(20000));
    EXPECT_EQ(cli.exitCode(), 2);
    EXPECT_TRUE(cli.readAllStandardOutput().isEmpty());
    EXPECT_TRUE(QString::fromUtf8(cli.readAllStandardError()).contains(QStringLiteral("za duży")));
}

// A number that is not finite anywhere in the output turns it into a data
// error naming the value: JSON would otherwise print it as null.
TEST(CalcCommand, ANonFiniteValueIsAnErrorNeverNull)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        QJsonObject result;
        const char* where; ///< empty: printed as computed
    } cases[] = {
        {QJsonObject{{QStringLiteral("LEX8h"), 85.0},
                     {QStringLiteral("rows"), QJsonArray{QJsonObject{{QStringLiteral("ca"), 1.0}},
                                                         QJsonObject{{QStringLiteral("ca"), nan}}}}},
         "result.rows[1].ca"},
        {QJsonObject{{QStringLiteral("ULEX8h"), inf}}, "result.ULEX8h"},
        {QJsonObject{{QStringLiteral("KLEX8h"), -inf}}, "result.KLEX8h"},
        {QJsonObject{{QStringLiteral("LEX8h"), 85.0}, {QStringLiteral("rows"), QJsonArray{}}}, ""},
    };
    // Each case feeds a hand-built Computed output through withFiniteNumbers, so the check is
    // tested apart from any computation.
    for (const auto& c : cases) {
        CalcJsonOutcome computed;
        computed.output.insert(QStringLiteral("domain"), QStringLiteral("HS"));
        computed.output.insert(QStringLiteral("result"), c.result);
        const CalcJsonOutcome out = tvx::cli::withFiniteNumbers(computed);
        const QByteArray printed = QJsonDocument(out.output).toJson();
        EXPECT_FALSE(printed.contains("null")) << printed.toStdString();
        // An empty where marks the all-finite case, which must come back unchanged and still
        // Computed.
        if (*c.where == '\0') {
            EXPECT_EQ(out.status, CalcJsonOutcome::Computed);
            EXPECT_EQ(out.output, computed.output);
            continue;
        }
        // Otherwise the status becomes DataError, result is dropped, and the message holds a path
        // such as result.rows[1].ca, with array indexes counted from 0.
        EXPECT_EQ(out.status, CalcJsonOutcome::DataError) << c.where;
        EXPECT_FALSE(out.output.contains(QStringLiteral("result")));
        EXPECT_TRUE(out.output.value(QStringLiteral("error"))
                        .toObject()
                        .value(QStringLiteral("message"))
                        .toString()
                        .contains(QLatin1String(c.where)))
            << printed.toStdString();
    }

    // A method whose budget overflows ends as the computation's error, with no null printed.
    tvx::test::TempHome home;
    const QString path = writeFile(home, R"({"method": {"NiepewnoscBwJedn": 1e300, "OblNiepRozsz": 2},
        "rows": [{"CzasEksp": "480", "LAEQi": "85", "LAMaks": "99", "LCPIK": "120"}]})");
    const CalcJsonOutcome out = tvx::cli::runCalcFile(QStringLiteral("HS"), path);
    EXPECT_EQ(out.status, CalcJsonOutcome::DataError);
    // The whole printed document is searched, not just the status, so no null slips in from a
    // partial result.
    EXPECT_FALSE(QJsonDocument(out.output).toJson().contains("null"));
}

TEST(CalcCommand, AResultThatIsNoFiniteNumberIsADataErrorNamingIt)
{
    // Two garments whose insulation sums past the largest number.
    tvx::test::TempHome home;
    const QString path =
        writeFile(home, R"({"method": {"OblNiepRozsz": 2}, "rows": [{"Odziez": "Kurtka", "Clo": 1e308},
        {"Odziez": "Spodnie", "Clo": 1e308}]})");
    const CalcJsonOutcome out = tvx::cli::runCalcFile(QStringLiteral("IC"), path);
    const QByteArray printed = QJsonDocument(out.output).toJson();
    EXPECT_EQ(out.status, CalcJsonOutcome::DataError) << printed.toStdString();
    EXPECT_FALSE(printed.contains("null")) << printed.toStdString();
    EXPECT_FALSE(out.output.contains(QStringLiteral("result")));
    const QString message =
        out.output.value(QStringLiteral("error")).toObject().value(QStringLiteral("message")).toString();
    // The message names the CLO result together with its infinite value in the program's wording.
    EXPECT_TRUE(message.contains(QStringLiteral("CLO = nieskończoność"))) << message.toStdString();
}

TEST(CalcCommand, ANumberItsFieldCannotHoldIsRefusedBeforeAnythingIsComputed)
{
    tvx::test::TempHome home;
    const struct {
        const char* json;
        const char* named;
    } cases[] = {
        {R"({"method": {"WynikMiejsc": 1000000000}, "rows": [{"Odziez": "Kurtka", "Clo": 1.2}]})",
         "WynikMiejsc"},
        {R"({"method": {"KrotnoscMiejsc": -40000}, "rows": [{"Odziez": "Kurtka", "Clo": 1.2}]})",
         "KrotnoscMiejsc"},
        {R"({"method": {"OblNiepRozsz": 3000000000}, "rows": [{"Odziez": "Kurtka", "Clo": 1.2}]})",
         "OblNiepRozsz"},
    };
    for (const auto& c : cases) {
        QElapsedTimer timer;
        timer.start();
        const CalcJsonOutcome out = tvx::cli::runCalcFile(QStringLiteral("IC"), writeFile(home, c.json));
        // The 2 s bound fails a refusal that came only after long work with the value.
        EXPECT_LT(timer.elapsed(), 2000) << c.named;
        EXPECT_EQ(out.status, CalcJsonOutcome::MalformedFile) << c.named;
        // Each case is a MalformedFile whose problem names the offending field.
        EXPECT_TRUE(out.problem.contains(QLatin1String(c.named))) << out.problem.toStdString();
    }
    // The largest number a short field holds is still taken.
    const CalcJsonOutcome widest = tvx::cli::runCalcFile(
        QStringLiteral("IC"),
        writeFile(home, R"({"method": {"WynikMiejsc": 32767}, "rows": [{"Odziez": "Kurtka", "Clo": 1.2}]})"));
    // 32767, the largest 16-bit signed value, is accepted and computes.
    EXPECT_EQ(widest.status, CalcJsonOutcome::Computed) << widest.problem.toStdString();
}

// Every domain whose computation the command line runs has its example file,
// and the example computes with every value finite and none printed as null.
TEST(CalcCommand, EveryDomainsExampleFileComputes)
{
    // calcDomainCodes lists the domains calc computes; HS, HW and CD must be among them, and every
    // listed code needs docs/examples/<code>.json.
    const QStringList codes = tvx::cli::calcDomainCodes();
    for (const char* expected : {"HS", "HW", "CD"})
        EXPECT_TRUE(codes.contains(QLatin1String(expected))) << expected;
    for (const QString& code : codes) {
        const QString path = QStringLiteral(TERVENIX_SOURCE_DIR "/docs/examples/%1.json").arg(code);
        ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
        const CalcJsonOutcome out = tvx::cli::runCalcFile(code, path);
        ASSERT_EQ(out.status, CalcJsonOutcome::Computed)
            << code.toStdString() << " " << out.problem.toStdString()
            << QJsonDocument(out.output).toJson().toStdString();
        const QJsonObject result = out.output.value(QStringLiteral("result")).toObject();
        // mainResultRows decides whether mainResultField is looked for in the first result row or
        // in result itself.
        const tvx::measure::DomainDescription* d = tvx::measure::domainCatalog().built(code);
        if (tvx::measure::mainResultRows(*d)) { // the lighting zones keep their results
            const QJsonArray rows = result.value(QStringLiteral("rows")).toArray();
            ASSERT_FALSE(rows.isEmpty()) << code.toStdString();
            EXPECT_TRUE(rows.first().toObject().contains(d->mainResultField)) << code.toStdString();
        } else {
            EXPECT_TRUE(result.contains(d->mainResultField)) << code.toStdString();
        }
        // No value in any example may print as null.
        EXPECT_FALSE(QJsonDocument(out.output).toJson().contains("null")) << code.toStdString();
    }
}

// The chemical example is the sample position: its JSON, read through the
// table declarations, reaches the computation exactly as the stored position does.
TEST(CalcCommand, ChemicalExampleGivesTheValuesOfTheStoredPositionsComputation)
{
    using namespace tvx::measure;
    // The stored sample position and the toluene method form the direct request, with both sample
    // tables keyed by table name.
    const chemical::ChemicalSamplePosition sample = chemical::sampleChemicalPersonalPosition(QDate(2026, 3, 2));
    CalcRequest request;
    request.method = chemical::sampleTolueneMethod();
    request.position = sample.position;
    request.rows.insert(QStringLiteral("CHEMDIWYNIKI"), sample.ndsSamples);
    request.rows.insert(QStringLiteral("CHEMDICHWYNIKI"), sample.shortTermSamples);
    const CalcOutcome direct = chemical::computeChemicalPersonal(request);
    ASSERT_TRUE(direct.ok());

    const CalcJsonOutcome out =
        tvx::cli::runCalcFile(QStringLiteral("CD"), QStringLiteral(TERVENIX_SOURCE_DIR "/docs/examples/CD.json"));
    ASSERT_EQ(out.status, CalcJsonOutcome::Computed) << out.problem.toStdString();
    const QJsonObject r = out.output.value(QStringLiteral("result")).toObject();
    // Cw is compared as text, the other position values as exact doubles.
    EXPECT_EQ(r.value(QStringLiteral("Cw")).toString(), direct.position.value(QStringLiteral("Cw")).toString());
    for (const char* field : {"UCw", "KCw", "TeC", "UCwChP", "KCwChP", "UCwChD", "KCwChD"})
        EXPECT_EQ(r.value(QLatin1String(field)).toDouble(), direct.position.value(QLatin1String(field)).toDouble())
            << field;
    // CHEMDIWYNIKI comes back as result.rows and CHEMDICHWYNIKI under result.tables; both are
    // compared row by row in order.
    const QJsonArray rows = r.value(QStringLiteral("rows")).toArray();
    const QList<FieldValues> directRows = direct.rows.value(QStringLiteral("CHEMDIWYNIKI"));
    ASSERT_EQ(rows.size(), directRows.size());
    for (qsizetype i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].toObject().value(QStringLiteral("XC")).toDouble(),
                  directRows[i].value(QStringLiteral("XC")).toDouble());
    const QJsonArray shortTerm =
        r.value(QStringLiteral("tables")).toObject().value(QStringLiteral("CHEMDICHWYNIKI")).toArray();
    const QList<FieldValues> directShort = direct.rows.value(QStringLiteral("CHEMDICHWYNIKI"));
    ASSERT_EQ(shortTerm.size(), directShort.size());
    for (qsizetype i = 0; i < shortTerm.size(); ++i)
        EXPECT_EQ(shortTerm[i].toObject().value(QStringLiteral("UXCh")).toDouble(),
                  directShort[i].value(QStringLiteral("UXCh")).toDouble());
    // The sample's auxiliary work is below the limit of quantification: its note is printed.
    EXPECT_EQ(out.output.value(QStringLiteral("messages")).toArray().size(), direct.notes.size());
}

// A calculation builds no GUI application: it runs where no display
// platform can be loaded at all.
TEST(CalcCommand, CalcNeedsNoDisplayPlatform)
{
    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Qt fails when told to load a platform plugin that does not exist, so a normal exit with code
    // 0 shows that calc creates no GUI application.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
    cli.setProcessEnvironment(env);
    cli.start(QStringLiteral(TERVENIX_CLI_PATH),
              {QStringLiteral("calc"), QStringLiteral("CD"),
               QStringLiteral(TERVENIX_SOURCE_DIR "/docs/examples/CD.json")});
    ASSERT_TRUE(cli.waitForFinished(20000));
    EXPECT_EQ(cli.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
}

// The stationary and direct-reading examples are the sample positions: the
// JSON, samples tied to their activities by place, reaches the computation as
// the stored position does.
TEST(CalcCommand, GeometricMeanExamplesGiveTheSamplePositionsValues)
{
    using namespace tvx::measure;
    const struct {
        const char* code;
        MethodSettings method;
    } cases[] = {{"CS", chemical::sampleStyreneMethod()}, {"GT", chemical::sampleCarbonMonoxideMethod()}};
    for (const auto& c : cases) {
        const DomainDescription* d = domainCatalog().built(QLatin1String(c.code));
        ASSERT_NE(d, nullptr) << c.code;
        const SamplePosition sample = d->samplePositions().first();
        CalcRequest request;
        request.method = c.method;
        request.position = sample.position;
        for (auto it = sample.rows.cbegin(); it != sample.rows.cend(); ++it) {
            // A copy of each sample table gets NumerRec 1, 2, 3… in list order before it goes into
            // the request.
            QList<FieldValues> rows = it.value();
            for (int i = 0; i < rows.size(); ++i)
                rows[i].insert(QStringLiteral("NumerRec"), i + 1);
            request.rows.insert(it.key(), rows);
        }
        // The domain's own calculate gives the reference outcome.
        const CalcOutcome direct = d->calculate(request);
        ASSERT_TRUE(direct.ok()) << c.code;
        const CalcJsonOutcome out = tvx::cli::runCalcFile(
            QLatin1String(c.code), QStringLiteral(TERVENIX_SOURCE_DIR "/docs/examples/%1.json").arg(QLatin1String(c.code)));
        ASSERT_EQ(out.status, CalcJsonOutcome::Computed) << out.problem.toStdString();
        const QJsonObject r = out.output.value(QStringLiteral("result")).toObject();
        // Xg, X1Ch and X2Ch compare as text; the rest use EXPECT_DOUBLE_EQ, which allows a few
        // units of difference in the last place.
        for (const char* f : {"Xg", "X1Ch", "X2Ch"})
            EXPECT_EQ(r.value(QLatin1String(f)).toString(), direct.position.value(QLatin1String(f)).toString())
                << c.code << " " << f;
        for (const char* f : {"UXg", "KXg", "GG", "DG", "TeX"})
            EXPECT_DOUBLE_EQ(r.value(QLatin1String(f)).toDouble(), direct.position.value(QLatin1String(f)).toDouble())
                << c.code << " " << f;
    }
}
