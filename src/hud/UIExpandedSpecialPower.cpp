// UIExpandedSpecialPower: a power's name and icon in one row.
#include "hud/UIExpandedSpecialPower.h"

#include "engine/content/Assets.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "powers/SpecialPower.h"

namespace game {

// Finds the row's text and image among its children unless they are already assigned, and fills
// both from one power on request. Filling skips a reference that is still empty, so a row without
// preassigned ones must be enabled before SetUpForPower can show anything.
void UIExpandedSpecialPower::OnEnable() {
    if (!powerTitle) powerTitle = gameObject()->GetComponentInChildren<engine::Text>(true);
    if (!powerIcon) powerIcon = gameObject()->GetComponentInChildren<engine::Image>(true);
}

// A null power leaves the previous name and icon in place.
void UIExpandedSpecialPower::SetUpForPower(SpecialPower* specialPower) {
    if (!specialPower) return;
    if (engine::Text* title = powerTitle.get()) title->SetText(specialPower->GetPowerName());
    // An empty icon path clears the sprite, so a reused row does not keep the last power's icon.
    if (engine::Image* icon = powerIcon.get())
        icon->SetSprite(specialPower->uiIcon.empty()
                            ? nullptr
                            : engine::Assets::Get<engine::Sprite>(specialPower->uiIcon));
}

void UIExpandedSpecialPower::Hide() {
    gameObject()->SetActive(false);
}

VQZ_COMPONENT(UIExpandedSpecialPower, engine::Component) {
    VQZ_FIELDS(r, powerTitle, powerIcon);
}

}  // namespace game
