// The shop lessons of the map without their screens' play: the default talents spent in order until one is
// too dear, and not at all for a character who has talents or no tokens; the gifts of the refinery and
// talent lessons given once per save even when a lesson is restarted; the armoury opened only once the
// player has left the shop.
#include <gtest/gtest.h>

#include "campaign/MapFixture.h"
#include "campaign/graph/MapActivityShopTutorials.h"
#include "campaign/graph/MapActivityTalentTutorial.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/World.h"
#include "engine/core/Log.h"
#include "items/PerkControl.h"
#include "save/CharacterKeys.h"
#include "save/InventoryKeys.h"
#include "shops/talents/UITransitionPerks.h"
#include "shops/weapons/UIWeaponShop.h"

using namespace game;
using PerkType = Perk::PerkType;

namespace {

class MapActivityShopTutorialsTest : public campaign_test::MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        save->SetupDefaultCharacterStatsIfNecessary();
    }
    UITransitionPerks* TalentScreen() {
        engine::SceneObject* made = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/UI/Talents"));
        return made ? made->GetComponentInChildren<UITransitionPerks>(true) : nullptr;
    }
    MapActivityAllocatePerks* Allocation(std::vector<MapActivityAllocatePerks::PerkInfo> perks) {
        auto* allocation = Add<MapActivityAllocatePerks>("DocTalents");
        allocation->player = PlayerType::Doc;
        allocation->defaultPerks = std::move(perks);
        return allocation;
    }
    int Tokens(PlayerType p) { return CharacterKeys::GetTokenCount(*save, p); }
    std::string Bought(PlayerType p) { return CharacterKeys::GetPlayerPurchasedPerks(*save, p); }
};

TEST_F(MapActivityShopTutorialsTest, DefaultTalentsAreBoughtInOrderUntilOneCostsMoreThanTheTokensLeft) {
    ASSERT_TRUE(TalentScreen());
    // Grid healing costs 3, hit points 3, then hit points again 4 (its line's second step): with 7 tokens
    // the first two are bought and 1 is left, too few for the third. Doc's tree has no swift justice V.
    auto* allocation = Allocation({{PerkType::Regen, 1}, {PerkType::SwiftJustice, 5}, {PerkType::HP, 1},
                                   {PerkType::HP, 2}, {PerkType::Harvester, 1}});
    CharacterKeys::SetTokenCount(*save, PlayerType::Doc, 7, false);
    const int healthBefore = CharacterKeys::LoadPlayerStats(*save, PlayerType::Doc)->maxHealth;
    engine::LogCapture log;
    Open(allocation);
    ASSERT_TRUE(StepUntil([&] { return allocation->IsCompleted(); }, 64));
    EXPECT_EQ(Bought(PlayerType::Doc), "GRID HEALING I*HP BOOST I*") << "the missing node is skipped";
    EXPECT_EQ(Tokens(PlayerType::Doc), 1);
    EXPECT_GT(CharacterKeys::LoadPlayerStats(*save, PlayerType::Doc)->maxHealth, healthBefore)
        << "the bought talents' effects reach the record";
    EXPECT_FALSE(allocation->running());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(MapActivityShopTutorialsTest, NoDefaultTalentsForACharacterWithTalentsOrWithoutTokensYetItCompletes) {
    ASSERT_TRUE(TalentScreen());
    auto* seed = Add<campaign_test::TestAutoActivity>("Seed");
    Open(seed);
    struct Case {
        const char* name;
        int tokens;
        const char* bought;
    };
    const Case cases[] = {{"HasTalents", 6, "HP BOOST I*"}, {"NoTokens", 0, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterKeys::SetTokenCount(*save, PlayerType::Doc, c.tokens, false);
        CharacterKeys::SetPlayerPurchasedPerks(*save, PlayerType::Doc, c.bought, false);
        auto* allocation = Add<MapActivityAllocatePerks>(c.name);
        allocation->player = PlayerType::Doc;
        allocation->defaultPerks = {{PerkType::Regen, 1}};
        engine::LogCapture log;
        allocation->LaunchActivity();
        ASSERT_TRUE(StepUntil([&] { return allocation->IsCompleted(); }, 64));
        EXPECT_EQ(Bought(PlayerType::Doc), c.bought);
        EXPECT_EQ(Tokens(PlayerType::Doc), c.tokens);
        EXPECT_TRUE(log.ContainsSubstring("Went to allocate default perks to Doc, but couldn't"));
    }
}

TEST_F(MapActivityShopTutorialsTest, WithoutATalentTreeTheAllocationLogsAndCompletes) {
    auto* allocation = Allocation({{PerkType::Regen, 1}});
    CharacterKeys::SetTokenCount(*save, PlayerType::Doc, 6, false);
    engine::LogCapture log;
    Open(allocation);
    ASSERT_TRUE(StepUntil([&] { return allocation->IsCompleted(); }, 64));
    EXPECT_TRUE(log.Contains("Couldn't find PerkControl for Doc"));
    EXPECT_EQ(Tokens(PlayerType::Doc), 6);
}

// The lessons' screens are missing here, so each passes itself after its gift; a second launch stands for a
// lesson restarted after the player left the map half way.
TEST_F(MapActivityShopTutorialsTest, TheRefineryAndTalentLessonsGiveTheirGiftsOncePerSave) {
    auto* gems = Add<MapActivityLocationGemCraftingTutorial>("GemTutorial");
    auto* talents = Add<MapActivityLocationTalentTutorial>("TalentTutorial");
    auto* seed = Add<campaign_test::TestAutoActivity>("Seed");
    seed->childActivities.emplace_back(gems);
    seed->childActivities.emplace_back(talents);
    CharacterKeys::SetTokenCount(*save, PlayerType::Rose, 1, false);
    engine::LogCapture log;
    Open(seed);
    // The second run follows a player who spent 3 of the 4 tokens and left before the lesson's end.
    const int roseTokensAfter[] = {4, 1};
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        save->SetMapActivityComplete(gems, false, false);
        save->SetMapActivityComplete(talents, false, false);
        gems->LaunchActivity();
        talents->LaunchActivity();
        ASSERT_TRUE(StepUntil([&] { return gems->IsCompleted() && talents->IsCompleted(); }, 64 * 3));
        EXPECT_EQ(InventoryKeys::GetGemShards(*save, GemColour::Red),
                  MapActivityLocationGemCraftingTutorial::kShardsGiven);
        EXPECT_EQ(Tokens(PlayerType::Rose), roseTokensAfter[run]);
        CharacterKeys::SetTokenCount(*save, PlayerType::Rose, 1, false);
    }
    EXPECT_TRUE(Key("_ActivityGranted_", "GemTutorial"));
    EXPECT_TRUE(Key("_ActivityGranted_", "TalentTutorial"));
}

TEST_F(MapActivityShopTutorialsTest, TheTalentLessonLeavesAPlayerWithEnoughTokensAlone) {
    auto* talents = Add<MapActivityLocationTalentTutorial>("TalentTutorial");
    CharacterKeys::SetTokenCount(*save, PlayerType::Rose, 5, false);
    engine::LogCapture log;
    Open(talents);
    talents->LaunchActivity();
    ASSERT_TRUE(StepUntil([&] { return talents->IsCompleted(); }, 64 * 3));
    EXPECT_EQ(Tokens(PlayerType::Rose), 5);
}

}  // namespace
