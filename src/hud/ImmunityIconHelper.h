// ImmunityIconHelper: the icon of the immunity that matches a status-effect type, for the status panels.
#pragma once

#include <memory>

#include "board/PersistentEffectType.h"
#include "engine/core/Component.h"
#include "engine/core/SceneSingleton.h"

namespace engine {
// Holds one sprite for each supported immunity and a default one, and makes them reachable through
// a scene-wide instance that is registered while the component is enabled.
class Sprite;
}

namespace game {

class ImmunityIconHelper : public engine::Component, public engine::SceneSingleton<ImmunityIconHelper> {
public:
    // The forward declaration of Sprite is enough here, since a shared_ptr member does not need
    // the complete type.
    std::shared_ptr<engine::Sprite> poisonImmunitySprite, bleedImmunitySprite, burnImmunitySprite,
        blindImmunitySprite, cursedImmunitySprite, shakenImmunitySprite, sleepImmunitySprite,
        stunnedImmunitySprite, terrorImmunitySprite, weakenedImmunitySprite, defaultImmunitySprite,
        zerididPoisonImmunitySprite;

    static ImmunityIconHelper* instance() { return engine::SceneSingleton<ImmunityIconHelper>::instance(); }
    // Registration follows enabling, not construction, so a lookup made before the first OnEnable
    // does not find this component.
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    std::shared_ptr<engine::Sprite> getImmunityIcon(PersistentEffectType effectType) const;
};

}  // namespace game
