// Character: set-up, the late per-frame hook, turn start, spawn and leaving, the health bar and info text,
// and sounds. Movement is in CharacterMovement.cpp, combat and death in CharacterCombat.cpp.
#include "avatars/Character.h"

#include <algorithm>
#include <cstring>

#include "avatars/HealthBarDisplay.h"
#include "avatars/IKControl.h"
#include "avatars/Ragdoll.h"
#include "board/BoardContext.h"
#include "board/FieldElement.h"
#include "board/FloorPiece.h"
#include "board/triggers/TriggerPool.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/PersistentStateControl.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "hud/UICharacterInfoText.h"
#include "hud/UIHealthBar.h"
#include "hud/UIInfo.h"

namespace game {

using engine::Vec3;

Character::Character() = default;
Character::~Character() = default;

// Gives null both for a missing animator and for one without a controller, so callers need a
// single test before using states or parameters.
engine::Animator* Character::ControlledAnimator() const {
    engine::Animator* a = animator.get();
    return a && a->hasController() ? a : nullptr;
}

// Ignores blending: it can be true while the layer is already on its way to another state.
// BaseLayerSettledIn also requires that no transition is running.
bool Character::BaseLayerInState(const char* state) const {
    engine::Animator* a = ControlledAnimator();
    return a && a->GetCurrentAnimatorStateInfo(0).IsName(state);
}

bool Character::BaseLayerSettledIn(const char* state) const {
    engine::Animator* a = ControlledAnimator();
    return a && a->GetCurrentAnimatorStateInfo(0).IsName(state) && !a->IsInTransition(0);
}

// A missing state or animator is passed over silently, so figures need not have every optional
// state.
void Character::CrossFadeIfExists(const char* state, float transition) {
    if (engine::Animator* a = ControlledAnimator(); a && a->HasState(state)) a->CrossFade(state, transition);
}

void Character::SetNodeScale(Vec3 scale) {
    if (scaleNode) scaleNode->transform().SetLocalScale(scale);
}

// ---------------------------------------------------------------------------------------------------
// Set-up

void Character::Init(CharacterStateControl* controlRef) {
    // An animator that is already assigned is kept; the object is searched only when there is
    // none.
    if (!animator) animator = GetComponent<engine::Animator>();
    engine::Animator* a = animator.get();
    // An animator that has not run its creation hook yet has not read its controller.
    if (a && !a->hasController() && a->controller.IsSet()) a->SetController(a->controller.Get());

    hasFootstepParams = a && (a->HasParameter("LeftFootstep") || a->HasParameter("RightFootstep"));
    characterStateControl = controlRef;
    // Drops the subscription to the previous logic half first, so Init can be run again with
    // another one.
    FollowHealthOf(controlRef);
    // These start values arm both feet for LateUpdate, which sounds the left foot when its curve
    // goes from negative to positive and the right foot when its curve goes from positive to
    // negative.
    previousLeftFootstep = -1.0f;
    previousRightFootstep = 1.0f;

    if (!m_Collider) m_Collider = GetComponent<engine::Collider>();

    // Cleared so that a second Init does not list the death clips twice.
    deathStates.clear();
    if (engine::Animator* ctl = ControlledAnimator()) {
        moveToTileTimer = maxTimeAllowedForTileMove;
        ikControl = ctl->GetComponent<IKControl>();
        movementSpline = std::make_unique<MovementSpline>();
        // Any clip with "Death" in its name, in exactly that case, counts as a death state, so
        // renaming a clip changes which deaths are available.
        for (const std::string& clip : ctl->AnimationClipNames())
            if (clip.find("Death") != std::string::npos) deathStates.push_back(clip);
        hasIdleState = ctl->HasState(0, "Idle");
        if (ctl->GetCurrentAnimatorStateInfo(0).IsName("Idle"))
            ctl->Play("Idle", 0,
                      engine::Random::Range(0.0f, 1.0f));  // figures side by side do not idle in step
        hasInAirState = ctl->HasState(0, "InAir");
        hasVictoryAnim = ctl->HasState(0, "Victory");
        hasVictoryBrutalAnim = ctl->HasState(0, "VictoryBrutal");
        previousVictoryWasBrutal = false;
        lastVictoryCharacterType = CharacterType::Undefined;
    }

    std::vector<SFXHelper*> tables = gameObject()->GetComponents<SFXHelper>();
    if (!tables.empty()) {
        // The first sound table is the fallback. A table marked for this character's type replaces
        // it, and the first match wins; a table marked Undefined is never matched, even if the
        // logic's own type is Undefined.
        sfxHelper = tables.front();
        if (controlRef)
            for (SFXHelper* table : tables)
                if (table->useForCharType != CharacterType::Undefined &&
                    table->useForCharType == controlRef->characterType) {
                    sfxHelper = table;
                    break;
                }
    }

    if (uiHealthBarPosition) CreateUIElements();
    if (UIHealthBar* bar = uiHealthBar.get()) bar->Init(controlRef);

    if (ragDollTransformRoot && !ragDoll) CreateRagDoll(ragDollResource);
    // SpawnRoutine shrinks this node and grows it back to the value stored here, so it must be
    // read while the node has its full size.
    scaleNodeDefaultScale = scaleNode ? scaleNode->transform().localScale() : Vec3::one();
}

void Character::CreateRagDoll(const std::string& resourcePath) {
    // An empty path and a failed load end the same way: an error is logged and ragDoll stays
    // empty, so users of it have to test for null.
    engine::SceneObject* made = resourcePath.empty() ? nullptr : engine::TemplateLoader::Load(resourcePath);
    if (!made) {
        engine::Log::Error("{}: no ragdoll template at '{}'; the avatar falls without one",
                           gameObject()->name, resourcePath);
        return;
    }
    engine::SceneObject* body = engine::Instantiate(made);
    if (!body) return;
    if (engine::SceneObject* root = BoardContext::Current().sceneRoot.get()) {
        // The body hangs under the scene root, not under the avatar. Its local scale is saved and
        // written back because keeping the world pose during the change of parent can alter it.
        engine::Vec3 scale = body->transform().localScale();
        body->transform().SetParent(&root->transform(), true);
        body->transform().SetLocalScale(scale);
    }
    ragDoll = body->GetComponent<Ragdoll>();
    if (!ragDoll)
        engine::Log::Error("{}: the ragdoll template '{}' has no Ragdoll", gameObject()->name, resourcePath);
}

// Does nothing for an avatar without a ragdoll root. The old body is destroyed before the new one
// is loaded, so a bad path leaves the avatar with none.
void Character::SetNewRagDoll(const std::string& newRagDollResourcePath) {
    if (!ragDollTransformRoot) return;
    if (ragDoll) engine::Destroy(ragDoll->gameObject());
    ragDoll.Reset();
    CreateRagDoll(newRagDollResourcePath);
}

// The health bar is looked up at every change: a bar may be hung under the avatar after its set-up.
void Character::FollowHealthOf(CharacterStateControl* controlRef) {
    // The handler belongs to the old source and has to be removed there before healthSource
    // changes; afterwards there would be no way to reach it. A null controlRef only unsubscribes.
    if (CharacterStateControl* previous = healthSource.get())
        previous->healthChangedEvents.Remove(healthChangedHandler);
    healthSource = controlRef;
    healthChangedHandler = 0;
    if (!controlRef) return;
    healthChangedHandler = controlRef->healthChangedEvents.Add(this, [this](CharacterStateControl* logic) {
        UIHealthBar* bar = uiHealthBar.get();
        // The bar found here is used for this one change and not stored in uiHealthBar.
        if (!bar) bar = gameObject()->GetComponentInChildren<UIHealthBar>(true);
        if (bar) bar->CheckBarSize(logic);
    });
}

// The health bar and the info text hang under the anchor so that they follow the avatar.
void Character::CreateUIElements() {
    engine::SceneObject* anchor = uiHealthBarPosition.get();
    // Widgets are sought in a fixed order: one already assigned, one hanging under the anchor, one
    // made by the HUD, and last one built here. Each step fills only what is still empty, so
    // running this again does not make duplicates.
    if (!uiHealthBar) uiHealthBar = anchor->GetComponentInChildren<UIHealthBar>(true);
    // In a level the HUD's widget parent makes them and keeps them over the anchor.
    if (UIInfo* info = UIInfo::instance()) {
        if (!uiHealthBar) uiHealthBar = info->CreateHealthBar(this);
        if (!uiCharacterInfoText)
            uiCharacterInfoText = anchor->GetComponentInChildren<UICharacterInfoText>(true);
        if (!uiCharacterInfoText) uiCharacterInfoText = info->CreateTextInfo(this);
    }
    // Reached when there is no HUD or it gave no bar: a plain one is built under the anchor.
    if (!uiHealthBar) {
        engine::SceneObject* bar = engine::SceneObject::Create("UIHealthBar", anchor);
        uiHealthBar = bar->AddComponent<UIHealthBar>();
        bar->AddComponent<HealthBarDisplay>()->Build(uiHealthBar.get());
    }
    if (!uiCharacterInfoText) uiCharacterInfoText = anchor->GetComponentInChildren<UICharacterInfoText>(true);
    if (!uiCharacterInfoText) {
        engine::SceneObject* info = engine::SceneObject::Create("UICharacterInfoText", anchor);
        info->transform().SetLocalPosition(Vec3(0, 0.25f, 0));
        auto* widget = info->AddComponent<UICharacterInfoText>();
        engine::SceneObject* label = engine::SceneObject::Create("Text", info);
        auto* mesh = label->AddComponent<engine::TextMesh>();
        mesh->characterSize = 0.05f;
        widget->text = mesh;
        uiCharacterInfoText = widget;
    }
    // By now an info text exists, whichever way it was obtained, so it is used without a test.
    uiCharacterInfoText->Init(characterStateControl.get());
}

// ---------------------------------------------------------------------------------------------------
namespace {
// Bitwise, as the pose's own writes compare: a turn at rest is kept only for exactly its inputs.
template <typename T>
bool SameTurnBits(const T& a, const T& b) {
    // Unlike ==, this treats 0.0f and -0.0f as different and a NaN as equal to itself. T must have
    // no padding bytes, since those would be compared too.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

// Late per-frame hook: footsteps from the walk's curves, and turning toward the look direction.

void Character::LateUpdate() {
    if (engine::Animator* a = ControlledAnimator(); a && hasFootstepParams) {
        float left = a->HasParameter("LeftFootstep") ? a->GetFloat("LeftFootstep") : 0.0f;
        float right = a->HasParameter("RightFootstep") ? a->GetFloat("RightFootstep") : 0.0f;
        // A left curve going from -0.2 to 0.1 between two frames sounds one step; staying positive
        // afterwards sounds no more. The right foot mirrors this.
        if (previousLeftFootstep < 0.0f && left > 0.0f) FootstepFromCurve();
        if (previousRightFootstep > 0.0f && right < 0.0f) FootstepFromCurve();
        // Stored after both tests, which need the values of the frame before.
        previousLeftFootstep = left;
        previousRightFootstep = right;
    }
    if (rotatesWhenMoving && currentLookDirection.sqrMagnitude() > 0.0f) {
        // The share of the remaining angle covered this frame: at rotationSpeed 10 and 0.02
        // seconds it is 0.2, so the turn slows as it nears its goal. The cap at 1 keeps a long
        // frame from overshooting.
        float fraction = std::min(1.0f, static_cast<float>(engine::Time::deltaTime()) * rotationSpeed);
        engine::Transform& t = transform();
        // The version tells whether the pose has changed. If the write below leaves it as it was,
        // the turn has come to rest, and its inputs are remembered so that later frames can skip
        // the quaternion work. A moved pose, a new look direction or a different fraction starts
        // the work again.
        const uint64_t pose = t.worldVersion();
        const bool resting = pose == turnAtRest.pose && SameTurnBits(fraction, turnAtRest.fraction) &&
                             SameTurnBits(currentLookDirection, turnAtRest.look);
        if (fraction > 0.0f && !resting) {
            engine::Quat goal = engine::Quat::LookRotation(currentLookDirection, Vec3::up());
            t.SetRotation(engine::Quat::Slerp(t.rotation(), goal, fraction));
            if (t.worldVersion() == pose) turnAtRest = {pose, currentLookDirection, fraction};
        }
    }
}

// Falls back to the avatar's own transform, so callers always get a usable one.
engine::Transform& Character::preferredAttackTransform() {
    if (preferredAttackPosition) return preferredAttackPosition->transform();
    return transform();
}

// ---------------------------------------------------------------------------------------------------
// Turns

bool Character::PlaysTurnBeginsEveryTurn() const {
    return false;
}

engine::Routine Character::TurnBegins() {
    // Counts every turn, even one whose animation cannot be shown. An avatar whose first turn
    // begins before it has spawned therefore does not play the animation on its second, unless it
    // plays every turn.
    ++turnBeginsCounter;
    engine::Animator* a = ControlledAnimator();
    if (a && characterStateControl && characterStateControl->isSpawned &&
        (PlaysTurnBeginsEveryTurn() || turnBeginsCounter == 1))
        CrossFadeIfExists("TurnBegins", 0.05f);
    // The flag silences a single turn sound: it is cleared on the next line whether or not a sound
    // was due.
    if (sfxHelper && !playSpawnSFXOnly) SFX(eSFX::TURN_BEGIN);
    playSpawnSFXOnly = false;
    co_return;
}

engine::Routine Character::TurnComplete() {
    co_return;
}

// Waits only if the base layer is in Damage, Attack or TurnBegins when called; in any other state
// it returns at once.
engine::Routine Character::YieldTillIdle() {
    engine::Ref<Character> self(this);
    if (!ControlledAnimator() || !hasIdleState) co_return;
    if (!BaseLayerInState("Damage") && !BaseLayerInState("Attack") && !BaseLayerInState("TurnBegins"))
        co_return;
    // A limit on the wait, so that an animator that never reaches Idle cannot hold up the caller
    // for good. Running out is logged and then treated like a normal finish.
    float budget = kYieldTillIdleMaxSeconds;
    while (true) {
        co_await engine::NextFrame{};
        if (!self || !ControlledAnimator()) co_return;
        budget -= static_cast<float>(engine::Time::deltaTime());
        // Being in Idle is not enough; a blend still running on the layer keeps the wait going.
        if (BaseLayerSettledIn("Idle")) co_return;
        if (budget <= 0.0f) {
            engine::Log::Warning("Resorted to max yield time in YieldTillIdle.");
            co_return;
        }
    }
}

// ---------------------------------------------------------------------------------------------------
// Spawn and leaving

namespace {
// Prefers the tile's locator to the tile's own transform. A null tile gives the world origin, so
// PositionOfTile does too.
Vec3 TilePosition(const FieldElement* tile) {
    if (!tile) return Vec3::zero();
    if (engine::Transform* locator = tile->GetLocator()) return locator->position();
    return tile->transform().position();
}
}  // namespace

Vec3 Character::CurrentTilePosition() const {
    FieldElement* tile = characterStateControl ? characterStateControl->characterFieldElement.get() : nullptr;
    // An avatar that stands on no tile answers with its own position, not with the origin.
    return tile ? TilePosition(tile) : const_cast<Character*>(this)->transform().position();
}

Vec3 Character::PositionOfTile(const FieldElement* tile) {
    return TilePosition(tile);
}

void Character::SetupPreSpawn() {
    // A custom direction wins over everything, including the rule below that leaves obstacles
    // unturned.
    if (useCustomSpawnDirection) {
        SetRotationFromLookDirection(customSpawnDirection, true);
        return;
    }
    if (!characterStateControl || !characterStateControl->characterFieldElement) return;
    if (characterStateControl->characterRace == CharacterRace::OBSTACLE) return;
    // By default a figure faces from its tile toward the world origin, along a right-angled
    // direction.
    SetRotationFromLookDirection(CreateDirectionVectorRightAngles(CurrentTilePosition(), Vec3::zero()), true);
}

void Character::SetupCustomSpawnDirection(Vec3 direction) {
    customSpawnDirection = direction;
    // SpawnRoutine reads this flag as well, so the direction also decides from which side the
    // avatar walks in.
    useCustomSpawnDirection = true;
}

void Character::Spawn(Callback callback) {
    if (!gameObject()->activeInHierarchy()) {
        // A routine cannot run on a switched-off avatar; the arrival is then immediate.
        engine::Log::Warning("{}: spawned while switched off; the arrival is not shown", gameObject()->name);
        // The callback still has to run, since the caller may be waiting for the arrival.
        // hasAlreadyPlayedSpawnAnims stays false, so a later Spawn can still show the walk-in.
        if (callback) callback();
        return;
    }
    StartRoutine(SpawnRoutine(std::move(callback)), "SpawnRoutine");
}

engine::Routine Character::SpawnRoutine(Callback callback) {
    engine::Ref<Character> self(this);
    if (hasAlreadyPlayedSpawnAnims) {
        if (callback) callback();
        co_return;
    }
    // Set before the first wait, so a second Spawn during the walk-in gets its callback at once
    // and does not start another glide.
    hasAlreadyPlayedSpawnAnims = true;
    if (engine::Animator* a = ControlledAnimator(); a && a->HasParameter("Walk")) a->SetBool("Walk", true);
    SFX(eSFX::SPAWN);

    // The arrival effect is for enemies only, neither for the player nor for obstacles. The pool
    // may be absent or hand out nothing, and the spawn goes on without it.
    if (characterStateControl && characterStateControl->characterType != CharacterType::Player_Char &&
        characterStateControl->characterRace != CharacterRace::OBSTACLE) {
        if (TriggerPool* pool = BoardContext::Current().enemySpawnedFXPool.get()) {
            if (TriggerStandard* fx = pool->GetTrigger()) {
                // Read before the avatar is moved back to its starting point further down, so the
                // effect appears where the avatar stood when the spawn began.
                fx->transform().SetPosition(preferredAttackTransform().position());
                fx->Activate();
            }
        }
    }

    Vec3 end = CurrentTilePosition();
    Vec3 look =
        useCustomSpawnDirection ? customSpawnDirection : CreateDirectionVectorRightAngles(end, Vec3::zero());
    // The start lies behind the tile, against the look direction, so the avatar walks forward onto
    // it. For a tile at x = 4 and a look of (-1, 0, 0), it starts at 4 plus the walk-in distance.
    Vec3 start = end - look * kSpawnWalkInDistance;
    SetRotationFromLookDirection(look, true);
    transform().SetPosition(start);
    float distance = Vec3::Distance(start, end);
    float speed = distance * movementTimePerUnit > 1e-6f ? 1.0f / (distance * movementTimePerUnit) : 0.0f;

    Vec3 startScale = Vec3::one() * 0.001f;
    SetNodeScale(startScale);
    SetDamageFX(false);
    CheckForColdFX();

    // With no travel time, progress starts at 1: the loop is skipped and the callback runs without
    // a frame passing.
    float progress = speed > 0.0f ? 0.0f : 1.0f;
    transform().SetPosition(Vec3::LerpUnclamped(start, end, progress));
    while (progress < 1.0f) {
        co_await engine::NextFrame{};
        if (!self) co_return;
        progress = std::min(1.0f, progress + static_cast<float>(engine::Time::deltaTime()) * speed);
        transform().SetPosition(start + (end - start) * progress);
        // Size grows twice as fast as the walk advances: at progress 0.25 the figure is about half
        // size, and from 0.5 on it has its full size.
        SetNodeScale(Vec3::LerpUnclamped(startScale, scaleNodeDefaultScale, std::min(1.0f, 2.0f * progress)));
    }
    // Also needed when the loop did not run, because the node is still at a thousandth of its size
    // then.
    SetNodeScale(scaleNodeDefaultScale);
    AnimatorResetBools();
    playSpawnSFXOnly = false;
    // Comes last, when position, scale and flags are final; nothing of the avatar is touched after
    // it.
    if (callback) callback();
}

// Runs the walk-in inside the caller's routine, without the check Spawn makes for a switched-off
// avatar. One that has already spawned just gets its callback.
engine::Routine Character::ForceSpawn(Callback callback) {
    co_await SpawnRoutine(std::move(callback));
}

engine::Routine Character::DeSpawnRoutine(Callback callback) {
    engine::Ref<Character> self(this);
    co_await engine::NextFrame{};
    if (!self) co_return;
    SetDamageFX(false);
    AnimatorResetBools();
    if (callback) callback();
}

// Here the position is ignored and the plain departure is used.
engine::Routine Character::DeSpawnRoutineRunOffScreen(Vec3, Callback callback) {
    co_await DeSpawnRoutine(std::move(callback));
}

// The strings are taken by value because the routine outlives the call that started it. The wait
// has no time limit, so the initial state must be one the animator will reach and settle in.
engine::Routine Character::CustomAnimTransition(std::string requiredInitialState,
                                                std::string stateToTransitionTo, float blendTime) {
    engine::Ref<Character> self(this);
    if (!ControlledAnimator()) co_return;
    while (!BaseLayerSettledIn(requiredInitialState.c_str())) {
        co_await engine::NextFrame{};
        if (!self || !ControlledAnimator()) co_return;
    }
    // The animator was tested just before, either at the top or after the last wait, so it is not
    // null here.
    ControlledAnimator()->CrossFade(stateToTransitionTo, blendTime);
}

// Freezing levels are not part of the game yet, so the frost effect has no activity to follow.
void Character::CheckForColdFX() {}

// ---------------------------------------------------------------------------------------------------
// Health bar and info text

void Character::HealthBarActivate() {
    if (!uiHealthBar) return;
    // DeactivateAndDisableUIRoutine switches this object off, so it must be switched on again
    // before the bar is asked to show.
    uiHealthBar->gameObject()->SetActive(true);
    uiHealthBar->ActivateHealthBar(this);
}

void Character::HealthBarDeactivate() {
    if (uiHealthBar) uiHealthBar->DeactivateHealthBar(false);
}

void Character::DeactivateAndDisableUI() {
    if (uiHealthBar) uiHealthBar->DeactivateHealthBar(true);
    if (uiCharacterInfoText) uiCharacterInfoText->DeactivateAndDisable();
}

engine::Routine Character::DeactivateAndDisableUIRoutine() {
    engine::Ref<Character> self(this);
    HealthBarDeactivate();
    // The bar gets a second to go away, and a running info text is then allowed to finish.
    // Switching the objects off sooner would cut both short.
    co_await engine::WaitSeconds{1.0f};
    while (self && uiCharacterInfoText && !uiCharacterInfoText->isIdle()) co_await engine::NextFrame{};
    if (!self) co_return;
    if (uiCharacterInfoText) uiCharacterInfoText->gameObject()->SetActive(false);
    if (uiHealthBar) uiHealthBar->gameObject()->SetActive(false);
}

void Character::DisplayUIInfo(const std::string& info, bool fixInPlace) {
    if (!uiCharacterInfoText) return;
    // Done before Activate, so the text is already pinned when it appears.
    if (fixInPlace) uiCharacterInfoText->FixInPlace();
    uiCharacterInfoText->Activate(info);
}

void Character::ShowSpecialCaseMessage(const std::string& text) {
    UICharacterInfoText* info = uiCharacterInfoText.get();
    if (!info) return;
    // While a message is up, a new one only replaces its text; the opening is not played again
    // until HideSpecialCaseMessage clears the flag.
    if (specialCaseMessageShown) {
        info->SetSpecialCaseMessageText(text);
        return;
    }
    specialCaseMessageShown = true;
    info->ActivateSpecialCaseMessage(text);
}

void Character::HideSpecialCaseMessage() {
    UICharacterInfoText* info = uiCharacterInfoText.get();
    if (!info || !specialCaseMessageShown) return;
    specialCaseMessageShown = false;
    info->DeactivateSpecialCaseMessage();
}

void Character::GobbledGem(bool turnOn) {
    if (uiHealthBar) uiHealthBar->GobbledGem(turnOn);
}

void Character::GobbledJusticeCoin(bool turnOn) {
    if (uiHealthBar) uiHealthBar->GobbledJusticeCoin(turnOn);
}

void Character::HideInstant() {
    // Switches off the renderers, inactive children included, but not the object itself, so the
    // avatar's routines keep running.
    for (engine::Renderer* r : gameObject()->GetComponentsInChildren<engine::Renderer>(true))
        r->SetEnabled(false);
    DeactivateAndDisableUI();
    CharacterStateControl* logic = characterStateControl.get();
    if (!logic) return;
    // The tile is told as well, or it would go on showing an occupant and a target mark for a
    // figure that can no longer be seen.
    if (FieldElement* tile = logic->characterFieldElement.get()) {
        if (tile->floorPieceRef) tile->floorPieceRef->ItemOnMe(false);
        if (tile->IsShowingTargetIndicator()) tile->HideTargetIndicator();
    }
    if (logic->persistentStateControl) logic->persistentStateControl->RemoveAllStatusEffects();
}

// ---------------------------------------------------------------------------------------------------
// Sounds

void Character::SFX(eSFX id) {
    if (sfxHelper) sfxHelper->PlaySFX(id);
}

void Character::StopSFX(eSFX id) {
    if (sfxHelper) sfxHelper->StopSFX(id);
}

// The flag sits on the sound table, and nothing in this class lowers it again.
void Character::SuppressAllSFX() {
    if (sfxHelper) sfxHelper->supressAllSounds = true;
}

void Character::FootstepFromCurve() {
    SFX(eSFX::FOOTSTEP);
}

// Maps names sent by animations to sound groups; a name not listed here makes no sound. The group
// goes straight to the audio system, so SuppressAllSFX does not silence it.
void Character::AnimatorSoundTrigger(std::string fxName) {
    const char* group = nullptr;
    if (fxName == "DocPunch") {
        group = "Impact";
    } else if (fxName == "SwordSwing") {
        group = "SwordSwingLoud";
    } else if (fxName == "DocVictoryBrutal") {
        group = "DocAttackCharge";
    } else if (fxName == "SlapClap") {
        group = "SlapClap";
    }
    if (group) engine::Audio::PlaySound(group);
}

// ---------------------------------------------------------------------------------------------------
// Destruction

void Character::OnDestroy() {
    // Widgets the HUD keeps for this avatar go with it.
    if (UICharacterInfoText* text = uiCharacterInfoText.get();
        text && !text->transform().IsChildOf(&transform()))
        engine::Destroy(text->gameObject());
    // A bar under the avatar's own transform is destroyed along with it, so only one kept
    // elsewhere needs destroying here.
    if (UIHealthBar* bar = uiHealthBar.get(); bar && !bar->transform().IsChildOf(&transform()))
        engine::Destroy(bar->gameObject());
}

void Character::CleanUpPreDestruction() {
    FieldElementObject::CleanUpPreDestruction();
    // The body hangs under the scene root, so it would outlive the avatar if it were not removed
    // here.
    if (Ragdoll* body = ragDoll.get()) body->CleanUpAndDestroy();
    if (uiCharacterInfoText) engine::Destroy(uiCharacterInfoText->gameObject());
    // The references are emptied so that OnDestroy finds no widgets left to destroy.
    uiCharacterInfoText.Reset();
    if (uiHealthBar) engine::Destroy(uiHealthBar->gameObject());
    uiHealthBar.Reset();
    // Stops a walk-in or a wait still under way from going on with an avatar that has been taken
    // apart.
    StopAllRoutines();
}

// ---------------------------------------------------------------------------------------------------
// What the tile asks

bool Character::IsSpawnedCharacter() const {
    CharacterStateControl* logic = characterStateControl.get();
    // An avatar without a logic half counts as not spawned, and below as not living.
    return logic && logic->isSpawned;
}

bool Character::IsLivingCharacter() const {
    CharacterStateControl* logic = characterStateControl.get();
    return logic && logic->IsAlive();
}

}  // namespace game

using game::Character;

VQZ_COMPONENT(Character, game::FieldElementObject) {
    VQZ_FIELDS(r, animator, m_Collider, uiHealthBarPosition, sfxHelper, scaleNode, weaponAttachmentPoint,
               ragDollResource, ragDollTransformRoot, preferredAttackPosition, damageFX,
               specialPowerActivateFX, movementTimePerUnit, useRootMotion, coldFX, noLaserSkeleton,
               skeletonScale);
    // The strings are the registered names of these operations. Renaming a method leaves its
    // string unchanged, while changing a string breaks whatever calls it by that name.
    r.Operation("FootstepFromCurve", &Character::FootstepFromCurve);
    r.Operation("Footstep", &Character::Footstep);
    r.Operation("AnimatorSoundTrigger", &Character::AnimatorSoundTrigger);
}
