// SessionSettings: the run-wide object, its notch-display decision and its display-data caches.
#include "level/SessionSettings.h"

#include <algorithm>

#include "engine/ar/ARSession.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "level/LevelControl.h"
#include "powers/SpecialPower.h"
#include "powers/SpecialPowerResourceControl.h"
#include "scripting/MissionObjective.h"

namespace game {

// Keeps run-wide state across scenes and fills two caches from templates. The power lists belong
// to the object and are built by BuildCachedPowerInfo, which needs a SpecialPowerResourceControl;
// GetPower only reads them. The level records sit in a static list that works without an instance
// and grows as levels are asked for. A language change rewrites the texts of both in place through
// RefreshCachedTexts.
SessionSettings* SessionSettings::instance() {
    return engine::SceneSingleton<SessionSettings>::instance();
}

// The division drops the fraction before the comparison: 2436 by 1125 gives 2 and reaches the
// limit of 2.0, while 1920 by 1080 gives 1 and does not. A portrait size gives 0.
bool SessionSettings::IsNotchDisplay(int width, int height) {
    if (height <= 0) return false;
    int quotient = width / height;
    return iPhoneX_AspectRatio <= static_cast<float>(quotient);
}

void SessionSettings::Awake() {
    if (engine::World* world = engine::World::CurrentOrNull())
        if (!gameObject()->parent()) world->KeepAcrossScenes(gameObject());
    if (IsNotchDisplay(engine::Screen::width(), engine::Screen::height())) appleiPhoneXDisplay = true;
}

void SessionSettings::OnEnable() {
    RegisterInstance(this);
    // Kept across scenes, the caches outlive a change of language at the title.
    languageChange.Listen(this, [this] { RefreshCachedTexts(); });
}

// Stops listening first, so no language change reaches this object once it has given up the
// instance.
void SessionSettings::OnDisable() {
    languageChange.Stop();
    ClearInstance(this);
}

// Texts are fetched again by building a fresh record from the template and copying over its five
// strings. The records themselves stay where they are, so pointers from GetPower remain valid. A
// power that no longer loads keeps its old texts.
void SessionSettings::RefreshCachedTexts() {
    for (auto* list : {&rosePowers, &wolfPowers, &docPowers, &sevenPowers}) {
        // A list that was not built yet is skipped; it will pick up the current language when it
        // is built.
        if (!*list) continue;
        for (CachedSpecialPowerInformation& info : **list) {
            std::optional<CachedSpecialPowerInformation> now = CreatePowerInfo(info.resourceName);
            if (!now) continue;
            info.powerName = now->powerName;
            info.description = now->description;
            info.damageString = now->damageString;
            info.rangeString = now->rangeString;
            info.durationString = now->durationString;
        }
    }
    for (LevelCacheEntry& entry : LevelCache())
        entry.info->levelNameDisplayText = std::string(
            engine::TrimWhitespace(engine::Localization::Get("LevelName/" + entry.info->levelNameKey)));
}

void SessionSettings::ResetAll() {
#ifdef VQZ_DEVELOPER_BUILD
    cheatUnlockAll = false;
#endif
    currentChapter = Chapter::Chapter1;
}

bool SessionSettings::isARSupported() const {
    return engine::ARSession::Current().IsSupported();
}

// A hand-over that can be taken once: the name is copied before the field is cleared, so a second
// call returns an empty string.
std::string SessionSettings::GetAsyncLevelAndClear() {
    std::string level = aSyncLevelLoad;
    aSyncLevelLoad.clear();
    return level;
}

std::vector<SessionSettings::LevelCacheEntry>& SessionSettings::LevelCache() {
    static std::vector<LevelCacheEntry> cache;
    return cache;
}

int SessionSettings::CachedLevelInformationCount() {
    return static_cast<int>(LevelCache().size());
}

// Searches from cheap to costly: by record name, by remembered path, and only then by loading the
// template. Asking for "A" with the folder added stores the full path as a lookup, so asking later
// for that full path finds the same record without a load. A failed load is not remembered and is
// tried again next time.
const CachedLevelInformation* SessionSettings::GetCachedLevelInformation(std::string_view levelName,
                                                                         bool appendPathToName) {
    auto& cache = LevelCache();
    for (const auto& entry : cache)
        if (entry.info->levelName == levelName) return entry.info.get();
    std::string path = appendPathToName ? kLevelFolder + std::string(levelName) : std::string(levelName);
    // A record stores the template's bare name; remembering every lookup keeps a lookup by path from
    // loading the template again and appending a second record each time.
    for (const auto& entry : cache)
        if (std::find(entry.lookups.begin(), entry.lookups.end(), path) != entry.lookups.end())
            return entry.info.get();

    engine::SceneObject* tpl = engine::TemplateLoader::Load(path);
    LevelControl* level = tpl ? tpl->GetComponent<LevelControl>() : nullptr;
    if (!level) return nullptr;
    // The template may already have a record made under another path. Adding the path to it keeps
    // one record per template name.
    for (auto& entry : cache) {
        if (entry.info->levelName == tpl->name) {
            entry.lookups.push_back(path);
            return entry.info.get();
        }
    }

    auto info = std::make_unique<CachedLevelInformation>();
    info->levelName = tpl->name;
    info->levelNameDisplayText = level->levelNameDisplayText();
    info->levelNameKey = level->levelNameKey;
    for (MissionObjective* objective : level->GetOrderedMissionArray()) {
        info->uiMissionNames.push_back(objective->GetSaveMissionName());
        info->missionTokensAwarded.push_back(objective->rewardTokens);
    }
    info->missionType = level->missionType;
    info->allowedPlayers = level->allowedCharacters;
    info->supportArReplay = level->supportARReplay;
    // Growing the list moves the entries but not the records behind their unique_ptr, so pointers
    // handed out earlier stay valid.
    cache.push_back({std::move(info), {path}});
    return cache.back().info.get();
}

void SessionSettings::BuildCachedPowerInfo() {
    SpecialPowerResourceControl* rc = SpecialPowerResourceControl::instance();
    if (!rc) {
        engine::Log::Warning(
            "SessionSettings.BuildCachedPowerInfo(): no SpecialPowerResourceControl in the scene");
        return;
    }
    auto build = [](std::optional<std::vector<CachedSpecialPowerInformation>>& list,
                    const std::vector<std::string>& names) {
        if (list) return;
        // Created before the loop, so a list counts as built even if none of its powers load.
        // Later calls then leave it alone instead of repeating the loads and warnings.
        list.emplace();
        for (const auto& name : names)
            if (auto info = CreatePowerInfo(name)) list->push_back(std::move(*info));
    };
    build(rosePowers, rc->GetRoseSpecialPowers(false));
    build(wolfPowers, rc->GetWolfSpecialPowers(false));
    build(sevenPowers, rc->GetSevenSpecialPowers(false));
    build(docPowers, rc->GetDocSpecialPowers(false));
}

// Works without a resource control by falling back to the default folder, which lets texts be
// refreshed in a scene that has none. An empty path skips the load and ends in the same warning as
// a template without a SpecialPower.
std::optional<CachedSpecialPowerInformation> SessionSettings::CreatePowerInfo(
    const std::string& resourceName) {
    SpecialPowerResourceControl* rc = SpecialPowerResourceControl::instance();
    std::string path = rc ? rc->GetFullResourcePath(resourceName)
                          : SpecialPowerResourceControl::FullResourcePath(
                                SpecialPowerResourceControl::kDefaultResourcePath, resourceName);
    engine::SceneObject* tpl = path.empty() ? nullptr : engine::TemplateLoader::Load(path);
    SpecialPower* power = tpl ? tpl->GetComponent<SpecialPower>() : nullptr;
    if (!power) {
        engine::Log::Warning("SessionSettings.CreatePowerInfo(): Unable to load/cache the special power: {}",
                             resourceName);
        return std::nullopt;
    }
    CachedSpecialPowerInformation info;
    info.transformName = tpl->name;
    info.resourceName = resourceName;
    info.powerID = power->powerID;
    info.powerCost = power->powerCost;
    info.actionPointCost = power->actionPointCost;
    info.uiIcon = power->uiIcon;
    info.goldCost = power->goldCost;
    info.powerName = power->GetPowerName();
    info.powerType = power->GetPowerType();
    info.description = power->GetDescription();
    info.damageString = power->GetDamageString();
    info.rangeString = power->GetRangeString();
    info.durationString = power->GetDurationString();
    info.effectivenessOrganic = power->GetEffectivenessOrganic();
    info.effectivenessCyber = power->GetEffectivenessCyber();
    info.effectivenessMutant = power->GetEffectivenessMutant();
    return info;
}

// Null can mean an unknown player, a list not built yet or a name not in it. The pointer leads
// into the list, so it must not outlive this object.
const CachedSpecialPowerInformation* SessionSettings::GetPower(PlayerType player,
                                                               std::string_view resourceName) const {
    const std::optional<std::vector<CachedSpecialPowerInformation>>* list = nullptr;
    switch (player) {
        case PlayerType::Rose:
            list = &rosePowers;
            break;
        case PlayerType::Wolf:
            list = &wolfPowers;
            break;
        case PlayerType::Doc:
            list = &docPowers;
            break;
        case PlayerType::Seven:
            list = &sevenPowers;
            break;
        default:
            return nullptr;
    }
    if (!*list) return nullptr;
    for (const auto& info : **list)
        if (info.resourceName == resourceName) return &info;
    return nullptr;
}

VQZ_COMPONENT(SessionSettings, engine::Component) {
#ifdef VQZ_DEVELOPER_BUILD
    VQZ_FIELDS(r, cheatUnlockAll, cheatUnlockRefinery);
#endif
    // The power lists, appleiPhoneXDisplay, lastAutosaveDateTime and bootIntroShown are not listed
    // here.
    VQZ_FIELDS(r, currentChapter, sceneToLoadAfterMovie, showSkipInMovie, isReplayLevel, aSyncLevelLoad,
               playerProfileIsSelected, launchInARMode, wonLastMission, inputMode, demoBuild,
               demoBuildStartScene, playedPrologueAfterSplash);
}

}  // namespace game
