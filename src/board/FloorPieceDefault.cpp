// FloorPieceDefault: the marker's look from its selection and item flags.
#include "board/FloorPieceDefault.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"

namespace game {

void FloorPieceDefault::ShowSelected(bool selected) {
    isSelected = selected;
    EvaluateMaterial();
}

void FloorPieceDefault::ItemOnMe(bool hasItem) {
    hasItemOnMe = hasItem;
    EvaluateMaterial();
}

void FloorPieceDefault::EvaluateMaterial() {
    engine::Renderer* r = floorRenderer.get();
    if (!r) return;
    // Shared materials: every tile shows the same few looks, so no per-tile copies.
    if (hasItemOnMe) {
        if (hideItemOnMeIndicator()) {
            r->SetEnabled(false);
            return;
        }
        r->SetEnabled(true);
        r->SetSharedMaterial(isSelected ? selectedMaterial : itemOnMeMaterial);
        return;
    }
    if (isSelected) {
        r->SetEnabled(true);
        r->SetSharedMaterial(selectedMaterial);
    } else {
        r->SetEnabled(false);
        r->SetSharedMaterial(defaultMaterial);
    }
}

}  // namespace game

using game::FloorPieceDefault;

VQZ_COMPONENT(FloorPieceDefault, game::FloorPiece) {
    VQZ_FIELDS(r, floorRenderer, defaultMaterial, selectedMaterial, itemOnMeMaterial, isSelected, hasItemOnMe,
               tutorialVis);
}
