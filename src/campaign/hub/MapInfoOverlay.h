// MapInfoOverlay: the map's reading mode; here the shared click debounce of its buttons and the info buttons
// themselves (MapInfoOverlayLocationButton), which the location panel switches while it is open.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace game {

class MapInfoOverlayLocationButton : public engine::Component {
public:
    std::string titleKey;
    std::string bodyKey;
    // The button's label.
    engine::Ref<engine::SceneObject> idRoot;
    engine::Ref<engine::Image> img;
    float displayAtScale = 1.0f;

    void Awake() override;
    void ShowText(bool on);
};

// The info buttons the overlay shows together under one key.
struct OverlayItemsGroup {
    std::string overlayKey;
    std::vector<engine::Ref<MapInfoOverlayLocationButton>> locationItems;
};

class MapInfoOverlay : public engine::Component, public engine::SceneSingleton<MapInfoOverlay> {
public:
    static constexpr float kClickDebounce = 0.2f;

    std::vector<engine::Ref<MapInfoOverlayLocationButton>> locationImages;
    // Debounce time left, seconds.
    float clickTimer = 0.0f;

    static MapInfoOverlay* instance() { return engine::SceneSingleton<MapInfoOverlay>::instance(); }
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
    void Start() override { clickTimer = 0.0f; }
    void Update() override;

    bool IsClickable() const { return clickTimer == 0.0f; }
    void Click() { clickTimer = kClickDebounce; }
    // Whether the info buttons' images take pointer hits.
    void AllLocationRaycastTarget(bool isTarget);
};

}  // namespace game
