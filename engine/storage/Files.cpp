// The app data folder, path checks, and atomic writes over POSIX calls (fsync and rename are what make them
// safe).
#include "engine/storage/Files.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace engine {
namespace fs = std::filesystem;

namespace {

// Guards appDataFolder, which SetAppDataFolder writes and AppDataFolder reads.
std::mutex folderMutex;
fs::path appDataFolder;  // empty: the default, computed on use
std::function<void(Files::WriteStep)> writeStepObserver;

void Reached(Files::WriteStep step) {
    if (writeStepObserver) writeStepObserver(step);
}

fs::path DefaultAppDataFolder() {
    // XDG asks to ignore a relative XDG_DATA_HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME");
        xdg != nullptr && *xdg != '\0' && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "vqz";
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset; the user database is asked next, and the temporary folder is
    // the last resort.
    if (home == nullptr || *home == '\0') {
        if (const passwd* pw = getpwuid(getuid()); pw != nullptr) home = pw->pw_dir;
    }
    if (home != nullptr && *home != '\0') return fs::path(home) / ".local" / "share" / "vqz";
    return fs::temp_directory_path() / "vqz";
}

std::string ErrnoText(int error) {
    return std::strerror(error);
}

// write may take fewer bytes than asked: if 4 of 10 are taken, the loop goes on with the remaining
// 6. A call interrupted by a signal is repeated; any other error ends the loop with errno still
// set.
bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Writes and syncs a whole file; on failure errno tells why and the partial file is removed.
bool WriteSynced(const fs::path& file, std::span<const std::uint8_t> bytes) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    // Saved at once, because close and unlink below may overwrite errno and the callers log it.
    int error = errno;
    // close can be the first to report a failed write. Its error counts only if nothing failed
    // before, so the first cause is the one reported.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(file.c_str());
        errno = error;
    }
    return ok;
}

// Syncing the file covers its bytes, not its name: the rename survives a power loss only once the
// folder is synced too. Failures are ignored, since the new file is already in place by then.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Replaces "<file>.bak" by the current file without ever removing the current file: a hard link when the
// file system has them, else a synced copy.
bool KeepBackup(const fs::path& file) {
    fs::path backup = Files::BackupPath(file);
    fs::path staged = backup;
    staged += ".tmp";
    ::unlink(staged.c_str());
    // The link shares the data of the current file. WriteAtomic later renames a different file
    // over the main name, so the backup goes on holding the old content.
    if (::link(file.c_str(), staged.c_str()) != 0) {
        auto previous = Files::ReadBytes(file);
        if (!previous || !WriteSynced(staged, *previous)) return false;
    }
    if (::rename(staged.c_str(), backup.c_str()) != 0) {
        // Kept across the unlink for the warning in WriteAtomic.
        int error = errno;
        ::unlink(staged.c_str());
        errno = error;
        return false;
    }
    return true;
}

}  // namespace

void Files::SetAppDataFolder(fs::path folder) {
    // Names are resolved inside this folder; kept relative, it would be resolved a second time.
    std::error_code ec;
    if (!folder.empty() && folder.is_relative()) folder = fs::absolute(folder, ec);
    std::lock_guard lock(folderMutex);
    appDataFolder = std::move(folder);
}

void Files::SetWriteStepObserver(std::function<void(WriteStep)> observer) {
    writeStepObserver = std::move(observer);
}

fs::path Files::AppDataFolder() {
    fs::path folder;
    {
        std::lock_guard lock(folderMutex);
        // Only the choice of the folder needs the lock; checking and creating it happen outside.
        folder = appDataFolder.empty() ? DefaultAppDataFolder() : appDataFolder;
    }
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        // A failure is logged and the path returned all the same; the caller's own file operation
        // then fails and reports it.
        fs::create_directories(folder, ec);
        if (ec)
            Log::Error("Files: cannot create the app data folder '{}': {}", folder.string(), ec.message());
    }
    return folder;
}

std::optional<fs::path> Files::AppDataPath(std::string_view name) {
    // A NUL byte would cut the name short once it reaches the system calls as a C string.
    bool safe = !name.empty() && name.find('\\') == std::string_view::npos &&
                name.find('\0') == std::string_view::npos;
    fs::path relative(name);
    if (safe && (relative.has_root_name() || relative.has_root_directory())) safe = false;
    if (safe) {
        // Whole path parts are compared, so "a/../b" is refused while "a..b" is an ordinary name.
        for (const auto& part : relative)
            if (part == "..") safe = false;
    }
    if (!safe) {
        Log::Error(
            "Files: refusing the name '{}': it must stay inside the app data folder "
            "(no absolute path, '..' or backslash)",
            name);
        return std::nullopt;
    }
    return AppDataFolder() / relative;
}

std::optional<fs::path> Files::Resolve(const fs::path& path) {
    // An absolute path comes back unchanged, so a resolved path can be passed to the other
    // functions again. An empty path is not absolute and ends up refused by AppDataPath.
    if (path.is_absolute()) return path;
    return AppDataPath(path.native());
}

fs::path Files::BackupPath(const fs::path& file) {
    fs::path backup = file;
    backup += ".bak";
    return backup;
}

bool Files::Exists(const fs::path& path) {
    auto file = Resolve(path);
    std::error_code ec;
    // False for a folder, a refused name and a failed lookup alike.
    return file && fs::is_regular_file(*file, ec);
}

bool Files::Remove(const fs::path& path) {
    auto file = Resolve(path);
    if (!file) return false;
    std::error_code ec;
    // Removing a missing file sets no error, so that counts as success. The ".bak" file is left
    // alone, and ReadWithBackup can still return its content.
    fs::remove(*file, ec);
    if (ec) {
        Log::Error("Files: cannot remove '{}': {}", file->string(), ec.message());
        return false;
    }
    return true;
}

std::optional<Files::Bytes> Files::ReadBytes(const fs::path& path) {
    auto file = Resolve(path);
    if (!file) return std::nullopt;
    int fd = ::open(file->c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) Log::Error("Files: cannot read '{}': {}", file->string(), ErrnoText(errno));
        return std::nullopt;
    }
    Bytes bytes;
    struct stat info {};
    // The size only reserves memory; the loop reads until the end of the file, so a size that is
    // wrong or changes does no harm. An empty file gives an empty vector, not nullopt.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
        bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t buffer[64 * 1024];
    while (true) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            Log::Error("Files: cannot read '{}': {}", file->string(), ErrnoText(errno));
            ::close(fd);
            return std::nullopt;
        }
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    return bytes;
}

std::optional<std::string> Files::ReadText(const fs::path& path) {
    auto bytes = ReadBytes(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool Files::WriteAtomic(const fs::path& path, std::string_view text, WriteOptions options) {
    return WriteAtomic(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                       options);
}

bool Files::WriteAtomic(const fs::path& path, std::span<const std::uint8_t> bytes, WriteOptions options) {
    auto file = Resolve(path);
    if (!file) return false;
    fs::path folder = file->parent_path();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        Log::Error("Files: cannot write '{}': {}", file->string(), ec.message());
        return false;
    }
    // A temporary left by an interrupted earlier write is simply overwritten.
    fs::path temporary = *file;
    // The temporary lies in the target's folder because rename cannot cross file systems.
    temporary += ".tmp";
    if (!WriteSynced(temporary, bytes)) {
        Log::Error("Files: cannot write '{}': {}", file->string(), ErrnoText(errno));
        return false;
    }
    Reached(WriteStep::TemporaryWritten);
    // A first write has no previous file, so there is nothing to back up; BackupKept is still
    // reported.
    if (options.keepBackup && fs::is_regular_file(*file, ec)) {
        if (!KeepBackup(*file)) {
            // The new file still replaces the old one atomically; only the older generation is not kept.
            Log::Warning("Files: cannot keep a backup of '{}': {}", file->string(), ErrnoText(errno));
        }
    }
    Reached(WriteStep::BackupKept);
    // Until this call the old file stands under its name. If it fails, the temporary is removed
    // and the old content remains.
    if (::rename(temporary.c_str(), file->c_str()) != 0) {
        Log::Error("Files: cannot write '{}': {}", file->string(), ErrnoText(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(folder);
    Reached(WriteStep::Renamed);
    return true;
}

std::optional<Files::Bytes> Files::ReadWithBackup(const fs::path& path, const Validator& validator,
                                                  bool* mainDamaged) {
    // Set first, so that the early returns leave a defined value.
    if (mainDamaged) *mainDamaged = false;
    auto file = Resolve(path);
    if (!file) return std::nullopt;
    auto usable = [&](const std::optional<Bytes>& bytes) {
        // Without a validator, any bytes that could be read will do.
        return bytes && (!validator || validator(*bytes));
    };

    auto main = ReadBytes(*file);
    if (usable(main)) return main;
    // Bytes that were read but refused mean damage; a file that gave no bytes does not count.
    if (mainDamaged) *mainDamaged = main.has_value();
    fs::path backupFile = BackupPath(*file);
    auto backup = ReadBytes(backupFile);
    if (!main && !backup) return std::nullopt;
    if (usable(backup)) {
        Log::Warning("Files: '{}' is {}; using its backup '{}'", file->string(), main ? "damaged" : "missing",
                     backupFile.string());
        // The main file is not repaired here. Until a write replaces it, the backup is the only
        // good copy, which is why that write needs keepBackup set to false.
        return backup;
    }
    if (main)
        Log::Warning("Files: '{}' is damaged and has no usable backup", file->string());
    else
        Log::Warning("Files: '{}' is missing and its backup is damaged", file->string());
    return std::nullopt;
}

}  // namespace engine
