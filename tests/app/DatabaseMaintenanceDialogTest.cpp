#include "AppFixture.h"

#include "app/DatabaseMaintenanceDialog.h"
#include "db/DatabaseArchive.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

using tvx::app::DatabaseMaintenanceDialog;
using Operation = DatabaseMaintenanceDialog::Operation;

class MaintenanceDialogTest : public tvx::test::AppFixture {
protected:
    qint64 addClient(const QString& name)
    {
        return module->connection()
            .insert(QStringLiteral("INSERT INTO KLIENT (NazwaSkrocona, Adres) VALUES (?, 'ul. Długa 1')"), {name})
            .toLongLong();
    }
    void chooseFolder(DatabaseMaintenanceDialog& dialog, const QString& chosen)
    {
        ui.answerPath(chosen);
        dialog.findChild<QPushButton*>(QStringLiteral("browse"))->click();
    }

    QTemporaryDir folder;
};

TEST_F(MaintenanceDialogTest, EachDialogKeepsItsFormNameCaptionAndAction)
{
    const struct {
        Operation operation;
        const char *name, *caption, *action;
    } cases[] = {{Operation::Archive, "TForm3", "Archiwizacja (kopiowanie) bazy danych.", "Kopiuj"},
                 {Operation::Restore, "TForm119", "Przywróć bazę danych z kopii.", "Przywróć"},
                 {Operation::Repair, "TForm121", "Naprawa bazy danych.", "Napraw"},
                 {Operation::Pack, "TForm123", "Pakowanie tabel bazy danych.", "Pakuj"}};
    for (const auto& c : cases) {
        DatabaseMaintenanceDialog dialog(*module, c.operation);
        EXPECT_EQ(dialog.objectName(), QString::fromLatin1(c.name));
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(dialog.actionButton()->text(), QString::fromUtf8(c.action));
    }
}

TEST_F(MaintenanceDialogTest, TheCopyFolderIsChosenWithItsButtonOnlyAndLooksReadOnly)
{
    for (Operation operation : {Operation::Archive, Operation::Restore}) {
        DatabaseMaintenanceDialog dialog(*module, operation);
        dialog.show();
        QLineEdit* location = dialog.location();
        const QString before = location->text();
        QTest::mouseClick(location, Qt::LeftButton);
        QTest::keyClicks(location, QStringLiteral("C:\\Kopie"));
        EXPECT_EQ(location->text(), before);
        EXPECT_TRUE(location->isReadOnly());
        EXPECT_FALSE(location->hasFocus());
        EXPECT_EQ(location->focusPolicy(), Qt::NoFocus);
        // Shown on the window's colour, as a field that is not typed into.
        EXPECT_EQ(location->palette().color(QPalette::Base), dialog.palette().color(QPalette::Window));
    }
}

TEST_F(MaintenanceDialogTest, ArchiveAsksForAPlaceCopiesAndRemembersTheFolder)
{
    {
        DatabaseMaintenanceDialog dialog(*module, Operation::Archive);
        EXPECT_FALSE(dialog.run());
        EXPECT_EQ(ui.texts().value(0), QStringLiteral("Określ miejsce do którego chcesz skopiować tabele."));
        chooseFolder(dialog, folder.path() + QStringLiteral("/"));
        EXPECT_EQ(dialog.location()->text(), folder.path());
        EXPECT_TRUE(dialog.run());
        EXPECT_EQ(ui.texts().last(), QStringLiteral("Baza danych została skopiowana."));
        EXPECT_EQ(dialog.progress()->value(), 100);
        EXPECT_TRUE(QFileInfo::exists(tvx::db::archiveFileIn(folder.path())));
    }
    DatabaseMaintenanceDialog again(*module, Operation::Restore);
    EXPECT_EQ(again.location()->text(), folder.path());
    EXPECT_EQ(again.files()->count(), 1);
}

TEST_F(MaintenanceDialogTest, RestoreAsksTwiceAndBringsBackTheArchive)
{
    module->archive(folder.path());
    addClient(QStringLiteral("Dopisany po kopii"));
    const int clients = count(QStringLiteral("KLIENT"));
    DatabaseMaintenanceDialog dialog(*module, Operation::Restore);

    // A folder without an archive is refused and the place cleared.
    QTemporaryDir empty;
    chooseFolder(dialog, empty.path());
    EXPECT_TRUE(dialog.location()->text().isEmpty());
    EXPECT_EQ(ui.texts().last(), QStringLiteral("W podanej lokalizacji nie ma tabel bazy danych."));
    EXPECT_FALSE(dialog.run());
    EXPECT_EQ(ui.texts().last(), QStringLiteral("Określ miejsce w którym znajdują się kopia bazy danych."));

    chooseFolder(dialog, folder.path());
    ui.answerKomunikat(tvx::Interaction::First);
    ui.answerKomunikat(tvx::Interaction::No);
    EXPECT_FALSE(dialog.run());
    EXPECT_EQ(count(QStringLiteral("KLIENT")), clients);

    ui.answerKomunikat(tvx::Interaction::First);
    ui.answerKomunikat(tvx::Interaction::First);
    EXPECT_TRUE(dialog.run());
    EXPECT_EQ(ui.texts().last(), QStringLiteral("Kopia została przywrócona."));
    EXPECT_EQ(count(QStringLiteral("KLIENT")), clients - 1);
    EXPECT_EQ(module->clients().recordCount(), clients - 1);
}

TEST_F(MaintenanceDialogTest, RepairAndPackReportTheirOutcomeOrStopWhenAnotherComputerIsConnected)
{
    {
        tvx::db::DatabaseModule other(QStringLiteral("drugi komputer"));
        other.connectAtStart(tvx::settings(), ui);
        for (Operation o : {Operation::Repair, Operation::Pack}) {
            DatabaseMaintenanceDialog dialog(*module, o);
            EXPECT_FALSE(dialog.run());
            ASSERT_FALSE(ui.texts().isEmpty());
            EXPECT_TRUE(ui.texts().last().contains(QStringLiteral("Problem z otwarciem bazy danych w trybie "
                                                                  "wyłączności")))
                << ui.texts().last().toStdString();
        }
    }
    DatabaseMaintenanceDialog repair(*module, Operation::Repair);
    EXPECT_TRUE(repair.run());
    EXPECT_TRUE(ui.texts().last().startsWith(QStringLiteral("Naprawa / restrukturyzacja bazy danych zakończona.")));
    EXPECT_TRUE(ui.texts().last().contains(QStringLiteral("nie wykazało błędów")));
    DatabaseMaintenanceDialog pack(*module, Operation::Pack);
    EXPECT_TRUE(pack.run());
    EXPECT_TRUE(ui.texts().last().startsWith(QStringLiteral("Pakowanie tabel bazy danych zakończone.")));
    EXPECT_EQ(pack.progress()->value(), 100);
}

} // namespace
