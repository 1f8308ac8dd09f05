// The rush powers: which tiles of the square change, the pause after each, the entry point with a centre of
// its own, and the texts by colour.
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "engine/core/Time.h"
#include "engine/loc/Localization.h"
#include "powers/PowerBoardFixture.h"
#include "powers/SpecialPowerTileBomb.h"

using namespace game;

namespace {

class SpecialPowerTileBombTest : public testing_support::PowerBoardFixture {
protected:
    void SetUp() override {
        PowerBoardFixture::SetUp();
        // On 5 x 5 the middle tile (2, 2) has all eight neighbours on the board and a further ring
        // outside the square, where tiles must stay as they are.
        MakeBoard(5, 5);
    }

    // A Melee collectible on every tile without a character.
    void FillBoard() {
        // Place the characters before calling this. A tile with a character gets no entry in the
        // map, so looking it up later with at() would throw.
        for (int col = 0; col < 5; ++col)
            for (int row = 0; row < 5; ++row)
                if (!Tile(col, row)->GetObject()) collectibles[{col, row}] = PutCollectible(col, row);
    }

    // Runs the routine and notes the game time at which each collectible turned to `type`.
    std::vector<double> RunAndTime(engine::Routine routine, CharacterStateControl* on, CollectibleType type) {
        // One time per changed tile, in the order the changes were seen. The tiles must start as
        // another type than `type`, or they would all be counted on the first pass.
        std::vector<double> times;
        std::map<std::pair<int, int>, bool> seen;
        bool done = false;
        Start(std::move(routine), on, done);
        // The limit of 600 frames ends a routine that hangs, and the check of `done` below then
        // fails the test.
        for (int frame = 0; frame < 600 && !done; ++frame) {
            // The tiles are looked at before each step, so a change made in the same step that
            // ends the routine would be missed. The pause that follows each change, the last one
            // included, leaves a frame in which to see it.
            for (auto& [cell, c] : collectibles)
                if (!seen[cell] && c->type == type) {
                    seen[cell] = true;
                    times.push_back(engine::Time::time());
                }
            Step();
        }
        EXPECT_TRUE(done);
        return times;
    }

    // Keyed by column, then row. FillBoard writes it and RunAndTime polls it for changes of type.
    std::map<std::pair<int, int>, Collectible*> collectibles;
};

TEST_F(SpecialPowerTileBombTest, ACornerChangesAtMostThreeTilesTwoTenthsOfASecondApart) {
    auto* hero = Place<PlayerStateControl>("Hero", 0, 0);
    auto* bomb = Give<SpecialPowerTileBomb>(hero);
    bomb->tileType = CollectibleType::Will;
    FillBoard();
    const auto times = RunAndTime(bomb->CharacterPowerActivated(), hero, CollectibleType::Will);
    // Around (0, 0) only (1, 0), (0, 1) and (1, 1) lie on the board, hence three.
    ASSERT_EQ(times.size(), 3u);
    // Times are taken once per frame, so a gap can differ from 0.2 by part of a frame. The
    // tolerance is about 0.023 seconds.
    for (size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 0.2, 1.5 / 64.0) << i;
    EXPECT_EQ(collectibles.at({1, 1})->type, CollectibleType::Will);
    EXPECT_EQ(collectibles.at({2, 0})->type, CollectibleType::Melee) << "outside the square";
    EXPECT_EQ(bomb->powerCollected(), 0) << "paid";
    EXPECT_FALSE(bomb->IsActive()) << "armed only while it runs";
}

TEST_F(SpecialPowerTileBombTest, TilesWithCharactersAreSkippedAndTheCentreCanBeAnyTile) {
    auto* collector = Place<EnemyStateControl>("Collector", 2, 2);
    // This character and the next stand on two of the eight tiles around (2, 2), leaving six to
    // change.
    Place<PlayerStateControl>("Left", 1, 2);
    Place<PlayerStateControl>("UpRight", 3, 3);
    auto* bomb = Give<SpecialPowerTileBomb>(collector);
    bomb->tileType = CollectibleType::Ranged;
    FillBoard();
    // The enemy's own entry point, with its own tile as the centre.
    const auto times =
        RunAndTime(bomb->CharacterPowerActivated(Tile(2, 2)), collector, CollectibleType::Ranged);
    EXPECT_EQ(times.size(), 6u) << "eight neighbours less the two characters";
    EXPECT_EQ(collectibles.at({1, 1})->type, CollectibleType::Ranged);
    EXPECT_EQ(collectibles.at({3, 1})->type, CollectibleType::Ranged);
    // Two columns from the centre, so it lies outside the square even though it is in the same
    // row.
    EXPECT_EQ(collectibles.at({0, 2})->type, CollectibleType::Melee);
}

TEST_F(SpecialPowerTileBombTest, TheTextsFollowTheColour) {
    auto* hero = Place<PlayerStateControl>("Hero", 0, 0);
    auto* bomb = Give<SpecialPowerTileBomb>(hero);
    const struct {
        CollectibleType type;
        const char* word;
    } cases[] = {{CollectibleType::Health, "VitalityRush"},
                 {CollectibleType::Will, "WillRush"},
                 {CollectibleType::Melee, "StrengthRush"},
                 {CollectibleType::Ranged, "AgilityRush"}};
    for (const auto& c : cases) {
        // The same bomb changes colour between the calls, so the texts have to be worked out anew
        // each time and not stored at Init.
        bomb->tileType = c.type;
        EXPECT_EQ(bomb->GetPowerName(), engine::Localization::Get(std::string("Power/Name/") + c.word));
        EXPECT_EQ(bomb->GetDescription(), engine::Localization::Get(std::string("Power/Desc/") + c.word));
    }
    // No rush belongs to this type, so the name falls back to a fixed text that does not come from
    // the terms. The range text does not depend on the colour and still gives 1.
    bomb->tileType = CollectibleType::Zeridid;
    EXPECT_EQ(bomb->GetPowerName(), "UNHANDLED SPECIAL");
    EXPECT_EQ(bomb->GetRangeString(), SpecialPower::FormatRangeString(1));
}

}  // namespace
