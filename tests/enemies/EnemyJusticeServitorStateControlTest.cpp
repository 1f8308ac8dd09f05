// The justice servitor: its armour against unpowered weapons, the pulse due in its fourth turn and every
// fourth after, draining all but the justice power of the players beside it, and its eyes of justice, which
// fire at a hostile in line from its second turn on, also while the pulse waits for someone to drain.
#include <gtest/gtest.h>

#include <string>

#include "BossBoard.h"
#include "combat/Projectile.h"
#include "enemies/EnemyJusticeServitorStateControl.h"
#include "powers/SpecialPower.h"

namespace enemy_tests {
namespace {

// Makes SetPowerCollected callable from the tests, which need powers with a known charge to drain.
class ChargedPower : public SpecialPower {
public:
    void Charge(int amount) { SetPowerCollected(amount); }
};

class ServitorTest : public BossBoard {
protected:
    EnemyJusticeServitorStateControl* Servitor(int col, int row) {
        auto* servitor =
            PlaceEnemy<EnemyPathFinder, EnemyJusticeServitorStateControl>("Servitor", col, row, 80);
        servitor->characterType = CharacterType::Justice_Servitor;
        SetUpBoss(servitor, col, row);
        return servitor;
    }
    // The power choice of each of `turns` turns: what it used, or "none".
    std::vector<std::string> Turns(EnemyJusticeServitorStateControl* servitor, int turns) {
        std::vector<std::string> out;
        for (int turn = 0; turn < turns; ++turn) {
            StartTurn(servitor);
            // powersUsed grows over the turns, so a turn used a power if the list got longer. Two
            // powers in one turn would show as the last one alone.
            const size_t before = servitor->powersUsed().size();
            Run(servitor, servitor->DoSpecialPowers());
            out.push_back(servitor->powersUsed().size() > before ? servitor->powersUsed().back() : "none");
        }
        return out;
    }
    static ChargedPower* Give(CharacterStateControl* c, int slot, int charge) {
        auto* p = engine::SceneObject::Create("Power", c->gameObject())->AddComponent<ChargedPower>();
        p->Charge(charge);
        c->specialPowers()[static_cast<size_t>(slot)] = p;
        return p;
    }
};

TEST_F(ServitorTest, UnpoweredWeaponsDoHalfRoundedUpPoweredOnesAndPowersDoItAll) {
    DrawRecorded({"....."});
    EnemyJusticeServitorStateControl* servitor = Servitor(2, 0);
    PlayerStateControl* hero = PlacePlayer("Hero", 0, 0);
    Weapon* weapon = Arm(hero, 5);
    auto* laser = engine::SceneObject::Create("Laser")->AddComponent<ProjectileLaser>();
    // The laser has no power flag of its own here: through its source character it is judged by
    // the hero's weapon, which is the flag the loop sets.
    laser->sourceCharacter = hero;
    auto* power = engine::SceneObject::Create("Power")->AddComponent<ChargedPower>();
    struct Case {
        engine::Component* source;
        bool powered;
        int damage, taken;
    };
    // Half rounded up: 7 gives 4, 1 gives 1 and 10 gives 5, so even a hit of 1 still hurts. A
    // power, or a hit with no source, is not halved.
    const Case cases[] = {{weapon, false, 7, 4}, {weapon, false, 1, 1}, {weapon, false, 10, 5},
                          {laser, false, 7, 4},  {weapon, true, 7, 7},  {laser, true, 7, 7},
                          {power, false, 7, 7},  {nullptr, false, 7, 7}};
    for (const Case& c : cases) {
        weapon->powerDisplayOn = c.powered;
        EXPECT_EQ(servitor->ArmouredDamage(c.source, c.damage), c.taken)
            << c.damage << " powered " << c.powered;
    }
    weapon->powerDisplayOn = false;
    // The same halving through a real hit: 7 becomes 4, and 80 - 4 = 76.
    Hit(servitor, 7, weapon);
    EXPECT_EQ(servitor->currHealth, 76);
}

TEST_F(ServitorTest, ThePulseComesInItsFourthTurnAndEveryFourthAfter) {
    DrawRecorded({"...", "...", "..."});
    EnemyJusticeServitorStateControl* servitor = Servitor(1, 1);
    // With 100 health this player outlives both pulses, 15 each: 100 - 30 = 70. Standing
    // diagonally beside the servitor, it also keeps the eyes from firing in the other turns.
    PlayerStateControl* beside = PlacePlayer("Beside", 2, 2, 100);
    EXPECT_EQ(Turns(servitor, 8), (std::vector<std::string>{"none", "none", "none", "PacificationPulse",
                                                            "none", "none", "none", "PacificationPulse"}));
    Step(64);
    EXPECT_EQ(beside->currHealth, 70);
}

TEST_F(ServitorTest, ThePulseHurtsAndDrainsEveryPowerButJusticeOfThoseBesideIt) {
    DrawRecorded({".....", ".....", "....."});
    EnemyJusticeServitorStateControl* servitor = Servitor(1, 1);
    PlayerStateControl* beside = PlacePlayer("Beside", 0, 0);
    PlayerStateControl* far = PlacePlayer("Far", 4, 2);
    // Slots 0, 2 and 4 are filled, slot 4 being the justice slot. Each holds a charge above zero,
    // so a drained one can be told from an untouched one.
    ChargedPower* hand = Give(beside, 0, 3);
    ChargedPower* mind = Give(beside, 2, 5);
    ChargedPower* justice = Give(beside, 4, 5);
    ChargedPower* farPower = Give(far, 0, 3);
    // Called directly, without the turn timer. 30 health less 15 leaves 15 beside the servitor;
    // the far player, three columns off, is untouched.
    Run(servitor, servitor->PowerDrain());
    EXPECT_EQ(beside->currHealth, 15);
    EXPECT_EQ(far->currHealth, 30);
    EXPECT_EQ(hand->powerCollected(), 0);
    EXPECT_EQ(mind->powerCollected(), 0);
    EXPECT_EQ(justice->powerCollected(), 5) << "the justice slot is never drained";
    EXPECT_EQ(farPower->powerCollected(), 3);
}

// The servitor is at 1,1 and InLine at 5,1 shares its row. OffLine at 4,2 is closer but on no
// common row, column or diagonal, so being nearer does not make it the target.
TEST_F(ServitorTest, ItsEyesFireFromItsSecondTurnOnAtAHostileInLineAndNotWithOneBeside) {
    DrawRecorded({".......", ".......", "......."});
    EnemyJusticeServitorStateControl* servitor = Servitor(1, 1);
    PlayerStateControl* inLine = PlacePlayer("InLine", 5, 1);
    PlacePlayer("OffLine", 4, 2);
    EXPECT_EQ(Turns(servitor, 3), (std::vector<std::string>{"none", "EyesOfJustice", "EyesOfJustice"}));
    Step(64);
    EXPECT_EQ(inLine->currHealth, 20);
    ASSERT_TRUE(inLine->persistentStateControl);
    EXPECT_TRUE(inLine->persistentStateControl->HasEffect(PersistentEffectType::Blind));
    EXPECT_EQ(servitor->RangedTarget(), inLine);
    // InLine has not moved: the neighbour alone turns the target into null.
    PlacePlayer("Beside", 2, 2);
    EXPECT_EQ(servitor->RangedTarget(), nullptr);
}

TEST_F(ServitorTest, WithThePulseDueAndNobodyBesideItTheEyesStillFire) {
    DrawRecorded({".......", ".......", "......."});
    EnemyJusticeServitorStateControl* servitor = Servitor(1, 1);
    PlacePlayer("InLine", 5, 1, 100);
    // Index 3 is the fourth turn, when the pulse first falls due. The 100 health keep the target
    // alive through the shots before and after it.
    std::vector<std::string> used = Turns(servitor, 6);
    EXPECT_EQ(used[3], "EyesOfJustice") << "the due pulse does not end the turn before the eyes";
    EXPECT_EQ(used[5], "EyesOfJustice");
    EXPECT_LE(servitor->drainTimer, 0) << "the pulse stays due";
}

}  // namespace
}  // namespace enemy_tests
