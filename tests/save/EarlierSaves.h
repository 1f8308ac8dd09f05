// Helpers of the save versioning and profile tests: stores as earlier releases left them, written with this
// program's own packer and stored settings, and default powers put on the character templates for a scope.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include <memory>

#include "SaveFixture.h"
#include "characters/PlayerRecords.h"
#include "characters/PlayerStateControl.h"
#include "engine/core/PlatformFlags.h"
#include "save/CharacterDefaults.h"
#include "save/SaveControl.h"
#include "save/SavePacking.h"
#include "save/ZQPlayerPrefs.h"

namespace save_test {

// A new run also forgets the selected profile, as a fresh process would.
class VersionFixture : public SaveFixture {
protected:
    void NewRun() {
        Restart();
        game::SaveControl::SelectedPlayerProfile.clear();
    }
};

class VersionOnBothPlatforms : public VersionFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        VersionFixture::SetUp();
        platform = std::make_unique<engine::PlatformFlagsOverride>(GetParam(), GetParam());
    }
    void TearDown() override {
        VersionFixture::TearDown();
        platform.reset();
    }
    std::unique_ptr<engine::PlatformFlagsOverride> platform;
};

inline constexpr const char* kPatchFlags[] = {
    "HAS_RESET_DOC_FOR_EPISODE2",  "HAS_RESET_SEVEN_FOR_EPISODE3_v2", "FIX_MADE_DOC_UNKNOWN",
    "FIX_MADE_SEVEN_UNKNOWN",      "HAS_FIXED_EP2_REWARDS",           "HAS_FIXED_EP3_REWARDS",
    "HAS_PATCHED_BASE_MAX_HEALTH", "HAS_FIXED_EP4_CRYO_YELLOW_SHARDS"};

inline constexpr game::PlayerType kParty[] = {game::PlayerType::Rose, game::PlayerType::Wolf,
                                              game::PlayerType::Doc, game::PlayerType::Seven};

// The stored-settings key of a packed text as the start-up reads it: the default profile's on desktop.
inline std::string StoredKey(const char* base) {
    if (engine::PlatformFlags::isMobilePlatform()) return base;
    return std::string(game::SaveControl::defaultProfileID) + "-" + base;
}

// The three packed texts of the current save, as stored.
struct StoredTexts {
    std::string strings, ints, bools;
    bool operator==(const StoredTexts&) const = default;
};

inline StoredTexts ReadStoredTexts(const std::string& profileID = game::SaveControl::defaultProfileID) {
    using game::SaveControl;
    using game::ZQPlayerPrefs;
    if (engine::PlatformFlags::isMobilePlatform())
        return {ZQPlayerPrefs::GetString("MasterString"), ZQPlayerPrefs::GetString("MasterInt"),
                ZQPlayerPrefs::GetString("MasterBool")};
    return {ZQPlayerPrefs::GetString(SaveControl::BuildMasterStringKey(profileID)),
            ZQPlayerPrefs::GetString(SaveControl::BuildMasterIntKey(profileID)),
            ZQPlayerPrefs::GetString(SaveControl::BuildMasterBoolKey(profileID))};
}

// Turns the live save into what a release of `version` that predates the patches in `unpatched` wrote:
// those flags are dropped from the flag dictionary, the version is stored, and everything is flushed.
inline void StoreAsEarlierRelease(game::SaveControl& save, int version,
                                  const std::vector<std::string>& unpatched) {
    game::OrderedDictionary<bool> kept;
    for (const auto& [key, value] : save.boolValues)
        if (std::find(unpatched.begin(), unpatched.end(), key) == unpatched.end()) kept.Set(key, value);
    game::ZQPlayerPrefs::SetString(StoredKey("MasterString"), game::SavePacking::Pack(save.stringValues));
    game::ZQPlayerPrefs::SetString(StoredKey("MasterInt"), game::SavePacking::Pack(save.intValues));
    game::ZQPlayerPrefs::SetString(StoredKey("MasterBool"), game::SavePacking::Pack(kept));
    game::ZQPlayerPrefs::SetInt(game::SaveControl::masterVersionKey, version);
    game::ZQPlayerPrefs::Save();
}

inline std::vector<std::string> AllPatchFlags() {
    return {std::begin(kPatchFlags), std::end(kPatchFlags)};
}

// Gives the four character templates five default powers each ("<P>Power0" .. "<P>Power4") for the scope.
class TemplatePowers {
public:
    TemplatePowers() {
        for (game::PlayerType p : kParty) {
            game::PlayerStateControl* tpl = game::LoadPlayerTemplate(p);
            if (!tpl) continue;
            std::array<std::string*, 5> fields = {&tpl->defaultPower0, &tpl->defaultPower1,
                                                  &tpl->defaultPower2, &tpl->defaultPower3,
                                                  &tpl->defaultPowerJustice};
            std::array<std::string, 5> before;
            for (int slot = 0; slot < 5; ++slot) {
                before[slot] = *fields[slot];
                *fields[slot] = Name(p, slot);
            }
            saved.push_back({tpl, before});
        }
    }
    ~TemplatePowers() {
        for (auto& [tpl, before] : saved) {
            tpl->defaultPower0 = before[0];
            tpl->defaultPower1 = before[1];
            tpl->defaultPower2 = before[2];
            tpl->defaultPower3 = before[3];
            tpl->defaultPowerJustice = before[4];
        }
    }
    static std::string Name(game::PlayerType p, int slot) {
        return engine::EnumName(p) + "Power" + std::to_string(slot);
    }

private:
    std::vector<std::pair<game::PlayerStateControl*, std::array<std::string, 5>>> saved;
};

}  // namespace save_test
