// The translated texts of the game: CSV tables of terms in English, German and French.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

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
    static const std::string& CurrentLanguage();

    // The term's text in the current language. A missing term answers the term itself and warns once.
    static std::string Get(std::string_view term);
    static bool HasTerm(std::string_view term);
    static bool TryGet(std::string_view term, std::string& out);
    // The text as written in one language's column, without fallback (empty when missing).
    static std::string Translation(std::string_view term, std::string_view language);
    // Every known term in the order it was loaded.
    static std::vector<std::string> Terms();
};

}  // namespace engine
