// UIButtonSimpleMapCharacter: picks the party picture of a mission icon.
#include "campaign/hub/UIButtonSimpleMapCharacter.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace game {

// Turns a location's activity icon into the party picture on its map button. SetupFromActivityType
// asks SpriteFor for the matching sprite field, then either puts that sprite on the icon image or
// deactivates the button. The two methods share the sprite fields, which are registered at the end
// of the code, and a null pointer between them means that the activity is not a mission.
const std::shared_ptr<engine::Sprite>* UIButtonSimpleMapCharacter::SpriteFor(ActivityIconType type) const {
    using T = ActivityIconType;
    // Each case returns the address of a field, so a mission whose sprite is unset still gives a
    // non-null pointer. The pointer is valid only while this component lives.
    switch (type) {
        case T::MissionGeneric:
            return &spriteGeneric;
        case T::MissionRose:
            return &spriteRose;
        case T::MissionWolf:
            return &spriteWolf;
        case T::MissionDoc:
            return &spriteDoc;
        case T::MissionSeven:
            return &spriteSeven;
        case T::MissionRoseWolf:
            return &spriteRoseWolf;
        case T::MissionRoseDoc:
            return &spriteRoseDoc;
        case T::MissionRoseSeven:
            return &spriteRoseSeven;
        case T::MissionWolfDoc:
            return &spriteWolfDoc;
        case T::MissionWolfSeven:
            return &spriteWolfSeven;
        case T::MissionDocSeven:
            return &spriteDocSeven;
        // The group icon stands for the full party of four, so it maps to the sprite naming all
        // four members.
        case T::MissionGroup:
            return &spriteRoseWolfDocSeven;
        case T::MissionRoseWolfDoc:
            return &spriteRoseWolfDoc;
        case T::MissionRoseWolfSeven:
            return &spriteRoseWolfSeven;
        case T::MissionRoseDocSeven:
            return &spriteRoseDocSeven;
        case T::MissionWolfDocSeven:
            return &spriteWolfDocSeven;
        case T::MissionServitorRoseWolf:
            return &spriteServitorRoseWolf;
        case T::MissionServitor:
            return &spriteServitor;
        case T::MissionServitorRoseWolfDoc:
            return &spriteServitorRoseWolfDoc;
        default:
            return nullptr;
    }
}

void UIButtonSimpleMapCharacter::SetupFromActivityType(ActivityIconType activityType) {
    const std::shared_ptr<engine::Sprite>* sprite = SpriteFor(activityType);
    // Tests the pointer, not the sprite behind it: a mission with an empty sprite field keeps its
    // button active.
    if (!sprite) {
        gameObject()->SetActive(false);
        return;
    }
    if (engine::Image* image = iconImage.get()) image->SetSprite(*sprite);
}

VQZ_COMPONENT(UIButtonSimpleMapCharacter, UIButtonSimpleAnim) {
    // A new mission picture needs its field listed here as well as a case in SpriteFor.
    VQZ_FIELDS(r, iconImage, spriteGeneric, spriteRose, spriteWolf, spriteDoc, spriteSeven, spriteServitor,
               spriteRoseWolf, spriteRoseDoc, spriteRoseSeven, spriteWolfDoc, spriteWolfSeven, spriteDocSeven,
               spriteRoseWolfDoc, spriteRoseWolfSeven, spriteRoseDocSeven, spriteWolfDocSeven,
               spriteServitorRoseWolf, spriteRoseWolfDocSeven, spriteServitorRoseWolfDoc);
}

}  // namespace game
