// UIButtonSimpleMapCharacter: the map location button that shows which party members a mission involves,
// chosen by the location's activity icon; buttons of other activities hide.
#pragma once

#include <memory>

#include "campaign/graph/ActivityIconType.h"
#include "engine/core/Ref.h"
#include "ui/screens/UIButtonSimpleAnim.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

class UIButtonSimpleMapCharacter : public UIButtonSimpleAnim {
public:
    engine::Ref<engine::Image> iconImage;
    std::shared_ptr<engine::Sprite> spriteGeneric, spriteRose, spriteWolf, spriteDoc, spriteSeven,
        spriteServitor, spriteRoseWolf, spriteRoseDoc, spriteRoseSeven, spriteWolfDoc, spriteWolfSeven,
        spriteDocSeven, spriteRoseWolfDoc, spriteRoseWolfSeven, spriteRoseDocSeven, spriteWolfDocSeven,
        spriteServitorRoseWolf, spriteRoseWolfDocSeven, spriteServitorRoseWolfDoc;

    void SetupFromActivityType(ActivityIconType activityType);
    // The sprite of a mission icon; none for the icons of other activities.
    const std::shared_ptr<engine::Sprite>* SpriteFor(ActivityIconType activityType) const;
};

}  // namespace game
