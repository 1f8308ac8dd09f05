// Across the level templates a player meets every kind the game has: every enemy and boss behaviour, every
// destructible board object, every mission objective and every story sequence stands in some level. The
// kinds come from the reflection registry, so a kind added to the code and placed nowhere fails here.
// Each level also keeps the four things a level needs: a board text of its own, one population strategy,
// a primary objective and a reward.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "board/FieldElement.h"
#include "board/LevelText.h"
#include "characters/CharacterStateControl.h"
#include "characters/PlayerStateControl.h"
#include "engine/content/Assets.h"
#include "engine/content/Enum.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "level/LevelControl.h"
#include "level/ManageEnemies.h"
#include "scripting/LevelActivity.h"
#include "scripting/MissionObjective.h"
#include "support/ReadFile.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

using vqz_test::ReadFile;

std::vector<std::string> LevelTemplates() {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(Assets::ContentRoot() / "Prefabs" / "LevelData"))
        if (e.path().extension() == ".json") out.push_back("Prefabs/LevelData/" + e.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

// Kinds that stand in no level by their nature, each with the reason.
const std::map<std::string, std::string>& NeverPlaced() {
    static const std::map<std::string, std::string> kinds = {
        {"PlayerStateControl", "the party's own characters, brought by the roster, not by a level"},
        {"MissionObjectiveBlank", "an empty stand-in that the objective screens show where a level has none"},
        {"MadDogShared", "what Mad Dog's two forms share; each form is a kind of its own"},
        {"RegeneratingEnemyStateControl", "the regeneration the ghost thug and the orderly share"},
        // Registered by the test support library that this program links, not by the game.
        {"ScriptedEnemy", "a test fixture"},
        {"ScriptedPlayer", "a test fixture"},
        {"TestObjective", "a test fixture"},
        {"JournalActivity", "a test fixture"},
    };
    return kinds;
}

// Activities of the scripting framework: tools a level designer combines (conversations on events, tips,
// state setters, hazards), not story sequences bound to one level's story event. Only the story sequences
// must each stand in a level; a new activity goes in one list or the other.
const std::set<std::string>& FrameworkActivities() {
    static const std::set<std::string> kinds = {
        "LevelActivityAssignCustomExitBehaviour",
        "LevelActivityAvatarsAlertOnCombat",
        "LevelActivityBossDespawn",
        "LevelActivityCharactersRunOn",
        "LevelActivityChargePowers",
        "LevelActivityConversation",
        "LevelActivityConversationOnDamage",
        "LevelActivityConversationOnExitUnlock",
        "LevelActivityConversationOnKilledByPlayer",
        "LevelActivityConversationOnMutantRage",
        "LevelActivityConversationOnPickupCollected",
        "LevelActivityConversationOnPlayerKilled",
        "LevelActivityConversationOnSpawn",
        "LevelActivityConversationOnTurn",
        "LevelActivityConversationOnTypeKilled",
        "LevelActivityDespawnDecorative",
        "LevelActivityEnemyStatusTutorial",
        "LevelActivityForcedMutation",
        "LevelActivityFreezingCold",
        "LevelActivityIntroCharacterOnGrid",
        "LevelActivityLethalInjection",
        "LevelActivityLifeSupportDamage",
        "LevelActivityMidLevelConversation",
        "LevelActivityModifyTiles",
        "LevelActivityMutatingEnemies",
        "LevelActivityNoOxygen",
        "LevelActivityOnTurn",
        "LevelActivityRevokeJusticePowers",
        "LevelActivitySetHealth",
        "LevelActivitySetPotPlantsAsAttackTargets",
        "LevelActivitySetSaveData",
        "LevelActivitySetTurretsAttackAnything",
        "LevelActivityShipTeleport",
        "LevelActivityShowGameTip",
        "LevelActivityShowPrimaryOnCharacter",
        "LevelActivitySpawnNewPlayers",
        "LevelActivityStopLoopingDecoratives",
        "LevelActivitySwitchObjectiveKillRemaining",
        "LevelActivitySwitchPrimary",
        "LevelActivityTeleportPlayersAtRound",
        "LevelActivityToxicZeridid",
        "LevelActivityTriggerRenderOnTypeKilled",
    };
    return kinds;
}

// Kinds whose level is still to be built. The list only shrinks: a kind that gets placed must leave it.
const std::set<std::string>& AwaitingALevel() {
    static const std::set<std::string> kinds = {
    };
    return kinds;
}

// Fields whose character kinds a level brings onto the board (population entries, waves, mutations,
// reinforcements); fields that only name a kind to count or to spare do not.
bool SpawnsKinds(const std::string& key) {
    return key == "enemyType" || key == "enemyTypes" || key == "mutations" || key == "backupTypesToSpawn" ||
           key == "toCharacterType";
}

// Strategies that spawn kinds from their own code rather than from fields.
const std::map<std::string, std::vector<game::CharacterType>>& CodeSpawns() {
    static const std::map<std::string, std::vector<game::CharacterType>> spawns = {
        {"LevelControlManageTutorialEnemies", {game::CharacterType::GobblerTutorial}},
        {"LevelControlManageEnemiesJusticePillars", {game::CharacterType::Engine_Avatar}},
    };
    return spawns;
}

// The component kinds a level brings along: its own, those of every template it names (enemies by kind,
// board objects by the tiles of its text, anything by path), and theirs in turn.
class LevelReach {
public:
    explicit LevelReach(const std::map<char, std::string>& boardObjects) : boardObjects(boardObjects) {}

    std::set<std::string> KindsOf(const std::string& level) {
        kinds.clear();
        seen.clear();
        Visit(level);
        return kinds;
    }

private:
    void Visit(const std::string& path) {
        if (!seen.insert(path).second || !Assets::IsSafeResourcePath(path)) return;
        const std::filesystem::path file = Assets::ContentRoot() / (path + ".json");
        if (!std::filesystem::exists(file)) return;
        Json j = Json::parse(ReadFile(file), nullptr, false);
        std::vector<std::string> next;
        Walk(j, "", next);
        for (const std::string& p : next) Visit(p);
    }

    void AddKind(game::CharacterType type, std::vector<std::string>& next) {
        std::string path = game::ManageEnemies::EnemyResourceString(type);
        if (!path.empty()) next.push_back(path);
    }

    void Walk(const Json& j, const std::string& key, std::vector<std::string>& next) {
        if (j.is_object()) {
            if (j.contains("type") && j["type"].is_string()) {
                std::string type = j["type"].get<std::string>();
                kinds.insert(type);
                if (auto it = CodeSpawns().find(type); it != CodeSpawns().end())
                    for (game::CharacterType t : it->second) AddKind(t, next);
            }
            for (auto it = j.begin(); it != j.end(); ++it) Walk(*it, it.key(), next);
        } else if (j.is_array()) {
            for (const Json& v : j) Walk(v, key, next);
        } else if (j.is_string()) {
            const std::string value = j.get<std::string>();
            if (value.starts_with("Prefabs/")) next.push_back(value);
            if (SpawnsKinds(key))
                if (auto type = EnumParse<game::CharacterType>(value)) AddKind(*type, next);
            if (key == "levelTextResource") ReadBoard(value, next);
        }
    }

    void ReadBoard(const std::string& resource, std::vector<std::string>& next) {
        std::optional<std::string> text = Assets::LoadText(resource);
        if (!text) return;
        game::LevelText level = game::LevelText::Parse(*text, resource);
        for (const std::string& line : level.lines)
            for (char c : line)
                if (auto it = boardObjects.find(c); it != boardObjects.end()) next.push_back(it->second);
        for (const auto& [tile, commands] : level.commands)
            for (const game::GameFieldCommand& command : commands)
                if (command.command == game::TileCommandKey::CAN_SPAWN_THESE)
                    if (auto type = EnumParse<game::CharacterType>(command.value)) AddKind(*type, next);
    }

    const std::map<char, std::string>& boardObjects;
    std::set<std::string> kinds, seen;
};

// The board object each tile character of a level text raises, from the tile templates.
std::map<char, std::string> BoardObjectsByTileCharacter() {
    std::map<char, std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(Assets::ContentRoot() / "Prefabs" / "Tiles")) {
        if (e.path().extension() != ".json") continue;
        auto* tile = TemplateLoader::Load<game::FieldElement>("Prefabs/Tiles/" + e.path().stem().string());
        if (!tile || tile->TileCharacter.size() != 1) continue;
        if (auto kind = game::FieldElement::BoardObjectFor(tile->terrain))
            out[tile->TileCharacter[0]] = kind->templatePath;
    }
    return out;
}

// Every concrete registered kind below `base`.
std::vector<std::string> KindsBelow(const TypeInfo* base) {
    std::vector<std::string> out;
    for (const TypeInfo* t : TypeRegistry::All())
        if (t != base && t->factory && t->IsA(base)) out.push_back(t->name);
    std::sort(out.begin(), out.end());
    return out;
}

std::string Join(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

class LevelKindsContentTest : public testing_support::WorldFixture {};

TEST_F(LevelKindsContentTest, EveryEnemyBossObjectiveAndStorySequenceStandsInSomeLevel) {
    const std::map<char, std::string> boardObjects = BoardObjectsByTileCharacter();
    ASSERT_FALSE(boardObjects.empty());
    LevelReach reach(boardObjects);
    std::set<std::string> placed;
    for (const std::string& level : LevelTemplates()) placed.merge(reach.KindsOf(level));

    struct Family {
        const char* what;
        const TypeInfo* base;
    };
    const Family families[] = {
        {"enemy kinds, bosses and board objects", TypeRegistry::Find<game::CharacterStateControl>()},
        {"objective kinds", TypeRegistry::Find<game::MissionObjective>()},
        {"story sequences", TypeRegistry::Find<game::LevelActivity>()},
    };
    std::set<std::string> stillAwaited;
    for (const Family& family : families) {
        ASSERT_TRUE(family.base) << family.what;
        std::vector<std::string> missing;
        for (const std::string& kind : KindsBelow(family.base)) {
            if (NeverPlaced().count(kind) || FrameworkActivities().count(kind)) continue;
            if (placed.count(kind)) continue;
            if (AwaitingALevel().count(kind))
                stillAwaited.insert(kind);
            else
                missing.push_back(kind);
        }
        EXPECT_TRUE(missing.empty()) << "No level template places these " << family.what << ": "
                                     << Join(missing);
    }
    std::vector<std::string> stale;
    for (const std::string& kind : AwaitingALevel())
        if (!stillAwaited.count(kind)) stale.push_back(kind);
    EXPECT_TRUE(stale.empty()) << "Placed now (or gone from the code); take them off the awaited list: "
                               << Join(stale);
}

// The finder itself: a kind reached only through a population entry, a tile of the board text or a
// spawner's list counts, and one the level does not reach does not.
TEST_F(LevelKindsContentTest, AKindCountsWhenThePopulationTheBoardOrASpawnerBringsIt) {
    const std::map<char, std::string> boardObjects = BoardObjectsByTileCharacter();
    LevelReach reach(boardObjects);
    std::set<std::string> alley = reach.KindsOf("Prefabs/LevelData/Alley01");
    for (const char* kind :
         {"GhostLieutenantStateControl", "TurretStateControl", "MissionObjectiveKillEnemies"})
        EXPECT_TRUE(alley.count(kind)) << kind;
    EXPECT_FALSE(alley.count("EnemyKurtzStateControl"));
    EXPECT_TRUE(reach.KindsOf("Prefabs/LevelData/Tutorial01").count("EnemyGobblerTutorialStateControl"));
    EXPECT_TRUE(reach.KindsOf("Prefabs/LevelData/Reactor01").count("ReactorPoleStateControl"));
}

TEST_F(LevelKindsContentTest, EveryLevelHasItsOwnBoardAPopulationStrategyAPrimaryObjectiveAndAReward) {
    std::map<std::string, std::string> boardOwner;
    for (const std::string& level : LevelTemplates()) {
        SCOPED_TRACE(level);
        SceneObject* tpl = TemplateLoader::Load(level);
        ASSERT_TRUE(tpl) << level << " does not load";
        auto* control = tpl->GetComponentInChildren<game::LevelControl>(true);
        ASSERT_TRUE(control) << level << ": no LevelControl";

        const std::string& text = control->levelTextResource;
        std::optional<std::string> board = Assets::LoadText(text);
        EXPECT_TRUE(board && game::LevelText::Parse(*board, text).rows > 0)
            << level << ": LevelControl.levelTextResource: \"" << text << "\" is no board";
        auto [owner, fresh] = boardOwner.emplace(text, level);
        EXPECT_TRUE(fresh) << level << ": LevelControl.levelTextResource: \"" << text << "\" is "
                           << owner->second << "'s board";

        EXPECT_EQ(tpl->GetComponentsInChildren<game::ManageEnemies>(true).size(), 1u)
            << level << ": a level has exactly one population strategy";

        int primaries = 0, rewarded = 0;
        for (game::MissionObjective* o : tpl->GetComponentsInChildren<game::MissionObjective>(true)) {
            primaries += o->isPrimaryObjective;
            rewarded += o->rewardCredits > 0 || o->rewardTokens > 0 || !o->rewardPowerName.empty() ||
                        !o->rewardGems.empty();
        }
        EXPECT_GE(primaries, 1) << level << ": no primary MissionObjective";
        EXPECT_GE(rewarded, 1) << level << ": no objective pays a reward";
    }
}

// What a briefing lists, read off the level templates as the map's briefing reads them: every objective's
// name is whole, with no mark left to fill and no "1" before a plural.
TEST_F(LevelKindsContentTest, EveryObjectiveReadsWholeOnItsBriefing) {
    if (!Localization::HasTerm("ObjectiveName/DefeatSingleEnemy"))
        Localization::LoadFolder(Assets::ContentRoot() / "Localization");
    Localization::SetLanguage("English");
    const std::regex onePlural("(^|[^0-9])1 [A-Za-z]+s\\b");
    for (const std::string& level : LevelTemplates()) {
        SceneObject* tpl = TemplateLoader::Load(level);
        auto* control = tpl ? tpl->GetComponentInChildren<game::LevelControl>(true) : nullptr;
        if (!control) continue;
        for (game::MissionObjective* objective : control->GetOrderedMissionArray()) {
            // Colour marks are the text's own markup.
            const std::string name =
                std::regex_replace(objective->GetUIMissionName(), std::regex("</?color[^>]*>"), "");
            SCOPED_TRACE(level + ": " + objective->TypeName() + ": \"" + name + "\"");
            EXPECT_GT(name.size(), 4u);
            EXPECT_EQ(name.find_first_of("<>#$"), std::string::npos);
            EXPECT_NE(name.back(), ' ');
            EXPECT_FALSE(std::regex_search(name, onePlural));
        }
    }
}

}  // namespace
