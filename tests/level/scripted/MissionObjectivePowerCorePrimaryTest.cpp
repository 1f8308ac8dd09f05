// The power-core objective: the phase switch waits for the turn's end after the fourth coupling, a core
// broken too early wins nothing, and the core's fall clears the pickups and silences the reactor.
#include "level/scripted/MissionObjectivePowerCorePrimary.h"

#include <gtest/gtest.h>

#include "enemies/DestructibleBarrierKinds.h"
#include "enemies/PowerCoreStateControl.h"
#include "engine/audio/Audio.h"
#include "engine/content/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "items/PickupControl.h"
#include "support/ObjectiveSession.h"
#include "support/WorldFixture.h"

using namespace game;
using engine::SceneObject;

namespace {

// Drives the power-core objective by reporting kills and turn ends to it directly, then reads its
// phase, its texts and its outcome. Five couplings and the core stand on the session's turn list,
// and no attack is played: CharacterKilled is called as if the character had just fallen. The
// order of calls matters, because the fourth coupling only prepares the phase switch, TurnComplete
// carries it out, and the core counts as a win only after that.
class MissionObjectivePowerCorePrimaryTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The banners and names read from the game's tables.
        if (!engine::Localization::HasTerm("ObjectiveName/DestroyTheCore"))
            engine::Localization::LoadFolder(engine::Assets::ContentRoot() / "Localization");
        session = SceneObject::Create("Session")->AddComponent<testing_support::ObjectiveSession>();
        objective = SceneObject::Create("Level")->AddComponent<MissionObjectivePowerCorePrimary>();
        objective->destroyedWeakSpotsActivity = SceneObject::Create("Exposed")->AddComponent<LevelActivity>();
        // One coupling more than the four the objective asks for, so that a test can report a
        // further kill in the turn that already reached the goal.
        for (int i = 0; i < 5; ++i) spots.push_back(OnTurnList<PowerCoreWeakSpotStateControl>());
        core = OnTurnList<PowerCoreStateControl>();
    }
    // Makes a board object that is alive, spawned and listed in the session's turn list; the
    // template argument chooses which kind.
    template <typename T>
    T* OnTurnList() {
        T* c = SceneObject::Create("Board object")->AddComponent<T>();
        c->currHealth = c->maxHealth = 10;
        c->isSpawned = true;
        session->characterTurnList.emplace_back(c);
        return c;
    }
    testing_support::ObjectiveSession* session = nullptr;
    MissionObjectivePowerCorePrimary* objective = nullptr;
    std::vector<PowerCoreWeakSpotStateControl*> spots;
    PowerCoreStateControl* core = nullptr;
};

TEST_F(MissionObjectivePowerCorePrimaryTest, ThePhaseSwitchesAtTheTurnEndAfterTheFourthCouplingFell) {
    // The core is reported first, while it is still shielded, and the turn is ended too, so the
    // test also rules out a win that is merely postponed to the turn's end.
    objective->CharacterKilled(core);
    objective->TurnComplete();
    EXPECT_FALSE(objective->CheckIsCompleted()) << "a core broken while shielded wins nothing";
    EXPECT_FALSE(core->isHostileTarget());

    for (int i = 0; i < 4; ++i) objective->CharacterKilled(spots[i]);
    EXPECT_EQ(objective->missionPhase, MissionObjectivePowerCorePrimary::MissionPhase::DestroyWeakSpots)
        << "not at the kill";
    // The text already reads 4 of 4 although the phase has not moved, because the count follows
    // the kills and the phase follows the turn.
    EXPECT_EQ(objective->GetUIStatusUpdate(), "Destroyed 4 of 4 Transformer Couplings");
    objective->CharacterKilled(spots[4]);
    EXPECT_EQ(objective->numWeakSpotsDestroyed, 5) << "a later coupling of the same turn still counts";
    // The cinematic for the exposed core must not be queued by the kills; it may appear in the
    // turn-end list once TurnComplete has run.
    EXPECT_TRUE(session->turnEnd.empty());

    objective->TurnComplete();
    EXPECT_EQ(objective->missionPhase, MissionObjectivePowerCorePrimary::MissionPhase::DestroyMainCore);
    EXPECT_EQ(objective->GetUIMissionName(), "Destroy the Core");
    // Exactly one entry, although five couplings fell against a goal of four: the extra kill must
    // not queue the activity a second time.
    ASSERT_EQ(session->turnEnd.size(), 1u);
    EXPECT_EQ(session->turnEnd[0].get(), objective->destroyedWeakSpotsActivity.get());
    EXPECT_TRUE(core->isHostileTarget());
    EXPECT_FALSE(objective->CheckIsCompleted());

    // A coupling reported in the second phase must not be mistaken for the core, which would end
    // the mission early.
    objective->CharacterKilled(spots[0]);
    EXPECT_FALSE(objective->CheckIsCompleted()) << "only the core ends the second phase";
    objective->CharacterKilled(core);
    EXPECT_TRUE(objective->CheckIsCompleted());
    EXPECT_FALSE(objective->CheckIsFailed());
}

TEST_F(MissionObjectivePowerCorePrimaryTest, TheCoresFallLocksThePickupsAndStopsTheReactorSounds) {
    auto* pickups = SceneObject::Create("Pickups")->AddComponent<PickupControl>();
    // The second phase has to be reached first, since a core that falls while shielded does not
    // complete the objective.
    for (int i = 0; i < 4; ++i) objective->CharacterKilled(spots[i]);
    objective->TurnComplete();
    // Started just before the core falls, so that the stop has a reactor sound to act on; the loop
    // below then goes through every group the objective declares as stopped.
    engine::Audio::PlaySound("AmbientReactor_PowerCore");
    objective->CharacterKilled(core);
    EXPECT_TRUE(pickups->lockPickupSpawning);
    EXPECT_TRUE(pickups->activePickups.empty());
    for (const char* group : MissionObjectivePowerCorePrimary::kStoppedSoundGroups)
        EXPECT_FALSE(engine::Audio::IsSoundGroupPlaying(group)) << group;
}

}  // namespace
