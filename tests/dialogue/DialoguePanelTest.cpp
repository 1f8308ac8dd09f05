// Comic panels: when a line fills its panel, bubbles, portraits, presets and the portrait motions.
#include "dialogue/DialoguePanel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "dialogue/DialogueFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using game::DialoguePanel;
using game::SpeechBubble;

namespace {

// Plays conversations through a DialogueController2 and inspects the DialoguePanel that receives
// each line: its bubbles, portrait and motions. The player is made anew before each test, so most
// tests only write a file, load it and count frames. A load does not fill the panel at once, which
// is why checks follow a number of Step calls. Motions are started directly on the panel and can
// be followed through the player's isAnimating flag.
class DialoguePanelTest : public testing_support::DialogueFixture {
protected:
    game::DialogueController2* player = nullptr;
    void SetUp() override {
        DialogueFixture::SetUp();
        player = MakePlayer();
    }
    SpeechBubble* Bubble(const std::string& panel, const std::string& id) {
        // The panel id must be one the player has, because the lookup goes straight through the
        // returned pointer.
        return Panel(player, panel)->GetSpeechBubbleFromLookup(id);
    }
};

TEST_F(DialoguePanelTest, APanelFillsTwoFramesAfterItsLine) {
    WriteConversation("Test/Fill", R"([{"Dialogue": "Hello", "CharacterName": "Rose",
                                        "CharacterPortrait": "RoseFullBody", "CharacterEmotion": "Smile"}])");
    player->LoadDialogue("Test/Fill", nullptr);
    // The file names neither panel nor bubble style, so the line goes to the defaults LeftBattle
    // and Default.
    SpeechBubble* bubble = Bubble("LeftBattle", "Default");
    ASSERT_TRUE(bubble);
    Step();
    // Text arriving after a single frame would be one frame early.
    EXPECT_NE(bubble->dialogueText->text(), "Hello");
    Step();
    EXPECT_EQ(bubble->dialogueText->text(), "Hello") << "filled at the end of the second frame";
    EXPECT_EQ(bubble->speakerText->text(), "Rose");
    DialoguePanel* panel = Panel(player, "LeftBattle");
    ASSERT_TRUE(panel->currentPortraitAsset);
    // The portrait object's name joins portrait and emotion with an underscore.
    EXPECT_EQ(panel->currentPortraitAsset->gameObject()->name, "RoseFullBody_Smile");
    EXPECT_FALSE(panel->portraitImage->enabled()) << "a full-body portrait replaces the picture";
}

TEST_F(DialoguePanelTest, TheSamePortraitStaysAndAnotherEmotionReplacesIt) {
    // The first two lines last zero seconds and pass without input. The third has the default
    // three seconds, so it is still showing at the last check.
    WriteConversation(
        "Test/Faces",
        R"([{"CharacterPortrait": "WolfFullBody", "CharacterEmotion": "Grin", "DurationSeconds": 0},
                                         {"CharacterPortrait": "WolfFullBody", "CharacterEmotion": "Grin", "DurationSeconds": 0},
                                         {"CharacterPortrait": "WolfFullBody", "CharacterEmotion": "Hurt", "Dialogue": "x"}])");
    player->LoadDialogue("Test/Faces", nullptr);
    DialoguePanel* panel = Panel(player, "LeftBattle");
    Step(3);
    // The object itself is remembered, not its name: a portrait rebuilt with the same name would
    // fail the comparison below.
    engine::SceneObject* first =
        panel->currentPortraitAsset ? panel->currentPortraitAsset->gameObject() : nullptr;
    ASSERT_TRUE(first);
    Step(1);
    EXPECT_EQ(panel->currentPortraitAsset->gameObject(), first);
    Step(3);
    EXPECT_EQ(panel->currentPortraitAsset->gameObject()->name, "WolfFullBody_Hurt");
}

TEST_F(DialoguePanelTest, EmptyTextHidesThePanelsBubblesAndMissingPartsAreLogged) {
    engine::LogCapture log;
    WriteConversation("Test/Bits", R"([{"Dialogue": "speak", "BubbleStyle": "Shout"},
                                        {"Dialogue": "", "DurationSeconds": 0},
                                        {"Dialogue": "lost", "BubbleStyle": "Nowhere", "ZoomPreset": "Nearby",
                                         "CharacterPortrait": "RoseFullBody"}])");
    player->LoadDialogue("Test/Bits", nullptr);
    // 60 frames are less than a second, so the first line, with its default three seconds, is
    // still up when its bubble is checked.
    Step(60);
    EXPECT_TRUE(Bubble("LeftBattle", "Shout")->gameObject()->activeSelf());
    Submit();
    Step(4);
    // The empty line asks for the Default style, yet the Shout bubble closes too: empty text hides
    // bubbles of other styles as well.
    EXPECT_FALSE(Bubble("LeftBattle", "Shout")->gameObject()->activeSelf()) << "empty text hides the bubbles";
    EXPECT_FALSE(Bubble("LeftBattle", "Default")->gameObject()->activeSelf());
    Step(4);
    EXPECT_TRUE(log.Contains("Convo tried to find BubbleStyle Nowhere but none exists."));
    EXPECT_TRUE(log.Contains("Conversation expected zoom macro Nearby, but none exists in panel."));
    EXPECT_TRUE(Panel(player, "LeftBattle")->currentPortraitAsset) << "the rest of the line still shows";
}

TEST_F(DialoguePanelTest, PortraitMotionsMoveByTheirOffsetsWithTheirEasing) {
    // Offsets are relative to the rest place. SlightLeft ends 0.25 to the left and stays there,
    // GentleRight goes 0.25 to the right and comes back, and EntryLeft starts 1 to the left and
    // ends at rest.
    struct Case {
        const char* anim;
        engine::Vec3 offset;  // from the rest place at the end of the forward motion
        float seconds;
        bool easesOut;  // more than half of the way at half time
        bool entry;
        bool returns;  // back at its place at the end
    } cases[] = {
        {"SlightLeft", {-0.25f, 0, 0}, 2.0f, true, false, false},
        {"SlightUp", {0, 0.25f, 0}, 2.0f, true, false, false},
        {"GentleRight", {0.25f, 0, 0}, 2.0f, false, false, true},
        {"GentleUp", {0, 0.25f, 0}, 2.0f, false, false, true},
        {"GentleDown", {0, -0.25f, 0}, 2.0f, true, false, true},
        {"EntryLeft", {-1, 0, 0}, 0.5f, true, true, false},
        {"EntryRight", {1, 0, 0}, 0.5f, true, true, false},
    };
    DialoguePanel* panel = Panel(player, "LeftBattle");
    // The lerp helper is fetched only after a line has had three frames to fill the panel.
    player->LoadDialogue("Comic/Ch1/0.00.A", nullptr);
    Step(3);
    game::SimpleLerpHelper* lerp = panel->portraitLerp.get();
    ASSERT_TRUE(lerp);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anim);
        // A motion still running would shift the place that is about to be read as home.
        lerp->StopLerp();
        engine::Vec3 home = lerp->transform().localPosition();
        panel->PlayAnimation(c.anim);
        engine::Vec3 from = c.entry ? home + c.offset : home, to = c.entry ? home : home + c.offset;
        // At 64 frames a second, seconds * 32 is half the time: 64 frames for 2 seconds, 16 for
        // 0.5. For a motion that returns, the seconds cover the way out only.
        int half = static_cast<int>(std::lround(c.seconds * 32));
        Step(half);
        // The share of the way covered so far, 0 at the start and 1 at the end. Easing out must
        // have passed 0.6 by half time; the others must be close to 0.5.
        float along = engine::Vec3::Distance(lerp->transform().localPosition(), from) /
                      engine::Vec3::Distance(to, from);
        if (c.easesOut)
            EXPECT_GT(along, 0.6f);
        else
            EXPECT_NEAR(along, 0.5f, 0.03f);
        EXPECT_TRUE(player->isAnimating);
        // The limit of 192 frames has to hold the rest of the way out and, for the Gentle motions,
        // the way back.
        ASSERT_TRUE(StepUntil([&] { return !player->isAnimating; }, 64 * 3));
        EXPECT_LT(engine::Vec3::Distance(lerp->transform().localPosition(), c.returns ? home : to), 0.02f);
        // SlightLeft, for one, ends away from home, and the offsets would add up from row to row.
        lerp->transform().SetLocalPosition(home);
    }
    engine::LogCapture log;
    panel->PlayAnimation("Wobble");
    EXPECT_TRUE(log.Contains("No animation named: Wobble exists. Please check the dialogue file!"));
}

}  // namespace

namespace {

TEST_F(DialoguePanelTest, ASkipBeforeTheFillLeavesThePanelClosedAndUnchanged) {
    WriteConversation("Test/Quick", R"([{"Dialogue": "never shown", "CharacterPortrait": "RoseFullBody"}])");
    player->LoadDialogue("Test/Quick", nullptr);
    // The skip comes before any frame has passed, while the fill needs two. Five frames later
    // neither the text nor the portrait may have arrived.
    player->Skip();
    Step(5);
    DialoguePanel* panel = Panel(player, "LeftBattle");
    EXPECT_FALSE(panel->isActivated);
    EXPECT_NE(Bubble("LeftBattle", "Default")->dialogueText->text(), "never shown");
    EXPECT_FALSE(panel->currentPortraitAsset);
}

}  // namespace
