// UIBattlePadLinks: the HUD's side of BattlePadLinks: tells the battle gamepad manager, its target picker and
// its power carousel which HUD panels are open, presses their buttons for them, names the current player,
// and shows the banner.
#pragma once

#include "engine/core/Ref.h"
#include "ui/input/BattlePadLinks.h"

namespace game {

class OptionsScreen;

class UIBattlePadLinks : public BattlePadLinks {
public:
    InputSelection* CurrentPlayerSelection() override;
    FieldElementObject* CurrentAvatar() override;
    bool MoveConfirmWaiting() override;
    void AnswerMoveConfirm(bool yes) override;
    bool PowerPanelOpen() override;
    void LaunchPanelPower() override;
    void ClosePowerPanel() override;
    bool ModalPanelOpen() override;
    bool EnemyStatusOpen() override;
    bool WaitButtonShown() override;
    void PressWait() override;
    bool OptionsButtonShown() override;
    void OpenOptions() override;
    bool SpecialCancelOpen() override;
    void PressSpecialCancel() override;
    void ShowBanner(const std::string& text, float seconds) override;
    std::vector<PadTarget> TurnOrderTargets() override;
    void ShowCharacterStatus(FieldElementObject* avatar) override;

private:
    engine::Ref<OptionsScreen> options;
};

}  // namespace game
