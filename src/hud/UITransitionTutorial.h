// UITransitionTutorial: a plain screen that shows one text.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "ui/screens/UITransition.h"

namespace engine {
class Text;
}

namespace game {

class UITransitionTutorial : public UITransition {
public:
    engine::Ref<engine::Text> t;

    void Awake() override;
    void ShowText(const std::string& content);
};

}  // namespace game
