// UITransitionDemoButtons: the demo build's switch between its two preview chapters of the map.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace engine {
class Text;
}

namespace game {

class UIButtonSimple;

class UITransitionDemoButtons : public UITransition, public engine::SceneSingleton<UITransitionDemoButtons> {
public:
    static constexpr const char* kMapScene = "Map";

    engine::Ref<engine::Text> buttonLabel;
    engine::Ref<UIButtonSimple> otherSceneButton;

    static UITransitionDemoButtons* instance() {
        return engine::SceneSingleton<UITransitionDemoButtons>::instance();
    }
    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    void SetLabel(const std::string& input);
    // Swaps the two preview chapters (any other chapter stays) and reloads the map as a demo build.
    void ClickOtherSceneButton();
};

}  // namespace game
