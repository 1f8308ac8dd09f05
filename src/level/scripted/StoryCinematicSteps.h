// Steps the story cinematics share: the level's scene trigger, a boss's own departure, and the exposed power
// core's shake and explosion that end the courtyard and the free fall.
#pragma once

#include <vector>

#include "characters/LevelSession.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class Character;
class EnemyStateControl;
class PlayerStateControl;

namespace story_steps {

inline constexpr float kCoreShakeSeconds = 10.0f;
inline constexpr float kCoreExplosionSeconds = 6.0f;

// The entries of the turn list of that kind, in order.
template <typename T>
std::vector<engine::Ref<T>> TurnListOf() {
    std::vector<engine::Ref<T>> found;
    if (LevelSession* session = LevelSession::instance())
        for (const auto& c : session->characterTurnList)
            if (auto* typed = dynamic_cast<T*>(c.get())) found.emplace_back(typed);
    return found;
}
// The party: every player character of the turn list, in turn-list order.
std::vector<engine::Ref<PlayerStateControl>> Party();

// The gesture ("Special"), a second, the scene trigger with the strong shake and the jitter, the core's
// crackle, then ten seconds.
engine::Routine PowerCoreShake(engine::Ref<Character> gesturer);
// Pickups and the collectible mesh go, the crackle stops and the core explodes.
void PowerCoreExplodes();

}  // namespace story_steps
}  // namespace game
