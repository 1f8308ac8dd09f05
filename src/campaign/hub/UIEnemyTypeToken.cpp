// UIEnemyTypeToken: picks the icon of an enemy race or a special threat.
#include "campaign/hub/UIEnemyTypeToken.h"

#include "engine/content/Reflection.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
// Shows one kind of enemy or threat as an icon with a localized name. Both setters first choose a
// sprite and a localization term, then write them to the image and, through this helper, to the
// label. Either widget may be missing without stopping the other from being updated.
void SetLabel(const engine::Ref<engine::Text>& label, const char* term) {
    if (engine::Text* text = label.get()) text->SetText(engine::Localization::Get(term));
}
}  // namespace

void UIEnemyTypeToken::SetEnemyType(CharacterRace type) {
    std::shared_ptr<engine::Sprite> sprite;
    // Starts as the obstacle term, so the default case below only has to choose a sprite.
    const char* term = "CharacterRace/Obstacle";
    switch (type) {
        case CharacterRace::ORGANIC:
            sprite = OrganicSprite;
            term = "CharacterRace/Human";
            break;
        case CharacterRace::CYBER:
            sprite = CyberSprite;
            term = "CharacterRace/Robot";
            break;
        case CharacterRace::OUTSIDER:
            sprite = MutantSprite;
            term = "CharacterRace/Mutant";
            break;
        default:
            sprite = ObstacleSprite;
            break;
    }
    if (engine::Image* image = TokenImage.get()) image->SetSprite(sprite);
    SetLabel(label, term);
}

void UIEnemyTypeToken::SetSpecialType(const std::string& t) {
    std::shared_ptr<engine::Sprite> sprite;
    const char* term = nullptr;
    if (t == "freezing") {
        sprite = freezingSprite;
        term = "CharacterRace/FreezingCold";
    } else if (t == "sniper") {
        sprite = sniperSprite;
        term = "CharacterRace/Sniper";
    } else {
        // Leaves before the image and label are touched, so an unknown word keeps the previous
        // icon and name together, and the null term never reaches SetLabel.
        return;
    }
    if (engine::Image* image = TokenImage.get()) image->SetSprite(sprite);
    SetLabel(label, term);
}

VQZ_COMPONENT(UIEnemyTypeToken, engine::Component) {
    VQZ_FIELDS(r, TokenImage, OrganicSprite, CyberSprite, MutantSprite, ObstacleSprite, freezingSprite,
               sniperSprite, label);
}

}  // namespace game
