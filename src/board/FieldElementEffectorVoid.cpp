// FieldElementEffectorVoid: the rift's damage, its splash on the square around it and its countdown.
#include "board/FieldElementEffectorVoid.h"

#include <algorithm>

#include "board/BoardObjectRules.h"
#include "board/FieldElement.h"
#include "board/FieldElementObject.h"
#include "board/GameField.h"
#include "board/triggers/TriggerStandard.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/pool/SpawnPool.h"

namespace game {

namespace {
// Runs a rift that damages characters on its tile and closes after some rounds. GetVoid takes an
// instance from the pool, and Init starts the count and the opening strike. Opening, arrivals and
// turn starts all go through DamageCharacterOnMe, whose argument decides whether the neighbouring
// tiles are hurt too. RoundComplete leads to CleanupAndDestroy, which takes the rift off the
// tile's list, waits for the visual to fade and gives the object back, once per use thanks to
// cleaningUp.
constexpr const char* kVoidPath = "Prefabs/FieldElementEffectors/EffectorVoid";

CharacterStateControl* CharacterStandingOn(const FieldElement* tile) {
    FieldElementObject* standing = tile ? tile->GetObject() : nullptr;
    return standing && standing->AsCharacter() ? standing->CharacterLogic() : nullptr;
}
}  // namespace

FieldElementEffectorVoid* FieldElementEffectorVoid::GetVoid() {
    engine::SceneObject* tpl = engine::TemplateLoader::Load(kVoidPath);
    if (!tpl) {
        engine::Log::Error("FieldElementEffectorVoid.GetVoid(): no template at '{}'", kVoidPath);
        return nullptr;
    }
    engine::SceneObject* made = engine::PoolManager::Get("PooledObjects")->Spawn(tpl);
    auto* rift = made ? made->GetComponent<FieldElementEffectorVoid>() : nullptr;
    // A reused rift can still carry true from its last clean-up, and CleanupAndDestroy would then
    // do nothing.
    if (rift) rift->cleaningUp = false;
    return rift;
}

void FieldElementEffectorVoid::Init(FieldElement* tile) {
    FieldElementEffector::Init(tile);
    // Taken from duration on each Init, since a pooled rift comes back with its old count run
    // down.
    durationCounter = duration;
    if (vfx) vfx->Activate();
    // Init is no routine and cannot wait, so the opening strike runs on its own. It asks for
    // splash; arrivals and turn starts do not.
    StartRoutine(DamageCharacterOnMe(true), "DamageCharacterOnMe");
    if (placeInWorldFX) placeInWorldFX->Activate();
}

void FieldElementEffectorVoid::RoundComplete() {
    --durationCounter;
    if (durationCounter <= 0) CleanupAndDestroy();
}

engine::Routine FieldElementEffectorVoid::ObjectAddedToParent(engine::Ref<FieldElementObject> placed) {
    // Awaited, so the arrival is not over until the damage routine has finished.
    if (placed && placed->AsCharacter()) co_await DamageCharacterOnMe(false);
}

engine::Routine FieldElementEffectorVoid::CharacterOnMeTurnBegins(engine::Ref<Character>) {
    // Started on the side, unlike an arrival: the turn start is held for the fixed wait, however
    // long the damage itself takes.
    StartRoutine(DamageCharacterOnMe(false), "DamageCharacterOnMe");
    co_await engine::WaitSeconds{kTurnStartWaitSeconds};
}

engine::Routine FieldElementEffectorVoid::DamageCharacterOnMe(bool doSplashDamage) {
    // Played before looking for a victim, so a strike on an empty tile is heard as well.
    engine::Audio::PlaySound(kImpactSound, 1.0f);
    engine::Ref<FieldElementEffectorVoid> self(this);
    // A copy, because clean-up can reset parentElement during the wait below while the splash
    // still needs its centre tile.
    engine::Ref<FieldElement> tile = parentElement;
    const BoardObjectRules& rules = BoardObjectRules::Get();
    bool hit = false;
    if (CharacterStateControl* victim = CharacterStandingOn(tile.get())) {
        engine::RoutineHandle damaging =
            rules.Damage(victim, this, transform().position(),
                         BoardObjectRules::Hit{damage, damageString(), false, true, true});
        if (damaging.Valid()) {
            // Polled, not joined: a damage routine stopped on the way (its character gone) must not strand
            // us.
            engine::WaitUntil done{[damaging] { return !damaging.IsRunning(); }};
            co_await done;
        }
        // A victim counts as hit even if no valid routine came back, so damageFX still plays.
        hit = true;
        // The wait may outlast the rift; the code below reads its members and must not run without
        // it.
        if (!self) co_return;
    }
    GameField* field = GameField::instance();
    if (doSplashDamage && field && tile) {
        for (FieldElement* around : field->GetCustomGridAsList(tile.get(), 1)) {
            // The centre has already taken the full damage. With the default values it loses 50
            // and each character around it 20, not 70 in the middle.
            if (around == tile.get()) continue;
            CharacterStateControl* victim = CharacterStandingOn(around);
            if (!victim) continue;
            // The returned handle is dropped: splash hits run side by side and this routine does
            // not wait for them.
            rules.Damage(victim, this, transform().position(),
                         BoardObjectRules::Hit{splashDamage, damageString(), false, false, true});
            hit = true;
        }
    }
    // One effect for the whole strike, however many characters were hurt.
    if (hit && damageFX) damageFX->Activate();
}

void FieldElementEffectorVoid::CleanupAndDestroy() {
    if (cleaningUp) return;
    cleaningUp = true;
    // The fade needs a running routine, which an inactive object cannot have, so it skips the fade
    // and goes back directly.
    if (!gameObject()->activeInHierarchy()) {
        if (FieldElement* tile = parentElement.get())
            std::erase_if(tile->fieldElementEffectors, [this](const auto& e) { return e.Raw() == this; });
        parentElement.Reset();
        engine::PoolManager::DespawnOrDestroy(gameObject(), "PooledObjects");
        return;
    }
    StartRoutine(CleanupRoutine(), "CleanupRoutine");
}

engine::Routine FieldElementEffectorVoid::CleanupRoutine() {
    if (FieldElement* tile = parentElement.get())
        std::erase_if(tile->fieldElementEffectors, [this](const auto& e) { return e.Raw() == this; });
    if (vfx) {
        vfx->Deactivate();
        engine::Ref<TriggerStandard> effect = vfx;
        // The lambda holds its own reference, so a visual destroyed during the fade ends the wait
        // instead of blocking the return to the pool.
        engine::WaitUntil faded{[effect] { return !effect || effect->allTargetsComplete(); }};
        co_await faded;
    }
    parentElement.Reset();
    engine::PoolManager::DespawnOrDestroy(gameObject(), "PooledObjects");
}

}  // namespace game

using game::FieldElementEffectorVoid;

VQZ_COMPONENT(FieldElementEffectorVoid, game::FieldElementEffector) {
    VQZ_FIELDS(r, damage, splashDamage, vfx, placeInWorldFX, damageFX, duration, durationCounter);
}
