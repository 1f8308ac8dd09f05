// The campaign stays whole whatever content the chapters hold: every path, term, sound group, music track and
// animation state that a template or scene names exists, every level and bulletin the maps name reads, and
// every chapter's mission graph runs from its seed to its completion, with the last chapter ending in the
// credits. A broken reference names its file and field.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "ContentTerms.h"
#include "board/LevelText.h"
#include "campaign/MapActivity.h"
#include "campaign/MapMasterControl.h"
#include "campaign/MapMissionSequence.h"
#include "campaign/graph/MapActivityChapterComplete.h"
#include "campaign/graph/MapChapterGroup.h"
#include "campaign/graph/MapChapterGroupDemoAttractMode.h"
#include "campaign/hub/BulletinControl.h"
#include "characters/CharacterStateControl.h"
#include "engine/audio/SoundGroups.h"
#include "engine/content/Assets.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "engine/loc/Localization.h"
#include "level/ManageEnemies.h"
#include "support/ReadFile.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

using vqz_test::ReadFile;

// What the content may name, gathered once from data/.
struct ContentIndex {
    // The state names of all layers of all controllers in one set. A name passes if any controller
    // has it, so the check finds misspelt states but not a state that belongs to another
    // character's controller.
    std::set<std::string> animationStates;
    // File names without folder or extension, which is how the content names a track.
    std::set<std::string> musicTracks;
    SoundGroups sounds;

    static ContentIndex Build() {
        ContentIndex index;
        const std::filesystem::path root = Assets::ContentRoot();
        // Looks only at files directly in the folder, not in folders below it.
        for (const auto& e : std::filesystem::directory_iterator(root / "Animations")) {
            if (e.path().extension() != ".json") continue;
            // With exceptions switched off, text that is not JSON gives a discarded value. That is
            // no object, so the next line skips the file instead of ending the whole run.
            Json j = Json::parse(ReadFile(e.path()), nullptr, false);
            if (!j.is_object() || !j.contains("layers") || !j["layers"].is_array()) continue;
            for (const Json& layer : j["layers"])
                if (layer.contains("states") && layer["states"].is_array())
                    for (const Json& state : layer["states"])
                        if (state.contains("name") && state["name"].is_string())
                            index.animationStates.insert(state["name"].get<std::string>());
        }
        for (const auto& e : std::filesystem::directory_iterator(root / "Sounds" / "Music"))
            index.musicTracks.insert(e.path().stem().string());
        index.sounds = SoundGroups::Load();
        return index;
    }
};

// Whether a file of any kind stands at a resource path (sprites are pictures, meshes and controllers text).
bool AssetExists(const std::string& path) {
    // Comes before any use of the disk, so a path that is not a proper resource path counts as
    // missing and is never joined to the content root.
    if (!Assets::IsSafeResourcePath(path)) return false;
    std::filesystem::path file = Assets::ContentRoot() / path;
    std::error_code ec;
    // With the error code, a folder that does not exist gives an empty walk instead of an
    // exception, and the asset is simply reported as missing. Names are compared without the
    // file's extension: Sprites/Gems/Ruby would match Ruby.png, while a reference that spells out
    // the extension would not match.
    for (const auto& e : std::filesystem::directory_iterator(file.parent_path(), ec))
        if (e.is_regular_file() && e.path().stem() == file.filename()) return true;
    return false;
}

// The name keeps its own folder: Comic/NoSuch is looked for as Dialogues/Comic/NoSuch.json.
bool ConversationExists(const std::string& name) { return Assets::Exists("Dialogues/" + name, ".json"); }

// The references of one template or scene file, walked field by field; each broken one is reported as
// "<file>: <field path>: <what is missing>".
class ReferenceChecker {
public:
    // The index is held by reference and must outlive the checker. The file name is only used to
    // begin each report.
    ReferenceChecker(const ContentIndex& index, std::string file) : index(index), file(std::move(file)) {}

    // The ambience ids are collected first, because a step may name a helper that comes later in
    // the file. Problems and ids pile up in the members, so use a new checker for each file.
    std::vector<std::string> Check(const Json& j) {
        CollectAmbienceGroups(j);
        Walk(j, "");
        return problems;
    }

private:
    void Report(const std::string& field, const std::string& what) {
        problems.push_back(file + ": " + field + ": " + what);
    }

    // A term the content asks for is shown in whichever language the player chose.
    void CheckTerm(const std::string& field, const std::string& term) {
        // An unknown term is reported once and the check ends there. Otherwise it would be
        // reported again for each language.
        if (!Localization::HasTerm(term)) return Report(field, "term \"" + term + "\" is missing");
        for (const char* language : Localization::languages)
            if (Localization::Translation(term, language).empty())
                Report(field, "term \"" + term + "\" has no " + language + " text");
    }

    // A value is checked twice: first by the name of its field, where at most one branch applies,
    // then by how its text begins, whatever the field is called. A new kind of named reference
    // belongs in the first part, a new content folder in the second.
    void CheckString(const std::string& key, const std::string& field, const std::string& value) {
        // An empty string is a field left unset, not a broken reference. Fields that must be
        // filled need a test of their own.
        if (value.empty()) return;
        // Some fields hold only the last part of a term; the function returns the whole one. A
        // characterNameKey of NoSuchKind is checked as CharacterName/NoSuchKind.
        if (std::optional<std::string> term = content_terms::TermNamedByField(key, value))
            CheckTerm(field, *term);
        else if (key == "animatorAttackStateName" && !index.animationStates.count(value))
            Report(field, "no animation controller has the state \"" + value + "\"");
        else if ((key == "musicTrackName" || key == "newMusic" || key == "music") && !index.musicTracks.count(value))
            Report(field, "music track \"" + value + "\" is missing");
        else if (MapAmbienceField(key, field) && !ambienceGroups.count(value))
            Report(field, "no ambience helper of this file has the id \"" + value + "\"");
        else if (key == "ambience" && !MapAmbienceField(key, field) && !index.sounds.FindGroup(value))
            Report(field, "sound group \"" + value + "\" is missing");
        else if (key == "enemyPreview")
            CheckEnemyPreview(field, value);

        // Only the beginning of the text makes it a path. It covers the templates as well, so the
        // template branch below has to come before the general one for assets, which would accept
        // a file of any kind.
        const bool path = value.starts_with("Prefabs/") || value.starts_with("Portraits/") ||
                          value.starts_with("Sprites/") || value.starts_with("Meshes/") ||
                          value.starts_with("Animations/");
        // A folder that the code adds names to.
        if (path && value.ends_with('/')) {
            // The folder must exist, but what is in it is not checked, since the names that will
            // be added are not known here.
            if (!std::filesystem::is_directory(Assets::ContentRoot() / value))
                Report(field, "folder \"" + value + "\" is missing");
        } else if (value.starts_with("Prefabs/") || value.starts_with("Portraits/")) {
            // Prefabs and portraits are templates and are asked for from the loader that will load
            // them in the game.
            if (!TemplateLoader::Exists(value)) Report(field, "template \"" + value + "\" is missing");
        } else if (path) {
            if (!AssetExists(value)) Report(field, "asset \"" + value + "\" is missing");
        } else if (value.starts_with("Comic/")) {
            if (!ConversationExists(value)) Report(field, "conversation \"" + value + "\" is missing");
        } else if (value.starts_with("Levels/")) {
            // For level texts and bulletins it is not enough that the file exists: they are read
            // as the game reads them, so errors inside them are found too.
            CheckLevelText(field, value);
        } else if (value.starts_with("Bulletins/")) {
            if (!game::BulletinControl::LoadBulletinFile(value)) Report(field, "bulletin \"" + value + "\" does not load");
        }
    }

    // The mission card shows it: an enemy kind by its name, or a term; an id of anything else would reach the
    // screen as it stands.
    void CheckEnemyPreview(const std::string& field, const std::string& value) {
        // Unknown is allowed as it stands, and a value that is itself a term needs no enemy kind
        // behind it.
        if (value == "Unknown" || Localization::HasTerm(value)) return;
        std::optional<game::CharacterType> kind = EnumParse<game::CharacterType>(value);
        if (!kind)
            return Report(field, "enemy preview \"" + value + "\" is neither an enemy kind nor a term");
        // Catches what the loader logs while this runs; the outcome is judged by the template
        // alone.
        LogCapture quiet;
        // A kind without a resource gives an empty path. That leaves the template null, and the
        // value is reported like one whose name has no term.
        const std::string path = game::ManageEnemies::EnemyResourceString(*kind);
        const auto* tpl = path.empty() ? nullptr : TemplateLoader::Load<game::CharacterStateControl>(path);
        if (!tpl || !Localization::HasTerm("CharacterName/" + tpl->characterNameKey))
            Report(field, "enemy preview \"" + value + "\" names a kind without a name to show");
    }

    void CheckLevelText(const std::string& field, const std::string& path) {
        std::optional<std::string> text = Assets::LoadText(path);
        if (!text) return Report(field, "level text \"" + path + "\" is missing");
        // Must be in place before the parser runs, because the parser tells of its problems only
        // through the log.
        LogCapture log;
        game::LevelText level = game::LevelText::Parse(*text, path);
        // A level without a board is reported apart from the log, so it is caught even if the
        // parser said nothing about it.
        if (level.rows == 0 || level.cols == 0) Report(field, "level text \"" + path + "\" has no board");
        for (const auto& m : log.Messages())
            if (m.level != LogLevel::Info) Report(field, "level text \"" + path + "\": " + m.text);
    }

    // A map's ambience (its sequence's default, a step's new one) names the id of one of its ambience
    // helpers, which list the sound groups.
    static bool MapAmbienceField(const std::string& key, const std::string& field) {
        // The field name ambience has two meanings, and the path tells them apart. In
        // Root/MapMissionSequence.fields.ambience it is the id of a helper; in
        // Root/AmbienceHelper.fields.ambience[1] it is a sound group. The dot after the type name
        // keeps out longer names that merely begin the same way.
        return key == "newAmbienceID" || (key == "ambience" && field.find("MapMissionSequence.") != std::string::npos);
    }
    // Searches the whole file, at any depth, for helpers that have an id. A helper without one is
    // allowed and adds nothing; it just cannot be named by a map.
    void CollectAmbienceGroups(const Json& j) {
        if (j.is_object()) {
            if (j.value("type", std::string()) == "AmbienceHelper" && j.contains("fields") &&
                j["fields"].is_object() && j["fields"].contains("id") && j["fields"]["id"].is_string())
                ambienceGroups.insert(j["fields"]["id"].get<std::string>());
            for (const auto& [k, v] : j.items()) CollectAmbienceGroups(v);
        } else if (j.is_array()) {
            for (const auto& v : j) CollectAmbienceGroups(v);
        }
    }

    // Two names travel down together: field is the full path for the report, and key is the bare
    // field name that picks the rule in CheckString. Elements of a list keep the key of the list,
    // so the second entry of ambience is reported as ambience[1] but still checked as ambience.
    void Walk(const Json& j, const std::string& field, const std::string& key = "") {
        if (j.is_object()) {
            for (auto it = j.begin(); it != j.end(); ++it) {
                std::string at = field.empty() ? it.key() : field + "." + it.key();
                // Name the object by its scene-object name and a component by its type, as the editor does.
                if (it.key() == "children" || it.key() == "objects" || it.key() == "components") {
                    // The entries of these three lists are objects with names of their own. The
                    // path uses those and leaves out the list's key and index, giving Root/Panel
                    // instead of objects[0].children[0].
                    if (!it->is_array()) continue;
                    for (const Json& child : *it) {
                        if (!child.is_object()) continue;
                        // The name if there is one, otherwise the type, as for components. A child
                        // that only refers to a template has neither and appears as a question
                        // mark.
                        std::string name = child.value("name", child.value("type", std::string("?")));
                        Walk(child, (field.empty() ? "" : field + "/") + name);
                    }
                    continue;
                }
                // Within a nested object the inner key takes over: for a sprite holding an asset,
                // the path ends in sprite.asset and the rule is chosen by asset. Such a value is
                // then checked by how its text begins.
                Walk(*it, at, it.key());
            }
        } else if (j.is_array()) {
            for (size_t i = 0; i < j.size(); ++i) Walk(j[i], field + "[" + std::to_string(i) + "]", key);
        } else if (j.is_string()) {
            // Only strings can name something; numbers, booleans and nulls end the walk here
            // without a check.
            CheckString(key, field, j.get<std::string>());
        }
    }

    const ContentIndex& index;
    std::string file;
    std::vector<std::string> problems;
    // Belongs to this one file: a map can only name helpers that stand in the same file.
    std::set<std::string> ambienceGroups;
};

std::vector<std::filesystem::path> JsonFilesUnder(const std::string& folder) {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(Assets::ContentRoot() / folder))
        if (e.is_regular_file() && e.path().extension() == ".json") out.push_back(e.path());
    // The order in which a directory is walked is not defined. Sorting makes the failures come in
    // the same order on every machine.
    std::sort(out.begin(), out.end());
    return out;
}

class CampaignContentTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Uses a term known to be in the shipped texts as the sign that they are loaded, so the
        // tables are read only when they are not there yet.
        if (!Localization::HasTerm("Start/Title/Begin"))
            Localization::LoadFolder(Assets::ContentRoot() / "Localization");
    }
    static std::vector<std::string> Problems(const Json& j, const std::string& file) {
        // Built at the first call and kept for the rest of the run, as reading all controllers and
        // sounds again for each file would be slow. It also outlives the checkers that refer to
        // it.
        static const ContentIndex index = ContentIndex::Build();
        return ReferenceChecker(index, file).Check(j);
    }
};

// The checker itself: each kind of broken reference is caught and named by its file and field.
TEST_F(CampaignContentTest, ABrokenReferenceNamesItsFileAndField) {
    // Adds a term with English text only, to show that a term can exist and still lack two
    // languages. The shipped terms stay available beside it.
    Localization::LoadTable("Term,English,German,French\nFixture/OnlyEnglish,Only English,,\n", "Fixture.csv");
    // Sound references are mixed in with the broken ones: the title's term, the yard's render, the
    // wind group, the id Night and the folder of special powers. None of them may turn up in the
    // result, so the checker is also tested for false alarms.
    Json scene = Json::parse(R"({ "objects": [ { "name": "Root", "components": [
        { "type": "UILocalizedText", "fields": { "term": "Start/Title/Begin" } },
        { "type": "LevelActivityTips", "fields": { "messageKey": "Fixture/OnlyEnglish" } },
        { "type": "CharacterStateControl", "fields": { "characterNameKey": "NoSuchKind" } },
        { "type": "LevelControl", "fields": { "levelNameKey": "NoSuchLevel", "musicTrackName": "Hum",
          "enemyPreview": "GobblerHatchling",
          "levelTextResource": "Levels/NoSuchText", "levelRenderResource": "Prefabs/LevelRender/Level0Yard" } } ],
      "children": [ { "name": "Panel", "components": [
        { "type": "Image", "fields": { "sprite": { "asset": "Sprites/Gems/NoSuchGem" } } },
        { "type": "Weapon", "fields": { "animatorAttackStateName": "Pirouette",
                                         "weaponSprite": "Sprites/Weapons/NoSuchBlade" } },
        { "type": "MapActivityConversation", "fields": { "conversationName": "Comic/NoSuch" } },
        { "type": "AmbienceHelper", "fields": { "ambience": ["Ambience_Wind", "Ambience_None"] } },
        { "type": "AmbienceHelper", "fields": { "id": "Night", "ambience": ["Ambience_Wind"] } },
        { "type": "MapActivitySetAmbience", "fields": { "newAmbienceID": "Night" } },
        { "type": "MapActivitySetAmbience", "fields": { "newAmbienceID": "Dusk" } },
        { "type": "PowerControl", "fields": { "found": "Prefabs/SpecialPower/", "lost": "Prefabs/NoSuchFolder/" } } ],
        "children": [ { "template": "Prefabs/NoSuchThing" } ] } ] } ] })");
    std::vector<std::string> problems = Problems(scene, "Scenes/Fixture.json");
    // Reads the shipped texts again as soon as the problems are collected and before anything can
    // fail, so later tests find them loaded.
    Localization::LoadFolder(Assets::ContentRoot() / "Localization");
    // The problems come in the order of the walk, which follows the fixture as it is written:
    // enemyPreview comes after musicTrackName, and the root's components before its children. Move
    // a field in the fixture and this list has to change with it.
    const std::vector<std::string> expected = {
        "Scenes/Fixture.json: Root/LevelActivityTips.fields.messageKey: term \"Fixture/OnlyEnglish\" has no "
        "German text",
        "Scenes/Fixture.json: Root/LevelActivityTips.fields.messageKey: term \"Fixture/OnlyEnglish\" has no "
        "French text",
        "Scenes/Fixture.json: Root/CharacterStateControl.fields.characterNameKey: term "
        "\"CharacterName/NoSuchKind\" is missing",
        "Scenes/Fixture.json: Root/LevelControl.fields.levelNameKey: term \"LevelName/NoSuchLevel\" is missing",
        "Scenes/Fixture.json: Root/LevelControl.fields.musicTrackName: music track \"Hum\" is missing",
        "Scenes/Fixture.json: Root/LevelControl.fields.enemyPreview: enemy preview \"GobblerHatchling\" is "
        "neither an enemy kind nor a term",
        "Scenes/Fixture.json: Root/LevelControl.fields.levelTextResource: level text \"Levels/NoSuchText\" is "
        "missing",
        "Scenes/Fixture.json: Root/Panel/Image.fields.sprite.asset: asset \"Sprites/Gems/NoSuchGem\" is missing",
        "Scenes/Fixture.json: Root/Panel/Weapon.fields.animatorAttackStateName: no animation controller has the "
        "state \"Pirouette\"",
        "Scenes/Fixture.json: Root/Panel/Weapon.fields.weaponSprite: asset \"Sprites/Weapons/NoSuchBlade\" is "
        "missing",
        "Scenes/Fixture.json: Root/Panel/MapActivityConversation.fields.conversationName: conversation "
        "\"Comic/NoSuch\" is missing",
        "Scenes/Fixture.json: Root/Panel/AmbienceHelper.fields.ambience[1]: sound group \"Ambience_None\" is "
        "missing",
        "Scenes/Fixture.json: Root/Panel/MapActivitySetAmbience.fields.newAmbienceID: no ambience helper of this "
        "file has the id \"Dusk\"",
        "Scenes/Fixture.json: Root/Panel/PowerControl.fields.lost: folder \"Prefabs/NoSuchFolder/\" is missing",
        "Scenes/Fixture.json: Root/Panel/?.template: template \"Prefabs/NoSuchThing\" is missing",
    };
    // Compares the whole list, so a report too many fails just like one that is missing.
    EXPECT_EQ(problems, expected);
}

TEST_F(CampaignContentTest, EveryReferenceOfEveryTemplateAndSceneResolves) {
    // Problems of all files are gathered first and then reported one by one, so a single run shows
    // everything that has to be repaired.
    std::vector<std::string> problems;
    int files = 0;
    for (const char* folder : {"Prefabs", "Scenes"})
        for (const auto& path : JsonFilesUnder(folder)) {
            ++files;
            Json j = Json::parse(ReadFile(path), nullptr, false);
            std::string file = std::filesystem::relative(path, Assets::ContentRoot()).generic_string();
            // A file that cannot be parsed has no fields to walk. It becomes one problem, and the
            // other files are still checked.
            if (j.is_discarded()) {
                problems.push_back(file + ": is not valid JSON");
                continue;
            }
            for (std::string& p : Problems(j, file)) problems.push_back(std::move(p));
        }
    // Without this, a wrong content folder with next to no files in it would pass with nothing
    // checked.
    EXPECT_GT(files, 100);
    for (const auto& p : problems) ADD_FAILURE() << p;
}

// Every shipped bulletin reads, and what it shows (title, body, custom texts, pictures) exists.
TEST_F(CampaignContentTest, EveryBulletinReadsWithItsTextsAndPictures) {
    const std::filesystem::path root = Assets::ContentRoot() / "Bulletins";
    int bulletins = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
        // Files in a folder named Text hold the bodies that bulletins point to. They are not
        // bulletins themselves and are read below through textResourcePath.
        if (!e.is_regular_file() || e.path().parent_path().filename() == "Text") continue;
        std::string path =
            std::filesystem::relative(e.path(), Assets::ContentRoot()).replace_extension("").generic_string();
        SCOPED_TRACE(path);
        ++bulletins;
        std::shared_ptr<game::Bulletin> bulletin = game::BulletinControl::LoadBulletinFile(path);
        // Stops the test at the first bulletin that does not load, because the lines below read
        // its members.
        ASSERT_TRUE(bulletin);
        // A missing term would be shown to the player as its bare key. A single word counts as a
        // term, so plain text of one word fails here.
        auto checkText = [&](const std::string& field, const std::string& text) {
            // Shipped texts are terms; a text with a space is shown as it stands.
            if (text.find(' ') == std::string::npos) {
                EXPECT_TRUE(Localization::HasTerm(text)) << path << ": " << field << ": term \"" << text << "\"";
            }
        };
        // Each part of a bulletin is optional. One that is left out is fine; one that is given
        // must resolve.
        if (bulletin->bulletinTitle) checkText("bulletinTitle", *bulletin->bulletinTitle);
        if (bulletin->customData)
            for (const auto& [key, value] : *bulletin->customData) checkText("customData." + key, value);
        if (bulletin->textResourcePath) {
            std::optional<std::string> body = Assets::LoadText(*bulletin->textResourcePath);
            ASSERT_TRUE(body) << path << ": textResourcePath: \"" << *bulletin->textResourcePath << "\"";
            // The body file holds the name of a term. White space around it, such as a line break
            // at the end, has to go first, or the lookup would fail.
            checkText("textResourcePath", std::string(TrimWhitespace(*body)));
        }
        if (bulletin->imageResourcePaths)
            for (const std::string& image : *bulletin->imageResourcePaths)
                EXPECT_TRUE(AssetExists(image)) << path << ": imageResourcePaths: \"" << image << "\"";
    }
    EXPECT_GT(bulletins, 0);
}

// The activities of a chapter's graph that the walk from the seed reaches, through every kind of child list.
std::set<const game::MapActivity*> Reachable(game::MapActivity* seed) {
    std::set<const game::MapActivity*> seen;
    // A list of activities still to visit takes the place of recursion. Each one enters the result
    // once, so two branches that meet again, or a loop in the graph, do not keep the walk going.
    // Null children are skipped, and a null seed gives an empty set.
    std::vector<game::MapActivity*> open{seed};
    while (!open.empty()) {
        game::MapActivity* a = open.back();
        open.pop_back();
        if (!a || !seen.insert(a).second) continue;
        // An activity can keep its children in several lists, one for each type. Leaving one out
        // would make everything behind it look unreachable.
        for (int type = 0; type < a->numberOfChildrenTypes(); ++type)
            for (const auto& child : a->GUIGetDependenciesFromTypeIndex(type)) open.push_back(child.get());
    }
    return seen;
}

bool SceneExists(const std::string& name) { return Assets::Exists("Scenes/" + name, ".json"); }

TEST_F(CampaignContentTest, EveryChapterGraphRunsFromItsSeedToItsCompletionAndTheLastEndsInTheCredits) {
    // Checked once at the start, since all chapters share the same credits scene.
    ASSERT_TRUE(SceneExists(game::MapActivityChapterComplete::kCreditsScene));
    int storyChapters = 0;
    for (const auto& path : JsonFilesUnder("Prefabs/ChapterGroups")) {
        std::string resource =
            std::filesystem::relative(path, Assets::ContentRoot()).replace_extension("").generic_string();
        SCOPED_TRACE(resource);
        SceneObject* tpl = TemplateLoader::Load(resource);
        ASSERT_TRUE(tpl);
        // Made under a switched-off parent: the references resolve, the map's own set-up does not run.
        SceneObject* holder = SceneObject::Create("Holder");
        // Has to come before Instantiate: an instance made under an active parent would begin its
        // set-up at once.
        holder->SetActive(false);
        SceneObject* root = Instantiate(tpl, holder);
        auto* group = root->GetComponent<game::MapChapterGroup>();
        ASSERT_TRUE(group) << resource << ": no MapChapterGroup at the root";
        // The argument includes inactive objects. Everything here is inactive because of the
        // switched-off holder, so without it nothing would be found.
        auto* sequence = root->GetComponentInChildren<game::MapMissionSequence>(true);
        ASSERT_TRUE(sequence) << resource << ": no MapMissionSequence";
        // The demo's attract mode plays films, not a graph.
        if (dynamic_cast<game::MapChapterGroupDemoAttractMode*>(group)) continue;
        // Without a seed the walk reaches nothing, and each activity would be reported; this gives
        // the one real cause instead.
        ASSERT_TRUE(sequence->seedActivity) << resource << ": Sequence: seedActivity is not set";
        std::set<const game::MapActivity*> reached = Reachable(sequence->seedActivity.get());
        // Compares what the walk reached with all activities under the sequence. One that is left
        // over can never be played, most likely because a link to it was forgotten.
        for (game::MapActivity* a : sequence->gameObject()->GetComponentsInChildren<game::MapActivity>(true))
            EXPECT_TRUE(reached.count(a)) << resource << ": " << a->gameObject()->name
                                          << ": the activity is not reached from the seed";
        // Groups outside the five story chapters are tested for reachable activities only; they
        // need no completion and no next chapter.
        if (group->chapter < game::Chapter::Chapter1 || group->chapter > game::Chapter::Chapter5) continue;
        ++storyChapters;
        // The game builds the resource name from the chapter, so a group saved under another name,
        // or with the wrong chapter set, would not be found.
        EXPECT_EQ(resource, game::MapMasterControl::ChapterResourceName(group->chapter));
        std::vector<game::MapActivityChapterComplete*> ends;
        for (const game::MapActivity* a : reached)
            if (auto* end = dynamic_cast<game::MapActivityChapterComplete*>(const_cast<game::MapActivity*>(a)))
                ends.push_back(end);
        // Looks only among the reached activities: a completion that exists but cannot be reached
        // does not end the chapter.
        ASSERT_FALSE(ends.empty()) << resource << ": no MapActivityChapterComplete is reached from the seed";
        // A graph may have several endings, and each of them must lead somewhere.
        for (game::MapActivityChapterComplete* end : ends) {
            std::string where = resource + ": " + end->gameObject()->name;
            // A completion copied from another chapter's graph would still name that chapter; this
            // finds it.
            EXPECT_EQ(end->chapter, group->chapter) << where << ".chapter";
            // A next chapter without a map would send the player to the title with nothing new: the last
            // chapter present ends the story, and the credits play.
            if (end->nextChapter != game::Chapter::UNDEFINED) {
                std::string next = game::MapMasterControl::ChapterResourceName(end->nextChapter);
                EXPECT_TRUE(TemplateLoader::Exists(next))
                    << where << ".nextChapter: " << next << " is missing; the last chapter ends in the credits";
                // Which of the two scenes is loaded depends on the next chapter being available,
                // so both must exist although only one is used at a time.
                for (const std::string* scene :
                     {&end->sceneToLoadIfNextChapterAvailable, &end->sceneToLoadIfNextChapterNotAvailable})
                    EXPECT_TRUE(SceneExists(*scene)) << where << ": scene \"" << *scene << "\" is missing";
            } else {
                // No next chapter means that the story ends here. The credits scene was checked at
                // the start, so what remains is the scene that follows it.
                EXPECT_TRUE(SceneExists(end->sceneToLoadAfterCredits))
                    << where << ".sceneToLoadAfterCredits: \"" << end->sceneToLoadAfterCredits
                    << "\" is no scene; the title follows the credits";
            }
        }
    }
    // At least one story chapter must have been checked, or the loop could pass on other groups
    // alone.
    EXPECT_GE(storyChapters, 1);
}

}  // namespace
