// FieldElementEffectorPersistentEffect: a timed status-effect area on a tile (stun or fire left on the
// board); it counts rounds down and returns to its pool when it runs out.
#pragma once

#include "board/Enumerations.h"
#include "board/FieldElementEffector.h"
#include "board/PersistentEffectType.h"
#include "engine/core/Ref.h"

namespace game {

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
    void CleanupAndDestroy() override;
    int GetPerRaceDuration(CharacterRace race) const;

private:
    engine::Routine CleanupRoutine();
    void ReturnToPool();
    bool cleaningUp = false;
};

}  // namespace game
