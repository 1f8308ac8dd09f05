// FieldElementEffectorPersistentEffect: a timed status-effect area on a tile (stun or fire left on the
// board): it afflicts whoever stands there, steps on or begins a turn there, may hurt a newcomer, counts
// rounds down and returns to its pool when it runs out. The mine and ward rings build on it.
#pragma once

#include "board/Enumerations.h"
#include "board/FieldElementEffector.h"
#include "board/PersistentEffectType.h"
#include "engine/core/Ref.h"

namespace game {

class CharacterStateControl;
class TriggerStandard;

class FieldElementEffectorPersistentEffect : public FieldElementEffector {
public:
    int duration = 3;
    int durationCounter = 0;
    PersistentEffectType type = PersistentEffectType::Stun;
    engine::Ref<TriggerStandard> vfx;
    bool usePerRaceDurations = false;
    int organicDuration = 0;
    int cyberDuration = 0;
    int mutantDuration = 0;
    int obstacleDuration = 0;
    bool playerCharactersImmune = false;
    int damage = 0;
    engine::Ref<TriggerStandard> damageVFX;
    bool addEffectIfCharacterPresent = true;
    bool removeEffectIfCharacterAdded = false;

    // A new, uninitialised effector of that type from the pool "PooledObjects"; none (logged) for a type
    // the board has no template for.
    static FieldElementEffectorPersistentEffect* GetEffector(PersistentEffectType effectType);

    void Init(FieldElement* tile) override;
    void RoundComplete() override;
    engine::Routine ObjectAddedToParent(engine::Ref<FieldElementObject> fieldElementObject) override;
    engine::Routine CharacterOnMeTurnBegins(engine::Ref<Character> character) override;
    void CleanupAndDestroy() override;
    int GetPerRaceDuration(CharacterRace race) const;

protected:
    // A new instance of the template from the pool "PooledObjects", or none (logged with `who`).
    static engine::SceneObject* SpawnFromPool(const char* path, const char* who);
    // A pooled effector taken out again starts afresh.
    void ResetForReuse() { cleaningUp = false; }
    // A character the effect never afflicts when it is laid (its own object standing in the middle).
    virtual bool Spares(const CharacterStateControl* character) const { return false; }
    // The logic of the character avatar that stands on the tile, or none.
    CharacterStateControl* CharacterOnTile() const;

private:
    engine::Routine CleanupRoutine();
    void ReturnToPool();
    bool cleaningUp = false;
};

}  // namespace game
