// UIEnemyTypeToken: picks the icon of an enemy race or a special threat.
#include "campaign/hub/UIEnemyTypeToken.h"

#include "engine/content/Reflection.h"
#include "engine/ui/Image.h"

namespace game {

void UIEnemyTypeToken::SetEnemyType(CharacterRace type) {
    std::shared_ptr<engine::Sprite> sprite;
    switch (type) {
        case CharacterRace::ORGANIC:
            sprite = OrganicSprite;
            break;
        case CharacterRace::CYBER:
            sprite = CyberSprite;
            break;
        case CharacterRace::OUTSIDER:
            sprite = MutantSprite;
            break;
        default:
            sprite = ObstacleSprite;
            break;
    }
    if (engine::Image* image = TokenImage.get()) image->SetSprite(sprite);
}

void UIEnemyTypeToken::SetSpecialType(const std::string& t) {
    std::shared_ptr<engine::Sprite> sprite;
    if (t == "freezing")
        sprite = freezingSprite;
    else if (t == "sniper")
        sprite = sniperSprite;
    else
        return;
    if (engine::Image* image = TokenImage.get()) image->SetSprite(sprite);
}

VQZ_COMPONENT(UIEnemyTypeToken, engine::Component) {
    VQZ_FIELDS(r, TokenImage, OrganicSprite, CyberSprite, MutantSprite, ObstacleSprite, freezingSprite,
               sniperSprite);
}

}  // namespace game
