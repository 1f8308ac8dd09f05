// The refill bag and the board fill: weighted passes, look-ahead with neighbour preference, forced colours,
// the first fill's ripple, refills, despawning and clean-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "items/Collectible.h"
#include "items/CollectibleControl.h"
#include "support/BoardFixture.h"

using namespace game;
using engine::LogCapture;
using engine::SceneObject;

namespace {

// Tests how colours are drawn from the weighted bag and how the controller puts them on tiles.
// Make sets the weights on a shared template, creates a live controller from it and calls Init;
// tests then draw colours directly or fill the board. SetBag and PlaceOn replace chance with a
// known bag and known neighbours. BoardColours turns the result into a short string, which makes
// whole boards easy to compare.
constexpr const char* kFallThrough =
    "ERROR: SelectRandomType(int,int,int) - Fall through. Could not find a valid tile!!!";

class CollectibleControlTest : public testing_support::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        engine::TemplateBuilder b("Collectibles");
        control = b.root()->AddComponent<CollectibleControl>();
        control->CollectiblePrefabResource = "Prefabs/Collectibles/Collectible";
        tpl = b.root();
        // The static counter gives each test its own path, so no registration collides with that
        // of an earlier test in the same process.
        b.Register("Prefabs/Test/Collectibles" + std::to_string(counter++));
    }

    // A live controller with these weights (health, melee, ranged, will, zeridid) on a board of `text`.
    CollectibleControl* Make(const std::string& text, std::array<int, 5> w) {
        board = CreateBoard(text);
        // The weights go on the template, not on the live controller, so they must be written
        // before Instantiate copies it. A later Make overwrites all five.
        control->healthWeighting = w[0];
        control->meleeWeighting = w[1];
        control->rangedWeighting = w[2];
        control->specialWeighting = w[3];
        control->zerididWeighting = w[4];
        CollectibleControl* live = engine::Instantiate(tpl)->GetComponent<CollectibleControl>();
        live->Init();
        return live;
    }

    // The bag in a known order, every element unchosen.
    static void SetBag(CollectibleControl* c, std::vector<CollectibleType> order) {
        c->randomizingList.clear();
        for (CollectibleType t : order) c->randomizingList.push_back({t, false});
        // Both counts have to agree with the list: the total with its length, and the remainder
        // with the number of unchosen elements. A remainder that is too low would bring on a
        // reshuffle and lose the order set here.
        c->numRandomizedItems = c->numRandomizedItemsRemaining = static_cast<int>(order.size());
    }

    // Places a collectible of a colour on a tile by hand, as a fill would.
    void PlaceOn(CollectibleControl* c, int col, int row, CollectibleType type) {
        FieldElement* tile = board->GetElement(col, row);
        Collectible* collectible = c->GridCollectible(col, row);
        // PlaceObject is a routine, so calling it alone is not enough; the tile has to start it.
        // The colour is set afterwards on the object that belongs to this board position.
        tile->StartRoutine(tile->PlaceObject(engine::Ref<FieldElementObject>(collectible), true, true));
        collectible->type = type;
    }

    // One character per tile, row 0 first, so tile (col, row) is at index row * columns + col. The
    // digit is the enum's value, not the place of the weight in Make: the tests read Health as 0,
    // Will as 1, Melee as 2 and Zeridid as 4. A dash is a tile without a collectible.
    std::string BoardColours(CollectibleControl* c) {
        std::string out;
        for (int r = 0; r < board->GameFieldRows(); ++r)
            for (int col = 0; col < board->GameFieldCols(); ++col) {
                FieldElement* tile = board->GetElement(col, r);
                Collectible* collectible = tile ? tile->GetCollectible() : nullptr;
                out += collectible ? static_cast<char>('0' + static_cast<int>(collectible->type)) : '-';
            }
        return out;
    }

    GameField* board = nullptr;
    CollectibleControl* control = nullptr;
    SceneObject* tpl = nullptr;
    static inline int counter = 0;
};

TEST_F(CollectibleControlTest, EachPassThroughTheBagDealsEveryColourByItsWeight) {
    CollectibleControl* c = Make("....\n....\n", {3, 2, 1, 4, 0});
    // The bag holds one element per unit of weight: 3 + 2 + 1 + 4 + 0 = 10.
    ASSERT_EQ(c->numRandomizedItems, 10);
    std::map<CollectibleType, int> dealt;
    // No tile holds a collectible, so no neighbour pulls a colour forward.
    for (int i = 0; i < 10; ++i) ++dealt[c->SelectRandomType(0, 0, 3)];
    EXPECT_EQ(dealt[CollectibleType::Health], 3);
    EXPECT_EQ(dealt[CollectibleType::Melee], 2);
    EXPECT_EQ(dealt[CollectibleType::Ranged], 1);
    EXPECT_EQ(dealt[CollectibleType::Will], 4);
    EXPECT_EQ(dealt[CollectibleType::Zeridid], 0);
    EXPECT_EQ(c->numRandomizedItemsRemaining, 0);

    // Used up: the next draw reshuffles first.
    c->SelectRandomType(0, 0, 3);
    // The reshuffle brings back all 10 elements and the draw takes one, leaving 9. The flags must
    // be cleared along with the count, so exactly one element is marked as chosen.
    EXPECT_EQ(c->numRandomizedItemsRemaining, 9);
    int chosen = 0;
    for (const auto& e : c->randomizingList) chosen += e.collectibleChosen ? 1 : 0;
    EXPECT_EQ(chosen, 1);
}

TEST_F(CollectibleControlTest, LookAheadPrefersAColourAlreadyNextToTheTile) {
    CollectibleControl* c = Make("...\n...\n...\n", {1, 1, 1, 1, 1});
    // The two tiles touch only at a corner, so diagonal tiles count as neighbours.
    PlaceOn(c, 0, 0, CollectibleType::Melee);  // a neighbour of the middle tile (1, 1)
    struct Case {
        const char* name;
        std::vector<CollectibleType> bag;
        std::vector<int> chosenBefore;
        int lookAhead;
        CollectibleType expected;
    };
    using T = CollectibleType;
    // In the first case the window of 3 covers Health, Ranged and Melee, and Melee matches the
    // neighbour. A window of 2 ends before Melee, so the draw falls back to the first unchosen
    // element, Health. In the third case element 0 is already chosen and takes up no room in the
    // window, which therefore reaches Melee at the end.
    const Case cases[] = {
        {"third of three", {T::Health, T::Ranged, T::Melee, T::Will}, {}, 3, T::Melee},
        {"beyond a look-ahead of 2", {T::Health, T::Ranged, T::Melee, T::Will}, {}, 2, T::Health},
        {"chosen elements are skipped", {T::Health, T::Ranged, T::Will, T::Melee}, {0}, 3, T::Melee},
        {"only the unchosen remainder counts",
         {T::Health, T::Ranged, T::Will, T::Melee},
         {0, 1, 2},
         3,
         T::Melee},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SetBag(c, k.bag);
        for (int i : k.chosenBefore) c->randomizingList[static_cast<size_t>(i)].collectibleChosen = true;
        // Marking elements by hand does not change the count, so it is lowered here to match: with
        // elements 0, 1 and 2 chosen, 4 becomes 1.
        c->numRandomizedItemsRemaining -= static_cast<int>(k.chosenBefore.size());
        const int before = c->numRandomizedItemsRemaining;
        EXPECT_EQ(c->SelectRandomType(1, 1, k.lookAhead), k.expected);
        EXPECT_EQ(c->numRandomizedItemsRemaining, before - 1);
    }

    // With three elements left and a look-ahead of 3, a match fourth in line is out of reach.
    SetBag(c, {T::Health, T::Ranged, T::Will, T::Melee});
    EXPECT_EQ(c->SelectRandomType(1, 1, 3), T::Health);
    // A tile far from the Melee neighbour takes the bag's order.
    SetBag(c, {T::Health, T::Melee});
    EXPECT_EQ(c->SelectRandomType(2, 2, 3), T::Health);
}

TEST_F(CollectibleControlTest, AnEmptyBagLogsTheFallThroughAndYieldsZeridid) {
    LogCapture log;
    // All weights are zero, so the bag has no elements and even a reshuffle cannot supply one.
    CollectibleControl* c = Make("..\n", {0, 0, 0, 0, 0});
    EXPECT_EQ(c->SelectRandomType(0, 0, 3), CollectibleType::Zeridid);
    EXPECT_TRUE(log.Contains(kFallThrough));
    c->SpawnCollectibles(nullptr);
    EXPECT_EQ(BoardColours(c), "44");
    // One message from the direct draw and one for each of the two tiles filled: 1 + 2 = 3. An
    // empty bag does not stop the fill; it gives Zeridid everywhere.
    EXPECT_EQ(log.CountText(kFallThrough), 3);
}

TEST_F(CollectibleControlTest, TheFirstFillRipplesOutAndCallsBackAfterASecond) {
    // Walls, a character and tiles that forbid collectibles are never filled.
    CollectibleControl* c = Make("#......\n.......\n.......\n.......\n.......\n.......\n", {4, 4, 4, 4, 0});
    board->GetElement(3, 3)->allowCollectibleSpawn = false;
    SceneObject* statue = SceneObject::Create("Statue");
    FieldElement* held = board->GetElement(5, 1);
    held->StartRoutine(held->PlaceObject(
        engine::Ref<FieldElementObject>(statue->AddComponent<FieldElementObject>()), true, true));
    int calls = 0;
    c->SpawnCollectibles([&calls] { ++calls; });
    const std::string colours = BoardColours(c);
    // Read before any step, so the tiles get their collectibles within the call and only the
    // callback is left for later. The three gaps are the forbidden tile (3, 3), the statue on (5,
    // 1) and the wall on (0, 5): the first line of the text is the highest row.
    EXPECT_EQ(std::count(colours.begin(), colours.end(), '-'), 3) << colours;
    for (auto [col, row] : {std::pair{3, 3}, {5, 1}, {0, 5}})
        EXPECT_EQ(board->GetElement(col, row)->GetCollectible(), nullptr);
    EXPECT_EQ(board->GetElement(5, 1)->GetObject(), statue->GetComponent<FieldElementObject>());
    // After 63 steps the callback is still due; by step 65 it has run, once.
    Step(63);
    EXPECT_EQ(calls, 0);
    Step(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(CollectibleControlTest, ForcedOnceGivesTheForcedColourOnceAndStillUsesTheBag) {
    // Three Melee elements for three tiles, so one fill uses up the bag exactly and any colour
    // other than 2 must have been forced.
    CollectibleControl* c = Make("...\n", {0, 3, 0, 0, 0});
    FieldElement* tile = board->GetElement(1, 0);
    tile->ForceCollectibleSpawnType(CollectibleType::Health, FieldElement::ForceCollectible::Once);
    c->RespawnCollectibles(nullptr);
    EXPECT_EQ(BoardColours(c), "202");
    EXPECT_EQ(c->numRandomizedItemsRemaining, 0) << "the forced tile used up a bag element";
    EXPECT_EQ(tile->forceCollectibleType, FieldElement::ForceCollectible::Off);

    tile->RemoveObject();
    // The bag is empty by now, so this single refill reshuffles and draws Melee. The two outer
    // tiles are still occupied and keep theirs.
    c->RespawnCollectibles(nullptr);
    EXPECT_EQ(BoardColours(c), "222");

    tile->ForceCollectibleSpawnType(CollectibleType::Will, FieldElement::ForceCollectible::Always);
    // Two rounds, since one alone could not tell Always from Once.
    for (int i = 0; i < 2; ++i) {
        tile->RemoveObject();
        c->RespawnCollectibles(nullptr);
        EXPECT_EQ(BoardColours(c), "212");
    }
}

TEST_F(CollectibleControlTest, RefillsFillOnlyEmptiedTilesAndReuseTheSameObjects) {
    CollectibleControl* c = Make("...\n...\n", {2, 2, 2, 2, 0});
    int calls = 0;
    c->RespawnCollectibles([&calls] { ++calls; });
    // Without a delay the callback runs before RespawnCollectibles returns.
    EXPECT_EQ(calls, 1);
    Collectible* taken = board->GetElement(2, 1)->GetCollectible();
    const std::string before = BoardColours(c);
    board->GetElement(2, 1)->RemoveObject();
    // The tile lets go of the collectible first, and only then is it told that it was picked up.
    taken->PickedUp();
    c->RespawnCollectibles(nullptr);
    EXPECT_EQ(board->GetElement(2, 1)->GetCollectible(), taken) << "one object per board position";
    // Tile (2, 1) on a board 3 wide has index 1 * 3 + 2 = 5, the last character. The five before
    // it must not have changed.
    EXPECT_EQ(BoardColours(c).substr(0, 5), before.substr(0, 5));

    // A delayed refill waits in game time.
    board->GetElement(0, 0)->RemoveObject();
    c->RespawnCollectibles(0.5f, [&calls] { ++calls; });
    // The half second is still running after 31 steps and over after 33. The callback waits with
    // it, taking calls from 1 to 2.
    Step(31);
    EXPECT_EQ(board->GetElement(0, 0)->GetObject(), nullptr);
    Step(2);
    EXPECT_NE(board->GetElement(0, 0)->GetCollectible(), nullptr);
    EXPECT_EQ(calls, 2);
}

TEST_F(CollectibleControlTest, AManuallyFilledLevelIsNeverRefilled) {
    CollectibleControl* c = Make("..\n", {1, 1, 1, 1, 1});
    board->context.manualSpawnCollectibleGrid = true;  // as the level hands it down
    int calls = 0;
    c->RespawnCollectibles([&calls] { ++calls; });
    EXPECT_EQ(BoardColours(c), "--");
    // The callback is skipped too, so nothing that has to happen on such a board may depend on it.
    EXPECT_EQ(calls, 0);
}

TEST_F(CollectibleControlTest, DespawnedCollectiblesStayOnTheirTilesUntilCleanedUp) {
    CollectibleControl* c = Make("..\n..\n", {1, 1, 1, 1, 0});
    c->RespawnCollectibles(nullptr);
    int calls = 0;
    c->DespawnAllCollectibles([&calls] { ++calls; });
    Step(4);
    for (int r = 0; r < 2; ++r)
        for (int col = 0; col < 2; ++col) {
            Collectible* collectible = board->GetElement(col, r)->GetCollectible();
            ASSERT_NE(collectible, nullptr);
            EXPECT_FALSE(collectible->gameObject()->activeSelf());
        }
    // The objects are switched off but still occupy their tiles. A refill goes by whether a tile
    // is occupied, not by whether its collectible is visible, so it finds nothing to do.
    c->RespawnCollectibles(nullptr);
    EXPECT_FALSE(board->GetElement(0, 0)->GetCollectible()->gameObject()->activeSelf()) << "nothing refilled";
    Step(64);
    EXPECT_EQ(calls, 1);

    // Init on an existing grid keeps the objects and only switches them off.
    engine::Ref<Collectible> kept(c->GridCollectible(1, 1));
    // Switched on first, because it was already off after the despawn and Init's effect would not
    // show.
    kept->gameObject()->SetActive(true);
    c->Init();
    EXPECT_EQ(c->GridCollectible(1, 1), kept.get());
    EXPECT_FALSE(kept->gameObject()->activeSelf());

    c->CleanupCollectibles();
    // The Ref turns false once its object is destroyed, which shows that clean-up removes the
    // objects as well as the grid.
    EXPECT_FALSE(kept);
    EXPECT_FALSE(c->hasGrid());
    // The second call finds no grid and has only to get through without failing.
    c->CleanupCollectibles();
}

TEST_F(CollectibleControlTest, TheSameSeedDealsTheSameBoard) {
    auto deal = [this](unsigned seed) {
        // Seeding comes before Make, so whatever chance Init uses is covered as well as the fill.
        engine::Random::Seed(seed);
        // The bag of 5 * 4 + 1 = 21 elements outlasts the 20 tiles, so one pass is enough for the
        // whole board.
        CollectibleControl* c = Make(".....\n.....\n.....\n.....\n", {5, 5, 5, 5, 1});
        c->SpawnCollectibles(nullptr);
        return BoardColours(c);
    };
    const std::string first = deal(7);
    EXPECT_EQ(deal(7), first);
    // Different seeds are not bound to give different boards; a change in how random numbers are
    // used could make this pair coincide.
    EXPECT_NE(deal(8), first);
}

}  // namespace
