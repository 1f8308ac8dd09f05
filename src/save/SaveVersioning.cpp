// SaveVersioning: the save version check, the one-time patches and their flags.
#include "save/SaveVersioning.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "save/CharacterDefaults.h"
#include "save/CharacterKeys.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"

namespace game {

namespace {

// Brings a loaded save up to the current version by running a fixed series of patches, each behind
// its own flag stored in the save. UpgradeSaveFile drives the work: it compares versions, stops
// early for a newer save, then for each patch reads the flag, makes the change and sets the flag.
// From the third patch on, Save is called after the flag is set, so that write includes it. The
// strings here are the keys of those flags, so changing one would lose sight of flags already
// stored and could run its patch again.
constexpr const char* kResetDoc = "HAS_RESET_DOC_FOR_EPISODE2";
constexpr const char* kResetSeven = "HAS_RESET_SEVEN_FOR_EPISODE3_v2";
constexpr const char* kDocUnknown = "FIX_MADE_DOC_UNKNOWN";
constexpr const char* kSevenUnknown = "FIX_MADE_SEVEN_UNKNOWN";
constexpr const char* kEp2Rewards = "HAS_FIXED_EP2_REWARDS";
constexpr const char* kEp3Rewards = "HAS_FIXED_EP3_REWARDS";
constexpr const char* kBaseMaxHealth = "HAS_PATCHED_BASE_MAX_HEALTH";
constexpr const char* kCryoShards = "HAS_FIXED_EP4_CRYO_YELLOW_SHARDS";

struct LevelReward {
    const char* level;
    int money;
};

// Levels are looked up by these exact names, so a changed string would no longer match the
// progress stored under it. The first row is a Ch1 level that is paid with this batch.
constexpr LevelReward kChapter2Rewards[] = {
    {"Ch1.12-Datacast", 400},    {"Ch2.XX-Justice02", 25},  {"Ch2.XX-Justice03", 50},
    {"Ch2.XX-Justice04", 160},   {"Ch2.XX-Justice05", 200}, {"Ch2.XX-Justice06", 225},
    {"Ch2.07-MeanStreets", 400}, {"Ch2.XX-Justice07", 150}, {"Ch2.XX-Justice08", 400},
    {"Ch2.XX-Justice09", 450},   {"Ch2.XX-Justice10", 370}, {"Ch2.XX-Justice11", 350},
    {"Ch2.XX-Justice12", 370},   {"Ch2.XX-Justice13", 460}, {"Ch2.XX-Justice14", 505},
    {"Ch2.XX-Justice15", 570},   {"Ch2.17-CargoBay", 700},
};
// Named apart because this level pays in two ways: 700 from the table, and 25 for each of the two
// objectives that PayChapter2Rewards checks.
constexpr const char* kCargoBay = "Ch2.17-CargoBay";
constexpr int kCargoBayObjectiveReward = 25;

}  // namespace

void SaveVersioning::UpgradeSaveFile(SaveControl& save) {
    const int current = SaveControl::SAVE_FILE_VERSION;
    // Read before the current version is written below, so the test for version 1 still sees the
    // old number.
    int version = SaveControl::GetSaveVersion();
    // Assigned on every run, so loading an older or current save after a newer one lifts the
    // read-only state.
    saveIsNewer = version > current;
    if (saveIsNewer) {
        // Patching or relabelling a save we do not understand would lose what the newer release keeps in it.
        engine::Log::Error(
            "Save File Version is: {}, newer than this game's Save File Version {}. The save is loaded "
            "read-only and will not be written; update the game to keep playing this save.",
            version, current);
        return;
    }
    if (version != current) {
        engine::Log::Warning("Save File Version is: {}, Game code is using Save File Version: {}", version,
                             current);
    }
    ZQPlayerPrefs::SetInt(SaveControl::masterVersionKey, current);

    // A version 1 save takes this step even if its flag is set; for other versions the flag alone
    // decides.
    if (version == 1 || !GetHasResetDocForEpisode2(save)) {
        CharacterDefaults::SetupDefaultCharacterStatsIfNecessary(save);
        CharacterDefaults::RespecCharacter(save, PlayerType::Doc, true);
        SetHasResetDocForEpisode2(save, true);
    }
    if (!GetHasResetSevenForEpisode3(save)) {
        CharacterDefaults::SetupDefaultCharacterStats(save, PlayerType::Seven, false);
        CharacterDefaults::RespecCharacter(save, PlayerType::Seven, true);
        SetHasResetSevenForEpisode3(save, true);
    }
    if (!GetHasMadeDocUnknownPriorToEp2(save)) {
        // Doc stays known when the story of chapter 1 is complete. The flag is set either way, so
        // the question is settled once per save.
        if (!save.GetChapterCompletedStory(Chapter::Chapter1))
            save.SetPlayerIsKnownToUser(PlayerType::Doc, false, false);
        SetHasMadeDocUnknownPriorToEp2(save, true);
        save.Save();
    }
    if (!GetHasMadeSevenUnknownPriorToEp3(save)) {
        save.SetPlayerIsKnownToUser(PlayerType::Seven, false, false);
        SetHasMadeSevenUnknownPriorToEp3(save, true);
        save.Save();
    }
    // The payout adds to the money already there, so running it twice would pay twice. The flag is
    // therefore set before Save is called.
    if (!GetHasFixedMissionRewards(save)) {
        PayChapter2Rewards(save);
        SetHasFixedMissionRewards(save, true);
        save.Save();
    }
    if (!GetHasFixedMissionRewards2(save)) {
        PayChapter3Rewards(save);
        SetHasFixedMissionRewards2(save, true);
        save.Save();
    }
    if (!GetHasPatchedBaseMaxHealth(save)) {
        for (PlayerType p : {PlayerType::Rose, PlayerType::Wolf, PlayerType::Seven, PlayerType::Doc}) {
            auto info = CharacterKeys::LoadPlayerStats(save, p);
            // Zero counts as not set. Missing stats are skipped, and a maximum that already holds
            // another value is not overwritten.
            if (!info || info->baseMaxHealth != 0) continue;
            info->baseMaxHealth = CharacterKeys::GetPlayerBaseMaxHealth(p);
            CharacterKeys::SavePlayerStats(save, *info, false);
        }
        SetHasPatchedBaseMaxHealth(save, true);
        save.Save();
    }
    if (!GetHasFixedEp4CryoYellowShards(save)) {
        FixEp4CryoYellowShardsIfNeeded(save, false);
        SetHasFixedEp4CryoYellowShards(save, true);
        save.Save();
    }
}

void SaveVersioning::PayChapter2Rewards(SaveControl& save) {
    // Sums first and pays in one call. With Ch1.12-Datacast and Ch2.17-CargoBay complete and
    // objective S2 done, the total is 400 + 700 + 25 = 1125. With nothing complete, AddMoney is
    // still called, with 0.
    int total = 0;
    for (const LevelReward& reward : kChapter2Rewards)
        if (save.GetLevelComplete(reward.level)) total += reward.money;
    for (const char* objective : {"S2", "S3"})
        if (save.GetMissionComplete(kCargoBay, objective)) total += kCargoBayObjectiveReward;
    InventoryKeys::AddMoney(save, total);
}

// The three levels pay independently, up to 950 + 900 + 1000 = 2850 in all; only the first one
// also adds tokens.
void SaveVersioning::PayChapter3Rewards(SaveControl& save) {
    if (save.GetLevelComplete("Ch3.06-PoisonFactory")) {
        InventoryKeys::AddMoney(save, 950);
        CharacterKeys::AddTokensAll(save, 1, false);
    }
    if (save.GetLevelComplete("Ch3.09-Incubator")) InventoryKeys::AddMoney(save, 900);
    if (save.GetLevelComplete("Ch3.23-DeathTrain")) InventoryKeys::AddMoney(save, 1000);
}

// Builds a list with one entry per colour, in order of first appearance. Repeated yellow entries
// keep the largest amount, while other colours add up. Yellow entries of 5 and 8 give 8, then 18
// with the bonus below; entries of 5 and 8 in another colour give 13.
void SaveVersioning::FixEp4CryoYellowShardsIfNeeded(SaveControl& save, bool doSave) {
    auto bucket = InventoryKeys::GetLevelControlGemBucket(save, kCryoLevelID);
    if (!bucket || bucket->empty()) return;
    std::vector<GemSpawn> merged;
    bool yellowDuplicate = false, otherMerge = false;
    for (const GemSpawn& entry : *bucket) {
        auto first = std::find_if(merged.begin(), merged.end(),
                                  [&](const GemSpawn& m) { return m.colour == entry.colour; });
        if (first == merged.end()) {
            merged.push_back(entry);
        } else if (entry.colour == GemColour::Yellow) {
            first->amount = std::max(first->amount, entry.amount);
            yellowDuplicate = true;
        } else {
            first->amount += entry.amount;
            otherMerge = true;
        }
    }
    if (yellowDuplicate) {
        // The 10 is added once, however many yellow entries were merged. The merged list holds a
        // single yellow entry, so running the merge on it again adds nothing.
        for (GemSpawn& m : merged)
            if (m.colour == GemColour::Yellow) m.amount += 10;
    } else if (!otherMerge) {
        return;
    }
    InventoryKeys::SetLevelControlGemBucket(save, kCryoLevelID, merged, doSave);
}

// ---- Patch flags ----

bool SaveVersioning::GetHasResetDocForEpisode2(const SaveControl& save) {
    return save.GetBool(kResetDoc);
}
// Getter and setter must share one key. If they differed, the getter would not see the flag and
// the patch would run again at the next load.
void SaveVersioning::SetHasResetDocForEpisode2(SaveControl& save, bool value) {
    save.SetBool(kResetDoc, value);
}
bool SaveVersioning::GetHasResetSevenForEpisode3(const SaveControl& save) {
    return save.GetBool(kResetSeven);
}
void SaveVersioning::SetHasResetSevenForEpisode3(SaveControl& save, bool value) {
    save.SetBool(kResetSeven, value);
}
bool SaveVersioning::GetHasMadeDocUnknownPriorToEp2(const SaveControl& save) {
    return save.GetBool(kDocUnknown);
}
void SaveVersioning::SetHasMadeDocUnknownPriorToEp2(SaveControl& save, bool value) {
    save.SetBool(kDocUnknown, value);
}
bool SaveVersioning::GetHasMadeSevenUnknownPriorToEp3(const SaveControl& save) {
    return save.GetBool(kSevenUnknown);
}
void SaveVersioning::SetHasMadeSevenUnknownPriorToEp3(SaveControl& save, bool value) {
    save.SetBool(kSevenUnknown, value);
}
// Guards PayChapter2Rewards; the pair ending in 2 guards PayChapter3Rewards.
bool SaveVersioning::GetHasFixedMissionRewards(const SaveControl& save) {
    return save.GetBool(kEp2Rewards);
}
void SaveVersioning::SetHasFixedMissionRewards(SaveControl& save, bool value) {
    save.SetBool(kEp2Rewards, value);
}
bool SaveVersioning::GetHasFixedMissionRewards2(const SaveControl& save) {
    return save.GetBool(kEp3Rewards);
}
void SaveVersioning::SetHasFixedMissionRewards2(SaveControl& save, bool value) {
    save.SetBool(kEp3Rewards, value);
}
bool SaveVersioning::GetHasPatchedBaseMaxHealth(const SaveControl& save) {
    return save.GetBool(kBaseMaxHealth);
}
void SaveVersioning::SetHasPatchedBaseMaxHealth(SaveControl& save, bool value) {
    save.SetBool(kBaseMaxHealth, value);
}
// Only UpgradeSaveFile looks at this flag; a direct call to FixEp4CryoYellowShardsIfNeeded merges
// regardless of it.
bool SaveVersioning::GetHasFixedEp4CryoYellowShards(const SaveControl& save) {
    return save.GetBool(kCryoShards);
}
void SaveVersioning::SetHasFixedEp4CryoYellowShards(SaveControl& save, bool value) {
    save.SetBool(kCryoShards, value);
}

}  // namespace game
