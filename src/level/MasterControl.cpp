// MasterControl: scene start, the level's start-up up to its first turn, pause, options and level reset.
#include "level/MasterControl.h"

#include <memory>

#include "avatars/Character.h"
#include "board/EnvironmentEffects.h"
#include "board/ExitPoint.h"
#include "board/triggers/TriggerActiveObject.h"
#include "characters/EnemyStateControl.h"
#include "characters/PlayerPathControlNodes.h"
#include "characters/PlayerStateControl.h"
#include "characters/SelectionControl.h"
#include "dialogue/DialogueController2.h"
#include "engine/content/Assets.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "hud/CharacterHudListeners.h"
#include "hud/OptionsScreen.h"
#include "hud/UIHealthBar.h"
#include "hud/UIMaster.h"
#include "hud/UISpecialInfo.h"
#include "hud/UITransitionGame.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "hud/UITransitionGameCompleteTokens.h"
#include "hud/UITransitionGameFailed.h"
#include "items/CollectibleControl.h"
#include "items/PickupControl.h"
#include "level/EnemyTurnSpeedControl.h"
#include "level/LevelControl.h"
#include "level/SessionSettings.h"
#include "save/SaveControl.h"
#include "scene/CameraAnimControl.h"
#include "scripting/LevelActivity.h"
#include "scripting/TutorialControl.h"

namespace game {

namespace {

// Takes a level from scene start to its first turn, and handles pausing, the options screen and
// tearing the level down. Start runs InitGame as a routine: it loads or reuses the level
// definition, sets up the board, waits for the pre-mission activities and shows the opening
// screen. That screen's callback leads to the collectible spawn, whose own callback gives out the
// first turn, so each stage begins only when the one before reports back. The current level, the
// turn list and the turn flags are shared by these steps, and ReinitializeLevel clears them so
// that InitGame can build a level again.
template <typename T>
T* FindInScene() {
    engine::World* world = engine::World::CurrentOrNull();
    return world ? world->FindObjectOfType<T>(true) : nullptr;
}
}  // namespace

// The base class is enabled first and the registrations follow; OnDisable undoes them in the
// reverse order.
void MasterControl::OnEnable() {
    TurnLoop::OnEnable();
    engine::SceneSingleton<MasterControl>::RegisterInstance(this);
    // The event belongs to the ExitPoint class and not to one exit, so it outlives this object.
    // The matching Remove in OnDisable keeps it from calling a control that is gone.
    ExitPoint::unlockAnnouncedEvents.Add(this, &MasterControl::SetTurnBeginMessage);
}

void MasterControl::OnDisable() {
    ExitPoint::unlockAnnouncedEvents.Remove(this, &MasterControl::SetTurnBeginMessage);
    engine::SceneSingleton<MasterControl>::ClearInstance(this);
    TurnLoop::OnDisable();
}

// The activity lists are emptied before InitGame starts, so what registers itself during the
// level's set-up is kept and what an earlier run left is not.
void MasterControl::Start() {
    deathDialoguesToPlay.clear();
    turnCompleteActivities.clear();
    roundCompleteActivities.clear();
    // This list is emptied here as well: its entries do not outlast a new Start.
    roundCompleteActivities_neverClear.clear();
    charactersKilled.clear();
    endPlayerActionActivities.clear();
    if (UIMaster* ui = UIMaster::instance()) ui->Init();
    FindSceneObjects();
    // Run as a routine because InitGame has to wait over several frames for the pre-mission
    // activities.
    StartRoutine(InitGame(), "InitGame");
}

// Fills only the references that are still empty, so a screen assigned in the scene data wins over
// one found by search. A screen that is not found stays null, and the code that uses these
// references tests for that.
void MasterControl::FindSceneObjects() {
    if (!uiTransitionGame) uiTransitionGame = FindInScene<UITransitionGame>();
    if (!uiTransitionGameBegins) uiTransitionGameBegins = FindInScene<UITransitionGameBeginsTokens>();
    if (!uiTransitionGameComplete) uiTransitionGameComplete = FindInScene<UITransitionGameCompleteTokens>();
    if (!uiTransitionGameFail) uiTransitionGameFail = FindInScene<UITransitionGameFailed>();
    if (!uiTransitionOptions) uiTransitionOptions = FindInScene<OptionsScreen>();
    if (!dialogueController) dialogueController = FindInScene<DialogueController2>();
    // The HUD shows the path display's hints; its listeners are added once per path display.
    if (PlayerPathControlNodes* nodes = PlayerPathControlNodes::instance();
        nodes && nodes != pathHintsFollowed.get()) {
        CharacterHudListeners::ListenToPathHints(*nodes);
        pathHintsFollowed = nodes;
    }
    if (EnvironmentEffects* environment = EnvironmentEffects::instance())
        activeMarkerFollower.Follow(*this, environment->activeObjectFX.get());
}

// All three conditions matter: between turns there is no end to wait for, a living character
// reports its own end, and after the level has ended no further turn may be given out.
void MasterControl::Update() {
    // A character whose object was destroyed during its own turn can no longer report the turn's end;
    // without this the level would wait for it for ever.
    if (turnInProgress && !m_currCharacter && !ended) {
        engine::Log::Warning("The character whose turn it was is gone; giving the next turn");
        // Goes through the turn-completed handler instead of starting a turn directly, so the loop
        // moves on by its usual path.
        HandleCharacterTurnCompleted();
    }
}

engine::Routine MasterControl::InitGame() {
    // Lifts a pause left from before. Pause sets the time scale to 0, and a level started from
    // that state would otherwise begin with time standing still.
    UnPause();
    if (turnListCreated) {
        // The enemies are gathered first and destroyed in a second loop, so the turn list is not
        // being walked while its characters go away. Only enemies are taken; player characters are
        // not destroyed here.
        std::vector<engine::SceneObject*> enemies;
        for (const auto& character : characterTurnList)
            if (auto* enemy = dynamic_cast<EnemyStateControl*>(character.get()))
                enemies.push_back(enemy->gameObject());
        for (engine::SceneObject* object : enemies) engine::Destroy(object);
    }
    InitOrClearTurnList();

    // A level definition that is already set is used as it is, and neither the save nor the
    // default path is looked at.
    if (!currLevelControl) {
        std::string path;
        if (SaveControl* save = SaveControl::instance()) path = save->currentLevelControlResource();
        // Also true when there is no SaveControl, since the path was then never filled.
        if (path.empty()) {
            engine::Log::Warning(
                "Starting Puzzle scene without levelResource data saved, loading first level");
            path = kDefaultLevelResource;
        }
        // The path comes from the save, which an imported export string can fill: only a level template of
        // the level folder is ever played from it.
        if (!IsLevelResource(path)) {
            engine::Log::Error("MasterControl: '{}' names no level under '{}'; the level cannot start", path,
                               SessionSettings::kLevelFolder);
            ForgetSavedLevel(path);
            co_return;
        }
        engine::SceneObject* tpl = engine::TemplateLoader::Load(path);
        // The component is looked for on the template before it is copied, so a template of the
        // wrong sort leaves nothing behind in the scene.
        if (!tpl || !tpl->GetComponent<LevelControl>()) {
            engine::Log::Error("MasterControl: no level definition at '{}'; the level cannot start", path);
            ForgetSavedLevel(path);
            co_return;
        }
        engine::SceneObject* made = engine::Instantiate(tpl);
        // Drops the suffix that marks a copy. The object's name appears in the board error below,
        // where it should read as the level's own.
        made->name = engine::WithoutCloneSuffix(made->name);
        currLevelControl = made->GetComponent<LevelControl>();
    }
    currLevelControl->Init();
    // The HUD puts the objective markers the level's pickup spawner asks for; listened to once per spawner.
    if (PickupControl* pickups = currLevelControl->GetComponent<PickupControl>();
        pickups && pickups != pickupsFollowed.get()) {
        // Attached before SetupLevel, so marker requests made during the set-up already reach the
        // HUD.
        CharacterHudListeners::ListenToPickups(*pickups);
        pickupsFollowed = pickups;
    }
    currLevelControl->SetupLevel();
    // Loading problems are asked for after SetupLevel instead of being returned by it. Stopping
    // here keeps the tutorial, the opening screen and the first turn from running on a level
    // without a board.
    if (currLevelControl->BoardLoadFailed()) {
        engine::Log::Error("MasterControl: the board of '{}' cannot be loaded; the level cannot start",
                           currLevelControl->gameObject()->name);
        if (SaveControl* save = SaveControl::instance())
            ForgetSavedLevel(save->currentLevelControlResource());
        co_return;
    }
    if (TutorialControl* tutorial = TutorialControl::instance()) tutorial->Init();
    roundCount = 0;

    // Skips the pre-mission activities and the opening screen only; collectibles, camera intro and
    // first turn still follow through the same handler.
    if (debugFastStart) {
        HandleGameBeginsUIComplete();
        co_return;
    }
    engine::RoutineHandle pre = currLevelControl->StartRoutine(
        currLevelControl->ActivateAndWaitForPreMissionActivities(), "ActivateAndWaitForPreMissionActivities");
    // Named awaiters throughout: the compiler mishandles a braced temporary with captures inside co_await.
    engine::WaitUntil done{[pre] { return !pre.IsRunning(); }};
    co_await done;
    // The level can be torn down while this routine waits, as ReinitializeLevel clears the
    // reference. Going on would open the start screen for a level that is gone.
    if (!currLevelControl) co_return;
    // The callback may fire long after this routine has finished. It holds a Ref and tests it,
    // where a plain this pointer could by then point to a destroyed object.
    engine::Ref<MasterControl> self(this);
    auto complete = [self] {
        if (self) self->HandleGameBeginsUIComplete();
    };
    // Without an opening screen the same callback is run at once, so the start does not depend on
    // the screen being in the scene.
    if (uiTransitionGameBegins)
        uiTransitionGameBegins->Activate(complete);
    else
        complete();
}

// The path must be longer than the folder prefix, because the folder alone names no level. With a
// prefix of 10 characters, a path of 10 is refused and one of 11 goes on to the prefix comparison
// and the resource path check.
bool MasterControl::IsLevelResource(std::string_view path) {
    const std::string_view folder = SessionSettings::kLevelFolder;
    return path.size() > folder.size() && path.substr(0, folder.size()) == folder &&
           engine::Assets::IsSafeResourcePath(path);
}

void MasterControl::ForgetSavedLevel(const std::string& path) {
    SaveControl* save = SaveControl::instance();
    // Clears only when the save still names the path that failed. If the default level was tried
    // because nothing was saved, or another level has been saved since, the save is left alone.
    if (!save || path.empty() || save->currentLevelControlResource() != path) return;
    // Otherwise every launch would come back to the same level and stop there again.
    engine::Log::Warning("MasterControl: the saved level '{}' cannot be loaded; it is cleared from the save",
                         path);
    save->SetCurrentLevelControlResource("");
    // Written out at once, so that the change lasts beyond this run.
    save->Save();
}

// Reached from the opening screen's callback, or directly on a fast start. The level's start time
// is taken here, so time spent in pre-mission activities is not counted from it.
void MasterControl::HandleGameBeginsUIComplete() {
    levelStartTime = static_cast<float>(engine::Time::time());
    AnalyticsLevelStartEvent();
    if (CameraAnimControl* camera = CameraAnimControl::instance()) camera->ActivateAnimation("CameraIntro");
    LevelControl* level = currLevelControl.get();
    engine::Ref<MasterControl> self(this);
    auto spawned = [self] {
        if (self) self->HandleSpawnGridComplete();
    };
    CollectibleControl* collectibles = CollectibleControl::instance();
    // Two cases go on without spawning: the level fills its grid by itself, or the scene has no
    // CollectibleControl. The start continues in both, so the first turn is still given.
    if ((level && level->manualSpawnCollectibleGrid) || !collectibles) {
        // Separates those two cases. A missing control is reported only when the level relied on
        // it; with manual spawning it is no error.
        if (!collectibles && !(level && level->manualSpawnCollectibleGrid))
            engine::Log::Error("MasterControl: no CollectibleControl in the scene; the board stays empty");
        spawned();
    } else {
        // The next stage is passed in as a callback, so the first turn waits until the
        // collectibles have been spawned.
        collectibles->SpawnCollectibles(spawned);
    }
    // Started alongside the spawn and not after it: the delay counts from here, whether or not the
    // grid is complete.
    StartRoutine(ShowExitPointsAfterDelay(), "ShowExitPoints");
}

engine::Routine MasterControl::ShowExitPointsAfterDelay() {
    co_await engine::WaitSeconds{0.8};
    // The world is fetched after the delay and not before it, since it may have gone in the
    // meantime.
    if (engine::World* world = engine::World::CurrentOrNull())
        for (ExitPoint* exit : world->FindObjectsOfType<ExitPoint>(true)) exit->Show();
}

// Gives out the first turn, then opens the game UI, and last lets each character finish the set-up
// that needs a filled grid. An empty turn list is logged and starts no turn, but the UI is opened
// all the same.
void MasterControl::HandleSpawnGridComplete() {
    if (characterTurnList.empty()) {
        engine::Log::Error("Starting a game with no characters in the turn list?");
    } else {
        // Calling back() on an empty vector is undefined, so the test above has to stay in front
        // of it.
        SetCurrCharacter(characterTurnList.back().get());
        loopRunning = true;
        StartRoutine(StartNextTurn(false), "StartNextTurn");
    }
    if (uiTransitionGame) {
        // The info panels are disabled between InitGame and Activate, so the UI does not open with
        // them first and close them afterwards.
        uiTransitionGame->InitGame();
        // A tutorial level keeps these closed until its script lets them in.
        if (LevelControl* level = currLevelControl.get()) {
            if (level->manualActivatePlayerInfo) uiTransitionGame->DisablePlayerInfo();
            if (level->manualActivateTurnInfo) uiTransitionGame->DisableTurnInfo();
        }
        uiTransitionGame->Activate();
    }
    // A copy: a character's set-up may add others to the list.
    std::vector<engine::Ref<CharacterStateControl>> characters = characterTurnList;
    // Entries are tested because the copy holds references, and a character may be destroyed while
    // an earlier one is being set up.
    for (const auto& character : characters)
        if (character) character->InitAfterGrid();
}

namespace {
// Prefers the bar the avatar refers to directly and searches the model's children only when there
// is none, or when the model is not a Character. Gives null for a missing character or model, so
// callers may pass list entries unchecked.
UIHealthBar* HealthBarOf(CharacterStateControl* character) {
    if (!character || !character->characterModelRef) return nullptr;
    if (auto* avatar = dynamic_cast<Character*>(character->characterModelRef.get());
        avatar && avatar->uiHealthBar)
        return avatar->uiHealthBar.get();
    return character->characterModelRef->gameObject()->GetComponentInChildren<UIHealthBar>(true);
}
}  // namespace

void MasterControl::DeactivateGameUI() {
    if (uiTransitionGame) uiTransitionGame->Deactivate();
    for (const auto& character : characterTurnList)
        if (UIHealthBar* bar = HealthBarOf(character.get())) bar->DeactivateHealthBar(false);
}

// A bar found by the child search can belong to a model that is not a Character; the cast then
// hands null to ActivateHealthBar. The model reference itself is set here, since HealthBarOf
// returns no bar without one.
void MasterControl::ActivateGameUI() {
    if (uiTransitionGame) uiTransitionGame->Activate();
    for (const auto& character : characterTurnList)
        if (UIHealthBar* bar = HealthBarOf(character.get()))
            bar->ActivateHealthBar(dynamic_cast<Character*>(character->characterModelRef.get()));
}

// Appends without looking for duplicates, so an activity registered twice is listed twice. The
// other three registrations work the same way on their own lists.
void MasterControl::RegisterTurnCompleteActivity(LevelActivity* activity) {
    turnCompleteActivities.emplace_back(activity);
}

void MasterControl::RegisterRoundCompleteActivity(LevelActivity* activity) {
    roundCompleteActivities.emplace_back(activity);
}

void MasterControl::RegisterRoundCompleteActivity_NeverClear(LevelActivity* activity) {
    roundCompleteActivities_neverClear.emplace_back(activity);
}

void MasterControl::RegisterPlayerActionEndActivity(LevelActivity* activity) {
    endPlayerActionActivities.emplace_back(activity);
}

// Players without a SelectionControl are passed over.
void MasterControl::SetPlayersSelectionPaused(bool paused) {
    for (PlayerStateControl* player : GetActivePlayerControllers())
        if (auto* selection = player->GetComponent<SelectionControl>()) {
            if (paused)
                selection->Pause();
            else
                selection->UnPause();
        }
}

// Pauses are not counted: after two calls a single UnPause resumes the game.
void MasterControl::Pause() {
    isPaused = true;
    engine::Time::SetTimeScale(0.0f);
    SetPlayersSelectionPaused(true);
}

// Sets the scale to 1, not to the value it had before the pause, so a faster speed in use earlier
// has to be applied again by whoever wants it.
void MasterControl::UnPause() {
    isPaused = false;
    engine::Time::SetTimeScale(1.0f);
    // InitGame calls this on the first start too, before a turn list exists, and then the players
    // are left out.
    if (turnListCreated) SetPlayersSelectionPaused(false);
}

void MasterControl::OptionsOpened() {
    OptionsScreen* options = uiTransitionOptions.get();
    // A second call while the screen is open does nothing, so listeners hear of one opening only
    // once.
    if (options && options->isActivated()) return;
    // The options open at normal speed.
    if (SaveControl::GetFastForwardEnabled())
        if (EnemyTurnSpeedControl* speed = EnemyTurnSpeedControl::instance()) speed->Reset();
    if (options) options->Activate();
    if (UISpecialInfo* info = UISpecialInfo::instance()) info->SetDisplayTimeToZero();
    optionsOpenedEvents.Invoke();
    // Comes last so that the time scale ends at 0, whatever the speed reset or a listener set just
    // before.
    Pause();
}

void MasterControl::OptionsClosed() {
    if (uiTransitionGame) {
        uiTransitionGame->Activate();
        // The character panel is brought back only if a player holds the turn; during an enemy's
        // turn the cast gives null and the panel is left alone.
        if (auto* player = dynamic_cast<PlayerStateControl*>(m_currCharacter.get()))
            uiTransitionGame->ActivatePlayerCharacterUI(player);
    }
    optionsClosedEvents.Invoke();
    UnPause();
}

// Only clears the level. Nothing here starts InitGame again, so the caller has to do that to get a
// new one.
void MasterControl::ReinitializeLevel() {
    if (engine::World* world = engine::World::CurrentOrNull()) {
        // Searches the whole world and not just the turn list, so characters that never entered
        // the list are removed as well.
        for (CharacterStateControl* character : world->FindObjectsOfType<CharacterStateControl>(true)) {
            // Called before Destroy so that the character's own clean-up runs while its object
            // still exists.
            character->DestroyCharacter();
            engine::Destroy(character->gameObject());
        }
    }
    InitOrClearTurnList();
    // The characters are gone, so no turn is still to report its end.
    turnInProgress = false;
    loopRunning = false;
    if (CollectibleControl* collectibles = engine::SceneSingleton<CollectibleControl>::instance())
        collectibles->CleanupCollectibles();
    if (currLevelControl) engine::Destroy(currLevelControl->gameObject());
    // Emptied explicitly because InitGame reads this reference twice: to decide whether to load a
    // level, and after its wait to see whether the level is still there.
    currLevelControl.Reset();
}

// The screens listed as fields can be assigned in the scene data; FindSceneObjects looks only for
// those left empty.
VQZ_COMPONENT(MasterControl, game::TurnLoop) {
    VQZ_FIELDS(r, COINS_WORTH, debugFastStart, debugDisableDelayTurn, uiTransitionGame,
               uiTransitionGameBegins, uiTransitionOptions, dialogueController);
    VQZ_FIELDS(r, uiTransitionGameComplete, uiTransitionGameFail);
}

}  // namespace game
