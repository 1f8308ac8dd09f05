// The conversation player: loading, the advance rules of lines, skipping, the end steps and queued lists.
#include "dialogue/DialogueController2.h"

#include <gtest/gtest.h>

#include "characters/LevelSession.h"
#include "dialogue/DialogueFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "ui/screens/UITransition.h"

using game::DialogueController2;

namespace {

// A level as the player sees it: counts the fast-forward resets and can be the table-top demo level.
class SpyLevel : public game::LevelSession {
public:
    int resets = 0;
    bool demo = false;
    // Counts the call and does nothing else, so a test can see exactly when the player asks for
    // the reset.
    void ResetEnemyTurnSpeedUp() override { ++resets; }
    bool InARDemoLevel() const override { return demo; }
};

class DialogueController2Test : public testing_support::DialogueFixture {
protected:
    DialogueController2* player = nullptr;
    int ended = 0;
    void SetUp() override {
        DialogueFixture::SetUp();
        player = MakePlayer();
    }
    // The end action only counts, so a test that plays more than one conversation must set ended
    // back to 0 before it checks the count again.
    void Play(const std::string& name, bool allowSkip = true, bool keepScreen = false) {
        player->LoadDialogue(
            name, [this] { ++ended; }, nullptr, 0.0f, keepScreen, false, allowSkip, "");
    }
    // Frames until the line index leaves `line` (or -1 after `max` frames), pressing Submit at `submitAt`.
    int FramesOnLine(int line, int submitAt = -1, int max = 64 * 15) {
        for (int f = 0; f <= max; ++f) {
            // Checked before the press and the step, so the result is the number of frames already
            // stepped. A press at frame 60 that takes effect in that frame is reported as 61.
            if (player->currentLine != line || !player->dialoguePlaying) return f;
            if (f == submitAt) Submit();
            Step();
        }
        // Still on the line after more than max frames; the cases use this value for a line that
        // waits.
        return -1;
    }
};

// At 64 frames a second 0.8 s is 51.2 frames, so a press at frame 40 comes too early and one at
// frame 60 is accepted. An empty line that moves on by itself is gone at frame 53.
TEST_F(DialogueController2Test, EachLineAdvancesByItsOwnRule) {
    struct Case {
        const char* name;
        const char* line;
        int submitAt;  // frame of the Submit press, -1 for none
        int expected;  // frames on the line, -1 when it still waits
    } cases[] = {
        {"text waits for the player", R"({"Dialogue": "Hi", "DurationSeconds": 3})", -1, -1},
        {"a press before 0.8 s does nothing", R"({"Dialogue": "Hi", "DurationSeconds": 3})", 40, -1},
        {"a press after 0.8 s advances", R"({"Dialogue": "Hi", "DurationSeconds": 3})", 60, 61},
        {"duration 0 advances the next frame", R"({"Dialogue": "Hi", "DurationSeconds": 0})", -1, 1},
        {"empty text under 10 s moves on after 0.8 s", R"({"DurationSeconds": 9.5})", -1, 53},
        {"empty text at 10 s waits", R"({"DurationSeconds": 10})", -1, -1},
        {"empty text below 0 waits", R"({"DurationSeconds": -1})", -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second line gives the first one somewhere to go, so an advance shows as a change of
        // currentLine while the conversation is still playing.
        WriteConversation("Test/Rule", std::string("[") + c.line + R"(, {"Dialogue": "end"}])");
        Play("Test/Rule");
        ASSERT_TRUE(player->dialoguePlaying);
        EXPECT_EQ(FramesOnLine(0, c.submitAt, 64 * 3), c.expected);
        // The conversation must be over before the next case, since one requested while another
        // plays is only queued.
        player->Skip();
        ASSERT_TRUE(StepUntil([&] { return !player->dialoguePlaying; }, 10));
        Step(2);
    }
}

TEST_F(DialogueController2Test, LoadingResetsTheFastForwardRecordsTheViewedTailOfAReadFileAndPlaysAtOnce) {
    auto* levelObject = engine::SceneObject::Create("Level");
    auto* level = levelObject->AddComponent<SpyLevel>();
    // Created before anything is loaded, so it catches the message about the missing file.
    engine::LogCapture log;
    game::SaveControl* save = game::SaveControl::instance();
    ASSERT_TRUE(save);
    auto savedFiles = [this] {
        int n = 0;
        // Adds one for each regular file, which lets the test compare the folder before and after
        // loading.
        for (const auto& e : std::filesystem::directory_iterator(saveFolder())) n += e.is_regular_file();
        return n;
    };
    const int filesBefore = savedFiles();
    Play("Comic/Ch1/9.99.GONE");
    // No frame has been stepped since Play, so this and the next two checks hold only if the work
    // is done inside the call.
    EXPECT_EQ(level->resets, 1) << "before LoadDialogue returns";
    EXPECT_TRUE(player->dialoguePlaying) << "the load routine's first step ran inside LoadDialogue";
    EXPECT_EQ(player->currentDialogue(), "Comic/Ch1/9.99.GONE");
    // A missing file shows the error conversation; recorded as viewed, the real one would never be offered
    // once it is there.
    EXPECT_FALSE(save->GetConversationViewed("9.99.GONE"));
    EXPECT_TRUE(player->conversationFailed());
    EXPECT_TRUE(log.Contains("no asset found: Dialogues/Comic/Ch1/9.99.GONE"));
    player->Skip();
    Step(3);
    Play("Comic/Ch1/Map/Tower");
    EXPECT_FALSE(player->conversationFailed());
    EXPECT_TRUE(save->GetConversationViewed("Tower")) << "the tail of a file that was read";
    EXPECT_EQ(savedFiles(), filesBefore) << "recorded without a save write";

    // From here the same level reports itself as the demo. The earlier conversation is skipped
    // first, so that it cannot account for what is seen below.
    level->demo = true;
    int demoEnds = 0;
    player->Skip();
    Step(3);
    player->LoadDialogue("Comic/Ch1/0.00.A", [&] { ++demoEnds; });
    EXPECT_EQ(demoEnds, 1) << "the table-top demo only calls the end action";
    EXPECT_FALSE(player->dialoguePlaying);
    // Gives a screen that opened late the time to show itself.
    Step(5);
    EXPECT_FALSE(player->screen->isActivated());
}

TEST_F(DialogueController2Test, TheEndStepsCloseEverythingAndCallTheEndActionOnce) {
    // Both lines have a duration of 0, so the conversation reaches its end without input. They
    // differ in panel style, so more than one panel may be open when the closing is checked.
    WriteConversation("Test/Two",
                      R"([{"Dialogue": "one", "DurationSeconds": 0}, {"Dialogue": "two", "DurationSeconds": 0,
                                       "PanelStyle": "RightBattle"}])");
    for (bool keepScreen : {false, true}) {
        SCOPED_TRACE(keepScreen ? "dontDeactivateBackground" : "screen closes");
        ended = 0;
        bool playingDuringEnd = false;
        // Called directly instead of through Play, because the end action must also note whether
        // the conversation still counts as playing at that moment.
        player->LoadDialogue(
            "Test/Two",
            [&] {
                ++ended;
                playingDuringEnd = player->dialoguePlaying;
            },
            nullptr, 0.0f, keepScreen);
        EXPECT_TRUE(player->screen->isActivated());
        ASSERT_TRUE(StepUntil([&] { return !player->dialoguePlaying; }, 20));
        EXPECT_EQ(ended, 1);
        EXPECT_TRUE(playingDuringEnd) << "the end action runs before dialoguePlaying clears";
        for (const auto& [id, panel] : player->panels) EXPECT_FALSE(panel->isActivated) << id;
        // Leaves the screen time to close, and would also show a second call of the end action.
        Step(40);
        EXPECT_EQ(player->screen->isActivated(), keepScreen);
        EXPECT_EQ(ended, 1);
        // With keepScreen the player leaves the screen open, so closing it falls to whoever asked
        // for that.
        if (keepScreen) player->screen->Deactivate();
        Step(40);
    }
}

TEST_F(DialogueController2Test, SkipEndsTheConversationUnlessSkippingIsForbidden) {
    WriteConversation("Test/Long", R"([{"Dialogue": "a"}, {"Dialogue": "b"}, {"Dialogue": "c"}])");
    Play("Test/Long", /*allowSkip=*/false);
    // Past the first 0.8 s of the line, so the Submit below is not refused for coming too early.
    Step(60);
    Cancel();
    player->Skip();
    Step(3);
    EXPECT_TRUE(player->dialoguePlaying) << "neither Cancel nor the skip button ends it";
    Submit();
    Step(2);
    EXPECT_EQ(player->currentLine, 1) << "Submit still advances";
    // The 0.8 s wait starts afresh with each line, so every further Submit needs these frames
    // before it.
    Step(60);
    Submit();
    Step(60);
    Submit();
    ASSERT_TRUE(StepUntil([&] { return !player->dialoguePlaying; }, 10)) << "read to its end instead";
    Step(2);
    // The first run was read to its end and has already counted one end action.
    ended = 0;
    Play("Test/Long");
    Step(10);
    Cancel();
    ASSERT_TRUE(StepUntil([&] { return !player->dialoguePlaying; }, 5));
    // Pressed after the end on purpose: a late Cancel must not run the end action again.
    Cancel();
    Step(5);
    EXPECT_EQ(ended, 1) << "a skip calls the end action exactly once";
}

TEST_F(DialogueController2Test, AConversationRequestedWhileAnotherPlaysWaitsAndBothEndActionsRun) {
    WriteConversation("Test/First", R"([{"Dialogue": "first"}])");
    WriteConversation("Test/Second", R"([{"Dialogue": "second"}])");
    std::vector<std::string> ends;
    player->LoadDialogue("Test/First", [&] { ends.push_back("first"); });
    Step(5);
    player->LoadDialogue("Test/Second", [&] { ends.push_back("second"); });
    // The second request returns without touching the conversation on screen.
    EXPECT_EQ(player->currentDialogue(), "Test/First");
    Step(60);
    Submit();
    ASSERT_TRUE(StepUntil([&] { return player->currentDialogue() == "Test/Second"; }, 10));
    // The end action of the first has run by the time the second becomes current, and that of the
    // second has not.
    EXPECT_EQ(ends, std::vector<std::string>{"first"});
    Step(60);
    Submit();
    ASSERT_TRUE(StepUntil([&] { return !player->dialoguePlaying; }, 10));
    EXPECT_EQ(ends, (std::vector<std::string>{"first", "second"}));
}

TEST_F(DialogueController2Test, FilesThatAreNotArraysOfLinesStillEndAndCallTheEndAction) {
    engine::LogCapture log;
    // In order: an object, a bare string, an array whose items are not objects, text that does not
    // parse, and an empty array. No key is pressed, so each must come to its end by itself.
    for (const char* text : {"{}", "\"Masked\"", "[1, 2]", "no json", "[]"}) {
        SCOPED_TRACE(text);
        WriteConversation("Test/Broken", text);
        ended = 0;
        Play("Test/Broken");
        ASSERT_TRUE(StepUntil([&] { return !player->dialoguePlaying; }, 10));
        EXPECT_EQ(ended, 1);
        Step(30);
    }
}

TEST_F(DialogueController2Test, APortraitMotionHoldsTheLine) {
    WriteConversation(
        "Test/Motion",
        R"([{"Dialogue": "moving", "Animation": "SlightLeft", "CharacterPortrait": "RoseFullBody"},
                                          {"Dialogue": "end"}])");
    Play("Test/Motion");
    // A full second, past the 0.8 s limit, so only the motion can be what refuses the Submit.
    Step(64);
    EXPECT_TRUE(player->isAnimating);
    Submit();
    Step(2);
    EXPECT_EQ(player->currentLine, 0) << "no advance while the portrait moves";
    ASSERT_TRUE(StepUntil([&] { return !player->isAnimating; }, 64 * 3));
    EXPECT_EQ(player->currentLine, 0) << "a waiting line does not advance by itself after the motion";
    // The press made during the motion is not remembered; the line needs a new one.
    Step(2);
    Submit();
    Step(2);
    EXPECT_EQ(player->currentLine, 1);
}

TEST_F(DialogueController2Test, AQueuedListPlaysEachConversationInTurnWithoutSkipping) {
    WriteConversation("Test/A", R"([{"Dialogue": "a"}])");
    WriteConversation("Test/B", R"([{"Dialogue": "b"}])");
    // The list is itself a routine. Its first step runs inside StartRoutine, which is why the
    // first conversation is current on the next line without a frame between.
    engine::RoutineHandle list = player->StartRoutine(player->LoadDialogueList({"Test/A", "Test/B"}), "list");
    EXPECT_EQ(player->currentDialogue(), "Test/A");
    Cancel();
    Step(60);
    EXPECT_TRUE(player->dialoguePlaying) << "a list cannot be skipped";
    Submit();
    ASSERT_TRUE(StepUntil([&] { return player->currentDialogue() == "Test/B"; }, 10));
    Step(60);
    Submit();
    // The handle stops running only after the last conversation, so it tells the end of the whole
    // list and not of one entry.
    ASSERT_TRUE(StepUntil([&] { return !list.IsRunning(); }, 10));
    EXPECT_FALSE(player->dialoguePlaying);
    EXPECT_EQ(player->playedDialogues(), (std::vector<std::string>{"Test/A", "Test/B"}));
}

}  // namespace

namespace {

TEST_F(DialogueController2Test, TheConversationPlaysInThePlayersLanguage) {
    struct Case {
        const char* language;
        const char* start;
    } cases[] = {{"English", "Wolf, look"}, {"German", "Wolf, sieh mal"}, {"French", "Wolf, regarde"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // Set before Play, so the lines are already in the right language when the bubble is
        // filled.
        engine::Localization::SetLanguage(c.language);
        Play("Comic/Ch1/0.00.A");
        Step(3);
        game::SpeechBubble* bubble = Panel(player, "LeftBattle")->GetSpeechBubbleFromLookup("Default");
        // rfind at position 0 tests for a beginning, so the rest of the translated line can change
        // without breaking the test.
        EXPECT_EQ(bubble->dialogueText->text().rfind(c.start, 0), 0u) << bubble->dialogueText->text();
        player->Skip();
        Step(3);
    }
    engine::LogCapture log;
    game::DialogueLine line;
    line.PanelStyle = "Nowhere";
    // Called directly with a style that no panel has; the player must log it and return.
    player->PopulatePanel(line);
    EXPECT_TRUE(log.Contains("Dialogue defines PanelStyle: Nowhere but none exists."));
}

}  // namespace
