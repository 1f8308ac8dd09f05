// FieldElementEffectorPersistentEffect: creation from the pool, round countdown and clean-up.
#include "board/FieldElementEffectorPersistentEffect.h"

#include <algorithm>

#include "board/BoardObjectRules.h"
#include "board/FieldElement.h"
#include "board/FieldElementObject.h"
#include "board/triggers/TriggerStandard.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/pool/SpawnPool.h"

namespace game {

namespace {
// Lays a timed status effect on a tile and later takes it away. GetEffector draws an instance from
// the pool, Init binds it and starts the round count, and from then on arrivals and turn starts
// pass the effect to the character through BoardObjectRules. RoundComplete counts down; it and a
// hit that uses the effector up both end in CleanupAndDestroy. That path takes the effector off
// the tile's list, lets the visual fade and returns the object to the pool, with cleaningUp as the
// guard that lets it run once per use.
void LeaveTileList(FieldElement& tile, const FieldElementEffector* effector) {
    std::erase_if(tile.fieldElementEffectors, [effector](const auto& e) { return e.Raw() == effector; });
}
}  // namespace

FieldElementEffectorPersistentEffect* FieldElementEffectorPersistentEffect::GetEffector(
    PersistentEffectType effectType) {
    const char* path = nullptr;
    if (effectType == PersistentEffectType::Stun) path = "Prefabs/FieldElementEffectors/EffectorStun";
    if (effectType == PersistentEffectType::Fire) path = "Prefabs/FieldElementEffectors/EffectorFire";
    // The path is still null for a type other than Stun or Fire, so callers must be ready for a
    // null result.
    if (!path) {
        engine::Log::Error(
            "You're trying to add a persistent effect to a tile that we haven't built support for!");
        return nullptr;
    }
    engine::SceneObject* made = SpawnFromPool(path, "FieldElementEffectorPersistentEffect.GetEffector()");
    auto* effector = made ? made->GetComponent<FieldElementEffectorPersistentEffect>() : nullptr;
    // A pooled object that was cleaned up before still has cleaningUp set. Without this reset
    // CleanupAndDestroy would return at once and the effector would never leave its tile.
    if (effector) effector->ResetForReuse();
    return effector;
}

engine::SceneObject* FieldElementEffectorPersistentEffect::SpawnFromPool(const char* path, const char* who) {
    engine::SceneObject* tpl = engine::TemplateLoader::Load(path);
    if (!tpl) {
        engine::Log::Error("{}: no template at '{}'", who, path);
        return nullptr;
    }
    return engine::PoolManager::Get("PooledObjects")->Spawn(tpl);
}

void FieldElementEffectorPersistentEffect::Init(FieldElement* tile) {
    FieldElementEffector::Init(tile);
    if (vfx) vfx->Activate();
    // The count is copied from duration here, so a caller that wants another length must set
    // duration before Init. With 3 the effector lives through two RoundComplete calls (3 to 2, 2
    // to 1) and is cleaned up on the third.
    durationCounter = duration;
    // Whoever already stands here gets the status alone, with no damage and no per-race duration.
    // Spares() is the exemption at this point; playerCharactersImmune is read when a character
    // arrives.
    if (CharacterStateControl* standing = CharacterOnTile();
        standing && addEffectIfCharacterPresent && !Spares(standing))
        BoardObjectRules::Get().AddEffect(standing, type, std::nullopt);
}

CharacterStateControl* FieldElementEffectorPersistentEffect::CharacterOnTile() const {
    FieldElement* tile = parentElement.get();
    FieldElementObject* standing = tile ? tile->GetObject() : nullptr;
    // An empty tile, an object that is no character and an avatar without logic all come out as
    // null, so callers need one test.
    return standing && standing->AsCharacter() ? standing->CharacterLogic() : nullptr;
}

engine::Routine FieldElementEffectorPersistentEffect::ObjectAddedToParent(
    engine::Ref<FieldElementObject> fieldElementObject) {
    FieldElementObject* placed = fieldElementObject.get();
    if (!placed || !placed->AsCharacter()) co_return;
    CharacterStateControl* character = placed->CharacterLogic();
    if (!character) co_return;
    const BoardObjectRules& rules = BoardObjectRules::Get();
    if (playerCharactersImmune && rules.IsPlayer(character)) co_return;
    // Left empty, it passes no round count of its own to the rules. With usePerRaceDurations and a
    // cyberDuration of 2, a CYBER arrival passes 2.
    std::optional<int> rounds;
    if (usePerRaceDurations) rounds = GetPerRaceDuration(rules.Race(character));
    rules.AddEffect(character, type, rounds);
    // An effector without damage is finished here, ahead of the removal check at the end of the
    // routine.
    if (damage <= 0) co_return;
    if (damageVFX) damageVFX->Activate();
    // The effector may be gone by the time the wait below ends, so the routine tests this
    // reference before touching members again.
    engine::Ref<FieldElementEffectorPersistentEffect> self(this);
    engine::RoutineHandle hit = rules.Damage(character, this, transform().position(),
                                             BoardObjectRules::Hit{damage, "", true, true, true});
    if (hit.Valid()) {
        // Polled, not joined: a damage routine stopped on the way (its character gone) must not strand us.
        engine::WaitUntil done{[hit] { return !hit.IsRunning(); }};
        co_await done;
    }
    if (self && removeEffectIfCharacterAdded) CleanupAndDestroy();
}

// The passed character is ignored; the one found on the tile counts, and an empty tile does
// nothing.
engine::Routine FieldElementEffectorPersistentEffect::CharacterOnMeTurnBegins(engine::Ref<Character>) {
    // Turn starts afflict everyone alike: no immunity and no per-race durations here.
    if (CharacterStateControl* standing = CharacterOnTile())
        BoardObjectRules::Get().AddEffect(standing, type, std::nullopt);
    co_return;
}

void FieldElementEffectorPersistentEffect::RoundComplete() {
    --durationCounter;
    if (durationCounter <= 0) CleanupAndDestroy();
}

void FieldElementEffectorPersistentEffect::CleanupAndDestroy() {
    // A countdown can run out while an earlier clean-up is still fading. The second request must
    // stop here, or the object would go back to the pool twice.
    if (cleaningUp) return;
    cleaningUp = true;
    if (!gameObject()->activeInHierarchy()) {
        // No routine can run on an inactive object; leave the tile and go back at once.
        if (FieldElement* tile = parentElement.get()) LeaveTileList(*tile, this);
        ReturnToPool();
        return;
    }
    StartRoutine(CleanupRoutine(), "CleanupRoutine");
}

engine::Routine FieldElementEffectorPersistentEffect::CleanupRoutine() {
    // Leaving the list before the fade means the tile stops counting this effector at once:
    // IsOnFire no longer sees it, and a newly laid effect of the same type gets its own effector
    // instead of extending a dying one.
    if (FieldElement* tile = parentElement.get()) LeaveTileList(*tile, this);
    if (!vfx) {
        ReturnToPool();
        co_return;
    }
    vfx->Deactivate();
    engine::Ref<TriggerStandard> effect = vfx;
    // A named awaiter: the compiler mishandles a braced temporary with captures inside co_await.
    engine::WaitUntil faded{[effect] { return !effect || effect->allTargetsComplete(); }};
    co_await faded;
    ReturnToPool();
}

void FieldElementEffectorPersistentEffect::ReturnToPool() {
    // Cleared before the object goes back, so that a pooled effector does not keep pointing at its
    // old tile.
    parentElement.Reset();
    engine::PoolManager::DespawnOrDestroy(gameObject(), "PooledObjects");
}

// OUTSIDER reads mutantDuration. A race without a case here gets 1 round, while a listed race
// passes its field as it stands, even 0.
int FieldElementEffectorPersistentEffect::GetPerRaceDuration(CharacterRace race) const {
    switch (race) {
        case CharacterRace::ORGANIC:
            return organicDuration;
        case CharacterRace::CYBER:
            return cyberDuration;
        case CharacterRace::OUTSIDER:
            return mutantDuration;
        case CharacterRace::OBSTACLE:
            return obstacleDuration;
        default:
            return 1;
    }
}

}  // namespace game

using game::FieldElementEffectorPersistentEffect;

VQZ_COMPONENT(FieldElementEffectorPersistentEffect, game::FieldElementEffector) {
    VQZ_FIELDS(r, duration, durationCounter, type, vfx, usePerRaceDurations, organicDuration, cyberDuration,
               mutantDuration, obstacleDuration, playerCharactersImmune, damage, damageVFX,
               addEffectIfCharacterPresent, removeEffectIfCharacterAdded);
}
