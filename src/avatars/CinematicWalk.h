// CinematicWalk: the steered walks of the story cinematics. The avatar's own run or walk animation carries
// it forward (free root motion); these routines only turn it toward its goal, keep it at the path's height,
// decide arrival and place it exactly on the goal. Every leg gives up after a time limit and places the
// figure on its goal, so a walk whose animation never gets there cannot hold a sequence for ever.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
}

namespace game {

class Character;
class DecorativeCharacter;
class PlayerStateControl;
class WayPointPath;

namespace cinematic {

// When a leg counts as arrived: the squared ground distance below `arriveSqrDistance`, or `maxSeconds` spent.
struct LegRule {
    float arriveSqrDistance = 0.1f;
    float maxSeconds = 5.0f;
};
// The lobby's party runs take a wider circle.
inline constexpr LegRule kLobbyLeg{0.2f, 5.0f};
inline constexpr float kStartTurnRate = 5.0f;
inline constexpr float kTurnRateGrowth = 180.0f;
inline constexpr float kPointTurnRate = 5.0f;
inline constexpr float kGroupWalkStagger = 0.5f;

// The avatar leaves board control for a walk: free root motion, running speed, no turning by the tile
// mover; with `floorMarkerOff` the marker of the character's tile goes out.
void HandOverToWalk(Character* avatar, bool floorMarkerOff);
// The avatar goes back to the board's guided moves.
void GiveBackToBoard(Character* avatar);
// The avatar of a party character, or none.
Character* AvatarOf(PlayerStateControl* player);

// Walks through the path's way points in order (from way point 1 on after placing the figure on way point 0
// with `snapToStart`), then settles in `completeAnimName`. A missing path or one without way points only
// cross-fades to the two animations.
engine::Routine WalkAlongWaypoint(engine::Ref<Character> character, engine::Ref<WayPointPath> waypointPath,
                                  std::string movementAnimName, std::string completeAnimName, bool snapToStart,
                                  LegRule rule = {});
// One leg; ends one frame after arrival, on the way point as it stood when the leg began.
engine::Routine WalkToWaypointIndex(engine::Ref<Character> character, engine::Ref<WayPointPath> waypointPath,
                                    int index, LegRule rule = {});
// The party's walk: character i along path i, each hand-over and start 0.5 s after the one before; waits
// for the last walk only. Characters without a path stay where they are (logged).
engine::Routine MoveCharactersToPosition(std::vector<engine::Ref<PlayerStateControl>> party,
                                         std::vector<engine::Ref<WayPointPath>> characterWaypoints,
                                         LegRule rule = {});

// Turns toward the goal each frame and ends on the frame of arrival (ground distance squared below 0.1)
// or after `maxSeconds`; places the figure on the goal only with `placeOnArrival`.
engine::Routine WalkToPoint(engine::Ref<Character> character, engine::Ref<engine::SceneObject> goal,
                            bool placeOnArrival, float maxSeconds = 5.0f);
// Shows the figure, grows it, walks it to the goal, idles one frame after arrival.
engine::Routine WalkCharacter(engine::Ref<DecorativeCharacter> decorativeCharacter,
                              engine::Ref<engine::SceneObject> walkToThis);
// Walks the figure to the goal, idles one frame after arrival and hides it.
engine::Routine WalkCharacterOffScreen(engine::Ref<DecorativeCharacter> decorativeCharacter,
                                       engine::Ref<engine::SceneObject> walkToThis);
// Walks to the post, then the "TurnBegins" gesture while turning to the post's rotation for 1.75 s.
engine::Routine WalkServitor(engine::Ref<DecorativeCharacter> servitor, engine::Ref<engine::SceneObject> post);

// Turns the avatar from its rotation to `endRotation` over 0.25 s with the tile mover's turning off, and
// gives the turning back at the end, or at once when `skipped` answers true.
engine::Routine TurnToFace(engine::Ref<Character> character, engine::Quat endRotation,
                           std::function<bool()> skipped);

}  // namespace cinematic
}  // namespace game
