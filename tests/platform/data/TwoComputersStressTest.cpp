#include "DataFixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <mutex>
#include <thread>

using tvx::data::Connection;
using tvx::data::DatabaseError;
using tvx::data::Table;

namespace {

using Clock = std::chrono::steady_clock;

/// How long each engine is raced in the suite; TERVENIX_STRESS_SECONDS runs it
/// longer, and TERVENIX_STRESS_PROCESSES=2 races a second process instead of a
/// second thread (the figures go to standard output).
int raceSeconds()
{
    const int asked = qEnvironmentVariableIntValue("TERVENIX_STRESS_SECONDS");
    return asked > 0 ? asked : 2;
}

/// The refusals two computers may meet, each with the words it must start with.
struct Refusal {
    int code;
    const char* start;
};
const Refusal kRefusals[] = {
    {DatabaseError::RecordLocked, "Rekord jest edytowany przez innego użytkownika"},
    {DatabaseError::RecordChanged, "Rekord został zmieniony przez innego użytkownika"},
    {DatabaseError::RecordDeleted, "Rekord został"},
    {DatabaseError::MasterMissing, "Nie można dodać rekordu do tabeli"},
    {DatabaseError::Busy, "Baza danych jest zajęta"},
    {DatabaseError::Conflict, "Inny komputer w tej samej chwili"},
};

/// The tally's name for a post refused because the record was deleted while
/// it was in edit; on the server a record in edit cannot be deleted, cascade
/// or not, so this never happens there.
constexpr auto kEditLostToDeletion = "edycja utracona przez usunięcie";

/// What the computers did, shared by both: every post that raised a record's
/// counter (so the counters stored at the end can be checked against them),
/// how often each kind of step succeeded or was refused, and any refusal that
/// is not one of the program's Polish messages.
struct Tally {
    std::mutex mutex;
    QHash<QString, int> raised; ///< "TABLE:key" -> successful posts that raised its counter
    QHash<QString, int> counts; ///< step or refusal -> how many
    QStringList strangeRefusals;

    void created(const QString& table, qint64 key)
    {
        std::lock_guard lock(mutex);
        raised.insert(QStringLiteral("%1:%2").arg(table).arg(key), 0);
    }
    void raise(const QString& table, qint64 key)
    {
        std::lock_guard lock(mutex);
        ++raised[QStringLiteral("%1:%2").arg(table).arg(key)];
    }
    void count(const QString& what)
    {
        std::lock_guard lock(mutex);
        ++counts[what];
    }
    void refused(const DatabaseError& e)
    {
        for (const Refusal& r : kRefusals) {
            if (e.codes().contains(r.code) && e.message().startsWith(QString::fromUtf8(r.start))) {
                count(QStringLiteral("odmowa %1").arg(r.code));
                return;
            }
        }
        std::lock_guard lock(mutex);
        strangeRefusals << e.message();
    }
    QJsonObject toJson()
    {
        std::lock_guard lock(mutex);
        QJsonObject raisedJson, countsJson;
        for (auto it = raised.cbegin(); it != raised.cend(); ++it)
            raisedJson.insert(it.key(), it.value());
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            countsJson.insert(it.key(), it.value());
        return {{QStringLiteral("raised"), raisedJson},
                {QStringLiteral("counts"), countsJson},
                {QStringLiteral("strange"), QJsonArray::fromStringList(strangeRefusals)}};
    }
    void merge(const QJsonObject& other)
    {
        std::lock_guard lock(mutex);
        const QJsonObject r = other.value(QStringLiteral("raised")).toObject();
        for (auto it = r.begin(); it != r.end(); ++it)
            raised[it.key()] += it.value().toInt();
        const QJsonObject c = other.value(QStringLiteral("counts")).toObject();
        for (auto it = c.begin(); it != c.end(); ++it)
            counts[it.key()] += it.value().toInt();
        for (const QJsonValue& s : other.value(QStringLiteral("strange")).toArray())
            strangeRefusals << s.toString();
    }
};

/// One computer working on the three linked tables through the table layer,
/// in random steps: moving about, adding rows at each level, raising a
/// record's counter (Kwota, NrKat, Wartosc) by one through edit and post,
/// holding an edit open over several steps, and deleting rows with what
/// depends on them.
class Computer {
public:
    Computer(Connection& c, quint32 seed, Tally& tally)
        : random_(seed), tally_(tally), master_(c, QStringLiteral("MASTER")),
          detail_(c, QStringLiteral("DETAIL")),
          line_(c, QStringLiteral("LINE")), held_{{Table(c, QStringLiteral("MASTER")),
                                                   Table(c, QStringLiteral("DETAIL")),
                                                   Table(c, QStringLiteral("LINE"))}},
          name_(QString::number(seed % 1000))
    {
        detail_.setMaster(&master_, {{QStringLiteral("NrMaster"), QStringLiteral("NumerRec")}});
        line_.setMaster(&detail_, {{QStringLiteral("NrDetail"), QStringLiteral("NumerRec")}});
        master_.open();
        detail_.open();
        line_.open();
        for (Table& t : held_)
            t.open();
    }

    void step()
    {
        try {
            act();
        } catch (const DatabaseError& e) {
            tally_.refused(e);
            for (Table* t : {&master_, &detail_, &line_})
                if (t->isEditing())
                    t->cancel();
        }
        if (holding_ && --holdSteps_ <= 0)
            finishHeldEdit();
    }

    void finish()
    {
        if (holding_)
            finishHeldEdit();
    }

private:
    static QString counterOf(const Table& t)
    {
        if (t.tableName() == QLatin1String("MASTER"))
            return QStringLiteral("Kwota");
        return t.tableName() == QLatin1String("DETAIL") ? QStringLiteral("NrKat") : QStringLiteral("Wartosc");
    }

    int pick(int n) { return int(random_.bounded(quint32(n))); }

    void moveRandomly(Table& t)
    {
        if (!t.isEmpty())
            t.setRecNo(1 + pick(t.recordCount()));
    }

    void act()
    {
        // Few masters, so that the two computers keep meeting on the same
        // records: adding under a master the other is deleting, editing what
        // the other's cascade takes.
        if (master_.recordCount() < 3) {
            add(master_, {{QStringLiteral("Nazwa"), QStringLiteral("K%1").arg(name_)},
                          {QStringLiteral("Adres"), QStringLiteral("ul. Wyścigowa")}});
            return;
        }
        // While its user types into a record (a modal form), a computer only reads.
        const int roll = holding_ ? 0 : pick(100);
        if (roll < 10) {
            master_.refresh();
            moveRandomly(master_);
            moveRandomly(detail_);
            moveRandomly(line_);
            tally_.count(QStringLiteral("przegląd"));
        } else if (roll < 35) {
            add(detail_, {{QStringLiteral("Opis"), QStringLiteral("z %1").arg(name_)}});
        } else if (roll < 50) {
            if (!detail_.isEmpty())
                add(line_, {});
        } else if (roll < 65) {
            Table& t = roll < 55 ? master_ : roll < 60 ? detail_ : line_;
            if (!t.isEmpty())
                raise(t);
        } else if (roll < 73) {
            if (!holding_)
                startHeldEdit();
        } else if (roll < 83) {
            if (!detail_.isEmpty()) {
                detail_.remove();
                tally_.count(QStringLiteral("usunięcie szczegółu"));
            }
        } else {
            master_.remove();
            tally_.count(QStringLiteral("usunięcie nadrzędnego"));
        }
    }

    void add(Table& t, const QList<std::pair<QString, QVariant>>& values)
    {
        t.append();
        for (const auto& [field, value] : values)
            t.field(field).setValue(value);
        t.field(counterOf(t)).setValue(0);
        t.post();
        tally_.created(t.tableName(), t.field(QStringLiteral("NumerRec")).asInt64());
        tally_.count(QStringLiteral("dodanie"));
    }

    void raise(Table& t)
    {
        t.edit();
        const QString counter = counterOf(t);
        t.field(counter).setValue(t.field(counter).asFloat() + 1);
        post(t);
        tally_.count(QStringLiteral("zapis"));
    }

    /// Posts an edit in progress, telling the tally of an edit that another
    /// computer's deletion took from under it.
    void post(Table& t)
    {
        try {
            t.post();
        } catch (const DatabaseError& e) {
            if (e.codes().contains(DatabaseError::RecordDeleted))
                tally_.count(QString::fromUtf8(kEditLostToDeletion));
            throw;
        }
        tally_.raise(t.tableName(), t.field(QStringLiteral("NumerRec")).asInt64());
    }

    void startHeldEdit()
    {
        Table& t = held_[std::size_t(pick(3))];
        t.refresh();
        if (t.isEmpty())
            return;
        moveRandomly(t);
        t.edit();
        const QString counter = counterOf(t);
        t.field(counter).setValue(t.field(counter).asFloat() + 1);
        heldTable_ = &t;
        holding_ = true;
        holdSteps_ = 1 + pick(5);
    }

    void finishHeldEdit()
    {
        holding_ = false;
        Table& t = *heldTable_;
        try {
            post(t);
            tally_.count(QStringLiteral("zapis po przerwie"));
        } catch (const DatabaseError& e) {
            tally_.refused(e);
            if (t.isEditing())
                t.cancel();
        }
    }

    QRandomGenerator random_;
    Tally& tally_;
    Table master_, detail_, line_;
    std::array<Table, 3> held_;
    Table* heldTable_ = nullptr;
    bool holding_ = false;
    int holdSteps_ = 0;
    QString name_;
};

/// Races one computer for `seconds` from the moment its tables are open
/// (`ready` is told then); gives the steps it made.
int race(Connection& c, quint32 seed, Tally& tally, int seconds, const std::function<void()>& ready = {})
{
    Computer computer(c, seed, tally);
    if (ready)
        ready();
    const auto until = Clock::now() + std::chrono::seconds(seconds);
    int steps = 0;
    while (Clock::now() < until) {
        computer.step();
        ++steps;
    }
    computer.finish();
    return steps;
}

/// The deletion rules of the three tables: each row goes with its master.
void addRaceCascades(Connection& c)
{
    c.cascades().addChild(QStringLiteral("MASTER"), {QStringLiteral("DETAIL"), QStringLiteral("NrMaster")});
    c.cascades().addChild(QStringLiteral("DETAIL"), {QStringLiteral("LINE"), QStringLiteral("NrDetail")});
}

/// The database of this race as the second process finds it in its environment.
constexpr auto kChildVariable = "TERVENIX_STRESS_CHILD";

class TwoComputersStressTest : public tvx::test::DataFixture {
protected:
    void SetUp() override
    {
        if (!qEnvironmentVariableIsEmpty(kChildVariable))
            GTEST_SKIP() << "drugi proces wyścigu";
        DataFixture::SetUp();
        if (IsSkipped())
            return;
        addRaceCascades(conn);
        // A few clients with orders and lines to begin with.
        for (int m = 0; m < 3; ++m) {
            const QVariant master = conn.insert(QStringLiteral(
                "INSERT INTO MASTER (Nazwa, Adres, Kwota) VALUES ('Start', 'ul. Startowa', 0)"));
            tally.created(QStringLiteral("MASTER"), master.toLongLong());
            for (int d = 0; d < 2; ++d) {
                const QVariant detail = conn.insert(
                    QStringLiteral("INSERT INTO DETAIL (NrMaster, NrKat) VALUES (?, 0)"), {master});
                tally.created(QStringLiteral("DETAIL"), detail.toLongLong());
                for (int l = 0; l < 2; ++l)
                    tally.created(
                        QStringLiteral("LINE"),
                        conn.insert(QStringLiteral("INSERT INTO LINE (NrDetail, Wartosc) VALUES (?, 0)"),
                                    {detail})
                            .toLongLong());
            }
        }
    }

    /// Where a second process finds this test's database.
    QString databaseForChild() const
    {
        if (!onServer())
            return QStringLiteral("file=") + QDir(home.path()).filePath(QStringLiteral("test.sqlite"));
        const tvx::data::ServerLocation& s = server->location();
        return QStringLiteral("host=%1;port=%2;user=%3;database=%4;schema=%5")
            .arg(s.host)
            .arg(s.port)
            .arg(s.user, s.database, s.schema);
    }

    Tally tally;
};

TEST_P(TwoComputersStressTest, RandomWorkOfTwoComputersLeavesNoOrphanNoLostUpdateAndOnlyPolishRefusals)
{
    const int seconds = raceSeconds();
    const quint32 seed = QRandomGenerator::global()->generate();
    SCOPED_TRACE(QStringLiteral("ziarno %1").arg(seed).toStdString());
    int steps = 0;
    if (qEnvironmentVariableIntValue("TERVENIX_STRESS_PROCESSES") == 2) {
        // The second computer is a second process of this program.
        const QString tallyFile = QDir(home.path()).filePath(QStringLiteral("drugi.json"));
        QProcess second;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kChildVariable), databaseForChild());
        env.insert(QStringLiteral("TERVENIX_STRESS_TALLY"), tallyFile);
        env.insert(QStringLiteral("TERVENIX_STRESS_SEED"), QString::number(seed + 1));
        second.setProcessEnvironment(env);
        second.setProcessChannelMode(QProcess::ForwardedChannels);
        second.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--gtest_filter=SecondProcessTest.RacesTheFirst")});
        ASSERT_TRUE(second.waitForStarted());
        // The race begins when both computers have their tables open: a
        // computer writing without a pause can keep a starting one from
        // reading a SQLite file for longer than it waits.
        const QString readyFile = tallyFile + QStringLiteral(".gotowy");
        const auto startBy = Clock::now() + std::chrono::seconds(60);
        while (!QFile::exists(readyFile) && Clock::now() < startBy)
            if (second.waitForFinished(20))
                break;
        ASSERT_TRUE(QFile::exists(readyFile)) << "drugi proces nie rozpoczął pracy";
        steps = race(conn, seed, tally, seconds);
        ASSERT_TRUE(second.waitForFinished(seconds * 1000 + 120000));
        ASSERT_EQ(second.exitCode(), 0);
        QFile f(tallyFile);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QJsonObject theirs = QJsonDocument::fromJson(f.readAll()).object();
        tally.merge(theirs);
        steps += theirs.value(QStringLiteral("steps")).toInt();
    } else {
        std::atomic<int> theirSteps{0};
        std::thread second([&] {
            Connection c(QStringLiteral("drugi"));
            c.setSchema(schema_);
            openDatabase(c);
            addRaceCascades(c);
            theirSteps = race(c, seed + 1, tally, seconds);
            c.close();
        });
        steps = race(conn, seed, tally, seconds);
        second.join();
        steps += theirSteps;
    }

    // No row lost its master.
    const int orphanDetails =
        countRows(QStringLiteral("DETAIL"), QStringLiteral("NrMaster NOT IN (SELECT NumerRec FROM MASTER)"));
    const int orphanLines =
        countRows(QStringLiteral("LINE"), QStringLiteral("NrDetail NOT IN (SELECT NumerRec FROM DETAIL)"));
    EXPECT_EQ(orphanDetails, 0);
    EXPECT_EQ(orphanLines, 0);
    // Every counter holds exactly the posts that raised it: none overwrote another.
    int lost = 0, records = 0;
    for (const auto& [table, counter] :
         {std::pair{"MASTER", "Kwota"}, {"DETAIL", "NrKat"}, {"LINE", "Wartosc"}}) {
        QSqlQuery q = conn.exec(
            QStringLiteral("SELECT NumerRec, %1 FROM %2").arg(QLatin1String(counter), QLatin1String(table)));
        while (q.next()) {
            ++records;
            const QString key =
                QStringLiteral("%1:%2").arg(QLatin1String(table)).arg(q.value(0).toLongLong());
            const int expected = tally.raised.value(key, -1);
            if (q.value(1).toInt() != expected) {
                ++lost;
                ADD_FAILURE() << key.toStdString() << ": stored " << q.value(1).toInt() << ", raised "
                              << expected;
            }
        }
    }
    if (onServer()) {
        EXPECT_EQ(tally.counts.value(QString::fromUtf8(kEditLostToDeletion)), 0);
    }
    EXPECT_TRUE(tally.strangeRefusals.isEmpty())
        << tally.strangeRefusals.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(steps, 20); // the race ran at all, however slow the machine
    QStringList figures;
    for (auto it = tally.counts.cbegin(); it != tally.counts.cend(); ++it)
        figures << QStringLiteral("%1: %2").arg(it.key()).arg(it.value());
    figures.sort();
    std::printf("%s, %d s: %d kroków, %d rekordów na końcu, sieroty %d, utracone zapisy %d; %s\n",
                onServer() ? "PostgreSQL" : "SQLite", seconds, steps, records, orphanDetails + orphanLines,
                lost, figures.join(QStringLiteral("; ")).toUtf8().constData());
}

/// The second process of a two-process race: races the database its parent
/// names until the same time is up, then writes what it did for the parent.
class SecondProcessTest : public tvx::test::DataFixture {
protected:
    tvx::data::Engine engine() const override { return tvx::data::Engine::Sqlite; }
    void SetUp() override {}
    void TearDown() override {}
};

TEST_F(SecondProcessTest, RacesTheFirst)
{
    const QString named = QString::fromLocal8Bit(qgetenv(kChildVariable));
    if (named.isEmpty())
        GTEST_SKIP() << "uruchamiany tylko przez wyścig dwóch procesów";
    Connection c(QStringLiteral("drugi"));
    c.setSchema(makeSchema());
    if (named.startsWith(QLatin1String("file="))) {
        c.open(named.mid(5), false, false);
    } else {
        tvx::data::ServerLocation where;
        for (const QString& part : named.split(QLatin1Char(';'))) {
            const QString key = part.section(QLatin1Char('='), 0, 0);
            const QString value = part.section(QLatin1Char('='), 1);
            if (key == QLatin1String("host"))
                where.host = value;
            else if (key == QLatin1String("port"))
                where.port = value.toInt();
            else if (key == QLatin1String("user"))
                where.user = value;
            else if (key == QLatin1String("database"))
                where.database = value;
            else if (key == QLatin1String("schema"))
                where.schema = value;
        }
        c.openServer(where);
    }
    addRaceCascades(c);
    Tally tally;
    const QString tallyFile = QString::fromLocal8Bit(qgetenv("TERVENIX_STRESS_TALLY"));
    const int steps =
        race(c, quint32(qEnvironmentVariableIntValue("TERVENIX_STRESS_SEED")), tally, raceSeconds(), [&] {
            QFile ready(tallyFile + QStringLiteral(".gotowy"));
            if (!ready.open(QIODevice::WriteOnly))
                ADD_FAILURE() << "nie można zapisać znaku gotowości";
        });
    c.close();
    QJsonObject done = tally.toJson();
    done.insert(QStringLiteral("steps"), steps);
    QFile out(tallyFile);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QJsonDocument(done).toJson());
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, TwoComputersStressTest, tvx::test::kBothEngines, tvx::test::engineName);
