// UITransitionCash: reading the shown number and counting toward the new one.
#include "shops/UITransitionCash.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace game {

// Animates a money label from the number it currently shows to a new one. SetNewValue reads the
// label through ReadShownNumber and arms the count, then Update advances the timer and writes
// CountedValue until the share reaches 1. The label itself is the starting point, so a value set
// halfway through a count carries on from the number on screen.
bool UITransitionCash::ReadShownNumber(std::string_view text, int& out) {
    text = engine::TrimWhitespace(text);
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole text must be used up: "1,200" stops at the comma and is refused.
    return ec == std::errc() && ptr == end;
}

int UITransitionCash::CountedValue(int from, int to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Doubles keep to - from from overflowing int. From 100 to 50 at 0.25 gives 87.5, shown as 87.
    return static_cast<int>(static_cast<double>(from) + (static_cast<double>(to) - from) * t);
}

void UITransitionCash::SetNewValue(int value, bool immediate) {
    engine::Text* label = cashLabel.get();
    if (immediate || lerpInterval <= 0.0f) {
        if (label) label->SetText(std::to_string(value));
        // A zero interval has nothing to count over: the value shows at once.
        if (!immediate) isLerping = false;
        return;
    }
    int shown = 0;
    if (label && !ReadShownNumber(label->text(), shown)) {
        engine::Log::Warning("UITransitionCash: the label '{}' holds no number; counting from 0",
                             label->text());
        // A refused text such as "12a" has already put 12 into shown.
        shown = 0;
    }
    lerpFrom = shown;
    lerpTo = value;
    lerpTimer = 0.0f;
    isLerping = true;
}

void UITransitionCash::Update() {
    if (!isLerping) return;
    lerpTimer += static_cast<float>(engine::Time::deltaTime());
    const float t = lerpInterval > 0.0f ? std::clamp(lerpTimer / lerpInterval, 0.0f, 1.0f) : 1.0f;
    if (engine::Text* label = cashLabel.get())
        label->SetText(std::to_string(CountedValue(lerpFrom, lerpTo, t)));
    if (t >= 1.0f) isLerping = false;
}

VQZ_COMPONENT(UITransitionCash, UITransition) {
    VQZ_FIELDS(r, cashLabel, lerpTimer, lerpInterval, lerpFrom, lerpTo, isLerping);
}

}  // namespace game
