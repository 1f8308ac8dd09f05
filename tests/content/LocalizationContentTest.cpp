// Every localisation term has all three languages, and every term the code names exists.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"
#include "engine/loc/Localization.h"

using namespace engine;

namespace {

TEST(LocalizationContent, EveryTermHasEnglishGermanAndFrench) {
    ASSERT_TRUE(Localization::LoadFolder(std::filesystem::path(VQZ_SOURCE_DATA_DIR) / "Localization"));
    ASSERT_FALSE(Localization::Terms().empty());
    for (const auto& term : Localization::Terms())
        for (const char* lang : {"English", "German", "French"})
            EXPECT_FALSE(Localization::Translation(term, lang).empty()) << term << " has no " << lang << " text";
}

// Whole literal terms passed to the localisation lookups in the game's sources (built-up terms are checked by their own tests).
TEST(LocalizationContent, EveryTermNamedInTheCodeExists) {
    ASSERT_TRUE(Localization::LoadFolder(std::filesystem::path(VQZ_SOURCE_DATA_DIR) / "Localization"));
    std::filesystem::path src = std::filesystem::path(VQZ_SOURCE_DATA_DIR).parent_path() / "src";
    std::regex call(R"re((?:Localization::Get|Localization::HasTerm|LocTerm)\(\s*"([^"]+)"\s*\))re");
    std::set<std::string> missing;
    for (const auto& e : std::filesystem::recursive_directory_iterator(src)) {
        if (!e.is_regular_file()) continue;
        auto ext = e.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(e.path());
        std::stringstream ss;
        ss << in.rdbuf();
        std::string text = ss.str();
        for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
            std::string term = (*it)[1];
            if (!Localization::HasTerm(term)) missing.insert(term + " (" + e.path().filename().string() + ")");
        }
    }
    for (const auto& m : missing) ADD_FAILURE() << "missing term " << m;
}

}  // namespace
