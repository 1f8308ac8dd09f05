// CollectibleStaticMeshControl: the grid's shadow tone.
#include "items/CollectibleStaticMeshControl.h"

#include "engine/content/Reflection.h"
#include "engine/render/Material.h"

namespace game {

void CollectibleStaticMeshControl::ResetShadows(bool lightShadows) {
    shadowsAreLight = lightShadows;
    if (gridMaterial) gridMaterial->SetFloat("_Lightmap", lightShadows ? shadowValueLight : shadowValueDark);
}

void CollectibleStaticMeshControl::RoundComplete(bool nextIsPlayer) {
    if (!nextIsPlayer && shadowsAreLight) ResetShadows(false);
}

VQZ_COMPONENT(CollectibleStaticMeshControl, engine::Component) {
    VQZ_FIELDS(r, shadowsAreLight, shadowValueLight, shadowValueDark, gridMaterial);
}

}  // namespace game
