// UITransitionPowerRevoked: opening and dismissing the held-back power's panel.
#include "hud/UITransitionPowerRevoked.h"

#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "hud/HudLevel.h"
#include "hud/UIOpenOptions.h"
#include "hud/UITransitionGame.h"
#include "ui/screens/UIButtonSimple.h"

namespace game {

// Opens a modal notice and waits for it to be dismissed. Activate pauses the level and deactivates
// the game HUD before the panel opens; Close unpauses, restores the HUD and then deactivates the
// panel. The two buttons and the keys read in Update all end in Close.
void UITransitionPowerRevoked::Awake() {
    UITransition::Awake();
    for (const auto* button : {&closeButtonQuad, &okButton})
        if (UIButtonSimple* b = button->get()) b->clickEvents.Add(this, &UITransitionPowerRevoked::Close);
}

void UITransitionPowerRevoked::Activate() {
    // A second call while open would pause the level again and move openedFrame forward, with only
    // one Close to follow.
    if (isActivated()) return;
    engine::Audio::PlaySound("UIAttractAttention", 1.0f);
    if (HudLevel* level = HudLevel::Current()) level->PauseGame();
    if (UITransitionGame* hud = UITransitionGame::instance()) hud->Deactivate();
    openedFrame = static_cast<int>(engine::Time::frameCount());
    UITransition::Activate();
}

void UITransitionPowerRevoked::Update() {
    // After an opening in frame 50, frame 51 is the first whose key press can dismiss the panel.
    if (!isActivated() || engine::Time::frameCount() == openedFrame) return;
    if (engine::Input::GetButtonDown("Submit")) {
        Close();
    } else if (engine::Input::GetButtonDown("Cancel")) {
        UIOpenOptions::CancelTakenByHud();
        Close();
    }
}

void UITransitionPowerRevoked::Close() {
    // Keeps a call on a closed panel from unpausing the level or reactivating the HUD.
    if (!isActivated()) return;
    HudLevel* level = HudLevel::Current();
    if (level) level->UnPauseGame();
    if (UITransitionGame* hud = UITransitionGame::instance()) {
        hud->Activate();
        // Follows the HUD's activation and needs the level to name the character whose turn it is.
        if (level) hud->ActivatePlayerCharacterUI(level->CurrentCharacter());
    }
    Deactivate();
}

VQZ_COMPONENT(UITransitionPowerRevoked, UITransition) {
    VQZ_FIELDS(r, closeButtonQuad, okButton);
    r.Operation("Close", &UITransitionPowerRevoked::Close);
}

}  // namespace game
