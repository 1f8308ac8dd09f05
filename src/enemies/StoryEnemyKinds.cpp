// The story and tutorial enemy kinds: their template fields.
#include "enemies/StoryEnemyKinds.h"

#include "engine/content/Reflection.h"

using namespace game;

VQZ_COMPONENT(EnemyEngineAvatarStateControl, game::EnemyStateControl) {
    VQZ_FIELDS(r, patrolMode);
}
VQZ_COMPONENT(MalwareSpikeStateControl, game::EnemyStateControl) {}
