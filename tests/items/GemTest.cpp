// Tests of gems: the twenty crafting rules in their order, the bonus each colour and mode takes from the
// effects table (none for a worn-out gem), rarity and colour names, and the gem template.
#include "items/Gem.h"

#include <gtest/gtest.h>

#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "items/GemEffectsController.h"
#include "support/WorldFixture.h"

namespace {

using game::Gem;
using C = game::GemColour;
using S = game::GemSize;
using M = game::GemMode;
using P = game::PersistentEffectType;
using GemType = Gem::GemType;

// An empty result, written {}, is a default GemType and stands for "nothing crafted".
struct CraftCase {
    const char* name;
    std::vector<GemType> ingredients;
    GemType result;
};

// The count must not be negative, since the cast would turn it into an enormous size.
std::vector<GemType> Many(int n, C c, S s) {
    return std::vector<GemType>(static_cast<size_t>(n), GemType{c, s});
}
// The parts are appended in the order given, so a case can be read as a list of its ingredients.
std::vector<GemType> Join(std::initializer_list<std::vector<GemType>> parts) {
    std::vector<GemType> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The cases that satisfy two rules at once prove the order. Red, green and yellow crystals with
// two blue chips give a purple chip, but with three grey chips an earlier rule wins and gives a
// clear crystal.
TEST(GemCraftTest, TheFirstRuleThatHoldsGivesTheResult) {
    const CraftCase cases[] = {
        {"three purple crystals give a clear crystal",
         Many(3, C::Purple, S::Crystal),
         {C::Clear, S::Crystal}},
        {"two purple shards and a grey shard give nothing",
         Join({Many(2, C::Purple, S::Shard), Many(1, C::Grey, S::Shard)}),
         {}},
        {"red, green and yellow crystals give a purple chip",
         Join({Many(1, C::Red, S::Crystal), Many(1, C::Green, S::Crystal), Many(1, C::Yellow, S::Crystal),
               Many(2, C::Blue, S::Chip)}),
         {C::Purple, S::Chip}},
        {"three grey among them win over the purple chip",
         Join({Many(1, C::Red, S::Crystal), Many(1, C::Green, S::Crystal), Many(1, C::Yellow, S::Crystal),
               Many(3, C::Grey, S::Chip)}),
         {C::Clear, S::Crystal}},
        {"white chips come before yellow chips",
         Join({Many(3, C::White, S::Chip), Many(3, C::Yellow, S::Chip)}),
         {C::White, S::Shard}},
        {"two shards and a crystal of a colour give a crystal",
         Join({Many(2, C::Green, S::Shard), Many(1, C::Green, S::Crystal)}),
         {C::Green, S::Crystal}},
        {"three red crystals give a red crystal again", Many(3, C::Red, S::Crystal), {C::Red, S::Crystal}},
        {"two blue crystals and a yellow crystal give a red chip",
         Join({Many(2, C::Blue, S::Crystal), Many(1, C::Yellow, S::Crystal)}),
         {C::Red, S::Chip}},
        {"one gem gives nothing", Many(1, C::Red, S::Crystal), {}},
        {"black and clear are never ingredients",
         Join({Many(3, C::Black, S::Chip), Many(3, C::Clear, S::Chip)}),
         {}},
        {"unknown sizes count for nothing", Many(3, C::Red, S::Unknown), {}},
    };
    for (const CraftCase& c : cases) {
        const GemType made = Gem::CraftGem(c.ingredients);
        // Colour and size are checked apart, so a failure tells which half of the rule is wrong.
        EXPECT_EQ(made.gemColour, c.result.gemColour) << c.name;
        EXPECT_EQ(made.gemSize, c.result.gemSize) << c.name;
    }
}

class GemEffectTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The controller holds the effects table that the gem's bonuses come from, so it is in
        // place before any gem is given its properties.
        controller = engine::SceneObject::Create("GemEffects")->AddComponent<game::GemEffectsController>();
        game::GemEffectData red;
        red.gemColour = C::Red;
        // Large is the crystal's column and small the chip's; the medium one, set for white below,
        // belongs to the shard.
        red.numericLargeOffensive = 2.9f;
        red.numericSmallDefensive = 0.25f;
        game::GemEffectData white;
        white.gemColour = C::White;
        white.numericSmallDefensive = 0.1f;
        white.numericMediumOffensive = 3.7f;
        // A second entry for red with a very different value: a lookup that took the last match
        // would give 9 turns instead of 2.
        game::GemEffectData secondRed = red;
        secondRed.numericLargeOffensive = 9.0f;
        controller->gemEffects = {red, white, secondRed};
        gem = engine::SceneObject::Create("Gem")->AddComponent<Gem>();
    }
    game::GemEffectsController* controller = nullptr;
    Gem* gem = nullptr;
};

TEST_F(GemEffectTest, AnOffensiveRedCrystalOfTwoPointNineBleedsForTwoTurnsAlways) {
    // The first two numbers are the greatest and the current durability, here a gem without wear.
    gem->SetGemProperties(5, 5, M::Offensive, C::Red, S::Crystal);
    float probability = 0;
    int turns = 0;
    ASSERT_TRUE(gem->GetStatusEffect(P::Bleed, probability, turns));
    // The table value 2.9 becomes the number of turns, cut to 2 and not rounded to 3, while the
    // probability is fixed at 1.
    EXPECT_FLOAT_EQ(probability, 1.0f);
    EXPECT_EQ(turns, 2) << "the first entry of the colour, truncated";
    // Both outputs start with the opposite of what is expected, so the test sees that they are
    // written even when the answer is false.
    bool immune = true;
    float bonus = 1;
    EXPECT_FALSE(gem->GetResistEffectBonus(P::Bleed, immune, bonus));
    EXPECT_FALSE(immune);
    EXPECT_EQ(bonus, 0.0f);
}

TEST_F(GemEffectTest, ADefensiveWhiteChipResistsSleepTerrorAndShaken) {
    gem->SetGemProperties(5, 5, M::Defensive, C::White, S::Chip);
    // One table value of 0.1 serves three effects. It is a partial resistance, so the immunity
    // flag must be cleared although it starts true.
    for (P type : {P::Sleep, P::Terror, P::Shaken}) {
        bool immune = true;
        float bonus = 0;
        ASSERT_TRUE(gem->GetResistEffectBonus(type, immune, bonus));
        EXPECT_FALSE(immune);
        EXPECT_FLOAT_EQ(bonus, 0.1f);
    }
    gem->SetGemMode(M::Offensive);
    gem->SetGemProperties(5, 5, M::Offensive, C::White, S::Shard);
    // The offensive shard reads 3.7, and the bonus is an integer, so 3 remains.
    EXPECT_EQ(gem->GetBaseDamageBonus(), 3);
    bool immune = false;
    float bonus = 0;
    // The gem was defensive a moment ago; a leftover resistance of 0.1 would make this call
    // succeed.
    EXPECT_FALSE(gem->GetResistEffectBonus(P::Sleep, immune, bonus)) << "bonuses are cleared first";
}

TEST_F(GemEffectTest, AWornOutGemHasNoBonusWhateverItsColour) {
    // Clear belongs in this list because it needs no table entry for its action point, so nothing
    // but the durability check can stop it.
    for (C colour : {C::Clear, C::Red, C::White, C::Yellow, C::Grey}) {
        // A current durability of -3 is raised to 0, and a gem at 0 counts as worn out.
        gem->SetGemProperties(5, -3, M::Offensive, colour, S::Crystal);
        EXPECT_EQ(gem->CurrDurability, 0);
        float probability = 0;
        int turns = 0;
        EXPECT_FALSE(gem->ProvidesExtraActionPoint());
        EXPECT_FALSE(gem->GetStatusEffect(P::Bleed, probability, turns));
        EXPECT_EQ(gem->GetBaseDamageBonus(), 0);
        EXPECT_EQ(gem->GetCriticalChanceBonus(), 0.0f);
    }
    // The reset goes back to the greatest durability of 5, which the clamped value has not
    // touched.
    gem->ResetGemDurability();
    EXPECT_EQ(gem->CurrDurability, 5);
    // Three ways to have no value: a size without a column, a mode without one, and a colour
    // without an entry. Each gives 0 instead of an error.
    EXPECT_EQ(controller->GetEffectVal(C::Red, S::Unknown, M::Offensive), 0.0f);
    EXPECT_EQ(controller->GetEffectVal(C::Red, S::Crystal, M::Inactive), 0.0f);
    EXPECT_EQ(controller->GetEffectVal(C::Blue, S::Chip, M::Defensive), 0.0f);
}

TEST_F(GemEffectTest, AClearGemGivesAnActionPointWithoutAnEntryAndDefensiveGreyAdjustsOrganicDamage) {
    gem->SetGemProperties(5, 5, M::Defensive, C::Clear, S::Chip);
    EXPECT_TRUE(gem->ProvidesExtraActionPoint());
    // Of the six numbers the fifth is the one a defensive shard reads. The entry is added before
    // the gem gets its properties, so it can be found when the bonus is worked out.
    controller->gemEffects.push_back({C::Grey, 0, 0, 0, 0, -0.2f, 0, "", ""});
    gem->SetGemProperties(5, 5, M::Defensive, C::Grey, S::Shard);
    // The adjustment is a share of the damage passed in: -0.2 of 10 is -2. The other race gets
    // exactly 0.
    EXPECT_FLOAT_EQ(gem->GetDamageAdjustment(game::CharacterRace::ORGANIC, 10.0f), -2.0f);
    EXPECT_EQ(gem->GetDamageAdjustment(game::CharacterRace::CYBER, 10.0f), 0.0f);
}

TEST(GemVocabularyTest, RarityAndColourNames) {
    EXPECT_EQ(Gem::RarityOf(C::Black), game::GemRarity::Purchase);
    EXPECT_EQ(Gem::RarityOf(C::Unknown), game::GemRarity::Unknown);
    EXPECT_EQ(Gem::RarityOf(C::Clear), game::GemRarity::Unique);
    EXPECT_EQ(Gem::RarityOf(C::Grey), game::GemRarity::VeryRare);
    // Every colour a shard can have is named in the language; only a colour that is none warns.
    engine::LogCapture log;
    for (C colour : {C::Clear, C::Grey, C::Red})
        EXPECT_EQ(Gem::GetLocalizedColour(colour),
                  engine::Localization::Get("Gem/Colour/" + engine::EnumName(colour)));
    // Checked before the unknown colour is asked for, because the log keeps what it has captured
    // and the warning below would hide an earlier one.
    EXPECT_FALSE(log.Contains("Unhanded localized gem colour"));
    EXPECT_EQ(Gem::GetLocalizedColour(C::Unknown), engine::Localization::Get("Gem/Colour/Unknown"));
    EXPECT_TRUE(log.Contains("Unhanded localized gem colour: Unknown"));
    game::GemInfo a, b;
    // The two records differ in this one field, so Compare has to look at the current durability
    // as well.
    b.currDurability = 1;
    EXPECT_FALSE(a.Compare(b));
    EXPECT_EQ(a.maxDurability, 5);
}

}  // namespace
