// PickupEvilGem: a gem lying on a tile, such as one a defeated enemy drops. Its look follows its record: the
// mesh by size, the tint and particles by colour. A player character banks it in the level's haul; an
// enemy that walks over it swallows it into its gobbled-gem effect.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "items/Pickup.h"
#include "save/GemInfo.h"

namespace engine {
class Mesh;
class MeshFilter;
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace game {

class PickupEvilGem : public Pickup {
public:
    GemInfo gemInfo;
    std::vector<GemCol> gemColours;  // the look per colour
    // Meshes by gem size: chip, shard, crystal.
    std::shared_ptr<engine::Mesh> meshSmall, meshMedium, meshLarge;
    engine::Ref<TriggerStandard> ambientFX;
    engine::Ref<engine::Renderer> gemRenderer;
    engine::Vec3 rotationSpeed{0, 90, 0};
    float height = 0.2f;
    engine::Ref<engine::MeshFilter> gemMeshFilter;
    engine::Ref<engine::ParticleSystem> gemAmbientParticles;

    void Awake() override;
    float PickupHeight() override { return height; }
    void PickedUp(CharacterStateControl* collector) override;
    using Pickup::Spawn;
    void Spawn(FieldElement* tile, engine::Vec3 fromPosition, float delay, bool doFX) override;
    // Mesh by size and colours by the gem's colour.
    void SetAppearance();
};

}  // namespace game
