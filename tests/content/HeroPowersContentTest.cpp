// Every power a hero can have is in that hero's shop list, fits the shop's grid, has a price and texts in the
// three languages, and is unlocked by the last chapter; every power template is sold to a hero, carried by
// an enemy or given by a level, unless it is a placeholder; and every loadout a level gives goes to a
// character who plays there from its template alone, one power of each slot's school.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "board/PlayerResourcePath.h"
#include "campaign/graph/MapActivityStateSteps.h"
#include "campaign/graph/MapChapterGroup.h"
#include "characters/PlayerStateControl.h"
#include "engine/content/Assets.h"
#include "engine/content/Enum.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "engine/render/Sprite.h"
#include "level/LevelControl.h"
#include "level/SessionSettings.h"
#include "powers/LevelSpecificPowersForPlayer.h"
#include "powers/SpecialPower.h"
#include "powers/SpecialPowerResourceControl.h"
#include "shops/powers/UIPowerShop.h"
#include "support/ReadFile.h"
#include "support/WorldFixture.h"

using namespace game;
namespace fs = std::filesystem;

namespace {

using vqz_test::ReadFile;

// Power templates no hero buys, with the reason; enemies' and levels' powers are found in their templates.
const std::map<std::string, std::string> kNotSold = {
    {"SpecialActivate", "a placeholder: plays its animation and changes nothing"},
    {"SpecialGather", "a placeholder: plays its animation and changes nothing"},
    {"SpecialSearch", "a placeholder: plays its animation and changes nothing"},
    {"SpecialPowerLineType", "an unfinished wave blade: takes a direction and does nothing"},
};

// The tests loop over these heroes. A hero added here also needs a row in the table of unlock
// lists below, or the powers in that hero's shop list that are not defaults are reported as
// impossible to unlock.
const PlayerType kHeroes[] = {PlayerType::Rose, PlayerType::Wolf, PlayerType::Doc, PlayerType::Seven};

class HeroPowersContentTest : public testing_support::WorldFixture {
protected:
    // The base fixture is set up first; the tables are loaded afterwards, so each test starts with
    // the texts at hand.
    void SetUp() override {
        WorldFixture::SetUp();
        ASSERT_TRUE(engine::Localization::LoadFolder(engine::Assets::ContentRoot() / "Localization"));
    }
    // The language is set through a static call and so outlives the fixture object. Going back to
    // English keeps a test that switched it, or stopped halfway through a switch, from affecting
    // the next one.
    void TearDown() override {
        engine::Localization::SetLanguage("English");
        WorldFixture::TearDown();
    }
    SpecialPowerResourceControl& Catalogue() { return *SpecialPowerResourceControl::instance(); }
    // The single place where the tests ask for a hero's list, so that the price, unlock and sale
    // checks all judge the same powers.
    std::vector<std::string> ListOf(PlayerType hero) {
        return Catalogue().GetPowerResourcePaths(hero, false);
    }
};

TEST_F(HeroPowersContentTest, EveryListedPowerFitsTheShopGridAndShowsAPriceAndItsTextsInEveryLanguage) {
    // The shop's template is loaded for its row limit, so the test follows the template when the
    // grid is resized.
    engine::SceneObject* shopTemplate = engine::TemplateLoader::Load("Prefabs/UI/PowerShop");
    ASSERT_NE(shopTemplate, nullptr);
    const UIPowerShop* shop = shopTemplate->GetComponentInChildren<UIPowerShop>(true);
    ASSERT_NE(shop, nullptr);
    for (PlayerType hero : kHeroes) {
        SCOPED_TRACE(engine::EnumName(hero));
        std::map<SpecialType, int> perSchool;
        for (const std::string& name : ListOf(hero)) {
            SCOPED_TRACE(name);
            for (const char* language : engine::Localization::languages) {
                SCOPED_TRACE(language);
                // The language must be chosen before the power info is created, since the info
                // carries finished texts and not terms.
                ASSERT_TRUE(engine::Localization::SetLanguage(language));
                const auto info = SessionSettings::CreatePowerInfo(name);
                ASSERT_TRUE(info.has_value()) << "the template does not load";
                EXPECT_GT(info->goldCost, 0);
                EXPECT_GT(info->powerCost, 0);
                for (const std::string* text : {&info->powerName, &info->description, &info->damageString,
                                                &info->rangeString, &info->durationString}) {
                    // A missing text can show up in three ways: as nothing, as the marker
                    // "UNDEFINED!", or as the term itself. Searching backwards from position 0
                    // tests the start alone, so "Power/Blade" gives 0 and fails, while "Blade" is
                    // not found and passes.
                    EXPECT_FALSE(text->empty());
                    EXPECT_NE(*text, "UNDEFINED!");
                    EXPECT_NE(text->rfind("Power/", 0), 0u) << "an untranslated term: " << *text;
                }
                // The icons are the sprite each template names; the screens show the school's colour without
                // one.
                if (!info->uiIcon.empty())
                    EXPECT_NE(engine::Assets::Get<engine::Sprite>(info->uiIcon), nullptr)
                        << "icon " << info->uiIcon;
                // Counts a power during the first language's pass alone; otherwise four powers of
                // one school would count as twelve over three languages and seem to overflow the
                // grid.
                if (language == engine::Localization::languages[0]) ++perSchool[info->powerType];
            }
        }
        // A school may fill the rows exactly. Justice powers are exempt from this limit.
        for (const auto& [school, count] : perSchool)
            if (school != SpecialType::Justice)
                EXPECT_LE(count, shop->numberOfPowersToCreatePerGroup)
                    << engine::EnumName(school) << ": the shop's grid has a row per power of a school";
    }
}

// Compares two sets for each hero in both directions: what the shop lists must be obtainable, and
// what is obtainable must be listed. The obtainable set joins the default powers of the hero's
// template with the unlock list of the last chapter group.
TEST_F(HeroPowersContentTest, ByTheLastChapterEveryListedPowerIsUnlockedOrAHerosOwnDefault) {
    // Sets, because a power may be both a default and unlocked by the chapter, and it then counts
    // once.
    std::map<PlayerType, std::set<std::string>> unlocked;
    for (PlayerType hero : kHeroes) {
        const std::string path =
            "Prefabs/PlayerControl/" + std::string(engine::EnumName(hero)) + "PlayerControl";
        engine::SceneObject* tpl = engine::TemplateLoader::Load(path);
        ASSERT_NE(tpl, nullptr) << path;
        // The defaults come from the hero's template. Empty slots are skipped, or an empty name
        // would later be reported as missing from the shop list.
        const PlayerStateControl* player = tpl->GetComponent<PlayerStateControl>();
        ASSERT_NE(player, nullptr) << path;
        for (const std::string* power :
             {&player->defaultPower0, &player->defaultPower1, &player->defaultPower2, &player->defaultPower3,
              &player->defaultPowerJustice})
            if (!power->empty()) unlocked[hero].insert(*power);
    }
    // The chapter groups unlock what came before again, so a player who starts at a later chapter has it too.
    engine::SceneObject* last = engine::TemplateLoader::Load("Prefabs/ChapterGroups/Chapter4Group");
    ASSERT_NE(last, nullptr);
    const ChapterResourceUnlocker* unlocker = last->GetComponentInChildren<ChapterResourceUnlocker>(true);
    ASSERT_NE(unlocker, nullptr);
    // Pairs each hero with the matching member of the unlocker. The pointers refer into the loaded
    // template, so the lists are not copied until they are merged below.
    const std::pair<PlayerType, const std::vector<std::string>*> lists[] = {
        {PlayerType::Rose, &unlocker->rosePowersToUnlock},
        {PlayerType::Wolf, &unlocker->wolfPowersToUnlock},
        {PlayerType::Doc, &unlocker->docPowersToUnlock},
        {PlayerType::Seven, &unlocker->sevenPowersToUnlock}};
    for (const auto& [hero, names] : lists) unlocked[hero].insert(names->begin(), names->end());

    for (PlayerType hero : kHeroes) {
        const std::vector<std::string> list = ListOf(hero);
        for (const std::string& name : list)
            EXPECT_TRUE(unlocked[hero].count(name)) << engine::EnumName(hero) << " can never unlock " << name;
        // The reverse direction: a default or unlocked name that is misspelt, or was removed from
        // the shop's list, shows up here.
        for (const std::string& name : unlocked[hero])
            EXPECT_NE(std::find(list.begin(), list.end(), name), list.end())
                << engine::EnumName(hero) << " unlocks " << name << ", which the shop does not list";
    }
}

// Collects the names sold to heroes and the raw text of the templates that may name a power, then
// looks for each power template in both. A name in kNotSold turns the expectation round.
TEST_F(HeroPowersContentTest, EveryPowerTemplateIsSoldCarriedByAnEnemyOrGivenByALevel) {
    const fs::path root = engine::Assets::ContentRoot();
    std::set<std::string> sold;
    for (PlayerType hero : kHeroes)
        for (const std::string& name : ListOf(hero)) sold.insert(name);
    // The files are searched as plain text, so a power is found whichever field names it, and a
    // new field needs no change here.
    std::string others;  // the enemies' and the levels' templates, where a power is named by its template
    for (const char* folder : {"Prefabs/EnemyControl", "Prefabs/LevelData", "Prefabs/Avatars"})
        for (const auto& e : fs::directory_iterator(root / folder))
            if (e.path().extension() == ".json") others += ReadFile(e.path());
    for (const auto& e : fs::directory_iterator(root / "Prefabs" / "SpecialPower")) {
        const std::string name = e.path().stem().string();
        engine::SceneObject* tpl = engine::TemplateLoader::Load("Prefabs/SpecialPower/" + name);
        // The folder may hold templates that are no powers; those, and any that do not load, are
        // passed over here.
        if (!tpl || !tpl->GetComponent<SpecialPower>()) continue;
        SCOPED_TRACE(name);
        // A power is named either alone, as "SpecialGather", or at the end of a path, as
        // "Prefabs/SpecialPower/SpecialGather". The quote or slash in front and the closing quote
        // keep a longer name such as "SpecialGatherWide" from counting as a match.
        const bool named = others.find("\"" + name + "\"") != std::string::npos ||
                           others.find("/" + name + "\"") != std::string::npos;
        // Keeps the list of exceptions current: as soon as a listed power is sold or named by a
        // template, its entry has to go.
        if (kNotSold.count(name)) {
            EXPECT_FALSE(sold.count(name) || named) << "used now: take it off the list";
            continue;
        }
        EXPECT_TRUE(sold.count(name) || named) << "no hero buys it, no enemy carries it, no level gives it";
    }
}

// A level's loadout counts only for a character of its party whose template keeps its own statistics (the
// others take their powers from the save), and only the first loadout for a character counts.
TEST_F(HeroPowersContentTest, EveryLevelLoadoutGoesToAGuestOfItsPartyWithOnePowerOfEachSlotsSchool) {
    // Counts the loadouts seen, so that the test cannot pass by finding none.
    int loadouts = 0;
    for (const auto& e : fs::directory_iterator(engine::Assets::ContentRoot() / "Prefabs" / "LevelData")) {
        if (e.path().extension() != ".json") continue;
        const std::string name = e.path().stem().string();
        engine::SceneObject* tpl = engine::TemplateLoader::Load("Prefabs/LevelData/" + name);
        // A template that fails to load and one without a LevelControl both give null here and are
        // skipped.
        const LevelControl* level = tpl ? tpl->GetComponent<LevelControl>() : nullptr;
        if (!level) continue;
        // Starts empty for each level, so the same character may get a loadout in several levels
        // but not two in one. Inserting a character for the second time returns false.
        std::set<PlayerType> given;
        for (const LevelSpecificPowersForPlayer* loadout :
             tpl->GetComponents<LevelSpecificPowersForPlayer>()) {
            ++loadouts;
            SCOPED_TRACE(name + ", " + engine::EnumName(loadout->player));
            EXPECT_TRUE(given.insert(loadout->player).second) << "a second loadout for one character";
            const auto& party = level->allowedCharacters;
            EXPECT_TRUE(std::count(party.begin(), party.end(), loadout->player))
                << "not of the level's party";
            const std::optional<std::string> path = PlayerResourcePath(loadout->player);
            // A character without a path and a path whose template has no PlayerStateControl both
            // end as null, and the assertion below stops before the pointer is used.
            const auto* player = path ? engine::TemplateLoader::Load<PlayerStateControl>(*path) : nullptr;
            ASSERT_NE(player, nullptr);
            EXPECT_TRUE(player->usePrefabStatsOnly)
                << "its powers come from the save: the loadout is ignored";
            // Ties each slot of the loadout to the school its power must have; a new slot is
            // checked once it has a row here.
            const std::pair<const std::string*, SpecialType> slots[] = {
                {&loadout->powerMelee, SpecialType::Melee},
                {&loadout->powerRanged, SpecialType::Ranged},
                {&loadout->powerHealth, SpecialType::Health},
                {&loadout->powerWill, SpecialType::Will}};
            for (const auto& [power, school] : slots) {
                // A slot may stay empty; a loadout need not fill all four.
                if (power->empty()) continue;
                // The slot holds the bare template name, so the folder is put in front. A misspelt
                // name gives null and ends the test at the next line.
                auto* made = engine::TemplateLoader::Load<SpecialPower>("Prefabs/SpecialPower/" + *power);
                ASSERT_NE(made, nullptr) << *power;
                // Comparing the names of the schools instead of the enum values makes a failure
                // print readable words.
                EXPECT_EQ(engine::EnumName(made->powerType), engine::EnumName(school)) << *power;
            }
        }
    }
    EXPECT_GT(loadouts, 0) << "no level gives a loadout: the check saw nothing";
}

}  // namespace
