// Tests of the move-generator variants: what each one's GenerateMove chooses where it differs from the plain
// generator, and the blade zealot's straight lines to a hostile.
#include <gtest/gtest.h>

#include "EnemyBoard.h"
#include "enemies/EnemyPathFinderLongestPath.h"
#include "enemies/EnemyPathFinderMeleeAvoidHostiles.h"
#include "enemies/EnemyPathFinderOrthoDiag.h"
#include "enemies/EnemyPathfinderKurtz.h"
#include "enemies/ZealotBladePathFinder.h"
#include "enemies/ZealotScythePathFinder.h"

namespace enemy_tests {
namespace {

class EnemyPathFinderVariantsTest : public EnemyBoard {
protected:
    // Draws the picture with the enemy at 'e' carrying the generator kind given.
    template <typename Finder>
    Finder* DrawWith(const std::vector<std::string>& picture) {
        std::vector<std::string> rest = picture;
        int col = -1, row = -1;
        for (size_t j = 0; j < rest.size(); ++j) {
            size_t at = rest[j].find('e');
            if (at == std::string::npos) continue;
            col = static_cast<int>(at);
            row = static_cast<int>(rest.size() - 1 - j);
            rest[j][at] = '.';
        }
        Draw(rest);
        enemy = PlaceEnemy<Finder>("Enemy", col, row);
        Arm(enemy, 2);
        return enemy->GetComponent<Finder>();
    }
};

TEST_F(EnemyPathFinderVariantsTest, HurtAvoiderWalksOverHealthFirstElseAwayFromTheNearestHostile) {
    struct Case {
        std::vector<std::string> picture;
        int health;
        const char* expected;
    } cases[] = {
        // At full health it fights: the path toward the player.
        {{"HHeMMp"}, 20, "2,0 3,0 4,0"},
        // Hurt: the Health chain, kept as it is.
        {{"HHeMMp"}, 10, "2,0 1,0 0,0"},
        // Hurt without Health tiles: the chain whose end lies farthest from the player.
        {{"WWeMMp"}, 10, "2,0 1,0 0,0"},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        auto* f = DrawWith<EnemyPathFinderMeleeAvoidHostiles>(c.picture);
        enemy->currHealth = c.health;
        EXPECT_EQ(Cells(f->GenerateMove()), c.expected) << c.picture[0] << " at " << c.health;
    }
}

TEST_F(EnemyPathFinderVariantsTest, BladeLineGoesToTheFurthestHostileInAStraightLine) {
    auto* f = DrawWith<ZealotBladePathFinder>({"pMRWep"});
    // Colours do not matter; the longer of the two lines to a hostile wins.
    EXPECT_EQ(Cells(f->CreateDirectPathToFurthestEnemy()), "4,0 3,0 2,0 1,0 0,0");

    TearDown();
    SetUp();
    f = DrawWith<ZealotBladePathFinder>({".....", ".MeM.", "....."});
    EXPECT_TRUE(f->CreateDirectPathToFurthestEnemy().empty());

    TearDown();
    SetUp();
    f = DrawWith<ZealotBladePathFinder>({"...", ".ep", "..."});
    EXPECT_EQ(Cells(f->CreateDirectPathToFurthestEnemy()), "1,1 2,1");
}

TEST_F(EnemyPathFinderVariantsTest, LinedUpRangedMoveStopsInLineWithItsTargetOrTakesTheLongest) {
    // From (3,0) the player is nearer and not lined up; from (2,0) it is farther and on the diagonal.
    auto* f = DrawWith<EnemyPathFinderOrthoDiag>({"....p", ".....", "eRRR."});
    enemy->characterVision->lockedViewDistance = 2.0f;
    enemy->characterVision->ResetViewDistance();
    EXPECT_EQ(Cells(f->GenerateMove()), "0,0 1,0 2,0");

    // In reach only from (3,0) and not lined up there: the longest candidate.
    TearDown();
    SetUp();
    f = DrawWith<EnemyPathFinderOrthoDiag>({".....p", "eRRR.."});
    enemy->characterVision->lockedViewDistance = 2.0f;
    enemy->characterVision->ResetViewDistance();
    EXPECT_EQ(Cells(f->GenerateMove()), "0,0 1,0 2,0 3,0");
}

TEST_F(EnemyPathFinderVariantsTest, LongestAndCowardAndScytheMoves) {
    auto* longest = DrawWith<EnemyPathFinderLongestPath>({"MMMMeRp"});
    // The longest chain, not the one to the player.
    EXPECT_EQ(Cells(longest->GenerateMove()), "4,0 3,0 2,0 1,0 0,0");

    TearDown();
    SetUp();
    auto* kurtz = DrawWith<EnemyPathfinderKurtz>({"MMeRp"});
    EXPECT_EQ(Cells(kurtz->GenerateMove()), "2,0 3,0");
    kurtz->SetBehaviour(KurtzPathingBehavior::COWARD);
    EXPECT_EQ(Cells(kurtz->GenerateMove()), "2,0 1,0 0,0");

    TearDown();
    SetUp();
    // A melee weapon still moves by the ranged rule: stop where the player is in reach and farthest.
    auto* scythe = DrawWith<ZealotScythePathFinder>({"eRRRRp"});
    enemy->characterVision->lockedViewDistance = 2.0f;
    enemy->characterVision->ResetViewDistance();
    EXPECT_EQ(Cells(scythe->GenerateMove()), "0,0 1,0 2,0 3,0");
}

}  // namespace
}  // namespace enemy_tests
