// UIButtonKeyMapping: clicks the button on its object when that button is visible; scenes bind its
// ClickIfVisible to whatever should press the button.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

class UIButtonSimple;

class UIButtonKeyMapping : public engine::Component {
public:
    // The name used in the log lines.
    std::string buttonID;

    void Awake() override;
    bool IsButtonVisible() const;
    void ClickIfVisible();

private:
    engine::Ref<UIButtonSimple> button;
    engine::Ref<engine::Image> image;
};

}  // namespace game
