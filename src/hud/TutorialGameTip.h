// TutorialGameTip: the game-tip pop-up: a message, an OK button that closes it and calls back, and a
// toggle that turns game tips on or off in the save.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace game {

class UIButtonSimple;
class UITransition;

class TutorialGameTip : public engine::Component, public engine::SceneSingleton<TutorialGameTip> {
public:
    engine::Ref<UITransition> transition;
    engine::Ref<engine::Text> messageText;
    engine::Ref<UIButtonSimple> buttonOK;
    engine::Ref<engine::Toggle> toggle;

    static TutorialGameTip* instance() { return engine::SceneSingleton<TutorialGameTip>::instance(); }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Activate(const std::string& message, std::function<void()> closedCallback);
    void ClickedToggle();

private:
    void OkClicked();
    std::function<void()> closed;
};

}  // namespace game
