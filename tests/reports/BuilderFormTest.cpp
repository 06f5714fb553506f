#include "ReportsFixture.h"

#include "platform/rtf/PolishEscaper.h"
#include "reports/ReportBuilderForm.h"

#include <QDir>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

using tvx::Interaction;
using tvx::ScriptedInteraction;
using tvx::reports::ReportTarget;
using tvx::reports::ReportBuilderForm;

namespace {

class BuilderFormTest : public tvx::test::ReportsFixture {
protected:
    void SetUp() override
    {
        ReportsFixture::SetUp();
        order = sampleOrder();
    }
    std::unique_ptr<ReportBuilderForm> builder(const ReportTarget& target)
    {
        auto form = std::make_unique<ReportBuilderForm>(*module, target, &bar);
        ui.clear();
        return form;
    }
    static void create(ReportBuilderForm& form) { form.createButton()->click(); }
    int shellOpens() const
    {
        int n = 0;
        for (const auto& s : ui.shown())
            n += s.kind == ScriptedInteraction::Shown::Kind::Shell;
        return n;
    }

    qint64 order = 0;
    QProgressBar bar;
};

TEST_F(BuilderFormTest, ProposesTheClientsNameMadeSafeInTheReportFolder)
{
    const qint64 awkward = makeOrder(QStringLiteral("Huta: \"Stal/Żelazo\""), QStringLiteral("1/2027"));
    EXPECT_EQ(builder(ReportTarget::wholeOrder(awkward))->pathEdit()->text(),
              QDir(tvx::paths::tempDir()).filePath(QStringLiteral("Huta_ _Stal_Żelazo_.rtf")));
    tvx::settings().reportDirectory = home.file(QStringLiteral("Raporty"));
    EXPECT_EQ(builder(ReportTarget::wholeOrder(awkward))->pathEdit()->text(),
              QDir(home.file(QStringLiteral("Raporty"))).filePath(QStringLiteral("Huta_ _Stal_Żelazo_.rtf")));

    auto form = builder(ReportTarget::wholeOrder(awkward));
    ui.answerPath(home.file(QStringLiteral("wybrany")));
    form->findChild<QToolButton*>(QStringLiteral("choose"))->click();
    EXPECT_EQ(form->pathEdit()->text(), home.file(QStringLiteral("wybrany.rtf")));
}

TEST_F(BuilderFormTest, AnExistingFileIsReplacedOnlyAfterTheUserAgrees)
{
    auto form = builder(ReportTarget::wholeOrder(order));
    const QString path = reportPath();
    form->pathEdit()->setText(path);
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("stary plik");
    }
    ui.answerKomunikat(Interaction::No);
    create(*form);
    EXPECT_EQ(readBytes(path), QByteArray("stary plik"));
    ASSERT_EQ(ui.texts().size(), 1);
    EXPECT_TRUE(ui.texts().first().contains(QStringLiteral("już istnieje")));

    ui.answerKomunikat(Interaction::First); // replace
    ui.answerKomunikat(Interaction::First); // open the report
    create(*form);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(tvx::rtf::RtfScanner::checkDocument(readReport(path)).ok);
    EXPECT_EQ(
        ui.texts().last(),
        QStringLiteral("Przygotowano sprawozdanie z badań: %1\rCzy chcesz otworzyć sprawozdanie.").arg(path));
    EXPECT_EQ(shellOpens(), 1);
    EXPECT_EQ(ui.shown().last().text, path);
    EXPECT_EQ(form->result(), QDialog::Accepted);
}

TEST_F(BuilderFormTest, AFailedRunLeavesNothingForTheNextRun)
{
    const QString fragment = QDir(tvx::paths::templatesDir()).filePath(QStringLiteral("KLIENTOPIS.rtf"));
    const QString aside = fragment + QStringLiteral(".odlozony");
    ASSERT_TRUE(QFile::rename(fragment, aside));
    auto form = builder(ReportTarget::wholeOrder(order));
    const QString path = reportPath();
    form->pathEdit()->setText(path);

    create(*form);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(QStringLiteral("KLIENTOPIS.rtf"))) << errors.first().toStdString();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(bar.isHidden());
    EXPECT_EQ(shellOpens(), 0);

    ASSERT_TRUE(QFile::rename(aside, fragment));
    create(*form);
    EXPECT_EQ(errors.size(), 1);
    const QString text = readReport(path);
    EXPECT_EQ(text.count(QStringLiteral("{\\rtf1")), 1);
    EXPECT_TRUE(tvx::rtf::RtfScanner::checkDocument(text).ok);
    EXPECT_TRUE(bar.isHidden());
    // The progress list shows this run only, every stage done.
    QTreeWidget* list = form->progressList();
    ASSERT_GT(list->topLevelItemCount(), 0);
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("Przygotowanie danych"));
    EXPECT_EQ(list->findItems(QStringLiteral("Przygotowanie danych"), Qt::MatchExactly).size(), 1);
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        EXPECT_EQ(list->topLevelItem(i)->text(1), QStringLiteral("Gotowe"))
            << list->topLevelItem(i)->text(0).toStdString();
    EXPECT_FALSE(
        list->findItems(QStringLiteral("Tabele - Hałas ekspozycja 8 godzinna"), Qt::MatchExactly).isEmpty());
}

TEST_F(BuilderFormTest, TheUserIsToldWhenThePhraseCannotBeUsed)
{
    tvx::settings().wordMode = tvx::WordMode::Advanced;
    tvx::settings().phrase = QStringLiteral("{\\f16 ");
    auto form = builder(ReportTarget::line(0, scopeLine(order, QStringLiteral("HS"))));
    form->pathEdit()->setText(reportPath());
    create(*form);
    const QString expected =
        tvx::rtf::PolishEscaper(tvx::WordMode::Advanced, tvx::settings().phrase).message();
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_TRUE(ui.texts().contains(expected)) << ui.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(tvx::rtf::RtfScanner::checkDocument(readReport(reportPath())).ok);
}

} // namespace
