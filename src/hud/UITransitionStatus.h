// UITransitionStatus: the status card of the expanded player information: "Normal" and "No status
// effects." for a character without effects, else the first of its effects with its rounds and text.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/screens/UITransition.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class PlayerStateControl;
class UIActiveCharacter;

class UITransitionStatus : public UITransition {
public:
    using UITransition::Activate;
    static constexpr const char* NormalState = "Normal";
    static constexpr const char* NoDuraction = "";
    static constexpr const char* NoneEffect = "No status effects.";

    engine::Ref<engine::Text> statusAreaStatusText;
    engine::Ref<engine::Image> statusAreaStatusIcon;
    engine::Ref<engine::Text> statusAreaDurationText;
    engine::Ref<engine::Text> statusAreaEffectText;
    engine::Ref<engine::Image> statusImage;
    std::string defaultStatusIcon;
    engine::Ref<UIActiveCharacter> uiActiveCharacter;

    void Awake() override;
    void Activate(PlayerStateControl* playerControl);
    void SetupEffectIndex(PlayerStateControl*, int) {}
};

}  // namespace game
