// Target: one presentation action driven by a trigger; the base of every target kind.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Graphic;
class Renderer;
}  // namespace engine

namespace game {

class Target : public engine::Component {
public:
    std::vector<engine::Ref<engine::Renderer>> renders;
    std::vector<engine::Ref<engine::Graphic>> graphics;
    // Set by a kind when its action is over; the trigger's completion watch reads it.
    bool isComplete = false;

    virtual void Activate() { isComplete = false; }
    virtual void Deactivate() { isComplete = true; }
    virtual void SetColor(engine::Color color) {}
    // A kind answering true keeps its trigger activated until the trigger is deactivated.
    virtual bool requiresExplicitDeactivate() const { return false; }

protected:
    // Every renderer and UI graphic on the object and on its descendants active now.
    void GatherRenders();
    void SetRendersActive(bool isActive);
};

// The same gathering for any component (the timed receivers use it too).
void GatherRendersOf(engine::Component& owner, std::vector<engine::Ref<engine::Renderer>>& renders,
                     std::vector<engine::Ref<engine::Graphic>>& graphics);
void SetRendersActiveOf(const std::vector<engine::Ref<engine::Renderer>>& renders,
                        const std::vector<engine::Ref<engine::Graphic>>& graphics, bool isActive);

}  // namespace game
