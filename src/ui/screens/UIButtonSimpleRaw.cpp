// UIButtonSimpleRaw: the click and the on-screen test.
#include "ui/screens/UIButtonSimpleRaw.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

namespace game {

// Answers clicks and the on-screen question without any animation. The Image on the button's
// object is looked up on first need, and a flag marks the search as done, so a button without one
// does not search again and an Image added afterwards goes unnoticed.
engine::Image* UIButtonSimpleRaw::ImageRef() const {
    if (!imageLooked) {
        imageLooked = true;
        imageRef = GetComponent<engine::Image>();
    }
    return imageRef.get();
}

void UIButtonSimpleRaw::OnPointerClick(engine::PointerEventData& data) {
    if (!interactable || !IsPrimary(data)) return;
    PlayClickSound();
    clickEvents.Invoke();
}

bool UIButtonSimpleRaw::IsOnScreen() const {
    if (const engine::Image* image = ImageRef())
        return interactable && image->enabled() && image->gameObject()->activeInHierarchy();
    // With no Image there is no visibility to test, so interactability alone decides.
    return interactable;
}

VQZ_COMPONENT(UIButtonSimpleRaw, UIButtonSimple) {
    VQZ_FIELDS(r, interactable);
}

}  // namespace game
