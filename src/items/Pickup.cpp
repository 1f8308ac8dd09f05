// Pickup: placing, arriving, collecting and returning pickups.
#include "items/Pickup.h"

#include <cmath>

#include "board/EnvironmentEffects.h"
#include "board/FieldElement.h"
#include "board/Utilities.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/EnemyStateControl.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "items/PickupControl.h"
#include "items/TriggerPickupAutoCollect.h"
#include "save/ZQAchievements.h"
#include "ui/screens/EaseHelper.h"

namespace game {

// The rest scale is read once only. The animations below change the scale, so reading it again on
// a later run could take a half-grown size for the normal one. Arrivals start at a fifth of it: a
// base of 1.5 starts at 0.3.
void Pickup::Awake() {
    if (!m_scalesTaken) {
        m_scalesTaken = true;
        renderRootBaseScale = RenderRootObject()->transform().localScale();
        renderRootSpawnScale = renderRootBaseScale * 0.2f;
    }
    // A fresh pickup stays invisible until it arrives on its tile.
    SetRenderState(false);
}

// Keeps the session it subscribed to, so that OnDisable removes the handler from that same one
// even if the current instance has changed since. Without a session, no turns are counted.
void Pickup::OnEnable() {
    if (LevelSession* loop = LevelSession::instance()) {
        m_turnLoop = loop;
        m_turnHandler = loop->turnStartedEvents.Add(this, &Pickup::CharacterTurnStarts);
    }
}

void Pickup::OnDisable() {
    if (LevelSession* loop = m_turnLoop.get()) loop->turnStartedEvents.Remove(m_turnHandler);
    m_turnLoop.Reset();
    m_turnHandler = 0;
}

// Only turns of player characters shorten the countdown. The count also falls while no countdown
// runs, which does no harm because StartVanishingCountdown sets it afresh.
void Pickup::CharacterTurnStarts(CharacterStateControl* stateControl) {
    if (dynamic_cast<PlayerStateControl*>(stateControl)) --autoDestructCount;
}

// The count is set before the routine starts, as the routine acts on it at once and an old value
// of 0 would make the pickup vanish immediately.
void Pickup::StartVanishingCountdown() {
    if (!autoDestruct) return;
    autoDestructCount = autoDestructTime;
    StartRoutine(AutoDestructRoutine(), "AutoDestructRoutine");
}

// Polls the count that the turn handler lowers: at 2 or more it waits, at 1 it flashes, at 0 or
// below the pickup vanishes. With autoDestructTime 3, the first player turn changes nothing
// visible, the second starts the flashing and the third removes the pickup. Collecting it clears
// m_isActive and ends the loop.
engine::Routine Pickup::AutoDestructRoutine() {
    constexpr float kFlashSeconds = 0.5f;
    constexpr float kFlashGrowth = 0.35f;  // the flash swells the pickup by this share at its height
    while (m_isActive) {
        if (autoDestructCount >= 2) {
            co_await engine::NextFrame{};
            continue;
        }
        if (autoDestructCount == 1) {
            engine::Ref<engine::SceneObject> root(RenderRootObject());
            for (float progress = 0.0f; progress < 1.0f && m_isActive && root;
                 progress += engine::Time::deltaTime() / kFlashSeconds) {
                // Without a curve, half a sine wave is used: the scale is 1 at the start, 1.35
                // times the base halfway through and 1 again at the end.
                const float factor = flashPickupCurve.keys.empty()
                                         ? 1.0f + kFlashGrowth * std::sin(progress * 3.14159265f)
                                         : flashPickupCurve.Evaluate(progress);
                root->transform().SetLocalScale(renderRootBaseScale * factor);
                co_await engine::NextFrame{};
            }
            // The loop stops before progress 1 is drawn, and also when the pickup goes inactive in
            // mid-flash, so the normal size is put back here.
            if (root) root->transform().SetLocalScale(renderRootBaseScale);
            // Guarantees a pause in every pass. If the root were gone, the flash loop would not
            // run at all and the outer loop would spin within a single frame.
            co_await engine::NextFrame{};
            continue;
        }
        // Cleared before the effect plays, so a flight in AutoCollectMoveTo gives up instead of
        // collecting a pickup that is already vanishing.
        m_isActive = false;
        SetRenderState(false);
        engine::Ref<TriggerStandard> effect = spawnFXTrigger;
        if (playSpawnFXOnAutoDestruct && effect) {
            const engine::Vec3 here = transform().position();
            PlayTriggerAt(effect.get(), &here);
            // The routine holds its own reference to the effect, and the wait also ends if the
            // effect is destroyed, so the pickup is still returned.
            engine::WaitUntil finished{[effect] { return !effect || !effect->isActivated; }};
            co_await finished;
        }
        DestroyMe();
        co_return;
    }
}

// Accepts a missing trigger, so callers need not test for one. The position is set before
// activation so the effect starts in the right place; without a position it is centred on its
// parent.
void Pickup::PlayTriggerAt(TriggerStandard* trigger, const engine::Vec3* worldPosition) {
    if (!trigger) return;
    if (worldPosition)
        trigger->transform().SetPosition(*worldPosition);
    else
        trigger->transform().SetLocalPosition(engine::Vec3(0, 0, 0));
    trigger->Activate();
}

void Pickup::ZeroLocalPosition(TriggerStandard* trigger) {
    if (trigger) trigger->transform().SetLocalPosition(engine::Vec3(0, 0, 0));
}

// Never null: a pickup without a render root stands in for itself. Hide, Show and ArriveFrom
// compare the result with gameObject() to leave such a pickup alone.
engine::SceneObject* Pickup::RenderRootObject() {
    engine::SceneObject* root = renderRoot.get();
    return root ? root : gameObject();
}

// Renderers tagged "Ignore" keep whatever state they have.
void Pickup::SetRenderState(bool rendersOn) {
    for (engine::Renderer* r : gameObject()->GetComponentsInChildren<engine::Renderer>(true))
        if (r->gameObject()->tag != "Ignore") r->SetEnabled(rendersOn);
}

// The start point is read before the other Spawn places the pickup on the tile. Without a tile it
// is the pickup's present position.
void Pickup::Spawn(FieldElement* tile, float /*delay*/) {
    engine::Vec3 from = tile ? tile->transform().position() : transform().position();
    Spawn(tile, from, 0.0f, true);
}

// Makes the pickup count as present at once: it is registered, on its tile and active before the
// delay or the arrival has passed, so it can be collected while still invisible or in flight.
void Pickup::Spawn(FieldElement* tile, engine::Vec3 fromPosition, float delay, bool doFX) {
    if (PickupControl* control = PickupControl::instance()) control->RegisterActivePickup(this);
    fieldElement = tile;
    if (tile) tile->PlacePickup(this);
    m_isActive = true;
    // PlayTriggerAt may have left these effects at a world position in an earlier use, so they are
    // centred on their parents again.
    ZeroLocalPosition(spawnFXTrigger.get());
    ZeroLocalPosition(pickedUpTrigger.get());
    // Clears routines left from earlier, such as an arrival or countdown, which would otherwise
    // move or remove the pickup alongside the new ones.
    StopAllRoutines();
    StartRoutine(SpawnFromPositionRoutine(fromPosition, delay, doFX), "SpawnFromPositionRoutine");
}

// The pickup becomes visible only after the delay, and the vanishing countdown begins only once it
// has landed, so neither shortens the time it lies on the tile.
engine::Routine Pickup::SpawnFromPositionRoutine(engine::Vec3 fromPosition, float delay, bool doFX) {
    if (delay > 0) co_await engine::WaitSeconds{delay};
    if (doFX) PlayTriggerAt(spawnFXTrigger.get(), &fromPosition);
    SetRenderState(true);
    if (spawnFXParented) spawnFXParented->Activate();
    co_await ArriveFrom(fromPosition, kArrivalArcHeight);
    PlayTriggerAt(spawnCompleteTrigger.get(), nullptr);
    ZeroLocalPosition(pickedUpTrigger.get());
    if (!sfxSpawn.empty()) engine::Audio::PlaySound3DAtPosition(sfxSpawn, transform().position());
    StartVanishingCountdown();
}

// For a pickup that goes straight from a crate to a character. Unlike Spawn, it places nothing on
// a tile and does not register the pickup.
void Pickup::SpawnForCratePickup(FieldElement* startElement, CharacterStateControl* receivingCharacter) {
    StartRoutine(
        SpawnFromCrateRoutine(engine::Ref<FieldElement>(startElement),
                              engine::Ref<CharacterStateControl>(receivingCharacter), kCrateDelaySeconds),
        "SpawnFromCrateRoutine");
}

// Both ends are held as references because either may disappear during the delay or the flight;
// they are tested again after each.
engine::Routine Pickup::SpawnFromCrateRoutine(engine::Ref<FieldElement> startElement,
                                              engine::Ref<CharacterStateControl> pickupCharacter,
                                              float delay) {
    if (delay > 0) co_await engine::WaitSeconds{delay};
    if (!startElement || !pickupCharacter) co_return;
    engine::Transform* locator = startElement->GetLocator();
    const engine::Vec3 source = locator ? locator->position() : startElement->transform().position();
    PlayTriggerAt(spawnFXTrigger.get(), &source);
    SetRenderState(true);
    if (spawnFXParented) spawnFXParented->Activate();
    CharacterView* avatar = pickupCharacter->characterModelRef.get();
    // The target is fixed when the flight starts: a character who moves meanwhile is not followed,
    // unlike in AutoCollectMoveTo.
    const engine::Vec3 target = avatar ? avatar->transform().position() : transform().position();
    // The whole pickup flies: it lies on no tile whose stacked place it could lose.
    for (float progress = 0.0f; progress < 1.0f; progress += engine::Time::deltaTime() / kArrivalSeconds) {
        transform().SetPosition(Utilities::SampleParabola(source, target, kCrateArcHeight, progress));
        RenderRootObject()->transform().SetLocalScale(
            renderRootSpawnScale + (renderRootBaseScale - renderRootSpawnScale) * progress);
        co_await engine::NextFrame{};
    }
    // The loop ends without drawing progress 1, so the exact end position and size are set here.
    transform().SetPosition(target);
    RenderRootObject()->transform().SetLocalScale(renderRootBaseScale);
    if (!pickupCharacter) co_return;
    PlayTriggerAt(spawnCompleteTrigger.get(), &target);
    if (!sfxSpawn.empty()) engine::Audio::PlaySound3DAtPosition(sfxSpawn, target);
    if (pickedUpTrigger) pickedUpTrigger->transform().SetPosition(target);
    m_isActive = true;  // so the collection below is the one collection of this pickup
    PickedUp(pickupCharacter.get());
    co_await engine::NextFrame{};
}

// The flag is set even when the pickup is inactive and no routine can start. Hide and Show both
// watch it, so changing it ends the opposite animation without having to stop it by name.
void Pickup::HidePickup() {
    isHidden = true;
    if (gameObject()->activeInHierarchy()) StartRoutine(Hide(), "Hide");
}

void Pickup::ShowPickup() {
    isHidden = false;
    if (gameObject()->activeInHierarchy()) StartRoutine(Show(), "Show");
}

engine::Routine Pickup::Hide() {
    engine::SceneObject* root = RenderRootObject();
    if (root == gameObject()) co_return;  // the pickup itself is never switched off
    engine::Ref<engine::SceneObject> rootRef(root);
    // The end is tested inside the loop, so the root is switched off only if the pickup is still
    // meant to be hidden at that moment. At progress 0.4 the scale is 0.6.
    for (float progress = 0.0f; isHidden && rootRef; progress += engine::Time::deltaTime() / kHideSeconds) {
        if (progress >= 1.0f) {
            rootRef->transform().SetLocalScale(engine::Vec3(0, 0, 0));
            rootRef->SetActive(false);
            co_return;
        }
        rootRef->transform().SetLocalScale(engine::Vec3(1, 1, 1) * (1.0f - progress));
        co_await engine::NextFrame{};
    }
}

engine::Routine Pickup::Show() {
    engine::SceneObject* root = RenderRootObject();
    if (root == gameObject()) co_return;
    engine::Ref<engine::SceneObject> rootRef(root);
    // Hide switched the root off, so it has to be active again before the growth can be seen.
    rootRef->SetActive(true);
    for (float progress = 0.0f; !isHidden && rootRef; progress += engine::Time::deltaTime() / kHideSeconds) {
        if (progress >= 1.0f) {
            rootRef->transform().SetLocalScale(engine::Vec3(1, 1, 1));
            co_return;
        }
        rootRef->transform().SetLocalScale(engine::Vec3(1, 1, 1) * progress);
        co_await engine::NextFrame{};
    }
}

// Flies the whole pickup to the character and collects it there. Each wait gives others a chance
// to collect or remove the pickup, or the character to disappear, so all three conditions are
// tested again after every one.
engine::Routine Pickup::AutoCollectMoveTo(engine::Ref<CharacterStateControl> character, float delay,
                                          float speedScalar) {
    engine::Ref<Pickup> self(this);
    if (delay > 0) co_await engine::WaitSeconds{delay};
    if (!self || !character || !m_isActive) co_return;
    // Asked again each frame, so the flight follows a moving character. Without a model it gives
    // the pickup's own position, so the distance is zero.
    auto attackPoint = [&character, this]() {
        CharacterView* avatar = character ? character->characterModelRef.get() : nullptr;
        return avatar ? avatar->preferredAttackTransform().position() : transform().position();
    };
    if (EnvironmentEffects* env = EnvironmentEffects::instance()) {
        TriggerStandard* trail = env->GetPickupAutoCollectTrailFX();
        // This kind of trail is given the pickup itself; any other trigger is simply played where
        // the flight begins.
        if (auto* follower = dynamic_cast<TriggerPickupAutoCollect*>(trail))
            follower->Activate(this);
        else if (trail) {
            const engine::Vec3 here = transform().position();
            PlayTriggerAt(trail, &here);
        }
    }
    const engine::Vec3 start = transform().position();
    const float distance = engine::Vec3::Distance(attackPoint(), start);
    // The time grows with the distance measured at the start: 4 units at speed 2 take twice
    // kHarvestSecondsPerUnit. A scalar of zero or less counts as 1, which avoids dividing by it.
    const float duration = kHarvestSecondsPerUnit * distance / (speedScalar > 0 ? speedScalar : 1.0f);
    float progress = 0.0f;
    while (progress < 1.0f) {
        if (!self || !character || !m_isActive) co_return;
        const float eased =
            EaseHelper::GetTweenValue(0.0f, 1.0f, progress, EaseHelper::EaseType::easeInCirc, false);
        // Always interpolated from the fixed start to the latest target, so a moving target adds
        // no drift and the path still ends on it.
        transform().SetPosition(start + (attackPoint() - start) * eased);
        co_await engine::NextFrame{};
        // With no distance to cover the duration is 0, so the flight finishes after one frame
        // instead of dividing by zero.
        progress = duration > 0 ? progress + engine::Time::deltaTime() / duration : 1.0f;
    }
    if (!self || !character || !m_isActive) co_return;
    transform().SetPosition(attackPoint());
    co_await engine::NextFrame{};
    // Collected once: a pickup taken by someone else meanwhile is no longer active.
    if (self && character && m_isActive) PickedUp(character.get());
}

// Moves only the render root, while the pickup itself stays at its place on the tile.
engine::Routine Pickup::ArriveFrom(engine::Vec3 fromPosition, float arcHeight) {
    engine::SceneObject* root = RenderRootObject();
    // Without a render root of its own the pickup itself would fly off its stacked place.
    if (root == gameObject()) co_return;
    engine::Ref<engine::SceneObject> rootRef(root);
    // Must be read before the first move, as it is the offset the root returns to.
    const engine::Vec3 restLocal = root->transform().localPosition();
    float progress = 0.0f;
    while (progress < 1.0f) {
        if (!rootRef) co_return;
        // Worked out each frame from the pickup's present place, so the arc still lands correctly
        // if the pickup is shifted on its tile during the flight.
        const engine::Vec3 target = transform().TransformPoint(restLocal);
        rootRef->transform().SetPosition(
            Utilities::SampleParabola(fromPosition, target, arcHeight, progress));
        // Grows evenly from a fifth of the base size to all of it: halfway through, it stands at
        // 0.6 of the base.
        rootRef->transform().SetLocalScale(renderRootSpawnScale +
                                           (renderRootBaseScale - renderRootSpawnScale) * progress);
        co_await engine::NextFrame{};
        progress += engine::Time::deltaTime() / kArrivalSeconds;
    }
    if (!rootRef) co_return;
    rootRef->transform().SetLocalPosition(restLocal);
    rootRef->transform().SetLocalScale(renderRootBaseScale);
}

// Every "#" in the translated term becomes the amount: a term "# coins" with 5 gives "+5 coins".
std::string Pickup::AmountText(const char* term, int amount) {
    return "+" + engine::ReplaceAll(engine::Localization::Get(term), "#", std::to_string(amount));
}

// Falls back for a missing renderer and also for one with no height, so callers get a usable size
// as long as their fallback is one.
float Pickup::MeasureHeight(const engine::Renderer* renderer, float fallback) {
    if (!renderer) return fallback;
    const float height = renderer->bounds().size().y;
    return height > 0 ? height : fallback;
}

void Pickup::FaceCamera(engine::Vec3 rotationOffset) {
    float heading = 0.0f;
    if (engine::Camera* camera = engine::Camera::main()) {
        // The direction runs from the camera to the pickup and is flattened to the ground, so the
        // pickup turns but does not tilt. A pickup lying straight along +x from the camera gets 90
        // degrees; directly above or below it no direction is left and the heading stays 0.
        engine::Vec3 look = transform().position() - camera->transform().position();
        look.y = 0;
        if (look.x != 0 || look.z != 0) heading = std::atan2(look.x, look.z) * 57.29578f;
    }
    transform().SetRotation(
        engine::Quat::Euler(rotationOffset.x, heading + rotationOffset.y, rotationOffset.z));
}

engine::Routine Pickup::RotateMe(engine::Vec3 degreesPerSecond) {
    while (m_isActive) {
        engine::SceneObject* root = RenderRootObject();
        const float dt = engine::Time::deltaTime();
        root->transform().SetLocalRotation(
            root->transform().localRotation() *
            engine::Quat::Euler(degreesPerSecond.x * dt, degreesPerSecond.y * dt, degreesPerSecond.z * dt));
        co_await engine::NextFrame{};
    }
}

// Only enemies are ever refused: always under NoEnemies, and only on easy mode tiles under
// NoEnemiesInEasy. A null character is no enemy and passes.
bool Pickup::IsCollectedBy(CharacterStateControl* character, bool easyModeTile) const {
    const bool isEnemy = dynamic_cast<EnemyStateControl*>(character) != nullptr;
    if (pickupBehaviour == PickupBehaviour::NoEnemiesInEasy) return !(isEnemy && easyModeTile);
    if (pickupBehaviour == PickupBehaviour::NoEnemies) return !isEnemy;
    return true;
}

// The active flag goes down first, which ends the countdown, rotation and flight loops and so
// prevents a second collection. Callers test m_isActive beforehand or, like the crate flight, set
// it; there is no test in here.
void Pickup::PickedUp(CharacterStateControl* collector) {
    m_isActive = false;
    SetRenderState(false);
    if (!sfxPickUp.empty()) engine::Audio::PlaySound3DAtPosition(sfxPickUp, transform().position());
    // Enemies may collect pickups too, but only a player's collection counts for achievements and
    // the session.
    if (dynamic_cast<PlayerStateControl*>(collector)) {
        if (ZQAchievements* achievements = ZQAchievements::instance())
            achievements->PickupCollected(this, collector);
        if (LevelSession* session = LevelSession::instance()) session->PickedUpItem(pickupType);
    }
    // DestroyMe below may destroy the pickup. This reference lets the code find out before it
    // touches the object again.
    engine::Ref<Pickup> self(this);
    if (gameObject()->activeInHierarchy()) {
        // This also stops the routine that called, for instance AutoCollectMoveTo, so callers
        // should leave nothing important after PickedUp.
        StopAllRoutines();
        // Without a collection effect to wait for, the pickup goes back in this very step.
        if (pickedUpTrigger)
            StartRoutine(PickedUpRoutine(), "PickedUpRoutine");
        else
            DestroyMe();
    } else {
        // An inactive pickup runs no routine; it still leaves its tile and goes back to the pool.
        DestroyMe();
    }
    // Listeners receive the pickup itself, so they are told only if it still exists. By then it
    // may already have left its tile and gone back to the pool.
    if (!self) return;
    if (PickupControl* control = PickupControl::instance()) control->pickupEvents.Invoke(collector, this);
}

// Delays the return until the effect has finished, since returning the pickup earlier could cut it
// short. The pickup is already inactive and hidden meanwhile.
engine::Routine Pickup::PickedUpRoutine() {
    engine::Ref<TriggerStandard> effect = pickedUpTrigger;
    if (effect) {
        effect->Activate();
        engine::WaitUntil finished{[effect] { return !effect || !effect->isActivated; }};
        co_await finished;
    }
    DestroyMe();
}

// The common end of collecting and vanishing. The tile and the control let go of the pickup before
// it is handed to the pool, so neither still refers to an object that may be reused. A crate
// pickup reaches this too, without a tile and without having been registered by its spawn routine.
void Pickup::DestroyMe() {
    StopAllRoutines();
    m_isActive = false;
    SetRenderState(false);
    if (FieldElement* tile = fieldElement.get()) tile->RemovePickup(this);
    fieldElement.Reset();
    if (PickupControl* control = PickupControl::instance()) control->DeregisterPickup(this);
    engine::PoolManager::DespawnOrDestroy(gameObject(), "PooledObjects");
}

}  // namespace game

using game::Pickup;

VQZ_COMPONENT(Pickup, game::FieldElementPickup) {
    // The fields made known by name. State that changes during play, such as autoDestructCount and
    // the two scales, is not among them.
    VQZ_FIELDS(r, pickupBehaviour, pickupType, renderRoot, flashPickupCurve, spawnFXTrigger, spawnFXParented,
               spawnCompleteTrigger, pickedUpTrigger, autoDestruct, autoDestructTime, sfxSpawn, sfxPickUp,
               playSpawnFXOnAutoDestruct);
}
