// One laboratory, two engines: the sample data made by the program on a local
// SQLite file and on a PostgreSQL server give the same documents, to the
// letter: every printout of every scope line (as text), every register
// printout and export (RTF bytes) and the test reports.
#include "app/ModuleWiring.h"
#include "app/RegistersWiring.h"
#include "db/DatabaseModule.h"
#include "equipment/EquipmentDocuments.h"
#include "equipment/EquipmentQueries.h"
#include "equipment/LabelSettings.h"
#include "equipment/WorkLogForm.h"
#include "measure/MeasureDomains.h"
#include "measure/common/DomainRegistry.h"
#include "measure/common/PositionSession.h"
#include "methods/MethodCard.h"
#include "platform/data/Query.h"
#include "platform/data/Table.h"
#include "platform/print/Report.h"
#include "platform/print/ReportLayout.h"
#include "platform/print/TextDump.h"
#include "platform/system/AppSettings.h"
#include "platform/system/Paths.h"
#include "platform/system/ScriptedInteraction.h"
#include "registers/DueDateSearch.h"
#include "registers/OrderRegister.h"
#include "registers/OrderReview.h"
#include "registers/RegisterExport.h"
#include "registers/RegisterExportDialog.h"
#include "registers/SampleRegister.h"
#include "reports/EnvironmentReport.h"
#include "reports/ReportAssembly.h"
#include "support/TempHome.h"
#include "support/TestServer.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Documents = QMap<QString, QByteArray>;

/// The documents one database gives, collected by kind of document.
struct Collected {
    // Keyed by document name, so the same name on both engines pairs the documents for comparison.
    Documents printouts; ///< the scope lines' printouts, as text
    Documents registers; ///< register and equipment printouts (text) and exports (RTF)
    Documents reports;   ///< the test reports, RTF
};

// A null report becomes a fixed placeholder text, so the key still exists on both engines and
// compares equal when neither has anything to print; otherwise the report is laid out first and
// the prepared layout is dumped as UTF-8 text.
QByteArray textOf(std::unique_ptr<tvx::print::Report> report)
{
    if (!report)
        return QByteArrayLiteral("(nic do wydrukowania)");
    return tvx::print::TextDump::of(tvx::print::ReportLayout::prepare(*report)).toUtf8();
}

// A file that cannot be opened yields a placeholder rather than an empty array, so a missing
// export shows as readable text in the difference message, and the same failure on both engines
// still compares equal.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArrayLiteral("(brak pliku)");
}

/// Collects every document of the sample data from `database`, writing the
/// RTF files into `folder`.
class Collector {
public:
    // Holds the module by reference, so the module must outlive run(); the folder must already
    // exist when exports are written, and collect() creates it before constructing this.
    Collector(tvx::db::DatabaseModule& database, const QString& folder) : db_(database), folder_(folder) {}

    // Fills out_ kind by kind and returns it; since the maps sort by key, the comparison pairs
    // documents by name whatever order they were inserted in.
    Collected run()
    {
        scopeLinePrintouts();
        registers();
        dueDates();
        equipment();
        methodCards();
        testReports();
        return out_;
    }

private:
    tvx::data::Connection& c() { return db_.connection(); }

    // Reads every row of a plain SQL query into value lists, column by column in select order, so
    // callers index by position (line[0], order[0]); an empty result gives an empty list.
    QList<QVariantList> rows(const QString& sql, const QVariantList& params = {})
    {
        QList<QVariantList> all;
        QSqlQuery q = c().exec(sql, params);
        while (q.next()) {
            QVariantList row;
            for (int i = 0; i < q.record().count(); ++i)
                row << q.value(i);
            all << row;
        }
        return all;
    }

    // Builds a platform Query on the same connection, binds each named parameter and opens it
    // before handing it back; the reports and exports read the query already opened.
    std::unique_ptr<tvx::data::Query> query(const QString& sql, const QVariantMap& params = {})
    {
        auto q = std::make_unique<tvx::data::Query>(c(), sql);
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            q->setParam(it.key(), it.value());
        q->open();
        return q;
    }

    // Writes the export to name.rtf in folder_ and reads the bytes back at once; callers reuse
    // names (every order review writes przeglad.rtf), so the bytes must be taken before the next
    // call overwrites the file.
    QByteArray exported(const tvx::registers::RegisterExportForm& form, const QString& name)
    {
        const QString path = QDir(folder_).filePath(name + QStringLiteral(".rtf"));
        tvx::registers::writeRegisterExport(form.content(), path);
        return bytesOf(path);
    }

    void scopeLinePrintouts()
    {
        // One row per scope line: its number, its order, the order's client and the method's
        // domain code, ordered by record number so both engines walk the lines alike.
        const auto lines = rows(QStringLiteral(
            "SELECT Z.NumerRec, Z.NrZlecenia, O.NrKlienta, M.Dziedzina FROM ZAKRESZLECENIA Z "
            "JOIN ZLECENIE O ON (O.NumerRec = Z.NrZlecenia) JOIN METODYBADLAB M ON (M.NumerRec = Z.NrMetody) "
            "ORDER BY Z.NumerRec"));
        for (const QVariantList& line : lines) {
            const tvx::measure::DomainDescriptor* domain =
                tvx::measure::builtDomains().find(line[3].toString());
            // Scope lines whose domain code has no built descriptor are skipped on both engines
            // alike.
            if (!domain)
                continue;
            const QString key = QStringLiteral("NumerRec");
            // The client, order and scope-line tables are positioned on this line's records; if
            // any lookup fails a placeholder entry stands in for the line, so the same failure on
            // both engines still compares equal.
            if (!db_.clients().locate(key, line[2]) || !db_.orders().locate(key, line[1]) ||
                !db_.scopeLines().locate(key, line[0])) {
                out_.printouts.insert(QStringLiteral("zakres %1").arg(line[0].toString()),
                                      "(nie odnaleziono)");
                continue;
            }
            tvx::measure::PositionSession session(db_, tvx::measure::builtDomains(), *domain);
            for (const tvx::measure::Printout& p : domain->printouts)
                out_.printouts.insert(
                    QStringLiteral("%1 zakres %2: %3").arg(domain->code, line[0].toString(), p.menuCaption),
                    textOf(p.build(session)));
        }
    }

    void registers()
    {
        using namespace tvx::registers;
        // An empty filter selects the whole register; the SQL is built for the connection's
        // dialect, which is the one place the two engines are allowed to differ.
        const OrderRegisterQuery orders = orderRegisterQuery({}, c().dialect());
        // The same opened query feeds both the printout and the export of the order register.
        auto ordersQuery = query(orders.sql, orders.params);
        out_.registers.insert(QStringLiteral("rejestr zleceń (wydruk)"),
                              textOf(orderRegisterReport(*ordersQuery, c())));
        out_.registers.insert(QStringLiteral("rejestr zleceń (eksport)"),
                              exported(orderRegisterExport(*ordersQuery, c()), QStringLiteral("rejestr")));
        for (const QVariantList& order :
             rows(QStringLiteral("SELECT NumerRec FROM ZLECENIE ORDER BY NumerRec"))) {
            // Shared and const because the export takes a shared pointer while the printout reads
            // the review by reference.
            auto review = std::make_shared<const OrderReview>(loadOrderReview(c(), order[0]));
            const QString name = QStringLiteral("przegląd zlecenia %1").arg(order[0].toString());
            out_.registers.insert(name + QStringLiteral(" (wydruk)"), textOf(orderReviewReport(*review)));
            out_.registers.insert(name + QStringLiteral(" (eksport)"),
                                  exported(orderReviewExport(review), QStringLiteral("przeglad")));
        }
        // Each sample kind gets its own query, since the filter's kind goes into the SQL and the
        // same kind is passed on to the report and the export.
        for (const auto& [kind, name] :
             {std::pair{SampleKind::All, "wszystkie"}, std::pair{SampleKind::Chemical, "chemiczne"},
              std::pair{SampleKind::Dust, "pyłowe"}}) {
            SampleFilter filter;
            filter.kind = kind;
            const SampleRegisterQuery samples =
                sampleRegisterQuery(filter, tvx::app::pathToPosition, c().dialect());
            auto samplesQuery = query(samples.sql, samples.params);
            const QString title = QStringLiteral("rejestr próbek %1").arg(QString::fromUtf8(name));
            out_.registers.insert(title + QStringLiteral(" (wydruk)"),
                                  textOf(sampleRegisterReport(*samplesQuery, kind)));
            out_.registers.insert(
                title + QStringLiteral(" (eksport)"),
                exported(sampleRegisterExport(*samplesQuery, kind), QStringLiteral("probki")));
        }
    }

    /// The clients whose re-testing falls due, as the search's form lists
    /// them: every field of every row, as the grid shows it.
    void dueDates()
    {
        const tvx::data::Schema& schema = db_.schema();
        // A missing table counts as no field; gatherDueLines receives this as a predicate over the
        // schema the module declares.
        const auto hasTable = [&schema](const QString& table, const QString& field) {
            const tvx::data::TableDef* def = schema.table(table);
            return def && def->field(field);
        };
        // Horizons of 90 and 3650 days from today; the test later requires the ten-year list not
        // to be empty.
        for (const int days : {90, 3650}) {
            const tvx::registers::DueDateQuery due =
                tvx::registers::gatherDueLines(c(), QDate::currentDate().addDays(days), hasTable);
            auto found = query(due.sql, due.params);
            QStringList lines;
            // Each row becomes its fields' display texts joined by '|', and the rows are joined by
            // newlines: two fields A and 5 give "A|5". An empty result gives an empty document.
            for (found->first(); !found->eof(); found->next()) {
                QStringList fields;
                for (int i = 0; i < found->fieldCount(); ++i)
                    fields << found->field(i).displayText();
                lines << fields.join(QLatin1Char('|'));
            }
            out_.registers.insert(
                QStringLiteral("klienci z mijającym terminem badań w ciągu %1 dni").arg(days),
                lines.join(QLatin1Char('\n')).toUtf8());
        }
    }

    void equipment()
    {
        using namespace tvx::equipment;
        const auto& dialect = c().dialect();
        // Empty filters select the whole list; one dialect value serves every SQL built in this
        // method.
        const SqlText listSql = equipmentListSql({}, dialect);
        auto list = query(listSql.sql, listSql.params);
        out_.registers.insert(QStringLiteral("spis wyposażenia (wydruk)"),
                              textOf(equipmentListReport(*list)));
        out_.registers.insert(QStringLiteral("spis wyposażenia (eksport)"),
                              exported(equipmentListExport(*list), QStringLiteral("spis")));
        for (const auto& [scope, name] :
             {std::pair{ScheduleScope::Both, "całość"}, std::pair{ScheduleScope::Calibration, "wzorcowania"},
              std::pair{ScheduleScope::Maintenance, "konserwacje"}}) {
            // The schedule SQL does not depend on the scope, so every pass runs the same query and
            // only the report and the export built from it change with the scope.
            const SqlText scheduleSqlText = scheduleSql({}, QDate::currentDate(), dialect);
            auto schedule = query(scheduleSqlText.sql, scheduleSqlText.params);
            const QString title = QStringLiteral("harmonogram %1").arg(QString::fromUtf8(name));
            out_.registers.insert(title + QStringLiteral(" (wydruk)"),
                                  textOf(scheduleReport(*schedule, scope)));
            out_.registers.insert(title + QStringLiteral(" (eksport)"),
                                  exported(scheduleExport(*schedule, scope), QStringLiteral("harmonogram")));
        }
        // Walked record by record; each per-item document is built while the table is positioned
        // on that item, before next() moves on.
        tvx::data::Table item(c(), QStringLiteral("WYPOSAZENIE"));
        item.open();
        // Built once with empty filters; for each item only the NumerRec parameter is added to a
        // copy of its parameters.
        const SqlText log = workLogSql(workLogTables(db_), {}, {}, dialect);
        for (item.first(); !item.eof(); item.next()) {
            const QVariantMap key{
                {QStringLiteral("NumerRec"), item.field(QStringLiteral("NumerRec")).value()}};
            const QString title = QStringLiteral("wyposażenie %1").arg(key.first().toString());
            auto controls = query(controlRegisterSql(dialect), key);
            out_.registers.insert(title + QStringLiteral(": rejestr kontroli (wydruk)"),
                                  textOf(controlRegisterReport(item, *controls)));
            out_.registers.insert(
                title + QStringLiteral(": rejestr kontroli (eksport)"),
                exported(controlRegisterExport(item, *controls), QStringLiteral("kontrole")));
            out_.registers.insert(title + QStringLiteral(": karta"), textOf(recordCardReport(item)));
            // Copying keeps log.params unchanged; inserting the key map adds NumerRec, or replaces
            // it if it is already there.
            QVariantMap logParams = log.params;
            logParams.insert(key);
            auto logQuery = query(log.sql, logParams);
            out_.registers.insert(title + QStringLiteral(": rejestr pracy (wydruk)"),
                                  textOf(workLogReport(item, *logQuery)));
            out_.registers.insert(title + QStringLiteral(": rejestr pracy (eksport)"),
                                  exported(workLogExport(item, *logQuery), QStringLiteral("praca")));
        }
        // Labels are printed with the label settings read from the same connection, so each engine
        // uses its own stored settings.
        auto labels = query(labelDataSql(false));
        out_.registers.insert(QStringLiteral("etykiety"),
                              textOf(labelsReport(*labels, readLabelSettings(c()))));
    }

    void methodCards()
    {
        // One card per method, in record-number order, keyed by the method's number.
        for (const QVariantList& method :
             rows(QStringLiteral("SELECT NumerRec FROM METODYBADLAB ORDER BY NumerRec")))
            out_.registers.insert(
                QStringLiteral("karta metody %1").arg(method[0].toString()),
                textOf(tvx::methods::methodCardReport(tvx::methods::loadMethodCard(c(), method[0]))));
    }

    void testReports()
    {
        using tvx::reports::ReportTarget;
        // Every order that has scope lines gets one whole-order report; all of them write the same
        // sprawozdanie.rtf, so each file is read right after it is assembled.
        for (const QVariantList& order :
             rows(QStringLiteral("SELECT DISTINCT NrZlecenia FROM ZAKRESZLECENIA ORDER BY 1"))) {
            const QString path = QDir(folder_).filePath(QStringLiteral("sprawozdanie.rtf"));
            tvx::reports::assembleReport(db_, ReportTarget::wholeOrder(order[0].toLongLong()), path);
            out_.reports.insert(QStringLiteral("sprawozdanie zlecenia %1").arg(order[0].toString()),
                                bytesOf(path));
        }
        // Environmental reports only for scope lines of methods in domain HZ, one per line, keyed
        // by the line's number.
        for (const QVariantList& line : rows(QStringLiteral(
                 "SELECT Z.NrZlecenia, Z.NumerRec FROM ZAKRESZLECENIA Z JOIN METODYBADLAB M ON "
                 "(M.NumerRec = Z.NrMetody) WHERE M.Dziedzina = 'HZ' ORDER BY Z.NumerRec"))) {
            const QString path = QDir(folder_).filePath(QStringLiteral("halas-srodowiskowy.rtf"));
            tvx::reports::assembleEnvironmentReport(
                c(), ReportTarget::environmental(line[0].toLongLong(), line[1].toLongLong()), path);
            out_.reports.insert(
                QStringLiteral("sprawozdanie hałasu w środowisku, zakres %1").arg(line[1].toString()),
                bytesOf(path));
        }
    }

    tvx::db::DatabaseModule& db_;
    QString folder_;
    Collected out_;
};

/// Where two documents of the same name part: the first differing line of each.
std::string firstDifference(const QByteArray& a, const QByteArray& b)
{
    const QList<QByteArray> la = a.split('\n'), lb = b.split('\n');
    for (qsizetype i = 0; i < std::max(la.size(), lb.size()); ++i) {
        const QByteArray x = i < la.size() ? la[i] : QByteArrayLiteral("(koniec)");
        const QByteArray y = i < lb.size() ? lb[i] : QByteArrayLiteral("(koniec)");
        if (x != y)
            return QStringLiteral("line %1:\n  SQLite:     %2\n  PostgreSQL: %3")
                .arg(i + 1)
                .arg(QString::fromUtf8(x.left(300)), QString::fromUtf8(y.left(300)))
                .toStdString();
    }
    // Reached only when the splits match line by line, which for a newline split means the arrays
    // are equal.
    return "(the same lines)";
}

/// Both databases and their documents, made once for every test of the suite.
class EngineParityTest : public ::testing::Test {
protected:
    // Without a configured server nothing is built, and SetUp skips each test. Settings are reset
    // before and after, so the engine ini and the file database land in the fresh temporary home
    // and no setting leaks past the suite. Any failure is kept in problem, which SetUp turns into
    // a failed assertion for every test.
    static void SetUpTestSuite()
    {
        if (!tvx::test::testServerConfigured())
            return;
        home = std::make_unique<tvx::test::TempHome>();
        tvx::settings() = tvx::AppSettings{};
        QString error;
        if (!tvx::paths::prepareHome(&error)) {
            problem = error;
            return;
        }
        try {
            // The server schema must exist before collect(true), which writes its alias ini; the
            // file database is collected first.
            server = std::make_unique<tvx::test::ServerSchema>();
            onFile = collect(false);
            onServer = collect(true);
        } catch (const std::exception& e) {
            problem = QString::fromUtf8(e.what());
        }
        tvx::settings() = tvx::AppSettings{};
    }
    // The server schema is dropped before the temporary home it may refer to.
    static void TearDownTestSuite()
    {
        server.reset();
        home.reset();
    }

    // Settings start from defaults for each engine. For the server, the server's alias ini is
    // written to the engine ini file and useAlias is set, which is what steers the module to
    // PostgreSQL. After connecting, the dialect must match the engine asked for; otherwise the
    // texts the scripted UI received are thrown as the reason.
    static Collected collect(bool onTheServer)
    {
        tvx::settings() = tvx::AppSettings{};
        if (onTheServer) {
            QFile ini(tvx::paths::engineIniFile());
            if (!ini.open(QIODevice::WriteOnly))
                throw std::runtime_error("engine ini");
            ini.write(server->aliasIni());
            ini.close();
            tvx::settings().useAlias = true;
        }
        // Scripted interaction stands in for dialogs during connecting, and its collected texts
        // explain a failed connection.
        tvx::ScriptedInteraction ui;
        tvx::db::DatabaseModule database(onTheServer ? QStringLiteral("Serwer") : QStringLiteral("Plik"));
        tvx::app::registerModules(database);
        database.connectAtStart(tvx::settings(), ui);
        if (database.connection().dialect().isPostgres() != onTheServer)
            throw std::runtime_error("the test server cannot be reached: " +
                                     ui.texts().join('|').toStdString());
        // Each engine writes its RTF files into its own subfolder of the temporary home.
        const QString folder = home->file(onTheServer ? QStringLiteral("serwer") : QStringLiteral("plik"));
        QDir().mkpath(folder);
        // The Collector runs while the database module is still alive in this scope; only the
        // collected documents leave it.
        return Collector(database, folder).run();
    }

    void SetUp() override
    {
        if (!tvx::test::testServerConfigured())
            GTEST_SKIP()
                << "Brak serwera PostgreSQL dla testów: zmienna TERVENIX_TEST_PG nie jest ustawiona.";
        // A problem kept during suite setup fails every test with its text instead of comparing
        // empty maps.
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    }

    // The key lists must match first; an empty file side then ends this call, because comparing
    // nothing would pass. Each file document is looked up on the server side, where a missing key
    // gives an empty array and so shows up as a difference.
    static void expectSame(const Documents& fromFile, const Documents& fromServer)
    {
        EXPECT_EQ(fromFile.keys(), fromServer.keys());
        ASSERT_FALSE(fromFile.isEmpty());
        for (auto it = fromFile.cbegin(); it != fromFile.cend(); ++it) {
            const QByteArray other = fromServer.value(it.key());
            EXPECT_TRUE(it.value() == other)
                << it.key().toStdString() << " differs, " << firstDifference(it.value(), other);
        }
    }

    // Static so that both collections are made once and shared by every test of the suite.
    static inline std::unique_ptr<tvx::test::TempHome> home;
    static inline std::unique_ptr<tvx::test::ServerSchema> server;
    static inline Collected onFile, onServer;
    static inline QString problem;
};

// One test for every kind of document: the two databases are made once
// for the process, and the suite runs each test in a process of its own.
TEST_F(EngineParityTest, EveryPrintoutRegisterAndTestReportIsTheSameOnBothEngines)
{
    {
        SCOPED_TRACE("wydruki zakresów");
        expectSame(onFile.printouts, onServer.printouts);
        // Each built domain with sample positions printed something.
        QStringList domains;
        // Counts the distinct two-character prefixes of the printout keys, which are the domain
        // codes, and expects at least ten of them.
        for (const QString& name : onFile.printouts.keys())
            if (!domains.contains(name.left(2)))
                domains << name.left(2);
        EXPECT_GE(domains.size(), 10) << domains.join(QLatin1Char(' ')).toStdString();
    }
    {
        SCOPED_TRACE("rejestry i wyposażenie");
        expectSame(onFile.registers, onServer.registers);
        // Within ten years every sample client with a result falls due.
        EXPECT_FALSE(
            onFile.registers.value(QStringLiteral("klienci z mijającym terminem badań w ciągu 3650 dni"))
                .isEmpty());
    }
    {
        SCOPED_TRACE("sprawozdania");
        expectSame(onFile.reports, onServer.reports);
        // Every report must exceed 5000 bytes, so a report that came out nearly empty on both
        // engines cannot pass as equal.
        for (auto it = onFile.reports.cbegin(); it != onFile.reports.cend(); ++it)
            EXPECT_GT(it.value().size(), 5000) << it.key().toStdString();
    }
}

} // namespace
