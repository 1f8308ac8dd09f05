// The game-wide stored settings: a static facade over one replaceable SettingsStore.
#pragma once

#include "engine/storage/SettingsStore.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class StoredSettings {
public:
    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static int GetInt(std::string_view key, int defaultValue = 0) {
        return Store().GetInt(key, defaultValue);
    }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f) {
        return Store().GetFloat(key, defaultValue);
    }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    static std::string GetString(std::string_view key, std::string_view defaultValue = "") {
        return Store().GetString(key, defaultValue);
    }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static bool Save() { return Store().Save(); }
    static void Reload() { Store().Reload(); }

    // The store behind the facade; a "settings.json" store in the app data folder unless replaced.
    static SettingsStore& Store();
    // Replaces the store; nullptr drops it, so the next use starts a fresh default store (tests reset this
    // way).
    static void SetStore(std::unique_ptr<SettingsStore> store);
};

}  // namespace engine
