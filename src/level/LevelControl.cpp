// LevelControl: level set-up, the level status, objectives in display order, and the party's templates.
#include "level/LevelControl.h"

#include <algorithm>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/triggers/TriggerPool.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "characters/TipsController.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "hud/UIOpenOptions.h"
#include "items/CollectibleControl.h"
#include "items/PickupControl.h"
#include "level/EnvironmentControl.h"
#include "level/ManageEnemies.h"
#include "level/TurnLoop.h"
#include "powers/LevelSpecificPowersForPlayer.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "save/ZQAchievements.h"
#include "scripting/LevelActivity.h"
#include "scripting/MissionObjective.h"

namespace game {

namespace {

// The characters' own checks repeat these at Init; here the fault is reported with the template's path.
void ReportCharacterTemplateFaults(const engine::SceneObject& tpl, const std::string& path) {
    // Faults are only logged; InstantiatePlayer goes on to create the character. The health check
    // applies just to templates that have a PlayerStateControl, since maxHealth is read from it.
    auto* player = tpl.GetComponent<PlayerStateControl>();
    if (!tpl.GetComponent<PersistentStateControl>())
        engine::Log::Error("{}: the character template has no PersistentStateControl", path);
    if (player && player->maxHealth <= 0)
        engine::Log::Error("{}: the character template has maxHealth {}", path, player->maxHealth);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Slots.

void LevelControl::HandDownBoardContext() {
    // Copies the level's settings into the board's context. gameFieldRef must be set, as it is
    // used without a check; Init calls this only once it has found a board.
    BoardContext& context = gameFieldRef->context;
    // Without a turn loop the root is an empty reference, not a leftover from before.
    context.sceneRoot =
        masterControlRef ? masterControlRef->sceneRootObject : engine::Ref<engine::SceneObject>();
    context.enemySpawnedFXPool = enemySpawnedFXPool;
    context.neverAllowCritical = neverAllowCritical;
    context.explosiveDeathsForOrganics = allowExplosiveDeathForOrganics();
    context.prespawnPlayerCharacters = prespawnPlayerCharacters;
    context.alwaysShowSickFidget = alwaysShowSickFidget;

    // The tiles, the collectibles, the pickups and the tutorial.
    SaveControl* save = SaveControl::instance();
    // With no SaveControl the level isn't in easy mode.
    context.easyMode = save && save->GetDifficulty() == SaveControl::Difficulty::Easy;
    context.manualSpawnCollectibleGrid = manualSpawnCollectibleGrid;
    context.justiceCoinAllocation = justiceCoinAllocation;
    context.tutorialName = tutorialName;
    context.neverAllowLiveHelp = neverAllowLiveHelp;
    context.levelNameKey = levelNameKey;
}

void LevelControl::Init() {
    masterControlRef = TurnLoop::instance();
    // A level control already registered with the turn loop keeps its place; this one steps in
    // only if the slot is empty.
    if (masterControlRef && !masterControlRef->currLevelControl) masterControlRef->currLevelControl = this;
    gameFieldRef = GameField::instance();
    if (gameFieldRef) {
        // The context must be filled before the board's Init, so that the board and what it sets
        // up can read the level's settings from the start.
        HandDownBoardContext();
        gameFieldRef->Init();
    } else {
        engine::Log::Error("{}: no GameField in the scene; the level has no board", gameObject()->name);
    }

    levelControlManageEnemies = GetComponent<ManageEnemies>();
    if (!levelControlManageEnemies) {
        engine::Log::Error("Each level control needs an accompanying levelcontrolmanageenemies component!");
        engine::Log::Error("{}: no enemy population strategy; the level places no enemies",
                           gameObject()->name);
    } else {
        levelControlManageEnemies->Init();
    }

    collectibleSpawner = CollectibleControl::instance();
    if (!collectibleSpawner) {
        engine::Log::Error(
            "BasicLevelControl.SetupLevel() - CollectibleSpawner component not found on the "
            "BasicLevelControl "
            "GameObject!");
    }

    // The result is ignored on purpose of flow: a level whose scenery can't be loaded carries on,
    // and EnvironmentControl has already logged the reason.
    if (EnvironmentControl* environment = EnvironmentControl::instance()) environment->Init(this);

    if (disableOptionsButton)
        if (UIOpenOptions* options = UIOpenOptions::instance()) options->disable = true;

    // Rebuilt from the components on this object, so a second Init doesn't list objectives twice.
    // It has to come before the GetPrimaryObjective check, which searches this list.
    missionObjectives.clear();
    for (MissionObjective* objective : gameObject()->GetComponents<MissionObjective>())
        missionObjectives.emplace_back(objective);
    if (!GetPrimaryObjective())
        engine::Log::Error("{}: the level has no primary objective; it can end only when the party is gone",
                           gameObject()->name);

    gemsPickedUpThisLevel.clear();

    SaveControl* save = SaveControl::instance();
    // A level already completed loses its custom success scene. Completion is looked up by the
    // object's name, the same key SaveCompleteMissions uses, while the gem bucket below uses
    // levelNameKey.
    if (save && save->GetLevelComplete(gameObject()->name)) customPostLevelSuccessScene.clear();

    if (PickupControl* pickups = GetComponent<PickupControl>()) {
        // The default bucket is stored only while the save has none initialised for this level, so
        // progress isn't overwritten on a later visit. An empty default is stored only if
        // debugSetDefaultGemBucketOnLoad is set.
        bool haveDefault = debugSetDefaultGemBucketOnLoad || !pickups->defaultShardBucket.empty();
        if (save && haveDefault && !InventoryKeys::GetShardBucketInitialised(*save, levelNameKey))
            InventoryKeys::SetLevelControlGemBucket(*save, levelNameKey, pickups->defaultShardBucket, false);
    }

    // These activities are registered once here, unlike newRoundLevelActivities, which RoundEnded
    // tests and registers again after each round.
    if (masterControlRef)
        for (const auto& activity : newRoundLevelActivities_neverCleared)
            if (activity) masterControlRef->RegisterRoundCompleteActivity_NeverClear(activity.get());
}

// Needs Init to have run, since it uses the board, enemy and collectible references found there.
// The order matters: the board file is loaded first, the party is placed on its tiles, and enemies
// and collectibles follow. Activities are initialised last, when the level is filled.
void LevelControl::SetupLevel() {
    // True only if there is a board, a file is named and loading it fails. A missing board or an
    // empty name leaves it false, and set-up continues in each case.
    boardLoadFailed =
        gameFieldRef && !levelTextResource.empty() && !gameFieldRef->LoadLevelFile(levelTextResource);
    if (EnvironmentControl* environment = EnvironmentControl::instance()) environment->LightBoard();
    CreatePlayerArray();
    // The players already exist here but don't stand on tiles yet; they are placed in the loop
    // below.
    for (MissionObjective* objective : LiveObjectives()) objective->Init();
    if (TipsController* tips = TipsController::instance()) tips->levelObjectiveType = objectiveType;

    for (const auto& player : players) {
        if (!player) continue;
        // The tile is looked up anew for each player, after the previous one has been initialised
        // on its own tile. A player for whom no tile is found stays in the list without being
        // initialised.
        FieldElement* tile = gameFieldRef ? gameFieldRef->FindFieldElementForPlayer() : nullptr;
        if (tile) player->Init(tile);
    }

    if (levelControlManageEnemies) levelControlManageEnemies->PopulateEnemies(false);
    if (collectibleSpawner) collectibleSpawner->Init();
    SetupGemCrates();
    if (ZQAchievements* achievements = ZQAchievements::instance()) achievements->LevelBegin(this);

    // Only these four lists are initialised here; the post-level, pre-victory and
    // newRoundLevelActivities lists are not part of this pass.
    for (const ActivityList* list : {&preLevelActivities, &newRoundLevelActivities_neverCleared,
                                     &midLevelActivities, &midLevelActivitiesPreTurn})
        for (const auto& activity : *list)
            if (activity) activity->Init();
}

void LevelControl::CreatePlayerArray() {
    std::vector<PlayerType> roster;
    if (SaveControl* save = SaveControl::instance()) roster = save->currentLevelRoster();
    // An empty roster, or no SaveControl at all, still gives a party of one, so the level can be
    // started without a chosen party.
    if (roster.empty()) {
        engine::Log::Warning("Roster is empty.. Loading Blade Face by default.");
        roster.push_back(PlayerType::Rose);
    }
    players.clear();
    // InstantiatePlayer can return null, which leaves an empty entry at that roster position.
    // Loops over players therefore test each entry.
    for (PlayerType type : roster) players.emplace_back(InstantiatePlayer(type, isARDemoLevel));
}

void LevelControl::SetupGemCrates() {
    PickupControl* pickups = GetComponent<PickupControl>();
    SaveControl* save = SaveControl::instance();
    if (!pickups || !save) return;
    // A stored bucket replaces the current one only if it holds something; otherwise the pickups
    // keep what they have.
    auto bucket = InventoryKeys::GetLevelControlGemBucket(*save, levelNameKey);
    if (bucket && !bucket->empty()) pickups->currentShardBucket = *bucket;
}

// Works out the status without storing or announcing it, which CheckLevelStatus does on top.
// reason is written only on failure, and failedObjective only if an objective caused it, so
// callers must give both a starting value.
LevelControl::LevelStatus LevelControl::EvaluateLevelStatus(LevelFailReason& reason,
                                                            MissionObjective** failedObjective) {
    auto objectives = LiveObjectives();
    // Completion is tested before any kind of failure. If the last blow completes the primary
    // objective and also kills a hero who had to survive, the level counts as won.
    for (MissionObjective* objective : objectives)
        if (objective->isPrimaryObjective && objective->CheckIsCompleted())
            return LevelStatus::LevelCompleted;
    for (MissionObjective* objective : objectives) {
        if (objective->isPrimaryObjective && objective->CheckIsFailed()) {
            if (failedObjective) *failedObjective = objective;
            reason = LevelFailReason::PRIMARY_FAILED;
            return LevelStatus::LevelFailed;
        }
    }
    TurnLoop* loop = masterControlRef.get();
    // With allPlayersMustSurvive one hero on the killed list is enough to lose, even while others
    // are still in the turn list.
    if (allPlayersMustSurvive && loop && loop->KilledListHoldsPlayer()) {
        reason = LevelFailReason::PLAYER_KILLED;
        return LevelStatus::LevelFailed;
    }
    // Play goes on as long as the turn list holds a player. Without a turn loop nobody can be
    // found in it, so an undecided level ends up as failed here.
    if (loop && loop->TurnListHoldsPlayer()) return LevelStatus::Playing;
    reason = LevelFailReason::ALL_PLAYERS_KILLED;
    return LevelStatus::LevelFailed;
}

LevelControl::LevelStatus LevelControl::CheckLevelStatus() {
    // Starts from the stored reason, so a level that isn't failed leaves levelFailedReason as it
    // was.
    LevelFailReason reason = levelFailedReason;
    MissionObjective* failed = nullptr;
    const LevelStatus status = EvaluateLevelStatus(reason, &failed);
    if (failed) engine::Log::Info("level failed because of : {}", failed->gameObject()->name);
    if (status == LevelStatus::LevelFailed) {
        levelFailedReason = reason;
        // The tips get the reason together with the objective type, so both describe the same
        // failure.
        if (TipsController* tips = TipsController::instance()) {
            tips->SetLevelFailedReason(reason);
            tips->levelObjectiveType = objectiveType;
        }
    }
    return status;
}

// Goes through CheckLevelStatus, so a failure found here is also logged, stored and passed to the
// tips. IsDecided answers the same question without those effects.
bool LevelControl::isCompletedOrFailed() {
    return CheckLevelStatus() != LevelStatus::Playing;
}

bool LevelControl::IsDecided() {
    // A throwaway copy keeps levelFailedReason untouched, which makes this suitable for frequent
    // polling.
    LevelFailReason ignored = levelFailedReason;
    return EvaluateLevelStatus(ignored, nullptr) != LevelStatus::Playing;
}

void LevelControl::RepopulateLevel(bool isEndOfRound) {
    ++turnCount;
    if (levelControlManageEnemies) levelControlManageEnemies->PopulateEnemies(isEndOfRound);
    if (collectibleSpawner) collectibleSpawner->RespawnCollectibles(nullptr);
}

// Picks a random line for the given hero. Types without a list of their own and heroes whose list
// is empty get no value, so the caller must be ready for silence.
std::optional<std::string> LevelControl::GetGameOverDialogue(PlayerType player) {
    const std::vector<std::string>* list = nullptr;
    switch (player) {
        case PlayerType::Rose:
            list = &levelDeathDialogueRose;
            break;
        case PlayerType::Wolf:
            list = &levelDeathDialogueWolf;
            break;
        case PlayerType::Doc:
            list = &levelDeathDialogueDoc;
            break;
        case PlayerType::Seven:
            list = &levelDeathDialogueSeven;
            break;
        default:
            return std::nullopt;
    }
    if (list->empty()) return std::nullopt;
    // The list has at least one entry here. With three lines the index must be 0, 1 or 2, so this
    // relies on Range leaving out its upper bound.
    return (*list)[engine::Random::Range(0, static_cast<int>(list->size()))];
}

// ---------------------------------------------------------------------------------------------------
// Objectives.

std::vector<MissionObjective*> LevelControl::LiveObjectives() const {
    // Returns a separate list of raw pointers and skips references whose objective is gone.
    // Callers loop over this copy, so replacing missionObjectives from inside an objective's
    // callback, as SwapPrimaryObjective does, doesn't break their iteration.
    std::vector<MissionObjective*> out;
    for (const auto& objective : missionObjectives)
        if (objective) out.push_back(objective.get());
    return out;
}

std::vector<MissionObjective*> LevelControl::GetOrderedMissionArray() {
    // Before Init has filled missionObjectives, the components on the object are used instead, so
    // the order can also be asked of a level that isn't set up. The member itself stays empty.
    std::vector<engine::Ref<MissionObjective>> source = missionObjectives;
    if (source.empty())
        for (MissionObjective* objective : gameObject()->GetComponents<MissionObjective>())
            source.emplace_back(objective);

    MissionObjective* primary = nullptr;
    for (const auto& entry : source) {
        if (!entry) {
            engine::Log::Info("TODO - Mission objective is null why?!");
            continue;
        }
        // The first primary objective in the list wins; further ones are left out of the result by
        // the filter below.
        if (entry->isPrimaryObjective) {
            primary = entry.get();
            break;
        }
    }
    std::vector<MissionObjective*> ordered;
    if (!primary) {
        engine::Log::Error("{}", gameObject()->name);
        engine::Log::Error(
            "No primary objective found, or multiple primary objectives found in missionobjectives! This "
            "will "
            "certainly break things!");
        // Without a primary the result is empty, even if other objectives exist.
        return ordered;
    }
    ordered.push_back(primary);
    for (const auto& entry : source) {
        // At most four entries: the primary and three others in list order. With primary P and
        // others A, B (secret), C, D and E, the result is P, A, C, D. The secret flag isn't tested
        // on the primary itself.
        if (ordered.size() >= 4) break;
        if (entry && !entry->secret && !entry->isPrimaryObjective) ordered.push_back(entry.get());
    }
    return ordered;
}

MissionObjective* LevelControl::GetPrimaryObjective() const {
    for (MissionObjective* objective : LiveObjectives())
        if (objective->isPrimaryObjective) return objective;
    return nullptr;
}

std::string LevelControl::GetPrimaryObjectiveStatusUpdate() const {
    MissionObjective* primary = GetPrimaryObjective();
    return primary ? primary->GetUIStatusUpdate() : "";
}

bool LevelControl::CheckPrimaryObjectiveComplete() const {
    // Looks at each live primary objective until one is completed, while GetPrimaryObjective stops
    // at the first one in the list.
    for (MissionObjective* objective : LiveObjectives())
        if (objective->isPrimaryObjective && objective->CheckIsCompleted()) return true;
    return false;
}

bool LevelControl::CheckPrimaryObjectiveFailed() const {
    for (MissionObjective* objective : LiveObjectives())
        if (objective->isPrimaryObjective && objective->CheckIsFailed()) return true;
    return false;
}

// Replaces whichever primary objectives the list holds with the new one and puts it in front. The
// work is done on a copy, so missionObjectives still shows the old state while AddedAsNewPrimary
// runs and changes in one step afterwards.
void LevelControl::SwapPrimaryObjective(MissionObjective* newPrimary) {
    if (!newPrimary) return;
    std::vector<engine::Ref<MissionObjective>> list = missionObjectives;
    // Going backwards keeps the remaining indices valid while erasing. From [P1, A, P2], P2 goes
    // first, A stays and P1 goes last; with N put in front the list is [N, A].
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i)
        if (list[i] && list[i]->isPrimaryObjective) list.erase(list.begin() + i);
    newPrimary->AddedAsNewPrimary();
    list.insert(list.begin(), engine::Ref<MissionObjective>(newPrimary));
    missionObjectives = std::move(list);
}

// Stores the objectives that are completed at the moment of the call, secondary and secret ones
// included, under the level object's name.
void LevelControl::SaveCompleteMissions() {
    for (MissionObjective* objective : LiveObjectives())
        if (objective->CheckIsCompleted()) objective->SaveMissionComplete(gameObject()->name, true);
}

void LevelControl::MissionObjectivesTurnComplete() {
    for (MissionObjective* objective : LiveObjectives()) objective->TurnComplete();
}

void LevelControl::MissionObjectivesRoundComplete() {
    for (MissionObjective* objective : LiveObjectives()) objective->RoundComplete();
}

void LevelControl::MissionObjectivesCharacterTurnBegins(CharacterStateControl* character) {
    for (MissionObjective* objective : LiveObjectives()) objective->CharacterTurnBegins(character);
}

// Each activity is asked again after every round whether its condition holds now, and only those
// that agree are handed to the turn loop. Without a turn loop nothing can be registered.
void LevelControl::RoundEnded() {
    if (!masterControlRef) return;
    for (const auto& activity : newRoundLevelActivities)
        if (activity && activity->CheckMidLevelActivation())
            masterControlRef->RegisterRoundCompleteActivity(activity.get());
}

// ---------------------------------------------------------------------------------------------------
// Party and lookups.

PlayerStateControl* LevelControl::InstantiatePlayer(PlayerType playerType, bool useARPlayers) {
    // The path is optional: a hero type may have no template for the chosen mode. There is no
    // fallback from the AR template to the normal one.
    auto path = useARPlayers ? PlayerResourcePathAR(playerType) : PlayerResourcePath(playerType);
    if (!path) {
        engine::Log::Error("No player template for {}{}", engine::EnumName(playerType),
                           useARPlayers ? " (AR)" : "");
        return nullptr;
    }
    engine::SceneObject* tpl = engine::TemplateLoader::Load(*path);
    // Checked on the template, so nothing is created when the component the party needs is
    // missing.
    if (!tpl || !tpl->GetComponent<PlayerStateControl>()) {
        engine::Log::Error("{}: player template is missing or has no PlayerStateControl", *path);
        return nullptr;
    }
    ReportCharacterTemplateFaults(*tpl, *path);
    return InstantiatePlayerByRef(tpl);
}

// Also usable with a template from elsewhere, which this method doesn't check. The result is null
// if there is no PlayerStateControl on the created object, even though the object then exists in
// the scene.
PlayerStateControl* LevelControl::InstantiatePlayerByRef(const engine::SceneObject* refPlayer) {
    if (!refPlayer) return nullptr;
    engine::SceneObject* made = engine::Instantiate(refPlayer);
    if (!made) return nullptr;
    if (TurnLoop* loop = TurnLoop::instance()) {
        if (engine::SceneObject* root = loop->sceneRootObject.get()) {
            // Keeping the world placement while changing parent would also adjust the local scale.
            // Under a root scaled to 0.1, a character of scale 1 would get 10 and look full size;
            // putting back 1 lets it shrink with the root.
            engine::Vec3 scale = made->transform().localScale();
            made->transform().SetParent(root, true);
            made->transform().SetLocalScale(scale);
        }
    }
    return made->GetComponent<PlayerStateControl>();
}

std::vector<CharacterInfo> LevelControl::GetCharacterInfo() {
    std::vector<CharacterInfo> out;
    for (const auto& player : players)
        if (player)
            if (auto info = player->GetCharacterInfo()) out.push_back(*info);
    return out;
}

// Compares straight-line distances, not walking paths. With distances 7, 4 and 4 the second exit
// is returned, as a tie keeps the earlier one. The result is null if no live exit position is
// listed.
engine::Transform* LevelControl::GetNearestExitRunToPoint(engine::Vec3 referencePoint) const {
    engine::Transform* best = nullptr;
    float bestDistance = 0.0f;
    for (const auto& entry : exitPointRunToPositions) {
        if (!entry) continue;
        float d = engine::Vec3::Distance(entry->transform().position(), referencePoint);
        if (!best || d < bestDistance) {
            best = &entry->transform();
            bestDistance = d;
        }
    }
    return best;
}

LevelSpecificPowersForPlayer* LevelControl::GetLevelSpecificPowersForPlayer(PlayerType p) const {
    // If several loadouts name the same hero, the first component found is used; null means the
    // level has none for that hero.
    for (LevelSpecificPowersForPlayer* loadout : gameObject()->GetComponents<LevelSpecificPowersForPlayer>())
        if (loadout->player == p) return loadout;
    return nullptr;
}

std::string LevelControl::levelNameDisplayText() const {
    // The key is looked up under a prefix, so a levelNameKey of "Harbor" asks for
    // "LevelName/Harbor". Blanks around the translated text are cut off.
    std::string term = "LevelName/" + levelNameKey;
    return std::string(engine::TrimWhitespace(engine::Localization::Get(term)));
}

VQZ_COMPONENT(LevelControl, engine::Component) {
    // These lists hold the fields set up with the level's data. Run-time state such as
    // missionObjectives and players is left out, because Init and SetupLevel build it.
    VQZ_FIELDS(r, comment, levelNameKey, levelName, replayPrefix, missionType, musicTrackName, enemyPreview,
               enemyPreviewOrganic, enemyPreviewCyber, enemyPreviewMutant, enemyPreviewObstacle,
               enemyPreviewFreezingCold, enemyPreviewSniper, objectiveType, canChangeCharacters,
               justiceCoinAllocation, doNotSpawnJusticeCoinsDuringStory, preLevelActivities,
               postLevelActivities, postLevelFailActivities, midLevelActivities, midLevelActivitiesPreTurn,
               preVictoryLevelActivities, newRoundLevelActivities_neverCleared, newRoundLevelActivities,
               customPostLevelSuccessScene, spawnPointCooldown, levelTextResource, allPlayersMustSurvive,
               teleportDeployCost);
    VQZ_FIELDS(r, levelRenderResource, levelRenderResourceHI, levelRenderResourceAR, levelDeathDialogueRose,
               levelDeathDialogueWolf, levelDeathDialogueDoc, levelDeathDialogueSeven, secondWindEnabled,
               allowedCharacters, unknownCharacters, partyMaxSize, mandatoryCharacter,
               prespawnPlayerCharacters, specialPowerResourcePath, tutorialName, manualSpawnCollectibleGrid,
               manualActivatePlayerInfo, manualActivateTurnInfo, disableGameUI, neverAllowCritical,
               neverAllowLiveHelp, disableOptionsButton, preLaunchTipKey, preLaunchConversation,
               preLaunchConversationMusic, dontSaveCompleted, exitPointRunToPositions, enemySpawnedFXPool,
               debugSetDefaultGemBucketOnLoad, isARDemoLevel);
    VQZ_FIELDS(r, alwaysShowSickFidget, isDarkVictory, isQuestionableVictory, supportARReplay);
}

}  // namespace game
