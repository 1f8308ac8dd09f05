// UIExpandedSpecialPower: a small row that shows a power's name and icon.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class SpecialPower;

class UIExpandedSpecialPower : public engine::Component {
public:
    engine::Ref<engine::Text> powerTitle;
    engine::Ref<engine::Image> powerIcon;

    void OnEnable() override;
    void SetUpForPower(SpecialPower* specialPower);
    void Hide();
};

}  // namespace game
