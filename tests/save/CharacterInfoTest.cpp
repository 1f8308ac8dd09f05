// Tests of the saved character record: its JSON form, difficulty adjustment and perk reset.
#include "save/CharacterInfo.h"

#include <gtest/gtest.h>

#include "engine/content/JsonHelpers.h"
#include "engine/core/Log.h"

using game::CharacterInfo;
using game::PlayerType;

namespace {

// Checks CharacterInfo by itself, without a save: its JSON text and the way back, its tolerance of
// bad members, and the maximum health worked out from base health and perks. The text checks pin
// member names and order, including the spelling harverstorLevel, because saved records are read
// by those names.
TEST(CharacterInfo, JsonKeepsTheSavedNamesAndOrder) {
    CharacterInfo info;
    info.playerType = PlayerType::Doc;
    info.currentHealth = 40;
    info.maxHealth = 90;
    info.weaponName = "Injector";
    info.harverstorLevel = 2;
    info.specialAbilityLevel = 3;
    std::string text = engine::JsonHelpers::Dump(info.ToJson(), true);
    // A find result of 0 makes this a prefix check. The player type is stored as a number, 2 for
    // Doc.
    EXPECT_EQ(text.rfind("{\"playerType\":2,\"currentHealth\":40,\"maxHealth\":90,\"str\":0,", 0), 0u)
        << text;
    EXPECT_NE(text.find("\"baseMaxHealth\":0,\"weaponName\":\"Injector\",\"strengthBoostLevel\":0"),
              std::string::npos);
    EXPECT_NE(text.find("\"harverstorLevel\":2,\"zerididResistanceLevel\":0,\"powerMasteryLevel\":0,"
                        "\"regenLevel\":0,\"swiftJusticeLevel\":0,\"specialAbilityLevel\":3}"),
              std::string::npos);
    // The Easy bonus must stay out of the saved record.
    EXPECT_EQ(text.find("easyMaxHealthBonus"), std::string::npos);

    auto back = CharacterInfo::FromJson(info.ToJson(), "test");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, info);
}

TEST(CharacterInfo, BadMembersAreLoggedAndKeepTheirDefaults) {
    auto doc = engine::JsonHelpers::Parse(R"({"playerType":9,"maxHealth":"lots","str":12})", "test");
    ASSERT_TRUE(doc);
    engine::LogCapture log;
    auto info = CharacterInfo::FromJson(*doc, "Rose_STATS");
    ASSERT_TRUE(info);
    // Type 9 and the text "lots" are refused and leave the defaults, Rose and 0, while the valid
    // str beside them is still read.
    EXPECT_EQ(info->playerType, PlayerType::Rose);
    EXPECT_EQ(info->maxHealth, 0);
    EXPECT_EQ(info->str, 12);
    EXPECT_TRUE(log.ContainsSubstring("Rose_STATS"));
    // A document that is not an object gives no record at all.
    EXPECT_FALSE(CharacterInfo::FromJson(engine::JsonHelpers::Value::array(), "Rose_STATS"));
}

TEST(CharacterInfo, DifficultySetsMaximumHealthFromBaseAndPerks) {
    CharacterInfo info;
    info.baseMaxHealth = 100;
    info.hpBoostLevel = 2;
    info.AdjustPerDifficulty(game::SaveControl::Difficulty::Normal);
    // Two boost levels on a base of 100 give 120 on Normal; on Easy the same record gives 175. The
    // base itself is never changed, so the difficulty can be switched repeatedly without the
    // health drifting.
    EXPECT_EQ(info.maxHealth, 120);
    info.AdjustPerDifficulty(game::SaveControl::Difficulty::Easy);
    EXPECT_EQ(info.maxHealth, 100 + 15 + 60);
    info.ZeroAllPerks();
    EXPECT_EQ(info.hpBoostLevel, 0);
    EXPECT_EQ(info.baseMaxHealth, 100);
}

}  // namespace
