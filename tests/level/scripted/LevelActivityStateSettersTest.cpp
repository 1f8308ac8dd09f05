// State setters: health by share of the current maximum (halves to even), a turret switch run within the
// first round that does not hold its caller, and save keys written in order.
#include "level/scripted/LevelActivityStateSetters.h"

#include <gtest/gtest.h>

#include "characters/PlayerStateControl.h"
#include "enemies/TurretStateControl.h"
#include "engine/core/SceneObject.h"
#include "save/SaveControl.h"
#include "support/FreshSave.h"
#include "support/ObjectiveSession.h"
#include "support/WorldFixture.h"

using namespace game;
using engine::SceneObject;

namespace {

// Runs each state-setting activity in a small hand-built scene and reads the result back from the
// heroes, the turret or the save. The session made in SetUp stands in for the level: tests fill
// its turn list or set its round count before the activity starts. RunsOut drives the activity's
// own coroutine frame by frame, so effects are checked after the run has ended, except where
// HealthFor is called directly for its arithmetic.
class LevelActivityStateSettersTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        session = SceneObject::Create("Session")->AddComponent<testing_support::ObjectiveSession>();
    }
    // Gives false when the activity is still running after the given number of frames, so
    // asserting on it also proves that the run does not block.
    bool RunsOut(LevelActivity* activity, int frames) {
        engine::RoutineHandle run = activity->StartRoutine(activity->StartActivity());
        return StepUntil([&] { return !run.IsRunning(); }, frames);
    }
    testing_support::ObjectiveSession* session = nullptr;
};

TEST_F(LevelActivityStateSettersTest, HealthByShareRoundsHalvesToEven) {
    auto* set = SceneObject::Create("Set")->AddComponent<LevelActivitySetHealth>();
    set->setAtPercentage = true;
    set->percentage = 0.5f;
    // Half of 15 is 7.5 and half of 25 is 12.5; both go to the even neighbour, 8 and 12. Rounding
    // halves up would give 13 for the second.
    EXPECT_EQ(set->HealthFor(15), 8);
    EXPECT_EQ(set->HealthFor(25), 12);
    set->setAtPercentage = false;
    set->setToHealth = 3;
    EXPECT_EQ(set->HealthFor(25), 3);
}

TEST_F(LevelActivityStateSettersTest, HealthIsSetOnTheHeroesOfTheKindFromTheirCurrentMaximum) {
    auto* doc = SceneObject::Create("Doc")->AddComponent<PlayerStateControl>();
    doc->playerType = PlayerType::Doc;
    doc->maxHealth = 20;
    // The bonus counts towards the maximum: 20 + 5 = 25, half is 12.5, rounded to 12. Without the
    // bonus the result would be 10.
    doc->maxHealthBonus = 5;
    doc->currHealth = 25;
    auto* rose = SceneObject::Create("Rose")->AddComponent<PlayerStateControl>();
    rose->playerType = PlayerType::Rose;
    rose->currHealth = rose->maxHealth = 20;
    session->characterTurnList = {doc, rose};
    auto* set = SceneObject::Create("Set")->AddComponent<LevelActivitySetHealth>();
    set->player = PlayerType::Doc;
    set->setAtPercentage = true;
    set->percentage = 0.5f;
    ASSERT_TRUE(RunsOut(set, 8));
    EXPECT_EQ(doc->currHealth, 12);
    EXPECT_EQ(rose->currHealth, 20);
}

TEST_F(LevelActivityStateSettersTest, TurretSwitchRunInTheFirstRoundDoesNotHoldItsCaller) {
    auto* turret = SceneObject::Create("Turret")->AddComponent<TurretStateControl>();
    auto* fritz = SceneObject::Create("Fritz")->AddComponent<LevelActivitySetTurretsAttackAnything>();
    session->roundCount = 0;
    ASSERT_TRUE(RunsOut(fritz, 8)) << "the caller would wait for a round that cannot end";
    EXPECT_FALSE(turret->attacksAnything) << "not before the first round is over";
    // The run has already ended here, so the switch must still be waiting on the round count by
    // itself; two frames are enough for it to notice the change.
    session->roundCount = 1;
    Step(2);
    EXPECT_TRUE(turret->attacksAnything);
    EXPECT_TRUE(fritz->applied());
}

TEST_F(LevelActivityStateSettersTest, SaveKeysAreWrittenByKind) {
    testing_support::UseFreshSave(saveFolder());
    auto* data = SceneObject::Create("Keys")->AddComponent<LevelActivitySetSaveData>();
    data->stringData = {{"StreetBoss", "Gone"}};
    data->boolData = {{"StreetCleared", true}};
    data->intData = {{"StreetVisits", 3}};
    ASSERT_TRUE(RunsOut(data, 2));
    SaveControl* save = SaveControl::instance();
    EXPECT_EQ(save->GetString("StreetBoss"), "Gone");
    EXPECT_TRUE(save->GetBool("StreetCleared"));
    EXPECT_EQ(save->GetInt("StreetVisits"), 3);
    testing_support::ForgetSave();
}

}  // namespace
