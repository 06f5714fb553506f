#include "PrintFixture.h"

#include "platform/print/PrintPath.h"
#include "platform/print/TWydruk.h"
#include "platform/system/ScriptedInteraction.h"

#include <QPointer>
#include <QPushButton>

#include <stdexcept>

using tvx::print::PrintPath;
using tvx::print::Report;
using tvx::print::TWydruk;

namespace {

// A report of `rows` rows; `alive` expires when the report is destroyed.
std::unique_ptr<Report> makeReport(int rows, std::weak_ptr<int>* alive = nullptr)
{
    auto r = std::make_unique<Report>(QStringLiteral("Karta pomiarów drgań"));
    auto sentinel = std::make_shared<int>(0);
    if (alive)
        *alive = sentinel;
    r->setRows(rows, [sentinel](int i) { *sentinel = i; });
    r->detail(200).text(0, 0, 100, 6, QStringLiteral("Pomiar"));
    return r;
}

struct Recorder {
    QList<int> steps;
    int finished = 0;
    PrintPath::Hooks hooks(std::function<void(TWydruk&)> show)
    {
        PrintPath::Hooks h;
        h.progress = [this](int p) { steps << p; };
        h.finished = [this] { ++finished; };
        h.show = std::move(show);
        return h;
    }
};

} // namespace

TEST(PrintPathTest, ReportsProgressShowsThePreviewAndDestroysReportAndPreviewAfterwards)
{
    tvx::ScriptedInteraction ui;
    Recorder rec;
    QPointer<TWydruk> shown;
    bool wasShown = false;
    std::weak_ptr<int> reportAlive;
    const bool done = PrintPath(rec.hooks([&](TWydruk& preview) {
                          shown = &preview;
                          wasShown = true;
                          EXPECT_EQ(TWydruk::current(), &preview);
                          EXPECT_EQ(preview.pageCount(), 3);
                          EXPECT_EQ(preview.report().title, QStringLiteral("Karta pomiarów drgań"));
                          EXPECT_EQ(rec.steps, QList<int>({5, 10, 20, 40, 75, 85, 95}));
                          EXPECT_EQ(rec.finished, 0);
                      })).run([&] { return makeReport(3, &reportAlive); });
    EXPECT_TRUE(done);
    ASSERT_TRUE(wasShown);
    EXPECT_TRUE(shown.isNull());
    EXPECT_TRUE(reportAlive.expired());
    EXPECT_EQ(TWydruk::current(), nullptr);
    EXPECT_EQ(rec.finished, 1);
    EXPECT_TRUE(ui.texts().isEmpty());
}

TEST(PrintPathTest, SecondPrintWhileAPreviewIsOpenIsRefusedAndLeavesTheOpenOneAlone)
{
    tvx::ScriptedInteraction ui;
    Recorder first, second;
    bool secondReportMade = false;
    bool secondRan = true;
    PrintPath(first.hooks([&](TWydruk& preview) {
        preview.findChild<QPushButton*>(QStringLiteral("nextButton"))->click();
        secondRan =
            PrintPath(second.hooks([](TWydruk&) { ADD_FAILURE() << "a second preview was shown"; })).run([&] {
                secondReportMade = true;
                return makeReport(1);
            });
        EXPECT_EQ(TWydruk::current(), &preview);
        EXPECT_EQ(preview.pageCount(), 3);
        EXPECT_EQ(preview.currentPage(), 1);
    })).run([] { return makeReport(3); });

    EXPECT_FALSE(secondRan);
    EXPECT_FALSE(secondReportMade);
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Zamknij formularz z poprzednim podglądem wydruku")});
    EXPECT_EQ(second.steps, QList<int>{5});
    EXPECT_EQ(second.finished, 1);
    EXPECT_EQ(first.finished, 1);
}

TEST(PrintPathTest, FailingReportEndsTheProgressAndLeavesNoPreview)
{
    tvx::ScriptedInteraction ui;
    Recorder rec;
    EXPECT_THROW(PrintPath(rec.hooks([](TWydruk&) {
                     ADD_FAILURE() << "shown";
                 })).run([]() -> std::unique_ptr<Report> { throw std::runtime_error("brak danych"); }),
                 std::runtime_error);
    EXPECT_EQ(rec.steps, QList<int>({5, 10, 20}));
    EXPECT_EQ(rec.finished, 1);
    EXPECT_EQ(TWydruk::current(), nullptr);
}
