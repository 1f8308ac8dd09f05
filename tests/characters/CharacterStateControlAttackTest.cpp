// Tests of attack strength from collected tiles: the strength of a dragged path and its prefix numbers,
// overcharge, the final value against a target, the score after an attack and when hit, and what collecting
// each colour of tile does (counts, healing, zeridid, power charge, the effects' hook).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "avatars/Enemy.h"
#include "avatars/Player.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/CharacterStateControl.h"
#include "characters/EnemyStateControl.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "combat/PersistentTargetedEffect.h"
#include "combat/Weapon.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "items/Collectible.h"
#include "powers/SpecialPower.h"
#include "support/BoardFixture.h"
#include "support/EffectKinds.h"

using namespace game;
using testing_support::AvatarOf;
using testing_support::EffectJournal;
using testing_support::JournalTemplate;
using testing_support::MakeCarrier;
using testing_support::TemplateOverride;

// A power of one school that charges from tiles of its colour and can adjust attacks and the score.
class SchoolPower : public SpecialPower {
public:
    SpecialType school = SpecialType::Melee;
    bool active = true;
    float addition = 0.0f, multiplier = 1.0f;
    int scoreChangeOnDamage = 0;
    bool IsActive() override { return active; }
    // The journal entry is written before the colour is looked at, so the journal shows which
    // powers were told of a tile, while the charge shows which one the tile belonged to.
    engine::Routine CharacterPointsCollected(CollectibleType type, int number) override {
        EffectJournal().push_back("power:" + std::string(engine::EnumName(type)));
        // The two enums are compared by number, so this holds as long as a school and its tile
        // colour have the same value in both. A powerCost of 0 takes no charge.
        if (static_cast<int>(type) == static_cast<int>(school) && powerCost > 0)
            SetPowerCollected(powerCollected() + number);
        co_return;
    }
    void CharacterAttackStrengthAdjustments(CharacterStateControl*, float& a, float& m) override {
        a = addition;
        m = multiplier;
    }
    int GetAttackScoreModificationOnDamage(int) override { return scoreChangeOnDamage; }
};
VQZ_COMPONENT(SchoolPower, game::SpecialPower) {}

namespace {

class CharacterStateControlAttackTest : public testing_support::BoardFixture {
protected:
    // The base set-up has to run before the board is built. EffectJournal() hands out one shared
    // list, so entries left by an earlier test are dropped here.
    void SetUp() override {
        BoardFixture::SetUp();
        board = CreateBoard("..........\n..........\n");
        EffectJournal().clear();
    }

    // A row of tiles from (0,0) with one collectible of each given colour.
    std::vector<FieldElement*> Path(const std::vector<CollectibleType>& colours) {
        std::vector<FieldElement*> path;
        for (size_t i = 0; i < colours.size(); ++i) {
            FieldElement* tile = board->GetElement(static_cast<int>(i), 0);
            auto* c = engine::SceneObject::Create("Collectible")->AddComponent<Collectible>();
            c->type = colours[i];
            // PlaceObject returns a routine that the tile is given to run. The tests read the
            // tiles right afterwards and so rely on the placing being finished at once.
            tile->StartRoutine(tile->PlaceObject(engine::Ref<FieldElementObject>(c), true, false));
            path.push_back(tile);
        }
        return path;
    }

    static Weapon* Arm(CharacterStateControl* c, int strength, int maxDamage = 0) {
        auto* w = engine::SceneObject::Create("Weapon", c->gameObject())->AddComponent<Weapon>();
        w->baseAttackStength = strength;
        w->maxDamage = maxDamage;
        c->weapon = w;
        return w;
    }

    static Collectible* Loose(CollectibleType type) {
        auto* c = engine::SceneObject::Create("Loose")->AddComponent<Collectible>();
        c->type = type;
        return c;
    }

    // The cost of 4 makes a tile worth a quarter of the charge: two matching tiles give 2 / 4 =
    // 0.5. The slot is written by index, so it must already exist, and a power standing there is
    // replaced.
    static SchoolPower* GivePower(CharacterStateControl* c, int slot, SpecialType school) {
        auto* p = engine::SceneObject::Create("Power", c->gameObject())->AddComponent<SchoolPower>();
        p->school = school;
        p->powerCost = 4;
        c->specialPowers()[slot] = p;
        return p;
    }

    GameField* board = nullptr;
};

// Traces the whole formula. Base is the weapon's 3 plus 2 for a strength of 15, which gives 5.
// Bonus is 6 for the distance, 1 for the melee affinity and 2 for overcharge, which gives 9.
TEST_F(CharacterStateControlAttackTest, RoseWalkingSixMeleeTilesHasBaseFiveBonusNineStrengthFourteen) {
    auto* rose = CreateCharacter<PlayerStateControl, Player>("Rose");
    rose->playerType = PlayerType::Rose;
    rose->modSTR = 15;
    rose->meleeTileAffinity = 1;
    rose->overchargeLevel = 0;
    Arm(rose, 3);
    using CT = CollectibleType;
    std::vector<FieldElement*> path =
        Path({CT::Melee, CT::Melee, CT::Melee, CT::Melee, CT::Melee, CT::Melee});

    int melee, ranged, heart, special, zeridid, base, bonus;
    bool overcharge = false;
    // The five counters start without a value, so the count has to write each of them, zeros
    // included, before they go into the formula.
    CharacterStateControl::CountSelectionTiles(path, melee, ranged, heart, special, zeridid);
    EXPECT_EQ(melee, 6);
    EXPECT_EQ(rose->CalculateAttackStrength(melee, ranged, heart, special, zeridid, base, bonus, overcharge),
              14);
    EXPECT_EQ(base, 5);
    EXPECT_EQ(bonus, 9);
    EXPECT_TRUE(overcharge);
    EXPECT_EQ(rose->CalculateSelectionAttackStrength(path), 14);

    // The numbers drawn along the path: overcharge starts with the fifth tile.
    std::vector<int> numbers{99};
    // An entry is the bonus alone, without the base of 5: tiles walked, plus affinity 1, plus one
    // per tile past the fourth. Four tiles give 4 + 1 = 5, five give 5 + 1 + 1 = 7 and six give 6
    // + 1 + 2 = 9. The 99 already in the list has to go, so the list is rebuilt and not appended
    // to.
    rose->CreateAttackBonusStrengthList(numbers, path, overcharge);
    EXPECT_EQ(numbers, (std::vector<int>{2, 3, 4, 5, 7, 9}));
    EXPECT_TRUE(overcharge);
    // The overload with a number after the path counts just that many tiles from the start, here
    // four of the six.
    CharacterStateControl::CountSelectionTiles(path, 4, melee, ranged, heart, special, zeridid);
    EXPECT_EQ(melee, 4);
    rose->CreateAttackBonusStrengthList(numbers, {}, overcharge);
    EXPECT_TRUE(numbers.empty());
    EXPECT_FALSE(overcharge);
}

TEST_F(CharacterStateControlAttackTest, OverchargeStepsDistanceAndAffinityRules) {
    auto* enemy = CreateCharacter<EnemyStateControl, Enemy>("Thug");
    enemy->modSTR = 30;  // no statistic bonus for a non-player
    enemy->meleeTileAffinity = 7;
    Arm(enemy, 2);
    // At level 0 the extra is one per tile past the fourth: 5 tiles give 5 + 1 = 6 and 12 give 12
    // + 8 = 20. At level 3 a path of 6 still gets 6 + 2 = 8, but 12 tiles get 12 + 20 = 32.
    struct Case {
        int level, zerididTiles, bonus;
        bool overcharge;
    } cases[] = {{0, 4, 4, false}, {0, 5, 6, true}, {0, 12, 20, true}, {3, 6, 8, true}, {3, 12, 32, true}};
    for (const auto& c : cases) {
        enemy->overchargeLevel = c.level;
        int base, bonus;
        bool overcharge;
        int total = enemy->CalculateAttackStrength(0, 0, 0, 0, c.zerididTiles, base, bonus, overcharge);
        EXPECT_EQ(base, 2);
        EXPECT_EQ(bonus, c.bonus) << "level " << c.level << ", " << c.zerididTiles << " tiles";
        EXPECT_EQ(total, 2 + c.bonus);
        EXPECT_EQ(overcharge, c.overcharge);
    }
    // Without distance the bonus is the affinities alone.
    enemy->addDistanceTravelledToAttackDamage = false;
    int base, bonus;
    bool overcharge;
    // Nine tiles are well past the fourth, yet there is no overcharge: it belongs to the distance
    // part and goes with it.
    enemy->CalculateAttackStrength(9, 0, 0, 0, 0, base, bonus, overcharge);
    EXPECT_EQ(bonus, 7);
    EXPECT_FALSE(overcharge);
    // Without a weapon everything is 0.
    enemy->weapon = nullptr;
    // The bonus still holds 7 from the call before, so the check below proves that the outputs are
    // written even when there is nothing to calculate.
    EXPECT_EQ(enemy->CalculateAttackStrength(9, 9, 9, 9, 9, base, bonus, overcharge), 0);
    EXPECT_EQ(base + bonus, 0);
    EXPECT_FALSE(overcharge);
}

TEST_F(CharacterStateControlAttackTest, FinalValueFoldsEveryPowersAdjustmentAndRoundsHalfToEven) {
    auto* rose = CreateCharacter<PlayerStateControl, Player>("Rose");
    auto* target = CreateCharacter<EnemyStateControl, Enemy>("Target");
    rose->SetAttackScore(10);
    SchoolPower* armed = GivePower(rose, 0, SpecialType::Melee);
    armed->active = false;  // asked whether active or not
    armed->addition = 0.5f;
    EXPECT_EQ(rose->CalculateFinalAttackValue(target), 10);  // 10.5 rounds to 10
    // The first power's 0.5 still counts, and the additions are summed before scaling: 11.5 * 2 =
    // 23. Scaling first would give 10 * 2 + 1.5 = 21.5.
    SchoolPower* other = GivePower(rose, 1, SpecialType::Ranged);
    other->multiplier = 2.0f;
    other->addition = 1.0f;
    EXPECT_EQ(rose->CalculateFinalAttackValue(target), 23);  // (10 + 1.5) * 2
    other->multiplier = -1.0f;
    EXPECT_EQ(rose->CalculateFinalAttackValue(target), 0);
}

TEST_F(CharacterStateControlAttackTest, ScoreLostToDamageStopsAtTheFloorAndGainsStopAtTheCap) {
    auto* thug = CreateCharacter<EnemyStateControl, Enemy>("Thug");
    Arm(thug, 5, 9);
    thug->SetAttackScore(12);
    thug->roundMeleePoints = 3;
    // 12 - 10 would be 2, below the weapon's strength of 5, so the loss stops at 5. The tiles
    // gathered this round are dropped in the same call.
    thug->ResetRoundTileScores(-10);
    EXPECT_EQ(thug->roundMeleePoints, 0);
    EXPECT_EQ(thug->attackScore(), 5);
    ASSERT_TRUE(thug->lastAttackReset);
    EXPECT_EQ(thug->lastAttackReset->oldScore, 12);
    EXPECT_EQ(thug->lastAttackReset->newScore, 5);
    EXPECT_EQ(thug->lastAttackReset->floor, 5);

    // Cleared by hand, so that a record found later must come from the calls that follow.
    thug->lastAttackReset.reset();
    int fired = 0;
    thug->attackScoreChanged.Add([&] { ++fired; });
    thug->ResetRoundTileScores(-3);  // already at the floor
    EXPECT_EQ(thug->attackScore(), 5);
    EXPECT_FALSE(thug->lastAttackReset);
    EXPECT_EQ(fired, 0);

    GivePower(thug, 2, SpecialType::Health)->scoreChangeOnDamage = 8;
    thug->ResetRoundTileScores(-3);  // +5 from the power, capped at 9
    EXPECT_EQ(thug->attackScore(), 9);
    // The score goes to 10 first and is cut to 9 after that, and the event fires at both steps.
    EXPECT_EQ(fired, 2);
    ASSERT_TRUE(thug->lastAttackReset);
    // For a gain the record holds 0 as its floor, not the 5 noted for a loss.
    EXPECT_EQ(thug->lastAttackReset->floor, 0);

    int buff = 0;
    EXPECT_TRUE(thug->AttackScoreBuffed(buff));
    EXPECT_EQ(buff, 4);
    thug->roundMeleePoints = 2;
    // Two flags select the overload that puts the score back to the base strength. A plain number,
    // as in the calls above, selects the one that applies a change to the score.
    thug->ResetRoundTileScores(true, true);
    EXPECT_EQ(thug->attackScore(), 5);
    EXPECT_EQ(thug->lastAttackReset->oldScore, 9);
    EXPECT_EQ(thug->lastAttackReset->floor, 5);
    EXPECT_FALSE(thug->AttackScoreBuffed(buff));
    EXPECT_EQ(buff, 0);
}

TEST_F(CharacterStateControlAttackTest, ACollectedTileCountsChargesItsSchoolAndReachesTheEffectsLast) {
    TemplateOverride focus("Prefabs/Effects/FocusEffect", JournalTemplate(PersistentEffectType::Focus));
    auto* thug = MakeCarrier("Thug");
    SchoolPower* melee = GivePower(thug, 0, SpecialType::Melee);
    SchoolPower* will = GivePower(thug, 3, SpecialType::Will);
    SchoolPower* idle = GivePower(thug, 1, SpecialType::Ranged);
    // An inactive power is not told of tiles, so the ranged tile below leaves its charge at 0.
    // Attack adjustments differ: those are asked of inactive powers too.
    idle->active = false;
    ASSERT_TRUE(thug->persistentStateControl->AddEffectToCharacter(PersistentEffectType::Focus, 3, false));
    EffectJournal().clear();
    std::vector<CollectibleType> seen;
    thug->collectiblePickedUpEvents.Add([&](Collectible* c) { seen.push_back(c->type); });

    for (CollectibleType t :
         {CollectibleType::Melee, CollectibleType::Melee, CollectibleType::Ranged, CollectibleType::Will})
        thug->StartRoutine(thug->PickupCollected(Loose(t)));
    EXPECT_EQ(thug->roundMeleePoints, 2);
    EXPECT_EQ(thug->roundRangedPoints, 1);
    EXPECT_EQ(thug->roundWillPoints, 1);
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_FLOAT_EQ(melee->percentReadyToActivate(), 0.5f);
    EXPECT_FLOAT_EQ(will->percentReadyToActivate(), 0.25f);
    EXPECT_FLOAT_EQ(idle->percentReadyToActivate(), 0.0f);
    ASSERT_GE(EffectJournal().size(), 3u);
    // Two entries for one tile: both active powers are told, whatever its colour, and each decides
    // for itself whether to charge. Were the idle power told as well, a third such entry would
    // stand before the effect's.
    EXPECT_EQ(EffectJournal()[0], "power:Melee");
    EXPECT_EQ(EffectJournal()[1], "power:Melee");
    EXPECT_EQ(EffectJournal()[2], "points:Focus:Melee:1");

    // An effect that forbids collecting: nothing counts and nobody hears of it.
    thug->persistentStateControl->GetEffect(PersistentEffectType::Focus)->blocksCollectingTiles = true;
    thug->StartRoutine(thug->PickupCollected(Loose(CollectibleType::Melee)));
    EXPECT_EQ(thug->roundMeleePoints, 2);
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(CharacterStateControlAttackTest, HeartAndZerididTilesHealOrHurtByRace) {
    auto* thug = MakeCarrier("Thug", 20);
    thug->currHealth = 10;
    thug->StartRoutine(thug->PickupCollected(Loose(CollectibleType::Health)));
    EXPECT_EQ(thug->roundHeartPoints, 1);
    EXPECT_EQ(thug->currHealth, 10);  // no bonus, no regeneration: counts only
    // The bonus per tile and the regeneration level are summed before rounding: 1.5 + 1 = 2.5. A
    // half goes to the even neighbour, so this heals 2 and not 3.
    thug->bonusHealthPerTile = 1.5f;
    thug->regenLevel = 1;
    thug->StartRoutine(thug->PickupCollected(Loose(CollectibleType::Health)));
    EXPECT_EQ(thug->currHealth, 12);  // 2.5 rounds to 2
    EXPECT_EQ(AvatarOf(thug)->shown.back(), "+2 HP!");

    // Measured from a start of 20, organic characters lose 5 without resistance, 3 at level 1 and
    // nothing at level 4 or when immune. An outsider gains 1, and the other two races are
    // unaffected.
    struct Case {
        CharacterRace race;
        int resistanceLevel;
        bool immunity;
        int health;
    } cases[] = {{CharacterRace::ORGANIC, 0, false, 15},  {CharacterRace::ORGANIC, 1, false, 17},
                 {CharacterRace::ORGANIC, 4, false, 20},  {CharacterRace::ORGANIC, 0, true, 20},
                 {CharacterRace::OUTSIDER, 0, false, 21}, {CharacterRace::CYBER, 0, false, 20},
                 {CharacterRace::OBSTACLE, 0, false, 20}};
    for (const auto& c : cases) {
        // A new target per row keeps gathered tiles and immunity from carrying over, and 20 of 30
        // health leaves room for a gain.
        auto* target = MakeCarrier("Target", 30);
        target->currHealth = 20;
        target->characterRace = c.race;
        target->zerididResistanceLevel = c.resistanceLevel;
        if (c.immunity)
            target->persistentStateControl->AddTemporaryImmunity(PersistentEffectType::ZerididPoison, 2);
        target->StartRoutine(target->PickupCollected(Loose(CollectibleType::Zeridid)));
        // A hurt character loses the tiles it has gathered, as with every hit.
        EXPECT_EQ(target->roundZerididPoints, c.health < 20 ? 0 : 1);
        EXPECT_EQ(target->currHealth, c.health) << engine::EnumName(c.race) << " level " << c.resistanceLevel;
    }
}

TEST_F(CharacterStateControlAttackTest, ChargeAttackPathsJusticeTilesAndCoins) {
    using CT = CollectibleType;
    std::vector<FieldElement*> path = Path({CT::Melee, CT::Melee});
    // An empty selection has no last tile to look at, so it has to be answered before the path is
    // read.
    EXPECT_FALSE(CharacterStateControl::selectionIsChargeAttack({}));
    EXPECT_FALSE(CharacterStateControl::selectionIsChargeAttack(path));  // ends on a collectible
    FieldElement* end = board->GetElement(5, 1);
    path.push_back(end);
    EXPECT_FALSE(CharacterStateControl::selectionIsChargeAttack(path));  // an empty tile
    // The crate has an Enemy avatar just like the thug, so the answer has to depend on the logic
    // behind the avatar, not on the avatar's type.
    auto* crate = CreateCharacter<DestructibleBarrierStateControl, Enemy>("Crate");
    end->StartRoutine(
        end->PlaceObject(engine::Ref<FieldElementObject>(crate->characterModelRef.get()), true, false));
    EXPECT_FALSE(CharacterStateControl::selectionIsChargeAttack(path));
    FieldElement* enemyTile = board->GetElement(6, 1);
    auto* thug = CreateCharacter<EnemyStateControl, Enemy>("Thug");
    enemyTile->StartRoutine(
        enemyTile->PlaceObject(engine::Ref<FieldElementObject>(thug->characterModelRef.get()), true, false));
    // The crate's tile stays in the path, now second to last, which shows that the last tile
    // decides.
    path.push_back(enemyTile);
    EXPECT_TRUE(CharacterStateControl::selectionIsChargeAttack(path));

    EXPECT_FALSE(thug->ShouldSpawnJusticeTile(7));
    EXPECT_TRUE(thug->ShouldSpawnJusticeTile(8));
    EXPECT_TRUE(thug->ShouldSpawnJusticeTile(12));
    CharacterStateControl* told = nullptr;
    thug->justiceCoinCollectedEvents.Add([&](CharacterStateControl* c) { told = c; });
    thug->JusticeCoinCollected();
    EXPECT_EQ(thug->roundJusticeCoins, 1);
    EXPECT_EQ(told, thug);
}

}  // namespace
