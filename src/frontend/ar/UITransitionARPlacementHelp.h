// UITransitionARPlacementHelp: the guide screen of the AR board placement. It hides the board, has the
// placer show the marker, tells the player to find a table top, enables its placement button once the
// device tracks, and on confirmation aligns the board with the marker and picks the level's look.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/screens/ARPlacementScreen.h"
#include "ui/screens/UITransition.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class ARBoxPlacer;
class ARCameraDoubleManager;
class UIButtonSimple;

class UITransitionARPlacementHelp : public UITransition, public ARPlacementScreen {
public:
    static constexpr float kTrackingPollSeconds = 0.1f;

    engine::Ref<engine::Text> tipText;
    engine::Ref<engine::Button> placementButton;
    engine::Ref<UIButtonSimple> cancelButton;
    bool quitOnCancelRequested = false;
    // Opens the guide as the level starts on a device with AR, so the board is placed before play; a
    // cancel then leaves the level.
    bool placeOnStart = false;

    // The enabled screen, else the first one in the scene.
    static UITransitionARPlacementHelp* instance();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void StartPlacement(bool quitOnCancel) override;
    bool isPlacementInProgress() const override { return _isPlacementInProgress; }
    void SetPlacement();
    void CancelPlacement();

private:
    engine::Routine UpdateTrackingStatus(engine::Ref<ARBoxPlacer> placer);
    engine::Routine PlaceOnStart();
    void EndPlacement();
    bool _isPlacementInProgress = false;
    static inline UITransitionARPlacementHelp* pInstance = nullptr;
};

}  // namespace game
