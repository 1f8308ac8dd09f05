// LevelControlManageTutorialEnemies: the tutorial's enemies: two scripted gobblers first, then a melee-only
// gobbler once both are dead.
#pragma once

#include <string>

#include "engine/content/Enum.h"
#include "engine/core/Ref.h"
#include "level/ManageEnemies.h"

namespace game {

class EnemyGobblerStateControl;
class EnemyGobblerTutorialStateControl;

namespace tutorial_strategy_detail {
VQZ_ENUM(TutorialEnemyPhase, SpawnFirstRoaches = 0, WaitForRoaches = 1, Complete = 2)
}

class LevelControlManageTutorialEnemies : public ManageEnemies {
public:
    using TutorialEnemyPhase = tutorial_strategy_detail::TutorialEnemyPhase;

    TutorialEnemyPhase tutorialEnemyPhase = TutorialEnemyPhase::SpawnFirstRoaches;

    void PopulateEnemies(bool isEndOfRound) override;
    EnemyGobblerTutorialStateControl* roach0() const { return m_roach0.get(); }
    EnemyGobblerTutorialStateControl* roach1() const { return m_roach1.get(); }
    EnemyGobblerStateControl* roach2() const { return m_roach2.get(); }
    void SetRoach0(EnemyGobblerTutorialStateControl* r) { m_roach0 = r; }
    void SetRoach1(EnemyGobblerTutorialStateControl* r) { m_roach1 = r; }
    void SetRoach2(EnemyGobblerStateControl* r) { m_roach2 = r; }

private:
    // The kind created on a tile with the tag, initialised; none (logged) without such a tile or template.
    static EnemyStateControl* SpawnAtTag(CharacterType type, const std::string& tag);

    engine::Ref<EnemyGobblerTutorialStateControl> m_roach0;
    engine::Ref<EnemyGobblerTutorialStateControl> m_roach1;
    engine::Ref<EnemyGobblerStateControl> m_roach2;
};

}  // namespace game
