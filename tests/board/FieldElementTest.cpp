// Tests of the board tile: standing objects, pickups, effectors, selection, neighbours and turn hooks.
#include "board/FieldElement.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "avatars/Enemy.h"
#include "avatars/Player.h"
#include "board/ExitPoint.h"
#include "board/FieldElementEffectorPersistentEffect.h"
#include "board/FloorPieceDefault.h"
#include "board/GameField.h"
#include "board/InitCommandHandler.h"
#include "board/triggers/TriggerActiveObject.h"
#include "board/triggers/TriggerPool.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "items/Collectible.h"
#include "items/Pickup.h"
#include "items/PickupJusticeCoin.h"
#include "level/EnvironmentControl.h"
#include "scripting/TutorialControl.h"
#include "support/BoardFixture.h"

namespace fieldelement_test {

// A pickup whose height a test chooses.
class TestPickup : public game::Pickup {
public:
    float height = 0.2f;
    // Returns whatever the test stored, so the stacking tests can work out each expected height by
    // hand.
    float PickupHeight() override { return height; }
};

// Records the tile's calls and takes a frame in each, so the tile's waiting shows.
class SpyEffector : public game::FieldElementEffector {
public:
    // Owned by the test. Each hook writes through it without a check, so it must be set before the
    // tile can call this effector.
    std::vector<std::string>* journal = nullptr;
    std::string label;
    engine::Routine ObjectAddedToParent(engine::Ref<game::FieldElementObject> obj) override {
        journal->push_back(label + " added begin");
        // Between the two entries a frame passes. If the tile started the next effector without
        // waiting for this one, that effector's begin entry would fall between them.
        co_await engine::NextFrame{};
        journal->push_back(label + " added end");
    }
    engine::Routine CharacterOnMeTurnBegins(engine::Ref<game::Character> character) override {
        journal->push_back(label + " turn begin");
        co_await engine::NextFrame{};
        journal->push_back(label + " turn end");
    }
    // A plain call and not a routine, so a round leaves a single entry and takes no frame.
    void RoundComplete() override { journal->push_back(label + " round"); }
};

}  // namespace fieldelement_test

using fieldelement_test::SpyEffector;
using fieldelement_test::TestPickup;

VQZ_COMPONENT(TestPickup, game::Pickup) {}
VQZ_COMPONENT(SpyEffector, game::FieldElementEffector) {}

using game::CollectibleType;
using game::FieldElement;
using game::GameField;
using game::Position;

namespace {

// Puts objects on tiles in the way the tests need them. The helpers return plain pointers to
// objects that the scene owns; a test that expects its object to be destroyed keeps an engine::Ref
// instead.
class FieldElementTest : public testing_support::BoardFixture {
protected:
    // Starts the placing but does not wait for it. Most callers check the tile right afterwards,
    // which works because the routine runs at once up to its first wait. With effectors that take
    // frames, a test must keep the routine and step until it ends.
    void Place(FieldElement* tile, game::FieldElementObject* obj) {
        tile->StartRoutine(tile->PlaceObject(obj, true, true));
    }
    game::Collectible* Collectible(FieldElement* tile, CollectibleType type) {
        auto* c = engine::SceneObject::Create("Collectible")->AddComponent<game::Collectible>();
        // The type is set before placing, so the tile already sees the final one when the
        // collectible arrives.
        c->type = type;
        Place(tile, c);
        return c;
    }
    TestPickup* Pickup(FieldElement* tile, float height,
                       game::Pickup::PickupBehaviour behaviour = game::Pickup::PickupBehaviour::Always) {
        auto* p = engine::SceneObject::Create("Pickup")->AddComponent<TestPickup>();
        // Height and behaviour have to be in place before Spawn, which puts the pickup on the
        // tile's stack and positions it by its height.
        p->height = height;
        p->pickupBehaviour = behaviour;
        p->Spawn(tile, 1.0f);
        return p;
    }
    // Gives null when the tile has no floor piece, as on walls and exits, so the result also
    // serves as a check for one.
    game::FloorPieceDefault* Floor(FieldElement* tile) {
        return dynamic_cast<game::FloorPieceDefault*>(tile->floorPieceRef.get());
    }
};

}  // namespace

TEST_F(FieldElementTest, TerrainDecidesLocatorFloorPieceAndStandingObject) {
    // One character makes one tile: a dot is floor, # is wall and X is the exit, here in columns
    // 0, 1 and 2 of row 0.
    GameField* board = CreateBoard(".#X\n");
    FieldElement* floor = board->GetElement(0, 0);
    FieldElement* wall = board->GetElement(1, 0);
    FieldElement* exit = board->GetElement(2, 0);
    EXPECT_TRUE(floor->terrainGO);
    EXPECT_TRUE(floor->GetLocator());
    EXPECT_TRUE(Floor(floor));
    EXPECT_TRUE(wall->terrainGO);
    // Without a locator nothing can stand on a wall; the placing further down is refused for this
    // reason.
    EXPECT_FALSE(wall->GetLocator());
    EXPECT_FALSE(wall->floorPieceRef);
    // The exit stands on its tile before any frame has passed.
    EXPECT_TRUE(dynamic_cast<game::ExitPoint*>(exit->GetObject()));
    EXPECT_FALSE(exit->floorPieceRef);
    EXPECT_EQ(exit->resourceName(), "Prefabs/Terrain/ExitPoint");
    EXPECT_EQ(wall->resourceName(), "Prefabs/Terrain/SlumsCover");

    engine::LogCapture log;
    auto* c = engine::SceneObject::Create("Collectible")->AddComponent<game::Collectible>();
    Place(wall, c);
    EXPECT_TRUE(log.ContainsSubstring(
        "FieldElement.PlaceObject(): Trying to place object on FieldElement that has no locator ("));
    // The message names the tile's position, its terrain number and the object, so a misplaced
    // object in a level can be traced from the log alone.
    EXPECT_TRUE(log.ContainsSubstring("at 1,0, terrain 1, placing Collectible"));
    // The refused object must not be left half registered as standing here.
    EXPECT_FALSE(wall->GetObject());
}

TEST_F(FieldElementTest, AFloorsMarkerIsMadeWhenItFirstShowsAndWhatStandsThereHangsUnderTheTile) {
    GameField* board = CreateBoard("..\n");
    FieldElement* tile = board->GetElement(0, 0);
    game::FloorPieceDefault* floor = Floor(tile);
    engine::SceneObject* terrain = tile->terrainGO.get();
    ASSERT_TRUE(floor && terrain);
    // The floor starts with no marker object at all, which keeps a board of unselected tiles
    // small.
    EXPECT_TRUE(terrain->children().empty());
    // Nothing to see yet: an item whose indicator is hidden, and a selection taken back.
    floor->SetHideItemOnMeIndicator(true);
    floor->ItemOnMe(true);
    floor->ItemOnMe(false);
    floor->SetHideItemOnMeIndicator(false);
    board->ShowAllFieldElementsSelected(false);
    // WasSet asks whether the reference was ever assigned, so it also rules out a marker that was
    // made and destroyed again. Hidden item marks and deselection must not create one.
    EXPECT_FALSE(floor->floorRenderer.WasSet());

    // The first visible state builds the marker as a child of the terrain and on the terrain's
    // layer.
    tile->ShowFloorSelected(true);
    engine::Renderer* marker = floor->floorRenderer.get();
    ASSERT_TRUE(marker);
    engine::SceneObject* markerObject = marker->gameObject();
    EXPECT_EQ(markerObject->parent(), terrain);
    EXPECT_EQ(markerObject->name, "Marker");
    EXPECT_EQ(markerObject->layer, terrain->layer);
    EXPECT_EQ(marker->transform().localPosition(), engine::Vec3(0, 0.012f, 0));
    EXPECT_EQ(marker->transform().localScale(), engine::Vec3(0.8f, 0.02f, 0.8f));
    EXPECT_TRUE(marker->enabled());
    EXPECT_EQ(marker->sharedMaterial(), floor->selectedMaterial);
    tile->ShowFloorSelected(false);
    // Deselecting only disables the renderer and gives it back its default material; the object
    // stays for the next time.
    EXPECT_FALSE(marker->enabled());
    EXPECT_EQ(marker->sharedMaterial(), floor->defaultMaterial);
    floor->ItemOnMe(true);
    // The same renderer serves the item mark with another material. One pointer and one child
    // prove that no second marker was built.
    EXPECT_EQ(floor->floorRenderer.get(), marker);
    EXPECT_EQ(marker->sharedMaterial(), floor->itemOnMeMaterial);
    EXPECT_EQ(terrain->children().size(), 1u);
    // The other floor still has none.
    EXPECT_FALSE(Floor(board->GetElement(1, 0))->floorRenderer.WasSet());

    // A floor's locator is its tile: what stands there is the tile's child at the tile's place.
    FieldElement* other = board->GetElement(1, 0);
    game::Collectible* c = Collectible(other, CollectibleType::Melee);
    EXPECT_EQ(other->GetLocator(), &other->transform());
    // Because the locator is the tile's own transform, the collectible hangs beside the terrain
    // object, not inside it, and shares the tile's position exactly.
    EXPECT_EQ(c->gameObject()->parent(), other->gameObject());
    EXPECT_EQ(c->transform().position(), other->transform().position());
}

// Each terrain draws the boxes its scaled cubes drew as child objects, now as meshes of fewer objects: per
// material, the corners of every box of the tile's renderers, relative to the tile.
TEST_F(FieldElementTest, TerrainMeshesDrawTheBoxesOfTheirMaterialsOnFewerObjects) {
    GameField* board = CreateBoard(".#X\n");
    struct Box {
        std::string material;
        engine::Vec3 scale, centre;
    };
    // The expected drawing of one column. The object count includes the terrain object itself, so
    // 1 means that the terrain has no children. The wall shows the saving: two boxes of different
    // materials on a single object.
    struct Case {
        int col;
        size_t terrainObjects;
        std::vector<Box> boxes;
    };
    const std::string m = "Materials/Board/";
    const Case cases[] = {
        {0, 1, {{m + "FloorSlab", {0.94f, 0.1f, 0.94f}, {0, -0.05f, 0}}}},
        {1,
         1,
         {{m + "Wall", {0.9f, 1.2f, 0.9f}, {0, 0.6f, 0}},
          {m + "WallCap", {0.96f, 0.08f, 0.96f}, {0, 1.24f, 0}}}},
        {2,
         5,
         {{m + "FloorSlab", {0.94f, 0.1f, 0.94f}, {0, -0.05f, 0}},
          {m + "ExitGate", {0.12f, 1.0f, 0.12f}, {-0.4f, 0.5f, 0}},
          {m + "ExitGate", {0.12f, 1.0f, 0.12f}, {0.4f, 0.5f, 0}},
          {m + "ExitGate", {0.92f, 0.12f, 0.12f}, {0, 1.02f, 0}},
          {m + "ExitUnlocked", {0.85f, 0.03f, 0.85f}, {0, 0.015f, 0}}}},
    };
    for (const Case& c : cases) {
        FieldElement* tile = board->GetElement(c.col, 0);
        engine::SceneObject* terrain = tile->terrainGO.get();
        ASSERT_TRUE(terrain);
        size_t objects = 0;
        // Walks the whole hierarchy with a stack of objects still to visit, starting at the
        // terrain, and counts each object once when it is taken off.
        std::vector<engine::SceneObject*> open{terrain};
        while (!open.empty()) {
            engine::SceneObject* o = open.back();
            open.pop_back();
            ++objects;
            for (const auto& child : o->children()) open.push_back(child.get());
        }
        EXPECT_EQ(objects, c.terrainObjects) << c.col;
        // Every box of 24 corners, as the cube primitive builds it, read back per material.
        std::vector<Box> drawn;
        // Corners are measured from the tile's position, so the expected boxes need no column
        // offset.
        const engine::Vec3 origin = tile->transform().position();
        for (engine::MeshRenderer* r : terrain->GetComponentsInChildren<engine::MeshRenderer>()) {
            auto* filter = r->GetComponent<engine::MeshFilter>();
            if (!filter || !filter->sharedMesh) continue;
            const engine::Mesh& mesh = *filter->sharedMesh;
            for (int sub = 0; sub < mesh.subMeshCount(); ++sub) {
                const std::vector<int>& tris = mesh.GetTriangles(sub);
                // Each submesh takes the material of the same index, and further submeshes share
                // the last one.
                const std::string material =
                    r->materials[std::min<size_t>(sub, r->materials.size() - 1)]->name;
                // Triangles name a corner more than once: a cube's 12 triangles hold 36 indices
                // for 24 corners. Sorting and dropping repeats leaves each corner once in
                // ascending order, so every 24 in a row belong to one box, provided each box's
                // corners were added together.
                std::vector<int> corners(tris.begin(), tris.end());
                std::sort(corners.begin(), corners.end());
                corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
                for (size_t first = 0; first + 24 <= corners.size(); first += 24) {
                    // Both bounds start at the first corner and grow from there. Starting at zero
                    // would stretch each box that does not contain the tile's origin.
                    engine::Vec3 lo = r->transform().TransformPoint(mesh.vertices()[corners[first]]) - origin;
                    engine::Vec3 hi = lo;
                    for (size_t k = first; k < first + 24; ++k) {
                        engine::Vec3 p = r->transform().TransformPoint(mesh.vertices()[corners[k]]) - origin;
                        lo = engine::Vec3::Min(lo, p);
                        hi = engine::Vec3::Max(hi, p);
                    }
                    // The bounds turn back into size and centre. The wall's cap runs from y 1.20
                    // to 1.28, which gives height 0.08 and centre 1.24. This works because the
                    // boxes stand parallel to the axes.
                    drawn.push_back({material, hi - lo, (lo + hi) * 0.5f});
                }
            }
        }
        // Equal counts rule out extra boxes, and the search below rules out missing ones, so the
        // order in which boxes were merged does not matter.
        ASSERT_EQ(drawn.size(), c.boxes.size()) << c.col;
        for (const Box& want : c.boxes) {
            bool found = false;
            // Material, size and centre must all agree. The two gate posts differ only in their
            // centre's x, -0.4 and 0.4.
            for (const Box& got : drawn)
                found =
                    found || (got.material == want.material && (got.scale - want.scale).magnitude() < 1e-5f &&
                              (got.centre - want.centre).magnitude() < 1e-5f);
            EXPECT_TRUE(found) << c.col << " " << want.material << " at " << want.centre.y;
        }
    }
}

TEST_F(FieldElementTest, VisibilityPointsUseUnitHalfWidthsAtFixedHeight) {
    GameField* board = CreateBoard("..\n");
    // The size has to be set before the load, because the load builds the tiles; the board made
    // above used the default size.
    board->FieldElementSize = 3;
    board->LoadLevelFile(WriteLevel("Big", "..\n"));
    FieldElement* tile = board->GetElement(1, 0);
    engine::Vec3 p = tile->transform().position();
    // Although tiles are now 3 wide, the points stay 0.5 from the centre, and their y is 0.25
    // itself and not an offset from the tile. Indices 0 and 2 are opposite corners.
    EXPECT_EQ(tile->visibilityPoints[0], engine::Vec3(p.x - 0.5f, 0.25f, p.z - 0.5f));
    EXPECT_EQ(tile->visibilityPoints[2], engine::Vec3(p.x + 0.5f, 0.25f, p.z + 0.5f));
}

TEST_F(FieldElementTest, PersistentEffectsOfOneTypeMergeAndCountDownByRound) {
    GameField* board = CreateBoard("...\n");
    FieldElement* tile = board->GetElement(1, 0);
    auto* stun = dynamic_cast<game::FieldElementEffectorPersistentEffect*>(
        tile->AddPersistentEffectToTile(game::PersistentEffectType::Stun, 2));
    ASSERT_TRUE(stun);
    // Adding the same type returns the existing effector. The longer duration wins: 2 rises to 5,
    // and the later 3 leaves it at 5.
    EXPECT_EQ(tile->AddPersistentEffectToTile(game::PersistentEffectType::Stun, 5), stun);
    EXPECT_EQ(tile->AddPersistentEffectToTile(game::PersistentEffectType::Stun, 3), stun);
    EXPECT_EQ(stun->duration, 5);
    EXPECT_EQ(stun->durationCounter, 5);
    EXPECT_EQ(tile->fieldElementEffectors.size(), 1u);
    EXPECT_FALSE(tile->IsOnFire());
    // Held as a Ref so that the test can tell later whether the effector still exists or was
    // destroyed.
    engine::Ref<game::FieldElementEffector> fire =
        tile->AddPersistentEffectToTile(game::PersistentEffectType::Fire, 2);
    EXPECT_TRUE(tile->IsOnFire());

    engine::LogCapture log;
    // An unsupported type gives null and a log line, and adds nothing to the tile.
    EXPECT_FALSE(tile->AddPersistentEffectToTile(game::PersistentEffectType::Poison, 2));
    EXPECT_TRUE(log.Contains(
        "You're trying to add a persistent effect to a tile that we haven't built support for!"));

    // Each completed round takes one off every counter: the fire goes from 2 to 1 to 0 and leaves,
    // while the stun goes from 5 to 3.
    board->GameRoundComplete();
    EXPECT_TRUE(tile->IsOnFire());
    board->GameRoundComplete();
    EXPECT_FALSE(tile->IsOnFire());  // the fire of two rounds is gone at the end of the second
    ASSERT_EQ(tile->fieldElementEffectors.size(), 1u);
    EXPECT_EQ(stun->durationCounter, 3);
    ASSERT_TRUE(fire);
    // The effector leaves the tile's list at once, but its object is only switched off some steps
    // later and is kept for reuse, so the reference must still be valid.
    EXPECT_TRUE(StepUntil([&] { return !fire->gameObject()->activeSelf(); }, 10)) << "back in its pool";
}

TEST_F(FieldElementTest, RadiusEffectReachesEveryTileOfTheCircle) {
    GameField* board = CreateBoard(".....\n.....\n.....\n");
    // Radius 1 around column 2, row 1 covers columns 1 to 3 and rows 0 to 2, which makes 9 tiles.
    // The diagonal neighbours count; without them only 5 would burn.
    GameField::AddEffectToTilesRadius(board->GetElement(2, 1), 1, 4, game::PersistentEffectType::Fire);
    int burning = 0;
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 3; ++r) burning += board->GetElement(c, r)->IsOnFire();
    EXPECT_EQ(burning, 9);
}

TEST_F(FieldElementTest, PickupsStackUpwardsAndRestackWhenOneLeaves) {
    GameField* board = CreateBoard(".\n");
    FieldElement* tile = board->GetElement(0, 0);
    TestPickup* bottom = Pickup(tile, 0.2f);
    TestPickup* middle = Pickup(tile, 0.3f);
    TestPickup* top = Pickup(tile, 0.4f);
    // Positions are centres, with a gap of 0.05 below each pickup. The bottom one is at 0.05+0.1 =
    // 0.15 and ends at 0.25, the middle one at 0.25+0.05+0.15 = 0.45 and ends at 0.60, the top one
    // at 0.60+0.05+0.2 = 0.85.
    EXPECT_NEAR(bottom->transform().position().y, 0.15f, 1e-5f);
    EXPECT_NEAR(middle->transform().position().y, 0.45f, 1e-5f);
    EXPECT_NEAR(top->transform().position().y, 0.85f, 1e-5f);
    tile->RemovePickup(middle);
    ASSERT_EQ(tile->pickups.size(), 2u);
    // The remaining two are laid out anew with a gap of 0.15: the lower at 0.15+0.1 = 0.25 with
    // its upper edge at 0.35, the other at 0.35+0.15+0.2 = 0.70. Even the pickup below the removed
    // one moves.
    EXPECT_NEAR(bottom->transform().position().y, 0.25f, 1e-5f);
    EXPECT_NEAR(top->transform().position().y, 0.70f, 1e-5f);
}

TEST_F(FieldElementTest, PickupGapFollowsTheSceneRootScale) {
    engine::SceneObject* root = engine::SceneObject::Create("SceneRoot");
    root->transform().SetLocalScale(engine::Vec3(0.5f, 0.5f, 0.5f));
    GameField* board = CreateBoard(".\n");
    // The root must be known before the first pickup spawns, since positions are worked out at
    // that moment.
    board->context.sceneRoot = root;
    FieldElement* tile = board->GetElement(0, 0);
    Pickup(tile, 0.2f);
    TestPickup* second = Pickup(tile, 0.2f);
    // The root's scale halves the gap from 0.05 to 0.025 but leaves the pickups' heights alone:
    // gap, first pickup, gap and half of the second come to 0.35.
    EXPECT_NEAR(second->transform().position().y, 0.025f + 0.2f + 0.025f + 0.1f, 1e-5f);
}

TEST_F(FieldElementTest, EnemiesHidePickupsTheyMayNotCollect) {
    GameField* board = CreateBoard("..\n");
    FieldElement* tile = board->GetElement(0, 0);
    TestPickup* noEnemies = Pickup(tile, 0.2f, game::Pickup::PickupBehaviour::NoEnemies);
    TestPickup* noEnemiesInEasy = Pickup(tile, 0.2f, game::Pickup::PickupBehaviour::NoEnemiesInEasy);
    // This pickup is destroyed when the enemy collects it, so only a Ref can be asked about it
    // afterwards.
    engine::Ref<TestPickup> easyRef = noEnemiesInEasy;

    auto* enemy = CreateCharacter<game::EnemyStateControl, game::Enemy>("Thug");
    // The state control holds the character's logic, while its avatar is what stands on the tile.
    Place(tile, enemy->characterModelRef.get());
    // A pickup that enemies may not take is hidden and stays in the tile's list, so it can come
    // back once the enemy has left.
    EXPECT_TRUE(noEnemies->isHidden);
    EXPECT_FALSE(easyRef);  // collected in Normal
    ASSERT_EQ(tile->pickups.size(), 1u);

    // RemoveObject hands back what stood here and shows the hidden pickup again.
    EXPECT_EQ(tile->RemoveObject(), enemy->characterModelRef.get());
    EXPECT_FALSE(noEnemies->isHidden);

    auto* hero = CreateCharacter<game::PlayerStateControl, game::Player>("Hero");
    Place(tile, hero->characterModelRef.get());
    // A player may take what was kept from the enemy, so the list ends up empty.
    EXPECT_TRUE(tile->pickups.empty());

    FieldElement* easyTile = board->GetElement(1, 0);
    // The mode is kept per tile and must be set before the enemy arrives, because the choice
    // between collecting and hiding falls while it is being placed.
    easyTile->isEasyMode = true;
    TestPickup* easy = Pickup(easyTile, 0.2f, game::Pickup::PickupBehaviour::NoEnemiesInEasy);
    auto* other = CreateCharacter<game::EnemyStateControl, game::Enemy>("Other");
    Place(easyTile, other->characterModelRef.get());
    EXPECT_TRUE(easy->isHidden);
}

TEST_F(FieldElementTest, SpawnStateDecidesFloorMarkAndStandingObject) {
    GameField* board = CreateBoard("..\n");
    FieldElement* deadTile = board->GetElement(0, 0);
    auto* dead = CreateCharacter<game::EnemyStateControl, game::Enemy>("Dead", true, 0);
    Place(deadTile, dead->characterModelRef.get());
    // This character, created with 0 as its last argument, marks the floor but does not become the
    // standing object, so the tile stays free for others.
    EXPECT_TRUE(Floor(deadTile)->hasItemOnMe);
    EXPECT_FALSE(deadTile->GetObject());

    FieldElement* waitingTile = board->GetElement(1, 0);
    auto* waiting = CreateCharacter<game::EnemyStateControl, game::Enemy>("Waiting", false);
    Place(waitingTile, waiting->characterModelRef.get());
    // The reverse case: a character created with false stands on the tile and is found through it,
    // but the floor shows no mark for it.
    EXPECT_FALSE(Floor(waitingTile)->hasItemOnMe);
    EXPECT_EQ(waitingTile->GetCharacterStateControl(), waiting);
}

TEST_F(FieldElementTest, TheTileKnowsItsStandingObjectOnlyByWhatTheObjectAnswers) {
    GameField* board = CreateBoard("...\n");
    // A statue is neither a character nor a collectible, so it has no colour to continue a path with.
    FieldElement* statueTile = board->GetElement(0, 0);
    // A plain FieldElementObject, so the tile holds an object while each more specific question
    // about it gets null.
    Place(statueTile, engine::SceneObject::Create("Statue")->AddComponent<game::FieldElementObject>());
    Collectible(board->GetElement(1, 0), CollectibleType::Melee);
    ASSERT_TRUE(statueTile->GetObject());
    EXPECT_FALSE(statueTile->GetCharacter());
    EXPECT_FALSE(statueTile->GetCollectible());
    EXPECT_FALSE(statueTile->GetCharacterStateControl());
    // The neighbour on the right has a collectible, yet matching by colour needs a colour on this
    // side as well.
    EXPECT_FALSE(statueTile->GetBestNeighbourByDirection(Position::CENTRE_RIGHT, true, nullptr));

    // An avatar whose logic half is gone still stands there as a character and takes the tile's pickups
    // (for no collector), but marks no floor.
    FieldElement* bareTile = board->GetElement(2, 0);
    engine::Ref<TestPickup> lying = Pickup(bareTile, 0.2f);
    auto* ghost = CreateCharacter<game::EnemyStateControl, game::Enemy>("Ghost");
    game::CharacterView* avatar = ghost->characterModelRef.get();
    // Cuts the avatar's link to its logic before placing, so the tile has to cope with a character
    // that cannot name its state control.
    avatar->characterStateControl.Reset();
    Place(bareTile, avatar);
    EXPECT_EQ(bareTile->GetCharacter(), avatar);
    EXPECT_FALSE(bareTile->GetCharacterStateControl());
    EXPECT_FALSE(Floor(bareTile)->hasItemOnMe);
    EXPECT_FALSE(lying);
    EXPECT_TRUE(bareTile->pickups.empty());

    // The justice coin tells the tile what it is.
    FieldElement* coinTile = board->GetElement(1, 0);
    Pickup(coinTile, 0.2f);
    // The tile already holds an ordinary pickup here, which shows that not just any pickup counts
    // as the token.
    EXPECT_FALSE(coinTile->HasJusticeToken());
    engine::SceneObject::Create("Coin")->AddComponent<game::PickupJusticeCoin>()->Spawn(coinTile, 0.0f);
    EXPECT_TRUE(coinTile->HasJusticeToken());
}

TEST_F(FieldElementTest, ForcedCollectibleOnceEndsWithTheFirstCollectible) {
    GameField* board = CreateBoard("..\n");
    FieldElement* once = board->GetElement(0, 0);
    FieldElement* always = board->GetElement(1, 0);
    // Both tiles force the same type and receive the same collectible, so only the mode can
    // explain the difference: Once falls back to Off, while Always keeps its mode and its type.
    once->ForceCollectibleSpawnType(CollectibleType::Will, FieldElement::ForceCollectible::Once);
    always->ForceCollectibleSpawnType(CollectibleType::Will, FieldElement::ForceCollectible::Always);
    Collectible(once, CollectibleType::Will);
    Collectible(always, CollectibleType::Will);
    EXPECT_EQ(once->forceCollectibleType, FieldElement::ForceCollectible::Off);
    EXPECT_EQ(always->forceCollectibleType, FieldElement::ForceCollectible::Always);
    EXPECT_EQ(always->forcedCollectibleType, CollectibleType::Will);
}

TEST_F(FieldElementTest, SelectionSkipsTheFloorUnderACollectible) {
    GameField* board = CreateBoard("..\n");
    FieldElement* tile = board->GetElement(0, 0);
    game::Collectible* c = Collectible(tile, CollectibleType::Melee);
    tile->ShowFloorSelected(true);
    // A collectible takes the selection in place of the floor beneath it.
    EXPECT_TRUE(c->isSelected);
    EXPECT_FALSE(Floor(tile)->isSelected);
    // Set by hand to imitate a floor that was selected before. Deselecting clears the floor even
    // under a collectible, whereas selecting skips it; otherwise such a floor would stay marked.
    Floor(tile)->isSelected = true;
    tile->ShowFloorSelected(false);
    EXPECT_FALSE(Floor(tile)->isSelected);
    FieldElement* bare = board->GetElement(1, 0);
    bare->ShowFloorSelected(true);
    EXPECT_TRUE(Floor(bare)->isSelected);
}

TEST_F(FieldElementTest, FlankingNeighboursExistOnlyWhereTilesDo) {
    GameField* board = CreateBoard("...\n...\n");
    // Rows count from the bottom, so 0, 1 is the upper left tile of this board.
    FieldElement* corner = board->GetElement(0, 1);
    EXPECT_TRUE(corner->GetGeneralNeighboursByDirection(Position::CENTRE).empty());
    // The flanks are the two directions beside the one asked for, here right and below. The tile
    // in the asked direction is not among them, and the order matters because callers prefer the
    // first.
    EXPECT_EQ(corner->GetGeneralNeighboursByDirection(Position::BOTTOM_RIGHT),
              (std::vector<FieldElement*>{board->GetElement(1, 1), board->GetElement(0, 0)}));
    EXPECT_EQ(corner->GetGeneralNeighboursByDirection(Position::TOP_CENTRE).size(), 0u);
    EXPECT_EQ(corner->GetGeneralNeighboursByDirection(Position::CENTRE_LEFT).size(), 0u);
    // The upper flank lies off the board and is left out, not returned as null, so the list can
    // hold fewer than two tiles.
    EXPECT_EQ(corner->GetGeneralNeighboursByDirection(Position::CENTRE_RIGHT),
              (std::vector<FieldElement*>{board->GetElement(1, 0)}));
}

TEST_F(FieldElementTest, BestNeighbourFollowsColourExitsAndPathOrigin) {
    // Row 1: . X .   Row 0: . . .   The tile under test is (1,0); up is the exit.
    GameField* board = CreateBoard(".X.\n...\n");
    FieldElement* self = board->GetElement(1, 0);
    FieldElement* left = board->GetElement(0, 0);
    FieldElement* right = board->GetElement(2, 0);
    FieldElement* upLeft = board->GetElement(0, 1);
    auto* exit = dynamic_cast<game::ExitPoint*>(board->GetElement(1, 1)->GetObject());
    ASSERT_TRUE(exit);
    // Self, upLeft and right share Melee, while left is Ranged. Each expectation below depends on
    // this pattern.
    Collectible(self, CollectibleType::Melee);
    Collectible(left, CollectibleType::Ranged);
    Collectible(upLeft, CollectibleType::Melee);
    Collectible(right, CollectibleType::Melee);

    exit->Lock();
    // A locked exit straight ahead blocks the step with or without colour matching. There is no
    // fallback either, although upLeft, a flank of this direction, has the right colour.
    EXPECT_FALSE(self->GetBestNeighbourByDirection(Position::TOP_CENTRE, true, nullptr));
    EXPECT_FALSE(self->GetBestNeighbourByDirection(Position::TOP_CENTRE, false, nullptr));
    exit->Unlock("");
    // An open exit is accepted even though it has no colour to match.
    EXPECT_EQ(self->GetBestNeighbourByDirection(Position::TOP_CENTRE, true, nullptr),
              board->GetElement(1, 1));

    // Another colour ahead falls back to the flanks: CENTRE_LEFT's flanks are TOP_LEFT, then BOTTOM_LEFT.
    EXPECT_EQ(self->GetBestNeighbourByDirection(Position::CENTRE_LEFT, true, nullptr), upLeft);
    // Self, straight ahead, has another colour, so the flanks decide: the open exit is up and to
    // the right, and the lower flank is off the board.
    EXPECT_EQ(left->GetBestNeighbourByDirection(Position::CENTRE_RIGHT, true, nullptr),
              board->GetElement(1, 1));
    exit->Lock();
    EXPECT_FALSE(left->GetBestNeighbourByDirection(Position::CENTRE_RIGHT, true, nullptr));  // passed over
    EXPECT_EQ(self->GetBestNeighbourByDirection(Position::TOP_LEFT, true, nullptr), upLeft);
    // The third argument is the path's origin. It is accepted in spite of its other colour,
    // whereas the same call with null above went to the flank.
    EXPECT_EQ(self->GetBestNeighbourByDirection(Position::CENTRE_LEFT, true, left), left);
    EXPECT_EQ(self->GetBestNeighbourByDirection(Position::CENTRE_RIGHT, true, nullptr), right);
    // With colour matching off, the tile straight ahead is taken whatever it holds.
    EXPECT_EQ(self->GetBestNeighbourByDirection(Position::CENTRE_LEFT, false, nullptr), left);
    EXPECT_FALSE(left->GetBestNeighbourByDirection(Position::BOTTOM_CENTRE, false, nullptr));
}

TEST_F(FieldElementTest, CommandsNeedAHandler) {
    // Each line after FOOTER gives a tile's index and a command. A path entry is a name and a step
    // joined by a dash, and several are separated by a bar.
    GameField* board = CreateBoard("..\nFOOTER\n0,TAG:Door\n0,PATH:Alpha-2|Beta-0|Bad|Alpha-1\n");
    FieldElement* tile = board->GetElement(0, 0);
    EXPECT_EQ(tile->tags, (std::vector<std::string>{"Door"}));
    // Alpha is given twice and the later step, 1, replaces 2.
    EXPECT_EQ(tile->GetTutorialPathIndex("Alpha"), 1);
    EXPECT_EQ(tile->GetTutorialPathIndex("Beta"), 0);
    // An unknown name gives -1, which cannot be mistaken for a step because steps start at 0.
    EXPECT_EQ(tile->GetTutorialPathIndex("Gamma"), -1);
    // Each name appears once, and the entry without a step is dropped without disturbing its
    // neighbours.
    EXPECT_EQ(tile->GetPathNames(), (std::vector<std::string>{"Alpha", "Beta"}));

    engine::LogCapture log;
    FieldElement* bare = board->GetElement(1, 0);
    // Removes the handler from this one tile, so the commands have nobody to carry them out.
    engine::Destroy(bare->GetComponent<game::InitCommandHandler>());
    bare->HandleInitCommands({{game::TileCommandKey::TAG, "Lost"}});
    EXPECT_TRUE(log.Contains("Tried to handle Init Commands, but no InitCommandHandler component on " +
                             bare->gameObject()->name));
    // The commands are dropped and not kept for later; the log line is the only trace of them.
    EXPECT_TRUE(bare->tags.empty());
}

TEST_F(FieldElementTest, TutorialPathsAreGatheredAfterEveryLoad) {
    // Created before the board, because the paths are gathered into it during the load.
    auto* tutorial = engine::SceneObject::Create("Tutorial")->AddComponent<game::TutorialControl>();
    // Indices follow the text from its upper left, while rows count from the bottom. With three
    // columns, index 1 is tile 1, 1, index 3 is tile 0, 0 and index 4 is tile 1, 0. The steps are
    // listed as 2, 0, 1 on purpose.
    GameField* board = CreateBoard("...\n...\nFOOTER\n3,PATH:Walk-2\n1,PATH:Walk-0|Jump-5\n4,PATH:Walk-1\n");
    ASSERT_EQ(tutorial->pathInfo.size(), 2u);
    const auto* walk = tutorial->GetPath("Walk");
    ASSERT_TRUE(walk);
    ASSERT_EQ(walk->size(), 3u);
    // The tiles come out in order of their steps, not in the order of the footer lines.
    EXPECT_EQ((*walk)[0].get(), board->GetElement(1, 1));
    EXPECT_EQ((*walk)[1].get(), board->GetElement(1, 0));
    EXPECT_EQ((*walk)[2].get(), board->GetElement(0, 0));
}

TEST_F(FieldElementTest, RoundHookRunsEffectorsLastFirstAndCountsOnSpawnTiles) {
    GameField* board = CreateBoard("E.\n");
    FieldElement* spawn = board->GetElement(0, 0);
    FieldElement* plain = board->GetElement(1, 0);
    std::vector<std::string> journal;
    for (const char* label : {"first", "second"}) {
        auto* spy = engine::SceneObject::Create(label)->AddComponent<SpyEffector>();
        spy->journal = &journal;
        spy->label = label;
        // Init tells the effector its tile, and registering adds it to the tile's list; the test
        // does both because no pool or board does it here.
        spy->Init(spawn);
        spawn->RegisterFieldElementEffector(spy);
    }
    board->GameRoundComplete();
    // The last registered goes first. Walking backwards lets an effector leave the list during its
    // own call, as an expired effect does, without shifting those still to come.
    EXPECT_EQ(journal, (std::vector<std::string>{"second round", "first round"}));
    // The counters begin at 999, as the plain tile still shows, and a round adds one only on the
    // spawn tile, which the level text writes as E.
    EXPECT_EQ(spawn->turnsSinceLastSpawn, 1000);
    EXPECT_EQ(spawn->roundsSinceDeathHere, 1000);
    EXPECT_EQ(plain->turnsSinceLastSpawn, 999);
}

TEST_F(FieldElementTest, EffectorRoutinesRunOneAfterAnother) {
    GameField* board = CreateBoard(".\n");
    FieldElement* tile = board->GetElement(0, 0);
    std::vector<std::string> journal;
    for (const char* label : {"a", "b"}) {
        auto* spy = engine::SceneObject::Create(label)->AddComponent<SpyEffector>();
        spy->journal = &journal;
        spy->label = label;
        spy->Init(tile);
        tile->RegisterFieldElementEffector(spy);
    }
    auto* hero = CreateCharacter<game::PlayerStateControl, game::Player>("Hero");
    // The routine is kept this time, because both effectors take a frame and the turn may begin
    // only after the placing has ended.
    auto placing = tile->StartRoutine(tile->PlaceObject(hero->characterModelRef.get(), true, true));
    ASSERT_TRUE(StepUntil([&] { return !placing.IsRunning(); }, 10));
    auto turn = tile->StartRoutine(tile->CharacterTurnBegins());
    ASSERT_TRUE(StepUntil([&] { return !turn.IsRunning(); }, 10));
    // Routines run in order of registration, unlike the round hook, and each ends before the next
    // begins. Were they started together, both begin entries would come first.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a added begin", "a added end", "b added begin", "b added end",
                                        "a turn begin", "a turn end", "b turn begin", "b turn end"}));
    EXPECT_TRUE(Floor(tile)->hasItemOnMe);
}

TEST_F(FieldElementTest, MarkersComeFromTheEnvironmentsPools) {
    engine::TemplateBuilder indicatorTemplate("Indicator");
    indicatorTemplate.root()->AddComponent<game::TriggerStandard>();
    // Registered before the pool is instantiated, because the pool knows its indicator only by
    // this path.
    indicatorTemplate.Register("Prefabs/Test/Indicator");
    engine::TemplateBuilder poolTemplate("IndicatorPool");
    poolTemplate.root()->AddComponent<game::TriggerPool>()->triggerResourcePath = "Prefabs/Test/Indicator";
    auto* pool = engine::Instantiate(poolTemplate.Build())->GetComponent<game::TriggerPool>();
    // The tile is given no reference to this object or its pool, so it has to find them through
    // the environment by itself.
    auto* env = engine::SceneObject::Create("Environment")->AddComponent<game::EnvironmentControl>();
    env->targetIndicatorPool = pool;
    auto* marker = engine::SceneObject::Create("ActiveMarker")->AddComponent<game::TriggerActiveObject>();
    env->activeObjectFX = marker;

    GameField* board = CreateBoard("..\n");
    FieldElement* tile = board->GetElement(1, 0);
    tile->ShowTargetIndicator();
    ASSERT_TRUE(tile->IsShowingTargetIndicator());
    tile->ShowTargetIndicator();
    EXPECT_EQ(pool->triggerList.size(), 2u);  // one shown at a time: no new copy
    auto* hero = CreateCharacter<game::PlayerStateControl, game::Player>("Hero");
    Place(tile, hero->characterModelRef.get());
    tile->RemoveObject();
    // After an object has come and gone the indicator is off, so it does not outlast the situation
    // it was shown for.
    EXPECT_FALSE(tile->IsShowingTargetIndicator());

    engine::LogCapture log;
    // The tile is empty now, and a move that starts without a character is logged instead of being
    // carried out.
    tile->CharacterMoveInit();
    EXPECT_TRUE(
        log.Contains("FieldElement does not contain attached FieldObject... How did this get called?"));
    // Switched on by hand, so that the move has an active marker to turn off.
    marker->Activate();
    Place(tile, hero->characterModelRef.get());
    tile->CharacterMoveInit();
    // The floor mark goes as soon as the character starts its move, while the marker may need
    // several steps to switch off.
    EXPECT_FALSE(Floor(tile)->hasItemOnMe);
    EXPECT_TRUE(StepUntil([&] { return !marker->isActivated; }, 10));
}

TEST_F(FieldElementTest, ReloadCleansUpPickupsAndEffectorsOnce) {
    GameField* board = CreateBoard(".\n");
    FieldElement* tile = board->GetElement(0, 0);
    engine::Ref<TestPickup> pickup = Pickup(tile, 0.2f);
    engine::Ref<game::FieldElementEffector> stun =
        tile->AddPersistentEffectToTile(game::PersistentEffectType::Stun, 3);
    board->LoadLevelFile(WriteLevel("Again", ".\n"));
    // Loading again destroys the pickup, but the pooled effector has to survive: it leaves the old
    // tile, and its object is switched off for reuse.
    EXPECT_FALSE(pickup);
    ASSERT_TRUE(stun);
    EXPECT_TRUE(StepUntil([&] { return !stun->gameObject()->activeSelf(); }, 10)) << "back in its pool";
}
