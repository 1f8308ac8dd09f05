// PsychicWardStateControl: a ward that lays its status effect on the nine tiles of its square; a character
// of the effect's target race entering one is struck, and the ward's blast hurts only outsiders.
#pragma once

#include <vector>

#include "enemies/DestructibleBarrierStateControl.h"

namespace game {

class FieldElementEffectorPsychicWard;

class PsychicWardStateControl : public DestructibleBarrierStateControl {
public:
    std::vector<engine::Ref<FieldElementEffectorPsychicWard>> effectors;
    bool suppressAppearFX = false;

    // Wards that come with the board skip their appear effect.
    void StaticSpawnedOnGrid() { suppressAppearFX = true; }
    void Init(FieldElement* spawnFieldElement) override;
    void InitAfterGrid() override;
    using DestructibleBarrierStateControl::KillCharacter;
    void KillCharacter(const KillOptions& options) override;
    bool IsHostile(CharacterStateControl* other) override;

private:
    void ReleaseRing();
};

}  // namespace game
