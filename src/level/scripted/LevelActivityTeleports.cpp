// Beaming aboard, beaming out to the ship, and the elevated reinforcements after Kurtz.
#include "level/scripted/LevelActivityTeleports.h"

#include <memory>

#include "avatars/Player.h"
#include "board/EnvironmentEffects.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/triggers/TriggerPool.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterView.h"
#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "items/CollectibleControl.h"
#include "level/ManageEnemies.h"
#include "level/scripted/StoryCinematicSteps.h"
#include "scripting/StoryBlocks.h"

namespace game {

namespace {

// Moves the effect to the figure before activating it, so that it plays there. A missing figure,
// environment or effect just means no beam.
void BeamAt(CharacterView* view) {
    if (!view) return;
    if (EnvironmentEffects* env = EnvironmentEffects::instance())
        if (TriggerStandard* beam = env->GetBeamDownFX()) {
            beam->transform().SetPosition(view->transform().position());
            beam->Activate();
        }
}

// Switches only the figure's object; the hero's state object is not touched. A null hero or a hero
// without a figure is ignored.
void ShowAvatar(PlayerStateControl* player, bool shown) {
    if (CharacterView* view = player ? player->characterModelRef.get() : nullptr)
        view->gameObject()->SetActive(shown);
}

}  // namespace

// ---- Aboard the ship ----

engine::Routine LevelActivityTeleportArriveShip::StartActivity() {
    // The activity may be destroyed while the routine is suspended, so this reference is tested
    // after each wait before anything else runs.
    engine::Ref<LevelActivityTeleportArriveShip> self(this);
    std::vector<engine::Ref<PlayerStateControl>> party = story_steps::Party();
    // Done before the first wait, so the heroes are already hidden when the scene's opening second
    // begins.
    for (const auto& player : party) {
        ShowAvatar(player.get(), false);
        player->preSpawned = true;
    }
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    story::SceneTrigger();
    co_await PlayConversationAndWait(preTeleportConvo, 0.0f);
    if (!self) co_return;
    co_await engine::WaitSeconds{0.5f};
    if (!self) co_return;
    // The party list was taken before the conversation, so each hero is tested again.
    for (const auto& player : party)
        if (player) BeamAt(player->characterModelRef.get());
    co_await engine::WaitSeconds{0.75f};
    if (!self) co_return;
    // The figures appear 0.75 seconds into the beam, not at its start.
    for (const auto& player : party)
        if (player) ShowAvatar(player.get(), true);
    co_await engine::WaitSeconds{0.1f};
    if (!self) co_return;
    story::SceneTriggerOff();
    co_await engine::WaitSeconds{0.5f};
    if (!self) co_return;
    // The fixed waits up to here add up to 2.85 seconds, on top of the first conversation.
    co_await PlayConversationAndWait(postTeleportConvo, 0.0f);
}

// ---- Out to the ship ----

engine::Vec3 LevelActivityTeleportToSpaceShip::GetFurthestPositionFromTransformsAndRemove(
    std::vector<engine::Ref<engine::SceneObject>>& runpositions, engine::Vec3 playerPosition) {
    // Starting below zero lets a target at distance 0 still win. Squared distances are enough for
    // comparing, and the strict test keeps the earlier of two equals: from x = 0, targets at 3, -5
    // and 5 give 9, 25 and 25, so -5 is chosen.
    int best = -1;
    float bestDistance = -1.0f;
    for (int i = 0; i < static_cast<int>(runpositions.size()); ++i) {
        if (!runpositions[static_cast<size_t>(i)]) continue;
        const float d = (runpositions[static_cast<size_t>(i)]->transform().position() - playerPosition).sqrMagnitude();
        if (d > bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    // With no usable target the hero's own position comes back and the list is left unchanged.
    if (best < 0) return playerPosition;
    const engine::Vec3 position = runpositions[static_cast<size_t>(best)]->transform().position();
    // Removing the chosen entry gives the next hero a different target. The position is read first
    // because the erase shifts the entries.
    runpositions.erase(runpositions.begin() + best);
    return position;
}

engine::Routine LevelActivityTeleportToSpaceShip::StartActivity() {
    engine::Ref<LevelActivityTeleportToSpaceShip> self(this);
    // Cleared before the despawn is requested, so a callback that fires immediately is not
    // overwritten and a flag left from an earlier run does not end the wait.
    despawnComplete = false;
    if (CollectibleControl* grid = CollectibleControl::instance()) {
        // The callback holds its own reference, because it may fire after the activity is gone.
        grid->DespawnAllCollectibles([self] {
            if (self) self->despawnComplete = true;
        });
        while (self && !despawnComplete) co_await engine::NextFrame{};
        if (!self) co_return;
    }
    std::vector<engine::Ref<PlayerStateControl>> party = story_steps::Party();
    numPlayersFinishedRun = 0;
    // A local copy, so taking targets out of it leaves the activity's four position fields intact
    // for another run.
    std::vector<engine::Ref<engine::SceneObject>> targets = {position0, position1, position2, position3};
    // Counts only the heroes actually sent running, so the wait below matches the callbacks
    // expected. Heroes skipped by the loop stay in the party and are still beamed out.
    int runners = 0;
    for (const auto& player : party) {
        auto* avatar = player ? dynamic_cast<Player*>(player->characterModelRef.get()) : nullptr;
        if (!avatar) {
            engine::Log::Warning("LevelActivityTeleportToSpaceShip: {} has no hero's figure to run; it beams from where it stands",
                                 player ? player->gameObject()->name : std::string("none"));
            continue;
        }
        bool anyTarget = false;
        for (const auto& t : targets) anyTarget = anyTarget || static_cast<bool>(t);
        if (!anyTarget) {
            engine::Log::Warning("LevelActivityTeleportToSpaceShip: no run target left for {}; it beams from where it stands",
                                 player->gameObject()->name);
            continue;
        }
        // Targets are handed out greedily in party order: the first hero gets the furthest of all,
        // later ones the furthest of what remains.
        const engine::Vec3 target = GetFurthestPositionFromTransformsAndRemove(targets, avatar->transform().position());
        ++runners;
        avatar->MoveToPositionForCutscene(target, [self] {
            if (self) ++self->numPlayersFinishedRun;
        });
        // Staggers the starts: four runners set off at 0, 0.5, 1 and 1.5 seconds.
        co_await engine::WaitSeconds{0.5f};
        if (!self) co_return;
    }
    while (self && numPlayersFinishedRun < runners) co_await engine::NextFrame{};
    if (!self) co_return;
    co_await engine::WaitSeconds{0.5f};
    if (!self) co_return;
    story::SceneTrigger();
    for (const auto& player : party)
        if (player) BeamAt(player->characterModelRef.get());
    co_await engine::WaitSeconds{0.1f};
    if (!self) co_return;
    // Hidden 0.1 seconds after the beam starts, so the figures vanish inside the effect.
    for (const auto& player : party)
        if (player) ShowAvatar(player.get(), false);
    co_await engine::WaitSeconds{1.5f};
    if (!self) co_return;
    story::SceneTriggerOff();
    // No test of the activity is needed after this wait, as nothing below touches its members.
    co_await engine::WaitSeconds{2.0f};
    engine::Log::Info("Complete");
}

// ---- Elevated reinforcements ----

bool LevelActivitySpawnSubjectFive::CheckMidLevelActivation() {
    LevelSession* session = LevelSession::instance();
    if (!session) return false;
    // The answer depends on the stage StartActivity has reached: first Kurtz's death is awaited,
    // then the arrivals, then nothing more.
    switch (activityState) {
        case State::WaitForKurtzDeath:
            for (const auto& c : session->charactersKilled)
                if (c && c->characterType == CharacterType::Kurtz) return true;
            return false;
        case State::WaitForSixSpawn: {
            int spawned = 0;
            for (const auto& c : session->characterTurnList)
                if (c && c->characterType == CharacterType::Elevated && c->isSpawned) ++spawned;
            // The match is exact and covers every spawned Elevated in the turn list: with 3
            // wanted, a count of 2 gives false and 3 gives true.
            return spawned == numFreaksToSpawn;
        }
        case State::Complete: return false;
    }
    return false;
}

engine::Routine LevelActivitySpawnSubjectFive::StartActivity() {
    engine::Ref<LevelActivitySpawnSubjectFive> self(this);
    if (activityState == State::WaitForKurtzDeath) {
        // Advanced before the dialogue and the spawning, which take time, so a further check
        // meanwhile looks for arrivals and not for Kurtz again.
        activityState = State::WaitForSixSpawn;
        if (HasConversationPlayer() && !spawnDialogue.empty()) co_await PlayConversationAndWait(spawnDialogue, 0.0f);
        if (!self) co_return;
        for (int n = 0; n < numFreaksToSpawn; ++n) {
            GameField* board = GameField::instance();
            FieldElement* tile = board ? board->GetRandomEmptyFieldElement() : nullptr;
            // With no board or no empty tile this arrival is dropped without sound or delay, and
            // the loop tries the next.
            if (!tile) continue;
            engine::Audio::PlaySound("SixTeleport");
            EnemyStateControl* enemy = ManageEnemies::InstantiateEnemy(CharacterType::Elevated);
            if (!enemy) continue;
            // The enemy is put on its tile before the effect reads the figure's attack point for
            // its position.
            enemy->Init(tile);
            if (spawnFXPool)
                if (TriggerStandard* fx = spawnFXPool->GetTrigger()) {
                    if (CharacterView* view = enemy->characterModelRef.get())
                        fx->transform().SetPosition(view->preferredAttackTransform().position());
                    fx->Activate();
                }
            co_await engine::WaitSeconds{kArrivalSeconds};
            if (!self) co_return;
        }
        // Ends this run here; the closing dialogue belongs to a later run, started in the next
        // state.
        co_return;
    }
    if (activityState == State::WaitForSixSpawn) {
        // Set before the pause, so CheckMidLevelActivation returns false from now on and the
        // closing dialogue is not started twice.
        activityState = State::Complete;
        co_await engine::WaitSeconds{1.5f};
        if (!self) co_return;
        if (HasConversationPlayer() && !hasSpawnedDialogue.empty())
            co_await PlayConversationAndWait(hasSpawnedDialogue, 0.0f);
    }
}

}  // namespace game

using game::LevelActivitySpawnSubjectFive;
using game::LevelActivityTeleportArriveShip;
using game::LevelActivityTeleportToSpaceShip;

VQZ_COMPONENT(LevelActivityTeleportArriveShip, game::LevelActivity) {
    VQZ_FIELDS(r, preTeleportConvo, postTeleportConvo);
}
// Only the four targets are listed; the despawn flag and the run counter are working state that
// StartActivity resets itself.
VQZ_COMPONENT(LevelActivityTeleportToSpaceShip, game::LevelActivity) {
    VQZ_FIELDS(r, position0, position1, position2, position3);
}
VQZ_COMPONENT(LevelActivitySpawnSubjectFive, game::LevelActivity) {
    VQZ_FIELDS(r, spawnDialogue, hasSpawnedDialogue, enemyManager, numFreaksToSpawn, spawnFXPool);
}
