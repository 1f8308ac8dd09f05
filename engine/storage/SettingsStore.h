// One key/value store of ints, floats and strings, kept in a JSON file of the app data folder.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Reads its file on first use; changes reach the disk only through Save(). A key holds one type at a time:
// setting it with another type replaces the value, and a getter of the wrong type answers its default.
class SettingsStore {
public:
    // A relative file name is a name in the app data folder.
    explicit SettingsStore(std::filesystem::path file = "settings.json");

    void SetInt(std::string_view key, int value);
    int GetInt(std::string_view key, int defaultValue = 0);
    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f);
    void SetString(std::string_view key, std::string_view value);
    std::string GetString(std::string_view key, std::string_view defaultValue = "");
    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every value atomically; false (logged) when the file cannot be written.
    bool Save();
    // The same write on the background writer: the values are copied now and written off this thread.
    void SaveInBackground();
    // Drops unsaved changes and reads the file again.
    void Reload();

    const std::filesystem::path& File() const { return file; }

private:
    void EnsureLoaded();
    // What the file will hold: the values, then the entries that could not be read, as they were.
    nlohmann::ordered_json FileContent() const;

    std::filesystem::path file;
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    // Entries of the file that are no int, float or string: kept as they were, never dropped.
    nlohmann::ordered_json unreadable = nlohmann::ordered_json::object();
    // The file was there but damaged, and the backup was read: the next write must keep the backup.
    bool fileDamaged = false;
    bool loaded = false;
};

}  // namespace engine
