// UIEnemyTypeToken: one enemy-kind icon of the mission summary: an enemy race, or a special kind of threat.
#pragma once

#include <memory>
#include <string>

#include "board/Enumerations.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class UIEnemyTypeToken : public engine::Component {
public:
    engine::Ref<engine::Image> TokenImage;
    std::shared_ptr<engine::Sprite> OrganicSprite, CyberSprite, MutantSprite, ObstacleSprite, freezingSprite,
        sniperSprite;
    // Names the kind beside the icon, so the token reads without knowing its picture.
    engine::Ref<engine::Text> label;

    // Any race the summary does not know shows the obstacle icon.
    void SetEnemyType(CharacterRace type);
    // Only the exact words "freezing" and "sniper" change the icon.
    void SetSpecialType(const std::string& t);
};

}  // namespace game
