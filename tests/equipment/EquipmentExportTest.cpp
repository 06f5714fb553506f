#include "EquipmentFixture.h"

#include "equipment/EquipmentDocuments.h"
#include "equipment/EquipmentQueries.h"
#include "platform/data/Query.h"
#include "platform/data/Table.h"
#include "platform/rtf/RtfError.h"
#include "platform/system/Cp1250.h"
#include "platform/system/Paths.h"

#include <QDir>
#include <QFile>

namespace {

using namespace tvx::equipment;

class EquipmentExportTest : public tvx::test::EquipmentFixture {
protected:
    void SetUp() override
    {
        EquipmentFixture::SetUp();
        ASSERT_TRUE(tvx::paths::prepareHome());
        connection().exec(QStringLiteral("DELETE FROM WYPZLEC"));
        for (const char* t : {"WZORCOWANIA", "KONSERWACJA", "SPROKRESOWE", "WYPDLAMETODY", "WYPOSAZENIE"})
            connection().exec(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        path = home.file(QStringLiteral("TEMP/spis.rtf"));
    }

    QString exported(tvx::data::Query& list)
    {
        const tvx::registers::RegisterExportForm form = equipmentListExport(list);
        tvx::registers::writeRegisterExport(form.content(), path);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromLatin1(f.readAll());
    }

    std::unique_ptr<tvx::data::Query> list()
    {
        auto q = std::make_unique<tvx::data::Query>(connection(), equipmentListSql({}, connection().dialect()).sql);
        q->open();
        return q;
    }

    QString path;
};

TEST_F(EquipmentExportTest, TheListExportMarksControlsAndIntervalsAsTheLaboratoryReadsThem)
{
    makeItem({.name = QStringLiteral("Pompa"), .inventory = QStringLiteral("1"), .calibrated = true,
              .calibrationMonths = QVariant(), .checked = false, .checkMonths = 6});
    makeItem({.name = QStringLiteral("Miernik"), .inventory = QStringLiteral("2"), .calibrated = true,
              .calibrationMonths = 24, .checked = true, .checkMonths = 6});
    const auto q = list();
    const QString rtf = exported(*q);
    // Pompa: subject to calibration without an interval, not to checks though one is stored.
    const qsizetype first = rtf.indexOf(QStringLiteral("Pompa"));
    const qsizetype second = rtf.indexOf(QStringLiteral("Miernik"));
    ASSERT_GT(first, 0);
    ASSERT_GT(second, first);
    const QString pompa = rtf.mid(first, second - first);
    const QString miernik = rtf.mid(second);
    EXPECT_TRUE(pompa.contains(QStringLiteral("{X\\cell}")));
    EXPECT_TRUE(pompa.contains(QStringLiteral("{0\\cell}")));
    EXPECT_TRUE(pompa.contains(QStringLiteral("{--\\cell}")));
    EXPECT_TRUE(miernik.contains(QStringLiteral("{24\\cell}")));
    EXPECT_TRUE(miernik.contains(QStringLiteral("{6\\cell}")));
    EXPECT_TRUE(rtf.contains(QStringLiteral("{2\\cell}"))); // the second row's number
    EXPECT_TRUE(rtf.trimmed().endsWith(QLatin1Char('}')));
}

TEST_F(EquipmentExportTest, PolishLettersAndRtfCharactersOfTheDatabaseAreEscapedInEveryMode)
{
    makeItem({.name = QStringLiteral("Łódź {wzorzec} \\ ż"), .inventory = QStringLiteral("1")});
    const struct {
        tvx::WordMode mode;
        QString phrase;
        QString letter; // "Ł" as written
    } modes[] = {{tvx::WordMode::Word7OrOlder, {}, QString(QChar(0xA3))},
                 {tvx::WordMode::Newer, {}, QStringLiteral("{\\f16 \\'a3}")},
                 {tvx::WordMode::Advanced, QStringLiteral("{\\f2"), QStringLiteral("{\\f2 \\'a3}")}};
    for (const auto& m : modes) {
        tvx::settings().wordMode = m.mode;
        tvx::settings().phrase = m.phrase;
        const auto q = list();
        const QString rtf = exported(*q);
        EXPECT_TRUE(rtf.contains(m.letter)) << int(m.mode);
        if (m.mode != tvx::WordMode::Word7OrOlder) {
            EXPECT_FALSE(rtf.contains(QChar(0xA3))) << int(m.mode);
        }
        EXPECT_TRUE(rtf.contains(QStringLiteral("\\{wzorzec\\} \\\\"))) << int(m.mode);
    }
}

TEST_F(EquipmentExportTest, AnEmptyListExportsTheHeadAndTailOnly)
{
    const auto q = list();
    const QString rtf = exported(*q);
    EXPECT_TRUE(rtf.contains(QStringLiteral("SPIS WYPOSA")));
    EXPECT_FALSE(rtf.contains(QStringLiteral("<NAZWA>")));
    EXPECT_EQ(rtf.count(QStringLiteral("\\row")), 1); // the heading row alone
}

TEST_F(EquipmentExportTest, AMissingFragmentStopsTheExportAndLeavesTheOldFile)
{
    makeItem({.name = QStringLiteral("Pompa"), .inventory = QStringLiteral("1")});
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("poprzedni");
    old.close();
    ASSERT_TRUE(QFile::remove(QDir(tvx::paths::templatesDir()).filePath(QStringLiteral("DOKUMENTY/SpisWyposazeniaC.rtf"))));
    const auto q = list();
    EXPECT_THROW(tvx::registers::writeRegisterExport(equipmentListExport(*q).content(), path), tvx::rtf::RtfError);
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("poprzedni"));
}

TEST_F(EquipmentExportTest, AFragmentLackingTheFieldsItsWriterFillsIsRefusedByName)
{
    makeItem({.name = QStringLiteral("Pompa"), .inventory = QStringLiteral("1")});
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("poprzedni");
    old.close();
    // The row fragment emptied to a balanced group: valid RTF, but no place for any item.
    QFile row(QDir(tvx::paths::templatesDir()).filePath(QStringLiteral("DOKUMENTY/SpisWyposazeniaB.rtf")));
    ASSERT_TRUE(row.open(QIODevice::WriteOnly | QIODevice::Truncate));
    row.write("{}\r\n");
    row.close();
    const auto q = list();
    try {
        tvx::registers::writeRegisterExport(equipmentListExport(*q).content(), path);
        ADD_FAILURE() << "an export without its rows was written";
    } catch (const tvx::rtf::RtfError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Fragment SpisWyposazeniaB.rtf"))) << e.what();
        EXPECT_TRUE(e.message().contains(QStringLiteral("<NAZWA>"))) << e.what();
    }
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("poprzedni"));
}

TEST_F(EquipmentExportTest, TheScheduleExportWritesDashesForControlsTheItemIsNotSubjectTo)
{
    const qint64 item = makeItem({.name = QStringLiteral("Pompa"), .inventory = QStringLiteral("L/1"),
                                  .calibrated = true, .calibrationMonths = 12});
    calibration(item, QDate(2025, 2, 17), QDate(2026, 2, 17));
    maintenance(item, QDate(2025, 6, 1), QDate(2025, 12, 1)); // recorded, but not a control of this item
    const SqlText sql = scheduleSql({}, QDate(2026, 1, 1), connection().dialect());
    tvx::data::Query schedule(connection(), sql.sql);
    schedule.open();
    tvx::registers::writeRegisterExport(scheduleExport(schedule, ScheduleScope::Both).content(), path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString rtf = QString::fromLatin1(f.readAll());
    EXPECT_TRUE(rtf.contains(QStringLiteral("{17.02.2025\\cell}")));
    EXPECT_TRUE(rtf.contains(QStringLiteral("{17.02.2026\\cell}")));
    EXPECT_FALSE(rtf.contains(QStringLiteral("01.12.2025")));
    EXPECT_EQ(rtf.count(QStringLiteral("{--\\cell}")), 4); // the four maintenance placeholders
}

TEST_F(EquipmentExportTest, TheWorkLogExportListsEachTestDateWithTheChecksAndTheirConclusions)
{
    const qint64 item = makeItem({.name = QStringLiteral("Miernik"), .inventory = QStringLiteral("L/9")});
    const qint64 line = assignToNewLine(item, QStringLiteral("HS"), QStringLiteral("Z/77"));
    position(QStringLiteral("HALZLEC"), line, QStringLiteral("2026-02-03"));
    position(QStringLiteral("HALZLEC"), line, QStringLiteral("2026-02-05"));
    tvx::data::Table equipment(connection(), QStringLiteral("WYPOSAZENIE"));
    equipment.open();
    ASSERT_TRUE(equipment.locate(QStringLiteral("NumerRec"), item));
    const SqlText sql = workLogSql({QStringLiteral("HALZLEC")}, {}, {}, connection().dialect());
    tvx::data::Query log(connection(), sql.sql);
    log.setParam(QStringLiteral("NumerRec"), item);
    log.open();
    tvx::registers::writeRegisterExport(workLogExport(equipment, log).content(), path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString rtf = QString::fromLatin1(f.readAll());
    EXPECT_TRUE(rtf.contains(QStringLiteral("L/9")));
    EXPECT_TRUE(rtf.contains(QStringLiteral("{03.02.2026\\cell}")));
    EXPECT_TRUE(rtf.contains(QStringLiteral("{05.02.2026\\cell}")));
    EXPECT_EQ(rtf.count(QStringLiteral("{Z/77\\cell}")), 2);
    EXPECT_EQ(rtf.count(QStringLiteral("{sprawny\\cell}")), 2);
    EXPECT_EQ(rtf.count(QStringLiteral("{nie sprawny\\cell}")), 2);
}

} // namespace
