// Every sound group the game plays is defined in data/Audio/SoundGroups.json, whether the code names it or
// a template does, and every clip of a group is a sound file of our own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/audio/SoundGroups.h"
#include "engine/content/Assets.h"
#include "engine/content/Reflection.h"
#include "engine/content/SourceDataDir.h"
#include "support/ReadFile.h"

using namespace engine;

namespace {

using vqz_test::ReadFile;

// The string literals of a piece of code.
std::set<std::string> Literals(const std::string& code) {
    static const std::regex literal(R"re("([^"\\]*)")re");
    std::set<std::string> out;
    for (std::sregex_iterator it(code.begin(), code.end(), literal), end; it != end; ++it)
        out.insert((*it)[1]);
    return out;
}

// The first argument of the call whose opening parenthesis is at `open`.
std::string FirstArgument(const std::string& text, size_t open) {
    int depth = 0;
    for (size_t i = open; i < text.size(); ++i) {
        char c = text[i];
        if (c == '(') ++depth;
        if (c == ')' && --depth == 0) return text.substr(open + 1, i - open - 1);
        if (c == ',' && depth == 1) return text.substr(open + 1, i - open - 1);
    }
    return {};
}

// The body of the function `name` defined in this file (up to its closing brace at the start of a line).
std::string FunctionBody(const std::string& text, const std::string& name) {
    std::regex definition("::" + name + R"re(\([^;{]*\)\s*(const\s*)?\{)re");
    std::smatch m;
    if (!std::regex_search(text, m, definition)) return {};
    size_t start = static_cast<size_t>(m.position(0));
    size_t end = text.find("\n}", start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Group names in the code: the literals of the first argument of every audio call, and where that argument
// is a name, the literals it is given in the same file: constants, assignments, and what the function it
// comes from returns.
std::set<std::string> GroupsNamedInCode(const std::filesystem::path& root, std::set<std::string>& where) {
    static const std::regex call(
        R"re(Audio::(PlaySound|PlaySound3DAtPosition|PlaySound3DFollowTransform|StopAllOfSound|FadeOutAllOfSound|IsSoundGroupPlaying)\()re");
    std::set<std::string> groups;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
        auto ext = e.path().extension();
        if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::string text = ReadFile(e.path());
        // Names are looked up in the file and in its header, where class constants live.
        std::filesystem::path header = e.path();
        header.replace_extension(".h");
        std::string lookup =
            text + (ext == ".cpp" && std::filesystem::exists(header) ? ReadFile(header) : "");
        for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
            size_t open = static_cast<size_t>(it->position(0) + it->length(0) - 1);
            std::string argument = FirstArgument(text, open);
            std::set<std::string> found = Literals(argument);
            // A ternary of names: each name on its own.
            std::smatch m;
            static const std::regex identifier(R"re(\b([A-Za-z_]\w*)\b)re");
            for (std::sregex_iterator id(argument.begin(), argument.end(), identifier), idEnd; id != idEnd;
                 ++id) {
                std::string variable = (*id)[1];
                std::regex given("\\b" + variable + R"re(\s*=\s*"([^"]+)")re");
                for (std::sregex_iterator g(lookup.begin(), lookup.end(), given), gEnd; g != gEnd; ++g)
                    found.insert((*g)[1]);
                std::regex fromCall("\\b" + variable + R"re(\s*=\s*(\w+)\()re");
                if (std::regex_search(lookup, m, fromCall)) {
                    std::string body = FunctionBody(lookup, m[1]);
                    static const std::regex returned(R"re(return\s+"([^"]+)")re");
                    for (std::sregex_iterator r(body.begin(), body.end(), returned), rEnd; r != rEnd; ++r)
                        found.insert((*r)[1]);
                }
            }
            for (const std::string& group : found) {
                groups.insert(group);
                where.insert(group + " (" + e.path().filename().string() + ")");
            }
        }
    }
    return groups;
}

// Group names in templates and scenes: an avatar's sound events, a pickup's spawn and pick-up sounds, a
// panel's swipe sound, a status effect's sound.
void GroupsNamedInContent(const Json& j, const std::string& file, std::set<std::string>& where) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            if ((key == "sfxSpawn" || key == "sfxPickUp" || key == "sfx" || key == "sfxApplyDamage") &&
                it->is_string() && !it->get<std::string>().empty())
                where.insert(it->get<std::string>() + " (" + file + ")");
            if (key == "allSFX" && it->is_array())
                for (const Json& event : *it)
                    if (event.contains("sfx") && event["sfx"].is_array())
                        for (const Json& sound : event["sfx"])
                            if (sound.contains("id") && sound["id"].is_string())
                                where.insert(sound["id"].get<std::string>() + " (" + file + ")");
            GroupsNamedInContent(*it, file, where);
        }
    } else if (j.is_array()) {
        for (const Json& item : j) GroupsNamedInContent(item, file, where);
    }
}

TEST(SoundContent, EveryGroupTheGamePlaysIsDefined) {
    Assets::SetContentRoot(VQZ_SOURCE_DATA_DIR);
    SoundGroups defined = SoundGroups::Load();
    ASSERT_FALSE(defined.groups.empty());
    const std::filesystem::path data(VQZ_SOURCE_DATA_DIR);
    std::set<std::string> named;
    std::set<std::string> groups = GroupsNamedInCode(data.parent_path() / "src", named);
    EXPECT_TRUE(groups.count("ImpactFlesh") && groups.count("HealthCollected") && groups.count("PathDraw") &&
                groups.count("SwordSwingLoud"))
        << "the search finds groups named directly, through constants, assignments and returns";
    for (const char* folder : {"Prefabs", "Scenes"})
        for (const auto& e : std::filesystem::recursive_directory_iterator(data / folder))
            if (e.is_regular_file() && e.path().extension() == ".json")
                GroupsNamedInContent(Json::parse(ReadFile(e.path()), nullptr, false),
                                     e.path().filename().string(), named);
    for (const std::string& entry : named) {
        std::string group = entry.substr(0, entry.rfind(" ("));
        EXPECT_NE(defined.FindGroup(group), nullptr) << "sound group " << entry << " is not defined";
    }
}

TEST(SoundContent, EveryClipOfEveryGroupIsASoundFileOfOurOwn) {
    Assets::SetContentRoot(VQZ_SOURCE_DATA_DIR);
    const std::filesystem::path data(VQZ_SOURCE_DATA_DIR);
    for (const SoundGroupDefinition& group : SoundGroups::Load().groups) {
        EXPECT_FALSE(group.clips.empty()) << group.name;
        for (const std::string& clip : group.clips)
            EXPECT_TRUE(std::filesystem::exists(data / (clip + ".wav"))) << group.name << ": " << clip;
    }
}

}  // namespace
