// PlacementMarker: the grid and test-cube markers.
#include "scene/ar/PlacementMarker.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "scene/ar/ARPlacement.h"

namespace game {

// Turns the four marker looks into calls on whatever draws the marker. The grid marker passes each
// one to its ARPlacement, which runs the animation, and does nothing when none is assigned; the
// cube marker switches its own object on or off and swaps the material.
void GridPlacementMarker::SetPlaced() {
    if (ARPlacement* grid = arPlacementGrid.get()) grid->SetPlaced();
}
void GridPlacementMarker::SetFloating() {
    if (ARPlacement* grid = arPlacementGrid.get()) grid->SetFloating();
}
void GridPlacementMarker::SetDespawned() {
    if (ARPlacement* grid = arPlacementGrid.get()) grid->SetDespawned();
}
void GridPlacementMarker::SetInvisible() {
    if (ARPlacement* grid = arPlacementGrid.get()) grid->SetInvisible();
}

// Activation comes first because both hiding looks deactivate the object. If cubeRenderer is empty
// or not a MeshRenderer, the cube still appears, with the material it already had.
void TestCubePlacementMarker::ShowWith(const std::shared_ptr<engine::Material>& material) {
    gameObject()->SetActive(true);
    if (auto* renderer = dynamic_cast<engine::MeshRenderer*>(cubeRenderer.get()))
        renderer->SetSharedMaterial(material);
}
void TestCubePlacementMarker::SetPlaced() {
    ShowWith(placedMaterial);
}
void TestCubePlacementMarker::SetFloating() {
    ShowWith(floatMaterial);
}
// The cube has no leaving animation, so it vanishes at once, just as in SetInvisible.
void TestCubePlacementMarker::SetDespawned() {
    gameObject()->SetActive(false);
}
void TestCubePlacementMarker::SetInvisible() {
    gameObject()->SetActive(false);
}

VQZ_COMPONENT(PlacementMarker, engine::Component) {}

VQZ_COMPONENT(GridPlacementMarker, PlacementMarker) {
    VQZ_FIELDS(r, arPlacementGrid);
}

VQZ_COMPONENT(TestCubePlacementMarker, PlacementMarker) {
    VQZ_FIELDS(r, cubeRenderer, placedMaterial, floatMaterial);
}

}  // namespace game
