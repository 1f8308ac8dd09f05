// UIMissionCompleteHealthBar: the fill's and the background's animations, in game time.
#include "hud/UIMissionCompleteHealthBar.h"

#include <algorithm>

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {
// Runs two independent animations, the fill's width and the background's colour. SetHealth and
// FlashBackground only record the start, the end and a zeroed timer; Update then advances
// whichever is flagged as running.
engine::RectTransform* RectOf(engine::Image* image) {
    return image ? image->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

// Adds the frame's time to the timer and returns the progress, capped at 1: a timer at 0.05 of an
// interval of 0.2 gives 0.25. An interval of zero or less finishes at once and avoids the
// division.
float Step(float& timer, float interval) {
    timer += static_cast<float>(engine::Time::deltaTime());
    return interval > 0.0f ? std::min(1.0f, timer / interval) : 1.0f;
}
}  // namespace

void UIMissionCompleteHealthBar::Awake() {
    if (engine::Image* back = background.get()) originalBGColor = back->color();
}

void UIMissionCompleteHealthBar::SetHealth(float healthScalar, engine::Color col) {
    engine::RectTransform* fill = RectOf(foreground.get());
    engine::RectTransform* back = RectOf(background.get());
    if (!fill || !back) return;
    const float share = std::clamp(healthScalar, 0.0f, 1.0f);
    // Starting from the current size lets a call in mid-animation carry on without a jump. With a
    // background 200 wide, a health of 0.25 leads to a width of 50, and 1.3 is clamped to the full
    // 200.
    lerpFrom = fill->sizeDelta();
    lerpTo = {back->rect().width * share, fill->sizeDelta().y};
    lerpTimer = 0.0f;
    isLerping = true;
    foreground->SetColor(col);
}

void UIMissionCompleteHealthBar::FlashBackground(engine::Color col) {
    engine::Image* back = background.get();
    if (!back) return;
    colLerpFrom = back->color();
    colLerpTo = col;
    lerpBGTimer = 0.0f;
    isLerpingBGCol = true;
}

void UIMissionCompleteHealthBar::Update() {
    if (isLerping) {
        const float t = Step(lerpTimer, lerpInterval);
        if (engine::RectTransform* fill = RectOf(foreground.get()))
            fill->SetSizeDelta(lerpFrom + (lerpTo - lerpFrom) * t);
        if (t >= 1.0f) isLerping = false;
    }
    if (isLerpingBGCol) {
        const float t = Step(lerpBGTimer, lerpBGInterval);
        engine::Image* back = background.get();
        if (back) back->SetColor(engine::Color::Lerp(colLerpFrom, colLerpTo, t));
        if (t >= 1.0f) {
            // A flash has two legs: the first ends on the flash colour and is turned round towards
            // the original one, the second ends here. Flashing in the original colour itself stops
            // after one leg.
            if (colLerpTo == originalBGColor || !back) {
                isLerpingBGCol = false;
            } else {
                colLerpFrom = back->color();
                colLerpTo = originalBGColor;
                lerpBGTimer = 0.0f;
            }
        }
    }
}

VQZ_COMPONENT(UIMissionCompleteHealthBar, engine::Component) {
    VQZ_FIELDS(r, background, foreground, lerpInterval, lerpBGInterval);
}

}  // namespace game
