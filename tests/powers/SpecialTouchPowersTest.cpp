// The touch and mind powers: which effect each lays on its target and for how long, the bomb and splash
// damages, whom domination may take and what it changes; and the effects the aimed powers' templates carry.
#include "powers/SpecialTouchPowers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "combat/PersistentTargetedEffect.h"
#include "combat/PersistentTargetedEffectData.h"
#include "engine/content/SourceDataDir.h"
#include "engine/content/TemplateLoader.h"
#include "engine/loc/Localization.h"
#include "powers/AbilityFixture.h"
#include "powers/SpecialCleansingPowers.h"
#include "powers/SpecialDismiss.h"
#include "powers/SpecialKnockbackPunch.h"
#include "powers/SpecialSevenFoldStrike.h"
#include "powers/SpecialStatStrikes.h"

using namespace game;

namespace {

// An owner and an enemy stand next to each other, and each test builds its power with Make and
// plays it to the end with Run. What the power did is then read from the enemy's
// persistentStateControl: which effects are present, their length through Turns, and the damage
// figures in an effect's custom data.
class SpecialTouchPowersTest : public testing_support::AbilityFixture {
protected:
    void SetUp() override {
        AbilityFixture::SetUp();
        // The terms stay loaded between tests, so one known term is probed first and the folder is
        // read just when it is missing.
        if (!engine::Localization::HasTerm("Power/Name/TouchOfFear"))
            engine::Localization::LoadFolder(std::filesystem::path(VQZ_SOURCE_DATA_DIR) / "Localization");
        owner = Stand<PlayerStateControl>("Owner", 0, 0);
        enemy = Stand<EnemyStateControl>("Enemy", 1, 0);
    }
    // The power is parented to the owner's object and gets a range of 10, which covers the
    // positions used here, so reach is not what these tests measure. Init comes last, after the
    // range is set.
    template <typename Power>
    Power* Make() {
        auto* power = engine::SceneObject::Create("Power", owner->gameObject())->AddComponent<Power>();
        power->powerRange = 10;
        power->Init(owner);
        return power;
    }
    void Run(SpecialPowerSelectUnit* power, CharacterStateControl* on) {
        power->SetTargetCharacter(on);
        engine::RoutineHandle action = owner->StartRoutine(power->PowerAction());
        // A failed ASSERT in a helper leaves the helper and not the calling test, so after a
        // timeout the caller's own checks still run and report too.
        ASSERT_TRUE(StepUntil([&] { return !action.IsRunning(); }, 600));
    }
    // Zero stands for an absent effect, so comparing with a positive number also proves that the
    // effect is there. The length is the effect's full duration, not what remains of it.
    static int Turns(CharacterStateControl* c, PersistentEffectType type) {
        PersistentTargetedEffect* effect = c->persistentStateControl->GetEffect(type);
        return effect ? effect->GetMaxDuration() : 0;
    }

    PlayerStateControl* owner = nullptr;
    EnemyStateControl* enemy = nullptr;
};

TEST_F(SpecialTouchPowersTest, EachTouchLaysItsEffectsOnTheTarget) {
    struct Case {
        const char* name;
        // A factory instead of a ready power, so each one is created in its own pass, right before
        // it is used.
        std::function<SpecialPowerSelectUnit*()> make;
        std::vector<PersistentEffectType> effects;
    };
    const std::vector<Case> cases = {
        {"fear",
         [&] { return Make<SpecialTouchOfFear>(); },
         {PersistentEffectType::Weaken, PersistentEffectType::Shaken}},
        {"darkness", [&] { return Make<SpecialTouchOfDarkness>(); }, {PersistentEffectType::Blind}},
        {"terror", [&] { return Make<SpecialTerrorise>(); }, {PersistentEffectType::Terror}},
        {"dirt", [&] { return Make<SpecialFistfulOfDirt>(); }, {PersistentEffectType::Blind}},
        {"sedate", [&] { return Make<SpecialSedate>(); }, {PersistentEffectType::Sleep}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The enemy is shared by all the cases. Without this, fear's two effects would still count
        // when darkness adds its one, giving 3 instead of 1, and dirt could pass on the Blind left
        // by darkness.
        enemy->persistentStateControl->RemoveAllStatusEffects();
        Run(c.make(), enemy);
        for (PersistentEffectType type : c.effects)
            EXPECT_TRUE(enemy->persistentStateControl->HasEffect(type)) << engine::EnumName(type);
        // The exact count catches an extra effect that the checks by type would miss.
        EXPECT_EQ(enemy->persistentStateControl->PersistentEffectCount(), static_cast<int>(c.effects.size()));
    }
}

TEST_F(SpecialTouchPowersTest, DeathTouchCursesForItsOwnRoundsNotTheCursesDefault) {
    auto* touch = Make<SpecialPowerDeathTouch>();
    Run(touch, enemy);
    ASSERT_TRUE(enemy->persistentStateControl->HasEffect(PersistentEffectType::Cursed));
    // The length is what tells the power's own setting from the curse's default: the touch must
    // hand over 5 itself.
    EXPECT_EQ(Turns(enemy, PersistentEffectType::Cursed), 5);
    EXPECT_EQ(touch->GetDamageString(), "Kills Target");
}

TEST_F(SpecialTouchPowersTest, DominationNeverOffersTheMindControlImmuneAndTurnsOnlyEnemies) {
    auto* domination = Make<SpecialDomination>();
    EXPECT_TRUE(domination->IsValidTarget(enemy));
    // Immunity is switched on and off again on the same enemy, so it is the one thing that differs
    // between the accepted and the refused check, and the enemy is a valid target again for the
    // run below.
    enemy->immuneToMindControl = true;
    EXPECT_FALSE(domination->IsValidTarget(enemy));
    enemy->immuneToMindControl = false;

    EnemyStateControl* other = Stand<EnemyStateControl>("Other", 3, 0);
    // These two fix the starting sides. Without them the checks after the run could pass with
    // nothing having changed.
    ASSERT_TRUE(enemy->IsHostile(owner));
    ASSERT_FALSE(enemy->IsHostile(other));
    Run(domination, enemy);
    // The flag reverses both relations at once: the owner stops being hostile to the enemy, and
    // its former comrade becomes so.
    EXPECT_TRUE(enemy->flippedHostileLogic);
    EXPECT_FALSE(enemy->IsHostile(owner)) << "the dominated enemy sides with the players";
    EXPECT_TRUE(enemy->IsHostile(other));

    // An ally is unaffected: it stays on the players' side.
    PlayerStateControl* ally = Stand<PlayerStateControl>("Ally", 2, 2);
    // Widened so that the power may be run on a hero at all; the effect on an ally can then be
    // tested apart from the choice of target.
    domination->target = SpecialPowerSelectUnit::Target::Anyone;
    Run(domination, ally);
    EXPECT_TRUE(ally->IsHostile(other));
    EXPECT_FALSE(ally->IsHostile(owner));
}

TEST_F(SpecialTouchPowersTest, TheStickyBombCarriesTheRaceDamageAndAlwaysLastsTwo) {
    auto* bomb = Make<SpecialStickyBomb>();
    // A timer of 5 that differs from the expected 2 shows that the bomb's duration does not follow
    // this field.
    bomb->bomberTimer = 5;
    owner->modSTR = 8;
    // The race is set before the run because the damage is worked out for the target and stored in
    // the effect: 10 for OUTSIDER, while ORGANIC gives 12 at the same strength of 8.
    enemy->characterRace = CharacterRace::OUTSIDER;
    Run(bomb, enemy);
    PersistentTargetedEffect* effect =
        enemy->persistentStateControl->GetEffect(PersistentEffectType::TimeBomb);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->GetMaxDuration(), 2);
    // The effect holds its data through a general type, so the cast doubles as a check: it gives
    // null when the data is of another kind.
    auto* data = dynamic_cast<TimeBombEffectData*>(effect->customDataObject.get());
    ASSERT_TRUE(data);
    EXPECT_EQ(data->customDamage, 10);
    EXPECT_EQ(bomb->GetDamageAmount(CharacterRace::ORGANIC), 12);
    EXPECT_EQ(bomb->GetDetailedDamageString().find("<"), std::string::npos);
}

TEST_F(SpecialTouchPowersTest, TheExplosiveTouchSplashesHalfTheStrengthHalvesToEven) {
    auto* touch = Make<SpecialExplosiveTouch>();
    // Strength 5 gives 2.5 and so 2, strength 7 gives 3.5 and so 4. Rounding halves up would turn
    // the first into 3, and cutting them off would turn the second into 3, so the two together pin
    // the rule.
    for (auto [strength, splash] : std::vector<std::pair<int, int>>{{5, 2}, {7, 4}, {8, 4}}) {
        owner->modSTR = strength;
        EXPECT_EQ(touch->GetSplashDamage(), splash) << "strength " << strength;
    }
    // The loop leaves the strength at 8, which also splashes 4. Going back to 7 makes the stored
    // value depend on the rounding again.
    owner->modSTR = 7;
    Run(touch, enemy);
    PersistentTargetedEffect* effect =
        enemy->persistentStateControl->GetEffect(PersistentEffectType::Explode);
    ASSERT_TRUE(effect);
    auto* data = dynamic_cast<ExplodeEffectData*>(effect->customDataObject.get());
    ASSERT_TRUE(data);
    EXPECT_EQ(data->splashDamage, 4);
}

TEST_F(SpecialTouchPowersTest, EveryTemplateLoadsAsItsKindWithTextsInThreeLanguages) {
    using engine::Localization;
    for (const char* name : {"SpecialTouchOfFear", "SpecialTouchOfDarkness", "SpecialTerrorise",
                             "SpecialFistfulOfDirt", "SpecialSedate", "SpecialPowerDeathTouch",
                             "SpecialDomination", "SpecialStickyBomb", "SpecialExplosiveTouch"}) {
        engine::SceneObject* tpl = engine::TemplateLoader::Load(std::string("Prefabs/SpecialPower/") + name);
        ASSERT_NE(tpl, nullptr) << name;
        // Asking for the shared base lets one loop serve all nine templates; the type name check
        // below then tells them apart.
        auto* power = tpl->GetComponent<SpecialTouchPower>();
        ASSERT_NE(power, nullptr) << name;
        EXPECT_EQ(power->TypeName(), name);
        for (const char* language : {"English", "German", "French"}) {
            Localization::SetLanguage(language);
            // The damage text is checked along with name and description, so a touch power has to
            // say something about damage in each language, even when it deals none itself.
            for (const std::string& text :
                 {power->GetPowerName(), power->GetDescription(), power->GetDamageString()}) {
                EXPECT_FALSE(text.empty()) << name << " " << language;
                EXPECT_EQ(text.find("Power/"), std::string::npos) << name << " " << language << ": " << text;
            }
        }
        // Put back after each template, as later tests compare with English texts such as "Kills
        // Target".
        Localization::SetLanguage("English");
    }
}

}  // namespace

// Loads each template, makes an instance and asks whether its effect fields are filled. The powers
// are neither given an owner nor run, so this covers the template data and not what the effects
// look like.
TEST_F(SpecialTouchPowersTest, TheTemplatesCarryTheirOwnEffects) {
    auto load = [](const char* name) -> engine::SceneObject* {
        // The fields are read from an instance and not from the template itself, so the references
        // must also survive the copying.
        return engine::Instantiate(engine::TemplateLoader::Load(std::string("Prefabs/SpecialPower/") + name));
    };
    struct Case {
        const char* name;
        // Each entry knows its own power type and field names and boils them down to flags, which
        // lets one loop check powers that share no effect field.
        std::function<std::vector<bool>(engine::SceneObject*)> effects;
    };
    const std::vector<Case> cases = {
        {"SpecialFistfulOfDirt",
         [](engine::SceneObject* o) {
             return std::vector<bool>{bool(o->GetComponent<SpecialFistfulOfDirt>()->dirtFX)};
         }},
        {"SpecialSedate",
         [](engine::SceneObject* o) {
             return std::vector<bool>{bool(o->GetComponent<SpecialSedate>()->sedateFX)};
         }},
        {"SpecialDismiss",
         [](engine::SceneObject* o) {
             auto* p = o->GetComponent<SpecialDismiss>();
             // The third flag asks for two different effects: a template with the same one in both
             // slots would pass the first two flags and fail here.
             return std::vector<bool>{bool(p->teleportFXIn), bool(p->teleportFXOut),
                                      p->teleportFXIn != p->teleportFXOut};
         }},
        {"SpecialSevenFoldStrike",
         [](engine::SceneObject* o) {
             auto* p = o->GetComponent<SpecialSevenFoldStrike>();
             // Here both teleport effects must be present, but they are not compared with each
             // other as they are for SpecialDismiss.
             return std::vector<bool>{bool(p->teleportInFX), bool(p->teleportOutFX)};
         }},
        {"SpecialExtinguish",
         [](engine::SceneObject* o) {
             return std::vector<bool>{bool(o->GetComponent<SpecialExtinguish>()->foamFX)};
         }},
        {"SpecialCannonFist",
         [](engine::SceneObject* o) {
             return std::vector<bool>{bool(o->GetComponent<SpecialCannonFist>()->explosion)};
         }},
        {"SpecialCombust",
         [](engine::SceneObject* o) {
             return std::vector<bool>{bool(o->GetComponent<SpecialCombust>()->pkEnergyBlastFX)};
         }},
        {"SpecialShakedown",
         [](engine::SceneObject* o) {
             return std::vector<bool>{bool(o->GetComponent<SpecialShakedown>()->shakedownFX)};
         }},
        {"SpecialKnockbackPunch",
         [](engine::SceneObject* o) {
             return std::vector<bool>{bool(o->GetComponent<SpecialKnockbackPunch>()->collisionFX)};
         }},
        {"SpecialBlazingFist",
         [](engine::SceneObject* o) {
             return std::vector<bool>{bool(o->GetComponent<SpecialBlazingFist>()->fireBall)};
         }},
        {"SpecialStunningBlow",
         [](engine::SceneObject* o) {
             return std::vector<bool>{bool(o->GetComponent<SpecialStunningBlow>()->projectileDart)};
         }},
    };
    for (const Case& c : cases) {
        engine::SceneObject* made = load(c.name);
        // Must come before the entry's function runs, which uses the object without checking it.
        ASSERT_NE(made, nullptr) << c.name;
        for (bool present : c.effects(made)) EXPECT_TRUE(present) << c.name;
    }
}
