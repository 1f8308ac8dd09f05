// SaveVersioning: brings a loaded save up to date: the save version, the one-time patches in their fixed
// order (each guarded by a flag in the save), and the guard that keeps a newer release's save untouched.
#pragma once

#include <string_view>

namespace game {

class SaveControl;

class SaveVersioning {
public:
    static constexpr const char* kCryoLevelID = "4-19-Cryo";

    // Runs at the end of every load of the dictionaries.
    static void UpgradeSaveFile(SaveControl& save);

    // True while the stored save was written by a newer release than this one: it is then read but never
    // written, since relabelling it with our version would make the newer release skip its own upgrades.
    static bool IsSaveReadOnly() { return saveIsNewer; }

    // Money rewards of chapter 2 levels that were completed before rewards were paid out (no save).
    static void PayChapter2Rewards(SaveControl& save);
    static void PayChapter3Rewards(SaveControl& save);
    // Merges repeated colours of the Cryo level's shard bucket; nothing is written when no colour repeats.
    static void FixEp4CryoYellowShardsIfNeeded(SaveControl& save, bool doSave);

    // ---- Patch flags (setters do not save) ----
    static bool GetHasResetDocForEpisode2(const SaveControl& save);
    static void SetHasResetDocForEpisode2(SaveControl& save, bool value);
    static bool GetHasResetSevenForEpisode3(const SaveControl& save);
    static void SetHasResetSevenForEpisode3(SaveControl& save, bool value);
    static bool GetHasMadeDocUnknownPriorToEp2(const SaveControl& save);
    static void SetHasMadeDocUnknownPriorToEp2(SaveControl& save, bool value);
    static bool GetHasMadeSevenUnknownPriorToEp3(const SaveControl& save);
    static void SetHasMadeSevenUnknownPriorToEp3(SaveControl& save, bool value);
    static bool GetHasFixedMissionRewards(const SaveControl& save);
    static void SetHasFixedMissionRewards(SaveControl& save, bool value);
    static bool GetHasFixedMissionRewards2(const SaveControl& save);
    static void SetHasFixedMissionRewards2(SaveControl& save, bool value);
    static bool GetHasPatchedBaseMaxHealth(const SaveControl& save);
    static void SetHasPatchedBaseMaxHealth(SaveControl& save, bool value);
    static bool GetHasFixedEp4CryoYellowShards(const SaveControl& save);
    static void SetHasFixedEp4CryoYellowShards(SaveControl& save, bool value);

private:
    static inline bool saveIsNewer = false;
};

}  // namespace game
