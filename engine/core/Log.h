// The engine log: three levels, fmt formatting, and capture for tests. The message text is behaviour.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogMessage {
    LogLevel level;
    std::string text;
};

class Log {
public:
    template <typename... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, std::string text);

    // Messages below this level are not printed (they still reach captures).
    static void SetPrintLevel(LogLevel level);
    // Where printed messages go; empty restores standard error.
    static void SetPrinter(std::function<void(LogLevel, const std::string&)> printer);
};

// Records every message written while it exists. With `silence`, captured messages are not printed:
// tests that expect an error say so by capturing it instead of letting it clutter the output.
class LogCapture {
public:
    explicit LogCapture(bool silence = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogMessage>& Messages() const { return messages; }
    bool Contains(std::string_view text) const;  // exact message text
    bool ContainsSubstring(std::string_view part) const;
    int Count(LogLevel level) const;
    int CountText(std::string_view text) const;
    void Clear() { messages.clear(); }

private:
    friend class Log;
    std::vector<LogMessage> messages;
    bool silence;
    LogCapture* outer;
};

// While it lives, messages written on the thread that made it go to `sink` instead of captures and the
// printer, which belong to the main thread: a worker thread hands its messages over this way.
class LogRedirect {
public:
    explicit LogRedirect(std::function<void(LogLevel, std::string)> sink);
    ~LogRedirect();
    LogRedirect(const LogRedirect&) = delete;
    LogRedirect& operator=(const LogRedirect&) = delete;

private:
    std::function<void(LogLevel, std::string)> sink;
    LogRedirect* outer;
    friend class Log;
};

const char* ToString(LogLevel level);

}  // namespace engine
