// UITransitionFadeChildren: fades every UI graphic on its object and its active descendants together,
// each from alpha 0 to its own colour and back.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "ui/screens/UITransitionElementTimed.h"

namespace engine {
class Graphic;
}

namespace game {

class UITransitionFadeChildren : public UITransitionElementTimed {
public:
    void Init(UITransition* parent) override;
    void Activate() override;
    void Deactivate() override;
    void UpdateActiveElement() override;

    // Gathers the graphics and takes their colours as the normal ones; the colours are left as they are.
    void BuildColors();

private:
    struct Faded {
        engine::Ref<engine::Graphic> graphic;
        engine::Color normal;
        engine::Color off;
    };
    void SnapAll(bool toNormal);

    std::vector<Faded> faded;
    bool fadingIn = false;
};

}  // namespace game
