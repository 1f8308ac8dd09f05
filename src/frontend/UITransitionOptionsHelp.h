// UITransitionOptionsHelp: the small panel over the options screen that shows a title and a text, for the
// help buttons beside the gameplay switches and for refusals.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "ui/screens/UITransition.h"

namespace engine {
class Text;
}

namespace game {

class UIButtonSimple;

class UITransitionOptionsHelp : public UITransition {
public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> body;
    engine::Ref<UIButtonSimple> dismissButton;

    // The enabled panel, else the first one in the scene.
    static UITransitionOptionsHelp* instance();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowMessage(const std::string& titleText, const std::string& bodyText);
    void ClickDismiss();

private:
    static inline UITransitionOptionsHelp* current = nullptr;
};

}  // namespace game
