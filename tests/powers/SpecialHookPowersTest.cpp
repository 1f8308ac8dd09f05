// Hook powers: blood lust's one free action per killing action, the frenzy's one per action, the shock
// path's traps on the tiles stepped off, rampage's extra action, and reflect shot answering the reflection
// check once, and the chaos shield's effects on Malady's avatar.
#include <gtest/gtest.h>

#include "board/FieldElement.h"
#include "board/FieldElementEffectorPersistentEffect.h"
#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "combat/Projectile.h"
#include "enemies/StoryEnemyViews.h"
#include "engine/core/SceneObject.h"
#include "powers/PowerBoardFixture.h"
#include "powers/SpecialHookPowers.h"

using namespace game;

namespace {

// Malady's avatar as the shield sees it: counts the effects it is asked to show.
class ShieldSpyView : public testing_support::NullCharacterView, public MaladyView {
public:
    // The counters grow with each call and are never reset, so a repeated show or break would be
    // noticed too.
    int shown = 0, broken = 0;
    void ActivateSpecialScreen() override {}
    void DeactivateSpecialScreen() override {}
    // The co_return makes this a coroutine that ends as soon as it is run, so a caller waiting for
    // it goes straight on.
    engine::Routine FaceScreenForSpecialPower() override { co_return; }
    void ChaosShieldFXActivate() override { ++shown; }
    void ChaosShieldFXDeactivate() override { ++broken; }
};

// The tests call the hooks of a power themselves, in the order a turn would bring them, instead of
// playing a turn. The victims are therefore only arguments: nobody has to die, and the same enemy
// can be reported as killed several times.
class SpecialHookPowersTest : public testing_support::PowerBoardFixture {
protected:
    void SetUp() override {
        PowerBoardFixture::SetUp();
        MakeBoard(6, 3);
        hero = Place<PlayerStateControl>("Hero", 0, 1);
        // One action is the starting point of the counts below: 2 means one free action, 3 means
        // two.
        hero->numActionsRemainThisTurn = 1;
    }

    // Returns the duration of the first stun effect on the tile, or 0 if there is none. Effectors
    // of another class make the cast null and are passed over.
    int StunRounds(int col, int row) {
        for (const auto& e : Tile(col, row)->fieldElementEffectors)
            if (auto* effect = dynamic_cast<FieldElementEffectorPersistentEffect*>(e.get());
                effect && effect->type == PersistentEffectType::Stun)
                return effect->duration;
        return 0;
    }

    PlayerStateControl* hero = nullptr;
};

TEST_F(SpecialHookPowersTest, BloodLustGivesOneActionPerKillingActionAndFrenzyOnePerAction) {
    auto* victimA = Place<EnemyStateControl>("A", 3, 0);
    auto* victimB = Place<EnemyStateControl>("B", 3, 2);
    // Both variants run through the same steps. The lust goes 1, 2, 2: the kill after the wait for
    // input finds it spent. The frenzy goes 1, 2, 3, as the wait opens a new action with its own
    // reward.
    for (bool endless : {false, true}) {
        SCOPED_TRACE(endless ? "frenzy" : "lust");
        hero->numActionsRemainThisTurn = 1;
        auto* lust = Give<SpecialBloodLust>(hero, endless ? 1 : 0);
        lust->endless = endless;
        Run(lust->CharacterPowerActivated(), hero);
        ASSERT_TRUE(lust->IsActive());
        // One action kills two: one free action.
        Run(lust->CharacterKilled(victimA), hero);
        // No wait for input lies between the two kills, so they count as one action and the second
        // adds nothing.
        Run(lust->CharacterKilled(victimB), hero);
        EXPECT_EQ(hero->numActionsRemainThisTurn, 2);
        // The next wait for input announces it; the lust is spent, the frenzy goes on.
        hero->waitingForInputEvents.Invoke(hero);
        EXPECT_EQ(lust->IsActive(), endless);
        Run(lust->CharacterKilled(victimA), hero);
        EXPECT_EQ(hero->numActionsRemainThisTurn, endless ? 3 : 2);
        // For the lust this changes nothing, as it is already over; for the frenzy it is the
        // turn's end that stops it.
        Run(lust->CharacterTurnEnds(), hero);
        EXPECT_FALSE(lust->IsActive());
    }
}

TEST_F(SpecialHookPowersTest, BloodLustWaitsOverATurnWithoutAKill) {
    auto* victim = Place<EnemyStateControl>("A", 3, 0);
    auto* lust = Give<SpecialBloodLust>(hero);
    Run(lust->CharacterPowerActivated(), hero);
    // The turn passes without a kill, and the power must still be active in the next one, where
    // the first kill takes the actions from 1 to 2.
    Run(lust->CharacterTurnEnds(), hero);
    Run(lust->CharacterTurnBegins(), hero);
    ASSERT_TRUE(lust->IsActive());
    Run(lust->CharacterKilled(victim), hero);
    EXPECT_EQ(hero->numActionsRemainThisTurn, 2);
}

TEST_F(SpecialHookPowersTest, ShockPathTrapsTheTilesSteppedOffButNotTheFirstOrLast) {
    // The stun of 3 is laid before the move. The path's own trap lasts 2, as on (1,1), and must
    // not shorten it.
    Tile(2, 1)->AddPersistentEffectToTile(PersistentEffectType::Stun, 3);
    auto* path = Give<SpecialShockPath>(hero);
    Run(path->CharacterPowerActivated(), hero);
    // Three steps: (0,1) -> (1,1) -> (2,1) -> (3,1).
    for (int col = 1; col <= 3; ++col) {
        // The hero already stands on the new tile when the hook runs, so the trap belongs on the
        // tile of the step before.
        hero->characterFieldElement = Tile(col, 1);
        Run(path->CharacterMovement(), hero);
    }
    // Ends the move: the last tile stays free because the hero never stepped off it, and the power
    // is used up.
    Run(path->CharacterMovementCompleted(), hero);
    EXPECT_EQ(StunRounds(0, 1), 0) << "the starting tile";
    EXPECT_EQ(StunRounds(1, 1), 2);
    EXPECT_EQ(StunRounds(2, 1), 3) << "the longer trap stays";
    EXPECT_EQ(StunRounds(3, 1), 0) << "the tile it ends on";
    EXPECT_FALSE(path->IsActive()) << "one move only";
}

TEST_F(SpecialHookPowersTest, RampageGivesAnActionForItsTurnsWithoutAnEffectOrAWait) {
    auto* rampage = Give<SpecialRampage>(hero);
    rampage->duration = 1;
    // Read before the activation, so the check is on the difference and not on a fixed number of
    // actions.
    const int before = hero->numActionsRemainThisTurn;
    Run(rampage->CharacterPowerActivated(), hero, 2);
    EXPECT_EQ(hero->numActionsRemainThisTurn, before + 1) << "at once without an effect";
    Run(rampage->CharacterTurnEnds(), hero);
    EXPECT_FALSE(rampage->IsActive()) << "a duration of 1 ends with the activation turn";
}

TEST_F(SpecialHookPowersTest, AnArmedReflectShotTurnsBackOneShotThroughTheReflectionCheck) {
    auto* reflect = Give<SpecialReflectShot>(hero);
    auto* shot = engine::SceneObject::Create("Shot")->AddComponent<Projectile>();
    EXPECT_FALSE(hero->CheckProjectileReflection(shot)) << "not armed";
    Run(reflect->CharacterPowerActivated(), hero);
    EXPECT_TRUE(reflect->ShouldShowPowerDisplay());
    // This check has a side effect: a successful answer uses up the armed shot. It must be called
    // just once here, or the two checks below would no longer show who spent it.
    EXPECT_TRUE(hero->CheckProjectileReflection(shot));
    EXPECT_FALSE(reflect->IsActive());
    EXPECT_FALSE(hero->CheckProjectileReflection(shot));
}

TEST_F(SpecialHookPowersTest, HealingAmplifierNamesFiveTurnsAndTakesItsBonusBack) {
    auto* amp = Give<SpecialHealingAmplifier>(hero);
    amp->durationTurns = 3;
    EXPECT_EQ(amp->GetDurationString(), SpecialPower::FormatDurationString(5));
    const float before = hero->bonusHealthPerTile;
    Run(amp->CharacterPowerActivated(), hero);
    EXPECT_FLOAT_EQ(hero->bonusHealthPerTile, before + 1.0f);
    // Three turn ends match the durationTurns of 3. The last one ends the power and takes back the
    // 1.0 added at activation.
    for (int i = 0; i < 3; ++i) Run(amp->CharacterTurnEnds(), hero);
    EXPECT_FALSE(amp->IsActive());
    EXPECT_FLOAT_EQ(hero->bonusHealthPerTile, before);
}

TEST_F(SpecialHookPowersTest, TheChaosShieldShowsItsEffectsOnMaladyAndBreaksThemWithRealDamageOnly) {
    auto* malady = Place<EnemyStateControl, ShieldSpyView>("Malady", 4, 1);
    malady->characterType = CharacterType::Malady;
    // The cast holds because Place was given this view type two lines up.
    auto* view = static_cast<ShieldSpyView*>(malady->characterModelRef.get());
    auto* shield = Give<SpecialChaosShield>(malady);
    Run(shield->CharacterPowerActivated(), malady);
    EXPECT_EQ(view->shown, 1);
    EXPECT_TRUE(malady->immuneToPowers);
    // The event is raised by hand with the damage as its last argument. A hit of 0 leaves the
    // shield up; the hit of 3 breaks it and lifts the immunity with it.
    malady->receiveDamageEvents.Invoke(malady, nullptr, 0);
    EXPECT_EQ(view->broken, 0) << "no damage, no break";
    malady->receiveDamageEvents.Invoke(malady, nullptr, 3);
    EXPECT_EQ(view->broken, 1);
    EXPECT_FALSE(malady->immuneToPowers);
}

}  // namespace
