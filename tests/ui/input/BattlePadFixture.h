// Test fixture for the battle gamepad: the player-input board with the target markers' pool, the battle
// manager in gamepad mode, the target picker (its indicator on a screen canvas), the power carousel, and a
// stand-in for the HUD's side that names the current player and records the presses made on the HUD.
#pragma once

#include <string>
#include <vector>

#include "board/triggers/TriggerPool.h"
#include "characters/PlayerTurnFixture.h"
#include "engine/content/TemplateLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "level/EnvironmentControl.h"
#include "ui/input/BattlePadLinks.h"
#include "ui/input/GamepadInputManager.h"
#include "ui/input/UIGamePadCharacterPicker.h"
#include "ui/input/UIPowersSelectGamepad.h"

namespace battle_pad_test {

// The HUD as the battle gamepad sees it, with every panel a flag the test sets and every press journalled.
class FakePadLinks : public game::BattlePadLinks {
public:
    engine::Ref<game::SelectionControl> current;
    bool confirmWaiting = false, powerPanel = false, modal = false, enemyStatus = false, waitShown = false;
    bool specialCancel = false, optionsShown = true;
    std::vector<game::PadTarget> turnOrder;
    std::vector<std::string> journal;

    game::InputSelection* CurrentPlayerSelection() override { return current.get(); }
    game::FieldElementObject* CurrentAvatar() override { return current ? current->PlayerAvatar() : nullptr; }
    bool MoveConfirmWaiting() override { return confirmWaiting; }
    void AnswerMoveConfirm(bool yes) override {
        confirmWaiting = false;
        journal.push_back(yes ? "yes" : "no");
    }
    bool PowerPanelOpen() override { return powerPanel; }
    void LaunchPanelPower() override {
        powerPanel = false;
        journal.push_back("launch");
    }
    void ClosePowerPanel() override {
        powerPanel = false;
        journal.push_back("close panel");
    }
    bool ModalPanelOpen() override { return modal || enemyStatus; }
    bool EnemyStatusOpen() override { return enemyStatus; }
    bool WaitButtonShown() override { return waitShown; }
    void PressWait() override { journal.push_back("wait"); }
    bool OptionsButtonShown() override { return optionsShown; }
    void OpenOptions() override { journal.push_back("options"); }
    bool SpecialCancelOpen() override { return specialCancel; }
    void PressSpecialCancel() override {
        specialCancel = false;
        journal.push_back("special cancel");
    }
    void ShowBanner(const std::string& text, float) override { journal.push_back("banner " + text); }
    std::vector<game::PadTarget> TurnOrderTargets() override { return turnOrder; }
    void ShowCharacterStatus(game::FieldElementObject* avatar) override {
        journal.push_back("status " + (avatar ? avatar->gameObject()->name : std::string("none")));
    }
};

}  // namespace battle_pad_test

namespace testing_support {

class BattlePadFixture : public PlayerInputFixture {
protected:
    void SetUp() override {
        PlayerInputFixture::SetUp();
        // The board seen from above, turned by 45 degrees: up on the screen is the board's top left, so a
        // push turns one step anticlockwise on it.
        camera->transform().SetRotation(engine::Quat::Euler(90, -45, 0));
        engine::TemplateBuilder env("Environment");
        auto* pool = env.AddChild(env.root(), "Markers")->AddComponent<game::TriggerPool>();
        pool->triggerResourcePath = "Prefabs/Markers/TargetIndicator";
        env.root()->AddComponent<game::EnvironmentControl>()->targetIndicatorPool = pool;
        env.Register("Prefabs/Test/PadEnvironment");
        engine::Instantiate(engine::TemplateLoader::Load("Prefabs/Test/PadEnvironment"));

        engine::SceneObject* input = engine::SceneObject::Create("Input");
        links = input->AddComponent<battle_pad_test::FakePadLinks>();
        pad = input->AddComponent<game::GamepadInputManager>();
        pad->gamePadInputEnabled = true;

        engine::TemplateBuilder picking("Picker");
        picking.root()->AddComponent<engine::RectTransform>();
        picking.root()->AddComponent<engine::Canvas>();
        engine::SceneObject* indicator = picking.AddChild(picking.root(), "Indicator");
        auto* rect = indicator->AddComponent<engine::RectTransform>();
        auto* pickerScreen = picking.root()->AddComponent<game::UIGamePadCharacterPicker>();
        pickerScreen->currentTargetIndicator = rect;
        picker = engine::Instantiate(picking.Build())->GetComponent<game::UIGamePadCharacterPicker>();
        carousel = engine::SceneObject::Create("Carousel")->AddComponent<game::UIPowersSelectGamepad>();
    }

    // A player standing on the tile, its tracker in gamepad mode, its turn armed as the player logic arms it.
    game::PlayerStateControl* MakePadPlayer(const std::string& name, int col, int row) {
        game::PlayerStateControl* player = MakePlayer(name, col, row);
        player->GetComponent<game::InputTracker>()->inputMode = game::InputTracker::InputMode::GAMEPAD;
        return player;
    }
    void Arm(game::PlayerStateControl* player) {
        auto* selection = player->GetComponent<game::SelectionControl>();
        links->current = selection;
        selection->SetActive(game::SelectionControl::ActiveState::ClickingAndDraging);
        selection->GetSelection(
            [this](const std::vector<game::FieldElement*>& path) {
                if (path.size() > 1) acquired = path;
            },
            player->GetSelectionValidationDelegate());
    }
    game::SelectionControl* SelectionOf(game::PlayerStateControl* player) const {
        return player->GetComponent<game::SelectionControl>();
    }

    // A pad button held for one frame.
    void PadTap(engine::PadButton button, int framesAfter = 1) {
        engine::ScriptedInput::PadDown(button);
        Step();
        engine::ScriptedInput::PadUp(button);
        Step(framesAfter);
    }
    void Stick(float x, float y) {
        engine::ScriptedInput::PadAxisValue(engine::PadAxis::LeftX, x);
        engine::ScriptedInput::PadAxisValue(engine::PadAxis::LeftY, y);
    }

    battle_pad_test::FakePadLinks* links = nullptr;
    game::GamepadInputManager* pad = nullptr;
    game::UIGamePadCharacterPicker* picker = nullptr;
    game::UIPowersSelectGamepad* carousel = nullptr;
    std::vector<game::FieldElement*> acquired;
};

}  // namespace testing_support
