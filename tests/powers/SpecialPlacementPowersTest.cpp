// The placement powers and revive: the teleport onto an exit and in place, the void rift's numbers and its
// second strike, the ward and mines made before the tile is touched, the mine field's clearance, the
// telekinesis flight guard, and which fallen character a revive brings back.
#include <vector>

#include <gtest/gtest.h>

#include "board/ExitPoint.h"
#include "board/FieldElementEffectorVoid.h"
#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "enemies/HoverMineStateControl.h"
#include "engine/core/World.h"
#include "items/PickupJusticeCoin.h"
#include "powers/BoardPowerHud.h"
#include "powers/SpecialPlacementPowers.h"
#include "powers/SpecialRevive.h"

using namespace game;

namespace {

// Drives powers that ask the player for a tile. The tests step the routine up to its confirm
// button, choose by calling FieldElementClicked, and press the button on a test HUD in place of
// real input.
class SpecialPlacementPowersTest : public testing_support::PowerBoardFixture {
protected:
    void SetUp() override {
        PowerBoardFixture::SetUp();
        MakeBoard(7, 7);
        // The HUD made by the base fixture is replaced by one whose confirm and cancel buttons a
        // test can press, and the shared pointer is moved to it so that nothing keeps using the
        // destroyed one.
        engine::Destroy(hud->gameObject());
        boardHud = engine::SceneObject::Create("BoardHud")->AddComponent<testing_support::BoardPowerHud>();
        hud = boardHud;
    }

    // Puts a collectible on every tile that holds no object. Tests call it before placing
    // characters, so a unit set down later takes over a tile that was filled like the rest.
    void FillCollectibles() {
        for (int col = 0; col < 7; ++col)
            for (int row = 0; row < 7; ++row)
                if (!Tile(col, row)->GetObject()) PutCollectible(col, row);
    }

    // Starts a location power, waits for its confirm button, clicks the tile (unless none) and confirms.
    void ChooseAndConfirm(SpecialLocationPower* power, CharacterStateControl* owner, FieldElement* tile) {
        bool done = false;
        Start(power->CharacterPowerActivated(), owner, done);
        // The click has to wait for the button, because a click made before the choice is open is
        // ignored. A failed ASSERT here leaves this helper but not the test that called it.
        ASSERT_TRUE(StepUntil([&] { return boardHud->confirmOpen; }, 100));
        if (tile) power->FieldElementClicked(tile);
        // One frame passes between click and confirm so that the running routine can take in the
        // chosen tile.
        Step();
        boardHud->PressConfirm();
        ASSERT_TRUE(StepUntil([&] { return done; }, 1000));
    }

    testing_support::BoardPowerHud* boardHud = nullptr;
};

TEST_F(SpecialPlacementPowersTest, ATeleportOntoAnUnlockedExitLeavesTheLevelAndTheExitStays) {
    auto* hero = Place<PlayerStateControl>("Hero", 0, 0);
    auto* exit = engine::SceneObject::Create("Exit")->AddComponent<ExitPoint>();
    // The exit is placed by a coroutine run on the tile itself, and the step after it lets the
    // placement happen before the power looks at the board.
    Tile(6, 3)->StartRoutine(Tile(6, 3)->PlaceObject(engine::Ref<FieldElementObject>(exit), true, false));
    Step();
    auto* teleport = Give<SpecialTeleport>(hero);
    ChooseAndConfirm(teleport, hero, Tile(6, 3));
    EXPECT_EQ(hero->state, CharacterStateControl::State::Exited);
    EXPECT_EQ(teleport->powerCollected(), 0);
    EXPECT_EQ(Tile(6, 3)->GetObject(), exit) << "the exit is still there for the others";
    // The hero has left the board altogether: his old tile is empty and the exit's tile still
    // holds the exit, not him.
    EXPECT_EQ(Tile(0, 0)->GetObject(), nullptr);
}

// No tile is clicked, so the owner's own tile stays the choice. The confirm closes the dialog, and
// both the charge and the two action points are as they were.
TEST_F(SpecialPlacementPowersTest, ATeleportConfirmedInPlacePaysNothing) {
    auto* hero = Place<PlayerStateControl>("Hero", 2, 2);
    hero->numActionsRemainThisTurn = 2;
    auto* teleport = Give<SpecialTeleport>(hero);
    teleport->actionPointCost = 1;
    ChooseAndConfirm(teleport, hero, nullptr);
    EXPECT_EQ(teleport->powerCollected(), 1);
    EXPECT_EQ(hero->numActionsRemainThisTurn, 2);
    EXPECT_EQ(hero->characterFieldElement.get(), Tile(2, 2));
    EXPECT_FALSE(boardHud->confirmOpen);
}

TEST_F(SpecialPlacementPowersTest, ATeleportMovesTheOwnerOntoACollectibleButNotOntoAnotherUnit) {
    FillCollectibles();
    auto* hero = Place<PlayerStateControl>("Hero", 1, 1);
    auto* enemy = Place<EnemyStateControl>("Enemy", 3, 3);
    auto* teleport = Give<SpecialTeleport>(hero);
    // This click comes before the power is activated and must not be remembered as a target for
    // later.
    teleport->FieldElementClicked(Tile(3, 3));
    EXPECT_EQ(teleport->targetElement.get(), nullptr)
        << "not choosing: a click outside a choice moves nothing";
    ChooseAndConfirm(teleport, hero, Tile(3, 3));
    EXPECT_EQ(hero->characterFieldElement.get(), Tile(1, 1)) << "another unit's tile is no choice";
    // Charged again so that the second choice can start whatever the first attempt did to the
    // charge.
    teleport->SetReadyInstantly();
    ChooseAndConfirm(teleport, hero, Tile(5, 4));
    EXPECT_EQ(hero->characterFieldElement.get(), Tile(5, 4));
    // Both directions of the link are checked: the hero points at the new tile and the tile holds
    // his model. If one of them lagged behind, the board would disagree with itself about where he
    // stands.
    EXPECT_EQ(Tile(5, 4)->GetObject(), hero->characterModelRef.get());
    EXPECT_EQ(enemy->characterFieldElement.get(), Tile(3, 3));
}

TEST_F(SpecialPlacementPowersTest, AVoidRiftOfVitalitySevenDealsEighteenWithSplashFourAndRestartsAnOldVoid) {
    FillCollectibles();
    auto* hero = Place<PlayerStateControl>("Hero", 0, 0);
    // An odd vitality is used again because the expected 18 and 4 then depend on how fractions are
    // rounded. The same two numbers must reach the void that is placed on the tile.
    hero->modVIT = 7;
    auto* rift = Give<SpecialVoidRift>(hero);
    EXPECT_EQ(rift->GetDamage(CharacterRace::ORGANIC), 18);
    EXPECT_EQ(rift->GetSplashDamage(), 4);
    ChooseAndConfirm(rift, hero, Tile(4, 4));
    // Looks through the tile's effectors afresh at each call, so the count after the second strike
    // is current and not a list kept from the first.
    auto voids = [&] {
        std::vector<FieldElementEffectorVoid*> found;
        for (const auto& e : Tile(4, 4)->fieldElementEffectors)
            if (auto* v = dynamic_cast<FieldElementEffectorVoid*>(e.get())) found.push_back(v);
        return found;
    };
    ASSERT_EQ(voids().size(), 1u);
    EXPECT_EQ(voids()[0]->damage, 18);
    EXPECT_EQ(voids()[0]->splashDamage, 4);
    // The counter is wound down to 1 first; otherwise an old void left alone could not be told
    // from one that was restarted.
    voids()[0]->durationCounter = 1;
    rift->SetReadyInstantly();
    ChooseAndConfirm(rift, hero, Tile(4, 4));
    ASSERT_EQ(voids().size(), 1u) << "no second void";
    EXPECT_EQ(voids()[0]->durationCounter, voids()[0]->duration);
}

// The path leads to no template, so creation fails after the tile has been confirmed. The new
// object has to be made before the old collectible is removed, or a failure would leave a bare
// tile.
TEST_F(SpecialPlacementPowersTest, AWardOrMineWithoutItsTemplateLeavesTheTileAsItWas) {
    FillCollectibles();
    auto* hero = Place<PlayerStateControl>("Hero", 0, 0);
    auto* ward = Give<SpecialPsychicWard>(hero);
    ward->wardResourcePath = "Prefabs/Test/NoSuchWard";
    Collectible* before = Tile(3, 3)->GetCollectible();
    ChooseAndConfirm(ward, hero, Tile(3, 3));
    EXPECT_EQ(Tile(3, 3)->GetCollectible(), before) << "the collectible stays when no ward can be made";

    auto* mines = Give<SpecialMineField>(hero, 1);
    mines->mineResourcePath = "Prefabs/Test/NoSuchMine";
    int collectibles = 0;
    Run(mines->CharacterPowerActivated(), hero);
    for (int col = 0; col < 7; ++col)
        for (int row = 0; row < 7; ++row) collectibles += Tile(col, row)->GetCollectible() ? 1 : 0;
    // Of the 49 tiles, 48 keep their collectible. The one without is the hero's own, taken when he
    // was placed there, so the mines removed nothing.
    EXPECT_EQ(collectibles, 7 * 7 - 1);
}

TEST_F(SpecialPlacementPowersTest, AWardNeedsATileOtherThanTheOwnersBeforeTheConfirmCounts) {
    FillCollectibles();
    auto* hero = Place<PlayerStateControl>("Hero", 0, 0);
    auto* ward = Give<SpecialPsychicWard>(hero);
    bool done = false;
    Start(ward->CharacterPowerActivated(), hero, done);
    ASSERT_TRUE(StepUntil([&] { return boardHud->confirmOpen; }, 100));
    // Nothing has been clicked yet. Unlike the teleport, which accepts its starting tile, the ward
    // must keep waiting after this press.
    boardHud->PressConfirm();
    Step(3);
    EXPECT_FALSE(done) << "OK before choosing does nothing";
    // Cancelling is then the way out: the routine ends and the charge is still there.
    boardHud->PressCancel();
    ASSERT_TRUE(StepUntil([&] { return done; }, 100));
    EXPECT_EQ(ward->powerCollected(), 1);
}

// Three characters on a seven by seven board leave enough free tiles for four mines, so both the
// count and the clearance can be demanded at once.
TEST_F(SpecialPlacementPowersTest, TheMineFieldKeepsTwoUnitsFromEveryCharacterAndOffJusticeCoins) {
    FillCollectibles();
    std::vector<CharacterStateControl*> party = {Place<PlayerStateControl>("Hero", 1, 1),
                                                 Place<PlayerStateControl>("Ally", 5, 5),
                                                 Place<EnemyStateControl>("Enemy", 1, 5)};
    auto* coin = engine::SceneObject::Create("Coin")->AddComponent<PickupJusticeCoin>();
    Tile(4, 1)->pickups.emplace_back(coin);
    auto* field = Give<SpecialMineField>(party[0]);
    field->numMines = 4;
    Run(field->CharacterPowerActivated(), party[0], 2000);
    int mines = 0;
    for (int col = 0; col < 7; ++col)
        for (int row = 0; row < 7; ++row) {
            FieldElement* tile = Tile(col, row);
            // A mine is recognised by the logic behind the tile's object. An empty tile passes a
            // null pointer to the cast, which yields null and is skipped.
            auto* mine = dynamic_cast<HoverMineStateControl*>(
                tile->GetObject() ? tile->GetObject()->CharacterLogic() : nullptr);
            if (!mine) continue;
            ++mines;
            EXPECT_NE(tile, Tile(4, 1)) << "never on a justice coin";
            for (auto* c : party)
                EXPECT_GE(engine::Vec3::Distance(c->characterFieldElement->transform().position(),
                                                 tile->transform().position()),
                          2.0f)
                    << col << "," << row;
        }
    EXPECT_EQ(mines, 4);
    EXPECT_EQ(field->powerCollected(), 0);
}

TEST_F(SpecialPlacementPowersTest, TelekinesisFlightsHaveASpeedEvenWithoutDistance) {
    // Five units at 0.1 s each take 0.5 s, and 1 divided by 0.5 gives the speed of 2. With no
    // distance the same division would have a zero below the line.
    EXPECT_FLOAT_EQ(SpecialTelekenesis::FlightSpeed(5.0f, 1.0f), 2.0f) << "0.1 s per unit";
    EXPECT_FLOAT_EQ(SpecialTelekenesis::FlightSpeed(0.0f, 1.0f), 0.0f)
        << "no division by zero: it arrives at once";
}

// The power is charged throughout, so IsReady turns on the list of the fallen: empty, then holding
// an enemy alone, then two players behind that enemy.
TEST_F(SpecialPlacementPowersTest, ReviveBringsBackTheFirstKnockedOutPlayerAndNeverAnEnemy) {
    FillCollectibles();
    auto* caster = Place<PlayerStateControl>("Caster", 0, 0);
    auto* revive = Give<SpecialRevive>(caster);
    EXPECT_FALSE(revive->IsReady()) << "nobody is down";
    auto* enemy =
        CreateCharacter<EnemyStateControl, testing_support::NullCharacterView>("DeadEnemy", true, 10);
    // The enemy goes in first, so a lookup that simply took the head of the list would pick the
    // wrong character.
    session->charactersKilled.emplace_back(enemy);
    EXPECT_FALSE(revive->IsReady()) << "a fallen enemy does not count";
    auto* first = CreateCharacter<PlayerStateControl, testing_support::NullCharacterView>("Rose", true, 10);
    first->playerType = PlayerType::Rose;
    auto* second = CreateCharacter<PlayerStateControl, testing_support::NullCharacterView>("Wolf", true, 10);
    second->playerType = PlayerType::Wolf;
    session->charactersKilled.emplace_back(first);
    session->charactersKilled.emplace_back(second);
    ASSERT_TRUE(revive->IsReady());
    EXPECT_EQ(SpecialRevive::FirstKnockedOutPlayer(), first);

    // This level cannot make a new hero: the fallen one is kept and nothing is paid.
    Run(revive->CharacterPowerActivated(), caster);
    EXPECT_EQ(revive->powerCollected(), 1);
    ASSERT_EQ(session->charactersKilled.size(), 3u);
    // The hero is still second, behind the enemy and ahead of the other player. A revive that took
    // the entry out before it had a replacement would change this order or lose him.
    EXPECT_EQ(session->charactersKilled[1].get(), first);
    EXPECT_TRUE(first->characterModelRef) << "the fallen hero is not destroyed for nothing";
}

}  // namespace
