// UITutorial: which box shows, its text with the title line, and the click that dismisses it.
#include "hud/UITutorial.h"

#include "board/Utilities.h"
#include "engine/content/Reflection.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "hud/HudLevel.h"
#include "hud/UIOpenOptions.h"
#include "hud/UITransitionPowerMessage.h"
#include "ui/input/PointerClaims.h"
#include "ui/input/ZQInput.h"
#include "ui/screens/HintSlot.h"
#include "ui/screens/UITransition.h"

namespace game {

// Shows one tutorial box at a time and, when asked, waits for a click that closes it and then runs
// an action. The position-named methods all end in ShowText, which clears the earlier box through
// HideAll, records the new one in activeTransition and may start ClickRoutine. The options events
// only hide and reopen the recorded box, so its text, action and click wait survive them. HideAll
// is the one way a box is given up: it ends the wait, releases the pointer claim and forgets the
// box.
void UITutorial::Awake() {
    for (UITransition* screen : gameObject()->GetComponentsInChildren<UITransition>(true))
        // The ready-power hint follows its own rule; closing the boxes leaves it alone.
        if (screen != static_cast<UITransition*>(powerMessage.get())) allChildren.emplace_back(screen);
    // Built once, so a titleColor changed after Awake does not reach later titles.
    titleColorPrefix = "<color=#" + Utilities::ColorToHex(titleColor) + ">";
}

// The level's turn loop may enable after the tutorial, so it subscribes before its first frame.
void UITutorial::Start() {
    HudLevel* level = HudLevel::Current();
    if (!level) return;
    if (engine::Event<>* opened = level->OptionsOpenedEvents()) opened->Add(this, &UITutorial::OptionsOpened);
    if (engine::Event<>* closed = level->OptionsClosedEvents()) closed->Add(this, &UITutorial::OptionsClosed);
}

void UITutorial::OnEnable() {
    RegisterInstance(this);
}

void UITutorial::OnDisable() {
    ClearInstance(this);
}

void UITutorial::ShowTextHigh(const std::string& text, const std::string& title, Action action,
                              bool dismiss) {
    ShowText(TextPosition::High, text, title, std::move(action), dismiss);
}
void UITutorial::ShowTextMid(const std::string& text, const std::string& title, Action action, bool dismiss) {
    ShowText(TextPosition::Mid, text, title, std::move(action), dismiss);
}
void UITutorial::ShowTextLow(const std::string& text, const std::string& title, Action action, bool dismiss) {
    ShowText(TextPosition::Low, text, title, std::move(action), dismiss);
}
void UITutorial::ShowTextMidLeft(const std::string& text, const std::string& title, Action action,
                                 bool dismiss) {
    ShowText(TextPosition::MidLeft, text, title, std::move(action), dismiss);
}
void UITutorial::ShowTextActivePlayer(const std::string& text, const std::string& title, Action action,
                                      bool dismiss) {
    ShowText(TextPosition::ActivePlayer, text, title, std::move(action), dismiss);
}

void UITutorial::ShowText(TextPosition position, const std::string& text, const std::string& title,
                          Action action, bool dismissOnClick) {
    // Must come first: it stops the previous box's click wait, which would otherwise go on to take
    // the action stored below.
    HideAll();
    engine::Ref<UITransition> box = textHigh;
    engine::Ref<engine::Text> label = textElementHigh;
    // High has no case of its own; it uses the box and label preset above, as would an unknown
    // value.
    switch (position) {
        case TextPosition::Mid:
            box = textMid, label = textElementMid;
            break;
        case TextPosition::MidLeft:
            box = textMidLeft, label = textElementMidLeft;
            break;
        case TextPosition::Low:
            box = textLow, label = textElementLow;
            break;
        case TextPosition::ActivePlayer:
            box = textActivePlayer, label = textElementActivePlayer;
            break;
        default:
            break;
    }
    // Recorded even when the options keep the box from opening, because OptionsClosed opens
    // whatever is recorded here.
    activeTransition = box;
    HintSlot::Want(this, HintSlot::Rank::Lesson);
    // While the options are open the box waits for them to close.
    if (UITransition* screen = box.get(); screen && !optionsOpened) screen->Activate();
    if (engine::Text* t = label.get())
        t->SetText(title.empty() ? text : titleColorPrefix + title + titleColorSuffix + text);
    messageCompleteAction = std::move(action);
    if (dismissOnClick) {
        // The claim is held until HideAll releases it, so it covers the whole wait for the click.
        PointerClaims::Claim(this);
        clickRoutine = StartRoutine(ClickRoutine(), "ClickRoutine");
    }
}

void UITutorial::HideAll() {
    // A box that goes away without its click never runs its action.
    StopRoutine(clickRoutine);
    clickRoutine = {};
    PointerClaims::Release(this);
    // Copied before the reset because DropWhileClosing below still needs to know which box is
    // fading out. With activeTransition empty, a later OptionsClosed cannot bring the box back.
    engine::Ref<UITransition> shown = activeTransition;
    activeTransition.Reset();
    for (const auto& child : allChildren)
        if (UITransition* screen = child.get(); screen && screen->isActivated()) screen->Deactivate();
    // The next hint waits for the box to fade out.
    HintSlot::DropWhileClosing(this, shown.get());
}

engine::Routine UITutorial::ClickRoutine() {
    // A finger still down from before the box opened has to lift first.
    bool releaseRequired = true;
    bool clicked = false;
    while (true) {
        if (clicked) {
            // The action is moved out before it runs because it may call ShowText, which assigns
            // messageCompleteAction; a std::function must not be replaced while it is executing.
            Action action = std::move(messageCompleteAction);
            // A moved-from std::function has an unspecified value, so it is emptied explicitly.
            messageCompleteAction = nullptr;
            // Closed before the action runs, so an action that opens the next box keeps it open.
            HideAll();
            if (action) action();
            co_return;
        }
        const UIOpenOptions* options = UIOpenOptions::instance();
        // Being in the options or over their button demands a fresh release, so a press used there
        // does not also dismiss the box.
        if (optionsOpened || (options && options->pointerInButton())) releaseRequired = true;
        if (releaseRequired) {
            // Mouse button and submit must both be up in the same frame before a press counts. For
            // example, a release seen in frame 10 arms the wait, a press in frame 12 sets clicked,
            // and frame 13 closes the box and runs the action.
            if (!engine::Input::GetMouseButton(0) && !ZQInput::GetButton_Submit()) releaseRequired = false;
        } else if (engine::Input::GetMouseButtonDown(0) || ZQInput::GetButtonDown_Submit()) {
            clicked = true;
        }
        co_await engine::NextFrame{};
    }
}

void UITutorial::OptionsOpened() {
    optionsOpened = true;
    // The box stays recorded and ClickRoutine keeps running; only the picture goes away.
    if (UITransition* box = activeTransition.get()) box->Deactivate();
}

void UITutorial::OptionsClosed() {
    optionsOpened = false;
    if (UITransition* box = activeTransition.get()) box->Activate();
}

// Reads the label, not the box's state: HideAll leaves the text in place, so a closed box still
// reports its last message, colour tags of the title included. A missing label gives an empty
// string.
std::string UITutorial::shownText(TextPosition position) const {
    const engine::Ref<engine::Text>* label = &textElementHigh;
    switch (position) {
        case TextPosition::Mid:
            label = &textElementMid;
            break;
        case TextPosition::MidLeft:
            label = &textElementMidLeft;
            break;
        case TextPosition::Low:
            label = &textElementLow;
            break;
        case TextPosition::ActivePlayer:
            label = &textElementActivePlayer;
            break;
        default:
            break;
    }
    const engine::Text* t = label->get();
    return t ? t->text() : std::string{};
}

VQZ_COMPONENT(UITutorial, engine::Component) {
    VQZ_FIELDS(r, textHigh, textLow, textMid, textMidLeft, textActivePlayer, powerMessage, textElementHigh,
               textElementLow, textElementMid, textElementMidLeft, textElementActivePlayer, titleColor);
    r.Operation("HideAll", &UITutorial::HideAll);
}

}  // namespace game
