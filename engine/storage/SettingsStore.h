// One key/value store of ints, floats and strings, kept in a JSON file of the app data folder.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/storage/Files.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Reads its file on first use; changes reach the disk only through Save(). A key holds one type at a time:
// setting it with another type replaces the value. A getter of another type reads a value written the other
// way when it means the same ("0" for an int, 1 for a float); otherwise it answers its default, naming the
// key and the file, and the file's content is kept as "<file>.broken" before anything replaces the value.
class SettingsStore {
public:
    // A relative file name is a name in the app data folder.
    explicit SettingsStore(std::filesystem::path file = "settings.json");

    // A stored value that means an integer whatever type it was written as ("0", 1.0, true, an integer in
    // range); nullopt for anything else.
    static std::optional<int> SameInteger(const nlohmann::ordered_json& value);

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
    // The file or its backup is larger than a stored file may be: neither is read or written, and the
    // game stops (the current world is asked to quit).
    bool Refused() const { return refused; }
    // Nothing this store holds can reach the disk in this session: the file was refused, its folder cannot
    // be written, the bytes of a damaged file could not be kept aside, or the last write failed.
    bool CannotSave() const { return refused || keepAsideFailed || folderUnwritable || *lastWriteFailed; }

private:
    void EnsureLoaded();
    // A getter met a value of another type that it cannot read: says so once per key, and keeps what the
    // file holds now as "<file>.broken" (once per load), so the caller's next write loses nothing.
    void ReportWrongType(std::string_view key, const nlohmann::ordered_json& value, const char* wanted,
                         std::string_view fallback);
    bool KeepAside(std::span<const std::uint8_t> bytes, std::string_view suffix);
    // The options of the next write, or none when the store must not be written.
    std::optional<Files::WriteOptions> PrepareWrite();
    // What the file will hold: the values, then the entries that could not be read, as they were.
    nlohmann::ordered_json FileContent() const;

    std::filesystem::path file;
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    // Entries of the file that are no int, float or string: kept as they were, never dropped.
    nlohmann::ordered_json unreadable = nlohmann::ordered_json::object();
    // The file was there but damaged, and the backup was read: the next write must keep the backup.
    bool fileDamaged = false;
    bool loaded = false;
    bool refused = false;
    bool keepAsideFailed = false;
    bool folderUnwritable = false;
    bool contentKeptAside = false;
    // DeleteAll was called: the next write drops the backup with the settings.
    bool wiped = false;
    // Set by the background writer's report; shared, since a report may come after the store is replaced.
    std::shared_ptr<bool> lastWriteFailed = std::make_shared<bool>(false);
    std::set<std::string, std::less<>> warnedKeys;
};

}  // namespace engine
