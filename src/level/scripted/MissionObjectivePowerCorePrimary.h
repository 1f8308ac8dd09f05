// MissionObjectivePowerCorePrimary: the power-core level's primary objective, in two phases: break the four
// transformer couplings (the weak spots), which exposes the core at that turn's end, then destroy the core,
// which blows the level apart and wins it.
#pragma once

#include <string>

#include "engine/content/Enum.h"
#include "engine/core/Ref.h"
#include "scripting/MissionObjective.h"

namespace game {

class LevelActivity;
class LevelRenderPowerCore;

namespace power_core_detail {
VQZ_ENUM(MissionPhase, DestroyWeakSpots = 0, DestroyMainCore = 1)
}

class MissionObjectivePowerCorePrimary : public MissionObjective {
public:
    using MissionPhase = power_core_detail::MissionPhase;
    static constexpr int kWeakSpotCount = 4;
    static constexpr const char* kStoppedSoundGroups[] = {
        "PowerCore_Exposed_Electricity", "AmbientReactor_PowerCore", "AmbientReactorExposed_Loop"};

    engine::Ref<LevelActivity> destroyedWeakSpotsActivity;
    MissionPhase missionPhase = MissionPhase::DestroyWeakSpots;
    bool isCompleted = false;
    bool isFailed = false;
    int numWeakSpotsDestroyed = 0;

    bool CheckIsCompleted() override { return isCompleted; }
    bool CheckIsFailed() override { return isFailed; }
    std::string GetUIMissionName() override;
    std::string GetUIMissionProgress() override;
    std::string GetUIStatusUpdate() override;
    void CharacterKilled(CharacterStateControl* character) override;
    void RoundComplete() override;
    void TurnComplete() override;

private:
    static LevelRenderPowerCore* PowerCoreRender();
    void CoreDestroyed();
};

}  // namespace game
