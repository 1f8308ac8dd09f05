// Tests of the board objects the terrain creates: their creation at the end of the build frame, the blast
// that chains, who gets the drops in hand, the gem crate's bucket, the mine's countdown and ring, the
// ward's outsider-only blast and the pot plant on Easy.
#include <gtest/gtest.h>

#include "avatars/DestructibleBarrier.h"
#include "board/triggers/TriggerStandard.h"
#include "combat/Projectile.h"
#include "enemies/DestructibleBarrierKinds.h"
#include "enemies/DestructibleGemCrateStateControl.h"
#include "enemies/EnemyBoard.h"
#include "enemies/FieldElementEffectorMineProximity.h"
#include "enemies/FieldElementEffectorPsychicWard.h"
#include "enemies/HoverMineStateControl.h"
#include "enemies/PotPlantStateControl.h"
#include "enemies/PsychicWardStateControl.h"
#include "enemies/TerrainObjectBoard.h"
#include "engine/core/Log.h"
#include "items/PickupControl.h"
#include "save/SaveControl.h"

namespace enemy_tests {
namespace {

// Builds small boards from letter maps, lets a frame end so that the terrain places its objects,
// then sets off blows, blasts and end phases and checks health, tiles and lists. The last line of
// a map is row 0, so positions count from the bottom left. Most tests call Build and fetch the
// placed object by its tile; those that look at the creation itself call CreateBoard and step by
// hand. Damage and end phases run as routines over several frames, so a Step has to come between
// an action and its checks. Derived fixtures add the gem buckets, the mine and the case tables.
class BoardObjectsTest : public TerrainObjectBoard {};

TEST_F(BoardObjectsTest, TerrainObjectsAppearAtTheEndOfTheBuildFrameOnTheTurnListTurnedWhereTheKindSaysSo) {
    // Row 1 is written first, which puts the crate at (0, 1), the ward at (2, 1) and the mine at
    // (1, 0). The board is made without stepping, so the moment before the objects appear can be
    // checked.
    board = CreateBoard("G.W\n.M.");
    // The loop has to be there before the frame ends, because the three objects join its turn list
    // as they are created.
    loop = engine::SceneObject::Create("Loop")->AddComponent<TurnLoop>();
    EXPECT_EQ(CharacterView::On(Tile(0, 1)), nullptr) << "nothing before the frame ends";
    Step();
    auto* crate = ObjectAt<DestructibleGemCrateStateControl>(0, 1);
    auto* ward = ObjectAt<PsychicWardStateControl>(2, 1);
    auto* mine = ObjectAt<HoverMineStateControl>(1, 0);
    ASSERT_TRUE(crate && ward && mine);
    EXPECT_NEAR(crate->characterModelRef->transform().eulerAngles().y, 90.0f, 0.01f) << "the crate is turned";
    EXPECT_NEAR(mine->characterModelRef->transform().eulerAngles().y, 0.0f, 0.01f) << "the mine is not";
    EXPECT_TRUE(ward->suppressAppearFX) << "a ward that comes with the board skips its appear effect";
    EXPECT_EQ(loop->characterTurnList.size(), 3u);
    // The ward stands in the top right corner of a board 3 wide and 2 high. Of its three by three
    // square only columns 1 and 2 in rows 0 and 1 exist, which makes 4.
    EXPECT_EQ(ward->effectors.size(), 4u) << "one ward tile per tile of its square that the board has";
}

TEST_F(BoardObjectsTest, AMissingBoardObjectTemplateIsReportedWithItsPathAndTileAndTheTileStaysEmpty) {
    engine::LogCapture log;
    const std::string boardPath = RegisterBoardTemplate("Prefabs/Test/MooringBoard", "m");
    // The code 'm' is registered with the barge mooring's terrain, whose template the game does not ship.
    engine::TemplateLoader::Load<GameField>(boardPath)->FieldElementPrefabs.front()->terrain =
        FieldElement::TerrainType::BargeMooring;
    // The loaded template was changed before this call, so the board's tile already carries the
    // mooring terrain when the frame ends and its object is looked up.
    board = CreateBoard("m", boardPath);
    Step();
    EXPECT_TRUE(
        log.ContainsSubstring("no board object template at 'Prefabs/Terrain/BargeMooringStateControl'"));
    EXPECT_TRUE(log.ContainsSubstring("(0, 0)"));
    EXPECT_EQ(Tile(0, 0)->GetObject(), nullptr);
}

TEST_F(BoardObjectsTest, TerrainObjectPathsAndTheWarningForAValueOutsideTheEnumeration) {
    engine::LogCapture log;
    board = CreateBoard("#X.");
    EXPECT_EQ(Tile(0, 0)->resourceName(), "Prefabs/Terrain/SlumsCover");
    EXPECT_EQ(Tile(1, 0)->resourceName(), "Prefabs/Terrain/ExitPoint");
    EXPECT_EQ(Tile(2, 0)->resourceName(), "Prefabs/Terrain/FloorDefault");
    Tile(2, 0)->terrain = static_cast<FieldElement::TerrainType>(99);
    // This tile gave the same path before its terrain was changed, so the path alone does not show
    // that the fallback ran; the logged warning does.
    EXPECT_EQ(Tile(2, 0)->resourceName(), "Prefabs/Terrain/FloorDefault");
    EXPECT_TRUE(
        log.Contains("Unhandled Terrain Type in FieldElement resource path creator! using 'FloorDefault' as "
                     "fallback!!!!"));
}

TEST_F(BoardObjectsTest, ABarrelBlastChainsThroughItsNeighboursAndEachBlastIsDealtOnce) {
    Build("BBB\n...");
    // The hero at (1, 0) touches all three barrels, two of them diagonally, and so takes 8 from
    // each: 60 - 24 leaves 36. A blast dealt twice would leave less.
    PlayerStateControl* hero = PlacePlayer("Hero", 1, 0, 60);
    auto* first = ObjectAt<ExplosiveBarrelStateControl>(0, 1);
    auto* middle = ObjectAt<ExplosiveBarrelStateControl>(1, 1);
    auto* last = ObjectAt<ExplosiveBarrelStateControl>(2, 1);
    ASSERT_TRUE(first && middle && last);
    // Only the first barrel is killed by hand; the other two have to be set off by a neighbour's
    // blast, and the 64 steps give the chain time to run out.
    first->KillCharacter(nullptr, {}, SpecialDeathType::None, true);
    Step(64);
    for (auto* barrel : {first, middle, last}) {
        EXPECT_EQ(barrel->state, CharacterStateControl::State::Killed);
        EXPECT_TRUE(barrel->volumeDamageApplied());
    }
    // Each of the three blasts reaches the hero once.
    EXPECT_EQ(hero->currHealth, 60 - 3 * 8);
}

// One blast setting and whom it should reach. The range is a half width: 1 covers three by three
// tiles, 2 covers five by five.
struct SquareCase {
    const char* name;
    int range;
    int damage;
    bool besideHit;
    bool cornerHit;
};
class BlastSquareTest : public BoardObjectsTest, public testing::WithParamInterface<SquareCase> {};

TEST_P(BlastSquareTest, TheBlastCoversTheSquareOfItsHalfWidth) {
    Build(".....\n.....\n..B..\n.....\n.....");
    auto* barrel = ObjectAt<ExplosiveBarrelStateControl>(2, 2);
    ASSERT_TRUE(barrel);
    // Range and damage are replaced before the kill, since the blast is dealt as a result of it.
    barrel->splashDamageRange = GetParam().range;
    barrel->splashDamage = GetParam().damage;
    // The corner hero is two columns and two rows from the barrel at (2, 2), so only range 2
    // reaches it. The other hero is one column and one row away and is within both ranges.
    PlayerStateControl* corner = PlacePlayer("Corner", 0, 0, 30);
    PlayerStateControl* beside = PlacePlayer("Beside", 1, 1, 30);
    barrel->KillCharacter(nullptr, {}, SpecialDeathType::None, true);
    Step(8);
    // Compares only whether health was lost, so the cases do not depend on the exact amount.
    EXPECT_EQ(beside->currHealth < 30, GetParam().besideHit);
    EXPECT_EQ(corner->currHealth < 30, GetParam().cornerHit);
}
// The last case keeps the wide range but deals 0, which shows that being in reach costs nothing by
// itself. The names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Ranges, BlastSquareTest,
                         testing::Values(SquareCase{"ThreeByThree", 1, 8, true, false},
                                         SquareCase{"FiveByFive", 2, 8, true, true},
                                         SquareCase{"NoBlastAtZeroDamage", 2, 0, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The drops' receiver: who struck, from where, and on which difficulty.
class ReceiverBarrier : public DestructibleBarrierStateControl {
public:
    using DestructibleBarrierStateControl::gameIsEasy;
};
// One blow against a crate: which object is passed as the killer, how far from the crate it came,
// the difficulty, and whether the hero should get the drops.
struct ReceiverCase {
    const char* name;
    enum Killer { HeroItself, HeroShot, HeroWeapon, Nobody } killer;
    float distance;
    bool easy;
    bool received;
};
class ReceiverTest : public BoardObjectsTest, public testing::WithParamInterface<ReceiverCase> {};

TEST_P(ReceiverTest, TheReceiverIsDecidedByTheBlowItsDistanceAndTheDifficulty) {
    const ReceiverCase& c = GetParam();
    Build("...");
    auto* crate = Place<ReceiverBarrier, DestructibleBarrier>("Crate", 0, 0, 5);
    // Sets the crate's own flag, which ReceiverBarrier makes public, so the saved difficulty need
    // not be touched.
    crate->gameIsEasy = c.easy;
    PlayerStateControl* hero = PlacePlayer("Hero", 1, 0);
    Arm(hero, 5, true);  // a ranged hero: its own weapon earns nothing up close
    auto* shot = engine::SceneObject::Create("Shot")->AddComponent<Projectile>();
    // The shot is only linked to the hero here, so the crate has to follow this link to find who
    // gets the drops.
    shot->sourceCharacter = hero;
    // The casts bring the branches to one pointer type, which a conditional expression needs.
    engine::Component* killer = c.killer == ReceiverCase::HeroItself ? static_cast<engine::Component*>(hero)
                                : c.killer == ReceiverCase::HeroShot ? shot
                                : c.killer == ReceiverCase::HeroWeapon
                                    ? static_cast<engine::Component*>(hero->weapon.get())
                                    : nullptr;
    // The hero stays on tile (1, 0) in every case; only this origin of the blow moves, measured
    // along x from the crate's model. Distance is therefore judged by the point passed in.
    const engine::Vec3 from =
        crate->characterModelRef->transform().position() + engine::Vec3{c.distance, 0, 0};
    EXPECT_EQ(crate->DecideReceiver(killer, from), c.received ? hero : nullptr);
}
// Read the cases in pairs. A shot from 1.4 earns the drops and one from 3.0 does not, unless the
// game is on Easy. The hero itself as killer earns them on Easy from 3.0, but for this ranged hero
// not even from 1.0 otherwise. The weapon as killer earns nothing, even on Easy.
INSTANTIATE_TEST_SUITE_P(
    Blows, ReceiverTest,
    testing::Values(ReceiverCase{"ShotFromTheNextTile", ReceiverCase::HeroShot, 1.4f, false, true},
                    ReceiverCase{"ShotFromAfar", ReceiverCase::HeroShot, 3.0f, false, false},
                    ReceiverCase{"ShotFromAfarOnEasy", ReceiverCase::HeroShot, 3.0f, true, true},
                    ReceiverCase{"PowerOnEasy", ReceiverCase::HeroItself, 3.0f, true, true},
                    ReceiverCase{"PowerOnNormal", ReceiverCase::HeroItself, 1.0f, false, false},
                    ReceiverCase{"WeaponAttack", ReceiverCase::HeroWeapon, 1.0f, true, false},
                    ReceiverCase{"NoKiller", ReceiverCase::Nobody, 0.0f, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardObjectsTest, AMeleeHeroThatStrikesFromTheNextTileOutsideEasyGetsTheDrops) {
    Build("...");
    auto* crate = Place<ReceiverBarrier, DestructibleBarrier>("Crate", 0, 0, 5);
    PlayerStateControl* hero = PlacePlayer("Hero", 1, 0);
    Arm(hero, 5, false);
    const engine::Vec3 at = crate->characterModelRef->transform().position();
    // The hero itself is the killer, as in the PowerOnNormal case above, but armed for melee: from
    // 1 away it gets the drops, from 2 away it does not.
    EXPECT_EQ(crate->DecideReceiver(hero, at + engine::Vec3{1, 0, 0}), hero);
    EXPECT_EQ(crate->DecideReceiver(hero, at + engine::Vec3{2, 0, 0}), nullptr);
}

class GemCrateTest : public BoardObjectsTest {
protected:
    DestructibleGemCrateStateControl* Crate(int col) {
        return Place<DestructibleGemCrateStateControl, GemCrate>("Crate" + std::to_string(col), col, 0, 5);
    }
    // Call this before SetGemColour, which draws from these buckets. Crates take from the current
    // bucket; the default one matters when a colour has no entry there. The returned control lets
    // a test read what is left.
    PickupControl* Pickups(std::vector<GemSpawn> current, std::vector<GemSpawn> defaults = {}) {
        auto* control = engine::SceneObject::Create("Pickups")->AddComponent<PickupControl>();
        control->currentShardBucket = std::move(current);
        control->defaultShardBucket = std::move(defaults);
        return control;
    }
};

TEST_F(GemCrateTest, CratesShareTheBucketFiveFiveTwoAndAFourthRemovesItself) {
    Build("....");
    PickupControl* control = Pickups({{GemColour::Red, 12}});
    // Ref handles, unlike plain pointers, turn false once their object is destroyed, which is how
    // the fourth crate's removal is checked.
    std::vector<engine::Ref<DestructibleGemCrateStateControl>> crates;
    for (int i = 0; i < 4; ++i) crates.emplace_back(Crate(i));
    engine::LogCapture log;
    // A crate takes at most five gems: 12 becomes 7, then 2, the third crate takes those 2, and
    // the fourth finds 0 and removes itself.
    for (auto& crate : crates) crate->SetGemColour("Red");
    EXPECT_EQ(crates[0]->numGemsSpawn, 5);
    EXPECT_EQ(crates[1]->numGemsSpawn, 5);
    EXPECT_EQ(crates[2]->numGemsSpawn, 2);
    EXPECT_EQ(control->currentShardBucket[0].amount, 0);
    EXPECT_FALSE(crates[3]) << "the empty crate is gone";
    EXPECT_EQ(Tile(3, 0)->GetObject(), nullptr);
    EXPECT_TRUE(log.Contains("no Red shards available, destroying crate"));
    for (const auto& c : loop->characterTurnList) EXPECT_NE(c.Raw(), crates[3].Raw());
}

TEST_F(GemCrateTest, ARemovedCrateLeavesTheRestOfTheBucketAlone) {
    Build("..");
    // Two entries share the colour. The crate meets the empty one first and is removed; it must
    // not go on to draw from the second, which keeps its 4.
    PickupControl* control = Pickups({{GemColour::Red, 0}, {GemColour::Red, 4}});
    engine::LogCapture log;
    Crate(0)->SetGemColour("Red");
    EXPECT_EQ(control->currentShardBucket[1].amount, 4);
}

TEST_F(GemCrateTest, AColourOnlyInTheDefaultBucketIsAddedAndAnUnknownNameIsReported) {
    Build("..");
    PickupControl* control = Pickups({}, {{GemColour::Blue, 3}});
    engine::LogCapture log;
    auto* crate = Crate(0);
    // Blue is first copied into the empty current bucket and then drawn from there. The crate
    // takes all 3, so the new entry stays in the list with 0 left.
    crate->SetGemColour("Blue");
    ASSERT_EQ(control->currentShardBucket.size(), 1u);
    EXPECT_EQ(crate->numGemsSpawn, 3);
    EXPECT_EQ(control->currentShardBucket[0].amount, 0);
    // An unknown name is logged and changes nothing, so the crate is still blue from the call
    // before.
    crate->SetGemColour("Mauve");
    EXPECT_EQ(crate->gemColour, GemColour::Blue);
    EXPECT_TRUE(log.ContainsSubstring("GEM_COL value 'Mauve' names no gem colour"));
}

class MineTest : public BoardObjectsTest {
protected:
    // The mine sits in the middle of a three by three board, so every other tile is next to it. If
    // it is missing, the fatal check makes GoogleTest skip the test body, and the tests can use
    // the pointer without checking it.
    void SetUp() override {
        BoardObjectsTest::SetUp();
        Build("...\n.M.\n...");
        mine = ObjectAt<HoverMineStateControl>(1, 1);
        ASSERT_TRUE(mine);
    }
    // Runs the mine's end phase directly, so one call counts as one of its turns without a turn
    // loop taking part.
    void EndTurn() {
        mine->StartRoutine(mine->EndPhaseCoroutine());
        Step(4);
    }
    HoverMineStateControl* mine = nullptr;
};

TEST_F(MineTest, TheMineShowsReadyToBlowAfterItsFifthTurnAndBlowsAfterItsSixthWithoutArmour) {
    PlayerStateControl* hero = PlacePlayer("Hero", 0, 0, 30);
    EnemyStateControl* foe = PlaceEnemy<EnemyPathFinder>("Foe", 2, 2, 30);
    auto* avatar = dynamic_cast<HoverMine*>(mine->characterModelRef.get());
    ASSERT_TRUE(avatar);
    // Five end phases bring the mine to its warning while it is still on the board; the sixth sets
    // it off. Each character then loses 10 of its 30.
    for (int i = 0; i < 5; ++i) EndTurn();
    EXPECT_TRUE(avatar->fxOnReadyToBlow->isActivated);
    EXPECT_FALSE(mine->HasLeftBoard());
    EndTurn();
    EXPECT_EQ(mine->state, CharacterStateControl::State::Killed);
    EXPECT_EQ(hero->currHealth, 20) << "the mine's blast ignores armour";
    EXPECT_EQ(foe->currHealth, 20) << "everyone in the square is hit";
}

TEST_F(MineTest, OnlyACharacterHostileToTheMineSetsOffItsRing) {
    // Two tiles get a collectible and the ring then has two effectors. The foe and the hero are
    // placed on these same two tiles below.
    Put(0, 0, CollectibleType::Melee);
    Put(2, 0, CollectibleType::Melee);
    mine->InitAfterGrid();
    ASSERT_EQ(mine->effectors.size(), 2u);
    mine->InitAfterGrid();
    EXPECT_EQ(mine->effectors.size(), 2u) << "a second call keeps the ring";
    EnemyStateControl* foe = PlaceEnemy<EnemyPathFinder>("Foe", 0, 0, 30);
    Step(2);
    EXPECT_FALSE(mine->HasLeftBoard()) << "enemies do not count the mine as hostile";
    engine::LogCapture log;
    // The hero enters the other ring tile while the foe still stands on its own, so the explosion
    // can only be put down to the hero.
    PlayerStateControl* hero = PlacePlayer("Hero", 2, 0, 30);
    Step(4);
    EXPECT_EQ(mine->state, CharacterStateControl::State::Killed);
    EXPECT_TRUE(mine->effectors.empty()) << "the ring goes with the mine";
    EXPECT_TRUE(Tile(0, 0)->fieldElementEffectors.empty());
    EXPECT_EQ(hero->currHealth, 20);
    // The foe did not set the mine off but is caught in the blast all the same: 30 - 10.
    EXPECT_EQ(foe->currHealth, 20);
}

TEST_F(MineTest, AnExplodingMineFiresItsKilledEffectOnceAndCannotBlowTwice) {
    auto* fx = engine::SceneObject::Create("Boom")->AddComponent<TriggerStandard>();
    int fired = 0;
    fx->activateEvents.Add([&fired] { ++fired; });
    mine->killedFX = fx;
    mine->Explode(true);
    // Called again before any frame has passed, so the second call comes before a later step could
    // have cleared the mine away.
    mine->Explode(true);
    Step(2);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(mine->state, CharacterStateControl::State::Killed);
}

TEST_F(BoardObjectsTest, AWardsBlastHurtsOnlyOutsidersAndItsSquareAfflictsOnlyItsTargetRace) {
    Build("....\n.W..\n....");
    auto* ward = ObjectAt<PsychicWardStateControl>(1, 1);
    ASSERT_TRUE(ward);
    ward->InitAfterGrid();
    // The ward at (1, 1) covers columns 0 to 2 in all three rows, which is nine tiles. A ring laid
    // twice would show 18. Column 3 stays outside, and that is where both enemies start.
    EXPECT_EQ(ward->effectors.size(), 9u) << "exactly one ring of nine";
    EXPECT_FALSE(ward->persistentStateControl->HasEffect(PersistentEffectType::Fire))
        << "the ward spares itself";
    // Placed outside the square first (their race is set after placement), then walked in.
    EnemyStateControl* outsider = PlaceEnemy<EnemyPathFinder>("Outsider", 3, 0, 30, CharacterRace::OUTSIDER);
    EnemyStateControl* machine = PlaceEnemy<EnemyPathFinder>("Machine", 3, 2, 30, CharacterRace::CYBER);
    MoveTo(outsider, 0, 0);
    MoveTo(machine, 2, 0);
    Step(2);
    EXPECT_TRUE(outsider->persistentStateControl->HasEffect(PersistentEffectType::Fire));
    EXPECT_FALSE(machine->persistentStateControl->HasEffect(PersistentEffectType::Fire));
    // Read right before the blast, so health lost to the square's fire up to then is not counted
    // as blast damage.
    const int outsiderBefore = outsider->currHealth;
    ward->KillCharacter(nullptr, {}, SpecialDeathType::None, true);
    Step(4);
    EXPECT_LT(outsider->currHealth, outsiderBefore);
    EXPECT_EQ(machine->currHealth, 30);
    EXPECT_TRUE(Tile(0, 0)->fieldElementEffectors.empty());
}

TEST_F(BoardObjectsTest, APotPlantOnEasyStartsWithFiveMoreHealthAndShrugsOffBlowsWhileInvincible) {
    // Has to come before Build, because the plant gets its extra health when it is created: 10 + 5
    // = 15.
    SaveControl::instance()->SetDifficulty(SaveControl::Difficulty::Easy);
    Build("p.");
    auto* plant = ObjectAt<PotPlantStateControl>(0, 0);
    ASSERT_TRUE(plant);
    EXPECT_EQ(plant->currHealth, 15);
    EXPECT_EQ(plant->currMaxHealth(), 15);
    // The plant is invincible from its creation, without the test asking for it. The same blow of
    // 6 is given twice: now it costs nothing, and once the flag is cleared it leaves 15 - 6 = 9.
    plant->StartRoutine(plant->ReceiveDamage(nullptr, {}, 6));
    Step(4);
    EXPECT_EQ(plant->currHealth, 15);
    plant->invincible = false;
    plant->StartRoutine(plant->ReceiveDamage(nullptr, {}, 6));
    Step(4);
    EXPECT_EQ(plant->currHealth, 9);
}

}  // namespace
}  // namespace enemy_tests
