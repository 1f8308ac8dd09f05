// The training yard played headless by scripted pointer input: each hero in turn takes aimed powers into
// their slots, opens each from its battle-HUD button, starts it from the power panel and aims it with a
// click on the target's tile; every power's effect is checked to its figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "board/FieldElement.h"
#include "characters/EnemyStateControl.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "combat/PersistentTargetedEffect.h"
#include "combat/PersistentTargetedEffectData.h"
#include "combat/Weapon.h"
#include "e2e/LevelZeroDriver.h"
#include "engine/content/Assets.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loc/Localization.h"
#include "engine/render/MediaSystems.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "hud/UISpecialPower.h"
#include "hud/UITransitionGame.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "hud/UITransitionPower.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "powers/SpecialPowerControl.h"
#include "powers/SpecialPowerSelectUnit.h"
#include "save/CharacterKeys.h"
#include "save/SaveControl.h"
#include "support/GameWorldFixture.h"
#include "support/LevelLaunch.h"
#include "support/WorldFixture.h"
#include "ui/screens/UIButtonSimpleAnim.h"

using namespace game;
using Driver = testing_support::LevelZeroDriver;

namespace {

class TrainingPowersPlaythroughTest : public testing_support::GameWorldFixture {
protected:
    static PlayerStateControl* Hero(PlayerType type) {
        for (const auto& c : MasterControl::instance()->characterTurnList)
            if (auto* p = dynamic_cast<PlayerStateControl*>(c.get()); p && p->playerType == type) return p;
        return nullptr;
    }
    static std::vector<EnemyStateControl*> Raiders() {
        std::vector<EnemyStateControl*> out;
        for (const auto& c : MasterControl::instance()->characterTurnList)
            if (auto* e = dynamic_cast<EnemyStateControl*>(c.get()); e && e->IsAlive()) out.push_back(e);
        return out;
    }
    static engine::Vec2 CentreOf(engine::SceneObject* object) {
        engine::Vec3 corners[4];
        object->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    void ClickScreen(engine::Vec2 at) {
        engine::ScriptedInput::MouseMove(at + engine::Vec2{3, 3});
        Step(4);
        engine::ScriptedInput::MouseMove(at);
        Step(4);
        engine::ScriptedInput::MouseDown(0, at);
        Step();
        engine::ScriptedInput::MouseUp(0, at);
        Step(2);
    }

    // Ends the turns of the others (reading any conversation) until `type` waits for input.
    bool WaitForHero(Driver& driver, PlayerType type) {
        for (int frame = 0; frame < 64 * 300; ++frame) {
            if (MasterControl::instance()->levelEnded()) return false;
            if (driver.ReadConversation()) continue;
            PlayerStateControl* waiting = Driver::WaitingPlayer();
            if (waiting && waiting->playerType == type) return true;
            if (waiting) engine::ScriptedInput::KeyTap(engine::KeyCode::E);
            Step();
        }
        return false;
    }

    // The power swapped into the hero's slot the way the power selection does (the save's slot, then the
    // level's check for swapped powers, which tells the HUD), charged; its reach opened to the whole yard so
    // the figures, not the start tiles, decide the test.
    SpecialPowerSelectUnit* Equip(PlayerStateControl* hero, int slot, const std::string& name) {
        SaveControl* save = SaveControl::instance();
        CharacterKeys::SetPlayerSpecialPower(*save, hero->playerType, slot, name, false);
        SpecialPowerControl* control = hero->specialPowerControl.get();
        control->CheckForSwappedPowers(hero);
        control->ChargeAllPowers();
        auto* power = dynamic_cast<SpecialPowerSelectUnit*>(hero->specialPowers()[slot].get());
        if (power) power->powerRange = 20;
        Step(2);
        return power;
    }

    // Through the HUD: the slot's button, the panel's activate button, then a click on the target's tile.
    // True once the power has run to its end.
    bool AimByClicks(Driver& driver, PlayerStateControl* hero, int slot, SpecialPowerSelectUnit* power,
                     CharacterStateControl* target) {
        hero->numActionsRemainThisTurn = std::max(hero->numActionsRemainThisTurn, 2);
        UISpecialPower* button = UITransitionGame::instance()->uiSpecialPowers[slot].get();
        if (!button || button->specialPower() != power) {
            ADD_FAILURE() << "the slot's button does not show " << power->gameObject()->name;
            return false;
        }
        UITransitionGame* hud = UITransitionGame::instance();
        if (!StepUntil(
                [&] {
                    return hud->isActivated() && button->isActive() && button->readyShown() &&
                           CentreOf(button->visual.get()).y > 10.0f;  // risen into view
                },
                64 * 5)) {
            ADD_FAILURE() << "the button of " << power->gameObject()->name << " never showed ready";
            return false;
        }
        ClickScreen(CentreOf(button->visual.get()));
        UITransitionPower* panel = UITransitionPower::instance();
        if (!panel || !panel->isActivated()) {
            ADD_FAILURE() << "the button of " << power->gameObject()->name << " opened no panel";
            return false;
        }
        Step(20);
        ClickScreen(CentreOf(panel->uiActivateButton->gameObject()));
        if (!StepUntil([&] { return power->isPicking(); }, 20)) {
            ADD_FAILURE() << power->gameObject()->name << " never started picking";
            return false;
        }
        Step(40);
        driver.Click(target->characterFieldElement.get());
        if (!StepUntil([&] { return !power->isPicking(); }, 30)) {
            ADD_FAILURE() << "the click did not choose a target for " << power->gameObject()->name;
            return false;
        }
        EXPECT_EQ(power->targetCharacter.get(), target) << power->gameObject()->name;
        // A kill may start a conversation: it is read on, as a player would.
        for (int frame = 0; frame < 64 * 20; ++frame) {
            if (driver.ReadConversation()) continue;
            if (!hero->activateRequestedSpecialPower && Driver::WaitingPlayer() == hero) return true;
            Step();
        }
        ADD_FAILURE() << power->gameObject()->name << " did not hand the turn back; waiting "
                      << (Driver::WaitingPlayer() ? Driver::WaitingPlayer()->gameObject()->name : "nobody")
                      << ", requested " << bool(hero->activateRequestedSpecialPower) << ", actions "
                      << hero->numActionsRemainThisTurn;
        return false;
    }

    // Every hit each character takes from now on, as dealt.
    void RecordHits() {
        for (const auto& c : MasterControl::instance()->characterTurnList) {
            CharacterStateControl* who = c.get();
            who->receiveDamageEvents.Add([this](CharacterStateControl* victim, engine::Component*,
                                                int dealt) { hits[victim].push_back(dealt); });
        }
    }

    std::map<CharacterStateControl*, std::vector<int>> hits;
};

TEST_F(TrainingPowersPlaythroughTest, EveryHeroAimsTheirPowersByClicksAndEachLandsItsFigures) {
    engine::LogCapture log;
    ASSERT_TRUE(testing_support::PlayLevel("Prefabs/LevelData/Training01"));
    Driver driver([this] { Step(); });
    auto* startCard = StepUntilTheStartCardWaits();
    ASSERT_TRUE(startCard);
    ClickScreen(CentreOf(startCard->continueButton.get()));
    ASSERT_TRUE(StepUntilTheTurnLoopRuns());
    PlayerStateControl* rose = Hero(PlayerType::Rose);
    PlayerStateControl* wolf = Hero(PlayerType::Wolf);
    PlayerStateControl* doc = Hero(PlayerType::Doc);
    PlayerStateControl* seven = Hero(PlayerType::Seven);
    ASSERT_TRUE(rose && wolf && doc && seven);
    std::vector<EnemyStateControl*> raiders = Raiders();
    ASSERT_EQ(raiders.size(), 4u);
    // Tough raiders and heroes, so the drill outlasts the raiders' turns in between.
    // The drill's raiders never shake off what the powers lay on them, so the figures do not hang on a roll.
    for (EnemyStateControl* r : raiders) {
        r->maxHealth = r->currHealth = 400;
        PersistentStateControl* effects = r->persistentStateControl.get();
        effects->cursedResistance = effects->timeBombResistance = effects->explodeResistance = -1.0f;
    }
    for (PlayerStateControl* h : {rose, wolf, doc, seven}) h->maxHealth = h->currHealth = 900;
    RecordHits();

    // ---- Rose ----
    ASSERT_TRUE(WaitForHero(driver, PlayerType::Rose));
    {
        // Sevenfold: attack 10 on four raiders: 5, 7, 9, 10, the chosen one last.
        SpecialPowerSelectUnit* strike = Equip(rose, 0, "SpecialSevenFoldStrike");
        ASSERT_TRUE(strike);
        rose->SetAttackScore(10);
        EnemyStateControl* chosen = raiders[0];
        hits.clear();
        ASSERT_TRUE(AimByClicks(driver, rose, 0, strike, chosen));
        std::vector<int> blows;
        for (EnemyStateControl* r : raiders) blows.insert(blows.end(), hits[r].begin(), hits[r].end());
        std::sort(blows.begin(), blows.end());
        EXPECT_EQ(blows, (std::vector<int>{5, 7, 9, 10}));
        EXPECT_EQ(hits[chosen], std::vector<int>{10});
    }
    {
        // Cannon fist: agility 8 on an organic raider: 12 and the splash of 2 on top.
        SpecialPowerSelectUnit* fist = Equip(rose, 1, "SpecialCannonFist");
        ASSERT_TRUE(fist);
        rose->modAGL = 8;
        EnemyStateControl* organic = raiders[1];
        organic->characterRace = CharacterRace::ORGANIC;
        hits.clear();
        ASSERT_TRUE(AimByClicks(driver, rose, 1, fist, organic));
        std::vector<int> taken = hits[organic];
        std::sort(taken.begin(), taken.end());
        EXPECT_EQ(taken, (std::vector<int>{2, 12}));
        organic->characterRace = CharacterRace::OUTSIDER;
    }
    {
        // Heal: scalar 1.5 on vitality 7 heals Wolf by 10.
        SpecialPowerSelectUnit* heal = Equip(rose, 2, "SpecialHeal");
        ASSERT_TRUE(heal);
        rose->modVIT = 7;
        wolf->currHealth = 500;
        ASSERT_TRUE(AimByClicks(driver, rose, 2, heal, wolf));
        EXPECT_EQ(wolf->currHealth, 510);
    }

    // ---- Wolf ----
    ASSERT_TRUE(WaitForHero(driver, PlayerType::Wolf));
    {
        // Death touch: cursed for 5 turns.
        SpecialPowerSelectUnit* touch = Equip(wolf, 3, "SpecialPowerDeathTouch");
        ASSERT_TRUE(touch);
        ASSERT_TRUE(AimByClicks(driver, wolf, 3, touch, raiders[2]));
        PersistentTargetedEffect* curse =
            raiders[2]->persistentStateControl->GetEffect(PersistentEffectType::Cursed);
        ASSERT_TRUE(curse);
        EXPECT_EQ(curse->GetMaxDuration(), 5);
    }
    {
        // Sticky bomb: strength 8 on a mutant raider carries 10 and lasts 2.
        SpecialPowerSelectUnit* bomb = Equip(wolf, 0, "SpecialStickyBomb");
        ASSERT_TRUE(bomb);
        wolf->modSTR = 8;
        ASSERT_EQ(raiders[3]->characterRace, CharacterRace::OUTSIDER);
        ASSERT_TRUE(AimByClicks(driver, wolf, 0, bomb, raiders[3]));
        PersistentTargetedEffect* fuse =
            raiders[3]->persistentStateControl->GetEffect(PersistentEffectType::TimeBomb);
        ASSERT_TRUE(fuse);
        EXPECT_EQ(fuse->GetMaxDuration(), 2);
        auto* data = dynamic_cast<TimeBombEffectData*>(fuse->customDataObject.get());
        ASSERT_TRUE(data);
        EXPECT_EQ(data->customDamage, 10);
    }

    {
        // Explosive touch: strength 7 gives a splash of 4 (3.5 halves to even).
        SpecialPowerSelectUnit* fuse = Equip(wolf, 0, "SpecialExplosiveTouch");
        ASSERT_TRUE(fuse);
        wolf->modSTR = 7;
        ASSERT_TRUE(AimByClicks(driver, wolf, 0, fuse, raiders[1]));
        PersistentTargetedEffect* burst =
            raiders[1]->persistentStateControl->GetEffect(PersistentEffectType::Explode);
        ASSERT_TRUE(burst);
        auto* data = dynamic_cast<ExplodeEffectData*>(burst->customDataObject.get());
        ASSERT_TRUE(data);
        EXPECT_EQ(data->splashDamage, 4);
    }
    {
        // Knockback punch: strength 9 lands 9 on the target, whether it slides or is stopped.
        SpecialPowerSelectUnit* punch = Equip(wolf, 0, "SpecialKnockbackPunch");
        ASSERT_TRUE(punch);
        wolf->modSTR = 9;
        hits.clear();
        ASSERT_TRUE(AimByClicks(driver, wolf, 0, punch, raiders[3]));
        ASSERT_FALSE(hits[raiders[3]].empty());
        EXPECT_EQ(hits[raiders[3]].front(), 9);
        ASSERT_TRUE(raiders[3]->characterFieldElement);
        EXPECT_EQ(raiders[3]->characterFieldElement->GetCharacterStateControl(), raiders[3])
            << "it stands where it landed";
    }

    // ---- Doc ----
    ASSERT_TRUE(WaitForHero(driver, PlayerType::Doc));
    {
        // Detox: willpower 7 deals 10 to a mutant raider.
        SpecialPowerSelectUnit* detox = Equip(doc, 2, "SpecialDetox");
        ASSERT_TRUE(detox);
        doc->modWILL = 7;
        hits.clear();
        ASSERT_TRUE(AimByClicks(driver, doc, 2, detox, raiders[1]));
        EXPECT_EQ(hits[raiders[1]], std::vector<int>{10});
    }
    {
        // Transfer energy: 14 onto Rose at 5 with a weapon maximum of 16: Rose 16, Doc back to its base.
        SpecialPowerSelectUnit* transfer = Equip(doc, 1, "SpecialTransferEnergy");
        ASSERT_TRUE(transfer);
        ASSERT_TRUE(rose->weapon);
        rose->weapon->maxDamage = 16;
        rose->SetAttackScore(5);
        const int base = doc->CalculateCurrentAttackStrength();
        doc->SetAttackScore(14);
        std::vector<std::string> banners;
        rose->bannerEvents.Add(
            [&](CharacterStateControl*, const std::string& text, bool) { banners.push_back(text); });
        ASSERT_TRUE(AimByClicks(driver, doc, 1, transfer, rose));
        EXPECT_EQ(rose->attackScore(), 16);
        EXPECT_EQ(doc->attackScore(), base);
        EXPECT_EQ(banners, std::vector<std::string>{"+14 ATTACK"});
    }
    {
        // Haste: a hero allowed 3 actions is refused; one allowed 2 gets a third.
        SpecialPowerSelectUnit* haste = Equip(doc, 3, "SpecialHaste");
        ASSERT_TRUE(haste);
        wolf->numActionsAllowedPerTurn = 3;
        EXPECT_FALSE(haste->IsValidTarget(wolf));
        wolf->numActionsAllowedPerTurn = 2;
        ASSERT_TRUE(AimByClicks(driver, doc, 3, haste, wolf));
        EXPECT_EQ(wolf->numActionsAllowedPerTurn, 3);
    }

    // ---- Seven ----
    ASSERT_TRUE(WaitForHero(driver, PlayerType::Seven));
    {
        // Transfusion from 30 into Wolf missing 40: Seven at 1, Wolf +29.
        SpecialPowerSelectUnit* transfusion = Equip(seven, 2, "SpecialTransfusion");
        ASSERT_TRUE(transfusion);
        seven->currHealth = 30;
        wolf->currHealth = wolf->currMaxHealth() - 40;
        const int wolfBefore = wolf->currHealth;
        ASSERT_TRUE(AimByClicks(driver, seven, 2, transfusion, wolf));
        EXPECT_EQ(seven->currHealth, 1);
        EXPECT_EQ(wolf->currHealth, wolfBefore + 29);
        seven->currHealth = 900;
    }
    {
        // Dismiss: the raider goes to a collectible tile more than 3 away.
        SpecialPowerSelectUnit* dismiss = Equip(seven, 3, "SpecialDismiss");
        ASSERT_TRUE(dismiss);
        FieldElement* from = raiders[2]->characterFieldElement.get();
        const engine::Vec3 was = from->transform().position();
        ASSERT_TRUE(AimByClicks(driver, seven, 3, dismiss, raiders[2]));
        FieldElement* to = raiders[2]->characterFieldElement.get();
        ASSERT_TRUE(to);
        EXPECT_NE(to, from);
        EXPECT_GT(engine::Vec3::Distance(to->transform().position(), was), 3.0f);
    }
    {
        // Domination: a raider immune to mind control is never offered; another one turns on its side.
        SpecialPowerSelectUnit* domination = Equip(seven, 1, "SpecialDomination");
        ASSERT_TRUE(domination);
        raiders[3]->immuneToMindControl = true;
        EXPECT_FALSE(domination->IsValidTarget(raiders[3]));
        raiders[3]->immuneToMindControl = false;
        ASSERT_TRUE(AimByClicks(driver, seven, 1, domination, raiders[3]));
        EXPECT_TRUE(raiders[3]->flippedHostileLogic);
        EXPECT_FALSE(raiders[3]->IsHostile(seven));
    }
    {
        // The pact: owner at 10 on a raider at 5: the raider dies by the damage routine, Seven is left at 8.
        SpecialPowerSelectUnit* pact = Equip(seven, 3, "SpecialSuicidePact");
        ASSERT_TRUE(pact);
        seven->currHealth = 10;
        raiders[0]->currHealth = 5;
        hits.clear();
        ASSERT_TRUE(AimByClicks(driver, seven, 3, pact, raiders[0]));
        EXPECT_FALSE(raiders[0]->IsAlive());
        EXPECT_EQ(hits[raiders[0]], std::vector<int>{1}) << "the last point went through the damage routine";
        EXPECT_EQ(seven->currHealth, 8);
    }

    std::string errors;
    for (const auto& m : log.Messages())
        if (m.level == engine::LogLevel::Error) errors += m.text + "\n";
    EXPECT_EQ(errors, "");
}

}  // namespace
