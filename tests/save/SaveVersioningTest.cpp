// Tests of the save's start-up upgrade: default character data, the one-time patches, the respec refund,
// weapon records rebuilt from templates, and saves of a newer release kept untouched.
#include "save/SaveVersioning.h"

#include <gtest/gtest.h>

#include "EarlierSaves.h"
#include "SaveFixture.h"
#include "combat/Weapon.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "save/CharacterDefaults.h"
#include "save/CharacterKeys.h"
#include "save/InventoryKeys.h"

using game::CharacterDefaults;
using game::CharacterKeys;
using game::GemColour;
using game::GemSpawn;
using game::InventoryKeys;
using game::PlayerType;
using game::SaveControl;
using game::SaveVersioning;
using game::WeaponInfo;
using game::ZQPlayerPrefs;
using save_test::kParty;
using save_test::TemplatePowers;
using save_test::VersionFixture;

namespace {

// Checks what loading a save does to it: fill in character data, run each one-time patch, reset or
// refund characters, and leave the save of a newer version alone. Several tests build a state
// through save(), use StoreAsEarlierRelease to give it another version or take out patch flags,
// and then call NewRun(), because the upgrade happens when the component is next created. Others
// call one upgrade step directly to try many inputs. These helpers read costs and socket counts
// from the weapon templates, so the expected numbers follow the game data.
int WeaponCost(const std::string& name) {
    auto* weapon = engine::TemplateLoader::Load<game::Weapon>(std::string("Prefabs/WeaponObjects/") + name);
    return weapon ? weapon->cost : -1;
}

// Returns -1 when the template does not load, which cannot be mistaken for a weapon with no
// sockets.
int WeaponSlots(const std::string& name) {
    auto* weapon = engine::TemplateLoader::Load<game::Weapon>(std::string("Prefabs/WeaponObjects/") + name);
    return weapon ? weapon->numItemSlots : -1;
}

// Does not check the gems against the slot count, so tests can build records that no longer fit
// their template.
WeaponInfo Record(std::string name, std::vector<std::string> gems, int slots = 0) {
    WeaponInfo w;
    w.weaponName = std::move(name);
    w.numItemSlots = slots;
    w.itemIDs = std::move(gems);
    return w;
}

// An item that is not in the inventory counts as 0, so callers need not tell absent from none
// left.
int Crafted(const SaveControl& save, const std::string& item) {
    auto inventory = InventoryKeys::GetCraftedItemsInInventory(save);
    const int* count = inventory.Find(item);
    return count ? *count : 0;
}

}  // namespace

using VersioningOnBothPlatforms = save_test::VersionOnBothPlatforms;

TEST_P(VersioningOnBothPlatforms, NewEmptySaveEndsItsFirstLoadWithEveryDefault) {
    // Has to be in place before the component is created, because the first load takes the default
    // powers from the character templates.
    TemplatePowers powers;
    SaveControl::Init();
    SaveControl& s = save();

    for (PlayerType p : kParty) {
        SCOPED_TRACE(engine::EnumName(p));
        game::PlayerStateControl* tpl = game::LoadPlayerTemplate(p);
        ASSERT_NE(tpl, nullptr);
        auto stats = CharacterKeys::LoadPlayerStats(s, p);
        ASSERT_TRUE(stats.has_value());
        // A copy of the template's data. Only the weapon name is replaced, since the default
        // weapon comes from CharacterDefaults and not from the template.
        auto expected = *tpl->GetCharacterInfo();
        expected.weaponName = CharacterDefaults::DefaultWeaponName(p);
        // Doc's reset zeroes perks, which the template does not set anyway; the records match whole.
        EXPECT_EQ(*stats, expected);

        auto weapons = CharacterKeys::GetWeapons(s, p);
        ASSERT_TRUE(weapons.has_value());
        // Exactly one weapon, with the socket count of its template and nothing in the sockets.
        ASSERT_EQ(weapons->size(), 1u);
        EXPECT_EQ((*weapons)[0].weaponName, expected.weaponName);
        EXPECT_EQ((*weapons)[0].numItemSlots, WeaponSlots(expected.weaponName));
        EXPECT_TRUE((*weapons)[0].itemIDs.empty());

        auto bought = CharacterKeys::GetPurchasedSpecialPowers(s, p);
        ASSERT_TRUE(bought.has_value());
        // The same five powers must be bought, unlocked and placed in slots 0 to 4, so each of
        // these records is checked.
        EXPECT_EQ(bought->size(), 5u);
        EXPECT_EQ(CharacterKeys::GetAllUnlockedPowers(s, p).size(), 5u);
        for (int slot = 0; slot < 5; ++slot) {
            std::string power = TemplatePowers::Name(p, slot);
            EXPECT_EQ(CharacterKeys::GetPlayerSpecialPower(s, p, slot), power);
            EXPECT_TRUE(CharacterKeys::GetPowerUnlocked(s, p, power));
            EXPECT_NE(std::find(bought->begin(), bought->end(), power), bought->end());
        }
    }
    // An absent number reads as 0 as well, so the amounts below would not show whether the default
    // had really been written.
    EXPECT_TRUE(s.ContainsKey("MONEY"));
    // Doc and Seven are reset in this load; their kept default weapons must not be paid out as refunds.
    EXPECT_EQ(InventoryKeys::GetMoney(s), 0);
    EXPECT_EQ(InventoryKeys::GetMoneyDisplayedInMap(s), 0);
    EXPECT_TRUE(CharacterKeys::GetZerididUpgradesLocked(s));
    for (const char* flag : save_test::kPatchFlags) EXPECT_TRUE(s.GetBool(flag)) << flag;
    EXPECT_FALSE(s.GetIsPlayerKnownToUser(PlayerType::Doc));
    EXPECT_FALSE(s.GetIsPlayerKnownToUser(PlayerType::Seven));
    EXPECT_EQ(ZQPlayerPrefs::GetInt("Version", 0), SaveControl::SAVE_FILE_VERSION);

    auto first = save_test::ReadStoredTexts();
    // Without this, two empty results would satisfy the comparison at the end.
    EXPECT_FALSE(first.strings.empty());
    NewRun();
    SaveControl::Init();
    save();
    // A second start on an upgraded save must leave the stored texts exactly as they were: the
    // defaults are not written again and no patch repeats itself.
    EXPECT_EQ(save_test::ReadStoredTexts(), first);
}

TEST_P(VersioningOnBothPlatforms, PatchesOfAnEarlierReleaseRunOnceInOrder) {
    SaveControl& s = save();
    // Completed levels for the reward patches. Of the chapter 2 sum, 400 comes from
    // Ch1.12-Datacast, 700 from Ch2.17-CargoBay and 25 from its objective S2.
    s.SetLevelComplete("Ch1.12-Datacast", false);
    s.SetLevelComplete("Ch2.17-CargoBay", false);
    s.SetMissionComplete("Ch2.17-CargoBay", "S2", true);
    s.SetLevelComplete("Ch3.06-PoisonFactory", false);
    s.SetLevelComplete("Ch3.23-DeathTrain", false);
    s.SetPlayerIsKnownToUser(PlayerType::Doc, true, false);
    s.SetPlayerIsKnownToUser(PlayerType::Seven, true, false);
    s.SetPlayerIsKnownToUser(PlayerType::Wolf, true, false);
    InventoryKeys::SetMoney(s, 100);
    InventoryKeys::SetLevelControlGemBucket(
        s, SaveVersioning::kCryoLevelID,
        {{GemColour::Yellow, 3}, {GemColour::Red, 1}, {GemColour::Yellow, 5}}, false);
    auto rose = *CharacterKeys::LoadPlayerStats(s, PlayerType::Rose);
    // A base health of 0 stands for a record that lacks the value; the upgrade has to fill in the
    // character's own figure.
    rose.baseMaxHealth = 0;
    CharacterKeys::SavePlayerStats(s, rose, false);
    // The flags of the two character resets stay: this release already had them.
    std::vector<std::string> unpatched(std::begin(save_test::kPatchFlags) + 2,
                                       std::end(save_test::kPatchFlags));
    // Stored with the current version 2, so that only the missing flags, and not the version, make
    // the patches run.
    save_test::StoreAsEarlierRelease(s, 2, unpatched);

    NewRun();
    engine::LogCapture log;
    SaveControl::Init();
    SaveControl& upgraded = save();
    // 100 + chapter 2 (400 + 700 + 25 for S2) + chapter 3 (950 + 1000).
    EXPECT_EQ(InventoryKeys::GetMoney(upgraded), 100 + 1125 + 1950);
    for (PlayerType p : kParty)
        EXPECT_EQ(CharacterKeys::GetTokenCount(upgraded, p), 1) << engine::EnumName(p);
    // Doc and Seven become unknown although their reset flags were kept, so a separate patch does
    // this. Wolf, set as known in the same way, must not be touched.
    EXPECT_FALSE(upgraded.GetIsPlayerKnownToUser(PlayerType::Doc));
    EXPECT_FALSE(upgraded.GetIsPlayerKnownToUser(PlayerType::Seven));
    EXPECT_TRUE(upgraded.GetIsPlayerKnownToUser(PlayerType::Wolf));
    EXPECT_EQ(CharacterKeys::LoadPlayerStats(upgraded, PlayerType::Rose)->baseMaxHealth,
              CharacterKeys::GetPlayerBaseMaxHealth(PlayerType::Rose));
    auto bucket = InventoryKeys::GetLevelControlGemBucket(upgraded, SaveVersioning::kCryoLevelID);
    ASSERT_TRUE(bucket.has_value());
    // The yellow entries 3 and 5 become a single 15 at the place of the first one; the single red
    // entry keeps its count.
    EXPECT_EQ(*bucket, (std::vector<GemSpawn>{{GemColour::Yellow, 15}, {GemColour::Red, 1}}));
    for (const char* flag : save_test::kPatchFlags) EXPECT_TRUE(upgraded.GetBool(flag)) << flag;
    // The version message belongs to saves of a different version, and this one already carries
    // the current number.
    EXPECT_FALSE(log.ContainsSubstring("Save File Version is:"));

    // Met again later in the story: a second start must not undo it or pay again.
    upgraded.SetPlayerIsKnownToUser(PlayerType::Doc, true, true);
    // Taken after Doc was made known again, so the comparison covers that change too.
    auto after = save_test::ReadStoredTexts();
    NewRun();
    SaveControl::Init();
    EXPECT_TRUE(save().GetIsPlayerKnownToUser(PlayerType::Doc));
    EXPECT_EQ(save_test::ReadStoredTexts(), after);
}

TEST_P(VersioningOnBothPlatforms, CharacterResetsFollowTheVersionAndTheirFlags) {
    struct Case {
        int version;
        bool docFlag, sevenFlag;
        bool docReset, sevenReset;
    } cases[] = {
        {1, true, true, true, false},   // version 1 resets Doc even with the flag
        {2, true, true, false, false},  // the current release: nothing
        {2, false, true, true, false},
        {2, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "version " << c.version << " doc " << c.docFlag << " seven " << c.sevenFlag);
        NewRun();
        // Each case starts from an empty store that has been flushed and then read in a new run,
        // so no flag or record of the previous case reaches it.
        ZQPlayerPrefs::DeleteAll();
        ZQPlayerPrefs::Save();
        NewRun();
        SaveControl& s = save();
        for (PlayerType p : {PlayerType::Doc, PlayerType::Seven, PlayerType::Wolf}) {
            auto info = *CharacterKeys::LoadPlayerStats(s, p);
            // A marker value: a reset copies the strength from the template, so anything other
            // than 99 afterwards means that the character was reset.
            info.str = 99;
            CharacterKeys::SavePlayerStats(s, info, false);
            CharacterKeys::SetPlayerPurchasedPerks(s, p, "perks", false);
        }
        std::vector<std::string> unpatched;
        // Removing a flag makes its reset due on the next load. With the flag present, Doc is
        // still reset for version 1, but Seven is not.
        if (!c.docFlag) unpatched.push_back("HAS_RESET_DOC_FOR_EPISODE2");
        if (!c.sevenFlag) unpatched.push_back("HAS_RESET_SEVEN_FOR_EPISODE3_v2");
        save_test::StoreAsEarlierRelease(s, c.version, unpatched);

        NewRun();
        engine::LogCapture log;
        // The load, and with it the upgrade, happens in this call, so the log capture has to exist
        // before it.
        SaveControl& loaded = save();
        auto strength = [&](PlayerType p) { return CharacterKeys::LoadPlayerStats(loaded, p)->str; };
        EXPECT_EQ(strength(PlayerType::Doc) != 99, c.docReset);
        EXPECT_EQ(CharacterKeys::GetPlayerPurchasedPerks(loaded, PlayerType::Doc).empty(), c.docReset);
        EXPECT_EQ(strength(PlayerType::Seven) != 99, c.sevenReset);
        // Wolf got the same markers and acts as the control: no case may reset him.
        EXPECT_EQ(strength(PlayerType::Wolf), 99);
        EXPECT_EQ(CharacterKeys::GetPlayerPurchasedPerks(loaded, PlayerType::Wolf), "perks");
        EXPECT_EQ(log.ContainsSubstring("Save File Version is: 1, Game code is using Save File Version: 2"),
                  c.version == 1);
        // Whatever version was stored, the load leaves the current one behind, so a reset tied to
        // version 1 cannot come up again.
        EXPECT_EQ(ZQPlayerPrefs::GetInt("Version", 0), 2);
    }
}
INSTANTIATE_TEST_SUITE_P(Platforms, VersioningOnBothPlatforms, ::testing::Bool(), save_test::PlatformName);

TEST_F(VersionFixture, ChapterTwoRewardsPayEachCompletedLevel) {
    struct Case {
        std::vector<std::string> levels;
        std::vector<std::string> cargoObjectives;
        int money;
    } cases[] = {
        {{}, {}, 0},
        {{"Ch1.12-Datacast", "Ch2.XX-Justice02", "Ch2.XX-Justice15"}, {}, 400 + 25 + 570},
        {{"Ch2.17-CargoBay"}, {"S2", "S3"}, 700 + 50},
        // Objectives count on their own; an unrelated level pays nothing.
        {{"Ch2.07-MeanStreets", "Ch3.09-Incubator"}, {"S3"}, 400 + 25},
    };
    SaveControl& s = save();
    for (const Case& c : cases) {
        // The history is emptied and the objectives are set to not done, or levels finished in an
        // earlier case would be paid for again.
        s.SetString("MissionHistory", "");
        for (const char* objective : {"S2", "S3"}) s.SetMissionComplete("Ch2.17-CargoBay", objective, false);
        for (const auto& level : c.levels) s.SetLevelComplete(level, false);
        for (const auto& objective : c.cargoObjectives)
            s.SetMissionComplete("Ch2.17-CargoBay", objective, true);
        // Starting from 10 shows that rewards are added to the money already there.
        InventoryKeys::SetMoney(s, 10);
        // Called directly rather than through a load, so it pays in every case. Each objective of
        // Ch2.17-CargoBay is worth 25, even when the level itself is not complete, as the last
        // case shows: 400 for the level and 25 for S3.
        SaveVersioning::PayChapter2Rewards(s);
        EXPECT_EQ(InventoryKeys::GetMoney(s), 10 + c.money) << ::testing::PrintToString(c.levels);
    }
}

TEST_F(VersionFixture, CryoShardBucketMergesRepeatedColours) {
    using Bucket = std::vector<GemSpawn>;
    // Repeated colours are merged at the place of their first entry. Most counts are added up, so
    // red 2 and 4 give 6, but yellow ends at the larger count plus ten: 3 and 5 give 15, 7 and 2
    // give 17. Without a repeat the bucket stays as it is, even if it holds yellow.
    struct Case {
        Bucket before;
        std::optional<Bucket> after;  // none: nothing written
    } cases[] = {
        {{{GemColour::Yellow, 3}, {GemColour::Yellow, 5}}, Bucket{{GemColour::Yellow, 15}}},
        {{{GemColour::Red, 2}, {GemColour::Blue, 1}, {GemColour::Red, 4}},
         Bucket{{GemColour::Red, 6}, {GemColour::Blue, 1}}},
        {{{GemColour::Yellow, 7}, {GemColour::Yellow, 2}, {GemColour::Green, 1}, {GemColour::Green, 1}},
         Bucket{{GemColour::Yellow, 17}, {GemColour::Green, 2}}},
        {{{GemColour::Red, 2}, {GemColour::Yellow, 1}}, std::nullopt},
    };
    SaveControl& s = save();
    for (const Case& c : cases) {
        InventoryKeys::SetLevelControlGemBucket(s, SaveVersioning::kCryoLevelID, c.before, false);
        // Kept as text, so that the case with no repeats can show that not even the form of the
        // stored bucket changed.
        std::string stored = s.GetString("LEVEL_SHARD_BUCKETS");
        // Started after the bucket was set up, so that only messages of the fix itself are seen.
        engine::LogCapture log;
        SaveVersioning::FixEp4CryoYellowShardsIfNeeded(s, false);
        if (c.after) {
            EXPECT_EQ(InventoryKeys::GetLevelControlGemBucket(s, SaveVersioning::kCryoLevelID), c.after);
        } else {
            EXPECT_EQ(s.GetString("LEVEL_SHARD_BUCKETS"), stored);
            EXPECT_FALSE(log.ContainsSubstring("Initialising Gem Bucket"));
        }
    }
}

TEST_F(VersionFixture, WeaponRecordsAreRebuiltFromTheirTemplates) {
    SaveControl& s = save();
    const std::string rose = "RoseAntiqueDotanuki";
    // The counts below rest on this weapon having two sockets, so the test stops here if the
    // template changes.
    ASSERT_EQ(WeaponSlots(rose), 2);
    CharacterKeys::SetWeapons(s, PlayerType::Rose,
                              {Record(rose, {"g1", "g2", "g3", "g4"}, 7), Record("NoSuchWeapon", {"g5"}, 1)});
    engine::LogCapture log;
    // The record claims 7 slots and holds four gems, while the template has 2 slots: g1 and g2
    // stay, g3 and g4 go back to the inventory. The weapon without a template is dropped, and its
    // g5 is returned as well.
    s.RefreshEquippedWeaponStats();
    auto weapons = CharacterKeys::GetWeapons(s, PlayerType::Rose);
    ASSERT_TRUE(weapons.has_value());
    ASSERT_EQ(weapons->size(), 1u);
    EXPECT_EQ((*weapons)[0].numItemSlots, 2);
    EXPECT_EQ((*weapons)[0].itemIDs, (std::vector<std::string>{"g1", "g2"}));
    EXPECT_TRUE(log.Contains(
        "Tried to update WeaponInfo with new data, but couldn't load weapon prefab for: NoSuchWeapon"));
    // Gems without a socket any more are given back rather than lost with the record.
    for (const char* gem : {"g3", "g4", "g5"}) EXPECT_EQ(Crafted(s, gem), 1) << gem;
    // g1 is still in its socket; returning it too would duplicate it.
    EXPECT_EQ(Crafted(s, "g1"), 0);
}

TEST_F(VersionFixture, RespecRefundsGemsAndBoughtWeaponsButNotTheKeptDefault) {
    SaveControl& s = save();
    const std::string kept = CharacterDefaults::DefaultWeaponName(PlayerType::Rose);
    const std::string bought = "WolfChokeGun";
    // Both weapons need a price above zero, or paying for the kept one, or failing to pay for the
    // bought one, would not show in the money.
    ASSERT_GT(WeaponCost(kept), 0);
    ASSERT_GT(WeaponCost(bought), 0);
    CharacterKeys::SetWeapons(s, PlayerType::Rose,
                              {Record(kept, {"ruby"}, 2), Record(bought, {"opal", "jade"}, 2)});
    auto stats = *CharacterKeys::LoadPlayerStats(s, PlayerType::Rose);
    stats.str = 50;
    stats.hpBoostLevel = 3;
    // The bought weapon is the equipped one, so the respec must also switch the character back to
    // the default when it takes the weapon away.
    stats.weaponName = bought;
    CharacterKeys::SavePlayerStats(s, stats, false);
    CharacterKeys::SetPlayerPurchasedPerks(s, PlayerType::Rose, "A,B", false);
    CharacterKeys::SetTokenCount(s, PlayerType::Rose, 7, false);
    auto powersBefore = CharacterKeys::GetPurchasedSpecialPowers(s, PlayerType::Rose);
    InventoryKeys::SetMoney(s, 1000);

    engine::LogCapture log;
    CharacterDefaults::RespecCharacter(s, PlayerType::Rose, true);
    // Only the bought weapon is paid out in money. Gems come back as items instead, from both
    // weapons, including the one that is kept.
    EXPECT_EQ(InventoryKeys::GetMoney(s), 1000 + WeaponCost(bought));
    for (const char* gem : {"ruby", "opal", "jade"}) {
        EXPECT_EQ(Crafted(s, gem), 1) << gem;
        EXPECT_TRUE(log.Contains(std::string("Refunding gem: ") + gem));
    }
    auto weapons = CharacterKeys::GetWeapons(s, PlayerType::Rose);
    ASSERT_TRUE(weapons.has_value());
    ASSERT_EQ(weapons->size(), 1u);
    EXPECT_EQ((*weapons)[0].weaponName, kept);
    // The default weapon stays, but its sockets are emptied, because the ruby has gone back to the
    // inventory.
    EXPECT_TRUE((*weapons)[0].itemIDs.empty());
    auto after = *CharacterKeys::LoadPlayerStats(s, PlayerType::Rose);
    EXPECT_EQ(after.weaponName, kept);
    EXPECT_EQ(after.hpBoostLevel, 0);
    // Only the marker is ruled out, so the test does not depend on the strength the template
    // gives.
    EXPECT_NE(after.str, 50);
    EXPECT_EQ(CharacterKeys::GetPlayerPurchasedPerks(s, PlayerType::Rose), "");
    // The seven tokens are dropped along with the perks, whereas the purchased powers below are
    // kept.
    EXPECT_EQ(CharacterKeys::GetTokenCount(s, PlayerType::Rose), 0);
    EXPECT_EQ(CharacterKeys::GetPurchasedSpecialPowers(s, PlayerType::Rose), powersBefore);

    // Respeccing again refunds nothing more: the kept weapon was never bought.
    CharacterDefaults::RespecCharacter(s, PlayerType::Rose, true);
    EXPECT_EQ(InventoryKeys::GetMoney(s), 1000 + WeaponCost(bought));
    // The first respec emptied the socket, so there is no second ruby to give back.
    EXPECT_EQ(Crafted(s, "ruby"), 1);

    // Without any record of its default weapon the character still ends with it as its only weapon.
    CharacterKeys::SetWeapons(s, PlayerType::Rose, {Record(bought, {}, 2)});
    CharacterDefaults::RespecCharacter(s, PlayerType::Rose, false);
    weapons = CharacterKeys::GetWeapons(s, PlayerType::Rose);
    ASSERT_EQ(weapons->size(), 1u);
    EXPECT_EQ((*weapons)[0].weaponName, kept);
    // The new record takes its two sockets from the template, as nothing was left in the save to
    // copy them from.
    EXPECT_EQ((*weapons)[0].numItemSlots, 2);
}

TEST_P(VersioningOnBothPlatforms, SaveOfANewerReleaseIsKeptUntouched) {
    SaveControl& s = save();
    InventoryKeys::SetMoney(s, 4321);
    s.SetString("FUTURE_FEATURE", "kept");
    // A newer release dropped no flags; only its version is higher.
    save_test::StoreAsEarlierRelease(s, SaveControl::SAVE_FILE_VERSION + 1, {});
    // Read before the new run, as the state that everything below has to leave alone.
    auto stored = save_test::ReadStoredTexts();

    NewRun();
    engine::LogCapture log;
    SaveControl::Init();
    SaveControl& loaded = save();
    EXPECT_TRUE(log.ContainsSubstring("newer than this game's Save File Version 2"));
    EXPECT_TRUE(SaveVersioning::IsSaveReadOnly());
    EXPECT_EQ(InventoryKeys::GetMoney(loaded), 4321);
    // A key this game has no use for is loaded like any other and stays readable.
    EXPECT_EQ(loaded.GetString("FUTURE_FEATURE"), "kept");
    // Values can still be changed in memory, so play goes on, but Save() reports false and the
    // change never reaches the store.
    InventoryKeys::SetMoney(loaded, 0);
    EXPECT_FALSE(loaded.Save());
    // The audio setting is stored on its own, outside the packed texts, so it is still written
    // while the save is read-only.
    SaveControl::SetAudioEnabled(false);
    ZQPlayerPrefs::Save();  // device settings still flush

    NewRun();
    EXPECT_EQ(save_test::ReadStoredTexts(), stored);
    // The higher number has to stay. Lowering it to 2 would make the next start treat the save as
    // one of this version and upgrade it.
    EXPECT_EQ(ZQPlayerPrefs::GetInt("Version", 0), SaveControl::SAVE_FILE_VERSION + 1);
    EXPECT_FALSE(SaveControl::GetAudioEnabled());
}

TEST_F(VersionFixture, ACharacterNewToAnOldSaveGetsItsDefaultWeaponToo) {
    SaveControl& s = save();
    // As if Seven came with a later release: the others have their data, she has none.
    s.SetBool(CharacterKeys::HasStatsKey(PlayerType::Seven), false);
    // With the has-stats flag off and the stats and weapon texts empty, Seven looks like a
    // character this save has never held.
    s.SetString(CharacterKeys::StatsKey(PlayerType::Seven), "");
    s.SetString(CharacterKeys::WeaponsKey(PlayerType::Seven), "");
    // The gem marks Wolf's record, so writing a default weapon over it would be noticed.
    CharacterKeys::SetWeapons(s, PlayerType::Wolf, {Record("WolfChokeGun", {"kept"}, 2)});
    s.SetupDefaultCharacterStatsIfNecessary();
    EXPECT_EQ(CharacterKeys::GetEquippedWeapon(s, PlayerType::Seven), "SevenIronCrown");
    auto weapons = CharacterKeys::GetWeapons(s, PlayerType::Seven);
    ASSERT_TRUE(weapons.has_value());
    // She must own the weapon as well as have it named as equipped; the two are stored in separate
    // records.
    ASSERT_EQ(weapons->size(), 1u);
    EXPECT_EQ((*weapons)[0].weaponName, "SevenIronCrown");
    // The others keep what they own.
    EXPECT_EQ(CharacterKeys::GetWeapons(s, PlayerType::Wolf)->at(0).itemIDs,
              std::vector<std::string>{"kept"});
}
