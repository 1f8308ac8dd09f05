// The state-setting activities: who each one touches and what it changes.
#include "level/scripted/LevelActivityStateSetters.h"

#include <algorithm>
#include <cctype>

#include "avatars/Character.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "enemies/PotPlantStateControl.h"
#include "enemies/StoryEnemyKinds.h"
#include "enemies/TurretStateControl.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "items/Collectible.h"
#include "level/LevelControlSpecialData.h"
#include "level/TurnLoop.h"
#include "powers/SpecialJusticePowers.h"
#include "powers/SpecialPower.h"
#include "save/SaveControl.h"

namespace game {

namespace {

// Builds a new list on each call, in turn-list order. The cast drops entries that are not heroes,
// and with no session the list is empty, so the callers' loops do nothing. The raw pointers own
// nothing, so use them before the first wait, as the callers below do.
std::vector<PlayerStateControl*> Players() {
    std::vector<PlayerStateControl*> players;
    if (LevelSession* session = LevelSession::instance())
        for (const auto& c : session->characterTurnList)
            if (auto* p = dynamic_cast<PlayerStateControl*>(c.get())) players.push_back(p);
    return players;
}

// Copies the enabled objects into a list of its own, so a caller may create scene objects while
// looping over it. Objects inactive at the moment of the call are left out and are not picked up
// later.
template <typename T>
std::vector<T*> InScene() {
    std::vector<T*> found;
    for (T* c : engine::World::Current().FindObjectsOfType<T>())
        if (c->isActiveAndEnabled()) found.push_back(c);
    return found;
}

}  // namespace

// ---- Health ----

int LevelActivitySetHealth::HealthFor(int currentMaxHealth) const {
    // The percentage is a fraction of the maximum: 0.25 with a maximum of 12 gives 3. The fixed
    // value ignores the maximum and is returned without clamping.
    if (!setAtPercentage) return setToHealth;
    return engine::Mathf::RoundToInt(static_cast<double>(percentage) * currentMaxHealth);
}

engine::Routine LevelActivitySetHealth::StartActivity() {
    for (PlayerStateControl* p : Players()) {
        if (p->playerType != player) continue;
        // Started as a separate routine, so the activity ends a frame later instead of waiting for
        // the banner. The feedback waits at least a second before it shows anything, so the new
        // health is already set by then.
        StartRoutine(ShowInjuredFeedback(p));
        p->SetHealth(HealthFor(p->currMaxHealth()));
    }
    co_await engine::NextFrame{};
}

engine::Routine LevelActivitySetHealth::ShowInjuredFeedback(engine::Ref<PlayerStateControl> target) {
    // Looks the figure up again at each use, because it or the hero may disappear during the
    // waits.
    auto avatar = [&]() -> Character* {
        return target ? dynamic_cast<Character*>(target->characterModelRef.get()) : nullptr;
    };
    // A missing figure also ends the wait; otherwise the routine would poll forever for a spawn
    // animation that cannot come.
    engine::WaitUntil spawned{[&] { return !avatar() || avatar()->hasAlreadyPlayedSpawnAnims; }};
    co_await spawned;
    co_await engine::WaitSeconds{1.0f};
    if (!target) co_return;
    std::string text = engine::Localization::Get("UI/Injured");
    // Taking unsigned char keeps toupper defined for bytes that would be negative as plain char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char ch) { return std::toupper(ch); });
    target->ShowBanner(text, false);
    co_await engine::WaitSeconds{0.25f};
    // The banner needs only the hero, while the flinch also needs a figure with an animator, so it
    // is checked separately.
    if (Character* a = avatar(); a && a->animator) a->animator->CrossFadeInFixedTime("Damage", 0.1f);
    co_await engine::NextFrame{};
}

// ---- Save keys ----

engine::Routine LevelActivitySetSaveData::StartActivity() {
    SaveControl* save = SaveControl::instance();
    if (!save) co_return;
    // Entries are written in list order, strings first, then bools, then ints.
    for (const auto& e : stringData) save->SetString(e.key, e.value);
    for (const auto& e : boolData) save->SetBool(e.key, e.value);
    for (const auto& e : intData) save->SetInt(e.key, e.value);
    co_return;
}

// ---- Powers ----

engine::Routine LevelActivityChargePowers::StartActivity() {
    for (PlayerStateControl* p : Players()) {
        if (p->playerType != player) continue;
        // Empty slots are skipped, and Justice powers stay as they are unless justiceToo is set.
        for (const auto& power : p->specialPowers())
            if (power && (justiceToo || power->powerType != SpecialType::Justice)) power->SetReadyInstantly();
        // Only the first hero of the chosen type is charged, whereas LevelActivitySetHealth goes
        // on to every match.
        break;
    }
    co_await engine::NextFrame{};
}

engine::Routine LevelActivityRevokeJusticePowers::StartActivity() {
    for (PlayerStateControl* p : Players())
        for (const auto& power : p->specialPowers()) {
            // Justice powers are recognised here by class, not by powerType as in
            // LevelActivityChargePowers, so a new class has to be added to this test to be
            // revoked. An empty slot gives null, which fails every cast.
            SpecialPower* sp = power.get();
            if (dynamic_cast<SpecialBladesOfJustice*>(sp) || dynamic_cast<SpecialOrbitalStrike*>(sp) ||
                dynamic_cast<SpecialWormHole*>(sp) || dynamic_cast<SpecialSurge*>(sp))
                sp->disabledByLevelActivity = true;
        }
    co_await engine::NextFrame{};
}

// ---- What enemies attack ----

engine::Routine LevelActivitySetPotPlantsAsAttackTargets::StartActivity() {
    // Both flags change together, so a plant that becomes a target also stops being invincible.
    for (PotPlantStateControl* plant : InScene<PotPlantStateControl>()) {
        plant->enemiesTryToAttack = true;
        plant->invincible = false;
    }
    co_await engine::NextFrame{};
}

engine::Routine LevelActivitySetTurretsAttackAnything::StartActivity() {
    // A round count of 0 means the first round is still running. At 0 the change is put off; at 3,
    // say, it is made at once.
    if (RoundCount() != 0) {
        Apply();
    } else if (gameObject()->activeInHierarchy()) {
        StartRoutine(ApplyAfterFirstRound(), "ApplyAfterFirstRound");
    }
    co_await engine::NextFrame{};
}

engine::Routine LevelActivitySetTurretsAttackAnything::ApplyAfterFirstRound() {
    // Checked repeatedly until the count leaves 0, then Apply runs once for this routine.
    engine::WaitUntil roundOver{[] { return RoundCount() != 0; }};
    co_await roundOver;
    Apply();
}

void LevelActivitySetTurretsAttackAnything::Apply() {
    // Set before the search, so applied() reports true even when the scene holds no active turret.
    hasApplied = true;
    for (TurretStateControl* turret : InScene<TurretStateControl>()) {
        turret->SetAttacksAnything();
        CharacterView* view = turret->characterModelRef.get();
        // Targeting has already been switched by now; a missing effect or figure only costs the
        // turret its visual.
        if (!fritzFXRef || !view) continue;
        engine::SceneObject* point = view->preferredAttackTransform().gameObject();
        engine::SceneObject* copy = engine::Instantiate(fritzFXRef.get(), point);
        if (!copy) continue;
        // The copy is parented to the attack point, so a zero local offset and no local rotation
        // place it exactly there.
        copy->transform().SetLocalPosition(engine::Vec3::zero());
        copy->transform().SetLocalRotation(engine::Quat::identity());
        if (auto* trigger = copy->GetComponent<TriggerStandard>()) trigger->Activate();
    }
}

// ---- The engine avatars' alert ----

void LevelActivityAvatarsAlertOnCombat::CharacterDamaged(CharacterStateControl*, engine::Component*) {
    // Damage to any character counts, since both arguments are ignored.
    if (hasBeenRun || !gameObject()->activeInHierarchy()) return;
    // Set before the routine starts, so a second hit arriving straight afterwards cannot start it
    // again.
    hasBeenRun = true;
    StartRoutine(StartActivity());
}

engine::Routine LevelActivityAvatarsAlertOnCombat::StartActivity() {
    // Repeated here because the activity can also be run directly, and later damage must then not
    // run it again.
    hasBeenRun = true;
    if (LevelSession* session = LevelSession::instance()) {
        // Loops over a copy, so a change to the session's turn list during SetAttackMode cannot
        // invalidate the iteration.
        std::vector<engine::Ref<CharacterStateControl>> list = session->characterTurnList;
        for (const auto& c : list)
            if (auto* avatar = dynamic_cast<EnemyEngineAvatarStateControl*>(c.get());
                avatar && avatar->characterType == CharacterType::Engine_Avatar)
                avatar->SetAttackMode();
        // The loop above reaches only avatars already in the turn list; this clears the
        // passive-spawn setting in the level's data as well.
        if (TurnLoop* loop = TurnLoop::instance())
            if (auto* data = loop->GetComponent<LevelControlSpecialData>()) data->avatarsSpawnPassive = false;
    }
    co_await engine::NextFrame{};
}

// ---- Tiles ----

engine::Routine LevelActivityModifyTiles::StartActivity() {
    // Set before the checks, so a run that exits for lack of a tag or a board still counts as run.
    hasBeenRun = true;
    if (tileTag.empty()) {
        engine::Log::Warning("LevelActivityModifyTiles needs a tag to use, exiting");
        co_return;
    }
    GameField* board = GameField::instance();
    if (!board) co_return;
    // Tiles are gathered before any is changed, and held as references because the changes are
    // spread over time and a tile may go meanwhile.
    std::vector<engine::Ref<FieldElement>> tagged;
    for (int row = 0; row < board->GameFieldRows(); ++row)
        for (int col = 0; col < board->GameFieldCols(); ++col) {
            // The column comes first in GetElement, although the scan goes row by row; that scan
            // also sets the order in which the tiles change.
            FieldElement* tile = board->GetElement(col, row);
            if (!tile || !tile->GetCollectible()) continue;
            if (std::find(tile->tags.begin(), tile->tags.end(), tileTag) != tile->tags.end())
                tagged.emplace_back(tile);
        }
    for (const auto& tile : tagged) {
        if (!tile) continue;
        // Fetched again because the collectible seen during the scan may be gone after the waits.
        // The pause follows either way: eight surviving tiles take 2 seconds.
        if (Collectible* collectible = tile->GetCollectible()) collectible->Spawn(tileType, 0.0f);
        co_await engine::WaitSeconds{kTileSeconds};
    }
}

// ---- The level render's scripted effect ----

void LevelActivityTriggerRenderOnTypeKilled::CharacterKilled(CharacterStateControl* character) {
    if (!character || character->characterType != characterType) return;
    LevelSession* session = LevelSession::instance();
    // There is no once-only guard, so each kill of the chosen type activates the trigger again.
    if (TriggerStandard* trigger = session ? session->LevelRenderCustomTrigger() : nullptr)
        trigger->Activate();
}

VQZ_COMPONENT(LevelActivitySetHealth, game::LevelActivity) {
    VQZ_FIELDS(r, player, setToHealth, setAtPercentage, percentage);
}
VQZ_COMPONENT(LevelActivitySetSaveData, game::LevelActivity) {
    VQZ_FIELDS(r, stringData, boolData, intData);
}
VQZ_COMPONENT(LevelActivityChargePowers, game::LevelActivity) {
    VQZ_FIELDS(r, justiceToo, player);
}
VQZ_COMPONENT(LevelActivityRevokeJusticePowers, game::LevelActivity) {}
VQZ_COMPONENT(LevelActivitySetPotPlantsAsAttackTargets, game::LevelActivity) {}
VQZ_COMPONENT(LevelActivitySetTurretsAttackAnything, game::LevelActivity) {
    VQZ_FIELDS(r, fritzFXRef);
}
// Because hasBeenRun is a listed field, an activity loaded with it set to true ignores damage from
// the start.
VQZ_COMPONENT(LevelActivityAvatarsAlertOnCombat, game::LevelActivity) {
    VQZ_FIELDS(r, hasBeenRun);
}
VQZ_COMPONENT(LevelActivityModifyTiles, game::LevelActivityOnTurn) {
    VQZ_FIELDS(r, tileTag, tileType);
}
VQZ_COMPONENT(LevelActivityTriggerRenderOnTypeKilled, game::LevelActivity) {
    VQZ_FIELDS(r, characterType);
}

}  // namespace game
