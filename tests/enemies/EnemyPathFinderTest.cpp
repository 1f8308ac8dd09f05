// Tests of the enemy move generator: every generation mode with its candidate rules and choosers, the range
// limit, Zeridid avoidance, stable tie order, and a clean-up that never leaves a gap in a path.
#include "enemies/EnemyPathFinder.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "EnemyBoard.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace enemy_tests {
namespace {

class EnemyPathFinderTest : public EnemyBoard {
protected:
    // Starts the modes that read the start tile as it was last set.
    void FromEnemyTile() { finder()->characterFieldElement = enemy->characterFieldElement; }
};

TEST_F(EnemyPathFinderTest, SurroundedEnemyGetsEightOneTileCandidatesAndNoMove) {
    Draw({".....", ".....", "..e..", ".....", "....."});
    EnemyPathFinder::TilePath move = finder()->GenerateMove();
    ASSERT_EQ(finder()->paths.size(), 8u);
    for (const auto& candidate : finder()->paths) EXPECT_EQ(Cells(candidate), "2,2");
    EXPECT_LT(move.size(), 2u);
    enemy->CreateMovementPath();
    EXPECT_TRUE(enemy->movementPath.empty());
}

// Unarmed, so every path scores 0: the path to the hostile must still be the one chosen.
TEST_F(EnemyPathFinderTest, AdjacentHostileGivesTheOwnTileSoTheEnemyStaysToAttack) {
    Draw({".....", "..ep.", "....."});
    EnemyPathFinder::TilePath move = finder()->GenerateMove();
    EXPECT_EQ(Cells(finder()->paths[3]), "2,1 3,1");  // MoveRight reaches the hostile
    EXPECT_EQ(Cells(move), "2,1");
    enemy->CreateMovementPath();
    EXPECT_TRUE(enemy->movementPath.empty());
}

TEST_F(EnemyPathFinderTest, RangeLimitCutsChainsAndEveryTileIsUsedOnceWithoutIt) {
    struct Case {
        bool limitRange;
        int rangeLimit;
        size_t longest;
    } cases[] = {{true, 5, 5}, {true, 2, 3}, {false, 5, 81}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        std::vector<std::string> picture(9, std::string(9, 'M'));
        picture[8][0] = 'e';  // bottom left corner
        Draw(picture);
        finder()->limitRange = c.limitRange;
        finder()->rangeLimit = c.rangeLimit;
        EnemyPathFinder::TilePath move = finder()->GenerateMoveLongest();
        EXPECT_EQ(move.size(), c.longest) << c.limitRange << " " << c.rangeLimit;
        std::set<FieldElement*> seen;
        for (const auto& t : move) EXPECT_TRUE(seen.insert(t.get()).second) << "tile used twice";
    }
}

TEST_F(EnemyPathFinderTest, OrganicEnemiesOtherThanTheMadDogNeverStartOnZeridid) {
    struct Case {
        CharacterRace race;
        CharacterType type;
        bool startsChains;
    } cases[] = {{CharacterRace::ORGANIC, CharacterType::Zozezi, false},
                 {CharacterRace::ORGANIC, CharacterType::MadDog, true},
                 {CharacterRace::CYBER, CharacterType::Zozezi, true}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Draw({"ZZZ", "Z.Z", "ZZZ"});
        auto* e = Place<EnemyStateControl, Enemy>("Enemy", 1, 1, 20);
        e->characterRace = c.race;
        e->characterType = c.type;
        auto* f = e->gameObject()->AddComponent<EnemyPathFinder>();
        f->characterFieldElement = e->characterFieldElement;
        f->GenerateMoveLongest();
        size_t longest = 0;
        for (const auto& p : f->paths) longest = std::max(longest, p.size());
        EXPECT_EQ(longest > 1, c.startsChains) << engine::EnumName(c.race) << " " << engine::EnumName(c.type);
    }
}

TEST_F(EnemyPathFinderTest, HurtMeleeEnemyTakesTheHealthPathUnlessAnotherPathKills) {
    Draw({".......", "HHeMMp.", "......."});
    Arm(enemy, 3);
    enemy->currHealth = 3;
    EXPECT_EQ(Cells(finder()->GenerateMove()), "2,1 1,1 0,1");
    players[0]->currHealth = 1;
    EXPECT_EQ(Cells(finder()->GenerateMove()), "2,1 3,1 4,1");
    // At more than 4 health the reachable hostile wins over Health tiles.
    players[0]->currHealth = 30;
    enemy->currHealth = 5;
    EXPECT_EQ(Cells(finder()->GenerateMove()), "2,1 3,1 4,1");
}

TEST_F(EnemyPathFinderTest, TerrifiedEnemyTakesTheLineEndingFarthestFromTheNearestHostile) {
    Draw({"...M..p", "...M...", "RRRe.RR"});
    FromEnemyTile();
    EXPECT_EQ(Cells(finder()->GenerateMoveTerror()), "3,0 2,0 1,0 0,0");

    TearDown();
    SetUp();
    Draw({"...", ".e.", "..p"});
    FromEnemyTile();
    EXPECT_LT(finder()->GenerateMoveTerror().size(), 2u);
}

TEST_F(EnemyPathFinderTest, EqualDistancesKeepTheDirectionTableOrder) {
    // From (2,1) the tiles (1,2) and (3,2) are equally far from the player: forward-left comes first.
    Draw({"..p..", ".....", ".M.M.", "..M..", "..e.."});
    FromEnemyTile();
    EXPECT_EQ(
        Cells(finder()->GenerateBestPathFromDirection(EnemyPathFinder::MoveForward, false, true, false)),
        "2,0 2,1 1,2");
    // Without hostiles every tile is equally far: chains keep to the table order, the same on every run.
    std::vector<std::string> picture(5, std::string(5, 'M'));
    picture[4][2] = 'e';
    TearDown();
    SetUp();
    Draw(picture);
    const std::string first = Cells(finder()->GenerateMoveLongest());
    EXPECT_EQ(first, "2,0 2,1 2,2 2,3 2,4");
    EXPECT_EQ(Cells(finder()->GenerateMoveLongest()), first);
}

TEST_F(EnemyPathFinderTest, RangedEnemyStopsWhereItsTargetInReachIsFarthest) {
    struct Case {
        const char* row;
        const char* expected;
    } cases[] = {
        // From (3,0) the hostile is 2 away and in reach; (4,0) is nearer: the candidate is cut after (3,0).
        {"eRRRRp...", "0,0 1,0 2,0 3,0"},
        // The best firing tile is the last one of the chain: no choice, the longest candidate.
        {"eRRRRRp..", "0,0 1,0 2,0 3,0 4,0"},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Draw({c.row});
        enemy->characterVision->lockedViewDistance = 2.0f;
        enemy->characterVision->ResetViewDistance();
        Arm(enemy, 2, true);
        EXPECT_EQ(Cells(finder()->GenerateMove()), c.expected) << c.row;
        EXPECT_EQ(finder()->paths.size(), 16u);
    }
}

TEST_F(EnemyPathFinderTest, RangedModeWithoutAWeaponLogsAndGivesNoMove) {
    Draw({"eRR"});
    FromEnemyTile();
    engine::LogCapture log;
    EXPECT_TRUE(finder()->GenerateMoveRanged().empty());
    EXPECT_TRUE(log.Contains(
        "Attempting to generate ranged movement without a weapon... This isn't currently supported"));
}

TEST_F(EnemyPathFinderTest, TaggedTileIsReachedOnlyWithinTheRangeLimit) {
    struct Case {
        int taggedCol;  // -1: no tag on the board
        const char* expected;
    } cases[] = {{3, "0,0 1,0 2,0 3,0"}, {6, ""}, {-1, ""}, {0, "0,0"}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Draw({"eMMMMMM"});
        if (c.taggedCol >= 0) Tile(c.taggedCol, 0)->tags.push_back("Goal");
        EXPECT_EQ(Cells(finder()->GenerateMoveToTaggedElement("Goal", false)), c.expected) << c.taggedCol;
    }
}

TEST_F(EnemyPathFinderTest, CentreModeWalksTheChainEndingNearestTheBoardCentre) {
    // The forward chain is longer; the diagonal one ends next to the centre.
    Draw({".......", ".......", "M......", "M..R...", "M.R....", "MR.....", "e......"});
    EXPECT_EQ(Cells(finder()->GenerateMoveToCenter()), "0,0 1,1 2,2 3,3");
}

TEST_F(EnemyPathFinderTest, CurrentDirectionModeFollowsTheWayTheModelFaces) {
    struct Case {
        float yaw;
        const char* expected;
    } cases[] = {{90.0f, "0,0 1,0 2,0 3,0"}, {0.0f, "0,0 0,1 0,2"}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Draw({"W...", "W...", "eRRR"});
        enemy->characterModelRef->transform().SetRotation(engine::Quat::Euler(0.0f, c.yaw, 0.0f));
        FromEnemyTile();
        EXPECT_EQ(Cells(finder()->GenerateMoveCurrentDirection()), c.expected) << c.yaw;
    }
}

TEST_F(EnemyPathFinderTest, StraightLineTurnsOntoItsColourAndEndsAtTheFirstHostile) {
    // Walking right, the line meets another colour at (3,0), turns diagonally onto its own colour and ends on
    // the player it reaches.
    Draw({"...Mp", "...M.", "eMMW."});
    FromEnemyTile();
    finder()->currentMovement = EnemyPathFinder::MoveRight;
    EXPECT_EQ(Cells(finder()->GeneratePotentialMovementStraightLines(true, false)), "0,0 1,0 2,0 3,1 4,2");
}

TEST_F(EnemyPathFinderTest, FlippedEnemyHeadsForOtherEnemiesAndIgnoresPlayers) {
    struct Case {
        bool flipped;
        const char* expected;
    } cases[] = {{false, "3,0 2,0 1,0"}, {true, "3,0 4,0 5,0"}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Draw({"pMMeMMf"});
        Arm(enemy, 2);
        enemy->flippedHostileLogic = c.flipped;
        EXPECT_EQ(Cells(finder()->GenerateMove()), c.expected) << c.flipped;
    }
}

TEST_F(EnemyPathFinderTest, NoFinishTilesLeaveThePathWithoutBreakingIt) {
    Draw({"....", "...."});
    struct Case {
        const char* path;
        std::vector<std::pair<int, int>> marked;
        const char* expected;
    } cases[] = {
        // Removing the middle tile would leave a jump from (0,0) to (2,0): the path ends before it.
        {"0,0 1,0 2,0 3,0", {{1, 0}}, "0,0"},
        // Its neighbours in the path touch diagonally: the tile alone is left out.
        {"0,0 1,0 1,1 2,1", {{1, 0}}, "0,0 1,1 2,1"},
        {"0,0 1,0 2,0", {{2, 0}}, "0,0 1,0"},
        {"0,0 1,0 2,0", {{1, 0}, {2, 0}}, "0,0"},
        // The enemy's own tile stays the first tile.
        {"0,0 1,0", {{0, 0}}, "0,0 1,0"},
    };
    for (const Case& c : cases) {
        for (int col = 0; col < 4; ++col)
            for (int row = 0; row < 2; ++row) Tile(col, row)->noAIWalkFinish = false;
        for (auto [col, row] : c.marked) Tile(col, row)->noAIWalkFinish = true;
        EnemyPathFinder::TilePath path;
        std::istringstream in(c.path);
        std::string cell;
        while (in >> cell) path.emplace_back(Tile(cell[0] - '0', cell[2] - '0'));
        auto* f = engine::SceneObject::Create("Finder")->AddComponent<EnemyPathFinder>();
        f->ClipPathForNoAIWalkFinish(path);
        EXPECT_EQ(Cells(path), c.expected) << c.path;
        f->respectNoAIFinish = false;
        const size_t before = path.size();
        Tile(0, 0)->noAIWalkFinish = true;
        f->ClipPathForNoAIWalkFinish(path);
        EXPECT_EQ(path.size(), before);
    }
}

// Every mode on random boards: a path starts on the enemy's tile, every step goes to a neighbouring tile, no
// tile is used twice, and only the last tile may hold a character.
TEST_F(EnemyPathFinderTest, EveryModeGivesConnectedPathsOnRandomBoards) {
    const char cells[] = "HWMRZHWMRZhwm..o";
    for (int seed = 0; seed < 40; ++seed) {
        TearDown();
        SetUp();
        engine::Random::Seed(static_cast<uint32_t>(seed));
        std::vector<std::string> picture(8, std::string(8, '.'));
        for (auto& line : picture)
            for (char& c : line) c = cells[engine::Random::Range(0, static_cast<int>(sizeof(cells) - 1))];
        picture[3][3] = 'e';
        picture[engine::Random::Range(0, 8)][0] = 'p';
        picture[7][engine::Random::Range(4, 8)] = 'p';
        Draw(picture);
        Tile(5, 5)->tags.push_back("Goal");
        Arm(enemy, 2, seed % 2 == 0);
        finder()->useWindingPath = seed % 3 == 0;
        finder()->limitRange = seed % 4 != 0;
        EnemyPathFinder* f = finder();
        using Mode = EnemyPathFinder::TilePath (*)(EnemyPathFinder*);
        const std::pair<const char*, Mode> modes[] = {
            {"move", [](EnemyPathFinder* x) { return x->GenerateMove(); }},
            {"melee", [](EnemyPathFinder* x) { return x->GenerateMoveMelee(); }},
            {"ranged", [](EnemyPathFinder* x) { return x->GenerateMoveRanged(); }},
            {"terror", [](EnemyPathFinder* x) { return x->GenerateMoveTerror(); }},
            {"longest", [](EnemyPathFinder* x) { return x->GenerateMoveLongest(); }},
            {"friendly", [](EnemyPathFinder* x) { return x->GenerateMoveAdjacentFriendly(); }},
            {"tagged", [](EnemyPathFinder* x) { return x->GenerateMoveToTaggedElement("Goal", false); }},
            {"centre", [](EnemyPathFinder* x) { return x->GenerateMoveToCenter(); }},
            {"direction", [](EnemyPathFinder* x) { return x->GenerateMoveCurrentDirection(); }},
        };
        for (const auto& [name, mode] : modes) {
            f->characterFieldElement = enemy->characterFieldElement;
            EnemyPathFinder::TilePath path = mode(f);
            if (path.empty()) continue;
            EXPECT_EQ(path.front().get(), enemy->characterFieldElement.get()) << name << " seed " << seed;
            std::set<FieldElement*> seen;
            for (size_t i = 0; i < path.size(); ++i) {
                EXPECT_TRUE(seen.insert(path[i].get()).second) << name << " seed " << seed;
                if (i == 0) continue;
                EXPECT_TRUE(EnemyPathFinder::AreElementsConnected(path[i - 1].get(), path[i].get()))
                    << name << " seed " << seed << ": " << Cells(path);
                if (i + 1 < path.size()) {
                    EXPECT_EQ(path[i]->GetCharacter(), nullptr) << name << " seed " << seed;
                }
                EXPECT_FALSE(i + 1 == path.size() && path[i]->noAIWalkFinish && !path[i]->GetCharacter())
                    << name << " ends on a no-finish tile, seed " << seed;
            }
        }
    }
}

}  // namespace
}  // namespace enemy_tests
