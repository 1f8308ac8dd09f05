// UIMenuFocus: drives a screen's focus cursor while the screen is open: the pad's stick and D-pad (and so
// the arrow keys) move the focus along the elements' neighbour links, Tab moves it forward, "Submit" presses
// the focused element (holding it on a long-press button), and the pad's B (Escape) presses the screen's
// cancel button. Of several open screens only the one opened last answers, and it answers alone: the menu
// pad's manager hands it the pad's road while it is open, so the screens under it hear nothing. A screen
// without links of its own moves by where its shown elements stand (linkByPlace). The highlight and the
// focus frame show only in gamepad mode.
#pragma once

#include <cstdint>
#include <vector>

#include "board/Enumerations.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

class CurrentUIIndicator;
class UIButtonSimple;
class UILongPressButtonSimpleAnim;
class UITransition;
class UITransitionSequence;

class UIMenuFocus : public engine::Component {
public:
    // The screen whose focus this is; unset, the focus is open while this object is active.
    engine::Ref<UITransition> screen;
    // Or the page sequence whose focus this is: open while it runs.
    engine::Ref<UITransitionSequence> sequence;
    // The focus cursor; the one on this object when unset.
    engine::Ref<CurrentUIIndicator> indicator;
    // Focused first, when gamepad mode comes on or the screen opens in it.
    engine::Ref<engine::SceneObject> firstSelected;
    // Pressed by the pad's cancel button; optional.
    engine::Ref<UIButtonSimple> cancelButton;
    // The focus moves by where the shown buttons, toggles, sliders and drop-downs under `elements` stand on
    // the screen instead of by neighbour links, Tab goes through them in reading order, and the first of
    // them is focused first when firstSelected is unset or hidden.
    bool linkByPlace = false;
    // Searched for those elements; this object when unset.
    engine::Ref<engine::SceneObject> elements;

    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    bool holdsFocus() const { return holding; }
    // The focus holder that answers now: the open one opened last.
    static UIMenuFocus* Top();
    engine::SceneObject* focusedTarget() const { return target.get(); }
    // Moves the focus one step (the arrow keys, the stick and the D-pad all come here).
    void Move(Position direction);
    // Tab: down, else right, else round to the first element.
    void Next();
    // The pad's B or Escape: presses the screen's cancel button; false when it has none shown.
    bool PadCancel();

private:
    void Take();
    void Lose();
    void Focus(engine::SceneObject* object);
    void EndKeyPress(bool click);
    bool IsOpen() const;
    bool PadMode() const;
    // The element focused first: firstSelected when shown, else (placed by where they stand) the first shown.
    engine::SceneObject* First() const;
    struct Placed {
        engine::SceneObject* object;
        float x, y;  // the centre on the screen
    };
    // The shown elements under `elements`, in reading order (top row first, left to right).
    std::vector<Placed> PlacedElements() const;
    engine::SceneObject* NearestToward(engine::SceneObject* from, Position direction) const;

    bool holding = false;
    int64_t takenAtFrame = -1;
    engine::Ref<engine::SceneObject> target;
    engine::Ref<UILongPressButtonSimpleAnim> keyPressed;
    static inline std::vector<engine::Ref<UIMenuFocus>> holders;
};

}  // namespace game
