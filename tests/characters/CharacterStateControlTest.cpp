// Tests of the character logic base: statistic tables, health and overcharge, the attack formula, actions,
// events, display fall-backs and the order and safe defaults of Init.
#include "characters/CharacterStateControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "avatars/Enemy.h"
#include "characters/CharacterVision.h"
#include "characters/EnemyStateControl.h"
#include "characters/LevelSession.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "combat/Weapon.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "hud/UIHealthBar.h"
#include "support/WorldFixture.h"

using namespace game;
using engine::LogCapture;
using engine::SceneObject;

// An avatar that remembers the floating texts it was asked to show.
class TextSpyAvatar : public Enemy {
public:
    std::vector<std::pair<std::string, bool>> shown;
    // Does not pass the call on to the base avatar; a test compares the whole sequence of texts
    // and flags instead.
    void DisplayUIInfo(const std::string& info, bool fixInPlace) override {
        shown.emplace_back(info, fixInPlace);
    }
};
VQZ_COMPONENT(TextSpyAvatar, game::Enemy) {}

namespace {

class CharacterStateControlTest : public testing_support::WorldFixture {
protected:
    // An enemy logic with its status-effect holder, not yet initialised.
    EnemyStateControl* MakeEnemy(const std::string& name, int maxHealth = 100) {
        SceneObject* object = SceneObject::Create(name);
        auto* logic = object->AddComponent<EnemyStateControl>();
        object->AddComponent<PersistentStateControl>();
        logic->maxHealth = maxHealth;
        // Keeps Init from creating a vision object; the test of Init's order switches it back on.
        logic->createCharacterVisionIfNull = false;
        return logic;
    }

    // Leave maxDamage at 0 for a weapon without a cap: in the test of Init's order a score of 4
    // stands with it, while a maxDamage of 6 cuts 14 down to 6.
    Weapon* GiveWeapon(CharacterStateControl* c, int strength, int maxDamage = 0) {
        SceneObject* w = SceneObject::Create("Blade", c->gameObject());
        auto* weapon = w->AddComponent<Weapon>();
        weapon->baseAttackStength = strength;
        weapon->maxDamage = maxDamage;
        c->weapon = weapon;
        return weapon;
    }
};

TEST_F(CharacterStateControlTest, StatisticTablesClampAndMatchTheirRanges) {
    // The outer rows pin the clamping: -3 gives the same -5 as 0, and 45 the same 5 as 27. The
    // inner pairs sit on the steps, 10 and 11, 14 and 15, 26 and 27, where an error of one in the
    // table would show.
    struct Case {
        int stat;
        int bonus;
    } cases[] = {{-3, -5}, {0, -5}, {3, -3}, {8, 0},  {10, 0}, {11, 1},
                 {14, 1},  {15, 2}, {26, 4}, {27, 5}, {45, 5}};
    for (const auto& c : cases) EXPECT_EQ(CharacterStateControl::StatToBonus(c.stat), c.bonus) << c.stat;

    auto* enemy = MakeEnemy("Stats");
    enemy->modSTR = 14;
    enemy->modAGL = 3;
    enemy->modVIT = 30;
    enemy->modWILL = 6;
    EXPECT_FLOAT_EQ(enemy->GetCriticalMultiplier(), 1.5f);
    EXPECT_FLOAT_EQ(enemy->GetCharacterCriticalChance(), 0.01f);
    EXPECT_FLOAT_EQ(enemy->GetCharacterPhyFXResistanceBonus(), 0.5f);
    EXPECT_FLOAT_EQ(enemy->GetCharacterMindFXResistanceBonus(), 0.10f);
    enemy->modSTR = 30;
    enemy->modAGL = 28;
    EXPECT_FLOAT_EQ(enemy->GetCriticalMultiplier(), 3.5f);
    EXPECT_FLOAT_EQ(enemy->GetCharacterCriticalChance(), 0.10f);
    // Out of range on both sides: -4 must take the lowest multiplier, 1.0, and 99 has to give the
    // same 0.10 as 28 instead of reading past the end of the table.
    enemy->modSTR = -4;
    enemy->modAGL = 99;
    EXPECT_FLOAT_EQ(enemy->GetCriticalMultiplier(), 1.0f);
    EXPECT_FLOAT_EQ(enemy->GetCharacterCriticalChance(), 0.10f);
}

TEST_F(CharacterStateControlTest, GetStatOfAnUnknownStatisticLogsAndGivesZero) {
    auto* enemy = MakeEnemy("Stats");
    enemy->ResetModStats();
    EXPECT_EQ(enemy->GetStat(CharacterStat::Agility), 10);
    LogCapture log;
    EXPECT_EQ(enemy->GetStat(CharacterStat::Undefined), 0);
    EXPECT_TRUE(log.Contains("tried to get a stat which isnt str, agi, vit, wil. why?"));
}

TEST_F(CharacterStateControlTest, HealingAtFullHealthStaysAtTheMaximumAndFiresOnce) {
    auto* enemy = MakeEnemy("Healthy");
    enemy->Init(nullptr);
    // Subscribed after Init, so health events from the set-up are not counted. The heal of 50 on
    // 100 of 100 changes nothing, yet listeners are still told once.
    int fired = 0;
    enemy->healthChangedEvents.Add([&](CharacterStateControl*) { ++fired; });
    enemy->ModifyHealth(50, false);
    EXPECT_EQ(enemy->currHealth, enemy->currMaxHealth());
    EXPECT_EQ(fired, 1);
}

TEST_F(CharacterStateControlTest, OverchargeGathersAboveTheMaximumAndLossesEatItFirst) {
    auto* enemy = MakeEnemy("Charged");
    enemy->Init(nullptr);
    enemy->SetHealth(90);
    // 90 + 30 = 120 passes the maximum of 100 by 20, and that excess is kept as a raised maximum,
    // whereas a plain heal is cut off at the maximum.
    enemy->ModifyHealthOverCharge(30);
    EXPECT_EQ(enemy->currHealth, 120);
    EXPECT_EQ(enemy->maxHealthIncrementBonus, 20);
    EXPECT_EQ(enemy->currMaxHealth(), 120);
    enemy->ModifyHealth(-5, false);
    EXPECT_EQ(enemy->currHealth, 115);
    EXPECT_EQ(enemy->maxHealthIncrementBonus, 15);
    // The 15 left above the maximum go first, and the other 15 come off normal health: 100 - 15 =
    // 85. With the excess used up the maximum is 100 again, so the normalised value is 85 / 100.
    enemy->ModifyHealth(-30, false);
    EXPECT_EQ(enemy->currHealth, 85);
    EXPECT_EQ(enemy->maxHealthIncrementBonus, 0);
    EXPECT_FLOAT_EQ(enemy->currHealthNormalized(), 0.85f);
}

TEST_F(CharacterStateControlTest, HealthBonusHealsByItsAmountAndARemovalReclamps) {
    auto* enemy = MakeEnemy("Bonus", 50);
    enemy->Init(nullptr);
    // The bonus raises maximum and health together, 50 + 10 = 60. Taking it back lowers the
    // maximum to 50, and health must follow, or it would stand above its maximum.
    enemy->ModifyHealthBonus(10);
    EXPECT_EQ(enemy->currHealth, 60);
    enemy->ModifyHealthBonus(-10);
    EXPECT_EQ(enemy->currHealth, 50);
    EXPECT_EQ(enemy->maxHealthBonus, 0);
}

TEST_F(CharacterStateControlTest, HealthTextsFollowSignAndPrefix) {
    auto* enemy = MakeEnemy("Texts");
    EXPECT_EQ(enemy->HealthUIInfoText(12, ""), "+12 HP!");
    EXPECT_EQ(enemy->HealthUIInfoText(-7, ""), "-7 HP!");
    EXPECT_EQ(enemy->HealthUIInfoText(-7, "CRIT!"), "CRIT! -7 HP!");
    enemy->disableUIInfoMessages = true;
    EXPECT_EQ(enemy->HealthUIInfoText(5, ""), "");
}

TEST_F(CharacterStateControlTest, FloatingHealthTextsStayInPlaceOnceTheCharacterIsDown) {
    auto* enemy = MakeEnemy("Shown", 20);
    auto* avatar = SceneObject::Create("ShownAvatar")->AddComponent<TextSpyAvatar>();
    enemy->characterModelRef = avatar;
    enemy->currHealth = 8;
    enemy->ShowHealthUIInfo(6, "");
    enemy->currHealth = 0;
    enemy->ShowHealthUIInfo(-8, "CRIT!");
    // With messages disabled the avatar is not called at all, so the list stays at two entries and
    // gains no empty text.
    enemy->disableUIInfoMessages = true;
    enemy->ShowHealthUIInfo(-1, "");
    EXPECT_EQ(avatar->shown,
              (std::vector<std::pair<std::string, bool>>{{"+6 HP!", false}, {"CRIT! -8 HP!", true}}));
}

TEST_F(CharacterStateControlTest, HarvesterLevelIsClampedAndStoredBack) {
    auto* enemy = MakeEnemy("Harvester");
    // The getter also writes the clamped level back: 7 becomes 3 and needs 8 tiles, -2 becomes 0
    // and needs 1000. Reading it can therefore change the character.
    enemy->harvestorLevel = 7;
    EXPECT_EQ(enemy->autoPickupTilesRequired(), 8);
    EXPECT_EQ(enemy->harvestorLevel, 3);
    enemy->harvestorLevel = 1;
    EXPECT_EQ(enemy->autoPickupTilesRequired(), 10);
    enemy->harvestorLevel = -2;
    EXPECT_EQ(enemy->autoPickupTilesRequired(), 1000);
    EXPECT_EQ(enemy->harvestorLevel, 0);
}

TEST_F(CharacterStateControlTest, BonusActionPointsStopAtFive) {
    auto* enemy = MakeEnemy("Actions");
    enemy->numActionsRemainThisTurn = 2;
    // The remaining actions would reach 2 + 5 = 7, so the limit of 5 has to hold for them as well
    // as for the allowance per turn.
    for (int i = 0; i < 5; ++i) enemy->GiveBonusActionPoint();
    EXPECT_EQ(enemy->numActionsAllowedPerTurn, 5);
    EXPECT_EQ(enemy->numActionsRemainThisTurn, 5);
    enemy->RemoveBonusActionPoint();
    EXPECT_EQ(enemy->numActionsAllowedPerTurn, 4);
}

TEST_F(CharacterStateControlTest, EventsRunInSubscriptionOrderAndCappedScoreFiresTwice) {
    auto* enemy = MakeEnemy("Events");
    GiveWeapon(enemy, 2, 6);
    std::vector<int> order;
    enemy->healthChangedEvents.Add([&](CharacterStateControl*) { order.push_back(1); });
    enemy->healthChangedEvents.Add([&](CharacterStateControl*) { order.push_back(2); });
    enemy->healthChangedEvents.Add([&](CharacterStateControl*) { order.push_back(3); });
    enemy->SetHealth(5);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));

    int scoreEvents = 0;
    enemy->attackScoreChanged.Add([&] { ++scoreEvents; });
    enemy->SetAttackScore(4);
    // The score goes to 4 + 10 = 14 first and is then cut to the weapon's 6, with an event for
    // each step. Together with the one from SetAttackScore that makes three.
    enemy->ModifyAttackScore(10, true);
    EXPECT_EQ(enemy->attackScore(), 6);
    EXPECT_EQ(scoreEvents, 3);
}

TEST_F(CharacterStateControlTest, AttackStrengthFollowsWeaponStatisticDistanceAffinityAndOvercharge) {
    SceneObject* object = SceneObject::Create("Rose");
    auto* rose = object->AddComponent<PlayerStateControl>();
    rose->playerType = PlayerType::Rose;
    rose->modSTR = 15;
    rose->meleeTileAffinity = 1;
    int base = 0, bonus = 0;
    // Starts true, so that the first call has to reset it even though there is no weapon.
    bool overcharge = true;
    EXPECT_EQ(rose->CalculateAttackStrength(6, 0, 0, 0, 0, base, bonus, overcharge), 0)
        << "no weapon, no attack";
    EXPECT_FALSE(overcharge);

    GiveWeapon(rose, 3);
    EXPECT_EQ(rose->CalculateAttackStrength(6, 0, 0, 0, 0, base, bonus, overcharge), 14);
    EXPECT_EQ(base, 5);
    EXPECT_EQ(bonus, 9);
    EXPECT_TRUE(overcharge);
    EXPECT_EQ(rose->CalculateAttackStrength(0, 0, 0, 0, 4, base, bonus, overcharge), 9)
        << "zeridid: no affinity";
    EXPECT_FALSE(overcharge) << "four tiles never overcharge";

    rose->overchargeLevel = 3;
    EXPECT_EQ(rose->CalculateAttackStrength(12, 0, 0, 0, 0, base, bonus, overcharge), 5 + 12 + 1 + 20);
    rose->addDistanceTravelledToAttackDamage = false;
    // Without distance the overcharge goes too: base 5 plus affinity 1 remains, down from 38 for
    // the same twelve tiles.
    EXPECT_EQ(rose->CalculateAttackStrength(12, 0, 0, 0, 0, base, bonus, overcharge), 6);

    auto* enemy = MakeEnemy("NoBonus");
    enemy->modSTR = 30;
    GiveWeapon(enemy, 3);
    EXPECT_EQ(enemy->CalculateAttackStrength(0, 0, 0, 0, 0, base, bonus, overcharge), 3);
}

TEST_F(CharacterStateControlTest, MissingTranslationsFallBackToTheKey) {
    auto* enemy = MakeEnemy("Named");
    enemy->characterNameKey = "NoSuchCharacterForTests";
    LogCapture log;
    EXPECT_EQ(enemy->characterNameForDisplay(), "NoSuchCharacterForTests");
    // The plural is the key with an s added, hence the double s. It does its own lookup, so the
    // missing key is logged a second time.
    EXPECT_EQ(enemy->characterPluralNameForDisplay(), "NoSuchCharacterForTestss");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_EQ(enemy->characterProTip(), "") << "no tip key, no tip";
}

// A turn loop that records what the character had done when it joined the list.
class JoinSpy : public LevelSession {
public:
    // Starts true, the opposite of what the test expects, so the test also fails when the
    // character does not join the list.
    bool hadEffectHolder = true;
    void AddCharacterToTurnList(CharacterStateControl* c) override {
        // Noted before the base call, to catch the holder as it is at the moment of joining. The
        // base call must stay, since the test expects the character in the turn list.
        hadEffectHolder = c->persistentStateControl && c->persistentStateControl->isInitialised();
        LevelSession::AddCharacterToTurnList(c);
    }
};

TEST_F(CharacterStateControlTest, InitRunsItsStepsInOrder) {
    // The loop has to exist before Init, because the enemy joins the list of the current session.
    SceneObject::Create("Loop")->AddComponent<JoinSpy>();
    auto* enemy = MakeEnemy("Ordered", 40);
    enemy->createCharacterVisionIfNull = true;
    GiveWeapon(enemy, 4);
    engine::TemplateBuilder avatar("OrderedAvatar");
    avatar.root()->AddComponent<Enemy>();
    // Init finds the avatar through this resource path, so the template must be registered before
    // Init runs.
    enemy->characterModelResource = avatar.Register("Prefabs/Test/OrderedAvatar");

    struct Seen {
        bool inTurnList, holderReady, avatar, avatarActive, vision, weaponReady;
        CharacterStateControl::State state;
    } seen{};
    // The score event serves as a probe inside Init: it fires when the attack score is set, so
    // what it notes shows which steps are done by then. The flags start as false, so a probe that
    // does not run fails the checks too.
    enemy->attackScoreChanged.Add([&] {
        auto* loop = LevelSession::instance();
        seen.inTurnList = loop->characterTurnList.size() == 1;
        seen.holderReady = enemy->persistentStateControl && enemy->persistentStateControl->isInitialised();
        seen.avatar = enemy->characterModelRef.get() != nullptr;
        seen.avatarActive = seen.avatar && enemy->characterModelRef->gameObject()->activeSelf();
        seen.vision = enemy->characterVision && enemy->characterVision->characterStateControl.get() == enemy;
        seen.weaponReady = enemy->weapon->characterControl.get() == enemy;
        seen.state = enemy->state;
    });
    enemy->Init(nullptr);

    EXPECT_FALSE(static_cast<JoinSpy*>(LevelSession::instance())->hadEffectHolder)
        << "joins the list before step 4";
    EXPECT_TRUE(seen.inTurnList);
    EXPECT_TRUE(seen.holderReady);
    EXPECT_TRUE(seen.avatar);
    EXPECT_TRUE(seen.avatarActive) << "the avatar is hidden only after the attack score";
    EXPECT_TRUE(seen.vision);
    EXPECT_TRUE(seen.weaponReady);
    EXPECT_EQ(seen.state, CharacterStateControl::State::Disabled);
    EXPECT_EQ(enemy->attackScore(), 4);
    EXPECT_EQ(enemy->characterVision->gameObject()->name, "CharacterVisionOrdered");
    EXPECT_FLOAT_EQ(enemy->characterVision->viewDistance, 1.0f) << "the weapon's reach";
    EXPECT_FALSE(enemy->characterModelRef->gameObject()->activeSelf()) << "waits for its first turn";
    EXPECT_EQ(enemy->state, CharacterStateControl::State::WaitingForTurn);
    EXPECT_EQ(enemy->currHealth, 40);
}

TEST_F(CharacterStateControlTest, BrokenTemplatesGetSafeDefaults) {
    SceneObject* object = SceneObject::Create("Broken");
    // No PersistentStateControl is added here, unlike in MakeEnemy, so Init has to create one and
    // initialise it.
    auto* enemy = object->AddComponent<EnemyStateControl>();
    enemy->createCharacterVisionIfNull = false;
    // A maximum of 0 would leave the character without health from the start and make the
    // normalised value a division by zero. Init raises it to 1, so the result is 1 / 1 = 1.0.
    enemy->maxHealth = 0;
    LogCapture log;
    enemy->Init(nullptr);
    EXPECT_TRUE(log.ContainsSubstring("Broken: the character's template has no PersistentStateControl"));
    EXPECT_TRUE(log.ContainsSubstring("Broken: maxHealth is 0"));
    ASSERT_TRUE(enemy->persistentStateControl);
    EXPECT_TRUE(enemy->persistentStateControl->isInitialised());
    EXPECT_EQ(enemy->maxHealth, 1);
    EXPECT_TRUE(enemy->IsAlive());
    EXPECT_FLOAT_EQ(enemy->currHealthNormalized(), 1.0f);
}

TEST_F(CharacterStateControlTest, SetHealthResizesTheAvatarsHealthBar) {
    auto* enemy = MakeEnemy("Barred", 80);
    engine::TemplateBuilder avatar("BarredAvatar");
    avatar.root()->AddComponent<Enemy>();
    avatar.AddChild(avatar.root(), "Bar")->AddComponent<UIHealthBar>();
    enemy->characterModelResource = avatar.Register("Prefabs/Test/BarredAvatar");
    enemy->Init(nullptr);
    enemy->SetHealth(20);
    // Init leaves the avatar hidden until its first turn, so the bar has to be found and kept up
    // to date on an inactive object. 20 of 80 gives a fill of 0.25.
    auto* bar = enemy->characterModelRef->gameObject()->GetComponentInChildren<UIHealthBar>(true);
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->fill(), 0.25f);
    // 20 + 100 = 120 lies above the maximum of 80, and the bar switches to its large form for that
    // excess.
    enemy->ModifyHealthOverCharge(100);
    EXPECT_TRUE(bar->isLarge());
}

}  // namespace
