// The scene-changing story activities: their checks and sequences.
#include "level/scripted/LevelActivitySceneChanges.h"

#include "avatars/Character.h"
#include "avatars/Zombies.h"
#include "board/EnvironmentEffects.h"
#include "board/FieldElement.h"
#include "board/FloorPiece.h"
#include "board/GameField.h"
#include "board/triggers/TriggerActiveObject.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "enemies/ReactorPoleStateControl.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "items/CollectibleControl.h"
#include "items/PickupControl.h"
#include "level/EnvironmentControl.h"
#include "level/LevelControl.h"
#include "level/LevelRenderVariants.h"
#include "level/MasterControl.h"
#include "level/scripted/LevelActivityArrivals.h"
#include "level/scripted/LevelActivityOffscreenSniper.h"
#include "scripting/StoryBlocks.h"

namespace game {

namespace {

// Returns null without an environment. The callers pass the result to dynamic_cast, which yields
// null for null, so missing scenery and the wrong kind of scenery are handled alike.
LevelRender* CurrentLevelRender() {
    EnvironmentControl* environment = EnvironmentControl::instance();
    return environment ? environment->levelRender.get() : nullptr;
}

}  // namespace

// ---- The engine-entry crystal ----

bool LevelActivityEngineEntryCrystal::CheckMidLevelActivation() {
    // Chooses the step that StartActivity will run. With the defaults, round 6 selects the crystal
    // and round 7 selects Seven. The rounds are compared for equality, so a step whose round
    // passes without this check is not caught up later. If both rounds are set to the same number,
    // the crystal goes first and the next check in that round selects Seven.
    const int round = RoundCount();
    if (!crystalHandled && round == roundAppears) {
        state = ActivateState::ShowCrystal;
        return true;
    }
    if (!sevenHandled && round == roundDisappears) {
        state = ActivateState::SpawnSeven;
        return true;
    }
    return false;
}

engine::Routine LevelActivityEngineEntryCrystal::StartActivity() {
    // Started without the check (from a list that is not asked), the crystal is skipped and Seven comes.
    if ((state == ActivateState::Undefined || state == ActivateState::SpawnSeven) && !sevenHandled) {
        // Set before the first wait, so a check made while the sequence is still playing does not
        // select Seven a second time. The crystal's flag below works the same way.
        sevenHandled = true;
        co_await SpawnSeven();
    } else if (state == ActivateState::ShowCrystal && !crystalHandled) {
        crystalHandled = true;
        co_await ShowCrystal();
    }
}

engine::Routine LevelActivityEngineEntryCrystal::ShowCrystal() {
    // The activity may be destroyed while the routine is suspended, so this reference is tested
    // after the waits before members are touched again.
    engine::Ref<LevelActivityEngineEntryCrystal> self(this);
    co_await engine::WaitSeconds{0.5f};
    if (!self) co_return;
    if (TriggerStandard* crystal = crystalTrigger.get()) crystal->Activate();
    co_await engine::WaitSeconds{2.0f};
    if (!self) co_return;
    co_await PlayConversationAndWait(cystalSpawnID, 0.0f);
}

engine::Routine LevelActivityEngineEntryCrystal::SpawnSeven() {
    engine::Ref<LevelActivityEngineEntryCrystal> self(this);
    story::SceneTrigger();
    co_await engine::WaitSeconds{0.1f};
    if (!self) co_return;
    if (TriggerStandard* crystal = crystalTrigger.get()) crystal->Deactivate();
    GameField* board = GameField::instance();
    // The tile tagged for Seven is preferred, and a tile fit for a pickup is the fallback. Without
    // a board both lookups are skipped and the warning below is logged.
    FieldElement* tile = board ? board->FindFieldElementWithTag("Seven", true) : nullptr;
    if (!tile && board) tile = board->FindFieldElementForPickup();
    if (tile) {
        // A Seven already placed in the scene is used as he is. Otherwise one is instantiated and
        // kept in the field, and if that fails the field stays empty and the party is unchanged.
        if (!sevenStateControl)
            if (LevelSession* session = LevelSession::instance())
                sevenStateControl = session->InstantiatePlayer(PlayerType::Seven);
        if (PlayerStateControl* seven = sevenStateControl.get()) {
            // Switched on before he is placed, since a Seven taken from the scene waits there
            // inactive.
            seven->gameObject()->SetActive(true);
            co_await PlaceArrivingPlayer(engine::Ref<PlayerStateControl>(seven),
                                         engine::Ref<FieldElement>(tile));
        } else {
            engine::Log::Warning("{}: Seven has no template to join from; the party stays as it is.",
                                 gameObject()->name);
        }
    } else {
        engine::Log::Warning("{}: no tile for Seven to join on; the party stays as it is.",
                             gameObject()->name);
    }
    if (!self) co_return;
    // The pause and the conversation follow even when Seven could not be placed, so the story goes
    // on without him.
    co_await engine::WaitSeconds{5.0f};
    if (!self) co_return;
    co_await PlayConversationAndWait(sevenSpawnID, 0.0f);
    if (!self) co_return;
    co_await engine::WaitSeconds{1.0f};
}

// ---- The platform collapse ----

engine::Routine LevelActivityCollapsePlatform::StartActivity() {
    engine::Ref<LevelActivityCollapsePlatform> self(this);
    // Tested before anything is changed: in any other scenery the activity ends here with the
    // exits, snipers and pickups untouched.
    auto* render = dynamic_cast<LevelRenderCoreEntryExplode*>(CurrentLevelRender());
    if (!render) {
        engine::Log::Error("{}: the platforms can only collapse in the core entry's scenery; nothing falls.",
                           gameObject()->name);
        co_return;
    }
    if (GameField* board = GameField::instance()) board->HideExitPoints();
    if (EnvironmentEffects* effects = EnvironmentEffects::instance())
        if (TriggerActiveObject* active = effects->activeObjectFX.get()) active->Deactivate();
    // Snipers under the level's object are shut down first, inactive ones included, so that none
    // marks a new hero while the platforms fall.
    MasterControl* master = MasterControl::instance();
    if (LevelControl* level = master ? master->currLevelControl.get() : nullptr)
        for (LevelActivityOffscreenSniper* sniper :
             level->gameObject()->GetComponentsInChildren<LevelActivityOffscreenSniper>(true))
            sniper->Deactivate();
    if (CollectibleControl* collectibles = CollectibleControl::instance())
        co_await collectibles->TurnOffGridInSequence();
    if (!self) co_return;
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    // Set before the collapse and not switched back by this routine.
    if (EnvironmentControl* environment = EnvironmentControl::instance())
        environment->disableFieldGridFlash = true;
    // Looked up again because the scenery may have changed during the waits, and the raw pointer
    // taken above would not show it. If it is gone, nothing collapses but the characters are still
    // killed.
    render = dynamic_cast<LevelRenderCoreEntryExplode*>(CurrentLevelRender());
    if (render) render->CollapsePlatform();
    if (PickupControl* pickups = PickupControl::instance()) pickups->ClearAllPickupsImmediately();
    // Works on a copy of the turn list, so kills that change the list cannot disturb the loop. The
    // list is not filtered by side: heroes and enemies fall alike.
    std::vector<engine::Ref<CharacterStateControl>> everyone;
    if (LevelSession* session = LevelSession::instance()) everyone = session->characterTurnList;
    for (const auto& c : everyone) {
        auto* avatar = c ? dynamic_cast<Character*>(c->characterModelRef.get()) : nullptr;
        if (!avatar) continue;
        // An avatar without a ragdoll is attached to the platform beneath it, so it goes down with
        // that platform. The true argument keeps its world position, so it does not jump when
        // attached. Avatars with a ragdoll stay unattached.
        if (avatar->ragDollResource.empty() && render)
            if (engine::SceneObject* platform = render->GetPlatformForObjectInWorld(avatar->transform()))
                avatar->transform().SetParent(platform, true);
        // Has to come before Killed, which would otherwise start the slicer's special death
        // effects.
        if (auto* slicer = dynamic_cast<ZombieSlicer*>(avatar)) slicer->disableSpecialDeathFX = true;
        if (FieldElement* tile = c->characterFieldElement.get())
            if (FloorPiece* floor = tile->floorPieceRef.get()) floor->SetHideItemOnMeIndicator(true);
        avatar->DeactivateAndDisableUI();
        // The first argument is a point in the world, (0, 0, 9), shared by the whole loop, so the
        // characters are all pushed away from the same place.
        avatar->Killed(engine::Vec3(0.0f, 0.0f, kKillerZ), SpecialDeathType::None);
        avatar->rotatesWhenMoving = false;
    }
    // Holds the activity open for six seconds while the fall plays out.
    co_await engine::WaitSeconds{kFallSeconds};
}

// ---- The reactor's introduction ----

engine::Routine LevelActivityReactorIntro::StartActivity() {
    engine::Ref<LevelActivityReactorIntro> self(this);
    // Set before the first wait, so the activity counts as run from the moment it starts, not from
    // its end.
    hasBeenRun = true;
    co_await PlayConversationAndWait(conversationPreFX, 0.0f);
    if (!self) co_return;
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    story::SceneTrigger();
    // Reaches the poles that are in the turn list at this moment, between the two conversations;
    // other characters are passed over.
    if (LevelSession* session = LevelSession::instance())
        for (const auto& c : session->characterTurnList)
            if (auto* pole = dynamic_cast<ReactorPoleStateControl*>(c.get())) pole->ElectricFieldOn();
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    co_await PlayConversationAndWait(conversationPostFX, 0.0f);
}

// ---- The locked sphere's force field ----

engine::Routine LevelActivityActivateForceField::StartActivity() {
    engine::Ref<LevelActivityActivateForceField> self(this);
    co_await engine::WaitSeconds{0.5f};
    if (!self) co_return;
    co_await PlayConversationAndWait(convoPre, 0.0f);
    if (!self) co_return;
    // In other scenery the field and its sounds are left out, and the two conversations still play
    // one after the other.
    if (auto* sphere = dynamic_cast<LevelRenderLockedSphere*>(CurrentLevelRender())) {
        engine::Ref<LevelRenderLockedSphere> look(sphere);
        co_await engine::WaitSeconds{0.75f};
        // If the scenery disappears during this wait, the activity ends without the closing
        // conversation, unlike the case where it was not there to begin with.
        if (!self || !look) co_return;
        // Both sounds start before the field's routine is awaited; placed after it, they would be
        // heard once the field was already up.
        engine::Audio::PlaySound("PowerCore_Exposed_Electricity");
        engine::Audio::PlaySound("ShockPathActivate");
        co_await look->ActivateForceFieldRoutine();
        if (!self) co_return;
        co_await engine::WaitSeconds{2.0f};
        if (!self) co_return;
    }
    co_await PlayConversationAndWait(convoPost, 0.0f);
    if (!self) co_return;
    co_await engine::WaitSeconds{0.5f};
}

VQZ_COMPONENT(LevelActivityEngineEntryCrystal, game::LevelActivity) {
    // The state and the two handled flags are not listed, so they begin as Undefined and false and
    // are changed by the check and the sequences.
    VQZ_FIELDS(r, cystalSpawnID, sevenSpawnID, crystalTrigger, roundAppears, roundDisappears,
               sevenStateControl);
}
// Nothing to register: the push point and the fall time are compile-time constants.
VQZ_COMPONENT(LevelActivityCollapsePlatform, game::LevelActivity) {}
VQZ_COMPONENT(LevelActivityReactorIntro, game::LevelActivityOnTurn) {
    VQZ_FIELDS(r, conversationPreFX, conversationPostFX);
}
VQZ_COMPONENT(LevelActivityActivateForceField, game::LevelActivity) {
    VQZ_FIELDS(r, convoPre, convoPost);
}

}  // namespace game
