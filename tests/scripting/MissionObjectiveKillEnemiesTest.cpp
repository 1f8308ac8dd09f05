// Which kills the kill objective counts, and its completion, pop-ups and texts around a single target.
#include "scripting/MissionObjectiveKillEnemies.h"

#include <gtest/gtest.h>

#include <functional>

#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "enemies/DestructibleBarrierKinds.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "enemies/PotPlantStateControl.h"
#include "enemies/TurretStateControl.h"
#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "engine/loc/Localization.h"
#include "support/ObjectiveSession.h"
#include "support/WorldFixture.h"

using namespace game;
using engine::SceneObject;

namespace {

// The objectives are told of kills by direct calls, so no combat or turn loop is needed. The
// session is there to collect the pop-ups and the activities queued for the end of the turn.
class MissionObjectiveKillEnemiesTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::Localization::LoadFolder(engine::Assets::ContentRoot() / "Localization");
        session = SceneObject::Create("Session")->AddComponent<testing_support::ObjectiveSession>();
    }
    // Makes a character of the given control class and type. The two are chosen separately because
    // the objective looks at both: the class for enemy logic, the type for the required kind.
    template <typename T>
    T* Character(CharacterType type) {
        T* c = SceneObject::Create("C")->AddComponent<T>();
        c->characterType = type;
        return c;
    }
    testing_support::ObjectiveSession* session = nullptr;
};

TEST_F(MissionObjectiveKillEnemiesTest, CountsEnemyLogicGobblersAndLifeSupportButNeverPlayersOrObstacles) {
    // One kill reported to one objective: the required kind, a maker for the victim, and the count
    // expected afterwards.
    struct Case {
        const char* what;
        CharacterType required;
        // A function and not a finished character, so that each victim is created only when its
        // own case runs.
        std::function<CharacterStateControl*()> make;
        int counted;
    };
    // With Undefined any enemy will do, yet the barrel and the plant still count 0 because they
    // have no enemy logic. With a kind set the type must match, with two exceptions: a life
    // support counts even when Zozezi is asked for, and GobblerTutorial passes for Gobbler.
    std::vector<Case> cases = {
        {"a player", CharacterType::Undefined,
         [&] { return Character<PlayerStateControl>(CharacterType::Player_Char); }, 0},
        {"a barrier", CharacterType::Undefined,
         [&] { return Character<DestructibleBarrierStateControl>(CharacterType::Barrier); }, 0},
        {"an exploding barrel", CharacterType::Undefined,
         [&] { return Character<ExplosiveBarrelStateControl>(CharacterType::Barrel_Explode); }, 0},
        {"a turret", CharacterType::Undefined,
         [&] { return Character<TurretStateControl>(CharacterType::Turret); }, 1},
        {"a plant (no enemy logic)", CharacterType::Undefined,
         [&] { return Character<PotPlantStateControl>(CharacterType::PotPlant); }, 0},
        {"a life support, kind set", CharacterType::Zozezi,
         [&] { return Character<DestructibleLifeSupportControl>(CharacterType::DestructibleLifeSupport); },
         1},
        {"a gobbler variant", CharacterType::Gobbler,
         [&] { return Character<EnemyStateControl>(CharacterType::GobblerTutorial); }, 1},
        {"another kind", CharacterType::Zozezi,
         [&] { return Character<EnemyStateControl>(CharacterType::Turret); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* objective = SceneObject::Create("O")->AddComponent<MissionObjectiveKillEnemies>();
        objective->requiredEnemyType = c.required;
        // Above the single kill of each case, so no case reaches completion and only the counting
        // is tested.
        objective->targetKillCount = 3;
        objective->CharacterKilled(c.make());
        EXPECT_EQ(objective->currentKillCount, c.counted);
    }
}

TEST_F(MissionObjectiveKillEnemiesTest, AnOptionalKindListCountsOnlyForAnyEnemy) {
    auto* objective = SceneObject::Create("O")->AddComponent<MissionObjectiveKillEnemies>();
    objective->targetKillCount = 5;
    // The list lets in a kind that would otherwise be refused: the same plant counts 0 in the
    // cases above and 1 here.
    objective->undefinedEnemyTypeIsOneOfThese = {CharacterType::PotPlant};
    objective->CharacterKilled(Character<PotPlantStateControl>(CharacterType::PotPlant));
    EXPECT_EQ(objective->currentKillCount, 1);
    // Once a definite kind is required the list no longer applies, so the second plant leaves the
    // count at 1.
    objective->requiredEnemyType = CharacterType::Zozezi;
    objective->CharacterKilled(Character<PotPlantStateControl>(CharacterType::PotPlant));
    EXPECT_EQ(objective->currentKillCount, 1);
}

TEST_F(MissionObjectiveKillEnemiesTest, APrimaryShowsItsStatusAtEachKillAndCompletesOnce) {
    engine::LogCapture log;
    auto* objective = SceneObject::Create("O")->AddComponent<MissionObjectiveKillEnemies>();
    objective->isPrimaryObjective = true;
    // With a target of 1 the very first kill completes the objective, and the texts for a single
    // enemy are used.
    objective->targetKillCount = 1;
    objective->requiredEnemyType = CharacterType::Zozezi;
    auto* after = objective->gameObject()->AddComponent<LevelActivity>();
    // The activity to run on completion is set before Init and lies on the objective's own object.
    // Its arrival in the session's turnEnd list shows that completion has run.
    objective->completeLevelActivies = {after};
    objective->Init();
    std::string name = MissionObjective::GetNameOfCharacter(CharacterType::Zozezi, false);
    // Before the kill the status asks for one enemy by name; the pop-up after it uses the matching
    // text for a defeated one.
    EXPECT_EQ(
        objective->GetUIStatusUpdate(),
        engine::ReplaceAll(engine::Localization::Get("ObjectiveProgress/DefeatOneEnemy"), "<Enemy>", name));

    objective->CharacterKilled(Character<EnemyStateControl>(CharacterType::Zozezi));
    // A primary objective announces the kill itself, once, without the test asking for a status.
    ASSERT_EQ(session->popUps.size(), 1u);
    EXPECT_EQ(
        session->popUps[0],
        engine::ReplaceAll(engine::Localization::Get("ObjectiveProgress/DefeatedOneEnemy"), "<Enemy>", name));
    EXPECT_TRUE(objective->hasRunCompletion);
    // A kill after completion is still counted, but hasRunCompletion is already set, so the
    // activity is not queued a second time.
    objective->CharacterKilled(Character<EnemyStateControl>(CharacterType::Zozezi));
    EXPECT_EQ(objective->currentKillCount, 2) << "counts past the target";
    EXPECT_EQ(session->turnEnd.size(), 1u) << "the completion activities are queued once";
    // The number shown is the target less the kills, 1 - 2 = -1, and it is not held at zero.
    EXPECT_EQ(
        objective->GetUIMissionProgress(),
        engine::ReplaceAll(engine::Localization::Get("ObjectiveProgress/NumTargetsRemaining"), "#", "-1"));
}

}  // namespace
