// The dragged path's display: nodes, numbers and links in the collectibles' colours, driven through the
// player's selection events, with the marker pools, the cut-back, the swipe hints and the shared phase.
#include <gtest/gtest.h>

#include "avatars/Enemy.h"
#include "avatars/Player.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/triggers/TriggerPathLineNumbers.h"
#include "board/triggers/TriggerPool.h"
#include "characters/EnemyStateControl.h"
#include "characters/PlayerPathControlNodes.h"
#include "characters/PlayerStateControl.h"
#include "characters/SelectionControl.h"
#include "combat/Weapon.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "items/Collectible.h"
#include "items/PickupControl.h"
#include "items/PickupJusticeCoin.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "support/BoardFixture.h"
#include "ui/input/InputTracker.h"

using namespace game;
using CT = CollectibleType;

namespace {

// Puts a display prefab, a three-row board and one player together, then plays the player's
// selection by raising its events directly, so no pointer input is needed. Googletest builds a new
// fixture for each test.
class PathNodesTest : public testing_support::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        // The data folder is redirected and loaded preferences are dropped before any of the
        // objects below are created, so they start from this test's own storage.
        engine::Files::SetAppDataFolder(saveFolder());
        engine::StoredSettings::SetStore(nullptr);
        ZQPlayerPrefs::Unload();
        board = CreateBoard("..........\n..........\n..........\n");
        nodes = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/Markers/PathDisplay"))
                    ->GetComponent<PlayerPathControlNodes>();
        rose = CreateCharacter<PlayerStateControl, Player>("Rose");
        rose->playerType = PlayerType::Rose;
        auto* weapon = engine::SceneObject::Create("Weapon", rose->gameObject())->AddComponent<Weapon>();
        weapon->baseAttackStength = 3;
        rose->weapon = weapon;
        rose->gameObject()->AddComponent<InputTracker>();
        selection = rose->gameObject()->AddComponent<SelectionControl>();
        rose->selectionControlRef = selection;
        Step();
        // Comes last because it makes the display follow the player's selection, which needs the
        // selection control attached above. Without it, Update would draw nothing.
        nodes->CharacterTurnBegins(rose);
    }
    // Undoes SetUp in reverse: the preferences are unloaded while the folder is still set, and the
    // base fixture goes last.
    void TearDown() override {
        ZQPlayerPrefs::Unload();
        engine::Files::SetAppDataFolder({});
        BoardFixture::TearDown();
    }

    // Tiles along row 0 from column 0 (the character's tile, left empty), then one collectible each.
    std::vector<FieldElement*> Row(const std::vector<CT>& colours) {
        std::vector<FieldElement*> path{board->GetElement(0, 0)};
        // Colour i lands in column i + 1, so a tile's index in the path equals its column. The
        // board is ten columns wide, which leaves room for at most nine colours.
        for (size_t i = 0; i < colours.size(); ++i)
            path.push_back(WithCollectible(int(i) + 1, 0, colours[i]));
        return path;
    }
    // A tile that already holds a collectible keeps it, and the colour asked for is then ignored.
    // Tests that reuse tiles with other colours must empty them first.
    FieldElement* WithCollectible(int col, int row, CT colour) {
        FieldElement* tile = board->GetElement(col, row);
        if (!tile->GetCollectible()) {
            auto* c = engine::SceneObject::Create("Collectible")->AddComponent<Collectible>();
            c->type = colour;
            // Placing is a routine, so it has to be started on the tile; merely calling
            // PlaceObject is not enough. Tests go on to Update with no Step in between.
            tile->StartRoutine(tile->PlaceObject(engine::Ref<FieldElementObject>(c), true, false));
        }
        return tile;
    }
    // Stands in for a drag: the whole path so far is passed each time, starting with the
    // character's tile, and not just the tile added last.
    void Update(const std::vector<FieldElement*>& path) { selection->SelectionUpdatedEvent.Invoke(path); }

    // Reads the first material of the marker's mesh. The marker must have one, as at(0) throws on
    // an empty list.
    static engine::Color ShownColour(TriggerStandard* marker) {
        auto* r = marker->gameObject()->GetComponentInChildren<engine::MeshRenderer>(true);
        return r->materials.at(0)->GetColor("_Color");
    }
    // A marker counts as shown by its enabled renderer, not by its object's active flag; one with
    // no renderer counts as hidden.
    static bool Shown(TriggerStandard* marker) {
        auto* r = marker->gameObject()->GetComponentInChildren<engine::Renderer>(true);
        return r && r->enabled();
    }
    // The cast is unchecked and pathNumber is dereferenced, so call this only for a tile whose
    // number is known to exist.
    static engine::TextMesh* Text(FieldElement* tile) {
        return static_cast<TriggerPathLineNumbers*>(tile->pathNumber.get())->bonusText.get();
    }
    // Counts the markers on the list of the pool under the named child. An unchanged count between
    // two drags means that no new marker was added.
    size_t PoolSize(const char* child) {
        return nodes->gameObject()->FindChild(child)->GetComponent<TriggerPool>()->triggerList.size();
    }

    // Plain pointers filled in by SetUp; the fixture does not delete them.
    GameField* board = nullptr;
    PlayerPathControlNodes* nodes = nullptr;
    PlayerStateControl* rose = nullptr;
    SelectionControl* selection = nullptr;
};

TEST_F(PathNodesTest, APathOfTheCharactersTileAloneShowsOneDefaultNodeAndNothingElse) {
    FieldElement* own = board->GetElement(0, 0);
    Update({own});
    Step(2);
    ASSERT_TRUE(own->pathNode);
    EXPECT_TRUE(Shown(own->pathNode.get()));
    EXPECT_EQ(ShownColour(own->pathNode.get()), nodes->colorDefault);
    // The character's tile collects nothing, so it gets a node but no number, and a single tile
    // has no step to link.
    EXPECT_FALSE(own->pathNumber);
    EXPECT_TRUE(nodes->linkList.empty());
}

TEST_F(PathNodesTest, NodesTakeTheirTilesColoursNumbersShowTheBonusAndLinksJoinTheTiles) {
    std::vector<FieldElement*> path =
        Row({CT::Melee, CT::Ranged, CT::Health, CT::Will, CT::Zeridid, CT::Melee});
    Update(path);
    Step(2);

    std::vector<int> bonus;
    bool overcharge = false;
    // The expected numbers come from the player's own calculation, so the test checks that the
    // display agrees with it and does not fix the values. The list is indexed like the path.
    rose->CreateAttackBonusStrengthList(bonus, path, overcharge);
    // One colour per path index: the default for the character's tile, then the six collectibles
    // in order. Will is drawn in colorSpecial.
    const engine::Color expected[] = {nodes->colorDefault, nodes->colorMelee,   nodes->colorRanged,
                                      nodes->colorHealth,  nodes->colorSpecial, nodes->colorZeridid,
                                      nodes->colorMelee};
    for (size_t i = 0; i < path.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(path[i]->pathNode);
        EXPECT_TRUE(Shown(path[i]->pathNode.get()));
        EXPECT_EQ(ShownColour(path[i]->pathNode.get()), expected[i]);
        if (i == 0) {
            EXPECT_FALSE(path[i]->pathNumber);
            continue;
        }
        ASSERT_TRUE(path[i]->pathNumber);
        EXPECT_EQ(Text(path[i])->text, "+" + std::to_string(bonus[i]));
        // The fifth step on is drawn in the overcharge colour whether or not overcharge holds.
        auto* number = static_cast<TriggerPathLineNumbers*>(path[i]->pathNumber.get());
        // Index 4 is the fourth collected tile and still normal; index 5 is the fifth and the
        // first in the overcharge colour.
        EXPECT_EQ(Text(path[i])->color, i > 4 ? number->overchargeTextColor : number->normalTextColor);
        EXPECT_TRUE(Text(path[i])->enabled());
    }
    // One link per step, placed on the step's first tile and stretched to the next; the first link takes
    // the colour of the first step, as the character's own tile has no collectible.
    ASSERT_EQ(nodes->linkList.size(), path.size() - 1);
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        TriggerStandard* link = nodes->linkList[i].get();
        EXPECT_TRUE(Shown(link));
        // Link i takes the colour of the tile it starts from, so link 2 shows Ranged. Links 0 and
        // 1 are both Melee, since link 0 borrows from index 1.
        EXPECT_EQ(ShownColour(link), expected[i == 0 ? 1 : i]);
        // Straight neighbours are one tile apart, so the link keeps its full length of 1.
        EXPECT_FLOAT_EQ(link->transform().localScale().z, 1.0f);
    }
    EXPECT_TRUE(overcharge) << "six collected tiles overcharge the attack";
}

TEST_F(PathNodesTest, ADiagonalLinkIsStretchedToTheDiagonal) {
    FieldElement* own = board->GetElement(0, 0);
    FieldElement* step = WithCollectible(1, 1, CT::Ranged);
    Update({own, step});
    ASSERT_EQ(nodes->linkList.size(), 1u);
    TriggerStandard* link = nodes->linkList[0].get();
    // One column and one row apart gives a distance of sqrt(1 + 1), about 1.414, and the link's z
    // scale must match it. There is no Step before this check: the link is laid within Update.
    EXPECT_NEAR(link->transform().localScale().z, std::sqrt(2.0f), 1e-5f);
    // The link lies along the line between the two tiles.
    engine::Vec3 f = link->transform().forward();
    // Each component is about 0.707 for a 45 degree line. The absolute values leave open which of
    // the two ends the link points to.
    EXPECT_NEAR(std::abs(f.x), std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(std::abs(f.z), std::sqrt(0.5f), 1e-4f);
}

TEST_F(PathNodesTest, CuttingThePathBackDropsTheRemovedMarkersAtOnceAndKeepsTheRest) {
    std::vector<FieldElement*> path = Row({CT::Melee, CT::Melee, CT::Melee});
    Update(path);
    Step(2);
    // The markers are remembered here because the tiles let go of theirs on the cut, and the
    // dropped one is still to be examined afterwards.
    TriggerStandard* keptNode = path[1]->pathNode.get();
    TriggerStandard* keptNumber = path[1]->pathNumber.get();
    TriggerStandard* droppedNode = path[3]->pathNode.get();

    // Two of four tiles remain, so three links shrink to one.
    Update({path[0], path[1]});
    // Checked before any Step: the tile must lose its reference within the update itself, while
    // the marker's disappearance is looked at only after two steps.
    EXPECT_FALSE(path[2]->pathNode);
    EXPECT_FALSE(path[3]->pathNode);
    EXPECT_FALSE(path[3]->pathNumber);
    // The same pointer as before, so the kept tiles are not cleared and drawn afresh on each
    // update.
    EXPECT_EQ(path[1]->pathNode.get(), keptNode);
    EXPECT_EQ(path[1]->pathNumber.get(), keptNumber);
    EXPECT_EQ(nodes->linkList.size(), 1u);
    Step(2);
    EXPECT_FALSE(Shown(droppedNode));
    EXPECT_TRUE(Shown(keptNode));
}

TEST_F(PathNodesTest, StartAndEndOfADragClearTheDisplayAndASecondDragReusesThePooledMarkers) {
    std::vector<FieldElement*> path = Row({CT::Health, CT::Health, CT::Health, CT::Health});
    // Grows the path one tile per step, from the character's tile alone to all five, then ends the
    // drag and gives the markers four steps to return to their pools.
    auto drag = [&] {
        selection->SelectionStartedEvent.Invoke();
        for (size_t n = 1; n <= path.size(); ++n) {
            Update(std::vector<FieldElement*>(path.begin(), path.begin() + long(n)));
            Step();
        }
        selection->SelectionEndedEvent.Invoke(path);
        Step(4);
    };
    drag();
    for (FieldElement* tile : path) {
        EXPECT_FALSE(tile->pathNode);
        EXPECT_FALSE(tile->pathNumber);
    }
    EXPECT_TRUE(nodes->linkList.empty());
    // Measured after a complete drag, when the pools have made all that this path needs; a second
    // drag of the same length must get by with these.
    size_t nodesMade = PoolSize("Nodes"), numbersMade = PoolSize("Numbers"), linksMade = PoolSize("Links");

    drag();
    EXPECT_EQ(PoolSize("Nodes"), nodesMade);
    EXPECT_EQ(PoolSize("Numbers"), numbersMade);
    EXPECT_EQ(PoolSize("Links"), linksMade);
}

TEST_F(PathNodesTest, OnlyTheCurrentPlayersSelectionIsFollowedAndOnlyDuringItsTurn) {
    std::vector<FieldElement*> path = Row({CT::Melee, CT::Melee});
    nodes->CharacterTurnBegins(rose);  // a second begin must not subscribe twice
    Update(path);
    EXPECT_TRUE(path[2]->pathNode);

    nodes->CharacterTurnEnds(rose);
    // If this were followed, the path would be cut to one tile and path[2] would lose its node.
    Update({path[0]});
    EXPECT_TRUE(path[2]->pathNode) << "events after the turn's end are not followed";

    auto* thug = CreateCharacter<EnemyStateControl, Enemy>("Thug");
    // An enemy's turn must not replace the player that the display belongs to.
    nodes->CharacterTurnBegins(thug);
    EXPECT_EQ(nodes->playerStateControl.get(), rose);
}

TEST_F(PathNodesTest, SwipeHintsFireWhenTheirConditionFirstHoldsNotOnEveryStep) {
    // The last tile each hint was raised over.
    FieldElement* overcharge = nullptr;
    FieldElement* harvester = nullptr;
    nodes->overchargeReachedEvents.Add([&overcharge](FieldElement* last) { overcharge = last; });
    nodes->harvesterReachedEvents.Add([&harvester](FieldElement* last) { harvester = last; });
    auto* pickups = engine::SceneObject::Create("Pickups")->AddComponent<PickupControl>();
    pickups->activePickups.emplace_back(
        engine::SceneObject::Create("Coin")->AddComponent<PickupJusticeCoin>());
    ASSERT_TRUE(SaveControl::instance());
    rose->harvestorLevel = 3;  // needs more than 8 tiles
    // Eight collectibles plus the character's tile make nine tiles, the first length above 8.
    std::vector<FieldElement*> path = Row(std::vector<CT>(8, CT::Melee));

    // n counts the character's tile too, so n = 5 means four collected tiles, one short of the
    // overcharge.
    for (size_t n = 1; n <= 5; ++n) Update(std::vector<FieldElement*>(path.begin(), path.begin() + long(n)));
    EXPECT_FALSE(overcharge);
    Update(std::vector<FieldElement*>(path.begin(), path.begin() + 6));
    EXPECT_EQ(overcharge, path[5]) << "five collected tiles start the overcharge";
    for (size_t n = 7; n <= 8; ++n) Update(std::vector<FieldElement*>(path.begin(), path.begin() + long(n)));
    // At seven and eight tiles the condition still holds, but the hint was raised at six and is
    // not repeated. Eight tiles are not more than 8, so the harvester hint waits for the ninth.
    EXPECT_EQ(overcharge, path[5]);
    EXPECT_FALSE(harvester);
    Update(path);
    EXPECT_EQ(harvester, path[8]);
    EXPECT_EQ(overcharge, path[5]);

    // Falling back below the threshold and rising again fires the hint again.
    Update(std::vector<FieldElement*>(path.begin(), path.begin() + 3));
    // The path jumps from three tiles to seven, and the hint is raised over the last tile of that
    // update, path[6], not over path[5], where the threshold lies.
    Update(std::vector<FieldElement*>(path.begin(), path.begin() + 7));
    EXPECT_EQ(overcharge, path[6]);
}

TEST_F(PathNodesTest, TheSharedPhaseCyclesOncePerSecondAndWrapsBelowOne) {
    // The phase may already have moved during SetUp, so the checks are relative to this reading.
    float start = nodes->globalFXTimer();
    // A step lasts 1/64 second, so 32 steps add 0.5 and 64 bring the phase back to where it began.
    Step(32);
    EXPECT_NEAR(nodes->globalFXTimer(), std::fmod(start + 0.5f, 1.0f), 1e-5f);
    Step(32);
    EXPECT_NEAR(nodes->globalFXTimer(), start, 1e-5f);
    nodes->SetGlobalFXTimer(0.99f);
    Step();
    // 0.99 + 0.015625 = 1.005625 wraps to 0.005625. The excess is kept; resetting to 0 would make
    // the cycle drift.
    EXPECT_NEAR(nodes->globalFXTimer(), 0.99f + 1.0f / 64 - 1.0f, 1e-5f);
    EXPECT_LT(nodes->globalFXTimer(), 1.0f);
}

// The tile at the index comes first; with the fallback on, the one before it is tried, then the
// one after. So "-M-R" at 2 gives 1 and "--R" at 1 gives 2. The search goes no further than these
// neighbours: "-M--" at 3 gives none. An empty path is allowed and gives none as well.
TEST_F(PathNodesTest, TheCollectibleOfAPathIndexFallsBackToItsNeighboursOnlyWhenAsked) {
    // Tiles marked '-' hold no collectible (the character's tile, an exit); the answer is the index of the
    // tile whose collectible is returned, -1 for none.
    struct Case {
        const char* tiles;
        int index;
        bool fallback;
        int expected;
    } cases[] = {
        {"", 0, true, -1},   {"-", 0, true, -1},    {"M", 0, false, 0},    {"-M", 0, false, -1},
        {"-M", 0, true, 1},  {"-MR", 1, true, 1},   {"-M-", 2, true, 1},   {"-M-R", 2, true, 1},
        {"--R", 1, true, 2}, {"--R", 1, false, -1}, {"-M--", 3, true, -1}, {"-M--R", 2, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tiles) + " @" + std::to_string(c.index) + (c.fallback ? " fallback" : ""));
        std::vector<FieldElement*> path;
        for (int i = 0; c.tiles[i]; ++i) {
            // Each character becomes one tile of row 2, with its position in the string as both
            // column and path index.
            FieldElement* tile = board->GetElement(i, 2);
            if (c.tiles[i] != '-') WithCollectible(i, 2, c.tiles[i] == 'M' ? CT::Melee : CT::Ranged);
            path.push_back(tile);
        }
        Collectible* got = PlayerPathControlNodes::GetCollectible(path, c.index, c.fallback);
        // The check for -1 comes first, so the path is not indexed when no collectible is
        // expected, as with the empty path.
        Collectible* want = c.expected < 0 ? nullptr : path[size_t(c.expected)]->GetCollectible();
        EXPECT_EQ(got, want);
        // The cases share the same tiles, so each must leave them empty. Otherwise the collectible
        // of "M" at column 0 would still be there for "-M", whose first tile has to hold none.
        for (FieldElement* tile : path)
            if (tile->GetCollectible()) engine::Destroy(tile->RemoveObject()->gameObject());
    }
}

}  // namespace
