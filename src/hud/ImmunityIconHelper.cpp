// ImmunityIconHelper: the effect type to immunity icon table.
#include "hud/ImmunityIconHelper.h"

#include "engine/content/Reflection.h"
#include "engine/render/Sprite.h"

namespace game {

// Picks the sprite for an effect type through a plain switch, with one shared sprite for the types
// that have no case of their own. The sprites come from the component's fields, and the caller
// gets shared ownership of the one chosen. A field that was left unset comes back as a null
// pointer, as the switch does not fall back to the default sprite for it.
std::shared_ptr<engine::Sprite> ImmunityIconHelper::getImmunityIcon(PersistentEffectType effectType) const {
    switch (effectType) {
        case PersistentEffectType::Stun:
            return stunnedImmunitySprite;
        case PersistentEffectType::Sleep:
            return sleepImmunitySprite;
        case PersistentEffectType::Terror:
            return terrorImmunitySprite;
        case PersistentEffectType::Blind:
            return blindImmunitySprite;
        case PersistentEffectType::Bleed:
            return bleedImmunitySprite;
        case PersistentEffectType::Poison:
            return poisonImmunitySprite;
        case PersistentEffectType::Fire:
            return burnImmunitySprite;
        case PersistentEffectType::Cursed:
            return cursedImmunitySprite;
        case PersistentEffectType::Weaken:
            return weakenedImmunitySprite;
        case PersistentEffectType::Shaken:
            return shakenImmunitySprite;
        case PersistentEffectType::ZerididPoison:
            return zerididPoisonImmunitySprite;
        // A newly added effect type lands here until it gets a case, a sprite field and an entry
        // in the field list below.
        default:
            return defaultImmunitySprite;
    }
}

VQZ_COMPONENT(ImmunityIconHelper, engine::Component) {
    VQZ_FIELDS(r, poisonImmunitySprite, bleedImmunitySprite, burnImmunitySprite, blindImmunitySprite,
               cursedImmunitySprite, shakenImmunitySprite, sleepImmunitySprite, stunnedImmunitySprite,
               terrorImmunitySprite, weakenedImmunitySprite, defaultImmunitySprite,
               zerididPoisonImmunitySprite);
}

}  // namespace game
