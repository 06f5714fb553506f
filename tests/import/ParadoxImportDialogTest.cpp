#include "ImportTestSupport.h"
#include "LaboratoryTables.h"

#include "app/ParadoxImportDialog.h"
#include "db/DatabaseArchive.h"
#include "platform/system/AppSettings.h"
#include "platform/system/ScriptedInteraction.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTemporaryDir>

namespace {

class ParadoxImportDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tvx::settings() = tvx::AppSettings{};
        tvx::setInteraction(&ui);
        tvx::app::registerModules(module);
        module.connectLocal();
        tvx::test::writeLaboratory(tables.path());
    }
    void TearDown() override { tvx::setInteraction(nullptr); }

    tvx::test::TempHome home;
    tvx::ScriptedInteraction ui;
    tvx::db::DatabaseModule module;
    QTemporaryDir tables;
    QTemporaryDir out;
};

TEST_F(ParadoxImportDialogTest, ImportsIntoANewFileShowsTheReportAndLeavesTheDatabaseInUseAlone)
{
    const qint64 clients = tvx::test::rowCount(module.connection(), QStringLiteral("KLIENT"));
    tvx::app::ParadoxImportDialog dialog(module);
    dialog.sourceFolder()->setText(tables.path());
    dialog.targetFolder()->setText(out.path());
    ASSERT_TRUE(dialog.run()) << ui.texts().join('|').toStdString();
    EXPECT_EQ(dialog.progress()->value(), 100);
    EXPECT_TRUE(dialog.report()->toPlainText().contains(
        QStringLiteral("HALZLEC.DB -> HALZLEC: odczytano wierszy: 1, zaimportowano: 1")))
        << dialog.report()->toPlainText().toStdString();
    ASSERT_FALSE(ui.texts().isEmpty());
    EXPECT_TRUE(ui.texts().last().contains(QStringLiteral("„Przywróć”"))) << ui.texts().last().toStdString();
    EXPECT_TRUE(QFile::exists(tvx::db::archiveFileIn(out.path())));
    EXPECT_EQ(tvx::test::rowCount(module.connection(), QStringLiteral("KLIENT")), clients);
    // The file is a whole database of this program, ready for " Przywróć".
    EXPECT_NO_THROW(tvx::db::checkArchive(tvx::db::archiveFileIn(out.path()), module.schema()));
}

TEST_F(ParadoxImportDialogTest, ARefusedImportIsShownAsAnErrorWithTheFileName)
{
    ASSERT_TRUE(QFile::remove(QDir(tables.path()).filePath(QStringLiteral("zlecenie.MB"))));
    tvx::app::ParadoxImportDialog dialog(module);
    dialog.sourceFolder()->setText(tables.path());
    dialog.targetFolder()->setText(out.path());
    EXPECT_FALSE(dialog.run());
    ASSERT_FALSE(ui.texts().isEmpty());
    EXPECT_TRUE(ui.texts().last().contains(QStringLiteral("zlecenie.MB"))) << ui.texts().last().toStdString();
    EXPECT_FALSE(QFile::exists(tvx::db::archiveFileIn(out.path())));
}

TEST_F(ParadoxImportDialogTest, TheFolderOfTheDatabaseInUseIsNotATarget)
{
    tvx::app::ParadoxImportDialog dialog(module);
    dialog.sourceFolder()->setText(tables.path());
    dialog.targetFolder()->setText(QFileInfo(module.connection().filePath()).absolutePath());
    EXPECT_FALSE(dialog.run());
    ASSERT_FALSE(ui.texts().isEmpty());
    EXPECT_TRUE(ui.texts().last().contains(QStringLiteral("Wskaż inny folder")))
        << ui.texts().last().toStdString();
}

} // namespace
