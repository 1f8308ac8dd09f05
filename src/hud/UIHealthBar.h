// UIHealthBar: the health bar above a character's avatar; the large bar shows overcharged health.
#pragma once

#include "engine/core/Component.h"

namespace game {

class Character;
class CharacterStateControl;

class UIHealthBar : public engine::Component {
public:
    void ActivateHealthBar(Character* character);
    // With `disable`, the bar also stays off afterwards.
    void DeactivateHealthBar(bool disable);
    void CheckBarSize(CharacterStateControl* characterStateControl);

    bool isShown() const { return shown; }
    bool isLarge() const { return large; }
    bool isDisabled() const { return disabled; }
    // Share of the bar that is filled, 0 to 1.
    float fill() const { return fillAmount; }
    // The marks beside the bar of an enemy that swallowed a gem or a justice coin; they give the loot back
    // when it dies.
    void GobbledGem(bool turnOn) { gobbledGem = turnOn; }
    void GobbledJusticeCoin(bool turnOn) { gobbledJusticeCoin = turnOn; }
    bool showsGobbledGem() const { return gobbledGem; }
    bool showsGobbledJusticeCoin() const { return gobbledJusticeCoin; }

private:
    bool shown = false;
    bool large = false;
    bool disabled = false;
    float fillAmount = 0.0f;
    bool gobbledGem = false;
    bool gobbledJusticeCoin = false;
};

}  // namespace game
