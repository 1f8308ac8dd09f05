// Kurtz: in his first turn the mutation of an organic ally comes before the injection, which waits for his
// next turn; a cursed player is never injected; what the serum gives below and at full health.
#include <gtest/gtest.h>

#include "BossBoard.h"
#include "enemies/EnemyKurtzStateControl.h"
#include "enemies/EnemyPathfinderKurtz.h"
#include "engine/content/TemplateLoader.h"
#include "support/EffectKinds.h"

namespace enemy_tests {
namespace {

class KurtzTest : public BossBoard {
protected:
    EnemyKurtzStateControl* Kurtz(int col, int row) {
        auto* kurtz = PlaceEnemy<EnemyPathfinderKurtz, EnemyKurtzStateControl>("Kurtz", col, row, 40,
                                                                               CharacterRace::ORGANIC);
        SetUpBoss(kurtz, col, row);
        return kurtz;
    }
    // The zombie the mutation makes: a plain enemy in the template the level would load.
    std::unique_ptr<testing_support::TemplateOverride> ZombieTemplate() {
        engine::TemplateBuilder b("EnemyZombieMeleeControl");
        auto* zombie = b.root()->AddComponent<EnemyStateControl>();
        zombie->characterType = CharacterType::ZombieMelee;
        zombie->maxHealth = 15;
        zombie->characterModelResourcePath = kFigure;
        b.root()->AddComponent<PersistentStateControl>();
        b.root()->AddComponent<EnemyPathFinder>();
        engine::LogCapture quiet;  // the game has no such template yet: the override says so
        return std::make_unique<testing_support::TemplateOverride>(
            "Prefabs/EnemyControl/EnemyZombieMeleeControl", engine::TemplateLoader::Clone(*b.Build(), true));
    }
};

TEST_F(KurtzTest, InHisFirstTurnHeMutatesAnAllyAndInjectsOnlyInTheNext) {
    DrawRecorded({"MMMM", "MMMM", "MMMM"});
    // Kept in a variable for the whole test: a discarded result would be destroyed at once, before
    // the mutation loads the zombie.
    auto zombieTemplate = ZombieTemplate();
    // The hero is next to Kurtz and not cursed, so the injection has a target in the first turn
    // too; it is the mutation that makes it wait.
    PlayerStateControl* hero = PlacePlayer("Hero", 0, 1);
    EnemyKurtzStateControl* kurtz = Kurtz(1, 1);
    engine::Ref<EnemyStateControl> orderly(
        PlaceEnemy<EnemyPathFinder>("Orderly", 2, 1, 20, CharacterRace::ORGANIC));
    StartTurn(kurtz);
    Run(kurtz, kurtz->DoSpecialPowers());
    ASSERT_EQ(kurtz->powersUsed().size(), 1u);
    EXPECT_STREQ(kurtz->powersUsed()[0], "ForcedMutation");
    EXPECT_TRUE(kurtz->turnEnded);
    EXPECT_EQ(orderly->state, CharacterStateControl::State::Killed) << "the ally is gone";
    EXPECT_EQ(session->KillsOf(orderly.get()), 1);
    // The zombie takes the ally's place: it is looked up on 2,1, the tile where the orderly stood.
    CharacterStateControl* zombie = Tile(2, 1)->GetCharacterStateControl();
    ASSERT_TRUE(zombie);
    EXPECT_EQ(zombie->characterType, CharacterType::ZombieMelee);
    EXPECT_LE(kurtz->turnsBeforeLethalInjection, 0) << "the injection stays due";
    EXPECT_FALSE(hero->persistentStateControl->HasEffect(PersistentEffectType::Cursed));

    StartTurn(kurtz);
    kurtz->didPower = false;  // as each evaluate pass begins
    Run(kurtz, kurtz->DoSpecialPowers());
    // Two entries in all: the mutation of the first turn and one injection, so the second turn
    // mutated nobody.
    EXPECT_EQ(kurtz->powersUsed().size(), 2u);
    EXPECT_STREQ(kurtz->powersUsed().back(), "LethalInjection");
    EXPECT_TRUE(hero->persistentStateControl->HasEffect(PersistentEffectType::Cursed));
    // The timer starts again at 3 once the injection has been given, whereas a blocked one leaves
    // it due.
    EXPECT_EQ(kurtz->turnsBeforeLethalInjection, 3);
}

TEST_F(KurtzTest, WithoutAZombieTemplateTheMutationWaitsAndTheAllyLives) {
    DrawRecorded({"MMMM", "MMMM", "MMMM"});
    // Points the zombie at a path with no template. The ally may be killed only once the template
    // is found, or he would be lost with nothing in his place.
    session->resourceOverride[CharacterType::ZombieMelee] = "Prefabs/EnemyControl/NoZombieHere";
    EnemyKurtzStateControl* kurtz = Kurtz(1, 1);
    // Keeps the injection from coming due, so an empty powersUsed speaks for the mutation alone.
    kurtz->turnsBeforeLethalInjection = 5;
    engine::Ref<EnemyStateControl> orderly(
        PlaceEnemy<EnemyPathFinder>("Orderly", 2, 1, 20, CharacterRace::ORGANIC));
    engine::LogCapture log;
    kurtz->turnsBeforeForcedMutation = 0;
    Run(kurtz, kurtz->DoSpecialPowers());
    EXPECT_TRUE(orderly);
    EXPECT_TRUE(kurtz->powersUsed().empty());
    EXPECT_TRUE(log.ContainsSubstring("the forced mutation waits"));
}

TEST_F(KurtzTest, ACursedPlayerIsNeverInjected) {
    DrawRecorded({"MMMM", "MMMM", "MMMM"});
    PlayerStateControl* hero = PlacePlayer("Hero", 0, 1);
    EnemyKurtzStateControl* kurtz = Kurtz(1, 1);
    hero->persistentStateControl->AddEffectToCharacter(PersistentEffectType::Cursed, false);
    ASSERT_TRUE(hero->persistentStateControl->HasEffect(PersistentEffectType::Cursed));
    // Due and with a player beside him, so the curse is the one thing that holds the injection
    // back. The attempt does not restart the timer.
    kurtz->turnsBeforeLethalInjection = 0;
    Run(kurtz, kurtz->DoSpecialPowers());
    EXPECT_TRUE(kurtz->powersUsed().empty());
    EXPECT_EQ(kurtz->turnsBeforeLethalInjection, 0) << "it waits, still due";
}

TEST_F(KurtzTest, TheSerumHealsHalfTheMaximumOrOverChargesAFullAllyByAQuarter) {
    struct Case {
        int maxHealth, bonus, health, amount;
        bool overCharge;
    };
    // Below full health the serum gives half the maximum, at full a quarter, both rounded up: 41
    // gives 20.5, so 21, or 10.25, so 11. With a bonus of 8 the maximum is 48 and a quarter is 12.
    // An ally at 40 of 41 still counts as wounded and gets all 21.
    const Case cases[] = {{40, 0, 10, 20, false},
                          {41, 0, 40, 21, false},
                          {40, 0, 40, 10, true},
                          {40, 8, 48, 12, true},
                          {41, 0, 41, 11, true}};
    DrawRecorded({"MM"});
    auto* ally = PlaceEnemy<EnemyPathFinder>("Ally", 0, 0);
    for (const Case& c : cases) {
        ally->maxHealth = c.maxHealth;
        ally->maxHealthBonus = c.bonus;
        ally->currHealth = c.health;
        // Starts false for each case, so a true from an earlier case cannot carry over.
        bool over = false;
        EXPECT_EQ(EnemyKurtzStateControl::SerumHeal(*ally, over), c.amount) << c.maxHealth << " " << c.health;
        EXPECT_EQ(over, c.overCharge);
    }
}

}  // namespace
}  // namespace enemy_tests
