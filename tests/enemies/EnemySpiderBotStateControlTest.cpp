// The spider bot's power step: a repair of 15 each when its side's damaged machines miss 15 or more in sum
// (a damaged weak spot always, power cores never, its own damage counted even when it may not heal itself),
// else a drain at every active player that costs one action in all, even when it starts with one left.
#include <gtest/gtest.h>

#include "EnemyBoard.h"
#include "combat/ProjectileObject.h"
#include "enemies/DestructibleBarrierKinds.h"
#include "enemies/EnemySpiderBotStateControl.h"
#include "engine/loc/Localization.h"

namespace enemy_tests {
namespace {

// The tests run the bot's special power routine on its own, outside any turn, and then read its
// counters, its remaining actions and the health of the machines around it. A test first draws a
// board, then calls Spider, then PowerStep, which works on the stored pointer. The loops call
// Spider once per case, so the pointer always refers to the latest bot.
class SpiderBotTest : public EnemyBoard {
protected:
    EnemySpiderBotStateControl* spider = nullptr;

    // The action count is set after Init, so every test starts from exactly two actions whatever
    // Init does. With 30 health the bot can miss 20 points in the repair table and still stand at
    // 10.
    void Spider(int col, int row) {
        spider = PlaceEnemy<EnemyPathFinder, EnemySpiderBotStateControl>("Spider", col, row, 30);
        Arm(spider, 1);
        spider->didPreloadCharacterModel = true;  // keeps the avatar made here, standing
        spider->preSpawned = true;
        spider->Init(Tile(col, row));
        spider->numActionsRemainThisTurn = 2;
    }
    // The limit of 64 * 20 = 1280 makes a routine that never ends fail instead of hanging. The
    // ASSERT returns only from this helper, so the caller's own checks still run after a failure.
    void PowerStep() {
        engine::RoutineHandle step = spider->StartRoutine(spider->DoSpecialPowers());
        ASSERT_TRUE(StepUntil([&] { return !step.IsRunning(); }, 64 * 20));
    }
};

TEST_F(SpiderBotTest, RepairsWhenTheDamagedMachinesMissEnoughElseDrains) {
    struct Case {
        const char* name;
        int allyMissing;
        int ownMissing;
        bool canHealSelf;
        bool weakSpot;
        bool repaired;
    };
    // The sum decides at 15: 14 drains and 15 repairs. In the third row the ally's 5 and the bot's
    // 10 reach it together. In the fourth row the bot misses 20, yet it drains, because the only
    // damaged machine is one it may not heal.
    const Case cases[] = {
        {"14 missing drains", 14, 0, false, false, false},
        {"15 missing repairs", 15, 0, false, false, true},
        {"own damage counts toward the sum", 5, 10, false, false, true},
        {"only its own damage, not healing itself, drains", 0, 20, false, false, false},
        {"only its own damage, healing itself, repairs", 0, 20, true, false, true},
        {"a damaged weak spot is always repaired", 0, 0, false, true, true},
    };
    for (const Case& c : cases) {
        Draw({"MMMMM", "MMMMM", "MMMMp"});
        Spider(0, 0);
        spider->canHealSelf = c.canHealSelf;
        spider->currHealth -= c.ownMissing;
        EnemyStateControl* ally = PlaceEnemy<EnemyPathFinder>("Ally", 2, 0, 40);
        ally->currHealth -= c.allyMissing;
        CharacterStateControl* spot = nullptr;
        if (c.weakSpot) {
            spot = Place<PowerCoreWeakSpotStateControl, Enemy>("WeakSpot", 3, 0, 10);
            // One missing point is far below 15, so a repair in this row can come only from the
            // weak spot rule.
            spot->currHealth = 9;
        }
        const int allyBefore = ally->currHealth;
        PowerStep();
        // Both counters are checked, so a step that repairs and drains at once fails, and so does
        // one that does neither.
        EXPECT_EQ(spider->repairsDone() > 0, c.repaired) << c.name;
        EXPECT_EQ(spider->drainShotsFired() > 0, !c.repaired) << c.name;
        if (c.repaired && c.allyMissing > 0) {
            // The repair stops at maximum health: an ally missing 15 goes from 25 to 40, while one
            // missing 5 goes from 35 to 40 and not to 50.
            EXPECT_EQ(ally->currHealth, std::min(allyBefore + 15, ally->currMaxHealth())) << c.name;
        }
        if (spot) {
            EXPECT_EQ(spot->currHealth, 10) << c.name;
        }
        EXPECT_EQ(spider->numActionsRemainThisTurn, 1) << c.name << ": the step costs one action";
    }
}

TEST_F(SpiderBotTest, PowerCoresAreNeverRepaired) {
    Draw({"MMMMM", "MMMMM", "MMMMp"});
    Spider(0, 0);
    EnemyStateControl* core = PlaceEnemy<EnemyPathFinder>("Core", 2, 0, 40);
    // An ordinary enemy becomes a core by its type alone. It misses 30 of 40, twice the needed
    // sum, so it would be repaired if cores counted.
    core->characterType = CharacterType::PowerCore;
    core->currHealth = 10;
    PowerStep();
    EXPECT_EQ(core->currHealth, 10);
    EXPECT_EQ(spider->repairsDone(), 0);
}

TEST_F(SpiderBotTest, ADrainReachesEveryActivePlayerForOneActionEvenWithOneLeft) {
    // With two actions, paying per target would leave less than the expected 1. With one action,
    // all three shots must still be fired and 0 remain.
    for (int actions : {2, 1}) {
        Draw({"MMMMM", "pMMMp", "MMpMM"});
        Spider(2, 1);
        spider->numActionsRemainThisTurn = actions;
        PowerStep();
        EXPECT_EQ(spider->drainShotsFired(), 3) << actions << " actions";
        EXPECT_EQ(spider->numActionsRemainThisTurn, actions - 1) << actions << " actions";
    }
}

TEST_F(SpiderBotTest, TheDrainEmptiesTheKindOfItsColourAndAllFourOnZeridid) {
    Draw({"MMM", "MMp"});
    Spider(0, 0);
    // The drain is created on a child of the weapon and handed to the bot directly, so its setup
    // can be checked without firing.
    auto* drain = engine::SceneObject::Create("Drain", spider->weapon->gameObject())
                      ->AddComponent<ProjectilePowerDrain>();
    spider->powerDrainProjectile = drain;
    spider->powerDrainType = CollectibleType::Ranged;
    spider->SetupPowerDrainAttack();
    EXPECT_EQ(drain->typesToDrain, std::vector<SpecialType>{SpecialType::Ranged});
    EXPECT_EQ(drain->drainText, engine::Localization::Get("Combat/PowerDrainRanged"));

    // Standing on zeridid after its walk: the pickup sets the colour, and the drain takes all four.
    Collectible* zeridid = Put(1, 1, CollectibleType::Zeridid);
    engine::RoutineHandle pickup =
        spider->StartRoutine(spider->PickupCollected(engine::Ref<Collectible>(zeridid)));
    ASSERT_TRUE(StepUntil([&] { return !pickup.IsRunning(); }, 64 * 5));
    spider->SetupPowerDrainAttack();
    const std::vector<SpecialType> all{SpecialType::Health, SpecialType::Melee, SpecialType::Ranged,
                                       SpecialType::Will};
    // The comparison is exact, so the setup must replace the earlier list: adding four kinds to
    // the Ranged entry would give five.
    EXPECT_EQ(drain->typesToDrain, all);
    EXPECT_EQ(drain->drainText, engine::Localization::Get("Combat/PowerDrainAll"));
}

}  // namespace
}  // namespace enemy_tests
