// MasterControl: the level end: victory, failure and quit, banking the results, the offers after repeated
// failure, the level's analytics events and the change of scene.
#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "characters/PlayerRecords.h"
#include "characters/PlayerStateControl.h"
#include "combat/Weapon.h"
#include "combat/WeaponRecord.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/services/Analytics.h"
#include "hud/UILowerDifficulty.h"
#include "hud/UISkipLevel.h"
#include "hud/UITransitionGameCompleteTokens.h"
#include "hud/UITransitionGameFail.h"
#include "hud/UITransitionGameFailed.h"
#include "items/CraftedGem.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "level/SessionSettings.h"
#include "save/CharacterKeys.h"
#include "save/GooglePlayCloudSaveControl.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "save/ZQAchievements.h"
#include "ui/SceneChange.h"

namespace game {

namespace {
// Compared with >= against the save's failure counter, both by the lower-difficulty offer on
// Normal and by the skip offer on Easy.
constexpr int kFailuresBeforeOffer = 3;
constexpr const char* kMapScene = "Map";

// The save files completion and failure counts under the level object's name, whereas banked
// shards and analytics use levelNameKey. Mixing the two would look up a different record.
std::string LevelSaveName(const LevelControl* level) {
    return level ? level->gameObject()->name : std::string();
}

bool IsReplay() {
    SessionSettings* settings = SessionSettings::instance();
    return settings && settings->isReplayLevel;
}

// Every player character of the list that still exists.
std::vector<PlayerStateControl*> PlayersOf(const std::vector<engine::Ref<CharacterStateControl>>& list) {
    // The cast drops enemies and emptied references in one step, since a dynamic_cast of null
    // gives null.
    std::vector<PlayerStateControl*> players;
    for (const auto& character : list)
        if (auto* player = dynamic_cast<PlayerStateControl*>(character.get())) players.push_back(player);
    return players;
}

// Starts a level routine on the level's own object, so that it ends with the level. Without a level the
// handle is empty, and waiting for it costs no frame.
engine::RoutineHandle StartOnLevel(LevelControl* level, engine::Routine (LevelControl::*routine)(),
                                   const char* name) {
    return level ? level->StartRoutine((level->*routine)(), name) : engine::RoutineHandle{};
}

// The victory card, or without one the banking it would have done; then the post-mission activities.
void ShowVictoryCard(MasterControl& master) {
    // The card can be dismissed long after this function returned, so the callback holds a Ref and
    // does nothing if the controller is gone by then.
    engine::Ref<MasterControl> self(&master);
    auto dismissed = [self] {
        if (self) self->HandlePostLevelActivities();
    };
    if (UITransitionGameCompleteTokens* card = master.uiTransitionGameComplete.get()) {
        card->Activate(dismissed);
        return;
    }
    engine::Log::Warning("MasterControl: no victory card in the scene; banking the level without it");
    LevelControl* level = master.currLevelControl.get();
    // These steps mirror BankVictoryRewards and must stay in line with it, or a scene without a
    // card would bank differently. The explicit Save is needed because SaveLevelCompleted(false)
    // leaves the completion mark and the player stats unwritten.
    if (!level || !level->isARDemoLevel) master.SetPlayersFought(true);
    master.SaveLevelCompleted(false);
    if (SaveControl* save = SaveControl::instance()) save->Save();
    dismissed();
}

// The same level with the same party, as the options screen's restart starts it. The failure still counts
// towards the lower-difficulty offer, which a later failure makes.
void TryAgain(MasterControl& master) {
    // Counted as the offer counts it: on Normal, for a level never won (Easy's skip offer counts its own).
    const std::string name = LevelSaveName(master.currLevelControl.get());
    // Retrying and quitting are the two answers to the same screen. The quit path counts the
    // failure in TestForLowerDifficultyThenQuit and the retry counts it here, so each answer adds
    // one. Only the increment matters here; the returned count is dropped.
    if (SaveControl* save = SaveControl::instance();
        save && save->GetDifficulty() == SaveControl::Difficulty::Normal && !save->GetLevelComplete(name))
        save->GetNumTimesFailedLevelAndIncrement(name);
    // The pause and the time scale are put back before the scene change, so that the level doesn't
    // start again paused or at a changed speed.
    master.UnPause();
    engine::Time::SetTimeScale(1.0f);
    if (!SceneChange::Request(master.inARMode() ? "Puzzle_AR" : "Puzzle", false))
        engine::Log::Error("MasterControl: no level loader; the level cannot be started again");
}

}  // namespace

bool MasterControl::DebugNextTurnIsVictory() const {
#ifdef VQZ_DEVELOPER_BUILD
    return debugNextTurnIsVictory;
#else
    return false;
#endif
}

// ---------------------------------------------------------------------------------------------------
// Victory.

engine::Routine MasterControl::HandlePreVictoryActivitiesRoutine() {
    // The activities are started on the level but awaited here, so the caller resumes only when
    // they are over.
    engine::RoutineHandle pre =
        StartOnLevel(currLevelControl.get(), &LevelControl::ActivateAndWaitForPreVictoryActivities,
                     "ActivateAndWaitForPreVictoryActivities");
    co_await pre;
}

engine::Routine MasterControl::VictorySequence() {
    // The flags change before the first wait. Otherwise turnLoopRunning() would still answer true,
    // and levelEnded() false, while the pre-victory activities play.
    ended = true;
    loopRunning = false;
    co_await HandlePreVictoryActivitiesRoutine();
    // The won board, before the victory cards cover it, is the cover of the cloud autosave.
    if (GooglePlayCloudSaveControl::AutosaveWanted())
        if (GooglePlayCloudSaveControl* cloud = GooglePlayCloudSaveControl::instance())
            co_await cloud->MakePremadeScreenshot();
    HandleLevelConditionMet();
}

// Sets the end flags again because it is public and can be entered without VictorySequence. The
// steps here run straight through without waiting: the card is only started, and
// HandlePostLevelActivities takes over once it is dismissed.
void MasterControl::HandleLevelConditionMet() {
    ended = true;
    loopRunning = false;
    engine::Log::Info("MasterControl: level completed");
    SaveControl* save = SaveControl::instance();
    if (save) save->SetCanNagJusticeCharged(true);
    AnalyticsLevelEndEvent(LevelEndType::Success);
    if (SessionSettings* settings = SessionSettings::instance()) settings->wonLastMission = true;
    DeactivateGameUI();
    // Gems used up during the level leave the weapons, won or lost.
    DestroySingleUseGems(true);

    ShowVictoryCard(*this);
    // ShowVictoryCard does not wait for the player, so listeners are told while the card is still
    // up, not after it closes.
    gameFinishedEvents.Invoke();
}

void MasterControl::HandlePostLevelActivities() {
    StartRoutine(HandlePostLevelActivitiesRoutine(), "HandlePostLevelActivitiesRoutine");
}

engine::Routine MasterControl::HandlePostLevelActivitiesRoutine() {
    engine::RoutineHandle post =
        StartOnLevel(currLevelControl.get(), &LevelControl::ActivateAndWaitForPostMissionActivities,
                     "ActivateAndWaitForPostMissionActivities");
    co_await post;
    // The scene change is requested only after the post-mission activities finish, because they
    // run on the level's own object and would end with it.
    QuitGame(QuitReason::LevelCompleted);
}

// ---------------------------------------------------------------------------------------------------
// Failure.

void MasterControl::HandleLevelConditionFailed() {
    // Failure banks its results right here, while victory leaves that to its card. Coins, gems and
    // the completion mark are not banked on this path; only the players' fought counts, their
    // stats and the state of their weapons are.
    ended = true;
    loopRunning = false;
    engine::Log::Info("MasterControl: level failed");
    AnalyticsLevelEndEvent(LevelEndType::Fail);
    if (SessionSettings* settings = SessionSettings::instance()) settings->wonLastMission = false;
    gameFinishedEvents.Invoke();
    DeactivateGameUI();
    SetPlayersFought(false);
    LevelControl* level = currLevelControl.get();
    // Unlike the victory check, this one requires a level: with none, no stats are saved. Demo
    // levels keep their stats out of the save in both outcomes.
    if (level && !level->isARDemoLevel) SavePlayerStats(true);
    DestroySingleUseGems(true);
    HandlePostLevelFailActivities();
}

void MasterControl::HandlePostLevelFailActivities() {
    StartRoutine(HandlePostLevelFailActivitiesRoutine(), "HandlePostLevelFailActivitiesRoutine");
}

engine::Routine MasterControl::HandlePostLevelFailActivitiesRoutine() {
    engine::RoutineHandle post =
        StartOnLevel(currLevelControl.get(), &LevelControl::ActivateAndWaitForPostMissionFailActivities,
                     "ActivateAndWaitForPostMissionFailActivities");
    co_await post;
    engine::Ref<MasterControl> self(this);
    // After the card, the plain screen (when the scene has one) offers to try the level again.
    auto closed = [self] {
        if (!self) return;
        auto* plain = engine::World::Current().FindObjectOfType<UITransitionGameFail>();
        if (!plain) {
            self->StartRoutine(self->TestForLowerDifficultyThenQuit(), "TestForLowerDifficultyThenQuit");
            return;
        }
        plain->Activate(
            [self] {
                if (self) TryAgain(*self);
            },
            [self] {
                if (self)
                    self->StartRoutine(self->TestForLowerDifficultyThenQuit(),
                                       "TestForLowerDifficultyThenQuit");
            });
    };
    if (UITransitionGameFailed* card = uiTransitionGameFail.get())
        card->Activate(closed);
    else
        closed();
}

engine::Routine MasterControl::TestForLowerDifficultyThenQuit() {
    bool offer = false;
    if (SaveControl* save = SaveControl::instance()) {
        const std::string name = LevelSaveName(currLevelControl.get());
        // The order of the tests matters, because the last one changes the save: the counter rises
        // only on Normal and only for a level never won. Moving it forward would also count
        // failures that must not lead to an offer.
        offer = save->GetDifficulty() == SaveControl::Difficulty::Normal && !save->GetLevelComplete(name) &&
                save->GetNumTimesFailedLevelAndIncrement(name) >= kFailuresBeforeOffer;
        // The count starts over once the offer is due, whatever the player answers, so the dialog
        // does not come back on the very next failure.
        if (offer) save->ResetNumTimesFailedLevel();
    }
    if (offer) {
        // The flag is shared with the dialog's callback, which may outlive this routine; a
        // reference to a local variable would then dangle.
        auto answered = std::make_shared<bool>(false);
        if (UILowerDifficulty* dialog = UILowerDifficulty::instance()) {
            dialog->Activate([answered] { *answered = true; });
        } else {
            engine::Log::Warning(
                "MasterControl: no lower-difficulty dialog in the scene; the offer is skipped");
            *answered = true;
        }
        while (!*answered) co_await engine::NextFrame{};
    }
    // Reached with or without an offer. The dialog reports only that it was closed, so its answer
    // has no influence on leaving the level.
    QuitGame(QuitReason::LevelFailed);
}

engine::Routine MasterControl::SkipLevelOfferRoutine() {
    // Cleared first, so that an early return cannot leave the yes of an earlier offer readable
    // through skipLevelAccepted().
    skipAccepted = false;
    // Held as a Ref: the save may be gone once the player has answered.
    engine::Ref<SaveControl> save(SaveControl::instance());
    const std::string name = LevelSaveName(currLevelControl.get());
    // Tested in this order, so the failure counter rises only on Easy for a level never won.
    const bool offer = save && save->GetDifficulty() == SaveControl::Difficulty::Easy &&
                       !save->GetLevelComplete(name) &&
                       save->GetNumTimesFailedLevelAndIncrement(name) >= kFailuresBeforeOffer;
    if (!offer) co_return;
    // 0 while waiting, 1 yes, 2 no.
    auto answer = std::make_shared<int>(0);
    if (UISkipLevel* dialog = UISkipLevel::instance()) {
        dialog->Activate([answer] { *answer = 1; }, [answer] { *answer = 2; });
    } else {
        engine::Log::Warning("MasterControl: no skip-level dialog in the scene; the level fails");
        co_return;
    }
    while (*answer == 0) co_await engine::NextFrame{};
    // Only a yes resets the failure count. After a no it stays as it is, so the next failure on
    // Easy makes the offer again.
    if (*answer == 1) {
        if (save) save->ResetNumTimesFailedLevel();
        skipAccepted = true;
    }
}

// ---------------------------------------------------------------------------------------------------
// Leaving the level.

void MasterControl::QuitGame(QuitReason reason) {
    // Every way out through here lifts the pause first, since leaving can be requested from a
    // paused level.
    UnPause();
    // Assets no longer in use are released by the loading step of the scene change.
    LevelControl* level = currLevelControl.get();
    SessionSettings* settings = SessionSettings::instance();
    const bool demo = settings && settings->demoBuild;
    std::string scene = kMapScene;
    bool cloudAutoSave = reason == QuitReason::LevelCompleted;
    // The level's own follow-up scene is used only after a win, when one is set, and not in a demo
    // build. Failure and a quit by the player lead to the map, and so does a win without such a
    // scene.
    if (reason == QuitReason::LevelCompleted && level && !level->customPostLevelSuccessScene.empty() &&
        !demo) {
        scene = level->customPostLevelSuccessScene;
        cloudAutoSave = true;
    }
    if (!SceneChange::Request(scene, cloudAutoSave))
        engine::Log::Error("MasterControl: no level loader; the level cannot be left");
}

// ---------------------------------------------------------------------------------------------------
// Banking the results.

void MasterControl::SaveLevelCompleted(bool doSave) {
    // Without a level or a save nothing is banked, not even in part. The pickups go first. With
    // doSave false the caller has to write the save afterwards, because the completion mark and
    // stats are set after GivePickupsCollected has done its own saving.
    LevelControl* level = currLevelControl.get();
    SaveControl* save = SaveControl::instance();
    if (!level || !save) return;
    GivePickupsCollected();
    save->SetLevelComplete(LevelSaveName(level), false, true, level->missionType != MissionType::Justice);
    level->SaveCompleteMissions();
    if (ZQAchievements* achievements = ZQAchievements::instance()) achievements->LevelCompleted(level);
    if (!level->isARDemoLevel) SavePlayerStats(false);
    if (doSave) save->Save();
}

void MasterControl::GivePickupsCollected() {
    LevelControl* level = currLevelControl.get();
    SaveControl* save = SaveControl::instance();
    if (!level || !save) return;
    InventoryKeys::AddMoney(*save, COINS_WORTH * level->coinsPickedUpThisLevel);
    // Clearing the count makes a second call add no money. Whoever wants to show the amount must
    // read it before, as BankVictoryRewards does.
    level->coinsPickedUpThisLevel = 0;
    // The level's gem list stays whole for the cards that show it; only gems not yet credited are banked.
    const std::vector<GemInfo>& all = level->gemsPickedUpThisLevel;
    // With 2 gems credited and 5 in the list, the gems at indices 2 to 4 are banked and the mark
    // moves to 5; a further call finds nothing new. The min guards against a list that has become
    // shorter than the mark, where the start of the range would lie beyond its end.
    gemsCredited = std::min(gemsCredited, all.size());
    std::vector<GemInfo> fresh(all.begin() + static_cast<std::ptrdiff_t>(gemsCredited), all.end());
    gemsCredited = all.size();
    InventoryKeys::ShardsPickedUpAdjustBuckets(*save, level->levelNameKey, fresh, false);
    InventoryKeys::GemPickedUp(*save, fresh);
    save->Save();
}

void MasterControl::SavePlayerStats(bool doSave) {
    SaveControl* save = SaveControl::instance();
    if (!save) return;
    // Killed players are kept in a list of their own, so both lists are walked or their stats
    // would be lost. The game:: prefix is required, as the member of the same name hides the free
    // function. Each player is stored with false, and one Save at the end covers them all.
    for (const auto* list : {&characterTurnList, &charactersKilled})
        for (PlayerStateControl* player : PlayersOf(*list)) game::SavePlayerStats(*save, player, false);
    if (doSave) save->Save();
}

void MasterControl::SetPlayersFought(bool) {
    SaveControl* save = SaveControl::instance();
    if (!save) return;
    // Victory or not, every player who fought counts, the killed ones too.
    for (const auto* list : {&characterTurnList, &charactersKilled})
        for (PlayerStateControl* player : PlayersOf(*list))
            CharacterKeys::AddVictory(*save, player->playerType);
}

bool MasterControl::HasSingleShotGemsEquipped() const {
    // Looks only at players in the turn list, and a player without a weapon is passed over.
    for (PlayerStateControl* player : PlayersOf(characterTurnList))
        if (player->weapon && player->weapon->HasSingleUseGem()) return true;
    return false;
}

void MasterControl::DestroySingleUseGems(bool doSave) {
    SaveControl* save = SaveControl::instance();
    engine::World* world = engine::World::CurrentOrNull();
    if (!save || !world) return;
    // Remembers whether any gem went, so that a level in which none was used up does not cause a
    // save of its own.
    bool removed = false;
    // The record and the weapon are refreshed for every armed player, whether a gem went or not.
    for (PlayerStateControl* player : world->FindObjectsOfType<PlayerStateControl>(true)) {
        Weapon* weapon = player->weapon.get();
        if (!weapon) continue;
        // Counts down with an unsigned index: for 3 sockets it visits 2, 1, 0, and for none it
        // stops at once. The test runs before the decrement, so the index never wraps inside the
        // body.
        for (size_t i = weapon->craftedItems.size(); i-- > 0;) {
            CraftedGem* gem = weapon->craftedItems[i].get();
            // Both marks are needed: a single-use gem that is not yet flagged for destruction
            // stays in its socket.
            if (!gem || !gem->singleUseOnly || !gem->shouldDestroy) continue;
            engine::Log::Info("Destroying gem: {}", gem->itemID);
            weapon->craftedItems[i].Reset();  // the socket stays, empty
            engine::Destroy(gem->gameObject());
            removed = true;
        }
        // Runs after the socket loop, so the stored record already lacks the destroyed gems.
        CharacterKeys::SetWeaponInfo(*save, player->playerType, WeaponInfoFrom(*weapon), false);
        player->SetWeapon(weapon);
    }
    if (removed && doSave) save->Save();
}

// ---------------------------------------------------------------------------------------------------
// Analytics.

namespace {
// All four counts are sent even when zero, which gives each event the same set of keys. A party of
// two Rose and one Doc gives rose 2, wolf 0, doc 1, seven 0. Empty slots and other player types
// are not counted.
engine::AnalyticsValues PartyCounts(const LevelControl& level) {
    int rose = 0, wolf = 0, doc = 0, seven = 0;
    for (const auto& player : level.players) {
        if (!player) continue;
        switch (player->playerType) {
            case PlayerType::Rose:
                ++rose;
                break;
            case PlayerType::Wolf:
                ++wolf;
                break;
            case PlayerType::Doc:
                ++doc;
                break;
            case PlayerType::Seven:
                ++seven;
                break;
            default:
                break;
        }
    }
    return {{"rose", std::to_string(rose)},
            {"wolf", std::to_string(wolf)},
            {"doc", std::to_string(doc)},
            {"seven", std::to_string(seven)}};
}

constexpr const char* kNoLevelWarning =
    "MasterControl.AnalyticsLevelStartEvent() - Unable to log analytics. No currLevelControl!";
}  // namespace

void MasterControl::AnalyticsLevelStartEvent() {
    LevelControl* level = currLevelControl.get();
    if (!level) {
        engine::Log::Warning(kNoLevelWarning);
        return;
    }
    engine::AnalyticsValues values{{"map", level->levelNameKey}};
    for (auto& value : PartyCounts(*level)) values.push_back(std::move(value));
    // The replay flag changes only the event's name; the values are the same for a first attempt
    // and a replay.
    engine::Analytics::Send(IsReplay() ? "replayStart" : "missionStart", values);
}

void MasterControl::AnalyticsLevelEndEvent(LevelEndType levelEndType) {
    LevelControl* level = currLevelControl.get();
    if (!level) {
        engine::Log::Warning(kNoLevelWarning);
        return;
    }
    const char* outcome = "Win";
    switch (levelEndType) {
        case LevelEndType::Success:
            outcome = "Win";
            break;
        case LevelEndType::Fail:
            outcome = "Fail";
            break;
        case LevelEndType::Quit:
            outcome = "Quit";
            break;
        case LevelEndType::Restart:
            outcome = "Restart";
            break;
    }
    // With a start at 12.5 seconds and the clock at 100, the duration is 87.5. The lower bound of
    // 0 keeps a start time later than the clock from giving a negative duration.
    const float duration = std::max(0.0f, static_cast<float>(engine::Time::time()) - levelStartTime);
    engine::AnalyticsValues values{{"map", level->levelNameKey}, {"dur", fmt::format("{}", duration)}};
    for (auto& value : PartyCounts(*level)) values.push_back(std::move(value));
    // The name is put together from two parts: a first win sends "missionEndWin", a failed replay
    // "replayEndFail". The std::string is needed because two plain C strings cannot be joined with
    // +.
    engine::Analytics::Send(std::string(IsReplay() ? "replayEnd" : "missionEnd") + outcome, values);
}

}  // namespace game
