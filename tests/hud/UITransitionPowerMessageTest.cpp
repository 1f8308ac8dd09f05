// The ready-power hint: it shows while the current player waits with a ready power, hides during a drag
// and returns after it, and is done with once the power panel has opened after it was seen.
#include "hud/UITransitionPowerMessage.h"

#include <gtest/gtest.h>

#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "characters/SelectionControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MediaSystems.h"
#include "hud/HudLevel.h"
#include "hud/UITransitionGame.h"
#include "hud/UITransitionPower.h"
#include "powers/SpecialPower.h"
#include "powers/SpecialPowerControl.h"
#include "support/BoardFixture.h"
#include "support/NullCharacterView.h"

namespace ui_power_message_test {
// One test walks the hint through its whole life on a hand-built level. HintLevel answers the
// HUD's questions with fixed values and names the current character, while ReadyPower gives the
// test a switch for readiness. The test changes one condition at a time, the drag or the
// readiness, and steps once so the hint can react. The panel is opened last, because that ends the
// hint and nothing could be checked on it afterwards.
class HintLevel : public game::LevelSession, public game::HudLevel {
public:
    // Null until the test sets it; CurrentCharacter returns it, and the hint depends on the player
    // being the current one.
    game::CharacterStateControl* current = nullptr;
    std::string LevelDisplayName() const override { return {}; }
    std::string ObjectiveLine() const override { return {}; }
    bool GameUIDisabled() const override { return false; }
    bool IsDarkVictory() const override { return false; }
    bool TurnMayBeDelayed(game::CharacterStateControl*) const override { return false; }
    int BankVictoryRewards() override { return 0; }
    void DelayTurn() override {}
    void OpenOptions() override {}
    game::CharacterStateControl* CurrentCharacter() const override { return current; }
};
class ReadyPower : public game::SpecialPower {
public:
    // Changed in the middle of the test to take the power's readiness away and give it back.
    bool ready = true;
    bool IsReady() override { return ready; }
};
}  // namespace ui_power_message_test
using ui_power_message_test::HintLevel;
using ui_power_message_test::ReadyPower;
// The using declarations above let the macro take the plain class names here, outside their
// namespace.
VQZ_COMPONENT(HintLevel, game::LevelSession) {}
VQZ_COMPONENT(ReadyPower, game::SpecialPower) {}

using namespace game;

namespace {

class UITransitionPowerMessageTest : public testing_support::BoardFixture {};

TEST_F(UITransitionPowerMessageTest, TheHintHidesDuringADragAndEndsOnceThePanelWasOpenedAfterIt) {
    engine::EnsureMediaSystems(world());
    auto* level = engine::SceneObject::Create("Level")->AddComponent<HintLevel>();
    auto* player = CreateCharacter<PlayerStateControl, testing_support::NullCharacterView>("Rose");
    auto* powers =
        engine::SceneObject::Create("Powers", player->gameObject())->AddComponent<SpecialPowerControl>();
    player->specialPowerControl = powers;
    auto* power = engine::SceneObject::Create("Power", powers->gameObject())->AddComponent<ReadyPower>();
    powers->specialPowers[0] = power;
    auto* selection = player->gameObject()->AddComponent<SelectionControl>();
    player->selectionControlRef = selection;
    // Together with being the level's current character, this state makes the player count as
    // waiting for a move.
    player->state = CharacterStateControl::State::EvaluateTurn;
    level->current = player;
    auto* hud = engine::SceneObject::Create("HUD")->AddComponent<UITransitionGame>();
    hud->Activate();
    auto* panel = engine::SceneObject::Create("Panel")->AddComponent<UITransitionPower>();
    auto* hint = engine::SceneObject::Create("Hint")->AddComponent<UITransitionPowerMessage>();
    Step();

    // Called only once; from here on the hint hides and returns through the steps alone.
    hint->ActivateAsNeeded();
    Step();
    EXPECT_TRUE(hint->isActivated());
    selection->SetSelectionInProgress(true);
    Step();
    EXPECT_FALSE(hint->isActivated()) << "hidden during the drag";
    selection->SetSelectionInProgress(false);
    Step();
    EXPECT_TRUE(hint->isActivated()) << "back after it";
    // Losing readiness only hides the hint and does not end it: it is back as soon as the power is
    // ready again.
    power->ready = false;
    Step();
    EXPECT_FALSE(hint->isActivated());
    power->ready = true;
    Step();
    // Fatal on failure, because the part below needs a hint that was on show before the panel
    // opened.
    ASSERT_TRUE(hint->isActivated());

    panel->Activate(power);
    Step(30);
    panel->Close();
    Step(30);
    EXPECT_TRUE(hint->openedInfoBox);
    // With the HUD back, the power ready and the player still current, the conditions for showing
    // are met again, so the hint stays away because the panel was opened.
    EXPECT_TRUE(hud->isActivated());
    EXPECT_FALSE(hint->isActivated()) << "done with for the level";
    Step(5);
    EXPECT_FALSE(hint->isActivated());
}

}  // namespace
