// UILongPressButtonSimpleAnim: the game's usual animated button with a press-and-hold gesture: holding it
// for LongPressTime seconds of game time raises longPressEvents once, ending that press raises
// longPressEndEvents, and a press that became a long press gives no click. Keys and the pad press it through
// KeyPressDown and KeyPressUp while it holds the focus.
#pragma once

#include "engine/core/Event.h"
#include "ui/screens/UIButtonSimpleAnim.h"

namespace game {

class UILongPressButtonSimpleAnim : public UIButtonSimpleAnim {
public:
    // Game seconds of a long press.
    float LongPressTime = 1.0f;
    // Times the hold in real seconds instead: a button on a screen that pauses the level (the options'
    // "hold to quit") could never be held long enough in game time.
    bool holdInRealTime = false;
    engine::Event<> longPressEvents;
    engine::Event<> longPressEndEvents;

    void Awake() override;
    void Update() override;

    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;

    bool IsOnScreen() const override { return interactable(); }
    // The gesture driven by a key or pad button instead of the pointer; KeyPressUp clicks when the press
    // was short and `click` is set (a press that ends by losing the focus passes false).
    void KeyPressDown();
    void KeyPressUp(bool click);
    // The rest look at once.
    void ResetState();

    bool pressedDown() const { return pPressedDown; }
    bool calledLongPress() const { return pCalledLongPress; }
    float pressedDownTime() const { return pPressedDownTime; }

private:
    void BeginPress();
    void EndPress();

    float pPressedDownTime = 0.0f;
    bool pCalledLongPress = false;
    bool pPressedDown = false;
};

}  // namespace game
