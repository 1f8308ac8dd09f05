// UIHealthBar: follows the character's current and maximum health.
#include "hud/UIHealthBar.h"

#include <algorithm>

#include "avatars/Character.h"
#include "characters/CharacterStateControl.h"
#include "engine/content/Reflection.h"

namespace game {

void UIHealthBar::ActivateHealthBar(Character* character) {
    if (disabled) return;
    shown = true;
    if (character && character->characterStateControl) CheckBarSize(character->characterStateControl.get());
}

void UIHealthBar::DeactivateHealthBar(bool disable) {
    shown = false;
    if (disable) disabled = true;
}

void UIHealthBar::CheckBarSize(CharacterStateControl* csc) {
    if (!csc) return;
    large = csc->currHealth > csc->maxHealth + csc->maxHealthBonus;
    int maximum = csc->currMaxHealth();
    // A character without a maximum shows an empty bar rather than dividing by zero.
    fillAmount = maximum > 0 ? std::clamp(static_cast<float>(csc->currHealth) / maximum, 0.0f, 1.0f) : 0.0f;
}

VQZ_COMPONENT(UIHealthBar, engine::Component) {}

}  // namespace game
