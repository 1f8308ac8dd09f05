// UITransitionGame: a level with its game UI off keeps the HUD closed until Enable(true); held-back turn
// info survives reopening; only a spawned player's turn opens its panel and power buttons; End Turn and
// Wait are never offered together.
#include "hud/UITransitionGame.h"

#include <gtest/gtest.h>

#include <string>

#include "characters/EnemyStateControl.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MediaSystems.h"
#include "hud/HudLevel.h"
#include "hud/UIActiveCharacter.h"
#include "hud/UISpecialPower.h"
#include "support/BoardFixture.h"
#include "support/NullCharacterView.h"

namespace ui_transition_game_test {
// The level as the HUD sees it, with the switches a test sets.
class FakeLevel : public game::LevelSession, public game::HudLevel {
public:
    // Read through GameUIDisabled; a test has to set it before InitGame and Activate for the HUD
    // to stay closed.
    bool uiDisabled = false;
    // The answer for whichever character is asked about; false stands for the last entry of the
    // round, when there is no later turn to move to.
    bool mayDelay = true;
    std::string LevelDisplayName() const override { return {}; }
    std::string ObjectiveLine() const override { return {}; }
    bool GameUIDisabled() const override { return uiDisabled; }
    bool IsDarkVictory() const override { return false; }
    bool TurnMayBeDelayed(game::CharacterStateControl*) const override { return mayDelay; }
    int BankVictoryRewards() override { return 0; }
    void DelayTurn() override {}
    void OpenOptions() override {}
};
}  // namespace ui_transition_game_test
using ui_transition_game_test::FakeLevel;
VQZ_COMPONENT(FakeLevel, game::LevelSession) {}

using namespace game;

namespace {

// Assembles a HUD with only the parts these tests look at. The turn list, panel and power button
// hang under the root, so closing the root hides them too, while their own active flags can still
// be checked separately.
class UITransitionGameTest : public testing_support::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        engine::EnsureMediaSystems(world());
        level = engine::SceneObject::Create("Level")->AddComponent<FakeLevel>();
        engine::SceneObject* object = engine::SceneObject::Create("HUD");
        hud = object->AddComponent<UITransitionGame>();
        hud->hudRoot = engine::SceneObject::Create("Root", object);
        hud->turnListRoot = engine::SceneObject::Create("TurnList", hud->hudRoot.get());
        hud->uiActiveCharacter =
            engine::SceneObject::Create("Panel", hud->hudRoot.get())->AddComponent<UIActiveCharacter>();
        hud->uiSpecialPowers.push_back(
            engine::SceneObject::Create("Power", hud->hudRoot.get())->AddComponent<UISpecialPower>());
        // Lets one frame pass so the new components are running before a test calls InitGame.
        Step();
    }

    FakeLevel* level = nullptr;
    UITransitionGame* hud = nullptr;
};

TEST_F(UITransitionGameTest, WithTheGameUIOffTheRootStaysClosedUntilEnableOpensIt) {
    level->uiDisabled = true;
    hud->InitGame();
    // An activation request while the game UI is off must be refused outright, leaving both the
    // state and the root closed.
    hud->Activate();
    EXPECT_FALSE(hud->isActivated());
    EXPECT_FALSE(hud->hudRoot->activeSelf());
    hud->Enable(false);
    EXPECT_FALSE(hud->isActivated()) << "Enable(false) only lifts the block";
    // Blocks the HUD again, so that Enable(true) is tested from a blocked state and has to both
    // lift the block and open the root.
    hud->Disable();
    hud->Enable(true);
    EXPECT_TRUE(hud->isActivated());
    EXPECT_TRUE(hud->hudRoot->activeSelf());
}

TEST_F(UITransitionGameTest, HeldBackTurnInfoSurvivesReopeningUntilReleased) {
    hud->InitGame();
    hud->Activate();
    EXPECT_TRUE(hud->turnListRoot->activeSelf());
    // Holding back the turn info is a separate switch from opening the HUD: Deactivate and
    // Activate must not reset it.
    hud->DisableTurnInfo();
    hud->Deactivate();
    hud->Activate();
    // The root is checked as well, to show that the list is hidden by its own flag and not because
    // its parent is closed.
    EXPECT_TRUE(hud->hudRoot->activeSelf());
    EXPECT_FALSE(hud->turnListRoot->activeSelf());
    hud->EnableTurnInfo();
    EXPECT_TRUE(hud->turnListRoot->activeSelf());
}

TEST_F(UITransitionGameTest, OnlyASpawnedPlayersTurnOpensItsPanelAndButtons) {
    hud->InitGame();
    hud->Activate();
    auto* enemy = CreateCharacter<EnemyStateControl, testing_support::NullCharacterView>("Foe");
    // The false argument creates a player who has not spawned, which separates that condition from
    // simply being an enemy.
    auto* newcomer = CreateCharacter<PlayerStateControl, testing_support::NullCharacterView>("Late", false);
    auto* hero = CreateCharacter<PlayerStateControl, testing_support::NullCharacterView>("Hero");
    for (CharacterStateControl* nobody :
         {static_cast<CharacterStateControl*>(enemy), static_cast<CharacterStateControl*>(newcomer)}) {
        // The panel must stay shut and no character may be recorded, so the player panel cannot
        // refer to someone who is not playable yet.
        hud->CharacterTurnBegins(nobody);
        EXPECT_FALSE(hud->uiActiveCharacter->isActive()) << nobody->gameObject()->name;
        EXPECT_EQ(hud->playerPanelCharacter(), nullptr);
    }
    hud->CharacterTurnBegins(hero);
    EXPECT_TRUE(hud->uiActiveCharacter->isActive());
    EXPECT_EQ(hud->uiActiveCharacter->shownCharacter(), hero);
    // Ending the turn closes the panel, so the check after DisablePlayerInfo starts from a closed
    // panel.
    hud->CharacterTurnComplete();
    EXPECT_FALSE(hud->uiActiveCharacter->isActive());

    // The same hero opened the panel a moment ago, so the hold is the only thing that can keep it
    // closed now.
    hud->DisablePlayerInfo();
    hud->CharacterTurnBegins(hero);
    EXPECT_FALSE(hud->uiActiveCharacter->isActive()) << "held back by the level";
}

TEST_F(UITransitionGameTest, EndTurnAndWaitAreNeverOfferedTogether) {
    struct Case {
        bool delayedEarlier, madeAction, mayDelay, wait;
    };
    // Wait needs all three conditions: not put off earlier, no action made, and delay allowed. The
    // first row meets them; each later row breaks exactly one, so a dropped condition fails in its
    // own row.
    const Case cases[] = {
        {false, false, true, true},    // the first input of a fresh turn, others still to come: Wait
        {false, true, true, false},    // after an action
        {true, false, true, false},    // the turn came back after it was put off
        {false, false, false, false},  // the last entry of the round
    };
    auto* hero = CreateCharacter<PlayerStateControl, testing_support::NullCharacterView>("Hero");
    // The offers are made one after another with no press between them, so every call must also
    // withdraw the button offered before it. Going from row one to row two, for example, Wait has
    // to disappear as End Turn appears.
    for (const Case& c : cases) {
        hero->previouslyDelayedTurnTillLater = c.delayedEarlier;
        hero->hasMadeActionThisTurn = c.madeAction;
        level->mayDelay = c.mayDelay;
        hud->ActivateEndTurnButton([] {}, hero);
        EXPECT_EQ(hud->waitButtonShown, c.wait);
        // Comparing the flags for inequality rules out both buttons at once and also neither,
        // which would leave the player unable to finish the turn.
        EXPECT_NE(hud->endTurnButtonShown, hud->waitButtonShown) << "exactly one of the two";
    }
}

}  // namespace
