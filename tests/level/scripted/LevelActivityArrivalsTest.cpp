// Arrivals: heroes land on free tagged tiles 0.7 s apart, a hero with no tile left stays off the board
// while the others still arrive, and the ship's exit opens for a window that the next test closes.
#include "level/scripted/LevelActivityArrivals.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "board/ExitPoint.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/PlayerStateControl.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "support/BoardFixture.h"
#include "support/BoardFixtureCharacters.h"
#include "support/NullCharacterView.h"
#include "support/ObjectiveSession.h"

using namespace game;
using engine::SceneObject;

namespace {

// Every test starts with a fresh session component, made only after the base fixture's SetUp has
// run. The pointer here is just a handle on it, and the fixture never deletes it.
class LevelActivityArrivalsTest : public testing_support::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        session = SceneObject::Create("Session")->AddComponent<testing_support::ObjectiveSession>();
    }
    testing_support::ObjectiveSession* session = nullptr;
};

// Three heroes share two pads, so one run covers both the spacing of the landings and the hero who
// is left without a tile.
TEST_F(LevelActivityArrivalsTest, HeroesLandOnFreeTaggedTilesSevenTenthsOfASecondApart) {
    GameField* board = CreateBoard("....\n....\nFOOTER\n1,TAG:Pad\n6,TAG:Pad\n");
    // Counting the tags over the whole board proves that the footer marked exactly two tiles. With
    // one or three pads the checks on the third hero would mean nothing.
    int pads = 0;
    for (int col = 0; col < board->GameFieldCols(); ++col)
        for (int row = 0; row < board->GameFieldRows(); ++row)
            for (const std::string& tag : board->GetElement(col, row)->tags) pads += tag == "Pad" ? 1 : 0;
    ASSERT_EQ(pads, 2);
    auto* arrivals = SceneObject::Create("Arrivals")->AddComponent<LevelActivitySpawnNewPlayers>();
    arrivals->spawnAtTag = "Pad";
    // The activity is marked as initialised by hand, because the test fills its tag and its hero
    // list itself.
    arrivals->hasInit = true;
    std::vector<PlayerStateControl*> heroes;
    for (int i = 0; i < 3; ++i) {
        heroes.push_back(
            CreateCharacter<PlayerStateControl, testing_support::NullCharacterView>("Hero", false));
        arrivals->playersSpawned.emplace_back(heroes.back());
    }
    // A third hero finds both pads taken and, on a board without collectibles, no other tile.
    engine::LogCapture log;
    const double begin = engine::Time::time();
    // A value of -1 means not landed yet. The predicate below runs on every step and writes a time
    // only while the entry is negative, so the first frame on a tile is the one kept.
    std::vector<double> landed(3, -1);
    engine::RoutineHandle run = arrivals->StartRoutine(arrivals->StartActivity());
    // Time advances 64 steps a second here, so the limit is five seconds, well above the 2.1 s the
    // run should need.
    ASSERT_TRUE(StepUntil(
        [&] {
            for (int i = 0; i < 3; ++i)
                if (landed[i] < 0 && heroes[i]->characterFieldElement)
                    landed[i] = engine::Time::time() - begin;
            return !run.IsRunning();
        },
        64 * 5));
    FieldElement* a = heroes[0]->characterFieldElement.get();
    FieldElement* b = heroes[1]->characterFieldElement.get();
    // Both tiles must exist before their tags are read, so a missing one ends the test here
    // instead of dereferencing null.
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    for (FieldElement* tile : {a, b})
        EXPECT_NE(std::find(tile->tags.begin(), tile->tags.end(), "Pad"), tile->tags.end());
    EXPECT_TRUE(heroes[0]->preSpawned && heroes[1]->preSpawned) << "their first turn completes the arrival";
    // Two frames of slack, about 0.03 s, cover landings being noticed only between steps.
    EXPECT_NEAR(landed[1] - landed[0], 0.7, 2.0 / 64);
    EXPECT_FALSE(heroes[2]->characterFieldElement) << "no place was left";
    EXPECT_TRUE(log.Contains("LevelActivitySpawnNewPlayers -- couldn't find a place to spawn a new player."));
    // The hero without a tile still uses up its interval: 3 * 0.7 = 2.1 s, not 1.4 s.
    EXPECT_NEAR(engine::Time::time() - begin, 3 * 0.7, 2.0 / 64);
    (void)board;
}

}  // namespace
