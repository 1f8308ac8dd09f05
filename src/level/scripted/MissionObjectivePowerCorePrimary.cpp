// MissionObjectivePowerCorePrimary: the phase switch, the markers over what to hit and the level's end.
#include "level/scripted/MissionObjectivePowerCorePrimary.h"

#include "avatars/Character.h"
#include "board/EnvironmentEffects.h"
#include "board/triggers/TriggerActiveObject.h"
#include "characters/CharacterStateControl.h"
#include "characters/LevelSession.h"
#include "enemies/DestructibleBarrierKinds.h"
#include "enemies/PowerCoreStateControl.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "engine/loc/Localization.h"
#include "hud/UIInfo.h"
#include "hud/UITransitionGame.h"
#include "items/PickupControl.h"
#include "level/EnvironmentControl.h"
#include "level/LevelControl.h"
#include "level/LevelRenderVariants.h"
#include "scene/CameraAnimControl.h"
#include "scripting/LevelActivity.h"

namespace game {

namespace {

// A cast of an empty entry gives null, so empty entries drop out along with other kinds. The
// result holds plain pointers and suits immediate use, not keeping across turns.
template <typename T>
std::vector<T*> TurnListOf() {
    std::vector<T*> found;
    LevelSession* session = LevelSession::instance();
    if (!session) return found;
    for (const auto& c : session->characterTurnList)
        if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
    return found;
}

// Does nothing when the character, its view or the HUD's info panel is missing, so callers pass
// list entries on untested.
void ShowMarker(CharacterStateControl* character, float delay) {
    UIInfo* info = UIInfo::instance();
    CharacterView* view = character ? character->characterModelRef.get() : nullptr;
    if (!info || !view) return;
    info->ShowPrimaryObjectiveUI(view->preferredAttackTransform().gameObject(), delay, engine::Vec3::zero(),
                                 "");
}

}  // namespace

// Null without an environment or when the level's render is of another kind; callers test it, so
// the objective's logic runs on without the visuals.
LevelRenderPowerCore* MissionObjectivePowerCorePrimary::PowerCoreRender() {
    EnvironmentControl* environment = EnvironmentControl::instance();
    return environment ? dynamic_cast<LevelRenderPowerCore*>(environment->levelRender.get()) : nullptr;
}

std::string MissionObjectivePowerCorePrimary::GetUIMissionName() {
    return engine::Localization::Get(missionPhase == MissionPhase::DestroyMainCore
                                         ? "ObjectiveName/DestroyTheCore"
                                         : "ObjectiveName/ExposeTheCore");
}

// With two couplings broken, <NUM> becomes 2 and <MAX> becomes 4; the main phase has no count to
// show.
std::string MissionObjectivePowerCorePrimary::GetUIMissionProgress() {
    if (missionPhase == MissionPhase::DestroyMainCore)
        return engine::Localization::Get("ObjectiveProgress/InProgress");
    std::string text = engine::Localization::Get("ObjectiveProgress/CouplingsDestroyed");
    text = engine::ReplaceAll(std::move(text), "<NUM>", std::to_string(numWeakSpotsDestroyed));
    return engine::ReplaceAll(std::move(text), "<MAX>", std::to_string(kWeakSpotCount));
}

std::string MissionObjectivePowerCorePrimary::GetUIStatusUpdate() {
    return missionPhase == MissionPhase::DestroyMainCore ? GetUIMissionName() : GetUIMissionProgress();
}

// Kills are judged by the current phase. The fourth coupling only raises the count, since
// TurnComplete switches the phase, so a core killed before that switch does not finish the
// objective.
void MissionObjectivePowerCorePrimary::CharacterKilled(CharacterStateControl* character) {
    if (missionPhase == MissionPhase::DestroyWeakSpots) {
        if (!dynamic_cast<PowerCoreWeakSpotStateControl*>(character)) return;
        ++numWeakSpotsDestroyed;
        if (LevelRenderPowerCore* render = PowerCoreRender()) render->WeakSpotDestroyed(character);
        return;
    }
    if (dynamic_cast<PowerCoreStateControl*>(character)) CoreDestroyed();
}

void MissionObjectivePowerCorePrimary::CoreDestroyed() {
    // Set first, so CheckIsCompleted answers true whichever of the optional scene parts below are
    // present.
    isCompleted = true;
    if (LevelRenderPowerCore* render = PowerCoreRender()) {
        render->DeactivatePowerCoreFX();
        render->ExplodeLevel();
    }
    // The avatars are gathered once, before anything is hidden, and the same list serves both the
    // hiding here and the silencing at the end.
    std::vector<Character*> avatars;
    for (CharacterStateControl* c : TurnListOf<CharacterStateControl>())
        if (auto* avatar = dynamic_cast<Character*>(c->characterModelRef.get())) avatars.push_back(avatar);
    for (Character* avatar : avatars) avatar->HideInstant();
    if (EnvironmentEffects* env = EnvironmentEffects::instance())
        if (env->activeObjectFX) env->activeObjectFX->Deactivate();
    if (CameraAnimControl* camera = CameraAnimControl::instance()) camera->EndJitter();
    if (PickupControl* pickups = PickupControl::instance()) {
        pickups->ClearAllPickupsImmediately();
        // Clearing removes only what lies there now; the lock stops new pickups from appearing
        // afterwards.
        pickups->lockPickupSpawning = true;
    }
    // These loops include the exposed-core electricity that TurnComplete starts.
    for (const char* group : kStoppedSoundGroups) engine::Audio::StopAllOfSound(group);
    if (UITransitionGame* hud = UITransitionGame::instance()) hud->Deactivate();
    if (LevelControl* level = gameObject()->GetComponentInParent<LevelControl>())
        level->manualActivatePlayerInfo = true;
    for (Character* avatar : avatars) avatar->SuppressAllSFX();
}

void MissionObjectivePowerCorePrimary::TurnComplete() {
    // Waits for the turn's end, so all kills of the turn are counted first. The phase test lets
    // the switch happen once: with three couplings broken it returns here, with four it goes on,
    // and in later turns the phase has already changed.
    if (missionPhase != MissionPhase::DestroyWeakSpots || numWeakSpotsDestroyed < kWeakSpotCount) return;
    // From here on CharacterKilled looks for the core, RoundComplete marks it, and the mission
    // texts change.
    missionPhase = MissionPhase::DestroyMainCore;
    if (LevelRenderPowerCore* render = PowerCoreRender()) render->ActivatePowerCoreFX();
    engine::Audio::PlaySound("PowerCore_Machinery", 1.0f, std::nullopt, 0.33f);
    engine::Audio::PlaySound("PowerCore_Flare");
    engine::Audio::PlaySound("PowerCore_Exposed_Electricity");
    // Runs until CoreDestroyed calls EndJitter.
    if (CameraAnimControl* camera = CameraAnimControl::instance()) camera->StartJitter();
    // The follow-up activity is handed to the session's turn-complete activities and not run here;
    // without one assigned the switch still goes through.
    if (LevelSession* session = LevelSession::instance(); session && destroyedWeakSpotsActivity)
        session->RegisterTurnCompleteActivity(destroyedWeakSpotsActivity.get());
    // Done only at the switch, so the core is not made hostile by this objective while couplings
    // remain.
    for (PowerCoreStateControl* core : TurnListOf<PowerCoreStateControl>()) core->SetAsHostile();
}

void MissionObjectivePowerCorePrimary::RoundComplete() {
    if (missionPhase == MissionPhase::DestroyWeakSpots) {
        // Markers are staggered by a tenth of a second: four remaining couplings get delays of
        // 2.0, 2.1, 2.2 and 2.3 seconds.
        float delay = 2.0f;
        for (PowerCoreWeakSpotStateControl* spot : TurnListOf<PowerCoreWeakSpotStateControl>()) {
            ShowMarker(spot, delay);
            delay += 0.1f;
        }
        return;
    }
    // The core gets its marker again after each round of the second phase.
    for (PowerCoreStateControl* core : TurnListOf<PowerCoreStateControl>()) ShowMarker(core, 2.0f);
}

VQZ_COMPONENT(MissionObjectivePowerCorePrimary, game::MissionObjective) {
    VQZ_FIELDS(r, destroyedWeakSpotsActivity, missionPhase, isCompleted, isFailed, numWeakSpotsDestroyed);
}

}  // namespace game
