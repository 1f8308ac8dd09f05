// ZozeziRanged: the ranged zozezi's avatar: it shoots the way it faces, ends its turn facing open ground and
// shows the advanced one's hunt: the "HUNTING" caption and a body that flashes from then on; a hero's attack
// that starts the hunt also tints the screen and marks the attacker.
#pragma once

#include <functional>

#include "avatars/Enemy.h"
#include "enemies/EnemyKindViews.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class TriggerStandard;

class ZozeziRanged : public Enemy, public ZozeziRangedView {
public:
    engine::Ref<engine::MeshRenderer> mainMesh;
    engine::Ref<TriggerStandard> huntingEffectTrigger;
    engine::Color huntFlashColor{1.0f, 0.45f, 0.35f, 1.0f};

    void AttackInit(CharacterView* attackThisCharacter) override;
    void RotateTowardsEmptyGrid(std::function<void()> finished) override;
    engine::Routine RotateTowardsEmptyGridRoutine(std::function<void()> finished);
    // The full hunt start, when a hero's attack on a not-yet-hunting advanced zozezi ends: the attack waits
    // about 4 s for it.
    engine::Routine ShowWasAttackedSpecialFX(Character* attackedByThis) override;
    void ShowHuntingFXLightWeight() override;
    engine::Routine ShowHuntingFXLightWeightRoutine();
    // The body's "_Color" alpha ramps from 0.5 to 1 every 0.5 s until the avatar is switched off.
    engine::Routine FlashMaterial();
    bool isFlashing() const { return flashing; }

private:
    bool flashing = false;
};

}  // namespace game
