// EnemyStatusTutorialControl: the enemy-status panel's help line, worded for how the device opens the
// panel (a right click or a held button with a mouse; a strong press where the screen feels one, else a
// long press).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class EnemyStatusTutorialControl : public engine::Component {
public:
    static constexpr const char* kStrongPressTerm = "Tutorial/EnemyStatusMobile3DTouch";
    static constexpr const char* kLongPressTerm = "Tutorial/EnemyStatusMobile";
    static constexpr const char* kPointerTerm = "Tutorial/EnemyStatusPointer";

    engine::Ref<engine::Text> tutorialText;

    void Start() override;
};

}  // namespace game
