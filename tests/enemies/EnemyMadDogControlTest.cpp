// Mad Dog in both forms: when his thugs concentrate their fire, the zeridid heal, the skull cannon's shots,
// the boss form's vomit below 60 % health (announced and paid for once), and the kill reported at his floor
// while his thugs fight on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BossBoard.h"
#include "combat/PersistentTargetedEffect.h"
#include "combat/ProjectileObject.h"
#include "enemies/EnemyMadDogControl.h"
#include "engine/content/Reflection.h"

class InfoEnemy : public game::Enemy {
public:
    std::vector<std::string> shown;
    // Records the text and does not call the base, so the test reads what would have been shown.
    void DisplayUIInfo(const std::string& info, bool) override { shown.push_back(info); }
};
VQZ_COMPONENT(InfoEnemy, game::Enemy) {}

namespace enemy_tests {
namespace {

class MadDogTest : public BossBoard {
protected:
    template <typename Form>
    Form* Dog(int col, int row, int health = 50, bool setUp = true) {
        auto* dog =
            PlaceEnemy<EnemyPathFinder, Form>("MadDog", col, row, health, CharacterRace::ORGANIC, 6.0f);
        dog->characterType = CharacterType::MadDog;
        // The floor and the thug types are set before SetUpBoss runs. The floor of 10 is what the
        // last test's 45 damage meets.
        dog->minimumHealth = 10;
        dog->concentrateFireTypes = {CharacterType::GhostThug};
        if (setUp) SetUpBoss(dog, col, row);
        return dog;
    }
    EnemyStateControl* Thug(int col, int row, float reach, bool ranged = true,
                            CharacterType type = CharacterType::GhostThug) {
        // Column and row go into the name, so thugs on different tiles are told apart: Thug42 and
        // Thug40.
        auto* thug = PlaceEnemy<EnemyPathFinder>("Thug" + std::to_string(col) + std::to_string(row), col, row,
                                                 20, CharacterRace::ORGANIC, reach);
        thug->characterType = type;
        Arm(thug, 2, ranged);
        return thug;
    }
    Projectile* Shot(const std::string& name) {
        return engine::SceneObject::Create(name)->AddComponent<ProjectileObject>();
    }
};

TEST_F(MadDogTest, ConcentrateFireNeedsTwoRangedThugsOfHisTypesAndTwoOfThemSeeingAHostile) {
    struct Case {
        const char* what;
        bool secondRanged;
        CharacterType secondType;
        float secondReach;
        bool third;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"two of his ranged thugs see a hostile", true, CharacterType::GhostThug, 3.0f, false, true},
        {"the second thug fights hand to hand", false, CharacterType::GhostThug, 3.0f, false, false},
        {"the second is not of his types", true, CharacterType::JackalThug, 3.0f, false, false},
        {"only one of the two sees a hostile", true, CharacterType::GhostThug, 0.5f, false, false},
        {"three qualify, two see", true, CharacterType::GhostThug, 0.5f, true, true},
    };
    for (const Case& c : cases) {
        // A new board for each case, so that no thug of an earlier case is counted.
        DrawRecorded({"MMMMMMM", "MMMMMMM", "MMMMMMM"});
        PlacePlayer("Hero", 6, 1);
        auto* dog = Dog<EnemyMadDogControl>(0, 1);
        Thug(4, 2, 3.0f);
        Thug(4, 0, c.secondReach, c.secondRanged, c.secondType);
        if (c.third) Thug(5, 0, 3.0f);
        EXPECT_EQ(dog->CheckConcentrateFireAndBuildTargetList(), c.expected) << c.what;
    }
}

TEST_F(MadDogTest, HeNeverOrdersConcentrateFireWithAHostileNextToHim) {
    for (bool adjacent : {true, false}) {
        DrawRecorded({"MMMMMMM", "MMMMMMM", "MMMMMMM"});
        PlacePlayer("Hero", 6, 1);
        // 1,2 touches 0,1 diagonally, and a diagonal neighbour is enough to stop the order.
        if (adjacent) PlacePlayer("Close", 1, 2);
        auto* dog = Dog<EnemyMadDogControl>(0, 1);
        // With these two powers off, an empty list means that neither took the place of the order.
        dog->canVomit = dog->canLaserEye = false;
        Thug(4, 2, 3.0f);
        Thug(4, 0, 3.0f);
        StartTurn(dog);
        dog->turnsBeforeConcentrateFire = 0;
        engine::LogCapture log;  // the thugs' test pistols have no projectile to show
        Run(dog, dog->DoSpecialPowers());
        EXPECT_EQ(dog->powersUsed(),
                  adjacent ? std::vector<std::string>{} : std::vector<std::string>{"ConcentrateFire"})
            << (adjacent ? "a hostile stands beside him" : "nobody beside him");
    }
}

// 30 + 10 = 40 with the text. At 50 of 50 there is nothing to heal and no text, but the tile is
// still counted.
TEST_F(MadDogTest, AZerididTileHealsTenWithItsTextBelowFullHealthAndSilentlyCountsAtFull) {
    struct Case {
        int health;
        int expectedHealth;
        std::vector<std::string> expectedText;
    };
    for (const Case& c : std::vector<Case>{{30, 40, {"+10 HP!"}}, {50, 50, {}}}) {
        DrawRecorded({"MMM", "MMM"});
        auto* dog = PlaceEnemy<EnemyPathFinder, EnemyMadDogControl, InfoEnemy>("MadDog", 0, 0, 50);
        dog->SetHealth(c.health);
        // Zeroed so that the 1 checked below is this tile's own.
        dog->roundZerididPoints = 0;
        dog->ZerididCollected(nullptr);
        EXPECT_EQ(dog->currHealth, c.expectedHealth);
        EXPECT_EQ(dog->roundZerididPoints, 1) << "the tile counts either way";
        EXPECT_EQ(static_cast<InfoEnemy*>(dog->characterModelRef.get())->shown, c.expectedText);
    }
}

// With 3 players and 2 shots the third player is spared; with 2 players and 3 shots the third shot
// stays inactive. Nobody is shot twice to use up the rest.
TEST_F(MadDogTest, TheSkullCannonShootsEachPlayerOnceInListOrderWithFireAndNoMoreShotsThanItHas) {
    struct Case {
        int players;
        int projectiles;
    };
    // Empty lists on either side fire nothing and index nothing.
    for (const Case& c : std::vector<Case>{{3, 2}, {2, 3}, {2, 0}, {0, 2}}) {
        DrawRecorded({"MMMMMMM", "MMMMMMM", "MMMMMMM"});
        // Kept in the order of placing, which is the order the shots are dealt in: hero i takes
        // shot i.
        std::vector<PlayerStateControl*> heroes;
        for (int i = 0; i < c.players; ++i)
            heroes.push_back(PlacePlayer("Hero" + std::to_string(i), 3 + i, 2));
        auto* dog = Dog<EnemyMadDogBossControl>(0, 0);
        for (int i = 0; i < c.projectiles; ++i) dog->skullCannonProjectiles.emplace_back(Shot("Skull"));
        Run(dog, dog->SkullCannon());
        for (int i = 0; i < c.projectiles; ++i) {
            Projectile* shot = dog->skullCannonProjectiles[i].get();
            if (i < c.players) {
                EXPECT_TRUE(shot->isActive) << "shot " << i;
                EXPECT_EQ(shot->targetCharacter(), heroes[i]) << "player " << i << " takes shot " << i;
            } else {
                EXPECT_FALSE(shot->isActive) << "no player left for shot " << i;
            }
        }
        // Shots may still be in the air when the routine ends, so health is read once none is
        // flying. With no shots the condition holds at once.
        ASSERT_TRUE(StepUntil([&] {
            for (const auto& shot : dog->skullCannonProjectiles)
                if (shot->IsFlying()) return false;
            return true;
        }));
        Step(8);
        for (int i = 0; i < c.players; ++i) {
            const bool shotAt = i < c.projectiles;
            EXPECT_EQ(heroes[i]->currHealth, shotAt ? 20 : 30) << "a shot deals 10: player " << i;
            auto* fire = heroes[i]->persistentStateControl->GetEffect(PersistentEffectType::Fire);
            EXPECT_EQ(fire != nullptr, shotAt) << "and sets it on fire: player " << i;
            // EXPECT_EQ lets the test go on after a failure, so the pointer is checked again
            // before use.
            if (fire && shotAt) {
                EXPECT_EQ(fire->GetMaxDuration(), 4);
            }
        }
    }
}

TEST_F(MadDogTest, TheBossFormVomitsOnlyBelowSixtyPercentAndAnnouncesAndPaysForItOnce) {
    struct Case {
        int health;
        bool vomits;
    };
    // Of 100 health, 60 is exactly 60 % and not below it, so he holds back; 59 is the first whole
    // number that lets him vomit.
    for (const Case& c : std::vector<Case>{{100, false}, {60, false}, {59, true}}) {
        DrawRecorded({"MMMMM", "MMMMM"});
        PlayerStateControl* hero = PlacePlayer("Hero", 2, 0);
        auto* dog = Dog<EnemyMadDogBossControl>(0, 0, 100);
        dog->projectileVomit = Shot("Vomit");
        dog->SetHealth(c.health);
        StartTurn(dog);
        // Due in all three cases, so health alone decides.
        dog->turnsBeforeVomit = 0;
        int captions = 0;
        dog->bannerEvents.Add([&captions](CharacterStateControl*, const std::string&, bool) { ++captions; });
        // Read after StartTurn, so the difference is what the vomit cost and not the turn's
        // refill.
        const int actions = dog->numActionsRemainThisTurn;
        Run(dog, dog->DoSpecialPowers());
        EXPECT_EQ(dog->powersUsed(),
                  c.vomits ? std::vector<std::string>{"Vomit"} : std::vector<std::string>{})
            << "at " << c.health << " health";
        EXPECT_EQ(captions, c.vomits ? 1 : 0) << "one caption";
        EXPECT_EQ(dog->numActionsRemainThisTurn, actions - (c.vomits ? 1 : 0)) << "one action";
        if (c.vomits) {
            EXPECT_EQ(dog->projectileVomit->targetCharacter(), hero);
            ASSERT_TRUE(StepUntil([&] { return !dog->projectileVomit->IsFlying(); }));
            Step(8);
            EXPECT_EQ(hero->currHealth, 10) << "the vomit deals 20";
        }
    }
}

TEST_F(MadDogTest, TheSkullCannonIsAnnouncedAndPaidForOnceBeforeHisFirstMove) {
    DrawRecorded({"MMMMM", "MMMMM"});
    PlacePlayer("Hero", 3, 1);
    auto* dog = Dog<EnemyMadDogBossControl>(0, 0);
    dog->skullCannonProjectiles.emplace_back(Shot("Skull"));
    StartTurn(dog);
    // The boss form's skull cannon runs on the laser eye's timer: at 0 it is due, and using it
    // sets the timer to subsequentTurnsBeforeLaserEye.
    dog->turnsBeforeLaserEye = 0;
    int captions = 0;
    dog->bannerEvents.Add([&captions](CharacterStateControl*, const std::string&, bool) { ++captions; });
    const int actions = dog->numActionsRemainThisTurn;
    // The whole pass is run rather than DoSpecialPowers alone, so a caption or an action charged
    // twice along the way would show.
    Run(dog, dog->EvaluateTurnPhaseCoroutine());
    EXPECT_EQ(dog->powersUsed(), std::vector<std::string>{"SkullCannon"});
    EXPECT_EQ(captions, 1);
    EXPECT_EQ(dog->numActionsRemainThisTurn, actions - 1);
    EXPECT_EQ(dog->turnsBeforeLaserEye, dog->subsequentTurnsBeforeLaserEye);
    EXPECT_TRUE(dog->evaluatedMovement) << "the pass goes on to his move";
}

TEST_F(MadDogTest, AtHisFloorBothFormsAreReportedKilledAtOnceAndHisThugsFightOn) {
    for (bool boss : {false, true}) {
        DrawRecorded({"MMMMM", "MMMMp"});
        // The casts give both arms of the conditional one type, the shared base.
        MadDogShared* dog = boss ? static_cast<MadDogShared*>(Dog<EnemyMadDogBossControl>(0, 1))
                                 : static_cast<MadDogShared*>(Dog<EnemyMadDogControl>(0, 1));
        EnemyStateControl* thug = Thug(3, 0, 3.0f);
        dog->characterModelRef->gameObject()->SetActive(true);
        // 50 - 45 would be 5, but the floor stops it at 10. Reaching the floor reports the kill,
        // while hiding his model is left to Despawn.
        Hit(dog, 45);
        EXPECT_EQ(dog->currHealth, 10);
        EXPECT_EQ(session->KillsOf(dog), 1);
        EXPECT_TRUE(dog->WaitsForDespawn());
        EXPECT_TRUE(dog->characterModelRef->gameObject()->activeSelf()) << "still on the board";
        // He leaves the turn list at once, though his figure still stands on the board; the thug's
        // entry must stay for it to go on taking turns.
        bool thugInList = false, dogInList = false;
        for (const auto& c : session->characterTurnList) {
            thugInList = thugInList || c.get() == thug;
            dogInList = dogInList || c.get() == dog;
        }
        EXPECT_FALSE(dogInList);
        EXPECT_TRUE(thugInList) << "his thugs fight on";
        // A further hit at the floor, and the despawn after it, must leave the count at 1: the
        // kill is reported when the floor is first reached.
        Hit(dog, 5);
        EXPECT_EQ(session->KillsOf(dog), 1);
        Run(dog, dog->Despawn());
        EXPECT_EQ(session->KillsOf(dog), 1) << "the despawn does not report him again";
        EXPECT_EQ(dog->state, CharacterStateControl::State::Killed);
        EXPECT_FALSE(dog->characterModelRef->gameObject()->activeSelf());
    }
}

}  // namespace
}  // namespace enemy_tests
