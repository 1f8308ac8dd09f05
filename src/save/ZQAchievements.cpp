// The achievement registry: the pending walk, the running totals, the start-up repairs and the sender.
#include "save/ZQAchievements.h"

#include <algorithm>
#include <cctype>

#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/PlatformFlags.h"
#include "engine/core/World.h"
#include "engine/services/GameService.h"
#include "save/CharacterKeys.h"
#include "save/SaveControl.h"
#include "ui/screens/UIMapMessages.h"

namespace game {

namespace {

// Passes game events to the achievements still pending and queues the earned ones for the game
// service. Each hook first makes sure the chosen profile's save has been read, then updates its
// running total if it has one, then walks the pending list. An achievement that completes calls
// OnCompleted, which records it in the save and has AwardAchievement move it from the pending list
// to the award queue. SendLoop, started by Awake, empties that queue and the step counts about
// once a second while a player is signed in. Init rebuilds the lists, totals and award queue from
// the child components and the save.
bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

bool OwnsWeapon(const SaveControl& save, PlayerType player, const std::string& name) {
    auto weapons = CharacterKeys::GetWeapons(save, player);
    // No weapon list for this player counts as not owning the weapon.
    if (!weapons) return false;
    return std::any_of(weapons->begin(), weapons->end(),
                       [&](const WeaponInfo& weapon) { return weapon.weaponName == name; });
}

std::string UpperSceneName() {
    engine::World* world = engine::World::CurrentOrNull();
    std::string name = world ? world->ActiveScene().name() : std::string();
    // The cast to unsigned char is needed because std::toupper is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace

SaveControl* ZQAchievements::ChosenSave() {
    if (!engine::PlatformFlags::isMobilePlatform() && SaveControl::SelectedPlayerProfile.empty())
        return nullptr;
    return SaveControl::instance();
}

void ZQAchievements::ReadSaveIfChosen() {
    if (!IsEnabledOnCurrentPlatform()) return;
    // Once the current profile is read this returns at once, which is why every hook and each pass
    // of the sender can call it.
    if (saveRead && readProfile == SaveControl::SelectedPlayerProfile) return;
    SaveControl* save = ChosenSave();
    if (!save) return;
    // What grew before any profile was read belongs to the profile now chosen; a profile switch starts
    // from the new profile's own totals.
    const bool firstRead = !saveRead;
    // Copied before Init, which overwrites counts with the save's totals.
    const std::map<std::string, int> earlier = counts;
    // Also asked before Init, and tells a profile with no stored totals from one whose totals must
    // be added to.
    const bool profileHasTotals = !save->GetString("ACHIEVEMENT_COUNTS").empty();
    Init();
    if (firstRead && !profileHasTotals) {
        counts = earlier;
    } else if (firstRead) {
        // Adds to the stored totals instead of replacing them: 3 kills made before the read and 40
        // in the profile give 43.
        for (const auto& [name, count] : earlier) counts[name] += count;
    }
    // Init does not load the unsent steps, so they are taken from the newly read profile here, as
    // Awake does after its own Init.
    googleAchievementsStepsToUpload = save->GetUnsentAchievementSteps();
}

void Achievement::Init() {
    SaveControl* save = ZQAchievements::ChosenSave();
    // Without a chosen save the achievement counts as pending; the registry's Init runs this again
    // once a save can be read.
    isPending = !(save && save->GetIsAchievementCompleted(achievementID));
}

void Achievement::OnCompleted() {
    SaveControl* save = SaveControl::instance();
    // An achievement the save already holds is not queued a second time.
    if (save && save->GetIsAchievementCompleted(achievementID)) return;
    if (save) save->AchievementCompleted(achievementID, false);
    if (ZQAchievements* registry = ZQAchievements::instance()) registry->AwardAchievement(this);
    isPending = false;
}

void ZQAchievements::Awake() {
    Init();
    SaveControl* save = ChosenSave();
    googleAchievementsStepsToUpload = save && IsEnabledOnCurrentPlatform() ? save->GetUnsentAchievementSteps()
                                                                           : std::map<std::string, int>{};
    StartRoutine(SendLoop(), "SendLoop");
}

void ZQAchievements::Init() {
    if (!IsEnabledOnCurrentPlatform()) return;
    pendingAchievements.clear();
    achievements.clear();
    SaveControl* save = ChosenSave();
    // Stays false when there was no save, so ReadSaveIfChosen tries again on its next call.
    saveRead = save != nullptr;
    readProfile = SaveControl::SelectedPlayerProfile;
    counts = save ? save->GetPersistAchievementCounts()
                  : std::map<std::string, int>{{"tiles", 0}, {"kills", 0}, {"justicePowers", 0}};
    for (Achievement* achievement : GetComponentsInChildren<Achievement>(false)) {
        // The registry is itself an Achievement and can turn up in its own search; listing it
        // would make the loop below call this Init again without end.
        if (achievement == this) continue;
        if (std::any_of(achievements.begin(), achievements.end(),
                        [&](const engine::Ref<Achievement>& a) { return a.get() == achievement; }))
            continue;
        achievements.emplace_back(achievement);
    }
    for (const auto& achievement : achievements) {
        achievement->Init();
        if (achievement->isPending &&
            std::none_of(pendingAchievements.begin(), pendingAchievements.end(),
                         [&](const engine::Ref<Achievement>& a) { return a.get() == achievement.get(); }))
            pendingAchievements.push_back(achievement);
    }
    if (!save) {
        achievementIDsToAward.clear();
        return;
    }
    const std::vector<std::string> earned = save->GetAllAchievementsCompleted();
    // Everything the save holds as earned is queued again, so an unlock that never reached the
    // service in an earlier run gets another chance.
    achievementIDsToAward = earned;
    if (Contains(earned, "ep1DefaultWolfWeapon") && !save->GetBool("Fixed_ep1DefaultWolfWeapon")) {
        achievementIDsToAward.emplace_back("ep1DefaultWolfWeapon");
        save->SetBool("Fixed_ep1DefaultWolfWeapon", true);
    }
    // Start-up repair: owning either weapon earns the achievement even if its event was missed.
    // The id is only queued here, not recorded in the save, so the test runs again at each Init.
    if (!Contains(earned, "Ch1BestWeapons") && (OwnsWeapon(*save, PlayerType::Rose, "RoseHarmonyBlade") ||
                                                OwnsWeapon(*save, PlayerType::Wolf, "WolfVapourRifle")))
        achievementIDsToAward.emplace_back("Ch1BestWeapons");
    if (!Contains(earned, "ep4Completed") && save->GetLevelComplete("Ch4.24-EscapePods"))
        achievementIDsToAward.emplace_back("ep4Completed");
}

// Backwards, on a copy: an achievement earned mid-walk leaves the list, and the ones not yet visited keep
// their turn.
template <typename Call>
void ZQAchievements::WalkPending(Call call) {
    const std::vector<engine::Ref<Achievement>> walk = pendingAchievements;
    for (auto it = walk.rbegin(); it != walk.rend(); ++it) {
        Achievement* achievement = it->get();
        // The copy still holds achievements that completed earlier in this walk, so isPending is
        // checked again just before each call.
        if (achievement && achievement->isPending) call(*achievement);
    }
}

void ZQAchievements::PathMoved(const std::vector<FieldElement*>& path) {
    if (!IsEnabledOnCurrentPlatform()) return;
    ReadSaveIfChosen();
    // Counted after the save is read, since a profile switch replaces counts and would drop the
    // addition, and before the walk, so the total already includes this path. A path of 5 elements
    // takes 120 to 125.
    counts["tiles"] += static_cast<int>(path.size());
    WalkPending([&](Achievement& a) { a.PathMoved(path); });
}

void ZQAchievements::CompletedMovingPath(PlayerStateControl* player) {
    if (!IsEnabledOnCurrentPlatform()) return;
    ReadSaveIfChosen();
    WalkPending([&](Achievement& a) { a.CompletedMovingPath(player); });
}

void ZQAchievements::EnemyKilled(CharacterStateControl* enemyKilled, engine::Component* damageSource) {
    if (!IsEnabledOnCurrentPlatform()) return;
    ReadSaveIfChosen();
    counts["kills"] += 1;
    WalkPending([&](Achievement& a) { a.EnemyKilled(enemyKilled, damageSource); });
}

void ZQAchievements::SpecialPowerUsed(SpecialPower* powerUsed, bool isJustice) {
    if (!IsEnabledOnCurrentPlatform()) return;
    ReadSaveIfChosen();
    // Only justice powers have a running total, but the pending achievements hear of every power.
    // The one-argument override passes false and so never counts.
    if (isJustice) counts["justicePowers"] += 1;
    WalkPending([&](Achievement& a) { a.SpecialPowerUsed(powerUsed); });
}

void ZQAchievements::PickupCollected(Pickup* pickup, CharacterStateControl* characterStateControl) {
    if (!IsEnabledOnCurrentPlatform()) return;
    ReadSaveIfChosen();
    WalkPending([&](Achievement& a) { a.PickupCollected(pickup, characterStateControl); });
}

void ZQAchievements::LevelBegin(LevelControl* level) {
    if (!IsEnabledOnCurrentPlatform()) return;
    ReadSaveIfChosen();
    WalkPending([&](Achievement& a) { a.LevelBegin(level); });
}

void ZQAchievements::LevelCompleted(LevelControl* level) {
    if (!IsEnabledOnCurrentPlatform()) return;
    ReadSaveIfChosen();
    WalkPending([&](Achievement& a) { a.LevelCompleted(level); });
}

void ZQAchievements::DamageDealt(CharacterStateControl* target, int damage, engine::Component* damageSource) {
    if (!IsEnabledOnCurrentPlatform()) return;
    ReadSaveIfChosen();
    WalkPending([&](Achievement& a) { a.DamageDealt(target, damage, damageSource); });
}

void ZQAchievements::PowerPurchased(const CachedSpecialPowerInformation* power) {
    if (!IsEnabledOnCurrentPlatform()) return;
    ReadSaveIfChosen();
    WalkPending([&](Achievement& a) { a.PowerPurchased(power); });
}

void ZQAchievements::WeaponPurchased(WeaponInfo* weapon) {
    if (!IsEnabledOnCurrentPlatform()) return;
    ReadSaveIfChosen();
    WalkPending([&](Achievement& a) { a.WeaponPurchased(weapon); });
}

void ZQAchievements::TalentPurchased(Perk* perk) {
    if (!IsEnabledOnCurrentPlatform()) return;
    ReadSaveIfChosen();
    WalkPending([&](Achievement& a) { a.TalentPurchased(perk); });
}

void ZQAchievements::ActivateByID(const std::string& a_id) {
    // Recorded before the platform check, so the demo build keeps the list too.
    activated.push_back(a_id);
    if (!IsEnabledOnCurrentPlatform()) return;
    ReadSaveIfChosen();
    for (auto it = pendingAchievements.rbegin(); it != pendingAchievements.rend(); ++it) {
        Achievement* achievement = it->get();
        if (!achievement || achievement->achievementID != a_id) continue;
        if (achievement->isPending) achievement->ActivateByID(a_id);
        // Must return after the call: completing the achievement erases it from
        // pendingAchievements, the very list being iterated, which invalidates the iterator. Only
        // one entry with this id is therefore activated.
        return;
    }
}

void ZQAchievements::AwardAchievement(Achievement* achievement) {
    if (!IsEnabledOnCurrentPlatform() || !achievement) return;
    if (useDebugUI) {
        const std::string text = "Achievement: " + achievement->achievementID;
        engine::Log::Info("{}", text);
        // The level's info banner lives above this floor; the map's message box does not.
        if (UpperSceneName().find("MAP") != std::string::npos)
            if (UIMapMessages* messages = UIMapMessages::instance())
                messages->ShowMessage("Achievement", text, {});
    }
    achievementIDsToAward.push_back(achievement->achievementID);
    // Matches by object, not by id, so another achievement sharing the id would stay pending.
    std::erase_if(pendingAchievements,
                  [&](const engine::Ref<Achievement>& a) { return a.get() == achievement; });
}

void ZQAchievements::ShowAndroidAchievementsScreen() {
    engine::GameService& service = engine::GameService::Current();
    if (!service.IsSignedIn()) return;
    // The callback captures nothing, so it does not depend on the registry still existing when the
    // answer comes.
    service.ShowAchievementsScreen([](bool ok, const engine::ServiceError& error) {
        if (!ok) engine::Log::Warning("Failed to Get Achievements Intent {}", error.message);
    });
}

void ZQAchievements::ClearAchievements() {
    if (!IsEnabledOnCurrentPlatform()) return;
    achievementIDsToAward.clear();
    // Cleared without a save: a save now would store the running totals again, which Init then reads back.
    SaveControl* save = SaveControl::instance();
    if (save) save->ClearAllAchievementsCompleted(false);
    engine::Log::Warning("PLEASE NOTE: Clearing notifications is not supported on Android.");
    Init();
    // Saved only after Init has reloaded the totals, so the stored state matches the cleared one.
    if (save) save->Save();
}

Achievement* ZQAchievements::GetAchievementByID(const std::string& id) const {
    // Searches all achievements, not just the pending ones, because an earned one has already left
    // the pending list when the sender looks it up.
    for (const auto& achievement : achievements)
        if (achievement && achievement->achievementID == id) return achievement.get();
    return nullptr;
}

void ZQAchievements::IncrementStepsOnAndroidAchievement(const std::string& platformID, int steps) {
    if (platformID.empty()) return;
    // Steps add up until the next send: 2 and then 3 go out as a single increment of 5.
    googleAchievementsStepsToUpload[platformID] += steps;
}

void ZQAchievements::AndroidAwardAllAchievements() {
    if (!IsEnabledOnCurrentPlatform()) return;
    if (achievementIDsToAward.empty() && googleAchievementsStepsToUpload.empty()) return;
    engine::GameService& service = engine::GameService::Current();
    // Returning before anything is cleared keeps both queues for a later pass.
    if (!service.IsSignedIn()) return;
    for (const std::string& id : achievementIDsToAward) {
        Achievement* achievement = GetAchievementByID(id);
        if (achievement && !achievement->googlePlayAchievementID.empty())
            service.UnlockAchievement(achievement->googlePlayAchievementID);
    }
    // Ids with no matching achievement or no platform id are dropped here along with the ones
    // sent.
    achievementIDsToAward.clear();
    for (const auto& [platformID, steps] : googleAchievementsStepsToUpload)
        if (steps > 0) service.IncrementAchievement(platformID, steps);
    googleAchievementsStepsToUpload.clear();
    // The save's copy is emptied too; otherwise the next read of the profile would load the same
    // steps and send them twice.
    if (SaveControl* save = ChosenSave()) save->SetUnsentAchievementSteps({});
}

engine::Routine ZQAchievements::SendLoop() {
    for (;;) {
        // Notices a newly chosen profile even when no game event arrives to trigger the read.
        ReadSaveIfChosen();
        AndroidAwardAllAchievements();
        co_await engine::WaitSeconds{1.0f};
    }
}

// achievementID is the key used in the save and the award queue; googlePlayAchievementID is what
// the service receives, and when it is empty no unlock is sent.
VQZ_COMPONENT(Achievement, engine::Component) {
    VQZ_FIELDS(r, achievementID, googlePlayAchievementID);
}

// Only the debug switch is listed; the achievement lists, totals and award queue are rebuilt by
// Init.
VQZ_COMPONENT(ZQAchievements, Achievement) {
    VQZ_FIELDS(r, useDebugUI);
}

}  // namespace game
