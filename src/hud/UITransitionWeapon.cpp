// UITransitionWeapon: what the weapon card shows of the player's weapon.
#include "hud/UITransitionWeapon.h"

#include <string>

#include "characters/PlayerStateControl.h"
#include "combat/Weapon.h"
#include "engine/content/Assets.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// Opens the weapon card and copies the weapon's name, attack strength, type, range, description
// and icon into it. Each widget is optional and skipped when absent. Without a player or a weapon
// the card still opens, but its contents stay as they were.
void UITransitionWeapon::Activate(PlayerStateControl* playerControl) {
    UITransition::Activate();
    Weapon* weapon = playerControl ? playerControl->weapon.get() : nullptr;
    if (!weapon) return;
    if (engine::Text* t = weaponNameText.get()) t->SetText(weapon->GetLocalizedName());
    if (engine::Text* t = weaponDamageText.get())
        t->SetText(std::to_string(weapon->GetWeaponAttackStrength()));
    // A weapon without a drawn icon shows none rather than the missing-picture pattern.
    if (engine::Image* icon = weaponIcon.get()) {
        // The name must be non-empty and have a .png behind it; this is tested before the sprite
        // is requested.
        const bool drawn =
            !weapon->weaponSprite.empty() && engine::Assets::Exists(weapon->weaponSprite, ".png");
        // Switches the icon's whole object both ways, so a weapon with a picture brings back an
        // icon hidden by an earlier weapon.
        icon->gameObject()->SetActive(drawn);
        if (drawn) icon->SetSprite(engine::Assets::Get<engine::Sprite>(weapon->weaponSprite));
    }
    if (engine::Text* t = weaponTypeText.get()) t->SetText(weapon->GetWeaponType());
    if (engine::Text* t = weaponRangeText.get()) t->SetText(weapon->GetWeaponRangeText());
    if (engine::Text* t = weaponInfoText.get()) t->SetText(weapon->GetWeaponDescription());
}

VQZ_COMPONENT(UITransitionWeapon, UITransition) {
    VQZ_FIELDS(r, weaponNameText, weaponDamageText, weaponTypeText, weaponRangeText, weaponInfoText,
               weaponIcon);
}

}  // namespace game
