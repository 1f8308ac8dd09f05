// FloorPieceDefault: the floor marker of a tile, switching between its default, selected and item looks.
#pragma once

#include <memory>

#include "board/FloorPiece.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace game {

class FloorPieceDefault : public FloorPiece {
public:
    // The marker's renderer. A board's floor tiles mostly never show a marker, so the copy of
    // `markerTemplate` is made under this object the first time the marker is to be seen.
    engine::Ref<engine::Renderer> floorRenderer;
    engine::Ref<engine::SceneObject> markerTemplate;
    std::shared_ptr<engine::Material> defaultMaterial;
    std::shared_ptr<engine::Material> selectedMaterial;
    std::shared_ptr<engine::Material> itemOnMeMaterial;
    bool isSelected = false;
    bool hasItemOnMe = false;
    engine::Ref<engine::SceneObject> tutorialVis;

    void ShowSelected(bool selected) override;
    void ItemOnMe(bool hasItem) override;
    void CharacterTurnBegins() override {}
    // The character is leaving the tile.
    void CharacterTurnExecute() override { ItemOnMe(false); }
    void EvaluateMaterial() override;

private:
    // The marker's renderer; made from the template when `make` and there is none yet.
    engine::Renderer* Marker(bool make);
};

}  // namespace game
