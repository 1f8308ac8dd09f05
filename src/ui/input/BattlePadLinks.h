// BattlePadLinks: what the battle gamepad manager, its target picker and its power carousel ask of the
// running level and its HUD: the current player, the move confirmation, the power panel, the Wait and
// options buttons, the enemy status panel, the banner. The HUD's UIBattlePadLinks derives from it and
// fills the hooks in, so the input floor never includes the HUD; without one (input tests) every panel
// reads as closed and every press does nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"

namespace game {

class FieldElement;
class FieldElementObject;
class InputSelection;

// A character the picker may land on: its avatar and the tile it stands on.
struct PadTarget {
    engine::Ref<FieldElementObject> avatar;
    engine::Ref<FieldElement> tile;
};

class BattlePadLinks : public engine::Component, public engine::SceneSingleton<BattlePadLinks> {
public:
    static BattlePadLinks* instance() { return engine::SceneSingleton<BattlePadLinks>::instance(); }
    // Derived components that override these hooks call the base versions so the instance stays known.
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    // The selection of the character whose turn it is, when that is a player character; none otherwise.
    virtual InputSelection* CurrentPlayerSelection() { return nullptr; }
    // The avatar of the character whose turn it is, player or not; none between turns.
    virtual FieldElementObject* CurrentAvatar() { return nullptr; }

    // The move confirmation is open and waits for its answer; the answer presses its Yes or its No.
    virtual bool MoveConfirmWaiting() { return false; }
    virtual void AnswerMoveConfirm(bool yes) {}
    // The power panel of a power button.
    virtual bool PowerPanelOpen() { return false; }
    virtual void LaunchPanelPower() {}
    virtual void ClosePowerPanel() {}
    // A full-screen panel that takes the pad's buttons itself (the options, the enemy status).
    virtual bool ModalPanelOpen() { return false; }
    virtual bool EnemyStatusOpen() { return false; }
    // The turn list's Wait button.
    virtual bool WaitButtonShown() { return false; }
    virtual void PressWait() {}
    // The in-level options button.
    virtual bool OptionsButtonShown() { return false; }
    virtual void OpenOptions() {}
    // The cancel button of a power's choice on the board.
    virtual bool SpecialCancelOpen() { return false; }
    virtual void PressSpecialCancel() {}
    // The information banner at the bottom of the screen.
    virtual void ShowBanner(const std::string& text, float seconds) {}

    // Every character of the turn order that stands on the board, for the picker's inspect mode.
    virtual std::vector<PadTarget> TurnOrderTargets() { return {}; }
    // Opens the enemy status panel for the character of that avatar.
    virtual void ShowCharacterStatus(FieldElementObject* avatar) {}
};

}  // namespace game
