// FloorPieceDefault: the marker's look from its selection and item flags.
#include "board/FloorPieceDefault.h"

#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace game {

void FloorPieceDefault::ShowSelected(bool selected) {
    isSelected = selected;
    EvaluateMaterial();
}

void FloorPieceDefault::ItemOnMe(bool hasItem) {
    hasItemOnMe = hasItem;
    EvaluateMaterial();
}

engine::Renderer* FloorPieceDefault::Marker(bool make) {
    // Once set, the marker is this one even when it has gone: a marker removed from the scene stays removed.
    if (floorRenderer.WasSet() || !make || !markerTemplate.WasSet()) return floorRenderer.get();
    const engine::SceneObject* tpl = markerTemplate.get();
    engine::Renderer* made =
        tpl ? engine::Instantiate(tpl->GetComponent<engine::Renderer>(), gameObject()) : nullptr;
    if (!made) {
        engine::Log::Warning(
            "FloorPieceDefault '{}': no marker template with a renderer; the tile shows no marker.",
            gameObject()->name);
        markerTemplate.Reset();
        return nullptr;
    }
    made->gameObject()->name = tpl->name;
    // The terrain's layer, which its tile gave the whole terrain when it was made.
    made->gameObject()->layer = gameObject()->layer;
    floorRenderer = made;
    return made;
}

void FloorPieceDefault::EvaluateMaterial() {
    const bool shown = isSelected || (hasItemOnMe && !hideItemOnMeIndicator());
    engine::Renderer* r = Marker(shown);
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
    VQZ_FIELDS(r, floorRenderer, markerTemplate, defaultMaterial, selectedMaterial, itemOnMeMaterial,
               isSelected, hasItemOnMe, tutorialVis);
}
