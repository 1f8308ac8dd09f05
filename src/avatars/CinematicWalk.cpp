// CinematicWalk: leg, way-point walk, party walk, walks to a point and the turn to face.
#include "avatars/CinematicWalk.h"

#include <algorithm>

#include "avatars/Character.h"
#include "avatars/DecorativeCharacter.h"
#include "board/FieldElement.h"
#include "board/WayPoint.h"
#include "board/WayPointPath.h"
#include "characters/PlayerStateControl.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game::cinematic {

using engine::Quat;
using engine::Vec3;

namespace {


// The index must lie within the path, as it is not checked here. An empty slot falls back to the
// position of the path object itself.
Vec3 WayPointPosition(const WayPointPath* path, int index) {
    const WayPoint* point = path->waypoints[static_cast<size_t>(index)].get();
    return point ? point->position() : path->transform().position();
}

void CrossFade(Character* avatar, const std::string& state) {
    if (avatar && avatar->animator) avatar->animator->CrossFadeInFixedTime(state, 0.05f);
}

// Drops the height so that directions and distances are measured on the level.
Vec3 Ground(Vec3 v) {
    v.y = 0.0f;
    return v;
}

// One frame's turn toward the ground direction (normalised linear blend of the two rotations).
void TurnToward(Character* avatar, Vec3 direction, float factor) {
    // A zero direction has no rotation to look along, so the avatar keeps its facing. Below, the
    // factor is limited to 1 so that a slow frame cannot turn it past the goal.
    if (direction.sqrMagnitude() <= 0.0f) return;
    avatar->transform().SetRotation(Quat::Lerp(avatar->transform().rotation(),
                                               Quat::LookRotation(direction.normalized()),
                                               std::min(1.0f, factor)));
}

}  // namespace

// Gives null for a missing player as well as for a model that is not a Character, so callers need
// a single test.
Character* AvatarOf(PlayerStateControl* player) {
    return player ? dynamic_cast<Character*>(player->characterModelRef.get()) : nullptr;
}

// The walks in this namespace turn the avatar and set its height, but do not push it forward. Free
// root motion does that through OnAnimatorMove, so an avatar has to be handed over before it
// walks.
void HandOverToWalk(Character* avatar, bool floorMarkerOff) {
    if (!avatar) return;
    avatar->rootMotionState = Character::RootMotionState::Free;
    if (avatar->animator && avatar->animator->HasParameter("MovementSpeed"))
        avatar->animator->SetFloat("MovementSpeed", 1.0f);
    // Leaves the facing to TurnToward, so that two sources of rotation do not compete.
    avatar->rotatesWhenMoving = false;
    if (!floorMarkerOff) return;
    if (CharacterStateControl* logic = avatar->CharacterLogic())
        if (FieldElement* tile = logic->characterFieldElement.get()) tile->ShowFloorHasItem(false);
}

// Undoes the movement settings of HandOverToWalk: steps are guided by the board again and the
// speed parameter drops to zero. The floor marker is not touched.
void GiveBackToBoard(Character* avatar) {
    if (!avatar) return;
    avatar->rootMotionState = Character::RootMotionState::Guided;
    if (avatar->animator && avatar->animator->HasParameter("MovementSpeed"))
        avatar->animator->SetFloat("MovementSpeed", 0.0f);
    avatar->rotatesWhenMoving = true;
}

// Plays the movement animation, walks the legs one after another and ends with the completing
// animation. The parameters are taken by value because a coroutine copies them into its frame,
// where they outlast the caller's own.
engine::Routine WalkAlongWaypoint(engine::Ref<Character> character, engine::Ref<WayPointPath> waypointPath,
                                  std::string movementAnimName, std::string completeAnimName, bool snapToStart,
                                  LegRule rule) {
    if (!character) co_return;
    CrossFade(character.get(), movementAnimName);
    if (!waypointPath) {
        engine::Log::Warning("{}: asked to walk without a way-point path", character->gameObject()->name);
        // Without a path the figure goes straight to its final animation; otherwise it would keep
        // on walking with no goal.
        CrossFade(character.get(), completeAnimName);
        co_return;
    }
    const int count = static_cast<int>(waypointPath->waypoints.size());
    int first = 0;
    if (snapToStart && count > 0) {
        character->transform().SetPosition(WayPointPosition(waypointPath.get(), 0));
        // Standing on way point 0 gives no direction of its own: face the first leg of the walk.
        if (count > 1) {
            Vec3 ahead = Ground(WayPointPosition(waypointPath.get(), 1) - character->transform().position());
            if (ahead.sqrMagnitude() > 0.0f) character->transform().SetRotation(Quat::LookRotation(ahead.normalized()));
        }
        // Way point 0 has been reached by placement. With three points the snapped walk covers
        // legs 1 and 2, the other one 0, 1 and 2.
        first = 1;
    }
    for (int index = first; index < count; ++index) {
        co_await WalkToWaypointIndex(character, waypointPath, index, rule);
        // Either object may have gone during the leg, and both are needed for the next one.
        if (!character || !waypointPath) co_return;
    }
    CrossFade(character.get(), completeAnimName);
}

engine::Routine WalkToWaypointIndex(engine::Ref<Character> character, engine::Ref<WayPointPath> waypointPath,
                                    int index, LegRule rule) {
    if (!character || !waypointPath || index < 0 || index >= static_cast<int>(waypointPath->waypoints.size()))
        co_return;
    // Taken once, so the leg keeps its goal even if the way point moves meanwhile.
    const Vec3 destination = WayPointPosition(waypointPath.get(), index);
    float turnRate = kStartTurnRate;
    float timeLeft = rule.maxSeconds;
    while (true) {
        const float dt = engine::Time::deltaSeconds();
        const Vec3 direction = Ground(destination - character->transform().position());
        // The turn rate grows for as long as the leg lasts. This tightens the curve, so an avatar
        // circling the point is drawn in to it.
        turnRate += kTurnRateGrowth * dt;
        TurnToward(character.get(), direction, dt * turnRate);
        Vec3 position = character->transform().position();
        // Just the height comes from the path; x and z stay where the animation has brought the
        // avatar.
        position.y = waypointPath->ClosestPointOnWaypoint(position, false).y;
        character->transform().SetPosition(position);
        timeLeft -= dt;
        // Arrival is tested before the time limit, so reaching the point in the last frame logs no
        // warning.
        if (direction.sqrMagnitude() < rule.arriveSqrDistance) break;
        if (timeLeft <= 0.0f) {
            engine::Log::Warning("{}: did not reach way point {} of {} within {} s; placed on it",
                                 character->gameObject()->name, index, waypointPath->gameObject()->name,
                                 rule.maxSeconds);
            break;
        }
        co_await engine::NextFrame{};
        if (!character || !waypointPath) co_return;
    }
    // Arrival and timeout both end exactly on the point, so the next leg starts from a known
    // position.
    character->transform().SetPosition(destination);
    co_await engine::NextFrame{};
}

// The members before the last walk in routines of their own, while the last one's walk is awaited
// here. Three members with avatars and paths set off at zero, one and two times kGroupWalkStagger.
// The end of this routine therefore marks the last member's arrival and does not prove that the
// others have arrived.
engine::Routine MoveCharactersToPosition(std::vector<engine::Ref<PlayerStateControl>> party,
                                         std::vector<engine::Ref<WayPointPath>> characterWaypoints,
                                         LegRule rule) {
    const size_t count = party.size();
    for (size_t i = 0; i < count; ++i) {
        Character* avatar = AvatarOf(party[i].get());
        if (!avatar) continue;
        engine::Ref<WayPointPath> path = i < characterWaypoints.size() ? characterWaypoints[i] : nullptr;
        if (!path) engine::Log::Warning("{}: no way-point path for this party member; it stays", avatar->gameObject()->name);
        HandOverToWalk(avatar, true);
        engine::Ref<Character> walker(avatar);
        if (i + 1 < count) {
            if (path) avatar->StartRoutine(WalkAlongWaypoint(walker, path, "Run", "Idle", false, rule));
            // The pause also follows a member without a path, so the next one sets off at its
            // usual time.
            co_await engine::WaitSeconds{kGroupWalkStagger};
        } else if (path) {
            co_await WalkAlongWaypoint(walker, path, "Run", "Idle", false, rule);
        }
    }
}

engine::Routine WalkToPoint(engine::Ref<Character> character, engine::Ref<engine::SceneObject> goal,
                            bool placeOnArrival, float maxSeconds) {
    float timeLeft = maxSeconds;
    while (character && goal) {
        const float dt = engine::Time::deltaSeconds();
        // The goal's position is read anew every frame, so a moving goal is followed.
        const Vec3 direction = Ground(goal->transform().position() - character->transform().position());
        TurnToward(character.get(), direction, dt * kPointTurnRate);
        timeLeft -= dt;
        // A squared distance: within about 0.32 units counts as arrived.
        const bool arrived = direction.sqrMagnitude() < 0.1f;
        if (arrived || timeLeft <= 0.0f) {
            if (!arrived)
                engine::Log::Warning("{}: did not reach {} within {} s; placed on it", character->gameObject()->name,
                                     goal->name, maxSeconds);
            // After a timeout the avatar is put on the goal in any case; after a normal arrival
            // without placeOnArrival it stays where it stopped, up to 0.32 units away.
            if (placeOnArrival || !arrived) character->transform().SetPosition(goal->transform().position());
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine WalkCharacter(engine::Ref<DecorativeCharacter> decorativeCharacter,
                              engine::Ref<engine::SceneObject> walkToThis) {
    if (!decorativeCharacter) co_return;
    // Switched on first, so the figure is active before its animations and walk begin.
    decorativeCharacter->gameObject()->SetActive(true);
    decorativeCharacter->ScaleUp();
    decorativeCharacter->Walk();
    co_await WalkToPoint(engine::Ref<Character>(decorativeCharacter.get()), walkToThis, true);
    co_await engine::NextFrame{};
    if (decorativeCharacter) decorativeCharacter->Idle();
}

engine::Routine WalkCharacterOffScreen(engine::Ref<DecorativeCharacter> decorativeCharacter,
                                       engine::Ref<engine::SceneObject> walkToThis) {
    if (!decorativeCharacter) co_return;
    decorativeCharacter->Walk();
    // The figure is not placed on the goal, as it is switched off shortly after arriving.
    co_await WalkToPoint(engine::Ref<Character>(decorativeCharacter.get()), walkToThis, false);
    co_await engine::NextFrame{};
    if (!decorativeCharacter) co_return;
    decorativeCharacter->Idle();
    decorativeCharacter->gameObject()->SetActive(false);
}

engine::Routine WalkServitor(engine::Ref<DecorativeCharacter> servitor, engine::Ref<engine::SceneObject> post) {
    if (!servitor) co_return;
    servitor->Walk();
    co_await WalkToPoint(engine::Ref<Character>(servitor.get()), post, false);
    if (!servitor || !post) co_return;
    CrossFade(servitor.get(), "TurnBegins");
    // For 1.75 s the servitor plays its gesture while turning to the rotation of its post.
    float gesture = 1.75f;
    while (gesture > 0.0f) {
        co_await engine::NextFrame{};
        if (!servitor || !post) co_return;
        const float dt = engine::Time::deltaSeconds();
        // Blends from the current rotation, so the turn starts quickly and slows down: at 0.02 s
        // per frame it closes a tenth of the remaining gap each time.
        servitor->transform().SetRotation(
            Quat::Lerp(servitor->transform().rotation(), post->transform().rotation(), std::min(1.0f, dt * 5.0f)));
        gesture -= dt;
    }
}

// Blends from the fixed starting rotation at a rate of 4, so a full turn takes a quarter of a
// second whatever its angle. The skipped callback may be empty; when it returns true, the turn
// ends at the rotation reached so far.
engine::Routine TurnToFace(engine::Ref<Character> character, Quat endRotation, std::function<bool()> skipped) {
    if (!character) co_return;
    character->rotatesWhenMoving = false;
    const Quat start = character->transform().rotation();
    float lerp = 0.0f;
    while (lerp < 1.0f && !(skipped && skipped())) {
        lerp = std::clamp(lerp + engine::Time::deltaSeconds() * 4.0f, 0.0f, 1.0f);
        character->transform().SetRotation(Quat::Lerp(start, endRotation, lerp));
        // Leaves before the wait, so the finished turn does not cost its caller an extra frame.
        if (lerp >= 1.0f) break;
        co_await engine::NextFrame{};
        if (!character) co_return;
    }
    // Set to true whatever it was before the turn, so a caller that needs it off must clear it
    // again.
    character->rotatesWhenMoving = true;
}

}  // namespace game::cinematic
