// Malady's flight, the servitor's post, the shuttle's lift-off and the engine's entry.
#include "level/scripted/LevelActivityBossCinematics.h"

#include <memory>

#include "avatars/CinematicWalk.h"
#include "avatars/DecorativeCharacter.h"
#include "board/WayPointPath.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterView.h"
#include "characters/PlayerStateControl.h"
#include "enemies/EnemyClawBotStateControl.h"
#include "enemies/EnemyMaladyStateControl.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "items/CollectibleControl.h"
#include "level/LevelControl.h"
#include "level/LevelControlManageEnemiesWaves.h"
#include "level/MasterControl.h"
#include "level/scripted/StoryCinematicSteps.h"

namespace game {

namespace {

// Waits, a frame at a time, until the grid's callback has run.
engine::Routine AwaitGrid(bool spawn) {
    CollectibleControl* grid = CollectibleControl::instance();
    // Without a grid no callback would ever come, so the routine returns instead of waiting.
    if (!grid) co_return;
    // The callback shares ownership of the flag, so it can still write to it if this routine is
    // destroyed first. A callback that runs at once ends the loop below without a single frame of
    // waiting.
    auto done = std::make_shared<bool>(false);
    if (spawn)
        grid->SpawnCollectibles([done] { *done = true; });
    else
        grid->DespawnAllCollectibles([done] { *done = true; });
    while (!*done) co_await engine::NextFrame{};
}

}  // namespace

// ---- Malady's first flight ----

void LevelActivityMaladyBossBattle1::Init() {
    // Each Malady in the turn list gets the minimum health; malady ends up referring to the last
    // one found.
    for (const auto& m : story_steps::TurnListOf<EnemyMaladyStateControl>()) {
        malady = m;
        m->minimumHealth = maladyMinHealth;
    }
    for (const auto& mutant : decorativeMutants)
        if (mutant) mutant->gameObject()->SetActive(false);
}

bool LevelActivityMaladyBossBattle1::CheckMidLevelActivation() {
    if (hasAlreadyDoneThis) return false;
    // The scene is started by Malady's own wish to leave, and one such character in the turn list
    // is enough.
    for (const auto& m : story_steps::TurnListOf<EnemyMaladyStateControl>())
        if (m->wantsToExitLevel) return true;
    return false;
}

engine::Routine LevelActivityMaladyBossBattle1::StartActivity() {
    if (hasAlreadyDoneThis) co_return;
    // Set before the first wait, so neither the check nor a direct second start can run the scene
    // again while it is suspended. The activity can be destroyed during a wait, which is why self
    // is tested after the waits before members are used again.
    hasAlreadyDoneThis = true;
    engine::Ref<LevelActivityMaladyBossBattle1> self(this);
    // Mutants and destinations are paired by index up to the shorter list: three mutants with two
    // destinations give two walks. An empty mutant slot is skipped without shifting the other
    // pairs. The walks are started, not awaited, so the mutants move together.
    for (size_t i = 0; i < decorativeMutants.size() && i < mutantWalkTo.size(); ++i)
        if (decorativeMutants[i]) StartRoutine(cinematic::WalkCharacter(decorativeMutants[i], mutantWalkTo[i]));
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    if (!conversationAfterMutants.empty()) {
        co_await engine::WaitSeconds{1.5f};
        if (!self) co_return;
        co_await PlayConversationAndWait(conversationAfterMutants, 0.0f);
        if (!self) co_return;
    }
    co_await engine::WaitSeconds{2.0f};
    if (!self) co_return;
    // A despawn takes its character out of the turn list: walk a copy so none is passed over.
    for (const auto& m : story_steps::TurnListOf<EnemyMaladyStateControl>()) {
        if (m) co_await m->Despawn();
        if (!self) co_return;
    }
    co_await engine::WaitSeconds{0.4f};
    if (!self) co_return;
    // The claw bots follow once the Maladys are gone. Each despawn is awaited, so they leave one
    // after another.
    for (const auto& bot : story_steps::TurnListOf<EnemyClawBotStateControl>()) {
        if (bot) co_await bot->Despawn();
        if (!self) co_return;
    }
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    // The scene goes on once the grid has reported that its collectibles are gone.
    co_await AwaitGrid(false);
    if (!self) co_return;
    // The totals of the first wave are set to zero and later waves keep theirs. The test for an
    // empty list has to come first, since index 0 of an empty vector is undefined.
    if (levelControlManageEnemies && !levelControlManageEnemies->enemyWaves.empty())
        for (auto& entry : levelControlManageEnemies->enemyWaves[0].waveData) entry.totalToSpawn = 0;
    if (!conversationAfterMaladyFlees.empty()) {
        co_await engine::WaitSeconds{1.0f};
        if (!self) co_return;
        co_await PlayConversationAndWait(conversationAfterMaladyFlees, 0.0f);
        if (!self) co_return;
    }
    for (const auto& player : story_steps::Party()) {
        // Empty and dead entries are skipped together with their pause, so a party of four with
        // one dead takes three seconds to fall.
        if (!player || !player->IsAlive()) continue;
        // The fall is played on the character's view with NoRemoveFromGrid; the player's state
        // control is not told of a death here.
        if (CharacterView* view = player->characterModelRef.get())
            view->Killed(view->transform().position(), SpecialDeathType::NoRemoveFromGrid);
        co_await engine::WaitSeconds{1.0f};
        if (!self) co_return;
    }
    co_await engine::WaitSeconds{1.0f};
}

// ---- The servitor's post ----

void LevelActivityLockoutServitor::Start() {
    // The figure stays hidden until StartActivity shows it. Once the scene has run it is left as
    // it is.
    if (servitorDecorative && !hasRun) servitorDecorative->gameObject()->SetActive(false);
}

engine::Routine LevelActivityLockoutServitor::StartActivity() {
    // The activation check reads this flag, so it is set before the first wait to keep the scene
    // from being started twice.
    hasRun = true;
    engine::Ref<LevelActivityLockoutServitor> self(this);
    co_await engine::WaitSeconds{0.75f};
    if (!self) co_return;
    co_await PlayConversationAndWait(convoPre, 0.0f);
    if (!self) co_return;
    // The figure has to be active before its walk begins. The walk is awaited, so the second
    // conversation starts after it has ended.
    if (servitorDecorative) servitorDecorative->gameObject()->SetActive(true);
    if (activateServtiorLightTrigger) activateServtiorLightTrigger->Activate();
    co_await cinematic::WalkServitor(servitorDecorative, servitorDestination);
    if (!self) co_return;
    co_await PlayConversationAndWait(convoPost, 0.0f);
    if (!self) co_return;
    co_await engine::WaitSeconds{0.5f};
}

// ---- The shuttle ----

engine::Routine LevelActivityShuttleTakesOffWithZero::StartActivity() {
    engine::Ref<LevelActivityShuttleTakesOffWithZero> self(this);
    co_await engine::WaitSeconds{1.0f};
    // Holds the scene back while the opening card is up. A missing card counts as finished, and
    // the loop also ends if the activity itself goes away.
    while (self) {
        UITransitionGameBeginsTokens* card = UITransitionGameBeginsTokens::instance();
        if (!card || !card->isActivated()) break;
        co_await engine::NextFrame{};
    }
    if (!self) co_return;
    // Neither walk is awaited, so the two overlap, with Malady setting off 0.2 seconds after Zero.
    StartRoutine(cinematic::WalkCharacterOffScreen(zero, zeroDestination));
    co_await engine::WaitSeconds{0.2f};
    if (!self) co_return;
    StartRoutine(cinematic::WalkCharacterOffScreen(malady, maladyDestination));
    // A figure that is missing or inactive counts as gone. The wait below lasts while both are
    // shown, so the first to disappear ends it, and lift-off follows kLiftOffDelay, 1.75 seconds,
    // later.
    auto shown = [](const engine::Ref<DecorativeCharacter>& figure) {
        return figure && figure->gameObject()->activeSelf();
    };
    while (self && shown(zero) && shown(malady)) co_await engine::NextFrame{};
    if (!self) co_return;
    co_await engine::WaitSeconds{kLiftOffDelay};
    if (!self) co_return;
    // The idle loop fades over a quarter of a second while the take-off sound already plays, so
    // there is no gap between them. The effect and the animator are each optional.
    engine::Audio::FadeOutAllOfSound("ShuttleIdleLoop", 0.25f);
    engine::Audio::PlaySound("ShuttleTakesOff");
    if (shuttleLiftOffFX) shuttleLiftOffFX->Activate();
    if (shuttleAnimator) shuttleAnimator->Play("ShuttleTakesOffWithZero", -1, 0.0f);
}

// ---- The engine's entry ----

engine::Routine LevelActivityEngineEntryIntro::StartActivity() {
    engine::Ref<LevelActivityEngineEntryIntro> self(this);
    co_await engine::WaitSeconds{0.5f};
    if (!self) co_return;
    co_await PlayConversationAndWait(introConvo, 0.0f);
    if (!self) co_return;
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    // Both walks run alongside this routine: the servitor sets off 0.1 seconds after Rose, and the
    // grid starts to appear about 1.1 seconds after her, whether or not they have arrived.
    if (decorativeRose) StartRoutine(decorativeRose->WalkAlongWaypoint(rosePath, "Walk", "Idle", false));
    co_await engine::WaitSeconds{0.1f};
    if (!self) co_return;
    if (decorativeServitor) StartRoutine(decorativeServitor->WalkAlongWaypoint(servitorPath, "Walk", "Idle", false));
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    // Awaited, so the closing conversation does not begin before the grid has reported that it is
    // complete.
    co_await AwaitGrid(true);
    if (!self) co_return;
    // The level's manual-spawn flag is cleared after the grid is out, since this scene has done
    // that spawn itself. Without a master or a current level this step is skipped and the
    // conversation still plays.
    if (MasterControl* master = MasterControl::instance())
        if (LevelControl* level = master->currLevelControl.get()) level->manualSpawnCollectibleGrid = false;
    co_await PlayConversationAndWait(afterGridSpawnConvo, 0.0f);
}

}  // namespace game

using game::LevelActivityEngineEntryIntro;
using game::LevelActivityLockoutServitor;
using game::LevelActivityMaladyBossBattle1;
using game::LevelActivityShuttleTakesOffWithZero;

VQZ_COMPONENT(LevelActivityMaladyBossBattle1, game::LevelActivity) {
    // malady is not listed because Init finds it again in the turn list.
    VQZ_FIELDS(r, conversationAfterMutants, conversationAfterMaladyFlees, levelControlManageEnemies, maladyMinHealth,
               decorativeMutants, mutantWalkTo);
}
VQZ_COMPONENT(LevelActivityLockoutServitor, game::LevelActivity) {
    VQZ_FIELDS(r, convoPre, convoPost, servitorDecorative, servitorDestination, activateServtiorLightTrigger);
}
VQZ_COMPONENT(LevelActivityShuttleTakesOffWithZero, game::LevelActivity) {
    VQZ_FIELDS(r, zero, malady, zeroDestination, maladyDestination, shuttleAnimator, shuttleLiftOffFX);
}
VQZ_COMPONENT(LevelActivityEngineEntryIntro, game::LevelActivity) {
    VQZ_FIELDS(r, introConvo, afterGridSpawnConvo, decorativeRose, decorativeServitor, rosePath, servitorPath);
}
