// The base of the window tests that play the game as a player's hands do: key presses sent to the test's own
// X display (X, then SDL, then the game), and a game controller's buttons and stick fed into SDL's event
// queue as a connected pad gives them. It draws only the frames it looks at, and finds the focus frame's
// yellow bars in a screenshot.
#pragma once

#include <SDL2/SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "e2e/XKeyboard.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "ui/input/FocusFrame.h"
#include "window/GameTextsWindowTest.h"
#include "window/XServer.h"

namespace testing_support {

class RealDevicesWindowTest : public GameTextsWindowTest {
protected:
    void SetUp() override {
        GameTextsWindowTest::SetUp();
        if (IsSkipped()) return;
        keys = std::make_unique<XKeyboard>(XServer::Get().display);
        if (!keys->ok()) GTEST_SKIP() << keys->reason << ". This window test is SKIPPED, not passed.";
    }
    void TearDown() override {
        world.reset();
        GameTextsWindowTest::TearDown();
    }

    // The window and its world; false (with a failure) when no window opens.
    bool OpenGame() {
        auto made = OpenWindow();
        if (!made) return false;
        backend = made.get();
        // Long stretches of play draw one frame in eight; Shot draws the frames it looks at.
        backend->SetRenderInterval(8);
        world = std::make_unique<engine::World>(std::move(made));
        return true;
    }
    void Run(int frames = 1) { world->Run(frames); }
    bool Until(const std::function<bool()>& done, int maxFrames) { return RunUntil(*world, done, maxFrames); }

    // A key pressed for a few frames, as a finger taps it, then time for what it does.
    void Tap(const std::string& key, int framesAfter = 20) {
        EXPECT_TRUE(keys->Press(key, true)) << "no key " << key;
        Run(4);
        keys->Press(key, false);
        Run(framesAfter);
    }
    void Hold(const std::string& key, bool down) { keys->Press(key, down); }
    void Type(const std::string& text) {
        for (char c : text) Tap(std::string(1, c), 2);
    }

    // The pad: its buttons and left stick as SDL reports a connected controller's.
    static void PadEvent(SDL_GameControllerButton button, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.which = 0;
        e.cbutton.button = static_cast<Uint8>(button);
        e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&e);
    }
    void PadTap(SDL_GameControllerButton button, int framesAfter = 20) {
        PadEvent(button, true);
        Run(3);
        PadEvent(button, false);
        Run(framesAfter);
    }
    // x and y each -1, 0 or 1, up positive (SDL's stick grows downwards).
    static void Stick(int x, int y) {
        for (auto [axis, value] : {std::pair{SDL_CONTROLLER_AXIS_LEFTX, x}, std::pair{SDL_CONTROLLER_AXIS_LEFTY, -y}}) {
            SDL_Event e{};
            e.type = SDL_CONTROLLERAXISMOTION;
            e.caxis.which = 0;
            e.caxis.axis = static_cast<Uint8>(axis);
            e.caxis.value = static_cast<Sint16>(value * 32767);
            SDL_PushEvent(&e);
        }
    }
    void StickTap(int x, int y, int framesAfter = 20) {
        Stick(x, y);
        Run(4);
        Stick(0, 0);
        Run(framesAfter);
    }

    // A screenshot of the frame as it is drawn now.
    std::shared_ptr<engine::Texture> Drawn(const char* name) {
        backend->SetRenderInterval(1);
        Run(2);
        auto shot = Shot(name);
        backend->SetRenderInterval(8);
        return shot;
    }
    // The focus frame's yellow pixels in the band where its bars lie round the framed element; 0 when the
    // frame is not drawn.
    int FramePixels(const char* name) {
        auto shot = Drawn(name);
        if (!shot || !game::FocusFrame::Drawn()) return 0;
        const engine::Rect r = game::FocusFrame::FramedRect();
        const float in = game::FocusFrame::kGap, out = in + game::FocusFrame::kThickness;
        const engine::Rect band{r.x - out, r.y - out, r.width + 2 * out, r.height + 2 * out};
        const engine::Rect hole{r.x - in, r.y - in, r.width + 2 * in, r.height + 2 * in};
        const engine::Color32 yellow = engine::Color32::From(game::FocusFrame::kColour);
        int n = 0;
        for (int y = int(band.y); y < int(band.yMax()); ++y)
            for (int x = int(band.x); x < int(band.xMax()); ++x) {
                if (x < 0 || y < 0 || x >= shot->width() || y >= shot->height()) continue;
                if (hole.Contains({float(x) + 0.5f, float(y) + 0.5f})) continue;
                if (Near(shot->GetPixel32(x, y), yellow, 40)) ++n;
            }
        return n;
    }
    // Most of the bars' pixels are seen: the frame is there to see, not just asked for.
    static int PerimeterOf(engine::Rect r) { return int(2 * (r.width + r.height)); }
    bool FrameSeen(const char* name) {
        const int pixels = FramePixels(name);
        const engine::Rect r = game::FocusFrame::FramedRect();
        const int expected = int(game::FocusFrame::kThickness) * PerimeterOf(r);
        EXPECT_GT(pixels, expected * 3 / 4) << name << ": the frame round " << FramedName() << " at (" << r.x
                                            << ", " << r.y << ", " << r.width << " x " << r.height << ")";
        return pixels > expected * 3 / 4;
    }
    static std::string FramedName() {
        engine::SceneObject* on = game::FocusFrame::Target();
        return on ? on->name : "nothing";
    }

    std::unique_ptr<XKeyboard> keys;
    engine::SdlBackend* backend = nullptr;
    std::unique_ptr<engine::World> world;
};

}  // namespace testing_support
