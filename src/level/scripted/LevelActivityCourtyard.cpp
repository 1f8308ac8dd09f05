// The courtyard's escape and the beacon's aftermath.
#include "level/scripted/LevelActivityCourtyard.h"

#include "avatars/CinematicWalk.h"
#include "avatars/DecorativeCharacter.h"
#include "board/WayPointPath.h"
#include "characters/PlayerStateControl.h"
#include "enemies/EnemyMadDogControl.h"
#include "enemies/EnemySevenStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "level/scripted/StoryCinematicSteps.h"
#include "scripting/StoryBlocks.h"

namespace game {

// Runs two board cinematics as coroutines that put conversations, walks, timed waits and effects
// in a fixed order. The escape goes strictly one step at a time, while the aftermath first clears
// the bosses it finds and then lets several walks run beside a conversation. Both routines hold a
// Ref to their own activity and test it after a wait before using a member again, since the
// activity may be gone when they resume. Unassigned figures are skipped and the rest of the scene
// still plays.
engine::Routine LevelActivityCourtyard::StartActivity() {
    engine::Ref<LevelActivityCourtyard> self(this);
    co_await PlayConversationAndWait(preDialogueEscape, kConversationDelay);
    if (!self) co_return;
    co_await cinematic::MoveCharactersToPosition(story_steps::Party(), characterWaypoints);
    if (!self) co_return;
    co_await PlayConversationAndWait(postDialogueSevenHearsVoices, kConversationDelay);
    if (!self) co_return;
    if (decorativeSeven)
        co_await decorativeSeven->WalkAlongWaypoint(sevenWalkHere, "Run", "Idle", true);
    if (!self) co_return;
    co_await PlayConversationAndWait(postDialogueSevenArrives, kConversationDelay);
    if (!self) co_return;
    co_await story_steps::PowerCoreShake(engine::Ref<Character>(decorativeSeven.get()));
    if (!self) co_return;
    // Hidden right before the blast, so the figure is already gone when the explosion starts.
    if (decorativeSeven) decorativeSeven->gameObject()->SetActive(false);
    story_steps::PowerCoreExplodes();
    co_await engine::WaitSeconds{story_steps::kCoreExplosionSeconds};
}

// Runs from both Start and Init, so it must stay harmless to repeat.
void LevelActivityBeaconSevenOrKansaKilled::HideWalkers() {
    if (decorativeSix) decorativeSix->gameObject()->SetActive(false);
    for (const auto& mutant : decorativeMutants)
        if (mutant) mutant->gameObject()->SetActive(false);
}

engine::Routine LevelActivityBeaconSevenOrKansaKilled::StartActivity() {
    engine::Ref<LevelActivityBeaconSevenOrKansaKilled> self(this);
    co_await engine::WaitSeconds{0.5f};
    if (!self) co_return;
    engine::World& world = engine::World::Current();
    // Both bosses are looked up before the first despawn and held as Refs, because Seven could
    // vanish during Mad Dog's waits; an absent boss tests false.
    engine::Ref<EnemyStateControl> madDog(world.FindObjectOfType<EnemyMadDogControl>());
    engine::Ref<EnemyStateControl> seven(world.FindObjectOfType<EnemySevenStateControl>());
    // A boss adds its pause only when present: with neither, the first conversation comes after
    // 0.5 + 1.0 = 1.5 s; with both, the pauses make 2.75 s, besides the despawns.
    if (madDog) {
        co_await story::BossDespawn(madDog, "LevelActivityBeaconSevenOrKansaKilled");
        if (!self) co_return;
        co_await engine::WaitSeconds{0.25f};
        if (!self) co_return;
    }
    if (seven) {
        co_await story::BossDespawn(seven, "LevelActivityBeaconSevenOrKansaKilled");
        if (!self) co_return;
        co_await engine::WaitSeconds{1.0f};
        if (!self) co_return;
    }
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    if (!sevenKansaDefeatedConvo.empty()) co_await PlayConversationAndWait(sevenKansaDefeatedConvo, 0.0f);
    if (!self) co_return;
    // Started without waiting, so Six, the mutants and the next conversation all go on together.
    if (decorativeSix) StartRoutine(cinematic::WalkCharacter(decorativeSix, decorativeSixWalkTo));
    for (size_t i = 0; i < decorativeMutants.size(); ++i) {
        if (!decorativeMutants[i]) continue;
        // Goals pair with mutants by index: with three mutants and two goals, mutant 2 gets no
        // walk. An empty mutant slot still uses up its goal.
        if (i >= mutantWalkTo.size()) {
            engine::Log::Warning("LevelActivityBeaconSevenOrKansaKilled: no goal for mutant {}; it stays hidden", i);
            continue;
        }
        StartRoutine(cinematic::WalkCharacter(decorativeMutants[i], mutantWalkTo[i]));
    }
    if (!sixAndMutantsSpawnedConvo.empty()) co_await PlayConversationAndWait(sixAndMutantsSpawnedConvo, 0.0f);
    if (!self) co_return;
    // Nothing waits for the walks themselves; these 5 s keep the activity open for them after the
    // talk.
    co_await engine::WaitSeconds{5.0f};
    co_await engine::NextFrame{};
}

}  // namespace game

using game::LevelActivityBeaconSevenOrKansaKilled;
using game::LevelActivityCourtyard;

VQZ_COMPONENT(LevelActivityCourtyard, game::LevelActivity) {
    VQZ_FIELDS(r, decorativeSeven, sevenWalkHere, preDialogueEscape, postDialogueSevenHearsVoices,
               postDialogueSevenArrives, characterWaypoints);
}
VQZ_COMPONENT(LevelActivityBeaconSevenOrKansaKilled, game::LevelActivity) {
    VQZ_FIELDS(r, sevenKansaDefeatedConvo, sixAndMutantsSpawnedConvo, decorativeSix, decorativeSixWalkTo,
               decorativeMutants, mutantWalkTo);
}
