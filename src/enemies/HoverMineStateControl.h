// HoverMineStateControl: a mine floating over a tile, ringed by proximity tiles: a hostile stepping onto
// one sets it off, otherwise it blows by itself at the end of its sixth turn, hurting the eight tiles
// around it.
#pragma once

#include <vector>

#include "enemies/DestructibleBarrierStateControl.h"

namespace game {

class FieldElementEffectorMineProximity;

class HoverMineStateControl : public DestructibleBarrierStateControl {
public:
    static constexpr const char* kProximitySound = "MineProximity";
    static constexpr float kFlightHeight = 1.5f;
    static constexpr float kFlightSpeed = 8.0f;

    std::vector<engine::Ref<FieldElementEffectorMineProximity>> effectors;
    int lifetime = 6;
    // Where a thrown mine flies in from; a mine laid with the board (origin) stands still.
    engine::Vec3 initPosition;

    void Init(FieldElement* spawnFieldElement) override;
    void InitAfterGrid() override;
    engine::Routine EndPhaseCoroutine() override;
    using DestructibleBarrierStateControl::KillCharacter;
    void KillCharacter(const KillOptions& options) override;
    bool IsHostile(CharacterStateControl* other) override;
    void Explode(bool doSFX);

private:
    engine::Routine LerpToPosition(engine::Vec3 startPos, engine::Vec3 endPos);
    void ReleaseRing();
};

}  // namespace game
