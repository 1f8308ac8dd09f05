// Log output and capture.
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {

// Routes each message to its destination. A redirect on the calling thread takes the message first
// and ends its path; otherwise the active captures record it, and then it goes to the printer or
// to stderr. Redirects and captures are scoped objects linked through their outer pointers, so
// they must be destroyed in the reverse order of their creation.
LogCapture* currentCapture = nullptr;
LogLevel printLevel = LogLevel::Info;
std::function<void(LogLevel, const std::string&)> printer;
// One per thread, so redirecting a worker's messages leaves other threads' output alone.
thread_local LogRedirect* redirect = nullptr;

}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string text) {
    if (redirect != nullptr) {
        redirect->sink(level, std::move(text));
        return;
    }
    bool print = true;
    // Walks from the innermost capture outwards. Each one gets a copy, and a single silencing
    // capture anywhere in the chain stops the printing.
    for (LogCapture* c = currentCapture; c != nullptr; c = c->outer) {
        c->messages.push_back({level, text});
        if (c->silence) print = false;
    }
    // The print level is applied after capturing, so captures also hold messages too low to be
    // printed.
    if (!print || level < printLevel) return;
    // Setting an empty printer brings back the stderr output.
    if (printer) {
        printer(level, text);
    } else {
        std::fprintf(stderr, "[%s] %s\n", ToString(level), text.c_str());
    }
}

void Log::SetPrintLevel(LogLevel level) {
    printLevel = level;
}

void Log::SetPrinter(std::function<void(LogLevel, const std::string&)> p) {
    printer = std::move(p);
}

// The previous redirect is saved in outer before the body replaces it, so the destructor can
// restore it.
LogRedirect::LogRedirect(std::function<void(LogLevel, std::string)> s) : sink(std::move(s)), outer(redirect) {
    redirect = this;
}

LogRedirect::~LogRedirect() {
    redirect = outer;
}

LogCapture::LogCapture(bool silence) : silence(silence), outer(currentCapture) {
    currentCapture = this;
}

LogCapture::~LogCapture() {
    // Captures nest like scopes; anything else is a programming error in a test.
    currentCapture = outer;
}

bool LogCapture::Contains(std::string_view text) const {
    // Matches the whole message text exactly; ContainsSubstring is the one for fragments.
    return CountText(text) > 0;
}

bool LogCapture::ContainsSubstring(std::string_view part) const {
    for (const auto& m : messages)
        if (m.text.find(part) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& m : messages) n += m.level == level;
    return n;
}

int LogCapture::CountText(std::string_view text) const {
    int n = 0;
    for (const auto& m : messages) n += m.text == text;
    return n;
}

}  // namespace engine
