// ReactorPole: its template type.
#include "avatars/ReactorPole.h"

#include "engine/content/Reflection.h"

using namespace game;

VQZ_COMPONENT(ReactorPole, game::DestructibleBarrier) {}
