// Blast powers: the knock-back throw (edge, a unit behind, the distance cap, missing effects), the blade
// storm's falling damage and its pool, and the ground pound's strict choice of a landing tile.
#include <gtest/gtest.h>

#include "board/FieldElement.h"
#include "characters/EnemyStateControl.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "powers/PowerBoardFixture.h"
#include "powers/SpecialBlasts.h"

using namespace game;

namespace {

// Plays blast powers on a small board and reads the outcome from units' health, tiles and effects.
// The knock-back tests place a caster and its targets, build the blast through Blaster, run its
// activation routine and step the scene before checking. The blade storm and the ground pound are
// tested without being run, through the methods that work out damage, target pool and landing
// order. A second fixture swaps the open 12 by 3 board for one with walls, because the landing
// choice depends on terrain.
class SpecialBlastsTest : public testing_support::PowerBoardFixture {
protected:
    void SetUp() override {
        PowerBoardFixture::SetUp();
        MakeBoard(12, 3);
    }

    // A caster whose blast deals 10 to an organic target (strength 40 × 0.25).
    SpecialKnockbackBlast* Blaster(PlayerStateControl* hero) {
        hero->modSTR = 40;
        auto* blast = Give<SpecialKnockbackBlast>(hero);
        return blast;
    }

    // Fills from fromCol to the right edge and skips occupied tiles, so the units have to be
    // placed first. The 12 must match the board width given in SetUp.
    void FillRowWithCollectibles(int row, int fromCol) {
        for (int col = fromCol; col < 12; ++col)
            if (!Tile(col, row)->GetObject()) PutCollectible(col, row);
    }
};

TEST_F(SpecialBlastsTest, ATargetAtTheEdgeIsHurtAndStunnedButNotMoved) {
    auto* hero = Place<PlayerStateControl>("Hero", 10, 1);
    // Column 11 is the last one, so a throw away from the hero in column 10 has no tile to go to.
    auto* raider = Place<EnemyStateControl>("Raider", 11, 1, 30);
    auto* blast = Blaster(hero);
    // The damage is checked before the blast runs, so a changed scale shows up here and not as a
    // puzzling health value further down.
    ASSERT_EQ(blast->GetDamage(CharacterRace::ORGANIC), 10);
    Run(blast->CharacterPowerActivated(), hero);
    Step(5);
    // 30 - 10 = 20: being held by the edge adds nothing to the blast's own damage.
    EXPECT_EQ(raider->currHealth, 20);
    EXPECT_EQ(raider->characterFieldElement.get(), Tile(11, 1));
    ASSERT_TRUE(raider->persistentStateControl->HasEffect(PersistentEffectType::Stun));
}

TEST_F(SpecialBlastsTest, AUnitTwoTilesBehindStopsTheThrowAfterOneTileAndTakesTheCollision) {
    auto* hero = Place<PlayerStateControl>("Hero", 2, 1);
    auto* raider = Place<EnemyStateControl>("Raider", 3, 1, 30);
    auto* behind = Place<EnemyStateControl>("Behind", 5, 1, 30);
    // The row is filled after the units stand, so column 4, where the raider will land, holds a
    // collectible while column 5 keeps its unit.
    FillRowWithCollectibles(1, 4);
    auto* blast = Blaster(hero);
    Run(blast->CharacterPowerActivated(), hero);
    Step(5);
    EXPECT_EQ(raider->characterFieldElement.get(), Tile(4, 1)) << "one tile of travel";
    // The link is checked from both sides: the raider knows its tile, and the tile holds the
    // raider's model in place of the collectible that was there.
    EXPECT_EQ(Tile(4, 1)->GetObject(), raider->characterModelRef.get());
    EXPECT_EQ(behind->currHealth, 20) << "the collision's 10";
    // The unit that was hit takes damage but is not pushed on in turn.
    EXPECT_EQ(behind->characterFieldElement.get(), Tile(5, 1));
}

TEST_F(SpecialBlastsTest, AThrowEndsAtMostItsDistanceFromTheCaster) {
    struct Case {
        // The distance counts from the caster in column 0, not from the raider in column 1: a cap
        // of 3 ends in column 3, two tiles of travel. A cap of 10 ends in column 10, one short of
        // the edge, so it is the cap that stops the throw and not the board.
        int maxDistance, expectedCol;
    } cases[] = {{3, 3}, {10, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxDistance);
        auto* hero = Place<PlayerStateControl>("Hero", 0, 0);
        auto* raider = Place<EnemyStateControl>("Raider", 1, 0, 60);
        FillRowWithCollectibles(0, 2);
        auto* blast = Blaster(hero);
        blast->maxKnockbackDistance = c.maxDistance;
        // No effects on this template: the throw goes on without them.
        blast->knockedBackTrailFX.clear();
        blast->collisionFX.clear();
        Run(blast->CharacterPowerActivated(), hero);
        Step(5);
        EXPECT_EQ(raider->characterFieldElement.get(), Tile(c.expectedCol, 0));
        // Both cases share row 0. The tiles and the turn list are emptied before the two units are
        // destroyed, so that the second case does not meet leftovers of the first.
        for (int col = 0; col < 12; ++col) Tile(col, 0)->RemoveObject();
        session->characterTurnList.clear();
        engine::Destroy(hero->gameObject());
        engine::Destroy(raider->gameObject());
        Step();
    }
}

TEST_F(SpecialBlastsTest, TheBlastTakesEveryTargetAroundWithFewerEffectsThanTargets) {
    auto* hero = Place<PlayerStateControl>("Hero", 5, 1);
    std::vector<EnemyStateControl*> around;
    // Two raiders stand diagonally to the hero at (5, 1) and one straight beside it. They get no
    // health argument, so the 20 expected below is the fixture's default less the blast's 10.
    for (auto [col, row] : {std::pair{4, 0}, {5, 0}, {6, 2}})
        around.push_back(
            Place<EnemyStateControl>("Raider" + std::to_string(col) + std::to_string(row), col, row));
    auto* blast = Blaster(hero);
    // One effect of each sort for three targets: code that took an effect by the target's index
    // would run past the end of the list.
    blast->collisionFX.resize(1);
    blast->knockedBackTrailFX.resize(1);
    Run(blast->CharacterPowerActivated(), hero);
    Step(5);
    for (auto* raider : around) EXPECT_EQ(raider->currHealth, 20) << raider->gameObject()->name;
}

TEST_F(SpecialBlastsTest, EachFurtherBladeOnOneUnitDealsLess) {
    // Each value is 10 × (1 - c / 6), rounded: c = 1 gives 8.33 and so 8, c = 2 gives 6.67 and so
    // 7, c = 5 gives 1.67 and so 2.
    const int expected[] = {10, 8, 7, 5, 3, 2};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(SpecialBladeStorm::BladeDamage(10, c, 6, 1.0f), expected[c]) << c;
    EXPECT_EQ(SpecialBladeStorm::BladeDamage(10, 5, 6, 0.0f), 10) << "no reduction";
    // 1 × (1 - 5 / 6) is about 0.17 and would round to 0; the lower bound lifts it to 1.
    EXPECT_EQ(SpecialBladeStorm::BladeDamage(1, 5, 6, 1.0f), 1) << "never below 1";
}

TEST_F(SpecialBlastsTest, TheStormPoolWeighsHealthyUnitsThreeToOne) {
    auto* hero = Place<PlayerStateControl>("Hero", 0, 0);
    auto* healthy = Place<EnemyStateControl>("Healthy", 5, 1, 30);
    auto* hurt = Place<EnemyStateControl>("Hurt", 8, 2, 30);
    hurt->currHealth = 10;
    auto* immune = Place<EnemyStateControl>("Immune", 9, 2, 30);
    immune->immuneToPowers = true;
    auto* storm = Give<SpecialBladeStorm>(hero);
    // A unit's weight is the number of times it appears in the pool, which is why the checks count
    // entries.
    const auto pool = storm->TargetPool();
    EXPECT_EQ(std::count(pool.begin(), pool.end(), healthy), 3);
    EXPECT_EQ(std::count(pool.begin(), pool.end(), hurt), 1);
    EXPECT_EQ(std::count(pool.begin(), pool.end(), immune), 0);
    EXPECT_TRUE(storm->IsReady());
    // The other units still stand on the board, but with the hero alone in the turn list the storm
    // finds no target: the list decides, not the tiles.
    session->characterTurnList.clear();
    session->characterTurnList.emplace_back(hero);
    EXPECT_FALSE(storm->IsReady());
    SpecialPower::ReadyStatusInfo info;
    storm->GetReadyStatus(info);
    EXPECT_EQ(info.status, SpecialPower::ReadyStatus::NoTarget);
}

TEST_F(SpecialBlastsTest, TheGroundPoundLandsWhereMostHeroesStandInLineAndTiesKeepTheirOrder) {
    auto* zero = Place<EnemyStateControl>("Zero", 0, 0);
    // Two heroes in one row, and a pair diagonal to each other further on.
    Place<PlayerStateControl>("A", 4, 1);
    // A and B leave (5, 1) between them in one row. C and D also have two tiles, (9, 1) and (10,
    // 0), directly beside both of them, so the counts alone may not settle the first place.
    Place<PlayerStateControl>("B", 6, 1);
    Place<PlayerStateControl>("C", 9, 0);
    Place<PlayerStateControl>("D", 10, 1);
    auto* pound = Give<SpecialZeroGroundPound>(zero);
    const auto candidates = pound->LandingCandidates();
    ASSERT_FALSE(candidates.empty());
    EXPECT_EQ(candidates.front(), Tile(5, 1)) << "two heroes, both in its row";
    const auto count = pound->CountNumberOfPlayersSpotWouldGet(Tile(5, 1));
    EXPECT_EQ(count.characterCount, 2);
    EXPECT_EQ(count.notDiagonalCount, 2);
    // The same board gives the same order every time (the order never depends on the sort's whims).
    EXPECT_EQ(pound->LandingCandidates(), candidates);
    // Comparing neighbours is enough to prove the whole list sorted: more heroes first, and among
    // equal counts more heroes standing straight beside the tile.
    for (size_t i = 1; i < candidates.size(); ++i) {
        const auto a = pound->CountNumberOfPlayersSpotWouldGet(candidates[i - 1]);
        const auto b = pound->CountNumberOfPlayersSpotWouldGet(candidates[i]);
        EXPECT_TRUE(a.characterCount > b.characterCount ||
                    (a.characterCount == b.characterCount && a.notDiagonalCount >= b.notDiagonalCount));
    }
}

class GroundPoundAmongWallsTest : public testing_support::PowerBoardFixture {
protected:
    void SetUp() override {
        PowerBoardFixture::SetUp();
        // Columns 2 and 4 are walls from top to bottom, which leaves column 3 as a corridor one
        // tile wide.
        MakeBoard(
            "..#.#.\n"
            "..#.#.\n"
            "..#.#.\n");
    }
};

// Walls hold no object, yet nothing stands on them: the leap never ends inside one.
TEST_F(GroundPoundAmongWallsTest, TheGroundPoundNeverLandsOnAWall) {
    // Zero stands outside the corridor and has no open way into it, yet the tiles in there still
    // count as landing places.
    auto* zero = Place<EnemyStateControl>("Zero", 0, 0);
    Place<PlayerStateControl>("A", 3, 1);
    auto* pound = Give<SpecialZeroGroundPound>(zero);
    const auto candidates = pound->LandingCandidates();
    ASSERT_FALSE(candidates.empty());
    for (FieldElement* tile : candidates) {
        EXPECT_NE(tile->terrain, FieldElement::TerrainType::Wall)
            << tile->FieldElementCol() << "," << tile->FieldElementRow();
        EXPECT_TRUE(tile->GetLocator());
    }
    // The free floor around the hero is all there: the tiles above and below it.
    EXPECT_EQ(candidates.size(), 2u);
}

}  // namespace
