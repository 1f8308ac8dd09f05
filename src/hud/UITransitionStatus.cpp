// UITransitionStatus: what the status card shows of a character's effects.
#include "hud/UITransitionStatus.h"

#include <string>

#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "combat/PersistentTargetedEffect.h"
#include "engine/content/Assets.h"
#include "engine/content/Reflection.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/UIActiveCharacter.h"

namespace game {

namespace {
// Fills the status card from a character's persistent effects. Activate opens the screen, then
// writes either the fixed texts and default icon or the data of one effect, through two helpers
// that skip widgets the scene did not supply. SetIcon clears the picture when the sprite name is
// empty.
void SetIcon(engine::Image* image, const std::string& sprite) {
    if (!image) return;
    image->SetSprite(sprite.empty() ? nullptr : engine::Assets::Get<engine::Sprite>(sprite));
}

// Takes the string by value, so literals and temporaries can both be passed and moved on.
void SetText(engine::Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}
}  // namespace

void UITransitionStatus::Awake() {
    UITransition::Awake();
    if (engine::World* world = engine::World::CurrentOrNull())
        uiActiveCharacter = world->FindObjectOfType<UIActiveCharacter>();
}

void UITransitionStatus::Activate(PlayerStateControl* playerControl) {
    UITransition::Activate();
    const PersistentStateControl* holder =
        playerControl ? playerControl->persistentStateControl.get() : nullptr;
    // No player, no effect holder and a holder without effects all end in the same normal card.
    if (!holder || holder->PersistentEffectCount() == 0) {
        SetText(statusAreaStatusText.get(), NormalState);
        SetIcon(statusAreaStatusIcon.get(), defaultStatusIcon);
        SetIcon(statusImage.get(), defaultStatusIcon);
        SetText(statusAreaDurationText.get(), NoDuraction);
        SetText(statusAreaEffectText.get(), NoneEffect);
        return;
    }
    // With effects the card shows the first one: its name, icon, rounds left and what it does.
    for (PersistentTargetedEffect* effect : holder->GetEffectsAsList()) {
        // Empty entries are passed over; the return below ends the loop at the first real effect,
        // so later ones are not shown.
        if (!effect) continue;
        SetText(statusAreaStatusText.get(), effect->GetEffectName());
        SetIcon(statusAreaStatusIcon.get(), effect->uiIcon);
        SetIcon(statusImage.get(), effect->uiIcon);
        // The duration is a plain number without a unit: 3 is shown as "3".
        SetText(statusAreaDurationText.get(), std::to_string(effect->GetDisplayDuration()));
        SetText(statusAreaEffectText.get(), effect->GetFlavourTextString());
        return;
    }
}

VQZ_COMPONENT(UITransitionStatus, UITransition) {
    VQZ_FIELDS(r, statusAreaStatusText, statusAreaStatusIcon, statusAreaDurationText, statusAreaEffectText,
               statusImage, defaultStatusIcon);
}

}  // namespace game
