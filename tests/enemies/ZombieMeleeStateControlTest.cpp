// The melee zombie's trail: its start tile and every collectible tile of its walk will next spawn zeridid,
// once; no walk, no mark.
#include <gtest/gtest.h>

#include "EnemyBoard.h"
#include "enemies/ZombieMeleeStateControl.h"

namespace enemy_tests {
namespace {

// Runs the melee zombie's path building on a drawn row and counts which tiles are marked to spawn
// zeridid next. The marks are set while the path is created, so no case has to walk it.
class ZombieMeleeTest : public EnemyBoard {
protected:
    static bool Marked(const FieldElement* tile) {
        return tile->forceCollectibleType == FieldElement::ForceCollectible::Once &&
               tile->forcedCollectibleType == CollectibleType::Zeridid;
    }
};

TEST_F(ZombieMeleeTest, MarksItsStartTileAndTheCollectibleTilesItWalksOverAndNothingWithoutAWalk) {
    struct Case {
        const char* name;
        std::vector<std::string> picture;
        bool walks;
    } cases[] = {
        {"a walk over collectibles", {"MMMMMMMp"}, true},
        {"no tile to walk to", {"M#M#M#p", "#######", "M#M#M#M"}, false},
    };
    for (const Case& c : cases) {
        // The fixture is rebuilt by hand for each case, so marks from one board cannot reach the
        // next.
        TearDown();
        SetUp();
        Draw(c.picture);
        // Rows count up from the picture's bottom line, so its first line is row size - 1: row 0
        // for the single line, row 2 for the three.
        const int row = static_cast<int>(c.picture.size()) - 1;
        auto* z = PlaceEnemy<EnemyPathFinder, ZombieMeleeStateControl>("Zombie", 0, row, 18,
                                                                       CharacterRace::ORGANIC, 1.5f);
        z->CreateMovementPath();
        EXPECT_EQ(!z->movementPath.empty(), c.walks) << c.name;
        EXPECT_EQ(Marked(Tile(0, row)), c.walks) << c.name << ": the start tile";
        int marked = 0;
        for (int col = 0; col < static_cast<int>(c.picture[0].size()); ++col)
            if (FieldElement* tile = Tile(col, row); tile && Marked(tile)) ++marked;
        // The path leaves out the start tile, hence the + 1.
        EXPECT_EQ(marked, c.walks ? static_cast<int>(z->movementPath.size()) + 1 : 0) << c.name;
        for (const auto& tile : z->movementPath) EXPECT_TRUE(Marked(tile.get())) << c.name;
        if (c.walks) {
            // The last column holds the player, whose tile is no part of the walk.
            EXPECT_FALSE(Marked(Tile(static_cast<int>(c.picture[0].size()) - 1, row))) << c.name;
        }
    }
}

}  // namespace
}  // namespace enemy_tests
