// The talent terminal headless: the talent screen's back returns to it, and its own back closes it and
// tells the opener.
#include <gtest/gtest.h>

#include "shops/TalentGemScreensFixture.h"

using namespace game;
using talent_gem_screens_test::TalentGemScreensFixture;

namespace {

class UITalentTerminalTest : public TalentGemScreensFixture {};

TEST_F(UITalentTerminalTest, TheTalentScreenReturnsToTheTerminalWhoseBackClosesIt) {
    int closed = 0;
    terminal->Activate([&closed] { ++closed; });
    Step(30);
    ASSERT_TRUE(terminal->isActivated());
    EXPECT_TRUE(switcher->inSpecialCaseMode);
    terminal->ClickedPerks();
    Step(30);
    EXPECT_FALSE(terminal->isActivated());
    ASSERT_TRUE(perks->isActivated());
    EXPECT_EQ(switcher->currentPlayerType, PlayerType::Rose);

    switcher->KeyCancel();
    Step(30);
    EXPECT_FALSE(perks->isActivated());
    ASSERT_TRUE(terminal->isActivated()) << "back from the talents shows the terminal";
    EXPECT_EQ(closed, 0);

    switcher->KeyCancel();
    Step(30);
    EXPECT_FALSE(terminal->isActivated());
    EXPECT_FALSE(switcher->isActivated());
    EXPECT_EQ(closed, 1);
}

}  // namespace
