// Appending analytics events to the local log file.
#include "engine/services/FileAnalyticsSink.h"

#include "engine/content/JsonHelpers.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>

namespace engine {

// Turns each event into one line of JSON and appends it to the log. Send opens and closes the file
// for each event, so no handle is held between calls. Failures never reach the caller: an
// unresolved path drops the event silently, and a failed write logs a warning.
FileAnalyticsSink::FileAnalyticsSink(std::filesystem::path file) : file(std::move(file)) {}

void FileAnalyticsSink::Send(const std::string& eventName, const AnalyticsValues& values) {
    JsonHelpers::Value line = JsonHelpers::Value::object();
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    char time[32] = "";
    // If the conversion to UTC fails, time stays an empty string and the event is still written.
    if (::gmtime_r(&now, &utc) != nullptr) std::strftime(time, sizeof time, "%Y-%m-%dT%H:%M:%SZ", &utc);
    line["time"] = time;
    line["event"] = eventName;
    JsonHelpers::Value& fields = line["values"] = JsonHelpers::Value::object();
    for (const auto& [key, value] : values) fields[key] = value;
    std::string text = JsonHelpers::Dump(line, true) + "\n";

    auto path = Files::Resolve(file);
    if (!path) return;
    std::error_code ec;
    // The error is not examined here; if the folder is missing, the open below fails and is
    // reported.
    std::filesystem::create_directories(path->parent_path(), ec);
    // An append-only log is not rewritten whole: one O_APPEND write per line never touches earlier lines.
    int fd = ::open(path->c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    bool ok = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // Saved before close, which can overwrite errno.
    int error = errno;
    if (fd >= 0) ::close(fd);
    if (!ok) Log::Warning("Analytics: cannot append to '{}': {}", path->string(), std::strerror(error));
}

}  // namespace engine
