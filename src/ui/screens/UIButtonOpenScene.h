// UIButtonOpenScene: an animated button that changes to a scene: through the fade screen when there is one
// (which ignores clicks while a change runs), else directly.
#pragma once

#include <string>

#include "ui/screens/UIButtonSimpleAnim.h"

namespace game {

class UIButtonOpenScene : public UIButtonSimpleAnim {
public:
    std::string levelName;

protected:
    void ButtonClicked() override;
};

}  // namespace game
