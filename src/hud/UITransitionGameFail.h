// UITransitionGameFail: a plain failure screen with restart and quit buttons, for levels that want no
// token card.
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "ui/screens/UITransition.h"

namespace engine {
class Text;
}

namespace game {

class UIButtonRectAnim;

class UITransitionGameFail : public UITransition {
public:
    using Callback = std::function<void()>;
    using UITransition::Activate;

    engine::Ref<engine::Text> failExplanation;
    engine::Ref<UIButtonRectAnim> restartButton;
    engine::Ref<UIButtonRectAnim> quitButton;

    void Awake() override;
    void Activate(Callback restartCallback, Callback quitCallback);
    void RestartClicked();
    void QuitClicked();

private:
    Callback restart, quit;
};

}  // namespace game
