// Story steps that open shops: a shop location whose icon flies into its hub button, and hub buttons
// revealed with their effects and reminder badges. Both hold the hub's buttons while they run.
#pragma once

#include <vector>

#include "board/Enumerations.h"
#include "campaign/graph/MapActivityLocation.h"
#include "engine/core/Routine.h"

namespace game {

class MapActivityUnlockLocation : public MapActivityLocation {
public:
    static constexpr float kFlightSeconds = 0.75f;

    ShopType shopType = ShopType::Info;

    // The icon of the shop's location; an unknown shop logs an error and shows the generic mission.
    ActivityIconType activityIconType() const override;
    bool IsCompleted() override { return CompletionKeySet(); }
    void EvaluateStatus() override;
    void LaunchActivity() override;

private:
    engine::Routine UnlockRoutine();
};

class MapActivityUnlockMapButton : public MapActivity {
public:
    std::vector<ShopType> shopButtons;
    // Seconds before the hub is shown.
    float delay = 0.5f;
    float delayPost = 0.0f;
    bool showReminder = false;

    bool IsCompleted() override { return CompletionKeySet(); }
    void EvaluateStatus() override { EvaluateAsAutoActivity(); }
    void LaunchActivity() override;
    void DebugSetComplete() override;

private:
    engine::Routine ShowButton();
};

}  // namespace game
