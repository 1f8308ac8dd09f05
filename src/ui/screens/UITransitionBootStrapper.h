// UITransitionBootStrapper: a companion of a screen that its creation hook runs before the screen prepares
// its elements, so it may rewrite their settings (the delayed sequence staggers them).
#pragma once

#include "engine/core/Component.h"

namespace game {

class UITransition;

class UITransitionBootStrapper : public engine::Component {
public:
    virtual void Execute(UITransition* parentTransition) {}
};

}  // namespace game
