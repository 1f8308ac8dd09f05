// PickupEvidence: the data shard's height and spin.
#include "items/PickupEvidence.h"

#include "engine/content/Reflection.h"
#include "engine/render/Renderer.h"

namespace game {

void PickupEvidence::Awake() {
    height = MeasureHeight(evidenceRenderer.get(), height);
    Pickup::Awake();
}

// The height is measured afresh before the base Spawn, so PickupHeight() already gives the new
// value should the base ask for it. The spin starts last, after the base has been given the tile
// and start position.
void PickupEvidence::Spawn(FieldElement* tile, engine::Vec3 fromPosition, float delay, bool doFX) {
    height = MeasureHeight(evidenceRenderer.get(), height);
    FaceCamera(rotationOffset);
    Pickup::Spawn(tile, fromPosition, delay, doFX);
    StartRoutine(RotateMe(rotationSpeed), "RotateMe");
}

}  // namespace game

using game::PickupEvidence;

VQZ_COMPONENT(PickupEvidence, game::Pickup) {
    VQZ_FIELDS(r, evidenceRenderer, rotationOffset, rotationSpeed);
}
