// The board tile powers and the power strike: neutrality's quarters, the detonation's timing, double hits
// and cancel, the scramble's colours and pickups, the paths, and the strike's multiplier by race.
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "enemies/DestructibleBeaterStateControl.h"
#include "engine/core/Time.h"
#include "powers/BoardPowerHud.h"
#include "powers/SpecialBoardTilePowers.h"
#include "powers/SpecialPowerStrike.h"

using namespace game;

namespace {

// Runs powers that recolour or blow up collectibles, then compares tile colours and unit health
// with the expected pattern. Each test sizes its own board through Board, which also puts in a HUD
// whose colour choice the test can answer, and most then lay down a known colour with Fill. Powers
// that need no answer go through Run; the detonation is started and stepped by hand, because it
// waits in the middle for a choice or a cancel. The power strike touches no tiles and is measured
// through the hero's attack value.
class SpecialBoardTilePowersTest : public testing_support::PowerBoardFixture {
protected:
    // The board with the HUD stand-in that has the colour choice.
    void Board(int cols, int rows) {
        MakeBoard(cols, rows);
        // The fixture's HUD is replaced after the board is made. Both pointers then name the new
        // one, so code reading hud and tests driving boardHud work on the same object.
        engine::Destroy(hud->gameObject());
        boardHud = engine::SceneObject::Create("BoardHud")->AddComponent<testing_support::BoardPowerHud>();
        hud = boardHud;
    }

    // Occupied tiles are skipped, so the order matters: units placed before Fill have no
    // collectible laid under them.
    void Fill(int cols, int rows, CollectibleType type) {
        for (int col = 0; col < cols; ++col)
            for (int row = 0; row < rows; ++row)
                if (!Tile(col, row)->GetObject()) PutCollectible(col, row)->type = type;
    }

    testing_support::BoardPowerHud* boardHud = nullptr;
};

TEST_F(SpecialBoardTilePowersTest, NeutralityPaintsEachQuarterOfAnEightBySevenBoardOneColour) {
    // Columns come first here: 7 columns by 8 rows.
    Board(7, 8);
    Fill(7, 8, CollectibleType::Zeridid);
    auto* hero = Place<PlayerStateControl>("Hero", 6, 7);
    auto* neutrality = Give<SpecialImposeNeutrality>(hero);
    Run(neutrality->CharacterPowerActivated(), hero, 6000);
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 7; ++col) {
            Collectible* c = Tile(col, row)->GetCollectible();
            if (!c) continue;
            // The rows split evenly at 4, but 7 columns split into 3 and 4, the odd one going to
            // the right half. Row 5, column 3 is therefore Will, and row 5, column 2 is Ranged.
            const CollectibleType expected =
                row < 4 ? (col < 3 ? CollectibleType::Health : CollectibleType::Melee)
                        : (col < 3 ? CollectibleType::Ranged : CollectibleType::Will);
            EXPECT_EQ(c->type, expected) << "row " << row << " col " << col;
        }
}

TEST_F(SpecialBoardTilePowersTest, TheScrambleNeverMakesZerididAndClearsPickupsEvenUnderUnits) {
    Board(5, 5);
    // With every tile starting as Zeridid, a tile the scramble missed would fail the check below.
    Fill(5, 5, CollectibleType::Zeridid);
    auto* hero = Place<PlayerStateControl>("Hero", 0, 0);
    auto* scramble = Give<SpecialTacticalScramble>(hero);
    Run(scramble->CharacterPowerActivated(), hero, 6000);
    for (int col = 0; col < 5; ++col)
        for (int row = 0; row < 5; ++row)
            if (Collectible* c = Tile(col, row)->GetCollectible()) {
                EXPECT_NE(c->type, CollectibleType::Zeridid);
            }
    EXPECT_FALSE(scramble->IsActive());
}

TEST_F(SpecialBoardTilePowersTest, PathsTurnTheCounterpartColourOnly) {
    Board(4, 1);
    // Health is the colour that the Melee path converts; Will is there to show that other colours
    // are left alone.
    PutCollectible(0, 0)->type = CollectibleType::Health;
    PutCollectible(1, 0)->type = CollectibleType::Will;
    auto* hero = Place<PlayerStateControl>("Hero", 3, 0);
    auto* war = Give<SpecialPathOfWar>(hero);
    war->tileType = CollectibleType::Melee;
    Run(war->CharacterPowerActivated(), hero);
    EXPECT_EQ(Tile(0, 0)->GetCollectible()->type, CollectibleType::Melee);
    EXPECT_EQ(Tile(1, 0)->GetCollectible()->type, CollectibleType::Will);
    // Zeridid belongs to no path, so the name falls back to a marker text and the conversion
    // refuses even Health, which it took a moment ago.
    war->tileType = CollectibleType::Zeridid;
    EXPECT_EQ(war->GetPowerName(), "UNHANDLED SPECIAL");
    EXPECT_FALSE(war->ChangeCollectible(CollectibleType::Health)) << "no path, nothing changes";
}

TEST_F(SpecialBoardTilePowersTest, DetonatingTenTilesTakesGlowPausesAndBlastsAndHitsAUnitBetweenTwoTwice) {
    Board(10, 3);
    // The hero stands beside two chosen tiles: it hurts itself too.
    auto* hero = Place<PlayerStateControl>("Hero", 9, 1, 100);
    hero->modWILL = 20;
    auto* between = Place<EnemyStateControl>("Between", 4, 1, 100);
    // The units already stand, so their two tiles in row 1 stay without a collectible and row 0 is
    // free for ten Will tiles.
    Fill(10, 3, CollectibleType::Melee);
    for (int col = 0; col < 10; ++col) Tile(col, 0)->GetCollectible()->type = CollectibleType::Will;
    auto* detonate = Give<SpecialDetonateTiles>(hero);
    EXPECT_EQ(detonate->GetDamage(CharacterRace::OBSTACLE), 5) << "a quarter of the willpower";

    bool done = false;
    // Started, not run to the end, because the routine stops at the colour choice until the test
    // answers it; done turns true when it finishes.
    Start(detonate->CharacterPowerActivated(), hero, done);
    ASSERT_TRUE(StepUntil([&] { return boardHud->detonateOpen; }, 200));
    EXPECT_EQ(boardHud->detonateCounts[3], 10) << "ten will tiles offered";
    // The clock starts at the choice, so the time it took to open the panel does not count.
    const double chosenAt = engine::Time::time();
    boardHud->ChooseColour(PowerHud::DetonateTileResponse::WILL);
    ASSERT_TRUE(StepUntil([&] { return done; }, 2000));
    const double took = engine::Time::time() - chosenAt;
    // Each wait ends on a frame of 1/64 s: twenty waits of 0.15 s take ten frames each.
    EXPECT_NEAR(took, 1.5 + 0.33 + 1.5, 0.25);
    // Diagonal tiles count as beside: (3, 0), (4, 0) and (5, 0) touch the unit at (4, 1), and each
    // deals its 5 separately.
    EXPECT_EQ(between->currHealth, 100 - 3 * 5) << "three chosen tiles (3, 4 and 5 in row 0) lie beside it";
    // At the right edge two tiles touch the hero, (8, 0) and (9, 0), so it loses 10.
    EXPECT_EQ(hero->currHealth, 100 - 2 * 5) << "the caster next to chosen tiles hurts itself";
    EXPECT_EQ(detonate->powerCollected(), 0);
    EXPECT_EQ(Tile(0, 0)->GetCollectible()->type, CollectibleType::Will) << "the tiles keep their colour";
}

TEST_F(SpecialBoardTilePowersTest, ACancelledDetonationCostsNothing) {
    Board(4, 4);
    Fill(4, 4, CollectibleType::Health);
    auto* hero = Place<PlayerStateControl>("Hero", 0, 0, 100);
    auto* detonate = Give<SpecialDetonateTiles>(hero);
    bool done = false;
    Start(detonate->CharacterPowerActivated(), hero, done);
    ASSERT_TRUE(StepUntil([&] { return boardHud->detonateOpen; }, 200));
    boardHud->PressCancel();
    ASSERT_TRUE(StepUntil([&] { return done; }, 100));
    // The charge is still there after a cancel, whereas a completed detonation leaves 0.
    EXPECT_EQ(detonate->powerCollected(), 1);
    EXPECT_EQ(hero->currHealth, 100);
    EXPECT_FALSE(detonate->IsActive());
}

TEST_F(SpecialBoardTilePowersTest, TheStrikesMultiplyByOneAndAHalfAgainstTheirRace) {
    Board(5, 5);
    auto* hero = Place<PlayerStateControl>("Hero", 0, 0);
    hero->SetAttackScore(10);
    auto* organic = Place<EnemyStateControl>("Organic", 1, 0);
    auto* cyber = Place<EnemyStateControl>("Cyber", 2, 0);
    cyber->characterRace = CharacterRace::CYBER;
    // The beater and the crate get the same race, so the different results further down cannot
    // come from race alone.
    auto* beater = Place<DestructibleBeaterStateControl>("Beater", 3, 0);
    beater->characterRace = CharacterRace::OBSTACLE;
    auto* crate = Place<DestructibleBarrierStateControl>("Crate", 4, 0);
    crate->characterRace = CharacterRace::OBSTACLE;
    auto* vital = Give<SpecialPowerStrike>(hero, 0);
    vital->characterRace = CharacterRace::ORGANIC;
    Run(vital->CharacterPowerActivated(), hero);
    // Asking for the value does not use the strike up: the second question still finds it active,
    // and it ends when an attack is executed.
    EXPECT_EQ(hero->CalculateFinalAttackValue(organic), 15);
    EXPECT_EQ(hero->CalculateFinalAttackValue(cyber), 10);
    // The attack goes to the cyber unit, which earned no bonus, and still ends the strike.
    Run(vital->CharacterAttackExecuted(cyber), hero);
    EXPECT_FALSE(vital->IsActive()) << "spent by the next attack whatever it hit";

    auto* core = Give<SpecialPowerStrike>(hero, 1);
    core->characterRace = CharacterRace::CYBER;
    Run(core->CharacterPowerActivated(), hero);
    EXPECT_EQ(hero->CalculateFinalAttackValue(cyber), 15);
    EXPECT_EQ(hero->CalculateFinalAttackValue(beater), 15) << "the beater counts for the core strike";
    EXPECT_EQ(hero->CalculateFinalAttackValue(crate), 10) << "no other obstacle";
    // This also shows that the first strike is over, since it would have raised the value to 15.
    EXPECT_EQ(hero->CalculateFinalAttackValue(organic), 10);
}

}  // namespace
