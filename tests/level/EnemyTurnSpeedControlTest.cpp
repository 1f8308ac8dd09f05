// Tests of the enemy-turn fast-forward through a whole headless level: a press of "Submit" or the pointer
// during a raider's turn speeds the game up and opens the banner, letting go brings normal speed back in
// the same frame; a press while paused, during a conversation, once the level is decided or from a hero's
// turn does nothing; a conversation and the options bring normal speed back; with the feature off nothing
// changes. The level's status is asked every frame without logging a failure.
#include <gtest/gtest.h>

#include <memory>

#include "characters/TipsController.h"
#include "dialogue/DialogueController2.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "hud/UISmallWidgets.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "level/EnemyTurnSpeedControl.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "save/SaveControl.h"
#include "support/LevelHarness.h"
#include "support/ScriptedCharacters.h"
#include "support/WorldFixture.h"

using namespace game;
using engine::KeyCode;
using engine::ScriptedInput;
using testing_support::RegisterScriptedEnemy;
using testing_support::RegisterScriptedPlayer;
using testing_support::ScriptOf;

namespace {

class EnemyTurnSpeedControlTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        harness = std::make_unique<testing_support::LevelHarness>(saveFolder());
        rose = RegisterScriptedPlayer("Rose", 10, PlayerType::Rose);
        raider = RegisterScriptedEnemy("Raider", 5);
    }
    void TearDown() override {
        worldPtr.reset();
        harness.reset();
        WorldFixture::TearDown();
    }

    // A level of Rose and a raider whose turns last long enough to press and let go in.
    MasterControl* Start(bool featureOn) {
        SaveControl::SetFastForwardEnabled(featureOn);
        MasterControl* m = harness->LoadPuzzle("......\n......\n", {{rose, 0, 0}, {raider, 3, 1}});
        m->uiTransitionGameBegins->displaySeconds = 0;
        Step();
        for (CharacterStateControl* c : world().FindObjectsOfType<CharacterStateControl>(true))
            if (testing_support::TurnScript* script = ScriptOf(c)) script->turnFrames = 400;
        speed = EnemyTurnSpeedControl::instance();
        banner = UITransitionFastForward::instance();
        EXPECT_TRUE(speed && banner);
        return m;
    }
    bool UntilTurnOf(MasterControl* m, const std::string& name) {
        return StepUntil([&] { return m->currCharacter() && m->currCharacter()->gameObject()->name == name; },
                         4000);
    }
    void Press() {
        ScriptedInput::KeyDown(KeyCode::Return);
        Step();
    }
    void Release() {
        ScriptedInput::KeyUp(KeyCode::Return);
        Step();
    }

    std::unique_ptr<testing_support::LevelHarness> harness;
    std::string rose, raider;
    EnemyTurnSpeedControl* speed = nullptr;
    UITransitionFastForward* banner = nullptr;
};

TEST_F(EnemyTurnSpeedControlTest, HoldingDuringAnEnemyTurnRunsFastUntilLetGo) {
    MasterControl* m = Start(true);
    EXPECT_TRUE(speed->isFeatureEnabled) << "read from the stored setting when the level starts";
    ASSERT_TRUE(UntilTurnOf(m, "Raider"));
    Press();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 3.0f);
    EXPECT_TRUE(banner->isActivated());
    Step(10);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 3.0f) << "held";
    Release();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(banner->isActivated());

    // The pointer button does the same.
    ScriptedInput::MouseDown(0, {5, 5});
    Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 3.0f);
    ScriptedInput::MouseUp(0, {5, 5});
    Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(EnemyTurnSpeedControlTest, APressWhilePausedInAConversationOnceDecidedOrFromAHerosTurnDoesNothing) {
    MasterControl* m = Start(true);
    // Held from the hero's turn into the raider's.
    ASSERT_TRUE(UntilTurnOf(m, "Rose"));
    Press();
    ASSERT_TRUE(UntilTurnOf(m, "Raider"));
    Step(5);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    Release();

    m->Pause();
    Press();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(banner->isActivated());
    Release();
    m->UnPause();

    DialogueController2* dialogue = DialogueController2::instance();
    ASSERT_TRUE(dialogue);
    dialogue->dialoguePlaying = true;
    Press();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    Release();
    dialogue->dialoguePlaying = false;

    // Decided: asked quietly, so no failure is logged or recorded by the asking.
    engine::LogCapture log;
    harness->objective->failed = true;
    Press();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(log.ContainsSubstring("level failed because of"));
    EXPECT_EQ(harness->level->levelFailedReason, LevelFailReason::UNDEFINED);
    Release();
}

TEST_F(EnemyTurnSpeedControlTest, AConversationTheOptionsOrTheLevelsEndBringNormalSpeedBack) {
    MasterControl* m = Start(true);
    ASSERT_TRUE(UntilTurnOf(m, "Raider"));
    auto fast = [&] {
        Press();
        ASSERT_FLOAT_EQ(engine::Time::timeScale(), 3.0f);
    };
    fast();
    DialogueController2::instance()->dialoguePlaying = true;
    Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "a conversation playing stops it at once";
    DialogueController2::instance()->dialoguePlaying = false;
    Release();

    fast();
    m->ResetEnemyTurnSpeedUp();  // what a conversation's start does
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(banner->isActivated());
    Release();

    fast();
    m->OptionsOpened();
    EXPECT_FALSE(banner->isActivated());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f) << "reset, then paused";
    m->OptionsClosed();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    Release();

    fast();
    harness->objective->failed = true;
    Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(EnemyTurnSpeedControlTest, WithTheFeatureOffNothingChangesAndResetLeavesTheScaleAlone) {
    MasterControl* m = Start(false);
    EXPECT_FALSE(speed->isFeatureEnabled);
    ASSERT_TRUE(UntilTurnOf(m, "Raider"));
    Press();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(banner->isActivated());
    Release();
    engine::Time::SetTimeScale(0.5f);
    speed->Reset();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    engine::Time::SetTimeScale(1.0f);

    // Switched on in the options, it works at once.
    speed->SetIsEnabled(true);
    Press();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 3.0f);
    Release();
}

}  // namespace
