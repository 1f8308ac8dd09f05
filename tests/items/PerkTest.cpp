// Tests of perks and talent trees: a line's costs by level, what a purchase adds to the stored record, save
// names, the tree's save string, its lock rules, its paths to the roots and its cheapest open node.
#include "items/Perk.h"

#include <gtest/gtest.h>

#include "items/PerkControl.h"
#include "items/PickupBoard.h"
#include "save/CharacterDefaults.h"
#include "save/CharacterInfo.h"
#include "save/CharacterKeys.h"

namespace pickup_tests {
namespace {

using game::Perk;
using PT = game::Perk::PerkType;
using game::CharacterKeys;
using game::PlayerType;

class PerkTest : public PickupBoard {
protected:
    void SetUp() override {
        PickupBoard::SetUp();
        Draw({"H"});
        game::CharacterDefaults::SetupDefaultCharacterStatsIfNecessary(save());
    }
    game::SaveControl& save() { return *game::SaveControl::instance(); }
    game::CharacterInfo Record(PlayerType p) { return *CharacterKeys::LoadPlayerStats(save(), p); }
    Perk* Node(engine::SceneObject* parent, const char* name, PT type, int level) {
        auto* perk = engine::SceneObject::Create(name, parent)->AddComponent<Perk>();
        perk->perkType = type;
        perk->perkLevel = level;
        return perk;
    }
};

TEST_F(PerkTest, ALinesCostFollowsTheCharactersLevelAndStaysAtItsLastEntry) {
    Perk* hp = Node(nullptr, "HP", PT::HP, 1);
    game::CharacterInfo info;
    std::vector<int> costs;
    for (int level = 0; level <= 6; ++level) {
        info.hpBoostLevel = level;
        costs.push_back(hp->GetPurchaseCost(info));
    }
    EXPECT_EQ(costs, (std::vector<int>{3, 4, 4, 5, 5, 5, 5}));
    Perk* will = Node(nullptr, "Will", PT::ChannelWill, 2);
    EXPECT_EQ(will->PerkName(), "CHANNEL WILL II");
    EXPECT_EQ(will->GetPurchaseCost(info), 4);
    EXPECT_EQ(Perk::FormatPerkLevel(6), "6");
    EXPECT_EQ(Perk::FormatPerkLevel(0), "0");
    EXPECT_EQ(Perk::GetCategory(PT::Harvester), game::PerkCategory::Grid);
}

TEST_F(PerkTest, PurchasesRaiseTheRecordsStatisticsAndLevels) {
    const game::CharacterInfo before = Record(PlayerType::Wolf);
    Node(nullptr, "HP", PT::HP, 1)->ApplyPerkEffects(PlayerType::Wolf, true);
    Node(nullptr, "Agi", PT::BoostAgility, 1)->ApplyPerkEffects(PlayerType::Wolf, false);
    Node(nullptr, "Melee", PT::ChannelStrength, 3)->ApplyPerkEffects(PlayerType::Wolf, false);
    Node(nullptr, "Trick", PT::SpecialWolf, 1)->ApplyPerkEffects(PlayerType::Wolf, false);
    const game::CharacterInfo after = Record(PlayerType::Wolf);
    EXPECT_EQ(after.maxHealth, before.maxHealth + 10);
    EXPECT_EQ(after.hpBoostLevel, before.hpBoostLevel + 1);
    EXPECT_EQ(after.agi, before.agi + 3);
    EXPECT_EQ(after.agilityBoostLevel, before.agilityBoostLevel + 1);
    EXPECT_EQ(after.meleeTileAffinity, before.meleeTileAffinity + 1);
    EXPECT_EQ(after.strengthAffinityLevel, before.strengthAffinityLevel + 1);
    EXPECT_EQ(after.specialAbilityLevel, before.specialAbilityLevel + 1);
    Node(nullptr, "None", PT::HP, 1)->ApplyPerkEffects(PlayerType::Undefined, true);

    save().SetDifficulty(game::SaveControl::Difficulty::Easy);
    const int easyHealth = Record(PlayerType::Wolf).maxHealth;
    Node(nullptr, "HP2", PT::HP, 2)->ApplyPerkEffects(PlayerType::Wolf, false);
    EXPECT_EQ(Record(PlayerType::Wolf).maxHealth, easyHealth + 30);
}

TEST_F(PerkTest, TheFirstHarvesterTurnsTheHarvestSwitchOnAndALaterOneLeavesIt) {
    Perk* harvester = Node(nullptr, "Harvester", PT::Harvester, 1);
    CharacterKeys::SetPlayerHarvestEnabled(save(), PlayerType::Doc, false);
    harvester->ApplyPerkEffects(PlayerType::Doc, false);
    EXPECT_TRUE(CharacterKeys::GetPlayerHarvestEnabled(save(), PlayerType::Doc));
    EXPECT_EQ(Record(PlayerType::Doc).harverstorLevel, 1);
    CharacterKeys::SetPlayerHarvestEnabled(save(), PlayerType::Doc, false);
    harvester->ApplyPerkEffects(PlayerType::Doc, false);
    EXPECT_FALSE(CharacterKeys::GetPlayerHarvestEnabled(save(), PlayerType::Doc));
    EXPECT_EQ(Record(PlayerType::Doc).harverstorLevel, 2);
}

// Two roots (hp1, regen1); hp2 below hp1; str1 below hp2 and regen1.
class PerkTreeTest : public PerkTest {
protected:
    void SetUp() override {
        PerkTest::SetUp();
        engine::SceneObject* root = engine::SceneObject::Create("Tree");
        tree = root->AddComponent<game::PerkControl>();
        tree->playerType = PlayerType::Rose;
        hp1 = Node(root, "hp1", PT::HP, 1);
        regen1 = Node(root, "regen1", PT::Regen, 1);
        hp2 = Node(root, "hp2", PT::HP, 2);
        str1 = Node(root, "str1", PT::BoostStrength, 1);
        hp2->dependencies = {hp1};
        str1->dependencies = {hp2, regen1};
    }
    void Saved(const std::string& text) {
        CharacterKeys::SetPlayerPurchasedPerks(save(), PlayerType::Rose, text, false);
    }
    std::vector<bool> Locked() { return {hp1->locked, regen1->locked, hp2->locked, str1->locked}; }
    game::PerkControl* tree = nullptr;
    Perk *hp1 = nullptr, *regen1 = nullptr, *hp2 = nullptr, *str1 = nullptr;
};

TEST_F(PerkTreeTest, AnEmptySaveOpensOnlyTheRootsAndEitherDependencyOpensANode) {
    tree->Init();
    EXPECT_EQ(Locked(), (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(tree->GetCostOfCheapestAvailablePerk(), 3);

    Saved("GRID HEALING I*NO SUCH PERK*");
    tree->Init();
    EXPECT_TRUE(regen1->purchased);
    EXPECT_EQ(Locked(), (std::vector<bool>{false, false, true, false}));

    Saved("MUSCULAR ENHANCEMENT I*");
    tree->Init();
    EXPECT_TRUE(str1->purchased);
    EXPECT_FALSE(hp2->purchased);
    EXPECT_EQ(Locked(), (std::vector<bool>{false, false, false, false}))
        << "a bought node opens its dependencies";
}

TEST_F(PerkTreeTest, BuyingWritesTheNamesEachFollowedByAStarAndEverythingBoughtLeavesNoCost) {
    tree->Init();
    EXPECT_EQ(tree->GetPurchasedPerksCount(), 0);
    EXPECT_FALSE(tree->GetIsPerkSavedPurchased(hp1));
    for (Perk* perk : {hp1, hp2, regen1, str1}) {
        tree->PerkClicked(perk);
        tree->SetCurrentPerkPurchased();
    }
    EXPECT_EQ(CharacterKeys::GetPlayerPurchasedPerks(save(), PlayerType::Rose),
              "HP BOOST I*GRID HEALING I*HP BOOST II*MUSCULAR ENHANCEMENT I*");
    EXPECT_EQ(tree->GetPurchasedPerksCount(), 4);
    EXPECT_EQ(tree->GetCostOfCheapestAvailablePerk(), 1000000);
    EXPECT_TRUE(tree->GetIsPerkSavedPurchased(hp2)) << "answered from the save";
    EXPECT_EQ(Record(PlayerType::Rose).hpBoostLevel, 2);
}

TEST_F(PerkTreeTest, ANodeBelowAForkHasAPathThroughEachDependency) {
    tree->Init();
    const auto paths = tree->BuildPerkPathToTopFromPerk(str1);
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[0], (std::vector<Perk*>{str1, hp2, hp1}));
    EXPECT_EQ(paths[1], (std::vector<Perk*>{str1, regen1}));
    EXPECT_EQ(tree->GetPerksForCategory(game::PerkCategory::Health), (std::vector<Perk*>{hp1, hp2, regen1}));
    EXPECT_EQ(tree->GetPerk(PT::HP, 2), hp2);
}

}  // namespace
}  // namespace pickup_tests
