// Tests of weapons and their gem sockets: the folds over socketed gems, received-damage adjustment, on-hit
// effects, extra action points and revival gems, loading from and building the saved record, the default
// weapon templates, and the ranged kind's projectile pool and reflected shots.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "avatars/Enemy.h"
#include "board/FieldElement.h"
#include "characters/CharacterStateControl.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "characters/SelectionControl.h"
#include "combat/PersistentTargetedEffect.h"
#include "combat/Projectile.h"
#include "combat/WeaponMelee.h"
#include "combat/WeaponRanged.h"
#include "combat/WeaponRecord.h"
#include "combat/WeaponRender.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "items/CraftedGem.h"
#include "save/CharacterKeys.h"
#include "save/SaveControl.h"
#include "support/WorldFixture.h"

using namespace game;

// A character for whom everyone else is an enemy, so that any two of them can fight without teams
// being set up. Null and the character itself are not hostile.
class Wielder : public CharacterStateControl {
public:
    bool IsHostile(CharacterStateControl* other) override { return other && other != this; }
};
VQZ_COMPONENT(Wielder, game::CharacterStateControl) {}

// Keeps only the length of each path it is told about, in order of arrival. It never looks at the
// tiles, so a test may send paths of null pointers.
class PathWatchingWeapon : public WeaponMelee {
public:
    std::vector<size_t> pathLengths;
    void PlayerPathUpdated(const std::vector<FieldElement*>& path) override {
        pathLengths.push_back(path.size());
    }
};
VQZ_COMPONENT(PathWatchingWeapon, game::WeaponMelee) {}

namespace {

// Builds characters, weapons and gems piece by piece. None of the helpers calls the weapon's Init:
// a test first fills the sockets or loads a record, then calls Init itself, or leaves it out where
// only a fold over the gems is tested.
class WeaponTest : public testing_support::WorldFixture {
protected:
    // The character's logic and its persistent state share one object, and the avatar sits on a
    // child object. The holder's Init comes last, when the links, health and race are in place.
    // Health starts full, so a hit of 4 on the default 30 reads as 26.
    static Wielder* MakeWielder(const std::string& name, int health = 30,
                                CharacterRace race = CharacterRace::ORGANIC) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        auto* logic = object->AddComponent<Wielder>();
        auto* holder = object->AddComponent<PersistentStateControl>();
        engine::SceneObject* model = engine::SceneObject::Create(name + "Model", object);
        auto* avatar = model->AddComponent<Enemy>();
        avatar->Init(logic);
        logic->characterModelRef = avatar;
        logic->persistentStateControl = holder;
        logic->maxHealth = health;
        logic->currHealth = health;
        logic->characterRace = race;
        logic->isSpawned = true;
        holder->Init(logic);
        return logic;
    }

    // Stands the character on a tile of its own at x along the board's x axis (a shot aims at a tile).
    FieldElement* OnTile(CharacterStateControl* c, float x) {
        // Tile and character are put at the same point, so the distance between two characters is
        // the difference of their x values.
        auto* tile = engine::SceneObject::Create("Tile")->AddComponent<FieldElement>();
        tile->transform().SetPosition({x, 0.0f, 0.0f});
        c->transform().SetPosition({x, 0.0f, 0.0f});
        tile->StartRoutine(
            tile->PlaceObject(engine::Ref<FieldElementObject>(c->characterModelRef.get()), true, false));
        c->characterFieldElement = tile;
        // PlaceObject is a routine, so the world takes a step after it is started, before the tile
        // is used.
        Step(1);
        return tile;
    }

    template <typename W = WeaponMelee>
    static W* MakeWeapon(CharacterStateControl* owner, int slots) {
        // The slot count is only a number here; the sockets themselves are matched to it by Init
        // or InitGemSlots. The strength of 3 is the base of the sums in the tests, and the zero
        // delay adds no wait before an impact. Without an owner the weapon stands at the root of
        // the scene.
        auto* w =
            engine::SceneObject::Create("Blade", owner ? owner->gameObject() : nullptr)->AddComponent<W>();
        w->numItemSlots = slots;
        w->baseAttackStength = 3;
        w->weaponImpactDelay = 0.0f;
        return w;
    }

    // Puts the gem straight into the list of sockets without looking at the slot count, so a test
    // can also make a weapon with more gems than slots. The object's name and the itemID are the
    // same.
    static CraftedGem* Gem(Weapon* w, const std::string& name) {
        auto* gem = engine::SceneObject::Create(name, w->gameObject())->AddComponent<CraftedGem>();
        gem->itemID = name;
        w->craftedItems.emplace_back(gem);
        return gem;
    }

    // A gem template under "Prefabs/Gems/<name>" as the save names it.
    static void RegisterGemTemplate(const std::string& name, int damageBonus) {
        engine::TemplateBuilder b(name);
        auto* gem = b.root()->AddComponent<CraftedGem>();
        gem->itemID = name;
        gem->baseDamageBonus = damageBonus;
        // The path comes from the same function that turns an itemID into a path, so a record that
        // names the gem finds this template.
        b.Register(CraftedGem::GetPathFromID(name));
    }
};

TEST_F(WeaponTest, SocketsMatchTheSlotCountAndEveryFoldSkipsEmptySockets) {
    Wielder* owner = MakeWielder("Owner");
    // Three slots but only two gems: Init has to add the empty third socket, and each sum below
    // has to pass over it.
    WeaponMelee* w = MakeWeapon(owner, 3);
    CraftedGem* a = Gem(w, "A");
    CraftedGem* b = Gem(w, "B");
    a->criticalChanceBonus = 0.7f;
    b->criticalChanceBonus = 0.7f;
    a->baseDamageBonus = 2;
    b->baseDamageBonus = -1;
    a->bonusHitPoints = 5;
    b->bonusHitPoints = 3;
    a->leechPercentageOfDealtDamage = 0.25f;
    b->leechPercentageOfDealtDamage = 0.3f;
    // The owner must hold the weapon before Init, since the checks below read the gems' hit points
    // and attack strength through the owner as well.
    owner->weapon = w;
    w->Init(owner);

    ASSERT_EQ(w->craftedItems.size(), 3u);
    EXPECT_EQ(w->craftedItems[0].get(), a);
    EXPECT_EQ(w->craftedItems[1].get(), b);
    EXPECT_FALSE(w->craftedItems[2]);
    EXPECT_FLOAT_EQ(w->GetWeaponCriticalChance(), 1.0f);  // 1.4 clamped
    // Base 3, plus 2 from A, minus 1 from B. A negative bonus counts like any other.
    EXPECT_EQ(w->GetWeaponAttackStrength(), 4);
    EXPECT_EQ(w->GetHitPointBonus(), 8);
    // The 5 and 3 hit points of the gems reach the owner's maximum as a bonus of 8 and leave
    // maxHealth itself alone.
    EXPECT_EQ(owner->maxHealthBonus, 8);
    EXPECT_EQ(owner->attackScore(), 4);
    EXPECT_FLOAT_EQ(w->GetLeechBonus(10.0f), 5.0f);  // 2.5 + 3 floored
    EXPECT_EQ(w->GetWeaponRating(), 0);
    EXPECT_EQ(w->GetWeaponRangeText(), "1");

    // With one slot left, the sockets are cut from the end: B and the empty socket go, and A in
    // the first socket stays.
    w->numItemSlots = 1;
    w->InitGemSlots();
    EXPECT_EQ(w->SocketedGems(), (std::vector<CraftedGem*>{a}));
}

TEST_F(WeaponTest, ReceivedDamageIsAdjustedForTheAttackersRaceBetweenMinusOneAndHalfAndFloored) {
    Wielder* robot = MakeWielder("Robot", 30, CharacterRace::CYBER);
    WeaponMelee* robotArm = MakeWeapon(robot, 0);
    // Init is not called on this weapon, so its owner is set by hand. The attacker's race is found
    // through the source of the damage: a weapon leads to its characterControl, a projectile to
    // its sourceCharacter.
    robotArm->characterControl = robot;
    auto* shot = engine::SceneObject::Create("Shot")->AddComponent<Projectile>();
    shot->sourceCharacter = robot;

    struct Case {
        std::vector<float> adjustments;
        engine::Component* source;
        int damage;
        // The amount to add to the damage, not the damage that results: 10 with an added 5 is a
        // hit of 15, and 10 with an added -10 is a hit of 0.
        int added;
    } cases[] = {
        {{0.4f, 0.4f}, robotArm, 10, 5},  // +0.8 capped at 0.5
        {{-0.3f}, robotArm, 7, -3},       // -2.1 rounds toward minus infinity
        {{-0.3f}, shot, 7, -3},           // a projectile's owner counts as the attacker
        {{-0.9f}, shot, 10, -9},          // down to nothing
        {{-0.9f, -0.8f}, shot, 10, -10},  // -1.7 stops at -1: the hit never heals
        {{0.4f}, nullptr, 10, 0},         // no weapon or projectile: no attacker
    };
    for (const auto& c : cases) {
        Wielder* holder = MakeWielder("Holder");
        WeaponMelee* w = MakeWeapon(holder, static_cast<int>(c.adjustments.size()));
        // One gem for each adjustment, so the values are summed over gems and not within one.
        // PopulateDictionaries follows the new entry, because the lookup by race is built from the
        // list of entries.
        auto adjust = [w](CharacterRace race, float adjustment) {
            CraftedGem* gem = Gem(w, "Guard");
            gem->damageAdjustmentEntries.push_back({race, adjustment});
            gem->PopulateDictionaries();
        };
        for (float adjustment : c.adjustments) adjust(CharacterRace::CYBER, adjustment);
        // This gem is for another race than the attacker's and must not count. If it did, the
        // second case would be -0.3 + 0.5 = 0.2, and 7 damage would gain 1 instead of losing 3.
        adjust(CharacterRace::ORGANIC, 0.5f);
        // The slot count given to MakeWeapon left out the ORGANIC gem; now it covers each gem in
        // the list.
        w->numItemSlots = static_cast<int>(w->craftedItems.size());
        EXPECT_EQ(w->GetReceivedDamageAdjustment(c.source, c.damage), c.added) << c.damage;
    }

    // A universal adjustment takes its first entry for every race, with two warnings about the rest.
    engine::LogCapture log;
    Wielder* holder = MakeWielder("Holder");
    WeaponMelee* w = MakeWeapon(holder, 1);
    CraftedGem* universal = Gem(w, "Universal");
    universal->universalDamageAdjustment = true;
    universal->damageAdjustmentEntries = {{CharacterRace::ORGANIC, -0.2f}, {CharacterRace::CYBER, 0.4f}};
    // The attacker is CYBER, yet the ORGANIC entry applies because it stands first: 10 times -0.2
    // is -2. The CYBER entry would have given +4.
    EXPECT_EQ(w->GetReceivedDamageAdjustment(robotArm, 10), -2);
    EXPECT_TRUE(log.ContainsSubstring("Multiple entries found for damage adjustment in gem: Universal"));
    EXPECT_TRUE(log.Contains("Just using the first entry - look at why this situation exists!"));
}

TEST_F(WeaponTest, OnHitEffectsLandOncePerTypeWithTheLongestDurationAndNeverPoisonOutsiders) {
    struct Case {
        CharacterRace race;
        PersistentEffectType type;
        // Probabilities are only 0 or 1, so chance never decides a case.
        std::vector<std::pair<float, int>> gems;  // probability, duration
        bool lands;
        int duration;
    } cases[] = {
        {CharacterRace::ORGANIC, PersistentEffectType::Fire, {{1.0f, 2}, {1.0f, 4}}, true, 4},
        {CharacterRace::ORGANIC, PersistentEffectType::Fire, {{1.0f, 0}}, true, -2},  // -2: the default
        {CharacterRace::OUTSIDER, PersistentEffectType::Poison, {{1.0f, 3}}, false, 0},
        {CharacterRace::OUTSIDER, PersistentEffectType::Bleed, {{1.0f, 3}}, true, 3},
        {CharacterRace::ORGANIC, PersistentEffectType::Bleed, {{0.0f, 3}}, false, 0},
    };
    for (const auto& c : cases) {
        Wielder* owner = MakeWielder("Owner");
        WeaponMelee* w = MakeWeapon(owner, static_cast<int>(c.gems.size()));
        // The gems of one case all carry the same effect type, so two of them show how their
        // durations combine: 2 and 4 give one effect of 4, not two effects and not 6.
        for (auto [probability, duration] : c.gems)
            Gem(w, "Hot")->AddStatusEffect(c.type, probability, duration);
        Wielder* target = MakeWielder("Target", 30, c.race);
        w->AddWeaponStatusEffects(target);
        PersistentTargetedEffect* effect = target->persistentStateControl->GetEffect(c.type);
        // This stops the test if the effect is there when it should not be, or the other way
        // round. After it, a null effect can only be an expected miss, which the next line skips.
        ASSERT_EQ(effect != nullptr, c.lands) << engine::EnumName(c.type);
        if (!effect) continue;
        // The -2 is a mark of this table alone. A gem with duration 0 leaves the length to the
        // effect, whose default is read from the effect itself, so the test does not repeat that
        // number.
        int expected = c.duration == -2 ? effect->defaultDuration : c.duration;
        // Comparing the whole list also checks the count: a second landing would show as a second
        // duration.
        EXPECT_EQ(effect->GetDurations(), (std::vector<int>{expected})) << engine::EnumName(c.type);
    }
}

TEST_F(WeaponTest, ResistancesFoldOverTheGemsAndTheLaterEntryOfAGemWins) {
    Wielder* owner = MakeWielder("Owner");
    WeaponMelee* w = MakeWeapon(owner, 2);
    CraftedGem* a = Gem(w, "A");
    // One gem with two entries for the same type. The second replaces the first, both its immunity
    // and its bonus, so A stands for no immunity and 0.2.
    a->resistStatusEntries = {{PersistentEffectType::Stun, true, 0.1f},
                              {PersistentEffectType::Stun, false, 0.2f}};
    a->PopulateDictionaries();
    Gem(w, "B")->AddResistanceBonus(PersistentEffectType::Stun, false, 0.15f);
    // Starts as true so that the false expected below can only come from the call writing it.
    bool immune = true;
    float bonus = 0;
    w->GetResistEffectBonus(PersistentEffectType::Stun, immune, bonus);
    EXPECT_FALSE(immune);
    // 0.2 from A and 0.15 from B. Had A's first entry counted, the sum would be 0.25 in its place
    // or 0.45 on top.
    EXPECT_FLOAT_EQ(bonus, 0.35f);
    // A single immune gem makes the whole weapon immune. It is the third gem on a weapon of two
    // slots and still counts, because the fold goes over the list of sockets and not over the slot
    // count.
    Gem(w, "C")->AddResistanceBonus(PersistentEffectType::Stun, true, 0.0f);
    w->GetResistEffectBonus(PersistentEffectType::Stun, immune, bonus);
    EXPECT_TRUE(immune);
    // No gem has an entry for Sleep. Both results must be written anew, or the immunity and bonus
    // of the call before would show here.
    w->GetResistEffectBonus(PersistentEffectType::Sleep, immune, bonus);
    EXPECT_FALSE(immune);
    EXPECT_FLOAT_EQ(bonus, 0.0f);
}

TEST_F(WeaponTest, AnExtraActionGemGivesItsPointOnceAndRevivalGemsAreTakenInSocketOrder) {
    Wielder* owner = MakeWielder("Owner");
    WeaponMelee* w = MakeWeapon(owner, 3);
    CraftedGem* haste = Gem(w, "Haste");
    haste->providesExtraActionPoint = true;
    haste->singleUseOnly = true;
    CraftedGem* spent = Gem(w, "Spent");
    spent->providesRessurection = true;
    // An evaluated gem has done its work. It sits before Phoenix in the sockets, so the search has
    // to pass over it and go on.
    spent->hasBeenEvaluated = true;
    CraftedGem* phoenix = Gem(w, "Phoenix");
    phoenix->providesRessurection = true;
    owner->weapon = w;
    w->Init(owner);

    EXPECT_TRUE(w->HasSingleUseGem());
    EXPECT_EQ(w->GetRevivalGem(), phoenix);
    // Read after Init and before the first turn, so the difference below comes from the turns
    // alone.
    int allowed = owner->numActionsAllowedPerTurn;
    w->CharacterTurnBegins();
    // The second turn must add nothing, since the first one marked the gem as evaluated.
    w->CharacterTurnBegins();
    EXPECT_EQ(owner->numActionsAllowedPerTurn, allowed + 1);
    EXPECT_TRUE(haste->hasBeenEvaluated);
    EXPECT_TRUE(haste->shouldDestroy);
    // A gem waiting to be destroyed is no longer offered, even though it has not been evaluated.
    // With Spent used up too, no gem is left.
    phoenix->shouldDestroy = true;
    EXPECT_EQ(w->GetRevivalGem(), nullptr);

    // A weapon with no sockets answers both questions without a gem to look at.
    WeaponMelee* bare = MakeWeapon(owner, 0);
    EXPECT_FALSE(bare->HasSingleUseGem());
    EXPECT_EQ(bare->GetRevivalGem(), nullptr);
}

TEST_F(WeaponTest, ASavedRecordRebuildsTheSocketsUpToTheTemplatesSlotCount) {
    RegisterGemTemplate("Ruby", 1);
    RegisterGemTemplate("Opal", 2);
    RegisterGemTemplate("Jade", 4);
    Wielder* owner = MakeWielder("Owner");
    WeaponMelee* w = MakeWeapon(owner, 2);
    WeaponInfo info;
    info.weaponName = "Blade";
    // The record claims four slots, but the weapon's own two decide, so a saved record cannot
    // widen a weapon.
    info.numItemSlots = 4;
    // The empty ID and the one without a template take up no socket: Ruby and Opal, second and
    // fourth in the list, fill the two there are, and Jade is left out.
    info.itemIDs = {"", "Ruby", "Missing", "Opal", "Jade"};
    // The record is loaded before Init, which then finds the gems in their sockets and sets up the
    // weapon with them.
    w->LoadFromWeaponInfo(&info);
    owner->weapon = w;
    w->Init(owner);
    EXPECT_EQ(w->weaponName, "Blade");
    ASSERT_EQ(w->craftedItems.size(), 2u);
    EXPECT_EQ(w->craftedItems[0]->itemID, "Ruby");
    EXPECT_EQ(w->craftedItems[1]->itemID, "Opal");
    // Base 3 with Ruby's 1 and Opal's 2. Jade would have added another 4.
    EXPECT_EQ(w->GetWeaponAttackStrength(), 3 + 1 + 2);

    // The record built back from the weapon names the gems without "(Clone)".
    WeaponInfo back = WeaponInfoFrom(*w);
    // The rebuilt record takes the weapon's real slot count, not the 4 of the record it was loaded
    // from.
    EXPECT_EQ(back.numItemSlots, 2);
    EXPECT_EQ(back.itemIDs, (std::vector<std::string>{"Ruby", "Opal"}));

    engine::LogCapture log;
    w->LoadFromWeaponInfo(nullptr);
    EXPECT_TRUE(log.Contains("Tried to init a weapon with no info passed through."));
    EXPECT_EQ(w->craftedItems.size(), 2u) << "no record changes nothing";
}

TEST_F(WeaponTest, ARecordOfAWeaponWithMoreGemsThanSlotsDropsTheRestWithAWarning) {
    Wielder* owner = MakeWielder("Owner");
    WeaponMelee* w = MakeWeapon(owner, 3);
    Gem(w, "A");
    // An empty socket still uses up a slot. The list is A, empty, B, C with three slots, so the
    // record ends after B, and the empty socket leaves no ID in it.
    w->craftedItems.emplace_back();
    Gem(w, "B");
    Gem(w, "C");
    // An instance of a template carries this suffix in its name; the record must name the
    // template, or the weapon could not be found again.
    w->gameObject()->name = "Blade(Clone)";
    w->numItemSlots = 3;
    engine::LogCapture log;
    WeaponInfo info = WeaponInfoFrom(*w);
    EXPECT_EQ(info.weaponName, "Blade");
    EXPECT_EQ(info.itemIDs, (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(
        log.Contains("Created WeaponInfo Blade has more Items than Item Slots, extra items will be lost!"));

    // The flag decides whether the gem IDs are copied. Without them the name and slot count
    // remain, and Compare still finds the two records equal, so it does not tell records apart by
    // their gems.
    WeaponInfo nameOnly(info, false);
    EXPECT_TRUE(nameOnly.itemIDs.empty());
    EXPECT_EQ(nameOnly.numItemSlots, 3);
    EXPECT_TRUE(nameOnly.Compare(info));
    EXPECT_EQ(WeaponInfo(info, true).itemIDs, info.itemIDs);
}

TEST_F(WeaponTest, TheDefaultWeaponTemplatesLoadAsTheirKinds) {
    struct Case {
        const char* name;
        bool ranged;
        int slots;
    } cases[] = {{"RoseAntiqueDotanuki", false, 2},
                 {"DocTuffGloves", false, 1},
                 {"WolfChokeGun", true, 2},
                 {"SevenIronCrown", true, 2}};
    for (const auto& c : cases) {
        engine::SceneObject* tpl =
            engine::TemplateLoader::Load(std::string("Prefabs/WeaponObjects/") + c.name);
        ASSERT_NE(tpl, nullptr) << c.name;
        auto* w = tpl->GetComponent<Weapon>();
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_EQ(w->weaponName, c.name);
        EXPECT_EQ(w->numItemSlots, c.slots);
        // Each slot is either defensive or offensive, so the two counts of a template must add up
        // to its total. Change them together.
        EXPECT_EQ(w->numItemSlots, w->numDefensiveGemSlots + w->numOffensiveGemSlots) << c.name;
        EXPECT_GT(w->cost, 0);
        EXPECT_GT(w->baseAttackStength, 0);
        // Both kinds are tested on each weapon, so one that is neither, or both, fails as well.
        EXPECT_EQ(dynamic_cast<WeaponRanged*>(w) != nullptr, c.ranged) << c.name;
        EXPECT_EQ(dynamic_cast<WeaponMelee*>(w) != nullptr, !c.ranged) << c.name;
        if (auto* ranged = dynamic_cast<WeaponRanged*>(w)) {
            EXPECT_TRUE(ranged->weaponProjectileTemplate) << c.name;
        }
    }
}

TEST_F(WeaponTest, ARangedWeaponGrowsItsPoolForShotsInFlightAndAReflectedShotHitsTheShooter) {
    engine::SceneObject* tpl = engine::TemplateLoader::Load("Prefabs/WeaponObjects/WolfChokeGun");
    ASSERT_NE(tpl, nullptr);
    Wielder* wolf = MakeWielder("Wolf");
    // The gun is an instance under its wielder; the template itself is only read and stays as it
    // was loaded.
    engine::SceneObject* made = engine::Instantiate(tpl, wolf->gameObject());
    auto* gun = made->GetComponent<WeaponRanged>();
    ASSERT_NE(gun, nullptr);
    wolf->weapon = gun;
    gun->Init(wolf);
    EXPECT_EQ(gun->GetWeaponRangeText(), "4");

    Wielder* a = MakeWielder("A");
    Wielder* b = MakeWielder("B");
    Wielder* c = MakeWielder("C");
    // The targets stand 1, 2 and 3 units from the shooter, within the gun's range of 4.
    OnTile(wolf, 0.0f);
    OnTile(a, 1.0f);
    OnTile(b, 2.0f);
    OnTile(c, 3.0f);
    // Three shots with no step between them: the first is still in flight when the second is
    // fired, so each needs a projectile of its own and the pool grows to three.
    gun->CharacterAttackInit(a, 4, "");
    gun->CharacterAttackInit(b, 4, "");
    gun->CharacterAttackInit(c, 4, "");
    EXPECT_EQ(gun->weaponProjectiles.size(), 3u);
    EXPECT_FALSE(gun->AllProjectilesComplete());
    Step(40);
    EXPECT_TRUE(gun->AllProjectilesComplete());
    // Each target loses exactly the 4 of its own shot, 30 to 26. A projectile taken over by a
    // later shot would leave one of them unhurt.
    EXPECT_EQ(a->currHealth, 26);
    EXPECT_EQ(b->currHealth, 26);
    EXPECT_EQ(c->currHealth, 26);
    // All three projectiles have landed, so this shot takes one of them and the pool keeps its
    // size.
    gun->CharacterAttackInit(a, 4, "");
    EXPECT_EQ(gun->weaponProjectiles.size(), 3u) << "the pool is reused";
    Step(40);

    Wielder* mirror = MakeWielder("Mirror");
    OnTile(mirror, 1.0f);
    // The duration of -1 means without end, yet the shield goes after a single reflected shot, as
    // the last check shows.
    ASSERT_TRUE(
        mirror->persistentStateControl->AddEffectToCharacter(PersistentEffectType::Reflect, -1, false));
    // The 5 damage meant for the mirror lands on the shooter instead, so the mirror stays at 30
    // and the wolf drops to 25.
    gun->CharacterAttackInit(mirror, 5, "");
    Step(40);
    EXPECT_EQ(mirror->currHealth, 30);
    EXPECT_EQ(wolf->currHealth, 25);
    Step(40);  // the shield holds while its half-second end plays
    EXPECT_FALSE(mirror->persistentStateControl->HasEffect(PersistentEffectType::Reflect))
        << "an endless reflect is a one-shot shield";
}

TEST_F(WeaponTest, APlayerTakesItsSavedWeaponWithTheFirstGemsAndStaysUnarmedByATemplateWithoutOne) {
    RegisterGemTemplate("Ruby", 1);
    RegisterGemTemplate("Opal", 2);
    RegisterGemTemplate("Jade", 4);
    SaveControl* save = SaveControl::instance();
    ASSERT_NE(save, nullptr);
    WeaponInfo stored;
    stored.weaponName = "RoseAntiqueDotanuki";
    stored.numItemSlots = 4;
    // Four gems for a template with two sockets. The first two in the record's order are kept, and
    // the repeated Jade makes no difference.
    stored.itemIDs = {"Ruby", "Opal", "Jade", "Jade"};
    // The record has to be in the save before ApplyStats, which looks up the gems of the player's
    // weapon there.
    CharacterKeys::SetWeaponInfo(*save, PlayerType::Rose, stored, true);

    engine::SceneObject* object = engine::SceneObject::Create("Rose");
    auto* rose = object->AddComponent<PlayerStateControl>();
    rose->playerType = PlayerType::Rose;
    rose->maxHealth = rose->currHealth = 30;
    CharacterInfo info;
    info.playerType = PlayerType::Rose;
    info.maxHealth = 30;
    info.weaponName = "RoseAntiqueDotanuki";
    rose->ApplyStats(info, true);
    ASSERT_TRUE(rose->weapon);
    EXPECT_TRUE(dynamic_cast<WeaponMelee*>(rose->weapon.get()));
    EXPECT_EQ(rose->weapon->SocketedGems().size(), 2u) << "the template has two sockets";
    // This template has a base strength of 4, and the two gems kept add 1 and 2. A third gem would
    // show as 11.
    EXPECT_EQ(rose->weapon->GetWeaponAttackStrength(), 4 + 1 + 2);
    EXPECT_EQ(WeaponInfoFrom(*rose->weapon).itemIDs, (std::vector<std::string>{"Ruby", "Opal"}));

    // A template with nothing but a bare root object: it loads, but there is no weapon on it.
    engine::TemplateBuilder b("Hollow");
    b.Register("Prefabs/WeaponObjects/Hollow");
    engine::LogCapture log;
    info.weaponName = "Hollow";
    rose->ApplyStats(info, true);
    Step(1);
    // The sword of the first call must not stay in the hand as a fallback, so the player ends up
    // unarmed and the log names the template at fault.
    EXPECT_FALSE(rose->weapon);
    EXPECT_TRUE(log.ContainsSubstring("Prefabs/WeaponObjects/Hollow"));
}

TEST_F(WeaponTest, APlayersWeaponFollowsTheDraggedPath) {
    engine::SceneObject* object = engine::SceneObject::Create("Doc");
    auto* doc = object->AddComponent<PlayerStateControl>();
    auto* selection = object->AddComponent<SelectionControl>();
    // The link to the selection must be there before the weapon's Init, since that is when the
    // weapon starts to listen for path changes.
    doc->selectionControlRef = selection;
    auto* w = engine::SceneObject::Create("Gloves", object)->AddComponent<PathWatchingWeapon>();
    w->Init(doc);
    // An empty path is passed on too: it tells the weapon that the path was cleared. The null
    // tiles in the next one are harmless, as only the length is kept.
    selection->SelectionUpdatedEvent.Invoke({});
    selection->SelectionUpdatedEvent.Invoke({nullptr, nullptr});
    EXPECT_EQ(w->pathLengths, (std::vector<size_t>{0, 2}));
}

TEST_F(WeaponTest, TheVisualHangsOnTheAvatarsAttachmentPointOrIsLeftOutWithAWarning) {
    engine::TemplateBuilder b("Hilt");
    b.root()->AddComponent<WeaponRender>();
    b.Register("Prefabs/Test/WeaponRenders/Hilt");

    // MakeWielder gives the model no attachment point, so the visual has nowhere to hang. The
    // weapon works without it and weaponRender stays empty.
    Wielder* bare = MakeWielder("Bare");
    WeaponMelee* unseen = MakeWeapon(bare, 0);
    unseen->weaponRenderResource = "Prefabs/Test/WeaponRenders/Hilt";
    engine::LogCapture log;
    unseen->Init(bare);
    EXPECT_FALSE(unseen->weaponRender);
    EXPECT_TRUE(log.Contains(
        "Attempting to create weapon render without viable attachment point on character for: Blade"));

    Wielder* armed = MakeWielder("Armed");
    engine::SceneObject* hand = engine::SceneObject::Create("Hand", armed->characterModelRef->gameObject());
    // The attachment point belongs to game::Character, so the model reference is cast to that type
    // before it can be set.
    dynamic_cast<game::Character*>(armed->characterModelRef.get())->weaponAttachmentPoint = hand;
    WeaponMelee* shown = MakeWeapon(armed, 0);
    shown->weaponRenderResource = "Prefabs/Test/WeaponRenders/Hilt";
    shown->Init(armed);
    ASSERT_TRUE(shown->weaponRender);
    EXPECT_EQ(shown->weaponRender->weapon(), shown);
    EXPECT_EQ(shown->weaponRender->gameObject()->parent(), hand);
    shown->PowerDisplayOn();
    // Switched on twice and off once, the display must be off: it is a plain flag and does not
    // count its calls.
    shown->PowerDisplayOn();
    EXPECT_TRUE(shown->weaponRender->powerDisplayOn);
    shown->PowerDisplayOff();
    EXPECT_FALSE(shown->weaponRender->powerDisplayOn);
}

}  // namespace
