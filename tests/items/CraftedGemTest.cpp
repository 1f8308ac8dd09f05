// Tests of the game's crafted gems as a weapon meets them: ids from a saved record load the real
// templates, ids that name no gem or reach outside the gem folder are skipped, and the gems' bonuses and
// revival reach the weapon.
#include "items/CraftedGem.h"

#include <gtest/gtest.h>

#include "combat/WeaponMelee.h"
#include "combat/WeaponRecord.h"
#include "items/PickupBoard.h"

namespace pickup_tests {
namespace {

class CraftedGemTest : public PickupBoard {};

TEST_F(CraftedGemTest, SavedIdsLoadOnlyKnownGemsAndTheirBonusesReachTheWeapon) {
    Draw({"H"});
    auto* w = engine::SceneObject::Create("Blade")->AddComponent<game::WeaponMelee>();
    // Four slots leave room for both accepted gems, so the other three ids are turned down for
    // what they are and not for lack of space.
    w->numItemSlots = 4;
    w->baseAttackStength = 3;
    game::WeaponInfo info;
    info.weaponName = "Blade";
    // The refused ids stand between the two good ones: one climbs out of the gem folder, one is a
    // whole path instead of a plain id, and one names no gem. They leave no gap, so
    // PhysicalFortitude ends up at index 1.
    info.itemIDs = {"KineticBoost2", "../UI/CraftingRecipes", "Prefabs/Gems/LifeBoost1", "NoSuchGem",
                    "PhysicalFortitude"};
    w->LoadFromWeaponInfo(&info);
    ASSERT_EQ(w->craftedItems.size(), 2u) << "only plain ids of known gems";
    EXPECT_EQ(w->craftedItems[0]->itemID, "KineticBoost2");
    EXPECT_EQ(w->craftedItems[1]->itemID, "PhysicalFortitude");
    // The base strength of 3 is raised by 2 through KineticBoost2.
    EXPECT_EQ(w->GetWeaponAttackStrength(), 3 + 2);
    // PhysicalFortitude is the gem that revives: it restores half the health and is for a single
    // use, which is also what HasSingleUseGem finds.
    game::CraftedGem* revival = w->GetRevivalGem();
    ASSERT_TRUE(revival);
    EXPECT_TRUE(revival->singleUseOnly);
    EXPECT_FLOAT_EQ(revival->healthReviveScalar, 0.5f);
    EXPECT_TRUE(w->HasSingleUseGem());
}

TEST_F(CraftedGemTest, TheGamesGemsGiveWhatTheirTextsPromise) {
    Draw({"H"});
    // Each gem answers through a different query, so a row carries its own check instead of an
    // expected number.
    struct Case {
        const char* id;
        std::function<bool(game::CraftedGem&)> holds;
    };
    using PE = game::PersistentEffectType;
    const std::vector<Case> cases = {
        {"AntiCombustion3",
         [](game::CraftedGem& g) {
             // It starts false, so the check passes only if the gem itself reports immunity.
             bool immune = false;
             float bonus = 0;
             return g.GetResistEffectBonus(PE::Fire, immune, bonus) && immune;
         }},
        {"Bleed",
         [](game::CraftedGem& g) {
             float p = 0;
             int turns = 0;
             return g.GetStatusEffect(PE::Bleed, p, turns) && p == 0.25f && turns == 2;
         }},
        {"KineticDampening2",
         [](game::CraftedGem& g) {
             // Exact float comparison works because the template's value and the literal round to
             // the same float.
             return g.GetDamageAdjustment(game::CharacterRace::CYBER) == -0.2f &&
                    g.GetDamageAdjustment(game::CharacterRace::OUTSIDER) == -0.2f;
         }},
        {"LifeLeech2", [](game::CraftedGem& g) { return g.GetLeechBonus(50) == 10.0f; }},
        {"LifeBoost2", [](game::CraftedGem& g) { return g.bonusHitPoints == 25; }},
        {"MentalFortitude",
         [](game::CraftedGem& g) { return g.ProvidesExtraActionPoint() && g.singleUseOnly; }},
    };
    for (const Case& c : cases) {
        // The template goes through the same id-to-path step that the game's class provides, so a
        // renamed or missing file fails here with the id in the message.
        engine::SceneObject* tpl = engine::TemplateLoader::Load(game::CraftedGem::GetPathFromID(c.id));
        ASSERT_TRUE(tpl) << c.id;
        game::CraftedGem* gem = engine::Instantiate(tpl)->GetComponent<game::CraftedGem>();
        ASSERT_TRUE(gem) << c.id;
        EXPECT_TRUE(c.holds(*gem)) << c.id;
        // Getting the key itself back would mean that no translation was found.
        EXPECT_NE(gem->GetLocalizedDescription(), gem->localizedDescKey) << c.id << " has its text";
    }
}

}  // namespace
}  // namespace pickup_tests
