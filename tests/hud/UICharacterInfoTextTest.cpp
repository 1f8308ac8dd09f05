// Tests of the floating info text: health messages merge while one of the same sign shows, everything
// else queues, and switching the widget off waits for the queue.
#include "hud/UICharacterInfoText.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "support/WorldFixture.h"

using game::UICharacterInfoText;

class UICharacterInfoTextTest : public testing_support::WorldFixture {
protected:
    UICharacterInfoText* MakeWidget() {
        auto* widget = engine::SceneObject::Create("Info")->AddComponent<UICharacterInfoText>();
        widget->Init(nullptr);
        return widget;
    }
};

TEST(UICharacterInfoText, SimpleHealthMessagesNeedSignNumberAndClosingMark) {
    struct Case {
        const char* text;
        bool positive, negative;
        int amount;
    } cases[] = {
        {"+12 HP!", true, false, 12}, {"-3 HP!", false, true, 3}, {"+5 HP", false, false, 0},
        {"+x HP!", false, false, 0},  {"HP!", false, false, 0},   {"Stunned", false, false, 0},
    };
    for (const Case& c : cases) {
        int amount = -1;
        EXPECT_EQ(UICharacterInfoText::StringIsSimpleHealthMessage(c.text, amount), c.positive) << c.text;
        if (c.positive) {
            EXPECT_EQ(amount, c.amount) << c.text;
        }
        EXPECT_EQ(UICharacterInfoText::StringIsSimpleHealthMessageNegative(c.text, amount), c.negative)
            << c.text;
        if (c.negative) {
            EXPECT_EQ(amount, c.amount) << c.text;
        }
    }
}

TEST_F(UICharacterInfoTextTest, HealthMessagesOfOneSignMergeWhileShowingOthersQueue) {
    UICharacterInfoText* widget = MakeWidget();
    widget->Activate("+5 HP!");
    Step();
    EXPECT_EQ(widget->shownText(), "+5 HP!");
    widget->Activate("+3 HP!");
    EXPECT_EQ(widget->shownText(), "+8 HP!");
    EXPECT_TRUE(widget->queuedMessages().empty());
    widget->Activate("-4 HP!");
    widget->Activate("Poisoned");
    EXPECT_EQ(widget->queuedMessages().size(), 2u);
    EXPECT_FALSE(widget->isIdle());

    std::vector<std::string> shown{widget->shownText()};
    for (int i = 0; i < 5 * 64 && !widget->isIdle(); ++i) {
        Step();
        if (!widget->shownText().empty() && widget->shownText() != shown.back())
            shown.push_back(widget->shownText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"+8 HP!", "-4 HP!", "Poisoned"}));
    EXPECT_TRUE(widget->isIdle());
}

TEST_F(UICharacterInfoTextTest, DeactivateAndDisableShowsTheQueueFirst) {
    UICharacterInfoText* widget = MakeWidget();
    widget->Activate("First");
    widget->Activate("Second");
    widget->DeactivateAndDisable();
    Step();
    EXPECT_TRUE(widget->gameObject()->activeSelf());
    EXPECT_TRUE(StepUntil([&] { return !widget->gameObject()->activeSelf(); }, 5 * 64));
    EXPECT_TRUE(widget->queuedMessages().empty());
}
