// The ranged and mind powers played in the training yard, headless by scripted input: each is put in the
// waiting hero's eye slot, opened from its power button and activated on the power screen, then aimed by a
// click on a raider's tile (the scatter shot re-aimed, cancelled with its cancel button and fired with its
// confirm button; the lucky shot spun on the seeded slot machine) and checked to its numbers.
#include <gtest/gtest.h>

#include <string>

#include "board/FieldElement.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/EnemyStateControl.h"
#include "characters/PersistentStateControl.h"
#include "combat/PersistentTargetedEffect.h"
#include "combat/WeaponRanged.h"
#include "e2e/LevelZeroDriver.h"
#include "e2e/TrainingYardPowerFixture.h"
#include "engine/content/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loc/Localization.h"
#include "engine/render/MediaSystems.h"
#include "engine/ui/RectTransform.h"
#include "hud/UISlotWheelControl.h"
#include "hud/UISpecialPower.h"
#include "hud/UITransitionGame.h"
#include "hud/UITransitionPower.h"
#include "hud/UITransitionSpecialCancel.h"
#include "hud/UITransitionSpecialConfirm.h"
#include "items/PickupControl.h"
#include "level/MasterControl.h"
#include "powers/PowerHud.h"
#include "powers/SpecialDartPowers.h"
#include "powers/SpecialEnergyChain.h"
#include "powers/SpecialGrenadePowers.h"
#include "powers/SpecialLuckyShot.h"
#include "powers/SpecialMindPowers.h"
#include "powers/SpecialPowerControl.h"
#include "powers/SpecialScatterShot.h"
#include "powers/SpecialShotPowers.h"
#include "save/ZQAchievements.h"
#include "support/GameWorldFixture.h"
#include "support/StartCardTimer.h"
#include "support/WorldFixture.h"

using namespace game;
using Driver = testing_support::LevelZeroDriver;
using E = PersistentEffectType;

namespace {

class RangedMindPowersPlaythroughTest : public testing_support::TrainingYardPowerFixture {
protected:
    // The drilled power in the eye slot; the yard is small, so the drill reaches every raider whatever the
    // template's reach.
    template <typename Power>
    Power* Equip(const std::string& name) {
        return TrainingYardPowerFixture::Equip<Power>(name, [](Power* power) {
            power->useWeaponRange = false;
            power->powerRange = 20;
        });
    }
    // The power opened and activated, and the first of its show played.
    bool Activate(SpecialPower* power) {
        if (!TrainingYardPowerFixture::Activate(power)) return false;
        Step(40);
        return true;
    }
    void Settle() { TrainingYardPowerFixture::Settle(30); }

    CharacterStateControl* Raider(int index = 0) {
        int n = 0;
        for (const auto& c : MasterControl::instance()->characterTurnList)
            if (auto* e = dynamic_cast<EnemyStateControl*>(c.get()); e && e->IsAlive() && n++ == index)
                return e;
        return nullptr;
    }
    static int Health(CharacterStateControl* c) { return c->currHealth; }
    static int Turns(CharacterStateControl* c, E type) {
        PersistentTargetedEffect* effect = c->persistentStateControl->GetEffect(type);
        return effect ? effect->GetMaxDuration() : 0;
    }
    void ClickButton(engine::SceneObject* panel) {
        engine::Vec3 corners[4];
        panel->FindChild("Panel/Button")->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        const engine::Vec2 at{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        engine::ScriptedInput::MouseMove(at);
        Step();
        engine::ScriptedInput::MouseDown(0, at);
        Step();
        engine::ScriptedInput::MouseUp(0, at);
        Step(2);
    }
};

TEST_F(RangedMindPowersPlaythroughTest, DartsGrenadesAndShotsAreAimedByClicksAndLandTheirNumbers) {
    engine::LogCapture log;
    StartYard();
    Driver driver([this] { Step(); });

    // The razor dart on a raider (a mutant): 0.8 × 10 and one turn of bleeding.
    auto* razor = Equip<SpecialIronDart>("SpecialIronDart");
    ASSERT_TRUE(razor);
    CharacterStateControl* raider = Raider(0);
    int before = Health(raider);
    ASSERT_TRUE(Activate(razor));
    driver.Click(raider->characterFieldElement.get());
    Settle();
    EXPECT_EQ(before - Health(raider), 8);
    EXPECT_EQ(Turns(raider, E::Bleed), 1);

    // The poison dart on a mutant reports its regeneration.
    auto* poison = Equip<SpecialPoisonDart>("SpecialPoisonDart");
    ASSERT_TRUE(poison && Activate(poison));
    raider = Raider(1);
    driver.Click(raider->characterFieldElement.get());
    Settle();
    EXPECT_EQ(achievements->activated, std::vector<std::string>{"poisonMutantRegen"});
    EXPECT_TRUE(raider->persistentStateControl->HasEffect(E::Regen));

    // The shock dart stuns two turns.
    auto* shock = Equip<SpecialShockDart>("SpecialShockDart");
    ASSERT_TRUE(shock && Activate(shock));
    raider = Raider(2);
    before = Health(raider);
    driver.Click(raider->characterFieldElement.get());
    Settle();
    EXPECT_EQ(before - Health(raider), 10);
    EXPECT_EQ(Turns(raider, E::Stun), 2);

    // The fire bomb with strength 8 on a mutant: 1.25 × 8.
    auto* bomb = Equip<SpecialFireBomb>("SpecialFireBomb");
    ASSERT_TRUE(bomb);
    hero->modSTR = 8;
    ASSERT_TRUE(Activate(bomb));
    raider = Raider(3);
    before = Health(raider);
    driver.Click(raider->characterFieldElement.get());
    Settle();
    EXPECT_EQ(before - Health(raider), 10);

    // The flechette shot: 1.75 × 10, three turns of bleeding.
    auto* flechette = Equip<SpecialFlechetteShot>("SpecialFlechetteShot");
    ASSERT_TRUE(flechette && Activate(flechette));
    raider = Raider(0);
    before = Health(raider);
    driver.Click(raider->characterFieldElement.get());
    Settle();
    EXPECT_EQ(before - Health(raider), 18) << "17.5 to even";
    EXPECT_EQ(Turns(raider, E::Bleed), 3);

    std::string errors;
    for (const auto& m : log.Messages())
        if (m.level == engine::LogLevel::Error) errors += m.text + "\n";
    EXPECT_EQ(errors, "");
}

TEST_F(RangedMindPowersPlaythroughTest, TheScatterShotIsReaimedCancelledForFreeThenConfirmed) {
    engine::LogCapture log;
    StartYard();
    Driver driver([this] { Step(); });
    auto* scatter = Equip<SpecialScatterShot>("SpecialScatterShot");
    ASSERT_TRUE(scatter && Activate(scatter));
    CharacterStateControl* first = Raider(0);
    CharacterStateControl* second = Raider(2);
    driver.Click(first->characterFieldElement.get());
    Step(20);
    ASSERT_TRUE(scatter->coneFX && scatter->coneFX->isActivated) << "the cone is drawn towards the pick";
    const size_t firstCone = scatter->shownMarkers();
    EXPECT_EQ(firstCone, scatter->currentAttackTargets().size()) << "a marker over every hostile in the cone";
    driver.Click(second->characterFieldElement.get());
    Step(20);
    bool secondInCone = false;
    for (const auto& c : scatter->currentAttackTargets()) secondInCone = secondInCone || c.get() == second;
    EXPECT_TRUE(secondInCone) << "the new pick moved the cone";

    // The cancel button: nothing paid.
    UITransitionSpecialCancel* cancel = UITransitionSpecialCancel::instance();
    ASSERT_TRUE(cancel && cancel->isActivated());
    ClickButton(cancel->gameObject());
    Settle();
    EXPECT_EQ(scatter->powerCollected(), scatter->powerCost);
    EXPECT_EQ(hero, Driver::WaitingPlayer()) << "the hero still has its actions";

    // Aimed again and fired with the confirm button: each hostile in the cone takes 5 … 19.
    ASSERT_TRUE(Activate(scatter));
    driver.Click(second->characterFieldElement.get());
    Step(20);
    std::vector<std::pair<CharacterStateControl*, int>> covered;
    for (const auto& c : scatter->currentAttackTargets()) covered.emplace_back(c.get(), Health(c.get()));
    UITransitionSpecialConfirm* confirm = UITransitionSpecialConfirm::instance();
    ASSERT_TRUE(confirm && confirm->isActivated());
    ClickButton(confirm->gameObject());
    Settle();
    EXPECT_EQ(scatter->powerCollected(), 0);
    ASSERT_FALSE(covered.empty());
    for (const auto& [c, was] : covered) {
        EXPECT_GE(was - Health(c), 5);
        EXPECT_LE(was - Health(c), 19);
    }
}

TEST_F(RangedMindPowersPlaythroughTest, TheLuckyShotSpinsTheSeededMachineAndTheMindPowersHitTheirNumbers) {
    StartYard();
    Driver driver([this] { Step(); });

    auto* lucky = Equip<SpecialLuckyShot>("SpecialLuckyShot");
    ASSERT_TRUE(lucky);
    if (!dynamic_cast<WeaponRanged*>(hero->weapon.get())) GTEST_SKIP() << "the first hero holds no gun";
    hero->roundRangedPoints = 4;
    hero->SetAttackScore(8);
    ASSERT_TRUE(Activate(lucky));
    CharacterStateControl* raider = Raider(0);
    int before = Health(raider);
    const size_t pickups = PickupControl::instance()->activePickups.size();
    engine::Random::Seed(30);
    driver.Click(raider->characterFieldElement.get());
    UISlotWheelControl* machine = UISlotWheelControl::instance();
    ASSERT_TRUE(machine);
    for (int frame = 0; frame < 64 * 20 && !Driver::WaitingPlayer(); ++frame) {
        if (machine->waitingForTap()) engine::ScriptedInput::KeyTap(engine::KeyCode::Return);
        Step();
    }
    Settle();
    const SlotMachineSpin& spin = lucky->lastSpin();
    EXPECT_EQ(before - Health(raider), spin.totalAttackDamage) << "the machine's damage, whatever it showed";
    int dropped = 0;
    for (const auto& [kind, count] : SpecialLuckyShot::Drops(SpecialLuckyShot::RewardFor(spin)))
        dropped += count;
    EXPECT_EQ(PickupControl::instance()->activePickups.size(), pickups + dropped);
    EXPECT_EQ(hero->roundRangedPoints, 0) << "the charged attack is used";

    // The energy chain from a raider through the others.
    auto* chain = Equip<SpecialEnergyChain>("SpecialEnergyChain");
    ASSERT_TRUE(chain && Activate(chain));
    raider = Raider(1);
    before = Health(raider);
    driver.Click(raider->characterFieldElement.get());
    Settle();
    EXPECT_EQ(before - Health(raider), 12) << "1.25 × 10 = 12.5, to even";

    // The overload on a mutant: 0.75 × 10 and no stun.
    auto* overload = Equip<SpecialOverload>("SpecialOverload");
    ASSERT_TRUE(overload && Activate(overload));
    raider = Raider(2);
    before = Health(raider);
    driver.Click(raider->characterFieldElement.get());
    Settle();
    EXPECT_EQ(before - Health(raider), 8);
    EXPECT_FALSE(raider->persistentStateControl->HasEffect(E::Stun));

    // The levitation with willpower 8: 1.25 × 8 past any armour.
    auto* levitate = Equip<SpecialLevitate>("SpecialLevitate");
    ASSERT_TRUE(levitate);
    hero->modWILL = 8;
    ASSERT_TRUE(Activate(levitate));
    raider = Raider(3);
    before = Health(raider);
    driver.Click(raider->characterFieldElement.get());
    Settle();
    EXPECT_EQ(before - Health(raider), 10);
}

}  // namespace
