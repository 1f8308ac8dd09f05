// The target base: its registration and the gathering and switching of its renderers and graphics.
#include "board/triggers/Target.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

namespace game {

// Collects the renderers and UI graphics under an object and switches them on or off together. The
// free functions do the work on lists owned by the caller, and Target's methods apply them to its
// own two lists. Gather before switching: only what was found last time is affected.
void GatherRendersOf(engine::Component& owner, std::vector<engine::Ref<engine::Renderer>>& renders,
                     std::vector<engine::Ref<engine::Graphic>>& graphics) {
    renders.clear();
    graphics.clear();
    for (engine::Renderer* r : owner.gameObject()->GetComponentsInChildren<engine::Renderer>(false))
        renders.emplace_back(r);
    for (engine::Graphic* g : owner.gameObject()->GetComponentsInChildren<engine::Graphic>(false))
        graphics.emplace_back(g);
}

void SetRendersActiveOf(const std::vector<engine::Ref<engine::Renderer>>& renders,
                        const std::vector<engine::Ref<engine::Graphic>>& graphics, bool isActive) {
    // The lists may hold references whose object has since gone; those are skipped.
    for (const auto& r : renders)
        if (engine::Renderer* renderer = r.get()) renderer->SetEnabled(isActive);
    for (const auto& g : graphics)
        if (engine::Graphic* graphic = g.get()) graphic->SetEnabled(isActive);
}

void Target::GatherRenders() {
    GatherRendersOf(*this, renders, graphics);
}

void Target::SetRendersActive(bool isActive) {
    SetRendersActiveOf(renders, graphics, isActive);
}

}  // namespace game

using game::Target;

// No fields are listed, as both lists are filled by GatherRenders at run time.
VQZ_COMPONENT(Target, engine::Component) {}
