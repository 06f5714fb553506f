#include "db/CoreSchema.h"
#include "db/SampleData.h"
#include "platform/data/Schema.h"
#include "support/TempHome.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

using tvx::data::Schema;

namespace {

const char* const kConnection = "core-schema-test";

class CoreSchemaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tvx::db::addCoreSchema(schema);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
        db.setDatabaseName(home.file(QStringLiteral("tervenix.sqlite")));
        ASSERT_TRUE(db.open());
    }
    void TearDown() override { QSqlDatabase::removeDatabase(kConnection); }

    QSqlDatabase db() const { return QSqlDatabase::database(kConnection); }

    void createFreshDatabase()
    {
        QSqlDatabase d = db();
        schema.apply(d);
        ASSERT_TRUE(d.transaction());
        tvx::db::insertFreshDatabaseRows(d);
        ASSERT_TRUE(d.commit());
    }

    QVariant scalar(const QString& sql) const
    {
        QSqlQuery q(db());
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        return q.next() ? q.value(0) : QVariant();
    }

    tvx::test::TempHome home;
    Schema schema;
};

TEST_F(CoreSchemaTest, EveryLookupAndIndexNamesDeclaredFields)
{
    for (const auto& t : schema.tables()) {
        for (const auto& f : t.fields()) {
            if (!f.isLookup)
                continue;
            const auto* source = schema.table(f.lookup.lookupTable);
            ASSERT_NE(source, nullptr) << t.name().toStdString() << "." << f.name.toStdString();
            EXPECT_NE(t.field(f.lookup.keyField), nullptr) << f.name.toStdString();
            EXPECT_NE(source->field(f.lookup.lookupKey), nullptr) << f.name.toStdString();
            EXPECT_NE(source->field(f.lookup.resultField), nullptr) << f.name.toStdString();
        }
        for (const auto& ix : t.indexes())
            for (const QString& c : ix.fields)
                EXPECT_NE(t.field(c), nullptr) << t.name().toStdString() << " " << c.toStdString();
    }
}

TEST_F(CoreSchemaTest, FreshDatabaseHoldsSettingsRecordWithFirstOpenAndOneSampleLaboratory)
{
    createFreshDatabase();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM USTAWIENIA")).toInt(), 1);
    EXPECT_TRUE(scalar(QStringLiteral("SELECT FirstOpen FROM USTAWIENIA")).toBool());
    EXPECT_TRUE(scalar(QStringLiteral("SELECT ArchiwizujData FROM USTAWIENIA")).isNull());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM LABORATORIUM")).toInt(), 1);
    // Every field the laboratory form requires is filled, so the first test report is complete.
    for (const char* field : {"NazwaLaboratorium", "Adres", "NrCertyfikatu", "DataWydaniaCertyfikatu", "Telefon", "NIP"})
        EXPECT_FALSE(scalar(QStringLiteral("SELECT %1 FROM LABORATORIUM").arg(QLatin1String(field)))
                         .toString()
                         .isEmpty())
            << field;
}

TEST_F(CoreSchemaTest, SampleOrdersAreLinkedToSampleClients)
{
    createFreshDatabase();
    EXPECT_GE(scalar(QStringLiteral("SELECT COUNT(*) FROM KLIENT")).toInt(), 4);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZLECENIE WHERE NrKlienta NOT IN"
                                    " (SELECT NumerRec FROM KLIENT)"))
                  .toInt(),
              0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM KLIENT WHERE NumerRec NOT IN"
                                    " (SELECT NrKlienta FROM ZLECENIE)"))
                  .toInt(),
              0);
    // Submission methods come from the offered list, dates are ISO text.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZLECENIE WHERE SposobZgloszenia NOT IN"
                                    " (SELECT SposobZgloszenia FROM O_SPOSOBZGLOSZENIA)"))
                  .toInt(),
              0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZLECENIE"
                                    " WHERE DataPrzyjecia <> date(DataPrzyjecia)"))
                  .toInt(),
              0);
}

} // namespace
