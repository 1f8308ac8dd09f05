// BootIntroDriver: gets through the start-up scene's intro the way a player would, with the pointer only:
// a click on each page (or a click and then the skip button), then OK on the message box. Header-only,
// shared by the end-to-end tests and the level benchmark.
#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/UIButtonSimpleAnim.h"
#include "ui/screens/UIMapMessages.h"
#include "ui/screens/UITransitionSequence.h"

namespace testing_support {

class BootIntroDriver {
public:
    // `step` advances the world by one frame.
    explicit BootIntroDriver(std::function<void()> stepOneFrame) : step(std::move(stepOneFrame)) {}

    static game::UITransitionSequence* Intro() {
        engine::World* world = engine::World::CurrentOrNull();
        return world ? world->FindObjectOfType<game::UITransitionSequence>() : nullptr;
    }
    static game::UIMapMessages* Box() { return game::UIMapMessages::instance(); }

    // The screen point (pixels from the bottom left) at the middle of a UI object's rectangle.
    static engine::Vec2 CentreOf(engine::SceneObject* object) {
        engine::Canvas::ForceUpdateCanvases();
        auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect) return {};
        engine::Vec3 c[4];
        rect->GetWorldCorners(c);
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    // A point on the pages, away from the skip button.
    static engine::Vec2 PagePoint() {
        return {engine::Screen::width() * 0.5f, engine::Screen::height() * 0.55f};
    }
    static engine::Vec2 SkipPoint() {
        game::UITransitionSequence* intro = Intro();
        return intro && intro->skipIntroButton ? CentreOf(intro->skipIntroButton->gameObject())
                                               : engine::Vec2{};
    }
    static engine::Vec2 OkPoint() {
        game::UIMapMessages* box = Box();
        return box && box->okButton ? CentreOf(box->okButton->gameObject()) : engine::Vec2{};
    }

    void Click(engine::Vec2 at) {
        engine::ScriptedInput::MouseMove(at);
        step();
        engine::ScriptedInput::MouseDown(0, at);
        step();
        engine::ScriptedInput::MouseUp(0, at);
        step();
    }

    // Clicks through the pages (with `skip`, one page and then the skip button) and then OK; true when OK
    // was clicked on an open message box.
    bool ClickThrough(bool skip = false) {
        if (!StepUntil([] { return Intro() && Intro()->isRunning(); }, 64 * 10)) return false;
        if (skip) {
            Click(PagePoint());
            ++pageClicks;
            Click(SkipPoint());
        }
        // The sequence takes a release on the frame after the click's: the box opens a frame later.
        for (int clicks = 0; clicks < 10 && !StepUntil([] { return Box() && Box()->isActivated(); }, 2);
             ++clicks) {
            Click(PagePoint());
            ++pageClicks;
        }
        game::UIMapMessages* box = Box();
        if (!box || !StepUntil([] { return Box() && Box()->currentState() == game::UITransition::State::On; },
                               64 * 5))
            return false;
        okClickedAt = OkPoint();
        Click(okClickedAt);
        return true;
    }

    int pageClicks = 0;
    engine::Vec2 okClickedAt;

private:
    bool StepUntil(const std::function<bool()>& done, int maxFrames) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done()) return true;
            step();
        }
        return done();
    }

    std::function<void()> step;
};

}  // namespace testing_support
