// ZozeziRanged: the ranged zozezi's avatar: it shoots the way it faces, ends its turn facing open ground and
// shows the advanced one's hunt: the "HUNTING" caption and a body that flashes from then on.
#pragma once

#include <functional>

#include "avatars/Enemy.h"
#include "enemies/EnemyKindViews.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class ZozeziRanged : public Enemy, public ZozeziRangedView {
public:
    engine::Ref<engine::MeshRenderer> mainMesh;

    void AttackInit(CharacterView* attackThisCharacter) override;
    void RotateTowardsEmptyGrid(std::function<void()> finished) override;
    engine::Routine RotateTowardsEmptyGridRoutine(std::function<void()> finished);
    void ShowHuntingFXLightWeight() override;
    engine::Routine ShowHuntingFXLightWeightRoutine();
    // The body's "_Color" alpha ramps from 0.5 to 1 every 0.5 s until the avatar is switched off.
    engine::Routine FlashMaterial();
    bool isFlashing() const { return flashing; }

private:
    bool flashing = false;
};

}  // namespace game
