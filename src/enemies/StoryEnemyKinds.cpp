// The story and tutorial enemy kinds: their template fields.
#include "enemies/StoryEnemyKinds.h"

#include <limits>

#include "characters/CharacterView.h"
#include "characters/LevelSession.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"

namespace game {

// The modes switch even on an inactive object; only the turn toward the foe needs an active one,
// since it runs as a routine.
void EnemyEngineAvatarStateControl::SetAttackMode() {
    patrolMode = false;
    attackMode = true;
    if (gameObject()->activeInHierarchy()) StartRoutine(AlertRoutine(), "AlertRoutine");
}

engine::Routine EnemyEngineAvatarStateControl::AlertRoutine() {
    LevelSession* session = LevelSession::instance();
    CharacterView* view = characterModelRef.get();
    if (!session || !view) co_return;
    CharacterStateControl* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (CharacterStateControl* foe : session->GetActiveHostileCharacters(this, false)) {
        // Squared distances order the foes just as true distances do, without the square root.
        const float d = (foe->transform().position() - transform().position()).sqrMagnitude();
        // Strictly less, so of two foes equally far away the first in the list is kept.
        if (d < best) {
            best = d;
            nearest = foe;
        }
    }
    // Without a foe the avatar keeps its facing.
    if (nearest) co_await view->FacePosition(nearest->transform().position());
}

}  // namespace game

using namespace game;

VQZ_COMPONENT(EnemyEngineAvatarStateControl, game::EnemyStateControl) {
    VQZ_FIELDS(r, patrolMode, attackMode);
}
VQZ_COMPONENT(MalwareSpikeStateControl, game::EnemyStateControl) {}
VQZ_COMPONENT(EnemyKurtzStateControl, game::EnemyStateControl) {}
