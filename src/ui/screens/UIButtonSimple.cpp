// UIButtonSimple: what every button shares.
#include "ui/screens/UIButtonSimple.h"

#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/ui/PointerEventData.h"

namespace game {

// Supplies the helpers that derived buttons call from their pointer handlers, a left-button test
// and the click sound, and registers the sound's name as a field.
bool UIButtonSimple::IsPrimary(const engine::PointerEventData& data) {
    return data.button == engine::PointerButton::Left;
}

void UIButtonSimple::PlayClickSound() const {
    if (!sfxClick.empty()) engine::Audio::PlaySound(sfxClick, 1.0f);
}

VQZ_COMPONENT(UIButtonSimple, engine::Component) {
    VQZ_FIELDS(r, sfxClick);
}

}  // namespace game
