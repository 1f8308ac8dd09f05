// The story activities that change a level's scene at its story moment, framed by conversations: the
// engine-entry crystal and Seven joining the next round, the collapse of the core-entry platforms, the
// reactor's introduction that switches the poles' fields on, and the locked sphere's force field.
#pragma once

#include <string>

#include "engine/content/Enum.h"
#include "engine/core/Ref.h"
#include "scripting/LevelActivity.h"

namespace game {

class TriggerStandard;

namespace scene_change_detail {
VQZ_ENUM(ActivateState, Undefined = 0, ShowCrystal = 1, SpawnSeven = 2)
}

class LevelActivityEngineEntryCrystal : public LevelActivity {
public:
    using ActivateState = scene_change_detail::ActivateState;

    std::string cystalSpawnID = "4.05.D";
    std::string sevenSpawnID = "4.05.E";
    engine::Ref<TriggerStandard> crystalTrigger;
    int roundAppears = 6;
    int roundDisappears = 7;
    // Seven, waiting inactive in the scene; a level without him makes him from his template.
    engine::Ref<PlayerStateControl> sevenStateControl;

    bool CheckMidLevelActivation() override;
    engine::Routine StartActivity() override;
    engine::Routine ShowCrystal();
    engine::Routine SpawnSeven();

    ActivateState activateState() const { return state; }
    bool crystalSpawnHandled() const { return crystalHandled; }
    bool sevenSpawnHandled() const { return sevenHandled; }

private:
    ActivateState state = ActivateState::Undefined;
    bool crystalHandled = false;
    bool sevenHandled = false;
};

// Serves only a level whose look is the core entry's collapsing platforms.
class LevelActivityCollapsePlatform : public LevelActivity {
public:
    // Where the fall is pushed away from.
    static constexpr float kKillerZ = 9.0f;
    static constexpr float kFallSeconds = 6.0f;

    engine::Routine StartActivity() override;
};

class LevelActivityReactorIntro : public LevelActivityOnTurn {
public:
    std::string conversationPreFX;
    std::string conversationPostFX;

    engine::Routine StartActivity() override;
};

class LevelActivityActivateForceField : public LevelActivity {
public:
    std::string convoPre;
    std::string convoPost;

    engine::Routine StartActivity() override;
};

}  // namespace game
