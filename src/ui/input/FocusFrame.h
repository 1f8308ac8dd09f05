// FocusFrame: the one plainly visible mark of the keyboard's and the pad's focus: a thick yellow frame with a
// dark rim, drawn over everything around the focused element (a button, a row, an icon, a tile of the board).
// Screens and the board say what holds their focus; the frame shows only while the pad's road is on, and
// hides by itself when its element goes away, is faded out or stops being shown. The latest Show wins; when
// its element is hidden again (a dialog closes) the frame goes back to the one shown before it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace game {

class FocusFrame : public engine::Component, public engine::SceneSingleton<FocusFrame> {
public:
    static constexpr engine::Color kColour{1.0f, 0.84f, 0.0f, 1.0f};
    static constexpr engine::Color kRimColour{0.05f, 0.05f, 0.08f, 1.0f};
    static constexpr float kThickness = 4.0f;  // screen pixels of the yellow bars
    static constexpr float kRim = 2.0f;        // of the dark rim outside them
    static constexpr float kGap = 3.0f;        // between the element's edge and the frame

    // Frames a UI element's rectangle.
    static void Show(engine::SceneObject* target);
    // Frames the square of `worldSize` around a world object's position (a tile), seen by the main camera.
    static void ShowOnBoard(engine::SceneObject* target, float worldSize);
    // Takes the frame off `target` (none: nothing); it goes back to the element shown before.
    static void Hide(engine::SceneObject* target);
    // What the frame is on (the latest shown element still active), whether or not it is drawn now.
    static engine::SceneObject* Target();
    // Whether it is drawn this frame, and where (screen pixels from the bottom-left, the element's own
    // rectangle the frame goes round).
    static bool Drawn();
    static engine::Rect FramedRect();
    // The screen rectangle a shown UI element covers (pixels from the bottom-left); false when it is hidden,
    // faded out or on no shown canvas.
    static bool ScreenRectOf(engine::SceneObject* element, engine::Rect& out);

    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
    void LateUpdate() override;

private:
    static FocusFrame* Get();
    void Push(engine::SceneObject* on, float worldSize);
    void Pick();
    void Place();
    bool Where(engine::Rect& out) const;
    void SetShown(bool on);

    struct Shown {
        engine::Ref<engine::SceneObject> target;
        float boardSize = 0.0f;  // 0 for a UI element
    };
    // The latest last; the frame goes round the latest that is still there to see.
    std::vector<Shown> stack;
    engine::Ref<engine::SceneObject> target;
    float boardSize = 0.0f;
    std::vector<engine::Ref<engine::Image>> bars;
    bool shown = false;
    engine::Rect framed;
};

}  // namespace game
