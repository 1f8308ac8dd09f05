// The reach check: every component kind the game declares stands in content a player reaches, or the game's
// own code adds it. The walk starts at the start-up scene and follows what the game follows: scene names,
// template paths, names looked up in a folder the game names (powers, weapons, effects, conversations), and
// the paths and names the game's code spells out. Galleries, developer tools and test data reach nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <deque>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/content/SourceDataDir.h"
#include "support/ReadFile.h"

namespace fs = std::filesystem;

namespace {

using vqz_test::ReadFile;

// Kinds that rightly stand in no content a player reaches, each with its reason; an entry ending in '/' is a
// source folder and covers every kind declared there. Kinds with no factory (abstract classes) need none.
const std::map<std::string, std::string> kReasoned = {
    {"src/frontend/developer/", "developer build only"},
    {"AvatarGallery", "the avatar gallery's own"},
    {"GameFieldPreview", "the board preview's own"},
    {"HudGallery", "the HUD gallery's own"},
    {"PerkTreeGallery", "the talent gallery's own"},
    // Offered by the platform layer; nothing of the game asks for them.
    {"AudioListener", "the audio service hears for the whole game"},
    {"CapsuleCollider", "the game's pickable things are boxes"},
    {"DistanceConstraint", "no loose body of the game is tethered"},
    {"SphereCollider", "the game's pickable things are boxes"},
    {"ToggleGroup", "no screen of the game groups its toggles"},
    {"VertexGradient", "the game's own gradient effect serves its screens"},
    // Alternatives and markers the Parts leave to a template; the game's own templates take the others.
    {"CharacterVisionDynamic", "a tile-by-tile range area; the heroes draw theirs with the base"},
    {"CharacterVisionStatic", "the base range area by another name"},
    {"InitCommandHandlerPlayerSpawn", "acts as the base; hero tiles take the basic tile's commands"},
    {"PlayerPath", "drawn only by TestPath"},
    {"TestPath", "a test component"},
    {"DialogueController", "the old two-sided screen; no conversation of ours is in its format"},
    {"RenderToHalfRes", "a render-cost saver; cutscenes are drawn at full resolution"},
    {"ScaleRectTransformForWidth", "shrinks a label to its box; the game's labels wrap instead and stay readable"},
    // Screens and tools no operation of the game opens.
    {"FPSDisplay", "a developer's frame-time read-out"},
    {"FPSSetter", "the start-up applies the stored frame rate itself"},
    {"SimulateBadFrameRate", "a developer load generator"},
    {"iPhoneXTemplate", "phone only"},
    {"RetailDemoSuspendControl", "the store kiosk demo's start, --scene Splash_RetailDemo"},
    {"SplashScreen_RetailDemo", "the store kiosk demo's start, --scene Splash_RetailDemo"},
    {"UIGem", "the earlier gem crafting screen, which nothing opens"},
    {"UIGemCrafting", "the earlier gem crafting screen, which nothing opens"},
    {"UIGemDegrade", "the earlier gem wear screen, which nothing opens"},
    {"UIGemInventoryRefinery", "the earlier gem crafting screen, which nothing opens"},
    {"UIGemSocket", "the earlier gem crafting screen's socket"},
    {"UIWeaponInfoLegacy", "an empty screen class"},
    {"UIBuyMoreCredits", "an offer of bought credits: the game sells none, and nothing opens it"},
    {"UIBuyMoreEnergy", "an offer of teleport energy: the campaign has no energy, and nothing opens it"},
    {"UIOfferDialog", "the two unopened offers' base"},
    {"UITransitionTeleportEnergy", "the teleport-energy counter: the campaign has no energy to count"},
    {"UICriticalHitTrigger", "a plain trigger no operation of the game activates"},
    {"UIDeathRevive", "a revive offer the game does not make: nothing opens it, its revive does nothing"},
    {"UIHealReviveButton", "a paid heal and revive pair; the game sells no restore for it to offer"},
    {"UITransitionBuffs", "a plain screen no operation of the game opens"},
    {"UITransitionEvent", "a plain screen no operation of the game opens"},
    {"UITransitionFullScreenQuad", "a plain screen no operation of the game opens"},
    {"UITransitionTutorial", "a text screen nothing calls; the tutorial speaks through its boxes"},
    {"UIButtonSelectCharacter",
     "adds nothing to its base; our heroes are picked by the party screen's template-bound buttons and the "
     "switchers' arrows"},
    // The plain mission-complete screen and its parts: the victory card tallies the objectives of every won
    // level, and calling them out one by one first held every victory 5 to 14 seconds longer.
    {"UITransitionGameComplete", "the plain mission-complete screen; the victory card closes every win"},
    {"UIMissionObjectiveLabel", "the plain mission-complete screen's objective line"},
    {"UICharacterHealthSummary", "the plain mission-complete screen's health row of a hero"},
    {"UIMissionCompleteHealthBar", "the plain mission-complete screen's health bar"},
    // Scene kinds that do nothing wherever they stand, or that the game leaves to AR.
    {"LOS", "no behaviour: an empty line-of-sight kind"},
    {"LOSControl", "no behaviour: an empty line-of-sight kind"},
    {"LOSFast", "no behaviour: an empty line-of-sight kind"},
    {"LOSFree", "no behaviour: an empty line-of-sight kind"},
    {"OccluderBox", "no behaviour: an empty occluder kind"},
    {"OccluderCylinder", "no behaviour: an empty occluder kind"},
    {"OccluderLos", "no behaviour: the empty occluders' base"},
    {"SetResolution", "no behaviour"},
    {"LocalizationHelper", "withdrawn: placed, it only logs that it must not be used"},
    {"Sound3DHelper", "its one operation is called by nothing of the game"},
    {"AnimatedWallMesh", "a test arrangement of a merged wall; the scenery's walls are AnimatedWall"},
    {"DebugTrigger", "an empty marker for developers"},
    {"MapLineTrigger", "a map place's path line: no chapter map of ours draws lines between its places"},
    {"MapActivityFadeSprite", "fades a sprite renderer, which the world camera draws under the map's screen canvas: "
                              "the chapter maps are canvas pictures, and their looks change by the other steps"},
    {"src/scene/ar/", "AR only"},
    // Powers no hero buys: they play their animation and change nothing on the board.
    {"SpecialActivate", "a placeholder power"},
    {"SpecialGather", "a placeholder power"},
    {"SpecialPlaceholderPower", "the placeholder powers' base"},
    {"SpecialPowerLineType", "a placeholder power: takes a direction, does nothing"},
    {"SpecialSearch", "a placeholder power"},
};

// Kinds that helpers are placing in content right now, by the folder they are declared in. Each line goes
// when its kind is placed; at the end of the wave the list is empty.
const std::set<std::string> kPending = {
    // ---- the enemies work ----
    // src/enemies/
    // src/combat/
    // src/avatars/
    // ---- the levels, HUD and map work ----
    // src/campaign/graph/
    // src/campaign/hub/
    // ---- the scenes work ----
    // ---- the powers, items, characters, frontend, shops and engine work ----
};

// Scenes a player never opens: designers' and reviewers' views of content.
const std::set<std::string> kGalleries = {"AvatarGallery", "BoardPreview", "HudGallery", "PerkTreeGallery"};
constexpr const char* kStartScene = "Splash";

// Code that only galleries, previews and developer tools run: its paths and added kinds reach nothing.
bool IsUnreachedCode(const std::string& relative) {
    return relative.find("Gallery") != std::string::npos ||
           relative.find("GameFieldPreview") != std::string::npos ||
           relative.rfind("src/frontend/developer/", 0) == 0;
}

// A header and its source file: the code of one class, reached when one of the kinds it declares is reached.
struct CodeUnit {
    std::string folder;              // "src/powers/"
    std::set<std::string> kinds;     // kinds it declares; none for plain code, which is always reached
    std::set<std::string> literals;  // its string literals
    std::set<std::string> added;     // kinds it adds with AddComponent<...>
    std::set<std::string> names;     // the identifiers of its code
    std::set<std::string> classes;   // the classes and structs it defines
    bool unreachedCode = false;      // galleries and developer tools
};

// Splits a C++ source into its code without comments (returned) and its string literals (collected).
std::string SplitSource(const std::string& text, std::set<std::string>& literals) {
    std::string code;
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        const char c = text[i];
        if (c == '/' && i + 1 < n && text[i + 1] == '/') {
            i = text.find('\n', i);
            if (i == std::string::npos) break;
        } else if (c == '/' && i + 1 < n && text[i + 1] == '*') {
            i = text.find("*/", i + 2);
            if (i == std::string::npos) break;
            i += 2;
        } else if (c == 'R' && i + 1 < n && text[i + 1] == '"') {
            const size_t open = text.find('(', i + 2);
            if (open == std::string::npos) break;
            const std::string close = ")" + text.substr(i + 2, open - i - 2) + "\"";
            i = text.find(close, open);
            if (i == std::string::npos) break;
            i += close.size();
        } else if (c == '\'') {
            ++i;
            while (i < n && text[i] != '\'') i += text[i] == '\\' ? 2 : 1;
            ++i;
        } else if (c == '"') {
            std::string s;
            ++i;
            while (i < n && text[i] != '"') {
                if (text[i] == '\\' && i + 1 < n) {
                    s += text[i + 1];
                    i += 2;
                } else {
                    s += text[i++];
                }
            }
            ++i;
            literals.insert(s);
            code += "\"\"";
        } else {
            code += text[i++];
        }
    }
    return code;
}

// The code's tokens: identifiers whole, "::" as one, every other mark alone; spaces dropped.
std::vector<std::string> Tokens(const std::string& code) {
    std::vector<std::string> out;
    auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (size_t i = 0; i < code.size();) {
        const char c = code[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (word(c)) {
            size_t j = i;
            while (j < code.size() && word(code[j])) ++j;
            out.emplace_back(code, i, j - i);
            i = j;
        } else if (c == ':' && i + 1 < code.size() && code[i + 1] == ':') {
            out.emplace_back("::");
            i += 2;
        } else {
            out.emplace_back(1, c);
            ++i;
        }
    }
    return out;
}

bool IsIdentifier(const std::string& t) {
    return !t.empty() && (std::isalpha(static_cast<unsigned char>(t[0])) || t[0] == '_');
}

std::map<std::string, CodeUnit> ScanSources(const fs::path& sourceRoot) {
    std::map<std::string, CodeUnit> units;  // by path without extension
    for (const char* top : {"engine", "src", "app"}) {
        for (const auto& e : fs::recursive_directory_iterator(sourceRoot / top)) {
            const std::string ext = e.path().extension().string();
            if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::string relative = fs::relative(e.path(), sourceRoot).generic_string();
            CodeUnit& unit = units[relative.substr(0, relative.size() - ext.size())];
            unit.folder = relative.substr(0, relative.rfind('/') + 1);
            unit.unreachedCode = IsUnreachedCode(relative);
            const std::vector<std::string> t = Tokens(SplitSource(ReadFile(e.path()), unit.literals));
            for (size_t i = 0; i < t.size(); ++i) {
                if (!IsIdentifier(t[i])) continue;
                unit.names.insert(t[i]);
                // VQZ_COMPONENT(Kind, Base)
                if (t[i] == "VQZ_COMPONENT" && i + 3 < t.size() && t[i + 1] == "(" &&
                    IsIdentifier(t[i + 2]) && t[i + 3] == ",")
                    unit.kinds.insert(t[i + 2]);
                // AddComponent<namespace::Kind>
                if (t[i] == "AddComponent" && i + 1 < t.size() && t[i + 1] == "<") {
                    size_t j = i + 2;
                    while (j + 1 < t.size() && IsIdentifier(t[j]) && t[j + 1] == "::") j += 2;
                    if (j + 1 < t.size() && IsIdentifier(t[j]) && t[j + 1] == ">") unit.added.insert(t[j]);
                }
                // class Name [final] : or {
                if ((t[i] == "class" || t[i] == "struct") && i + 2 < t.size() && IsIdentifier(t[i + 1])) {
                    size_t j = i + 2;
                    if (t[j] == "final" && j + 1 < t.size()) ++j;
                    if (t[j] == ":" || t[j] == "{") unit.classes.insert(t[i + 1]);
                }
            }
        }
    }
    return units;
}

// Walks the content from the start-up scene as the game opens scenes and loads templates, and takes in the
// code of every kind it reaches: that code's paths and names lead on, and the kinds it adds are reached.
class Reach {
public:
    Reach(fs::path dataRoot, std::map<std::string, CodeUnit> codeUnits)
        : data(std::move(dataRoot)), units(std::move(codeUnits)) {
        for (const auto& e : fs::directory_iterator(data / "Scenes"))
            if (e.path().extension() == ".json") scenes.insert(e.path().stem().string());
        for (const auto& [path, unit] : units)
            for (const std::string& kind : unit.kinds) folderOfKind[kind] = unit.folder;
        for (const auto& [path, unit] : units)
            for (const std::string& name : unit.classes) unitOfClass[name] = path;
    }

    void Run() {
        ReachFile("Scenes/" + std::string(kStartScene));
        for (bool more = true; more;) {
            more = TakeReachedCode();
            while (!queue.empty()) {
                const std::string path = queue.front();
                queue.pop_front();
                const auto doc = nlohmann::json::parse(ReadFile(data / (path + ".json")), nullptr, false);
                if (!doc.is_discarded()) Walk(doc, path);
                more = true;
            }
            // A folder met late may resolve names met before it.
            for (; !newFolders.empty(); newFolders.pop_back())
                for (const std::string& s : names)
                    if (IsFile(newFolders.back() + s)) ReachFile(newFolders.back() + s);
            more = more || !queue.empty();
        }
    }

    // Reached kinds, with the bases of each: a base's code runs inside every kind derived from it.
    bool IsReached(const std::string& kind) const { return reachedKinds.count(kind) > 0; }
    const std::map<std::string, std::string>& FolderOfKind() const { return folderOfKind; }
    size_t FilesReached() const { return reached.size(); }

private:
    void MarkReached(const std::string& kind) {
        const engine::TypeInfo* type = engine::TypeRegistry::Find(kind);
        if (!type) return;
        for (const engine::TypeInfo* t = type; t; t = t->base()) reachedKinds.insert(t->name);
    }

    bool TakeReachedCode() {
        bool took = false;
        for (auto& [path, unit] : units) {
            if (unit.unreachedCode || taken.count(path)) continue;
            const bool plain = unit.kinds.empty();
            if (!plain && !called.count(path) &&
                std::none_of(unit.kinds.begin(), unit.kinds.end(),
                             [&](const std::string& k) { return IsReached(k); }))
                continue;
            taken.insert(path);
            took = true;
            // Reached code that names a class calls into that class's code (an instance lookup that makes a
            // singleton from its template, a static helper); a kind named so is not itself reached by it.
            for (const std::string& name : unit.names)
                if (auto it = unitOfClass.find(name); it != unitOfClass.end()) called.insert(it->second);
            for (const std::string& kind : unit.added) MarkReached(kind);
            for (const std::string& s : unit.literals) NoteFolder(s);
            for (const std::string& s : unit.literals) Resolve(s);
        }
        return took;
    }

    void ReachFile(const std::string& path) {
        if (reached.insert(path).second) queue.push_back(path);
    }

    void NoteFolder(const std::string& s) {
        if (s.size() < 2 || s.back() != '/' || s.find("..") != std::string::npos || s.front() == '/') return;
        std::error_code ec;
        if (fs::is_directory(data / s, ec) && folders.insert(s).second) newFolders.push_back(s);
    }

    bool IsFile(const std::string& path) const {
        std::error_code ec;
        return fs::is_regular_file(data / (path + ".json"), ec);
    }

    // A string in content or code leads to a scene by its name, to a file by its path, or to a file by its
    // name in any folder the game names.
    void Resolve(const std::string& s) {
        if (s.empty() || s.size() > 200 || s.find("..") != std::string::npos || s.front() == '/' ||
            s.find('\\') != std::string::npos || !names.insert(s).second)
            return;
        if (scenes.count(s) && !kGalleries.count(s)) ReachFile("Scenes/" + s);
        // A path from the content root; a bare name there too (the template loader takes either).
        if (IsFile(s) && !(s.rfind("Scenes/", 0) == 0 && kGalleries.count(s.substr(7)))) ReachFile(s);
        for (const std::string& folder : folders)
            if (IsFile(folder + s)) ReachFile(folder + s);
    }

    void Walk(const nlohmann::json& j, const std::string& file) {
        if (j.is_object()) {
            if (auto it = j.find("components"); it != j.end() && it->is_array())
                for (const auto& c : *it)
                    if (c.is_object() && c.contains("type") && c["type"].is_string())
                        MarkReached(c["type"].get<std::string>());
            for (const auto& [key, value] : j.items()) Walk(value, file);
        } else if (j.is_array()) {
            for (const auto& value : j) Walk(value, file);
        } else if (j.is_string()) {
            const std::string& s = j.get_ref<const std::string&>();
            NoteFolder(s);
            Resolve(s);
        }
    }

    fs::path data;
    std::map<std::string, CodeUnit> units;
    std::map<std::string, std::string> folderOfKind, unitOfClass;
    std::set<std::string> called;
    std::set<std::string> scenes, folders, names, reached, reachedKinds, taken;
    std::deque<std::string> queue;
    std::vector<std::string> newFolders;
};

TEST(ContentReach, EveryKindStandsInReachedContentOrIsAddedByTheGame) {
    const fs::path dataRoot = VQZ_SOURCE_DATA_DIR;
    const fs::path sourceRoot = dataRoot.parent_path();
    ASSERT_TRUE(fs::is_directory(sourceRoot / "src")) << sourceRoot;
    Reach reach(dataRoot, ScanSources(sourceRoot));
    reach.Run();

    auto folderReason = [&](const std::string& folder) -> const std::string* {
        for (const auto& [prefix, why] : kReasoned)
            if (prefix.back() == '/' && folder.rfind(prefix, 0) == 0) return &why;
        return nullptr;
    };

    std::map<std::string, std::vector<std::string>> unreachedByFolder;
    std::vector<std::string> unexplained;
    std::set<std::string> registered;
    size_t abstractCount = 0;
    for (const engine::TypeInfo* type : engine::TypeRegistry::All()) {
        auto folder = reach.FolderOfKind().find(type->name);
        if (folder == reach.FolderOfKind().end()) continue;  // declared by tests, not by the game
        registered.insert(type->name);
        if (reach.IsReached(type->name)) continue;
        if (!type->factory) {
            ++abstractCount;
            continue;
        }
        std::string note;
        if (auto r = kReasoned.find(type->name); r != kReasoned.end())
            note = " (" + r->second + ")";
        else if (const std::string* why = folderReason(folder->second))
            note = " (" + *why + ")";
        else if (kPending.count(type->name))
            note = " (pending)";
        else
            unexplained.push_back(folder->second + type->name);
        unreachedByFolder[folder->second].push_back(type->name + note);
    }

    std::ostringstream report;
    report << "Kinds no reached scene or template holds and no reached code adds (" << reach.FilesReached()
           << " files reached; " << abstractCount << " abstract kinds left out):\n";
    for (auto& [folder, kinds] : unreachedByFolder) {
        std::sort(kinds.begin(), kinds.end());
        report << "  " << folder << " (" << kinds.size() << ")\n";
        for (const std::string& kind : kinds) report << "    " << kind << "\n";
    }
    report << "Pending: " << kPending.size() << " kinds\n";
    std::cout << report.str();

    EXPECT_TRUE(unexplained.empty())
        << "Place these kinds in content a player reaches, or give each a reason:\n  "
        << testing::PrintToString(unexplained);

    // The lists stay true: an entry whose kind is now reached, or that is no kind of the game, goes.
    auto checkEntry = [&](const std::string& kind) {
        SCOPED_TRACE(kind);
        EXPECT_TRUE(registered.count(kind)) << "not a kind of the game";
        EXPECT_FALSE(reach.IsReached(kind)) << "reached now: take it off the list";
    };
    for (const std::string& kind : kPending) checkEntry(kind);
    for (const auto& [kind, why] : kReasoned) {
        if (kind.back() == '/') continue;
        checkEntry(kind);
        EXPECT_FALSE(kPending.count(kind)) << kind << " stands in both lists";
    }
}

}  // namespace
