// PlacementMarker: what the AR placer moves and shows while the player places the board, in four looks:
// standing on a surface, floating before the camera, leaving once the placement is confirmed, and hidden.
// GridPlacementMarker forwards them to the tile grid; TestCubePlacementMarker swaps a cube's material.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace game {

class ARPlacement;

class PlacementMarker : public engine::Component {
public:
    virtual void SetPlaced() = 0;
    virtual void SetFloating() = 0;
    virtual void SetDespawned() = 0;
    virtual void SetInvisible() = 0;
};

class GridPlacementMarker : public PlacementMarker {
public:
    engine::Ref<ARPlacement> arPlacementGrid;

    void SetPlaced() override;
    void SetFloating() override;
    void SetDespawned() override;
    void SetInvisible() override;
};

class TestCubePlacementMarker : public PlacementMarker {
public:
    engine::Ref<engine::Renderer> cubeRenderer;
    std::shared_ptr<engine::Material> placedMaterial;
    std::shared_ptr<engine::Material> floatMaterial;

    void SetPlaced() override;
    void SetFloating() override;
    void SetDespawned() override;
    void SetInvisible() override;

private:
    void ShowWith(const std::shared_ptr<engine::Material>& material);
};

}  // namespace game
