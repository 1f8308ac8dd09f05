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
    // A file of the app data folder (a save, the settings, a cloud copy) larger than this is neither read nor
    // written: no save comes near it, and reading one would hold the game up.
    static constexpr std::uintmax_t maxStoredBytes = 64u * 1024 * 1024;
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
    // nullopt when the file does not exist (silently) or cannot be read (logged); also, logged, for a file of
    // the app data folder larger than maxStoredBytes.
    static std::optional<Bytes> ReadBytes(const std::filesystem::path& path);
    static std::optional<std::string> ReadText(const std::filesystem::path& path);

    // Writes a temporary file beside the target, syncs it, keeps the previous file as "<name>.bak" and
    // renames the new one into place: at every moment a complete last good file exists on disk. In the app
    // data folder, more than maxStoredBytes is not written, and a file that large is not replaced (logged).
    static bool WriteAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                            WriteOptions options = {});
    static bool WriteAtomic(const std::filesystem::path& path, std::string_view text,
                            WriteOptions options = {});
    // Called (on the writing thread) after each step of every atomic write; empty removes it. For tests.
    static void SetWriteStepObserver(std::function<void(WriteStep)> observer);

    // False (logged as an error naming the file) when the file is larger than maxStoredBytes; true when it is
    // smaller or missing.
    static bool WithinStoredLimit(const std::filesystem::path& path);
    // Whether new files can be made in the folder that holds `file` (it exists and may be written); false,
    // logged as an error naming the folder, when not.
    static bool FolderWritable(const std::filesystem::path& file);
    // Writes `bytes` as "<file><suffix>" beside the file, so that the bytes of a file that cannot be read
    // outlive the write that will replace it. False, logged as an error, when they cannot be kept.
    static bool KeepAside(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                          std::string_view suffix = ".broken");

    // Reads the file; when it is missing or the validator refuses it, and the backup passes, the backup is
    // used with a warning naming the file. nullopt when neither is usable (missing files are no warning).
    // `mainDamaged`, when given, tells whether the file itself existed but was refused.
    // `backupDamaged`, when given, tells whether the backup existed but was refused (read only when the file
    // itself was not usable).
    static std::optional<Bytes> ReadWithBackup(const std::filesystem::path& path, const Validator& validator,
                                               bool* mainDamaged = nullptr, bool* backupDamaged = nullptr);
};

}  // namespace engine
