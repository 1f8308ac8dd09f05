// LevelControlManageTutorialEnemies: the tutorial's three gobblers on their tagged tiles. A missing tag or
// a template of the wrong kind is reported and that spawn skipped.
#include "level/LevelControlManageTutorialEnemies.h"

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "enemies/StoryEnemyKinds.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace game {

// Runs the tutorial's enemies as a small state machine that advances by at most one phase per
// call. The first call places two scripted gobblers, later calls wait until neither is alive, and
// then a third is placed and the machine rests. The references to the gobblers carry the state
// between calls, next to the phase itself. Each spawn goes from tag to tile to instance, and is
// then narrowed to the concrete kind so that its script fields can be set.
EnemyStateControl* LevelControlManageTutorialEnemies::SpawnAtTag(CharacterType type, const std::string& tag) {
    GameField* field = GameField::instance();
    FieldElement* tile = field ? field->FindFieldElementWithTag(tag, false) : nullptr;
    if (!tile) {
        engine::Log::Error("Tutorial enemies: no tile tagged '{}'; the {} is not spawned", tag,
                           engine::EnumName(type));
        return nullptr;
    }
    EnemyStateControl* enemy = InstantiateEnemy(type);
    if (enemy) enemy->Init(tile);
    return enemy;
}

namespace {
template <typename T>
T* AsKind(EnemyStateControl* enemy, const char* kind) {
    // Null passes through without a second message, because SpawnAtTag has already logged a
    // missing tile.
    if (!enemy) return nullptr;
    auto* typed = dynamic_cast<T*>(enemy);
    if (!typed) engine::Log::Error("Tutorial enemies: {} is not a {}", enemy->gameObject()->name, kind);
    return typed;
}
}  // namespace

void LevelControlManageTutorialEnemies::PopulateEnemies(bool) {
    switch (tutorialEnemyPhase) {
        case TutorialEnemyPhase::SpawnFirstRoaches: {
            // roach1 first, so it takes the first turn of the first round.
            auto* first = AsKind<EnemyGobblerTutorialStateControl>(
                SpawnAtTag(CharacterType::GobblerTutorial, "EnemySpawn1"), "tutorial gobbler");
            if (first) {
                first->initialPathName = "EnemyPath1";
                first->targetTagName = "EnemyTarget1";
                first->forceExplosiveDeath = true;
                first->spawnHeartOnDeath = false;
                first->baseAGL = 0;
            }
            // May be null after a failed spawn. The waiting phase treats that as dead, so a
            // missing gobbler cannot block the tutorial.
            m_roach1 = first;
            auto* second = AsKind<EnemyGobblerTutorialStateControl>(
                SpawnAtTag(CharacterType::GobblerTutorial, "EnemySpawn0"), "tutorial gobbler");
            if (second) {
                second->initialPathName = "EnemyPath0";
                second->targetTagName = "EnemyTarget0";
                second->forceExplosiveDeath = false;
                second->spawnHeartOnDeath = false;
                second->baseAGL = 1;
            }
            m_roach0 = second;
            // The phase moves on whether or not the spawns worked, so the pair is attempted only
            // once.
            tutorialEnemyPhase = TutorialEnemyPhase::WaitForRoaches;
            break;
        }
        case TutorialEnemyPhase::WaitForRoaches: {
            const bool roach0Alive = m_roach0 && m_roach0->IsAlive();
            const bool roach1Alive = m_roach1 && m_roach1->IsAlive();
            // One survivor is enough to wait: with roach0 dead and roach1 alive, nothing happens
            // on this call.
            if (roach0Alive || roach1Alive) break;
            auto* third = AsKind<EnemyGobblerStateControl>(
                SpawnAtTag(CharacterType::Gobbler_MeleeOnly, "EnemySpawn2"), "gobbler");
            if (third) {
                third->spawnHeartOnDeath = false;
                third->onlyInterestedInPlants = true;
            }
            m_roach2 = third;
            tutorialEnemyPhase = TutorialEnemyPhase::Complete;
            break;
        }
        case TutorialEnemyPhase::Complete:
            // The final phase does nothing, which makes further population calls harmless.
            break;
    }
}

}  // namespace game

using game::LevelControlManageTutorialEnemies;

VQZ_COMPONENT(LevelControlManageTutorialEnemies, game::ManageEnemies) {
    VQZ_FIELDS(r, tutorialEnemyPhase);
}
