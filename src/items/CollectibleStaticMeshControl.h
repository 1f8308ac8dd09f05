// CollectibleStaticMeshControl: the tile-collectible grid mesh each scenery carries, with its shadow tone.
#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Material;
}

namespace game {

class CollectibleStaticMeshControl : public engine::Component {
public:
    bool shadowsAreLight = false;
    float shadowValueLight = 0.3f;
    float shadowValueDark = 0.7f;
    std::shared_ptr<engine::Material> gridMaterial;

    void ResetShadows(bool lightShadows);
    // Darkens the shadows when an enemy acts first in the new round.
    void RoundComplete(bool nextIsPlayer);
};

}  // namespace game
