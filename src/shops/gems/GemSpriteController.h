// GemSpriteController: the scene's table of raw gem pictures by colour and size, which the weapon sockets
// and the earlier gem screens draw from.
#pragma once

#include <memory>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/SceneSingleton.h"
#include "save/GemInfo.h"

namespace engine {
class Sprite;
}

namespace game {

struct GemSpriteData {
    GemSize gemSize = GemSize::Unknown;
    GemColour gemColour = GemColour::Unknown;
    std::shared_ptr<engine::Sprite> sprite;
};

class GemSpriteController : public engine::Component, public engine::SceneSingleton<GemSpriteController> {
public:
    std::vector<GemSpriteData> gemSpriteData;

    static GemSpriteController* instance() { return engine::SceneSingleton<GemSpriteController>::instance(); }
    void Awake() override { RegisterInstance(this); }
    void OnEnable() override {
        if (!engine::SceneSingleton<GemSpriteController>::instance()) RegisterInstance(this);
    }
    void OnDisable() override { ClearInstance(this); }

    // The first entry of the gem's colour and size; none when the table has no such entry.
    std::shared_ptr<engine::Sprite> GetSpriteFor(const GemInfo& gem) const;
};

}  // namespace game

VQZ_STRUCT(game::GemSpriteData, gemSize, gemColour, sprite)
