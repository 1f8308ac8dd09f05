// TutorialPath: the overlay a guided tutorial path shows on one tile, textured with the colour of the tile's
// collectible.
#pragma once

#include <memory>

#include "board/triggers/TriggerStandard.h"
#include "engine/core/Ref.h"

namespace engine {
class Renderer;
class Texture;
}  // namespace engine

namespace game {

class FieldElement;

class TutorialPath : public TriggerStandard {
public:
    using TriggerStandard::Activate;

    std::shared_ptr<engine::Texture> texHealth, texRanged, texMelee, texWill, texZeridid;
    // The overlay, on its own child object; hidden on a tile without a collectible.
    engine::Ref<engine::Renderer> tileRenderer;

    // Shows the overlay in the colour of the tile's collectible and activates after `delayTime` game seconds.
    void Activate(FieldElement* sourceTile, float delayTime);

    engine::Ref<FieldElement> sourceElement;
};

}  // namespace game
