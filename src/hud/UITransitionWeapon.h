// UITransitionWeapon: the weapon card of the expanded player information: the player's weapon's name,
// attack strength with its gems, type, range, description and icon.
#pragma once

#include "engine/core/Ref.h"
#include "ui/screens/UITransition.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class PlayerStateControl;

class UITransitionWeapon : public UITransition {
public:
    using UITransition::Activate;

    engine::Ref<engine::Text> weaponNameText;
    engine::Ref<engine::Text> weaponDamageText;
    engine::Ref<engine::Text> weaponTypeText;
    engine::Ref<engine::Text> weaponRangeText;
    engine::Ref<engine::Text> weaponInfoText;
    engine::Ref<engine::Image> weaponIcon;

    void Activate(PlayerStateControl* playerControl);
};

}  // namespace game
