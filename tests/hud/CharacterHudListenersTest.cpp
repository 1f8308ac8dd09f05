// The HUD follows what the rules raise once the level has subscribed it: banners over the avatar, the gem
// revival flash, the turn root and marker, the end-turn and wait buttons, and the dragged path's hints.
#include <gtest/gtest.h>

#include <string>

#include "avatars/Enemy.h"
#include "avatars/Player.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/EnemyStateControl.h"
#include "characters/PlayerPathControlNodes.h"
#include "characters/PlayerStateControl.h"
#include "engine/core/SceneObject.h"
#include "hud/CharacterHudListeners.h"
#include "hud/UIHarvesterSwipe.h"
#include "hud/UIOverchargeSwipe.h"
#include "hud/UIPowerInfoSwipe.h"
#include "hud/UISingleShotGems.h"
#include "hud/UITransitionGame.h"
#include "hud/UITurnTarget.h"
#include "items/CraftedGem.h"
#include "support/BoardFixture.h"

using namespace game;

namespace {

// Raises events by hand on a hero, an enemy and a path, and checks that the listeners carry each
// one to the right HUD piece. SetUp creates the banner, gem flash, turn HUD and marker next to the
// two characters but subscribes nothing; each test calls ListenTo or ListenToPathHints itself
// before the events it expects to be shown. No turn is played, so each check depends only on the
// event just raised and on the flags set before it.
class CharacterHudListenersTest : public testing_support::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        swipe = engine::SceneObject::Create("Swipe")->AddComponent<UIPowerInfoSwipe>();
        flash = engine::SceneObject::Create("Gems")->AddComponent<UISingleShotGems>();
        hud = engine::SceneObject::Create("HUD")->AddComponent<UITransitionGame>();
        marker = engine::SceneObject::Create("Marker")->AddComponent<UITurnTarget>();
        hero = CreateCharacter<PlayerStateControl, Player>("Hero");
        thug = CreateCharacter<EnemyStateControl, Enemy>("Thug");
    }

    UIPowerInfoSwipe* swipe = nullptr;
    UISingleShotGems* flash = nullptr;
    UITransitionGame* hud = nullptr;
    UITurnTarget* marker = nullptr;
    PlayerStateControl* hero = nullptr;
    EnemyStateControl* thug = nullptr;
};

TEST_F(CharacterHudListenersTest, NothingIsShownUntilTheCharacterIsListenedTo) {
    // Raised with no subscriber, this banner is lost, not queued: the count is 1 after the second
    // call, not 2.
    thug->ShowBanner("Critical!");
    EXPECT_EQ(swipe->shownCount(), 0);
    CharacterHudListeners::ListenTo(*thug);
    thug->ShowBanner("Critical!");
    EXPECT_EQ(swipe->shownCount(), 1);
}

TEST_F(CharacterHudListenersTest, BannersAndTheRevivalFlashShowOverTheCharacterTheyAreRaisedFor) {
    CharacterHudListeners::ListenTo(*hero);
    CharacterHudListeners::ListenTo(*thug);
    thug->ShowBanner("Reflect!");
    EXPECT_EQ(swipe->text(), "Reflect!");
    // The banner is tied to the character's model, whereas the gem flash further down is tied to
    // the state control itself.
    EXPECT_EQ(swipe->character(), thug->characterModelRef.get());
    EXPECT_FALSE(swipe->smallSize());
    // The second argument asks for the small size. Coming after a normal banner from the other
    // character, it shows that both size and target are replaced by each new banner.
    hero->ShowBanner("Curse weakened", true);
    EXPECT_EQ(swipe->character(), hero->characterModelRef.get());
    EXPECT_TRUE(swipe->smallSize());

    auto* gem = engine::SceneObject::Create("Phoenix")->AddComponent<CraftedGem>();
    // The flash identifies the gem by itemID, so the ID is set explicitly; the scene object's name
    // plays no part in the check.
    gem->itemID = "Phoenix";
    thug->gemRevivalEvents.Invoke(thug, gem);
    EXPECT_EQ(flash->character(), thug);
    EXPECT_EQ(flash->gemID(), "Phoenix");
}

TEST_F(CharacterHudListenersTest, TheTurnMovesTheHudRootAndTheMarkerAndTheButtonsFollowThePlayer) {
    CharacterHudListeners::ListenTo(*hero);
    CharacterHudListeners::ListenTo(*thug);
    // A turn is announced in two steps: turnStartingEvents changes the HUD's active character, and
    // turnShownEvents moves the marker. Each is raised and checked separately.
    thug->turnStartingEvents.Invoke(thug);
    EXPECT_EQ(hud->activeCharacter(), thug);
    thug->turnShownEvents.Invoke(thug);
    EXPECT_EQ(marker->target(), thug->characterModelRef.get());

    int ended = 0;
    hero->hasMadeActionThisTurn = true;  // no waiting after an action: the end-turn button is offered
    // The callback travels with the offer and runs when the button is clicked. The counter goes
    // from 0 to 1, showing that the click reaches the callback given here and runs it once.
    hero->endTurnOfferedEvents.Invoke(hero, [&ended] { ++ended; });
    ASSERT_TRUE(hud->endTurnButtonShown);
    hud->EndTurnButtonClicked();
    EXPECT_EQ(ended, 1);

    // The same event offers a different button depending on this flag: true gave the end-turn
    // button above, false gives the wait button. It must be set before the event is raised, as the
    // choice is made then.
    hero->hasMadeActionThisTurn = false;
    hero->endTurnOfferedEvents.Invoke(hero, [] {});
    ASSERT_TRUE(hud->waitButtonShown);
    hero->waitWithdrawnEvents.Invoke(hero);
    EXPECT_FALSE(hud->waitButtonShown);
    // The last offer was for the wait button, so the end-turn flag is set by hand to give the
    // withdrawal something to clear. The enemy raises it, so withdrawal is not limited to the
    // player's own events.
    hud->endTurnButtonShown = true;
    thug->turnButtonsWithdrawnEvents.Invoke(thug);
    EXPECT_FALSE(hud->endTurnButtonShown);
}

TEST_F(CharacterHudListenersTest, ThePathHintsShowOverTheTileTheyAreRaisedFor) {
    // One row of three tiles, so (1, 0) is the middle one and (2, 0) the last.
    GameField* board = CreateBoard("...\n");
    auto* nodes = engine::SceneObject::Create("Path")->AddComponent<PlayerPathControlNodes>();
    auto* overcharge = engine::SceneObject::Create("Overcharge")->AddComponent<UIOverchargeSwipe>();
    auto* harvester = engine::SceneObject::Create("Harvester")->AddComponent<UIHarvesterSwipe>();
    // Path nodes have a subscription of their own, separate from ListenTo, and it must be in place
    // before the events below are raised.
    CharacterHudListeners::ListenToPathHints(*nodes);
    // The two hints get different tiles, so crossed subscriptions would fail both checks.
    nodes->overchargeReachedEvents.Invoke(board->GetElement(1, 0));
    nodes->harvesterReachedEvents.Invoke(board->GetElement(2, 0));
    EXPECT_EQ(overcharge->targetFieldElement(), board->GetElement(1, 0));
    EXPECT_EQ(harvester->targetFieldElement(), board->GetElement(2, 0));
}

}  // namespace
