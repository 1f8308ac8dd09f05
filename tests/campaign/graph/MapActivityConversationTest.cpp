// Conversation activities: the auto conversation plays and moves the story on after its delay, and the
// location conversation waits at a broadcast tower for a click.
#include "campaign/graph/MapActivityConversation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "campaign/MapFixture.h"
#include "dialogue/DialogueController2.h"
#include "engine/audio/Audio.h"
#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Time.h"

using namespace game;
using campaign_test::TestAutoActivity;

namespace {

// Adds the dialogue screen to the map fixture, so that a launched conversation has something to
// play on. The tests set up an activity, open the map on it and follow the chain from the activity
// to the dialogue controller and, once the activity is complete, to the child launched next.
// Frames stand for game time: 64 steps make one second.
class MapActivityConversationTest : public campaign_test::MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        // No test hands the controller to an activity, which has to reach it by itself, so the
        // screen must exist before a map is opened.
        engine::SceneObject* made =
            engine::Instantiate(engine::TemplateLoader::Load("Prefabs/UIObjects/UIDialogue"), nullptr);
        made->SetActive(true);
        dialogue = made->GetComponent<DialogueController2>();
    }
    DialogueController2* dialogue = nullptr;
};

TEST_F(MapActivityConversationTest, TheStoryMovesOnAfterThePostConversationDelayAndThenTheMusicChanges) {
    struct Case {
        float postDelay;
        // The delay in frames: 2.0 * 64 = 128. It also ends the object names, giving Talk0 and
        // Talk128. Completion is saved by name, so with a shared name the second case would start
        // out complete.
        int framesUntilEvaluated;
    } cases[] = {{0.0f, 0}, {2.0f, 128}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.postDelay);
        auto* talk = Add<MapActivityConversation>("Talk" + std::to_string(c.framesUntilEvaluated));
        talk->conversationName = "Comic/Ch1/Chat/WolfYard";
        talk->postConversationDelay = c.postDelay;
        talk->musicConvoDone = "YardTheme";
        auto* next = Add<TestAutoActivity>("Next" + std::to_string(c.framesUntilEvaluated), talk);
        // The map is opened once. The second case makes its activity the seed of the map that is
        // already open and evaluates again.
        if (c.postDelay == 0.0f)
            Open(talk);
        else {
            sequence->seedActivity = talk;
            sequence->EvaluateMap();
        }
        ASSERT_EQ(dialogue->currentDialogue(), "Comic/Ch1/Chat/WolfYard");
        EXPECT_EQ(talk->numTimesLaunched(), 1);
        engine::Audio::StartPlaylist("Main");
        // Taken after the evaluation that launched the conversation, so the difference counts only
        // what DialogueComplete brings about.
        const int before = sequence->evaluationCount();
        // Called directly instead of playing the lines, so that the frames are counted from a
        // known moment. The screen still holds the conversation afterwards, which is why it is
        // skipped at the end of the case.
        talk->DialogueComplete();
        EXPECT_TRUE(talk->IsCompleted());
        // No frame has run since the completion, so the delay holds back the evaluation but not
        // the music.
        EXPECT_EQ(engine::Audio::currentPlaylistClip(), "YardTheme");
        if (c.framesUntilEvaluated == 0) {
            EXPECT_EQ(sequence->evaluationCount(), before + 1) << "in the same frame";
        } else {
            // 126 frames stop just short of the 128 of the delay and three more make 129, which
            // brackets the moment of the evaluation.
            Step(c.framesUntilEvaluated - 2);
            EXPECT_EQ(sequence->evaluationCount(), before) << "not before two game seconds";
            Step(3);
            EXPECT_EQ(sequence->evaluationCount(), before + 1);
        }
        EXPECT_EQ(next->launches, 1) << "the child is the next auto activity";
        dialogue->Skip();
        StepUntil([&] { return !dialogue->dialoguePlaying; }, 64);
        // Ends the launched child, so that it is not still running when the next case evaluates
        // the same map.
        next->Finish();
        Step(5);
    }
}

TEST_F(MapActivityConversationTest, AnAutoConversationCompletesWhenThePlayerHasReadItAndLoadsItsBackground) {
    auto* talk = Add<MapActivityConversation>("Intro");
    talk->conversationName = "Comic/Ch1/Map/Intro";
    // Without a delay the conversation is current as soon as Open returns, before any step.
    talk->conversationDelay = 0.0f;
    talk->conversationBackgroundPath = "Sprites/Missing/Nothing";
    auto* next = Add<TestAutoActivity>("Next", talk);
    engine::LogCapture log;
    Open(talk);
    EXPECT_EQ(dialogue->currentDialogue(), "Comic/Ch1/Map/Intro") << "a missing background plays without one";
    EXPECT_EQ(next->launches, 0);
    // The conversation is current before it is playing, so the test waits for the second state
    // before it skips.
    ASSERT_TRUE(StepUntil([&] { return dialogue->dialoguePlaying; }, 64 * 3));
    dialogue->Skip();
    ASSERT_TRUE(StepUntil([&] { return talk->IsCompleted(); }, 64 * 3));
    EXPECT_TRUE(save->GetBool("Test_ActivityCompleted_Intro"));
    EXPECT_EQ(next->launches, 1);
}

// A conversation file that cannot be read must not cost the player its story step: the map moves on for this
// visit, but the save records neither the activity nor the conversation, so once the file is mended the next
// visit plays it.
TEST_F(MapActivityConversationTest, AnUnreadableConversationMovesTheStoryOnWithoutRecordingIt) {
    // The game's content, with a conversation folder of the test's own beside the game's.
    const std::filesystem::path root = saveFolder() / "content";
    const std::filesystem::path data = VQZ_SOURCE_DATA_DIR;
    std::filesystem::create_directories(root / "Dialogues" / "Test");
    for (const auto& entry : std::filesystem::directory_iterator(data))
        if (entry.path().filename() != "Dialogues")
            std::filesystem::create_directory_symlink(entry.path(), root / entry.path().filename());
    std::filesystem::create_directory_symlink(data / "Dialogues" / "Comic", root / "Dialogues" / "Comic");
    engine::Assets::SetContentRoot(root);
    const std::filesystem::path file = root / "Dialogues" / "Test" / "Broken.json";
    // The first three cases give no readable JSON at all; the others parse, but do not have the
    // shape of a list of lines.
    const struct {
        const char* damage;
        const char* text;  // null: no file at all
    } cases[] = {
        {"missing", nullptr},
        {"empty", ""},
        {"cut short", R"([{"CharacterName": "Rose", "Dialogue": "We)"},
        {"not a list", R"({"CharacterName": "Rose"})"},
        {"no lines", "[]"},
        {"a line that is no object", R"([{"Dialogue": "Hello"}, 7])"},
        {"a member of the wrong type", R"([{"Dialogue": 12}])"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        // Removed in each pass, so that the case with null text really finds no file.
        std::filesystem::remove(file);
        if (c.text) std::ofstream(file) << c.text;
        // Every case uses the same path, so a cached result of the previous one must not answer
        // for it.
        engine::Assets::ClearCache();
        // A new name per case, Intro0 to Intro6, keeps the save keys apart. The increment happens
        // here, so n is 1 during the first pass, the one that opens the map.
        const std::string name = "Intro" + std::to_string(n++);
        auto* talk = Add<MapActivityConversation>(name);
        talk->conversationName = "Test/Broken";
        talk->conversationDelay = 0.0f;
        auto* next = Add<TestAutoActivity>("After" + name, talk);
        engine::LogCapture log;
        if (n == 1) {
            Open(talk);
        } else {
            sequence->seedActivity = talk;
            sequence->EvaluateMap();
        }
        // Either outcome is accepted: the story moves on by itself, or something plays first and
        // is skipped.
        ASSERT_TRUE(StepUntil([&] { return next->launches > 0 || dialogue->dialoguePlaying; }, 64 * 3));
        if (dialogue->dialoguePlaying) dialogue->Skip();
        ASSERT_TRUE(StepUntil([&] { return next->launches > 0; }, 64 * 3)) << "the story goes on";
        EXPECT_TRUE(talk->IsCompleted()) << "for this visit";
        EXPECT_FALSE(save->GetBool("Test_ActivityCompleted_" + name)) << "not in the save";
        EXPECT_FALSE(save->GetConversationViewed("Broken"));
        EXPECT_TRUE(log.ContainsSubstring("the conversation 'Test/Broken' could not be read"));
        // The next visit of the map (a new activity object of the same name) offers it again.
        auto* later = Add<MapActivityConversation>(name);
        // The new object reads the same save key as the first one, so this shows that completion
        // lived only in the old object.
        EXPECT_FALSE(later->IsCompleted());
        next->Finish();
        Step(5);
    }
}

TEST_F(MapActivityConversationTest, ATowerConversationWaitsAtItsLocationForAClick) {
    MapLocation* mast = AddLocation("Mast");
    // The location's one button is moved to the tower role, and the main mission is left without a
    // button so that the two kinds do not share it.
    mast->buttonBroadcastTower = mast->buttonMainMission;
    mast->buttonMainMission = nullptr;
    auto* tower = Add<MapActivityLocationConversation>("Tower");
    tower->conversationName = "Comic/Ch1/Map/Tower";
    tower->mapLocation = mast;
    auto* next = Add<TestAutoActivity>("AfterTower", tower);
    Open(tower);
    SettleIcons();
    EXPECT_EQ(mast->activityIconDisplayed, ActivityIconType::BroadcastTower);
    EXPECT_TRUE(mast->buttonBroadcastTower->gameObject()->activeSelf());
    EXPECT_TRUE(dialogue->currentDialogue().empty()) << "it waits for the player";
    mast->Clicked();
    EXPECT_EQ(dialogue->currentDialogue(), "Comic/Ch1/Map/Tower");
    EXPECT_FALSE(mast->buttonBroadcastTower->interactable()) << "the map holds still while it plays";
    ASSERT_TRUE(StepUntil([&] { return dialogue->dialoguePlaying; }, 64 * 3));
    dialogue->Skip();
    ASSERT_TRUE(StepUntil([&] { return tower->IsCompleted(); }, 64 * 3));
    EXPECT_EQ(next->launches, 1);
    SettleIcons();
    EXPECT_EQ(mast->activityIconDisplayed, ActivityIconType::None);
}

}  // namespace
