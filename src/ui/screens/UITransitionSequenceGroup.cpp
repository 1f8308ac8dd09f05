// UITransitionSequenceGroup: gathering and passing on.
#include "ui/screens/UITransitionSequenceGroup.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"

namespace game {

void UITransitionSequenceGroup::Init(UITransition* parent) {
    // Emptied first, so a repeated Init does not list an element twice.
    grouped.clear();
    // The search also finds this component; listing it would make Activate call itself without
    // end.
    for (UITransitionElement* e : GetComponentsInChildren<UITransitionElement>())
        if (!dynamic_cast<UITransitionSequenceGroup*>(e)) grouped.emplace_back(e);
}

void UITransitionSequenceGroup::Activate() {
    UITransitionElement::Activate();
    // Iterates over a copy, so a call in the loop can rebuild grouped without breaking it.
    const auto copy = grouped;
    for (const auto& ref : copy)
        if (UITransitionElement* e = ref.get(); e && !e->skipActivate) e->Activate();
}

void UITransitionSequenceGroup::Deactivate() {
    UITransitionElement::Deactivate();
    // The two skip flags are separate: an element with only skipDeactivate set is activated with
    // the group but not deactivated by it.
    const auto copy = grouped;
    for (const auto& ref : copy)
        if (UITransitionElement* e = ref.get(); e && !e->skipDeactivate) e->Deactivate();
}

VQZ_COMPONENT(UITransitionSequenceGroup, UITransitionElement) {}

}  // namespace game
