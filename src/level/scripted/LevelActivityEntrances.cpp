// Run-ons, decorative walks, beam-outs and poses.
#include "level/scripted/LevelActivityEntrances.h"

#include <algorithm>

#include "avatars/DecorativeCharacter.h"
#include "board/EnvironmentEffects.h"
#include "board/FieldElement.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "engine/anim/Animator.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace game {

namespace {

// Moves figures by hand, frame by frame, for entrances, walks and exits. The activities start or
// await coroutines that change an avatar's position, rotation or scale node and then yield until
// the next frame, with Time::deltaSeconds setting the pace. Figures are held as Refs and tested
// again after a yield, because they can disappear in the middle of a move. The looping flag is
// shared between two activities: one reads it while its figure walks, the other clears it to end
// the loop.
Character* AvatarOf(const CharacterStateControl* c) {
    return c ? dynamic_cast<Character*>(c->characterModelRef.get()) : nullptr;
}

// Falls back step by step: the tile's terrain locator, then the tile itself, then the character's
// own transform when it stands on no tile. The character must not be null.
engine::Vec3 TileMarker(const CharacterStateControl* c) {
    FieldElement* tile = c->characterFieldElement.get();
    if (!tile) return c->transform().position();
    engine::SceneObject* locator = tile->terrainLocator.get();
    return locator ? locator->transform().position() : tile->transform().position();
}

// Takes the world origin as the middle of the board. The direction is measured from the tile, not
// from the avatar, so it does not depend on where the avatar stands at the moment.
void FaceTheMiddle(CharacterStateControl* c) {
    if (Character* avatar = AvatarOf(c))
        avatar->SetRotationFromLookDirection(
            Character::CreateDirectionVectorRightAngles(TileMarker(c), engine::Vec3::zero()), true);
}


// Scales the inner scale node and leaves the avatar's own transform alone; without an avatar or a
// node it does nothing.
void SetScale(Character* avatar, engine::Vec3 scale) {
    if (avatar && avatar->scaleNode) avatar->scaleNode->transform().SetLocalScale(scale);
}

}  // namespace

// ---- Run-on ----

bool LevelActivityCharactersRunOn::IsTarget(const CharacterStateControl* character) const {
    return character && std::find(characterTypes.begin(), characterTypes.end(), character->characterType) !=
                            characterTypes.end();
}

engine::Routine LevelActivityCharactersRunOn::StartActivity() {
    // The targets are gathered as Refs first, so the later loops do not depend on the turn list
    // staying unchanged.
    std::vector<engine::Ref<CharacterStateControl>> runners;
    if (LevelSession* session = LevelSession::instance())
        for (const auto& c : session->characterTurnList)
            if (IsTarget(c.get())) runners.push_back(c);
    // A separate pass, so that every runner is turned and marked before the first run starts.
    for (const auto& c : runners) {
        FaceTheMiddle(c.get());
        c->preSpawned = true;
    }
    for (const auto& c : runners) StartRoutine(RunCharacterOnScreen(c));
    // Waits for the nominal time and not for the runs. With 1.0 s, a run can take up to 0.075 s of
    // stagger plus 1.1 s.
    co_await engine::WaitSeconds{timeToRunOn};
}

engine::Routine LevelActivityCharactersRunOn::RunCharacterOnScreen(
    engine::Ref<CharacterStateControl> character) {
    if (!character) co_return;
    FaceTheMiddle(character.get());
    Character* avatar = AvatarOf(character.get());
    if (!avatar) co_return;
    engine::Ref<Character> view(avatar);
    // The avatar must already stand on its final spot here, because its current position becomes
    // the end of the run.
    const engine::Vec3 end = avatar->transform().position();
    const engine::Vec3 from =
        runFromDirection ? runFromDirection->transform().position() : engine::Vec3::zero();
    // The start lies on the line back towards the source: with the end at (4,0,0), the source at
    // the origin and a distance of 2, d is (1,0,0) and the run starts at (2,0,0). If source and
    // end coincide, d is zero and the figure stays in place.
    engine::Vec3 d = end - from;
    d = d.sqrMagnitude() > 0.0f ? d.normalized() : engine::Vec3::zero();
    const engine::Vec3 start = end - d * backwardsDistance;
    // Progress per second. With timeToRunOn at 1.0 the run lasts 0.9 to 1.1 s, so the speed lies
    // between about 0.91 and 1.11. timeToRunOn has to stay above the 0.1 jitter for the divisor to
    // be positive.
    const float speed = 1.0f / (timeToRunOn + engine::Random::Range(-kRunTimeJitter, kRunTimeJitter));
    avatar->transform().SetPosition(start);
    co_await engine::WaitSeconds{engine::Random::Range(0.0f, kMaxStartStagger)};
    if (!view) co_return;
    // Runs alongside the movement. It also activates the avatar, which is why the start position
    // is set before this.
    StartRoutine(ScaleCharacter(character));
    if (view->animator) view->animator->Play(runAnim, -1, 0.0f);
    float t = 0.0f;
    while (view) {
        // Tested before moving, so the frame that reaches the exact end is shown before the idle
        // blend begins.
        if (t >= 1.0f) {
            if (view->animator) view->animator->CrossFadeInFixedTime(idleAnim, 0.1f);
            co_return;
        }
        t = std::clamp(t + engine::Time::deltaSeconds() * speed, 0.0f, 1.0f);
        view->transform().SetPosition(engine::Vec3::Lerp(start, end, t));
        co_await engine::NextFrame{};
    }
}

engine::Routine LevelActivityCharactersRunOn::ScaleCharacter(engine::Ref<CharacterStateControl> character) {
    Character* avatar = AvatarOf(character.get());
    if (!avatar) co_return;
    engine::Ref<Character> view(avatar);
    view->gameObject()->SetActive(true);
    const engine::Vec3 small = engine::Vec3::one() * 0.001f;
    float t = 0.0f;
    while (view) {
        // At a rate of 2 per second the figure grows from a thousandth to its default size in half
        // a second.
        t = std::clamp(t + engine::Time::deltaSeconds() * 2.0f, 0.0f, 1.0f);
        SetScale(view.get(), engine::Vec3::Lerp(small, view->scaleNodeDefaultScale, t));
        if (t >= 1.0f) co_return;
        co_await engine::NextFrame{};
    }
}

// ---- Decorative walk-in ----

bool LevelActivityIntroCharacterOnGrid::CheckMidLevelActivation() {
    if (wasActivated) return false;
    LevelSession* session = LevelSession::instance();
    if (!session) return false;
    // Only player characters count; other entries and empty slots are passed over. One unspawned
    // player holds the walk back.
    for (const auto& c : session->characterTurnList)
        if (dynamic_cast<PlayerStateControl*>(c.get()) && !c->isSpawned) return false;
    return true;
}

engine::Routine LevelActivityIntroCharacterOnGrid::StartActivity() {
    wasActivated = true;
    engine::Ref<DecorativeCharacter> walker = decorativeCharacter;
    if (!walker || !walkToThis) co_return;
    // Remembered before walking, since a looping walk jumps back to this spot after each leg.
    const engine::Vec3 home = walker->transform().position();
    walker->Walk();
    bool arrived = false;
    // A walk whose animation never brings the figure there would hold the caller for ever: after the
    // figure's own time limit for a leg it is placed on the spot, as its way-point walks are.
    float legSeconds = 0.0f;
    // The loop itself only turns the figure; it sets the position just for an arrival, a timeout
    // or a return home.
    while (walker && walkToThis) {
        legSeconds += engine::Time::deltaSeconds();
        if (!arrived && legSeconds > walker->maxSecondsPerWaypoint) {
            engine::Log::Warning("{}: did not reach {} within {} s; placed on it", walker->gameObject()->name,
                                 walkToThis->name, walker->maxSecondsPerWaypoint);
            // From here the offset below is zero, so a looping figure counts as arrived in this
            // same frame and goes home.
            walker->transform().SetPosition(walkToThis->transform().position());
            legSeconds = 0.0f;
            if (!looping) arrived = true;
        }
        // Reached one frame after the arrival, and it ends the routine by scaling the figure down.
        if (arrived) {
            walker->Idle();
            co_await walker->ScaleDownRoutine();
            co_return;
        }
        engine::Vec3 o = walkToThis->transform().position() - walker->transform().position();
        // Height is ignored, so a goal above or below the figure neither tilts it nor delays its
        // arrival.
        o.y = 0.0f;
        if (o.sqrMagnitude() > 0.0f) {
            const engine::Quat look = engine::Quat::LookRotation(o.normalized());
            walker->transform().SetRotation(
                engine::Quat::Lerp(walker->transform().rotation(), look, std::min(1.0f, engine::Time::deltaSeconds() * 5.0f)));
        }
        if (o.sqrMagnitude() < DecorativeCharacter::kArriveSqrDistance) {
            legSeconds = 0.0f;
            if (looping) {
                walker->transform().SetPosition(home);
            } else {
                arrived = true;
                walker->transform().SetPosition(walkToThis->transform().position());
            }
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine LevelActivityStopLoopingDecoratives::StartActivity() {
    // The walk reads the flag each frame, so its figure finishes the current leg and then ends
    // like a single walk.
    for (const auto& walk : walkActivities)
        if (walk) walk->looping = false;
    co_await engine::NextFrame{};
}

// ---- Beam-out ----

engine::Routine LevelActivityDespawnDecorative::StartActivity() {
    co_await engine::WaitSeconds{1.0f};
    for (const auto& figure : decorativeCharacters) {
        // Not awaited, so the exits overlap, starting 0.25 s apart. The last one needs 0.6 + 0.25
        // = 0.85 s and fits into the 1.25 s that follow its start.
        if (figure && gameObject()->activeInHierarchy()) StartRoutine(DeSpawnRoutine(figure));
        co_await engine::WaitSeconds{0.25f};
    }
    co_await engine::WaitSeconds{1.0f};
}

engine::Routine LevelActivityDespawnDecorative::DeSpawnRoutine(engine::Ref<DecorativeCharacter> character) {
    if (!character) co_return;
    if (EnvironmentEffects* env = EnvironmentEffects::instance())
        if (TriggerStandard* beam = env->GetBeamDownFX()) {
            beam->transform().SetPosition(character->transform().position());
            beam->Activate();
        }
    co_await engine::WaitSeconds{0.6f};
    float t = 0.0f;
    while (character) {
        // t takes 0.25 s to reach 1, but the scale uses 2t, so the figure is at its smallest after
        // 0.125 s and is deactivated at 0.25 s.
        t = std::clamp(t + engine::Time::deltaSeconds() * 4.0f, 0.0f, 1.0f);
        SetScale(character.get(), engine::Vec3::Lerp(engine::Vec3::one(), engine::Vec3::one() * 0.001f,
                                                     std::clamp(2.0f * t, 0.0f, 1.0f)));
        if (t >= 1.0f) {
            character->gameObject()->SetActive(false);
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

// ---- Pose ----

void SetDecorativeCharAnimOnStart::Start() {
    // An assigned target wins; otherwise the figure on this same object is used.
    if (!target) target = gameObject()->GetComponent<DecorativeCharacter>();
    if (target && target->animator) target->animator->Play(animName, layer, atNormalisedTime);
}

VQZ_COMPONENT(LevelActivityCharactersRunOn, game::LevelActivity) {
    VQZ_FIELDS(r, characterTypes, runAnim, idleAnim, backwardsDistance, timeToRunOn, runFromDirection);
}
VQZ_COMPONENT(LevelActivityIntroCharacterOnGrid, game::LevelActivity) {
    VQZ_FIELDS(r, decorativeCharacter, walkToThis, looping, wasActivated);
}
VQZ_COMPONENT(LevelActivityStopLoopingDecoratives, game::LevelActivity) {
    VQZ_FIELDS(r, walkActivities);
}
VQZ_COMPONENT(LevelActivityDespawnDecorative, game::LevelActivity) {
    VQZ_FIELDS(r, decorativeCharacters);
}
VQZ_COMPONENT(SetDecorativeCharAnimOnStart, engine::Component) {
    VQZ_FIELDS(r, target, animName, layer, atNormalisedTime);
}

}  // namespace game
