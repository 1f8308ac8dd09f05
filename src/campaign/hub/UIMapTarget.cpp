// UIMapTarget: places the location highlight and fires its presentation.
#include "campaign/hub/UIMapTarget.h"

#include "board/triggers/TriggerStandard.h"
#include "engine/content/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace game {

// Puts the marker on a location, labels it and starts its trigger; without a trigger the marker
// still moves and shows the name, but the callback is dropped.
void UIMapTarget::Activate(engine::Vec3 position, const std::string& locationName,
                           std::function<void()> callback, float delay) {
    transform().SetPosition(position);
    if (engine::Text* text = nameText.get()) text->SetText(locationName);
    TriggerStandard* trigger = triggerStandard.get();
    if (!trigger) return;
    // Set before firing, so a callback from an earlier location cannot run for this one.
    if (callback)
        trigger->completeEvents.Assign(std::move(callback));
    else
        trigger->completeEvents.Clear();
    trigger->Activate(delay);
}

VQZ_COMPONENT(UIMapTarget, engine::Component) {
    VQZ_FIELDS(r, triggerStandard, nameText);
}

}  // namespace game
