#include "platform/system/ScriptedInteraction.h"

#include <gtest/gtest.h>

using tvx::Interaction;
using tvx::ScriptedInteraction;

TEST(ScriptedInteraction, AnswersInOrderAndClosedWhenUnscripted)
{
    ScriptedInteraction ui;
    ui.answerKomunikat(Interaction::No);
    EXPECT_EQ(tvx::interaction().komunikat("a", Interaction::ThreeButtons, "Tak"), Interaction::No);
    EXPECT_EQ(tvx::interaction().komunikat("b", Interaction::FirstOnly, "O.K."), Interaction::Closed);
    tvx::interaction().error("c", 10310);
    ASSERT_EQ(ui.shown().size(), 3);
    EXPECT_EQ(ui.texts(), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(ui.shown()[2].helpContext, 10310);
}
