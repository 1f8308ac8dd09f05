// Target: one presentation action driven by a trigger; the base of every target kind.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class Target : public engine::Component {
public:
    // Set by a kind when its action is over; the trigger's completion watch reads it.
    bool isComplete = false;

    virtual void Activate() { isComplete = false; }
    virtual void Deactivate() { isComplete = true; }
    virtual void SetColor(engine::Color color) {}
    // A kind answering true keeps its trigger activated until the trigger is deactivated.
    virtual bool requiresExplicitDeactivate() const { return false; }
};

}  // namespace game
