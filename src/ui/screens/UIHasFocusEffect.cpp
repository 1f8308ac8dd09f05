// UIHasFocusEffect: the highlight.
#include "ui/screens/UIHasFocusEffect.h"

#include "engine/content/Reflection.h"
#include "engine/ui/Image.h"

namespace game {

void UIHasFocusEffect::OnEnable() {
    if (!firstEnable) return;
    firstEnable = false;
    Focus(false);
}

void UIHasFocusEffect::Focus(bool on) {
    if (engine::Image* img = image.get()) img->SetEnabled(on);
}

void UIHasFocusEffect::Toggle() {
    pHasFocus = !pHasFocus;
    Focus(pHasFocus);
}

VQZ_COMPONENT(UIHasFocusEffect, engine::Component) {
    VQZ_FIELDS(r, image);
}

}  // namespace game
