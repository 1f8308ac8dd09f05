// The race-scaled strikes: the cannon fist's blow and its 3 x 3 splash, the stunning blow's beater rule,
// the leech's heal, the shakedown's coins and the damages the other members compute.
#include "powers/SpecialStatStrikes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "enemies/DestructibleBarrierStateControl.h"
#include "engine/content/SourceDataDir.h"
#include "engine/content/TemplateLoader.h"
#include "engine/loc/Localization.h"
#include "powers/AbilityFixture.h"

using namespace game;

namespace {

// Checks a family of strikes whose damage is one of the owner's stats times a factor for the
// target's race. Make builds a power with the factors of its class, and Run plays its action
// directly, without aiming or payment; the last test loads the templates instead. Tests set modAGL
// or modSTR before they ask for damage, as the expected numbers come from these.
class SpecialStatStrikesTest : public testing_support::AbilityFixture {
protected:
    void SetUp() override {
        AbilityFixture::SetUp();
        // The terms are shared by all tests of the process, so the folder is read only if nobody
        // has loaded it yet.
        if (!engine::Localization::HasTerm("Power/Name/CannonFist"))
            engine::Localization::LoadFolder(std::filesystem::path(VQZ_SOURCE_DATA_DIR) / "Localization");
        owner = Stand<PlayerStateControl>("Owner", 0, 0);
        target = Stand<EnemyStateControl>("Target", 3, 1);
    }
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
        ASSERT_TRUE(StepUntil([&] { return !action.IsRunning(); }, 900));
        // Gives effects that arrive after the end of the action, such as a splash or a heal, ten
        // more steps to land.
        Step(10);
    }

    PlayerStateControl* owner = nullptr;
    EnemyStateControl* target = nullptr;
};

// With an agility of 8 the blow is 1.5 × 8 = 12 for ORGANIC and 1.75 × 8 = 14 for CYBER, and the
// splash is 2. The square around (3, 1) covers columns 2 to 4 and rows 0 to 2, so Beside, Ally and
// Crate stand on its corners, while Far and the owner in column 0 are outside.
TEST_F(SpecialStatStrikesTest, TheCannonFistHitsTheTargetAndSplashesEveryoneOnTheThreeByThree) {
    auto* fist = Make<SpecialCannonFist>();
    owner->modAGL = 8;
    EXPECT_EQ(fist->GetDamage(CharacterRace::ORGANIC), 12);
    EXPECT_EQ(fist->GetDamage(CharacterRace::CYBER), 14);
    EXPECT_EQ(fist->GetSplashDamage(CharacterRace::ORGANIC), 2);
    EnemyStateControl* beside = Stand<EnemyStateControl>("Beside", 4, 2);
    PlayerStateControl* ally = Stand<PlayerStateControl>("Ally", 2, 0);
    auto* crate = Stand<DestructibleBarrierStateControl>("Crate", 2, 2);
    crate->characterRace = CharacterRace::OBSTACLE;
    EnemyStateControl* far = Stand<EnemyStateControl>("Far", 0, 2);
    Run(fist, target);
    // The target stands in the centre of its own splash and is hit twice: 100 - 12 - 2 = 86.
    EXPECT_EQ(target->currHealth, 100 - 12 - 2) << "the blow and the splash";
    EXPECT_EQ(beside->currHealth, 98);
    EXPECT_EQ(ally->currHealth, 98) << "an ally on the square is splashed too";
    EXPECT_EQ(crate->currHealth, 98) << "objects take their splash factor";
    EXPECT_EQ(far->currHealth, 100);
    EXPECT_EQ(owner->currHealth, 100) << "the owner stands off the square";
}

TEST_F(SpecialStatStrikesTest, TheRaceFactorsOfEachMember) {
    // The two stats differ, so a result shows which one a power reads: the leech gives 6, the
    // strength, while the cannon fist gives 8, the agility.
    owner->modAGL = 8;
    owner->modSTR = 6;
    auto* blazing = Make<SpecialBlazingFist>();
    EXPECT_EQ(blazing->GetDamage(CharacterRace::OBSTACLE), 12) << "the obstacle factor 1.5";
    EXPECT_EQ(blazing->GetDamage(CharacterRace::OUTSIDER), 20);
    EXPECT_EQ(Make<SpecialCannonFist>()->GetDamage(CharacterRace::OBSTACLE), 8)
        << "three-race form: bare stat";
    EXPECT_EQ(Make<SpecialCombust>()->GetDamage(CharacterRace::OBSTACLE), 0);
    EXPECT_EQ(Make<SpecialCombust>()->GetDamage(CharacterRace::ORGANIC), 4);
    // The product is rounded to the nearest whole number: 1.6 becomes 2, where cutting it off
    // would give 1.
    EXPECT_EQ(Make<SpecialShakedown>()->GetDamage(CharacterRace::ORGANIC), 2) << "0.2 x 8 = 1.6";
    EXPECT_EQ(Make<SpecialLeech>()->GetDamage(CharacterRace::CYBER), 6);
}

TEST_F(SpecialStatStrikesTest, TheStunningBlowTreatsABeaterAsCyber) {
    auto* blow = Make<SpecialStunningBlow>();
    owner->modAGL = 8;
    EXPECT_EQ(blow->GetDamageAgainst(target), 8);
    auto* beater = Stand<DestructibleBarrierStateControl>("Beater", 4, 0);
    beater->characterRace = CharacterRace::OBSTACLE;
    EXPECT_EQ(blow->GetDamageAgainst(beater), 8) << "an ordinary object takes the obstacle factor";
    // The race stays OBSTACLE; the type alone moves the object from the obstacle factor, 8, to the
    // CYBER one, 12.
    beater->characterType = CharacterType::Beater;
    EXPECT_EQ(blow->GetDamageAgainst(beater), 12) << "1.5 x 8";
}

TEST_F(SpecialStatStrikesTest, TheLeechHealsItsOwnerByTheWholeAmountAndNeverPicksACyberFoe) {
    auto* leech = Make<SpecialLeech>();
    // The ban on CYBER targets belongs to this mode. Under Anyone, further down, the same foe is
    // accepted.
    leech->target = SpecialPowerSelectUnit::Target::Hostile;
    owner->modSTR = 9;
    owner->currHealth = 50;
    EXPECT_TRUE(leech->IsValidTarget(target));
    target->characterRace = CharacterRace::CYBER;
    EXPECT_FALSE(leech->IsValidTarget(target));
    leech->target = SpecialPowerSelectUnit::Target::Anyone;
    EXPECT_TRUE(leech->IsValidTarget(target));
    // Back to ORGANIC before the run, so that the damage is the bare strength of 9: the target
    // falls to 91 and the owner rises from 50 to 59.
    target->characterRace = CharacterRace::ORGANIC;
    Run(leech, target);
    EXPECT_EQ(owner->currHealth, 59);
    EXPECT_EQ(target->currHealth, 91);
}

TEST_F(SpecialStatStrikesTest, TheShakedownDropsCoinsFromItsRange) {
    auto* shakedown = Make<SpecialShakedown>();
    shakedown->coinsMin = 2;
    shakedown->coinsMax = 4;
    std::set<int> seen;
    // Both ends of the range can come up. With three values and 200 rolls, an even draw
    // practically never leaves one out.
    for (int i = 0; i < 200; ++i) seen.insert(shakedown->RollCoins());
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
}

TEST_F(SpecialStatStrikesTest, EveryTemplateLoadsAsItsKindWithTextsInThreeLanguages) {
    using engine::Localization;
    for (const char* name : {"SpecialCannonFist", "SpecialBlazingFist", "SpecialCombust", "SpecialShakedown",
                             "SpecialStunningBlow", "SpecialLeech"}) {
        engine::SceneObject* tpl = engine::TemplateLoader::Load(std::string("Prefabs/SpecialPower/") + name);
        ASSERT_NE(tpl, nullptr) << name;
        // The template itself is asked, not a copy under an owner, so the texts have to work
        // before Init has been called.
        auto* power = tpl->GetComponent<SpecialStatStrike>();
        ASSERT_NE(power, nullptr) << name;
        EXPECT_EQ(power->TypeName(), name);
        for (const char* language : {"English", "German", "French"}) {
            Localization::SetLanguage(language);
            for (const std::string& text : {power->GetPowerName(), power->GetDescription(),
                                            power->GetDamageString(), power->GetRangeString()})
                EXPECT_EQ(text.find("Power/"), std::string::npos) << name << " " << language << ": " << text;
        }
        // The language is a global setting, so it goes back to English before the next template
        // and the next test.
        Localization::SetLanguage("English");
    }
}

}  // namespace
