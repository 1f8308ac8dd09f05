// GemSpriteController: the lookup of a gem's picture.
#include "shops/gems/GemSpriteController.h"

#include "engine/render/Sprite.h"

namespace game {

std::shared_ptr<engine::Sprite> GemSpriteController::GetSpriteFor(const GemInfo& gem) const {
    for (const GemSpriteData& entry : gemSpriteData)
        if (entry.gemSize == gem.gemSize && entry.gemColour == gem.gemColour) return entry.sprite;
    return nullptr;
}

VQZ_COMPONENT(GemSpriteController, engine::Component) {
    VQZ_FIELDS(r, gemSpriteData);
}

}  // namespace game
