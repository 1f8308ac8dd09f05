// The options screen's setting toggles.
#include "frontend/UITransitionOptions.h"

#include "engine/content/Reflection.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "level/MasterControl.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "ui/input/UILongPressButtonSimpleAnim.h"
#include "ui/screens/UIButtonSimple.h"

namespace game {

VQZ_COMPONENT(UITransitionOptions, OptionsScreen) {
    VQZ_FIELDS(r, resumeButton, quitButton, moveConfirmButton, moveConfirmLabel);
    r.Operation("MoveConfirmToggled", &UITransitionOptions::MoveConfirmToggled);
    r.Operation("Resume", &UITransitionOptions::Resume);
    r.Operation("QuitGame", &UITransitionOptions::QuitGame);
    r.Operation("FastForwardToggled", &UITransitionOptions::FastForwardToggled);
#ifdef VQZ_DEVELOPER_BUILD
    r.Operation("CheatNextTurnVictory", &UITransitionOptions::CheatNextTurnVictory);
#endif
}

void UITransitionOptions::Awake() {
    OptionsScreen::Awake();
    if (UIButtonSimple* resume = resumeButton.get())
        resume->clickEvents.Add(this, &UITransitionOptions::Resume);
    if (UILongPressButtonSimpleAnim* quit = quitButton.get())
        quit->longPressEvents.Add(this, &UITransitionOptions::QuitGame);
    if (UIButtonSimple* confirm = moveConfirmButton.get())
        confirm->clickEvents.Add(this, &UITransitionOptions::MoveConfirmToggled);
    if (engine::Text* label = moveConfirmLabel.get()) label->SetText(moveConfirmText());
}

void UITransitionOptions::Activate() {
    if (engine::Text* label = moveConfirmLabel.get()) label->SetText(moveConfirmText());
    OptionsScreen::Activate();
}

std::string UITransitionOptions::moveConfirmText() const {
    return engine::Localization::Get("UI/MoveConfirmSetting") + ": " +
           engine::Localization::Get(SaveControl::GetMoveConfirmEnabled() ? "UI/On" : "UI/Off");
}

void UITransitionOptions::MoveConfirmToggled() {
    SaveControl::SetMoveConfirmEnabled(!SaveControl::GetMoveConfirmEnabled());
    ZQPlayerPrefs::Save();
    if (engine::Text* label = moveConfirmLabel.get()) label->SetText(moveConfirmText());
}

void UITransitionOptions::Resume() {
    if (!isActivated()) return;
    Deactivate();
    if (MasterControl* master = MasterControl::instance()) master->OptionsClosed();
}

void UITransitionOptions::QuitGame() {
    if (engine::World* world = engine::World::CurrentOrNull()) world->RequestQuit();
}

void UITransitionOptions::FastForwardToggled(bool on) {
    SaveControl::SetFastForwardEnabled(on);
    ZQPlayerPrefs::Save();
}

#ifdef VQZ_DEVELOPER_BUILD
void UITransitionOptions::CheatNextTurnVictory() {
    if (MasterControl* master = MasterControl::instance()) {
        master->debugNextTurnIsVictory = true;
        Deactivate();
        master->OptionsClosed();
    }
}
#endif

}  // namespace game
