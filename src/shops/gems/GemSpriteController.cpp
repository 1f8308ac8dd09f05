// GemSpriteController: the lookup of a gem's picture.
#include "shops/gems/GemSpriteController.h"

#include "engine/render/Sprite.h"
#include "shops/weapons/UIGemSocket.h"

namespace game {

// Finds a raw gem's picture by scanning the scene's table for a matching size and colour, and
// hands that lookup to UIGemSocket while static objects are initialised. Sockets thus reach the
// table through a callback.
std::shared_ptr<engine::Sprite> GemSpriteController::GetSpriteFor(const GemInfo& gem) const {
    for (const GemSpriteData& entry : gemSpriteData)
        if (entry.gemSize == gem.gemSize && entry.gemColour == gem.gemColour) return entry.sprite;
    return nullptr;
}

namespace {
// The raw gem sockets draw from the scene's table.
[[maybe_unused]] const bool registered = (UIGemSocket::SetSpriteSource([](GemColour colour, GemSize size) {
                                              // The table is looked up on each call, not captured,
                                              // because at registration no scene object need
                                              // exist; without a table the picture is null.
                                              const GemSpriteController* table =
                                                  GemSpriteController::instance();
                                              GemInfo gem;
                                              gem.gemColour = colour;
                                              gem.gemSize = size;
                                              return table ? table->GetSpriteFor(gem) : nullptr;
                                          }),
                                          true);
}  // namespace

VQZ_COMPONENT(GemSpriteController, engine::Component) {
    VQZ_FIELDS(r, gemSpriteData);
}

}  // namespace game
