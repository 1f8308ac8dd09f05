// UITransitionMapIconPickerGamepad: with a gamepad, a marker jumps from one active map location to the
// nearest one in the pushed direction, and Submit launches the marked location's activity. Right past the
// rightmost location gives the focus back to the hub; Y opens the info overlay.
#pragma once

#include <vector>

#include "board/Enumerations.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace engine {
class SceneObject;
}

namespace game {

class MapLocation;

class UITransitionMapIconPickerGamepad : public UITransition,
                                         public engine::SceneSingleton<UITransitionMapIconPickerGamepad> {
public:
    static constexpr float kMoveSeconds = 0.1f;

    engine::Ref<engine::SceneObject> currentIconIndicator;

    static UITransitionMapIconPickerGamepad* instance() {
        return engine::SceneSingleton<UITransitionMapIconPickerGamepad>::instance();
    }
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    void Activate() override;
    void Deactivate() override;
    void TakeGamepadFocus() override;
    void LoseGamepadFocus() override;

    void InitMapIcons();
    void SelectMapIcon(MapLocation* icon, bool instant);
    bool SelectMapIconInDirection(Position pos);
    MapLocation* GetBestMapIconInDirection(Position pos) const;
    MapLocation* currentMapIcon() const { return pCurrentMapIcon.get(); }
    const std::vector<engine::Ref<MapLocation>>& activeMapIcons() const { return pActiveMapIcons; }

    void KeyUp();
    void KeyDown();
    void KeyLeft();
    void KeyRight();
    void KeySubmit();
    void KeyCancel();
    void KeyNext();
    void KeyY();

private:
    engine::Routine MoveIndicatorTo(engine::Vec3 newPos, bool instant);
    bool PadEnabled() const;

    std::vector<engine::Ref<MapLocation>> pActiveMapIcons;
    engine::Ref<MapLocation> pCurrentMapIcon;
    engine::Ref<engine::SceneObject> framed;
};

}  // namespace game
