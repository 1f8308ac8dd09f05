// The app data folder and every file read and write of the engine: atomic writes with a kept backup.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct FileWriteOptions {
    // False when the file on disk is known to be damaged (its reader fell back to the backup): the backup is
    // then the last good file and must not be replaced by the damaged one.
    bool keepBackup = true;
};

// A relative path given to these functions is a name inside the app data folder ("settings.json",
// "cloud/slot1.bson"); it may not leave the folder. An absolute path is a file the program located itself
// (content, a folder given on the command line) and is used as it stands.
class Files {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Validator = std::function<bool(const Bytes&)>;

    using WriteOptions = FileWriteOptions;
    // The points of an atomic write, in order, for tests that stop a writer at each of them.
    enum class WriteStep { TemporaryWritten, BackupKept, Renamed };

    // Where saves and settings live; empty restores the default ($XDG_DATA_HOME/vqz, else
    // ~/.local/share/vqz).
    static void SetAppDataFolder(std::filesystem::path folder);
    // The app data folder, created if it does not exist yet.
    static std::filesystem::path AppDataFolder();

    // The full path of a name in the app data folder; refuses (and logs) absolute names, "..", backslashes.
    static std::optional<std::filesystem::path> AppDataPath(std::string_view name);
    // Resolves a path as described above; nullopt (logged) for a name that would leave the folder.
    static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& path);
    // "<file>.bak" beside the file.
    static std::filesystem::path BackupPath(const std::filesystem::path& file);

    static bool Exists(const std::filesystem::path& path);
    // Removes the file if it is there; false (logged) when it is there and cannot be removed.
    static bool Remove(const std::filesystem::path& path);
    // nullopt when the file does not exist (silently) or cannot be read (logged).
    static std::optional<Bytes> ReadBytes(const std::filesystem::path& path);
    static std::optional<std::string> ReadText(const std::filesystem::path& path);

    // Writes a temporary file beside the target, syncs it, keeps the previous file as "<name>.bak" and
    // renames the new one into place: at every moment a complete last good file exists on disk.
    static bool WriteAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                            WriteOptions options = {});
    static bool WriteAtomic(const std::filesystem::path& path, std::string_view text,
                            WriteOptions options = {});
    // Called (on the writing thread) after each step of every atomic write; empty removes it. For tests.
    static void SetWriteStepObserver(std::function<void(WriteStep)> observer);

    // Reads the file; when it is missing or the validator refuses it, and the backup passes, the backup is
    // used with a warning naming the file. nullopt when neither is usable (missing files are no warning).
    // `mainDamaged`, when given, tells whether the file itself existed but was refused.
    static std::optional<Bytes> ReadWithBackup(const std::filesystem::path& path, const Validator& validator,
                                               bool* mainDamaged = nullptr);
};

}  // namespace engine
