// EnemyZombieSlicerStateControl: the zombie slicer's logic. It starts passive (short walks, a docile avatar)
// and turns active for good once a countdown of start phases has run out or it has been hurt: long walks, an
// enraged avatar and a faster animation. Its slicer weapon reads the rage to strike faster, twice and with
// bleeding.
#pragma once

#include "characters/EnemyStateControl.h"
#include "engine/content/Enum.h"

namespace game {

VQZ_ENUM(SlicerState, PASSIVE = 0, ACTIVE = 1)

// What the slicer asks of its avatar: its two looks and the speed its animation runs at.
class ZombieSlicerView {
public:
    virtual ~ZombieSlicerView() = default;
    virtual void Docile() = 0;
    virtual engine::Routine Rage() = 0;
    virtual void SetAnimationSpeed(float speed) = 0;
};

class EnemyZombieSlicerStateControl : public EnemyStateControl {
public:
    SlicerState slicerState = SlicerState::PASSIVE;
    int pathLimitPassive = 2;
    int pathLimitActive = 10;
    int turnsUntilRage = 2;
    float animSpeedPassive = 1.0f;
    float animSpeedActive = 1.1f;

    // The avatar when it is a slicer's; none in rules tests and with odd content.
    ZombieSlicerView* slicerModel() const;

    void Init(FieldElement* spawnFieldElement) override;
    engine::Routine StartPhaseCoroutine() override;
    engine::Routine GoPassive();
    engine::Routine GoActive();
    void ActiveOnReceiveDamage(CharacterStateControl* characterDamaged, engine::Component* damageSource,
                               int damage);

private:
    void SetPathLimit(int limit);
    void SetAnimationSpeed(float speed);
};

}  // namespace game
