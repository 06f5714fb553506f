#include "DialogDriver.h"

#include "platform/widgets/TKomunikat.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using tvx::test::clickChild;
using tvx::test::whenShown;
using tvx::widgets::TKomunikat;

namespace {

struct PressCase {
    int mode;
    const char* button;
    int result;
};

void PrintTo(const PressCase& c, std::ostream* os)
{
    *os << "mode " << c.mode << ", " << c.button;
}

class KomunikatPress : public ::testing::TestWithParam<PressCase> {};

TEST_P(KomunikatPress, ReturnsTheCodeOfThePressedButton)
{
    const PressCase c = GetParam();
    whenShown<TKomunikat>([c](TKomunikat* d) { clickChild<QPushButton>(d, c.button); });
    EXPECT_EQ(TKomunikat::ask(nullptr, QStringLiteral("Pytanie"), c.mode, QStringLiteral("Tak")), c.result);
}

INSTANTIATE_TEST_SUITE_P(EveryModeAndButton, KomunikatPress,
                         ::testing::Values(PressCase{0, "firstButton", 1}, PressCase{0, "noButton", 2},
                                           PressCase{0, "cancelButton", 3}, PressCase{1, "firstButton", 1},
                                           PressCase{2, "firstButton", 1}, PressCase{2, "noButton", 2}),
                         [](const ::testing::TestParamInfo<PressCase>& tested) {
                             return "Mode" + std::to_string(tested.param.mode) + "_" + tested.param.button;
                         });

QStringList captionsShown(TKomunikat* d)
{
    QStringList out;
    for (const char* name : {"firstButton", "noButton", "cancelButton"})
        if (auto* b = d->findChild<QPushButton*>(QLatin1String(name)); b && b->isVisible())
            out << b->text();
    return out;
}

TEST(Komunikat, EachModeShowsItsButtonsInARow)
{
    const QList<QPair<int, QStringList>> cases{
        {0, {QStringLiteral("Tak"), QStringLiteral("Nie"), QStringLiteral("Anuluj")}},
        {1, {QStringLiteral("O.K.")}},
        {2, {QStringLiteral("Tak"), QStringLiteral("Nie")}},
    };
    for (const auto& [mode, expected] : cases) {
        TKomunikat d(QStringLiteral("Tekst"), mode, expected.first());
        d.show();
        EXPECT_EQ(captionsShown(&d), expected) << "mode " << mode;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Komunikat"));
    }
}

TEST(Komunikat, CloseBoxGivesFour)
{
    whenShown<TKomunikat>([](TKomunikat* d) { d->close(); });
    EXPECT_EQ(TKomunikat::ask(nullptr, QStringLiteral("Pytanie"), 0, QStringLiteral("Tak")), 4);
}

TEST(Komunikat, EscapeCountsAsTheCloseBox)
{
    whenShown<TKomunikat>([](TKomunikat* d) { QTest::keyClick(d, Qt::Key_Escape); });
    EXPECT_EQ(TKomunikat::ask(nullptr, QStringLiteral("Pytanie"), 2, QStringLiteral("Tak")), 4);
}

TEST(Komunikat, CarriageReturnInTheTextBreaksTheLine)
{
    TKomunikat d(QStringLiteral("Pierwsza linia.\rDruga linia."), 1, QStringLiteral("O.K."));
    auto* label = d.findChild<QLabel*>(QStringLiteral("textLabel"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Pierwsza linia.\nDruga linia."));
    EXPECT_TRUE(label->wordWrap());
    EXPECT_TRUE(label->alignment().testFlag(Qt::AlignHCenter));
}

} // namespace
