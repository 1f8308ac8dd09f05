// MissionObjective: set-up, completion and its queued activities, the names it is listed and saved under,
// its saved completion and the shared text helpers of the kinds.
#include "scripting/MissionObjective.h"

#include <map>
#include <utility>

#include "board/ExitPoint.h"
#include "board/GameField.h"
#include "characters/CharacterStateControl.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "save/SaveControl.h"
#include "scripting/LevelActivity.h"

namespace game {

namespace {

// Keyed by language as well as kind: a name looked up before a language change must not be shown after it.
using NameCache = std::map<std::pair<std::string, CharacterType>, std::string>;
// The maps are shared by all objectives and last as long as the program. Singular and plural are
// kept apart because the key does not tell them apart.
NameCache& Cache(bool plural) {
    static NameCache singular, plurals;
    return plural ? plurals : singular;
}

// Runs `body` with the tables read in `language`, then goes back to the one in force; the screens are not
// told, since nothing they show changes.
template <typename F>
std::string InLanguage(const std::string& language, F body) {
    if (engine::Localization::CurrentLanguage() == language) return body();
    // Lives until the function returns, so the text is built in the other language before the
    // destructor puts the current one back.
    engine::LookupLanguage lookup(language);
    return body();
}

}  // namespace

void MissionObjective::Start() {
    // An objective the level has already initialised must not be set up twice, which would let its
    // completion activities be queued again.
    if (!hasInit) Init();
}

// Overrides need to call this: without it hasInit stays false and Start initialises a second time.
// hasRunCompletion is left alone, so a new Init does not repeat the exit unlocking.
void MissionObjective::Init() {
    registeredCompleteActivities = false;
    hasInit = true;
}

std::string MissionObjective::GetUIMissionName() {
    // A key of "FindKey" is looked up as "CustomObjectiveName/FindKey".
    std::string term = "CustomObjectiveName/" + optionalCustomMissionNameKey;
    return engine::Localization::Get(term);
}

std::string MissionObjective::GetUITextComplete() {
    return engine::Localization::Get("Options/Objective/Complete");
}

std::string MissionObjective::GetUITextFailed() {
    return engine::Localization::Get("Options/Objective/Failed");
}

std::string MissionObjective::GetSaveMissionName() {
    // The switch is static and so applies to all objectives at once; with it off, even one that
    // has an ID is saved under its English title.
    if (useMissionIDForSave && !missionID.empty()) return missionID;
    return InLanguage("English", [this] { return GetUIMissionName(); });
}

bool MissionObjective::GetMissionSavedComplete(std::string_view levelName) {
    SaveControl* save = SaveControl::instance();
    if (!save) return false;
    // The name that SaveMissionComplete writes is tried first, so the slower search through the
    // languages runs only when it finds nothing.
    if (save->GetMissionComplete(levelName, GetSaveMissionName())) return true;
    // A record kept by ID never falls back to titles.
    if (useMissionIDForSave && !missionID.empty()) return false;
    // Records written before the save name stopped following the language: the title in any language.
    for (const char* language : engine::Localization::languages)
        if (save->GetMissionComplete(levelName, InLanguage(language, [this] { return GetUIMissionName(); })))
            return true;
    return false;
}

void MissionObjective::SaveMissionComplete(std::string_view levelName, bool isComplete) {
    if (SaveControl* save = SaveControl::instance())
        save->SetMissionComplete(levelName, GetSaveMissionName(), isComplete);
}

void MissionObjective::OnCompleted() {
    if (hasRunCompletion) return;
    // Set whether or not there are exits to unlock, so later calls do nothing.
    hasRunCompletion = true;
    if (completionUnlocksExitPoints) UnlockExitPoints();
}

std::string MissionObjective::pendingString() {
    return engine::Localization::Get("ObjectiveProgress/Pending");
}

void MissionObjective::UnlockExitPoints() {
    std::string message = engine::Localization::Get("ObjectiveName/GetToTheExit");
    // Exits that are already open are skipped, so they are not unlocked, or given the message, a
    // second time.
    for (ExitPoint* exit : engine::World::Current().FindObjectsOfType<ExitPoint>(true))
        if (exit->IsLocked()) exit->Unlock(message);
}

void MissionObjective::RegisterTurnCompleteLevelActivities() {
    // The flag is shared with the round version below: whichever is called first queues the
    // activities, and the other then does nothing until the next Init.
    if (registeredCompleteActivities) return;
    registeredCompleteActivities = true;
    LevelSession* session = Session();
    if (!session) return;
    for (const auto& activity : completeLevelActivies) {
        if (!activity) continue;
        // A player with one action left gets the activity after that action, without waiting for
        // the turn to end. With none left, or during an enemy's turn, it waits for the turn end.
        auto* player = dynamic_cast<PlayerStateControl*>(session->CurrentTurnCharacter());
        if (player && player->numActionsRemainThisTurn > 0)
            session->RegisterPlayerActionEndActivity(activity.get());
        else
            session->RegisterTurnCompleteActivity(activity.get());
    }
}

void MissionObjective::RegisterRoundCompleteLevelActivities() {
    if (registeredCompleteActivities) return;
    registeredCompleteActivities = true;
    LevelSession* session = Session();
    // The round end belongs to no one character, so unlike the turn version this does not ask
    // whose turn it is.
    if (!session) return;
    for (const auto& activity : completeLevelActivies)
        if (activity) session->RegisterRoundCompleteActivity(activity.get());
}

std::string MissionObjective::GetNameOfCharacter(CharacterType type, bool pluralize) {
    // Used for an undefined kind, and whenever the session, the template or the translated name is
    // lacking, so callers always have some wording to put in a title.
    std::string fallback = engine::Localization::Get(pluralize ? "Things/Enemies" : "Things/Enemy");
    if (type == CharacterType::Undefined) return fallback;
    NameCache& cache = Cache(pluralize);
    auto key = std::make_pair(engine::Localization::CurrentLanguage(), type);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    LevelSession* session = Session();
    std::string path = session ? session->EnemyResourceString(type) : std::string();
    // The name key is held by the character's template, so a cache miss costs a template load.
    auto* tpl = path.empty() ? nullptr : engine::TemplateLoader::Load<CharacterStateControl>(path);
    std::string name = fallback;
    // Only a kind whose name has a term: the display names log an error for a missing one, and a title
    // would rather read "enemies" than a template key.
    std::string shown;
    if (tpl &&
        engine::Localization::TryGet("CharacterName/" + tpl->characterNameKey + (pluralize ? "Plural" : ""),
                                     shown) &&
        !shown.empty())
        name = shown;
    // The fallback is stored too, so a kind without a translated name does not load its template
    // on every call.
    cache[key] = name;
    return name;
}

// Empties both maps for all languages, not just the current one.
void MissionObjective::ClearCachedCharacterNames() {
    Cache(false).clear();
    Cache(true).clear();
}

void MissionObjective::ShowPopUp(const std::string& text) {
    if (LevelSession* session = Session()) session->ShowObjectivePopUp(text);
}

LevelSession* MissionObjective::Session() {
    return LevelSession::instance();
}

int MissionObjective::RoundCount() {
    LevelSession* session = Session();
    // 0 stands for no session, so callers can compare rounds without checking for one.
    return session ? session->roundCount : 0;
}

bool MissionObjective::AnyPlayerAlive() {
    LevelSession* session = Session();
    // No session also answers false, so false alone does not prove that the players have died.
    if (!session) return false;
    for (const auto& c : session->characterTurnList)
        if (c && IsPlayer(c.get()) && c->IsAlive()) return true;
    return false;
}

bool MissionObjective::IsPlayer(const CharacterStateControl* character) {
    // Null gives false, as the cast of a null pointer is null.
    return dynamic_cast<const PlayerStateControl*>(character) != nullptr;
}

// The pointers are borrowed from the turn list and should not be kept across frames. Dead players
// still in the list are included; AnyPlayerAlive is the one that tests for life.
std::vector<PlayerStateControl*> MissionObjective::TurnListPlayers() {
    std::vector<PlayerStateControl*> players;
    if (LevelSession* session = Session())
        for (const auto& c : session->characterTurnList)
            if (auto* player = dynamic_cast<PlayerStateControl*>(c.get())) players.push_back(player);
    return players;
}

// Works on its own copy of the text, so a caller can chain calls to fill several markers one after
// another.
std::string MissionObjective::Fill(std::string text, std::string_view marker, std::string_view value) {
    return engine::ReplaceAll(std::move(text), marker, value);
}

std::string MissionObjective::Fill(std::string text, std::string_view marker, int value) {
    return engine::ReplaceAll(std::move(text), marker, std::to_string(value));
}

// The init, registration and completion flags are not listed, as they describe the current run and
// not the objective's set-up.
VQZ_COMPONENT(MissionObjective, engine::Component) {
    VQZ_FIELDS(r, missionID, optionalCustomMissionNameKey, isPrimaryObjective, rewardCredits, rewardTokens,
               rewardPowerName, rewardGems, completionUnlocksExitPoints, secret, completeLevelActivies);
}

}  // namespace game
