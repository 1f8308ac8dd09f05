// The older left/right player and the spawner of the conversation screen.
#include "dialogue/DialogueController.h"

#include <gtest/gtest.h>

#include "dialogue/DialogueFixture.h"
#include "dialogue/DialogueSpawner.h"
#include "engine/core/Log.h"

using game::DialogueController;

namespace {

// Plays old-format conversations through DialogueController and drives DialogueSpawner, judging
// them by captured log messages and a counter in the end callback. Each conversation is written
// under the fixture's content root before the call that loads it. The cases cover the single
// spawned screen, the hand-over of a name with a comic version to DialogueController2, and the two
// kinds of skip together with a command held back until the end.
class DialogueControllerTest : public testing_support::DialogueFixture {};

TEST_F(DialogueControllerTest, TheSpawnerMakesOnePlayerPerScene) {
    engine::LogCapture log;
    auto* a = engine::SceneObject::Create("SpawnerA");
    a->AddComponent<game::DialogueSpawner>();
    ASSERT_TRUE(game::DialogueController2::instance());
    auto* b = engine::SceneObject::Create("SpawnerB");
    b->AddComponent<game::DialogueSpawner>();
    EXPECT_TRUE(log.Contains("dialogue controller already found. not spawning a new one."));
    EXPECT_EQ(engine::World::Current().FindObjectsOfType<game::DialogueController2>().size(), 1u);
    auto* c = engine::SceneObject::Create("SpawnerC");
    // The object is inactive while the component is added, so the spawner acts only at
    // SetActive(true), once its path is set and the existing player is gone.
    c->SetActive(false);
    c->AddComponent<game::DialogueSpawner>()->dialogueResourcePath = "Prefabs/UIObjects/Nothing";
    engine::Destroy(game::DialogueController2::instance()->gameObject());
    c->SetActive(true);
    EXPECT_TRUE(log.Contains("DialogueSpawner could not find a resource at : Prefabs/UIObjects/Nothing"));
}

TEST_F(DialogueControllerTest, ALegacyNameWithAComicVersionIsForwarded) {
    WriteConversation("Comic/Legacy/Hello", R"([{"Dialogue": "comic"}])");
    std::string comic;
    EXPECT_TRUE(DialogueController::haveComicVersion("Legacy/Hello", comic));
    EXPECT_EQ(comic, "Comic/Legacy/Hello");
    // A name already under Comic/ is reported as a comic version, although this test writes no
    // file for it.
    EXPECT_TRUE(DialogueController::haveComicVersion("Comic/Whatever", comic));
    // A miss also empties the out string, which the first call had filled.
    EXPECT_FALSE(DialogueController::haveComicVersion("Legacy/Absent", comic));
    EXPECT_EQ(comic, "");
    // The new player has to exist before the load, because the forwarded name arrives there and
    // the legacy controller stays idle.
    game::DialogueController2* player = MakePlayer();
    auto* legacy = engine::SceneObject::Create("Legacy")->AddComponent<DialogueController>();
    int ended = 0;
    legacy->LoadDialogue("Legacy/Hello", [&] { ++ended; });
    EXPECT_EQ(player->currentDialogue(), "Comic/Legacy/Hello");
    EXPECT_FALSE(legacy->dialoguePlaying);
}

TEST_F(DialogueControllerTest, TheLegacySkipHonoursAllowSkipAndEndsOnce) {
    WriteConversation("Old/Chat", R"([
        {"CharacterPortrait": "Rose", "CharacterName": "Rose", "CharacterEmotion": "Default", "LeftSpeaking": true,
         "Dialogue": "one", "DurationSeconds": 0.0, "Command": "OnExit|Wave"},
        {"CharacterPortrait": "Wolf", "CharacterName": "Wolf", "CharacterEmotion": "Default", "LeftSpeaking": false,
         "Dialogue": "two", "DurationSeconds": 0.0}])");
    engine::LogCapture log;
    auto* legacy = engine::SceneObject::Create("Legacy")->AddComponent<DialogueController>();
    int ended = 0;
    legacy->LoadDialogue(
        "Old/Chat", [&] { ++ended; }, nullptr, 0.0f, false, false, /*allowSkip=*/false);
    EXPECT_TRUE(log.Contains("Delaying command: Wave"));
    // 128 frames are two seconds, far beyond the line's zero duration.
    Step(64 * 2);
    EXPECT_EQ(legacy->currentLine, 0) << "old-format durations never advance a line";
    legacy->Skip();
    Step(3);
    EXPECT_TRUE(legacy->dialoguePlaying) << "skipping was not allowed";
    // SkipPassage works where Skip was refused: one call for each of the two lines, with a second
    // of frames between them.
    legacy->SkipPassage();
    Step(64);
    legacy->SkipPassage();
    ASSERT_TRUE(StepUntil([&] { return !legacy->dialoguePlaying; }, 64));
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(log.Contains("DialogueController, handling command: Wave"));

    ended = 0;
    // The first run logged the same command, so its messages must go before the count below.
    log.Clear();
    legacy->LoadDialogue("Old/Chat", [&] { ++ended; });
    Step(5);
    legacy->Skip();
    Step(10);
    EXPECT_FALSE(legacy->dialoguePlaying);
    EXPECT_EQ(ended, 1);
    int handled = 0;
    // Each match adds one; a plain Contains would also pass if the command were handled twice.
    for (const auto& m : log.Messages()) handled += m.text == "DialogueController, handling command: Wave";
    EXPECT_EQ(handled, 1) << "the end steps ran once";
}

}  // namespace
