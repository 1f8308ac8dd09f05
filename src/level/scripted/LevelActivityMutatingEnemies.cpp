// LevelActivityMutatingEnemies: the countdown, its captions, the shake, the burst and the replacement.
#include "level/scripted/LevelActivityMutatingEnemies.h"

#include <algorithm>
#include <cmath>

#include "avatars/Character.h"
#include "board/EnvironmentEffects.h"
#include "board/FieldElement.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/EnemyStateControl.h"
#include "characters/PersistentStateControl.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/loc/Localization.h"
#include "level/ManageEnemies.h"

namespace game {

namespace {

// Gives null both for a null character and for one whose model is not a Character, so callers test
// a single result.
Character* AvatarOf(CharacterStateControl* c) {
    return c ? dynamic_cast<Character*>(c->characterModelRef.get()) : nullptr;
}

// With crossFade the pose blends in over 0.1 s; without it the clip restarts from its first frame,
// even if it is already playing. A character without an avatar or animator is left as it is.
void JumpToDamage(CharacterStateControl* c, bool crossFade) {
    Character* avatar = AvatarOf(c);
    if (!avatar || !avatar->animator) return;
    if (crossFade) {
        avatar->animator->CrossFadeInFixedTime("Damage", 0.1f);
    } else {
        avatar->animator->Play("Damage", 0, 0.0f);
    }
}

}  // namespace

// Drops the running countdowns and restarts the cycle at the first kind, whatever
// mutationTypeIndex held before.
void LevelActivityMutatingEnemies::Init() {
    pendingMutations.clear();
    mutationTypeIndex = 0;
    // With nothing to become, a countdown would announce a mutation that can never happen.
    if (mutations.empty())
        engine::Log::Warning(
            "LevelActivityMutatingEnemies '{}': the mutations list is empty; no enemy mutates.",
            gameObject()->name);
}

engine::Routine LevelActivityMutatingEnemies::StartActivity() {
    co_await engine::NextFrame{};
}

// Entries are matched by object, not by kind, so two enemies of one kind keep separate counts.
int LevelActivityMutatingEnemies::PendingCount(const CharacterStateControl* character) const {
    for (const auto& [ref, count] : pendingMutations)
        if (ref.get() == character) return count;
    return -1;
}

// Drops the dead character's countdown. A mutation does not rely on this: the turn routine erases
// the entry itself before the kill.
void LevelActivityMutatingEnemies::CharacterKilled(CharacterStateControl* character) {
    std::erase_if(pendingMutations,
                  [character](const auto& entry) { return entry.first.get() == character; });
}

// The first turn of a target kind only draws its count, and each later turn takes one off. A draw
// of 3 goes: turn one silent, turn two announces 2, turn three warns that it is about to mutate,
// turn four mutates.
engine::Routine LevelActivityMutatingEnemies::CharacterTurnBeginsRoutine(CharacterStateControl* character) {
    // Held as a Ref because the character may be gone after a wait, when a raw pointer would
    // dangle.
    engine::Ref<CharacterStateControl> c(character);
    if (!c || mutations.empty()) {
        co_await engine::NextFrame{};
        co_return;
    }
    auto pending = std::find_if(pendingMutations.begin(), pendingMutations.end(),
                                [&](const auto& entry) { return entry.first.get() == c.get(); });
    // No countdown yet: a target kind gets one here without a caption, and other kinds just pass.
    // The upper bound is excluded, so the defaults 2 and 4 draw 2 or 3.
    if (pending == pendingMutations.end()) {
        if (std::find(mutationTargets.begin(), mutationTargets.end(), c->characterType) !=
            mutationTargets.end())
            pendingMutations.emplace_back(c, engine::Random::Range(mutationInMin, mutationInMax));
        co_await engine::NextFrame{};
        co_return;
    }
    // This stands before the decrement, so a stunned turn leaves the count as it was and puts the
    // mutation off by one turn.
    if (c->persistentStateControl && c->persistentStateControl->HasEffect(PersistentEffectType::Stun)) {
        c->ShowBanner(engine::Localization::Get("Combat/MutationDelayed"), true);
        co_await engine::WaitSeconds{kAnnounceSeconds};
        co_await engine::NextFrame{};
        co_await engine::NextFrame{};
        co_return;
    }
    // The iterator is used here and in the erase below with no wait in between. After a wait,
    // another hook may have changed the vector and invalidated it, so the rest works on the copied
    // count.
    const int count = --pending->second;
    // The test is not for equality, so a drawn count of 0 or less also mutates on the next counted
    // turn.
    if (count <= 0) {
        // Erased before the mutation starts, since the kill in MutationRoutine does not reach
        // CharacterKilled.
        pendingMutations.erase(pending);
        c->RequestEndTurn();
        // This runs inside the target's own turn, whose routines stop when the mutation kills it: run on
        // the target, the replacement would never come. The activity runs it and the turn waits on it.
        engine::RoutineHandle mutation = StartRoutine(MutationRoutine(c), "MutationRoutine");
        while (mutation.IsRunning()) co_await engine::NextFrame{};
        co_await engine::NextFrame{};
        co_return;
    }
    JumpToDamage(c.get(), false);
    std::string text;
    // One left means the next turn without a stun mutates, so the warning replaces the number.
    if (count == 1) {
        EnvironmentEffects* env = EnvironmentEffects::instance();
        Character* avatar = AvatarOf(c.get());
        if (TriggerStandard* fx = env ? env->GetAboutToMutateFX() : nullptr; fx && avatar) {
            // Parented with a zero local position, the effect sits on the avatar and follows it.
            fx->transform().SetParent(&avatar->transform(), false);
            fx->transform().SetLocalPosition(engine::Vec3::zero());
            fx->Activate();
        }
        text = engine::Localization::Get("Combat/AboutToMutate");
    } else {
        text = engine::Localization::Get("Combat/MutationInTurns");
        // The first '#' of the localized text becomes the count, so 2 puts "2" there; a text
        // without the mark is shown unchanged.
        if (size_t at = text.find('#'); at != std::string::npos) text.replace(at, 1, std::to_string(count));
    }
    if (CharacterView* view = c->characterModelRef.get()) view->DisplayUIInfo(text, false);
    co_await engine::WaitSeconds{kAnnounceSeconds};
    co_await engine::NextFrame{};
}

// Everything the replacement inherits is read before the first wait, because the target is dead by
// the time it is made. The list of mutations must not be empty; the turn routine checks that
// before starting this.
engine::Routine LevelActivityMutatingEnemies::MutationRoutine(engine::Ref<CharacterStateControl> target) {
    if (!target) co_return;
    engine::Ref<FieldElement> tile = target->characterFieldElement;
    const float health = static_cast<float>(target->currHealth);
    const float maxHealth = static_cast<float>(target->maxHealth);
    const int agility = target->modAGL;
    target->ShowBanner(engine::Localization::Get("Combat/Forced Mutation"), false);
    co_await engine::NextFrame{};
    if (!target) co_return;

    engine::Audio::PlaySound("KurtzForcedMutation", 1.0f);
    JumpToDamage(target.get(), true);
    // The avatar's position is preferred to that of the state control. It is kept as a value so
    // that both effects play at the same spot.
    engine::Vec3 at = target->transform().position();
    if (Character* avatar = AvatarOf(target.get())) at = avatar->transform().position();
    if (mutationFX) {
        mutationFX->transform().SetPosition(at);
        mutationFX->Activate();
    }
    co_await ShakeCharacter(1.0f, 3.0f, target);

    if (EnvironmentEffects* env = EnvironmentEffects::instance())
        if (TriggerStandard* burst = env->GetExplodePlayerOrganic()) {
            burst->transform().SetPosition(at);
            burst->Activate();
        }
    // Objectives and activities are not told: a mutation is no kill.
    if (target) target->KillImmediately(false);
    // Lets the frame of the kill finish before the replacement takes the same tile.
    co_await engine::EndOfFrame{};

    // Wraps the cycle and also brings a loaded index outside the list back to 0.
    if (mutationTypeIndex >= static_cast<int>(mutations.size()) || mutationTypeIndex < 0)
        mutationTypeIndex = 0;
    // The index is shared by all targets: with three kinds, the fourth mutation gets the first
    // kind again.
    const CharacterType kind = mutations[mutationTypeIndex++];
    if (EnemyStateControl* made = ManageEnemies::InstantiateEnemy(kind); made && tile) {
        made->Init(tile.get());
        // With 30 of 40 health the target is exactly at the 0.75 share, so a replacement with a
        // maximum of 25 starts at 13 (12.5 rounded up). With 31 of 40 its health is not touched
        // here.
        if (health <= kWoundedShare * maxHealth)
            made->SetHealth(static_cast<int>(std::ceil(0.5f * static_cast<float>(made->maxHealth))));
        // The target's modified agility becomes the base value of the replacement.
        made->baseAGL = agility;
        // The spawn routine runs on the new avatar, which is made active first, and is not waited
        // for here.
        if (auto* avatar = AvatarOf(made)) {
            avatar->gameObject()->SetActive(true);
            avatar->StartRoutine(avatar->ForceSpawn(nullptr));
            if (avatar->animator) avatar->animator->CrossFadeInFixedTime("Damage", 0.1f);
        }
    }
    // The target's turn routine waits on this one, so the pause also holds the turn.
    co_await engine::WaitSeconds{kAfterMutationSeconds};
}

engine::Routine LevelActivityMutatingEnemies::ShakeCharacter(float shakeStrength, float shakeTime,
                                                             engine::Ref<CharacterStateControl> character) {
    // Looked up anew each time, because the character or its view may vanish between frames; the
    // shake then runs out its time without moving anything.
    auto avatarOf = [&]() -> engine::SceneObject* {
        CharacterView* view = character ? character->characterModelRef.get() : nullptr;
        return view ? view->gameObject() : nullptr;
    };
    engine::SceneObject* start = avatarOf();
    // Each wobble is added to these starting angles and not to the last ones, so the shake cannot
    // drift, and the end restores them.
    const engine::Vec3 angles = start ? start->transform().localEulerAngles() : engine::Vec3::zero();
    float remaining = shakeTime;
    while (remaining > 0.0f) {
        remaining -= static_cast<float>(engine::Time::deltaTime());
        const engine::Vec3 wobble{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                                  engine::Random::Range(-1.0f, 1.0f)};
        if (engine::SceneObject* avatar = avatarOf())
            avatar->transform().SetLocalRotation(engine::Quat::Euler(angles + wobble * shakeStrength));
        co_await engine::NextFrame{};
    }
    if (engine::SceneObject* avatar = avatarOf())
        avatar->transform().SetLocalRotation(engine::Quat::Euler(angles));
}

VQZ_COMPONENT(LevelActivityMutatingEnemies, game::LevelActivity) {
    // pendingMutations is left out: it is run-time state that Init clears.
    VQZ_FIELDS(r, mutationTargets, mutations, mutationInMin, mutationInMax, mutationFX, mutationTypeIndex);
}

}  // namespace game
