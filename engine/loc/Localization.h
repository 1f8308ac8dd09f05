// The translated texts of the game: CSV tables of terms in English, German and French.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

// Tables have the header "Term,English,German,French" (RFC 4180 quoting, UTF-8, optional BOM); a term is a
// category, a slash and a name ("Credits/Team"). English is the language at start and the fallback for an
// empty translation.
class Localization {
public:
    static constexpr std::array<const char*, 3> languages = {"English", "German", "French"};

    // Replaces every table by the *.csv files of the folder (in name order); false (logged) when the folder
    // cannot be read.
    static bool LoadFolder(const std::filesystem::path& folder);
    // Adds the terms of one table; `source` names it in messages. False when the table is unusable.
    static bool LoadTable(std::string_view csv, std::string_view source);
    // Forgets every term; the language stays.
    static void Clear();

    // "English", "German", "French" or a code ("en", "de-DE", "fr-fr", ...). Unknown: warning, no change.
    static bool SetLanguage(std::string_view nameOrCode);
    // Raised after the language changed (setting the current one again raises nothing), so that texts already
    // on screen can be read again.
    static Event<>& LanguageChanged();
    static const std::string& CurrentLanguage();

    // The term's text in the current language. A missing term answers the term itself and warns once.
    static std::string Get(std::string_view term);
    static bool HasTerm(std::string_view term);
    static bool TryGet(std::string_view term, std::string& out);
    // The text as written in one language's column, without fallback (empty when missing).
    static std::string Translation(std::string_view term, std::string_view language);
    // A text that some term reads in one of the languages, as that term reads in the current one (texts kept
    // in a save as they were shown); any other text as it stands.
    static std::string InCurrentLanguage(std::string_view text);
    // Every known term in the order it was loaded.
    static std::vector<std::string> Terms();
};

// Reads the tables in another language for the length of a lookup (a title saved in English) and then puts
// the current one back, without announcing either change: nothing on screen changes.
class LookupLanguage {
public:
    explicit LookupLanguage(std::string_view language);
    ~LookupLanguage();
    LookupLanguage(const LookupLanguage&) = delete;
    LookupLanguage& operator=(const LookupLanguage&) = delete;

private:
    std::string previous;
};

// One handler on Localization::LanguageChanged, kept until Stop or the end of its holder: a component that
// writes texts from code listens while it is enabled. A copy listens to nothing.
class LanguageListener {
public:
    LanguageListener() = default;
    LanguageListener(const LanguageListener&) {}
    LanguageListener& operator=(const LanguageListener&) { return *this; }
    ~LanguageListener() { Stop(); }

    // Replaces the handler; it is skipped once `owner` is destroyed.
    void Listen(const Object* owner, std::function<void()> onChange);
    void Stop();

private:
    HandlerId id = 0;
};

}  // namespace engine
