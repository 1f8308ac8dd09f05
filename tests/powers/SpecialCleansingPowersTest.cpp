// The cleansing and protection powers: what detox does to a mutant, a toxic foe and an ally, whom it may
// pick, the fifth-of-health heals, and the immunities that keep effects off.
#include "powers/SpecialCleansingPowers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "combat/WeaponMeleeKinds.h"
#include "engine/content/TemplateLoader.h"
#include "engine/loc/Localization.h"
#include "powers/FriendlyPowerFixture.h"

namespace cleansing_powers_test {
// Applies cleansing powers to an ally or an enemy and checks which effects, health and weapon
// poison are left. The usual path is Afflict to put effects on, Run to play the power and let the
// changes settle, and Has to look at the result; an effect the power should not touch often goes
// on as well, as a control. TextView stands in for a character's view and keeps the texts sent to
// it, so the immunity messages can be read back. The last test loads the real templates and looks
// for missing translations.
class TextView : public testing_support::NullCharacterView {
public:
    std::vector<std::string> shown;
    // Texts are kept in order of arrival, so the last entry is the newest message.
    void DisplayUIInfo(const std::string& info, bool) override { shown.push_back(info); }
};
}  // namespace cleansing_powers_test
using cleansing_powers_test::TextView;
VQZ_COMPONENT(TextView, testing_support::NullCharacterView) {}

using namespace game;
using EType = PersistentEffectType;

namespace {

class SpecialCleansingPowersTest : public testing_support::FriendlyPowerFixture {
protected:
    void SetUp() override {
        FriendlyPowerFixture::SetUp();
        caster = Stand<PlayerStateControl>("Caster", 0, 0);
        ally = Stand<PlayerStateControl>("Ally", 1, 0);
        enemy = Stand<EnemyStateControl>("Enemy", 3, 2);
    }
    // Runs the power to its end and lets the effects it put on or took off settle.
    void Run(SpecialPowerSelectUnit* power, CharacterStateControl* on) {
        FriendlyPowerFixture::Run(power, on, 600);
        Step(4);
    }
    // Each effect must be accepted, so an unexpected immunity fails here. A fatal assertion leaves
    // just this helper; the calling test runs on.
    static void Afflict(CharacterStateControl* c, std::initializer_list<EType> types) {
        for (EType type : types) ASSERT_TRUE(c->persistentStateControl->AddEffectToCharacter(type, 3, false));
    }
    static bool Has(CharacterStateControl* c, EType type) {
        return c->persistentStateControl->HasEffect(type);
    }

    EnemyStateControl* enemy = nullptr;
};

TEST_F(SpecialCleansingPowersTest, DetoxSearsAMutantCleansAToxicFoeAndTakesBurnsPoisonAndBleedOffAnAlly) {
    auto* detox = Make<SpecialDetox>();
    caster->modWILL = 7;
    // Rounding halves upwards would give 11, so this value pins the rounding rule as well as the
    // factor.
    EXPECT_EQ(detox->GetDamageAmount(), 10) << "1.5 x 7 = 10.5, halves to even";

    // A mutant takes the damage and keeps its effects.
    enemy->characterRace = CharacterRace::OUTSIDER;
    Afflict(enemy, {EType::Bleed});
    const int before = enemy->currHealth;
    Run(detox, enemy);
    EXPECT_EQ(enemy->currHealth, before - 10);
    EXPECT_TRUE(Has(enemy, EType::Bleed)) << "a mutant keeps its effects";

    // A toxic zozezi loses its poisoning blows, no damage.
    EnemyStateControl* tox = Stand<EnemyStateControl>("Tox", 4, 2);
    // The toxic foe is known by its type, and its poison sits in a flag on the weapon, not in an
    // effect on the unit; that is why the test has to give it the matching weapon.
    tox->characterType = CharacterType::Zozezi_Tox;
    auto* claws = tox->gameObject()->AddComponent<WeaponMeleeZozeziTox>();
    tox->weapon = claws;
    Run(detox, tox);
    EXPECT_FALSE(claws->poisonEnabled);
    EXPECT_EQ(tox->currHealth, 100);

    // An elite jackal: its poisoned blade is cleaned.
    EnemyStateControl* jackal = Stand<EnemyStateControl>("Jackal", 4, 1);
    jackal->characterType = CharacterType::JackalElite;
    auto* blade = jackal->gameObject()->AddComponent<WeaponMeleeJackalElite>();
    jackal->weapon = blade;
    Run(detox, jackal);
    EXPECT_FALSE(blade->poisonEnabled);

    // An ally: fire, poison and bleed come off, the rest stays.
    Afflict(ally, {EType::Fire, EType::Poison, EType::Bleed, EType::Blind});
    Run(detox, ally);
    EXPECT_FALSE(Has(ally, EType::Fire));
    EXPECT_FALSE(Has(ally, EType::Poison));
    EXPECT_FALSE(Has(ally, EType::Bleed));
    EXPECT_TRUE(Has(ally, EType::Blind));
}

TEST_F(SpecialCleansingPowersTest, DetoxOffersMutantsAndToxicFoesEvenWhenAimedAtFriends) {
    auto* detox = Make<SpecialDetox>();
    EXPECT_TRUE(detox->IsValidTarget(ally));
    EXPECT_FALSE(detox->IsValidTarget(enemy)) << "an ordinary enemy is no friend";
    // Each pair gives one reason to qualify: the first the mutant race with an ordinary type, the
    // other two a toxic type with an ordinary race.
    for (auto [race, type] : {std::pair{CharacterRace::OUTSIDER, CharacterType::Zozezi},
                              std::pair{CharacterRace::ORGANIC, CharacterType::Zozezi_Tox},
                              std::pair{CharacterRace::ORGANIC, CharacterType::JackalElite}}) {
        enemy->characterRace = race;
        enemy->characterType = type;
        EXPECT_TRUE(detox->IsValidTarget(enemy)) << engine::EnumName(type);
        // Immunity outweighs both reasons. It is switched off again below so that the next pair
        // starts as a valid target.
        enemy->immuneToPowers = true;
        EXPECT_FALSE(detox->IsValidTarget(enemy)) << "never one immune to powers";
        enemy->immuneToPowers = false;
    }
}

TEST_F(SpecialCleansingPowersTest, StabiliseAndExtinguishHealAFifthOfTheMaximumAndTakeTheirEffectOff) {
    // 47 does not divide by five, so the heal also shows how the fraction is treated: 10 + 9 = 19.
    ally->maxHealth = 47;
    for (bool extinguish : {false, true}) {
        SCOPED_TRACE(extinguish ? "extinguish" : "stabilise");
        ally->currHealth = 10;
        // Both effects go on in both passes, so each power has one to remove and one to leave.
        Afflict(ally, {EType::Bleed, EType::Fire});
        // The two branches have different pointer types; casting one to the common base gives the
        // conditional a single type.
        SpecialPowerSelectUnit* power = extinguish
                                            ? static_cast<SpecialPowerSelectUnit*>(Make<SpecialExtinguish>())
                                            : Make<SpecialStabilise>();
        Run(power, ally);
        EXPECT_EQ(ally->currHealth, 19) << "47 / 5 = 9.4 heals 9";
        // Not-equal reads as a switch: for stabilise the right side is true, so the bleed must be
        // gone; for extinguish it is false, so the bleed must remain. The fire check below works
        // the other way round.
        EXPECT_NE(Has(ally, EType::Bleed), !extinguish);
        EXPECT_NE(Has(ally, EType::Fire), extinguish);
        // One effect is left over after each power; clearing it lets the next pass begin with a
        // unit free of effects.
        ally->persistentStateControl->RemoveAllStatusEffects();
    }
}

TEST_F(SpecialCleansingPowersTest, StrengthOfBodyLiftsPoisonAndKeepsItOffForThreeRounds) {
    auto* view = engine::SceneObject::Create("View", ally->gameObject())->AddComponent<TextView>();
    view->Init(ally);
    // The recording view takes the place of the ally's model, so the texts the powers show end up
    // in its list.
    ally->characterModelRef = view;
    Afflict(ally, {EType::Poison, EType::Blind});
    Run(Make<SpecialStrengthOfBody>(), ally);
    EXPECT_FALSE(Has(ally, EType::Poison));
    EXPECT_TRUE(Has(ally, EType::Blind)) << "a mind effect is not the body's";
    // A refused effect returns false, which is how the immunity shows itself here.
    EXPECT_FALSE(ally->persistentStateControl->AddEffectToCharacter(EType::Poison, 3, false));
    // Bleed was not on the ally, so the immunity covers a group of effects and not just the one
    // that was lifted.
    EXPECT_TRUE(ally->persistentStateControl->HasTemporaryImmunity(EType::Bleed));
    // back() on an empty vector is undefined, so the test has to stop here if no text came.
    ASSERT_FALSE(view->shown.empty());
    EXPECT_EQ(view->shown.back(), "Physical Immunity");
    // The rounds pass by calling the holder's turn end directly; no turn is really played.
    for (int round = 0; round < 3; ++round) ally->persistentStateControl->CharacterTurnEnd();
    EXPECT_TRUE(ally->persistentStateControl->AddEffectToCharacter(EType::Poison, 3, false)) << "worn off";

    Run(Make<SpecialStrengthOfMind>(), ally);
    EXPECT_FALSE(Has(ally, EType::Blind));
    EXPECT_EQ(view->shown.back(), "Mental Immunity");
}

TEST_F(SpecialCleansingPowersTest, TheMindAndFocusKindsSwapTheirEffects) {
    Afflict(ally, {EType::Terror, EType::Cursed, EType::Weaken});
    Run(Make<SpecialClearMind>(), ally);
    EXPECT_FALSE(Has(ally, EType::Terror));
    EXPECT_FALSE(Has(ally, EType::Cursed));
    EXPECT_TRUE(Has(ally, EType::Strengthened));
    EXPECT_TRUE(Has(ally, EType::Focus));
    // Strengthened and Focus are on the ally at this point, so a count of zero means that dispel
    // takes helpful effects off too. It also clears the ground: the Focus and Strengthened found
    // below must come from the later powers.
    Run(Make<SpecialDispel>(), ally);
    EXPECT_EQ(ally->persistentStateControl->PersistentEffectCount(), 0);
    Afflict(ally, {EType::Blind, EType::Weaken});
    Run(Make<SpecialClearVision>(), ally);
    EXPECT_FALSE(Has(ally, EType::Blind));
    EXPECT_TRUE(Has(ally, EType::Focus));
    Run(Make<SpecialMeleeFocus>(), ally);
    EXPECT_FALSE(Has(ally, EType::Weaken));
    EXPECT_TRUE(Has(ally, EType::Strengthened));
    Run(Make<SpecialReflect2>(), ally);
    EXPECT_TRUE(Has(ally, EType::Reflect));
}

TEST_F(SpecialCleansingPowersTest, EveryTemplateLoadsAsItsKindWithTextsInThreeLanguages) {
    using engine::Localization;
    for (const char* name : {"SpecialDetox", "SpecialDispel", "SpecialClearMind", "SpecialClearVision",
                             "SpecialStabilise", "SpecialExtinguish", "SpecialStrengthOfBody",
                             "SpecialStrengthOfMind", "SpecialMeleeFocus", "SpecialReflect2"}) {
        engine::SceneObject* tpl = engine::TemplateLoader::Load(std::string("Prefabs/SpecialPower/") + name);
        ASSERT_NE(tpl, nullptr) << name;
        // Fetched through the shared base class, so one loop can handle all kinds; the type name
        // then proves that the template carries the right one.
        auto* power = tpl->GetComponent<SpecialCleansingPower>();
        ASSERT_NE(power, nullptr) << name;
        EXPECT_EQ(power->TypeName(), name);
        for (const char* language : {"English", "German", "French"}) {
            Localization::SetLanguage(language);
            for (const std::string& text :
                 {power->GetPowerName(), power->GetDescription(), power->GetDamageString()})
                EXPECT_EQ(text.find("Power/"), std::string::npos) << name << " " << language << ": " << text;
        }
        // The language is shared by the whole program, so it goes back to English. The checks
        // inside the language loop are non-fatal, which means a missing text cannot skip this
        // line.
        Localization::SetLanguage("English");
    }
}

}  // namespace
