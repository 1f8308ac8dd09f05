// UISpecialInfo: showing a text and hiding it when its time is up.
#include "hud/UISpecialInfo.h"

#include "engine/content/Reflection.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "hud/HudLevel.h"
#include "ui/screens/UITransitionElement.h"

namespace game {

// Puts a message on the banner's texts and decides when it closes, using two routines: one counts
// down the display time, the other holds an opening back until the end of the frame. Timed and
// open-ended requests both pass through Show, which cancels a running countdown before anything
// changes. The countdown ends in Deactivate, the same way out that outside callers use, and
// lockActivation turns new requests away at each public opener.
void UISpecialInfo::SetTexts(const std::string& text) {
    shownText = text;
    for (const auto& ref : infoTextObject)
        if (engine::Text* t = ref.get()) t->SetText(text);
}

void UISpecialInfo::Show(const std::string& text, Position position) {
    // Must come before a new countdown starts. Two HideAfter routines would both subtract from the
    // shared waitTimer and close a timed message in about half its time; after an open-ended
    // Activate, which zeroes the timer, the old routine would close the tip almost at once.
    if (hiding.IsRunning()) StopRoutine(hiding);
    SetTexts(text);
    shownPosition = position;
    UITransition::Activate();
    for (const auto& ref : position == Position::Top ? topElements : bottomElements)
        if (UITransitionElement* e = ref.get()) e->Activate();
}

void UISpecialInfo::ActivateThenHide(const std::string& text, float duration, Position position) {
    if (lockActivation) return;
    Show(text, position);
    shownDuration = duration;
    hiding = StartRoutine(HideAfter(duration), "HideAfter");
}

void UISpecialInfo::Activate(const std::string& text, Position position) {
    if (lockActivation) return;
    Show(text, position);
    shownDuration = 0.0f;
    waitTimer = 0.0f;
}

// A message still queued in endOfFrame is not cancelled here, so it can open after this call;
// DeactivateAndDisable stops that one as well.
void UISpecialInfo::Deactivate() {
    waitTimer = 0.0f;
    if (hiding.IsRunning()) StopRoutine(hiding);
    UITransition::Deactivate();
}

void UISpecialInfo::SetDisplayTimeToZero() {
    if (isActivated()) {
        Deactivate();
    } else {
        waitTimer = 0.0f;
        if (hiding.IsRunning()) StopRoutine(hiding);
    }
}

void UISpecialInfo::ActivateThenHideAtEndOfFrame(const std::string& text, float duration, Position position) {
    if (lockActivation) return;
    if (isActivated()) {
        SetTexts(text);
        return;
    }
    // Of several requests made in one frame while the banner is closed, only the last survives.
    if (endOfFrame.IsRunning()) StopRoutine(endOfFrame);
    endOfFrame =
        StartRoutine(ActivateAtEndOfFrameRoutine(text, duration, position), "ActivateAtEndOfFrameRoutine");
}

// The text is taken by value because the routine resumes after the caller has returned, when a
// reference could dangle.
engine::Routine UISpecialInfo::ActivateAtEndOfFrameRoutine(std::string text, float duration,
                                                           Position position) {
    co_await engine::EndOfFrame{};
    // A message raised in the turn that ended the level is dropped.
    const HudLevel* level = HudLevel::Current();
    if (level && !level->LevelStillPlaying()) co_return;
    ActivateThenHide(text, duration, position);
}

void UISpecialInfo::DeactivateAndDisable() {
    if (!isActivated()) return;
    if (endOfFrame.IsRunning()) StopRoutine(endOfFrame);
    Deactivate();
    lockActivation = true;
}

engine::Routine UISpecialInfo::HideAfter(float duration) {
    // Counted in real time, so a message shown while the level is paused still closes on time.
    waitTimer = duration;
    // A duration of zero or less skips the loop and closes without waiting a frame. With 0.05 s
    // and frames of 0.02 s the timer goes 0.03, 0.01, -0.01, and the banner closes on the frame
    // after that.
    while (waitTimer > 0.0f) {
        waitTimer -= static_cast<float>(engine::Time::unscaledDeltaTime());
        co_await engine::NextFrame{};
    }
    Deactivate();
}

VQZ_COMPONENT(UISpecialInfo, UITransition) {
    VQZ_FIELDS(r, topElements, bottomElements, infoTextObject);
}

}  // namespace game
