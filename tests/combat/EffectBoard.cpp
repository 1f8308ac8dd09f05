// Registration of the watching avatars of the status-effect tests.
#include "combat/EffectBoard.h"

#include "engine/content/Reflection.h"

using effect_tests::WatchedEnemy;
using effect_tests::WatchedPlayer;

VQZ_COMPONENT(WatchedEnemy, game::Enemy) {}
VQZ_COMPONENT(WatchedPlayer, game::Player) {}
