// MapInfoOverlay: the map's reading mode. Shown, it darkens the map, hides the location buttons and the hub's
// listed parts, pauses the scene's particle effects and raises labelled info buttons
// (MapInfoOverlayLocationButton) over notable places; an info button opens the location panel.
// UITransitionMapInfoOverlay is the screen that carries its exit button and the gamepad choice of info
// buttons.
#pragma once

#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace engine {
class Image;
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace game {

class UIButtonSimple;

class MapInfoOverlayLocationButton : public engine::Component {
public:
    std::string titleKey;
    std::string bodyKey;
    // The button's label.
    engine::Ref<engine::SceneObject> idRoot;
    engine::Ref<engine::Image> img;
    float displayAtScale = 1.0f;

    void Awake() override;
    // Shows the button at once and its label a little later, later for later buttons.
    void Show(int n);
    void Hide();
    void ShowText(bool on);
    // Opens the location panel, within the overlay's debounce.
    void OnClick();

private:
    engine::Routine ShowRoutine(int n);
};

// The info buttons the overlay shows together under one key.
struct OverlayItemsGroup {
    std::string overlayKey;
    std::vector<engine::Ref<MapInfoOverlayLocationButton>> locationItems;
};

class MapInfoOverlay : public engine::Component, public engine::SceneSingleton<MapInfoOverlay> {
public:
    static constexpr float kClickDebounce = 0.2f;
    static constexpr float kImmediateFade = 0.0001f;

    float darkenInterval = 0.25f;
    float darkenAlpha = 0.8f;
    engine::Ref<engine::Image> darkenOverlay;
    std::vector<engine::Ref<MapInfoOverlayLocationButton>> locationImages;
    std::vector<OverlayItemsGroup> overlayItemsGroup;
    std::string currentOverlayGroupKey;
    float clickMinThreshold = 0.0f;
    // Debounce time left, seconds.
    float clickTimer = 0.0f;

    static MapInfoOverlay* instance() { return engine::SceneSingleton<MapInfoOverlay>::instance(); }
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
    void Start() override;
    void Update() override;

    void Show();
    void Hide();
    bool isShowing() const { return showing; }
    bool IsOverlayEnabled() const { return showing; }
    bool IsClickable() const { return clickTimer == 0.0f; }
    void Click() { clickTimer = kClickDebounce; }
    void DarkenOverlay(bool darken, bool immediate);
    std::vector<MapInfoOverlayLocationButton*> GetCurrentItems() const;
    void AllLocationImagesEnabled(bool isEnabled,
                                  const std::vector<MapInfoOverlayLocationButton*>& currentItems);
    // Whether the info buttons' images take pointer hits.
    void AllLocationRaycastTarget(bool isTarget);
    // The particle effects the last Show paused.
    size_t pausedParticleCount() const { return particlesToManage.size(); }

private:
    engine::Routine LerpOverlayCol(engine::Color finalColor, float interval);
    engine::Routine LerpLocationsCol(engine::Color finalColor, float interval);
    void SetLocationButtonsHidden(bool hide, float delay);

    std::vector<engine::Ref<engine::ParticleSystem>> particlesToManage;
    bool showing = false;
};

class UITransitionMapInfoOverlay : public UITransition,
                                   public engine::SceneSingleton<UITransitionMapInfoOverlay> {
public:
    engine::Ref<UIButtonSimple> exitButton;
    engine::Ref<engine::SceneObject> currentLocationIndicator;

    static UITransitionMapInfoOverlay* instance() {
        return engine::SceneSingleton<UITransitionMapInfoOverlay>::instance();
    }
    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    void Activate() override;
    void Deactivate() override;
    void TakeGamepadFocus() override;
    void LoseGamepadFocus() override;

    void OnClickExitButton();
    void SelectLocation(MapInfoOverlayLocationButton* location);
    void SelectLocationInDirection(Position pos);
    MapInfoOverlayLocationButton* GetNearestLocationInDirection(Position pos) const;
    MapInfoOverlayLocationButton* currentLocation() const { return currentLocationButton.get(); }

    void KeyCancel() { OnClickExitButton(); }
    void KeyY() { OnClickExitButton(); }
    void KeyLeft() { SelectLocationInDirection(Position::CENTRE_LEFT); }
    void KeyRight() { SelectLocationInDirection(Position::CENTRE_RIGHT); }
    void KeyUp() { SelectLocationInDirection(Position::TOP_CENTRE); }
    void KeyDown() { SelectLocationInDirection(Position::BOTTOM_CENTRE); }
    void KeySubmit();

private:
    engine::Ref<MapInfoOverlayLocationButton> currentLocationButton;
};

// Of candidate positions, the nearest strictly on one side of `from` (up: larger y, left: smaller x, right:
// larger x, down: smaller y); ties keep the earlier candidate; -1 for none or another position.
int NearestInDirection(engine::Vec3 from, const std::vector<engine::Vec3>& candidates, Position pos);

}  // namespace game
