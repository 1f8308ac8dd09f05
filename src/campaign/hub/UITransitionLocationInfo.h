// UITransitionLocationInfo: the panel of the map's info overlay that describes one location.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class MapInfoOverlayLocationButton;
class UIButtonSimple;
class UIButtonSimpleRaw;

// The panel for one location at a time: the Activate overload with arguments fills and opens it,
// and the using line keeps the base overloads visible beside it, which it would otherwise hide.
class UITransitionLocationInfo : public UITransition,
                                 public engine::SceneSingleton<UITransitionLocationInfo> {
public:
    using UITransition::Activate;

    engine::Ref<engine::Image> locationImage;
    engine::Ref<engine::Text> locationTitle;
    engine::Ref<engine::Text> locationText;
    engine::Ref<UIButtonSimple> closeButton;
    engine::Ref<UIButtonSimpleRaw> closeBackgroundButton;

    static UITransitionLocationInfo* instance() {
        return engine::SceneSingleton<UITransitionLocationInfo>::instance();
    }
    void Awake() override;
    void OnDisable() override { ClearInstance(this); }

    // scaleScalar multiplies the sprite's native size; 1 leaves it as it is.
    void Activate(std::shared_ptr<engine::Sprite> locationSprite, const std::string& locTitle,
                  const std::string& locText, float scaleScalar);
    // Ignored within the overlay's click debounce.
    void ClickExitButton();
    // Restores the button labels first when showText is true, then closes through the overload
    // below.
    void Deactivate(bool showText);
    void Deactivate() override;

private:
    // Filled by the first Activate that finds buttons and kept between openings.
    std::vector<engine::Ref<MapInfoOverlayLocationButton>> allLocButtons;
};

}  // namespace game
