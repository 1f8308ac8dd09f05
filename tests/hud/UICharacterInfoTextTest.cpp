// Tests of the floating info text: health messages merge while one of the same sign shows, everything
// else queues, and switching the widget off waits for the queue.
#include "hud/UICharacterInfoText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "board/HealthText.h"
#include "engine/content/SourceDataDir.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "support/WorldFixture.h"

using game::UICharacterInfoText;

// Feeds messages to the floating text and steps the world until they have been shown. Activate
// shows, merges or queues a message, the widget works through its queue as frames pass, and
// isIdle() tells when nothing is left. Loops and waits are limited to five seconds of steps, so a
// message that never ends fails the test instead of hanging it.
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
        // The amount is checked only after a match; what a refused text leaves in it is not part
        // of the contract. A loss yields its size without the sign, so "-3 HP!" gives 3.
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
    // Same sign as the text on show, so it is added at once, without a Step: 5 + 3 = 8.
    widget->Activate("+3 HP!");
    EXPECT_EQ(widget->shownText(), "+8 HP!");
    EXPECT_TRUE(widget->queuedMessages().empty());
    // The opposite sign is not netted against the +8, and "Poisoned" has no number to add, so both
    // wait.
    widget->Activate("-4 HP!");
    widget->Activate("Poisoned");
    EXPECT_EQ(widget->queuedMessages().size(), 2u);
    EXPECT_FALSE(widget->isIdle());

    // Starts with the text already on show. The loop then notes a text when it differs from the
    // last one and skips the blank moments between messages.
    std::vector<std::string> shown{widget->shownText()};
    for (int i = 0; i < 5 * 64 && !widget->isIdle(); ++i) {
        Step();
        if (!widget->shownText().empty() && widget->shownText() != shown.back())
            shown.push_back(widget->shownText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"+8 HP!", "-4 HP!", "Poisoned"}));
    EXPECT_TRUE(widget->isIdle());
}

// The health texts speak the player's language, and merging reads them back in it.
TEST_F(UICharacterInfoTextTest, HealthTextsAreLocalisedAndStillMerge) {
    ASSERT_TRUE(
        engine::Localization::LoadFolder(std::filesystem::path(VQZ_SOURCE_DATA_DIR) / "Localization"));
    struct Case {
        const char* language;
        // The French text has a space before the closing mark, so merging cannot rely on the
        // English ending.
        std::string gain, loss, merged;
    } cases[] = {
        {"English", "+5 HP!", "-4 HP!", "+8 HP!"},
        {"German", "+5 LP!", "-4 LP!", "+8 LP!"},
        {"French", "+5 PV !", "-4 PV !", "+8 PV !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // Has to come before the HealthText calls, which build their text in the current language.
        engine::Localization::SetLanguage(c.language);
        EXPECT_EQ(game::HealthText::Of(5), c.gain);
        EXPECT_EQ(game::HealthText::Of(-4), c.loss);
        UICharacterInfoText* widget = MakeWidget();
        widget->Activate(game::HealthText::Of(5));
        Step();
        widget->Activate(game::HealthText::Of(3));
        EXPECT_EQ(widget->shownText(), c.merged);
        widget->Activate(game::HealthText::Of(-4));
        ASSERT_EQ(widget->queuedMessages().size(), 1u) << "a loss does not merge";
        EXPECT_EQ(widget->queuedMessages().front(), c.loss);
        // Each language gets a new widget, so the loss still queued here cannot show up in the
        // next round.
        engine::Destroy(widget->gameObject());
    }
    engine::Localization::SetLanguage("English");
    // The loaded terms would otherwise stay for later tests in the same process.
    engine::Localization::Clear();
}

TEST_F(UICharacterInfoTextTest, DeactivateAndDisableShowsTheQueueFirst) {
    UICharacterInfoText* widget = MakeWidget();
    widget->Activate("First");
    widget->Activate("Second");
    // Called with both messages still to come. The object must stay active until they have been
    // shown, so one Step later it is still on.
    widget->DeactivateAndDisable();
    Step();
    EXPECT_TRUE(widget->gameObject()->activeSelf());
    EXPECT_TRUE(StepUntil([&] { return !widget->gameObject()->activeSelf(); }, 5 * 64));
    EXPECT_TRUE(widget->queuedMessages().empty());
}

// A conversation hides the HUD in the middle of a message: the message still ends, and the next one shows.
TEST_F(UICharacterInfoTextTest, AMessageCutShortBySwitchingTheWidgetOffEndsWhenItComesBack) {
    UICharacterInfoText* widget = MakeWidget();
    widget->Activate("CLOSE SHOT");
    widget->Activate("Critical!");
    // A few frames, so the first message is on show but not finished when the widget goes off.
    Step(4);
    ASSERT_EQ(widget->shownText(), "CLOSE SHOT");
    widget->gameObject()->SetActive(false);
    // Ten seconds switched off, longer than the five allowed below for showing everything that
    // remains.
    Step(10 * 64);
    widget->gameObject()->SetActive(true);
    std::vector<std::string> shown;
    for (int i = 0; i < 5 * 64 && !widget->isIdle(); ++i) {
        Step();
        // shown starts empty here, so that is tested first: back() on an empty vector is
        // undefined.
        if (!widget->shownText().empty() && (shown.empty() || widget->shownText() != shown.back()))
            shown.push_back(widget->shownText());
    }
    EXPECT_TRUE(widget->isIdle()) << "the message stands for good";
    EXPECT_EQ(widget->shownText(), "");
    EXPECT_EQ(shown.back(), "Critical!") << "the queued message showed after it";
}
