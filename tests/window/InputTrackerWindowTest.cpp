// InputTracker in a real window under a private Xvfb: mouse events queued in SDL reach the tracker through
// the windowed backend and the engine's input, and a press, a move and a release over a tile give the same
// reports as headless.
#include <gtest/gtest.h>

#if __has_include(<SDL2/SDL.h>)
#include <SDL2/SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "ui/input/InputTracker.h"
#include "window/WindowTest.h"

using namespace engine;

namespace {

// Builds a small scene of two tiles side by side under a camera that looks straight down, and
// drives a tracker over them with a press, a drag and a release. Push turns a screen point into an
// SDL event and queues it; the frames run after each Push are what carry it to the tracker.
// Handlers on the tracker's four events write to one list, so the final comparison covers order as
// well as content. The test exists only where the SDL header is found at compile time.
class InputTrackerWindowTest : public testing_support::WindowTest {
protected:
    // SDL window coordinates run from the top-left corner.
    static void Push(Uint32 type, Vec2 screen, int height) {
        SDL_Event e{};
        e.type = type;
        // The row is flipped here: in a window 360 high, a point 300 up from the bottom becomes
        // row 60.
        int x = int(screen.x), y = height - int(screen.y);
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            // The motion is sent with the left button marked as held, since it falls between the
            // press and the release.
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }
};

}  // namespace

TEST_F(InputTrackerWindowTest, MouseEventsFromTheWindowReachTheTrackerWithTheTileUnderThePointer) {
    auto backend = testing_support::OpenWindow(640, 360);
    ASSERT_TRUE(backend);
    World world(std::move(backend));

    SceneObject* cameraObject = SceneObject::Create("Camera");
    cameraObject->tag = "MainCamera";
    auto* camera = cameraObject->AddComponent<Camera>();
    // The camera stands midway between the tiles' centres at x 0 and 1, so both lie equally far
    // from the middle of the view.
    cameraObject->transform().SetPosition({0.5f, 6, 0});
    cameraObject->transform().SetRotation(Quat::Euler(90, 0, 0));
    std::vector<SceneObject*> tiles;
    for (int col = 0; col < 2; ++col) {
        SceneObject* tile = SceneObject::Create("Tile" + std::to_string(col));
        tile->layer = 8;
        tile->transform().SetPosition({float(col), 0, 0});
        tile->AddComponent<BoxCollider>()->size = {1, 0.2f, 1};
        tiles.push_back(tile);
    }
    auto* tracker = SceneObject::Create("Tracker")->AddComponent<game::InputTracker>();
    tracker->inputCamera = camera;
    std::vector<std::string> events;
    // Each handler keeps a reference to the list, which must therefore outlive every call to it. A
    // report without an object is written as "none".
    auto record = [&events](const char* kind) {
        return [&events, kind](SceneObject* o, Vec3) {
            events.push_back(std::string(kind) + ":" + (o ? o->name : "none"));
        };
    };
    tracker->MouseDownEvent.Add(record("down"));
    tracker->MouseMoveEvent.Add(record("move"));
    tracker->ClickEvent.Add(record("click"));
    tracker->MouseUpEvent.Add(record("up"));
    world.Run(2);
    tracker->SetActive(true);

    auto screenOf = [&](int col) {
        Vec3 s = camera->WorldToScreenPoint({float(col), 0, 0});
        return Vec2{s.x, s.y};
    };
    const int height = camera->pixelHeight();
    Push(SDL_MOUSEBUTTONDOWN, screenOf(0), height);
    world.Run(3);
    Push(SDL_MOUSEMOTION, screenOf(1), height);
    world.Run(3);
    Push(SDL_MOUSEBUTTONUP, screenOf(1), height);
    world.Run(3);
    // The click names the tile that was pressed, although the release came over the other one, and
    // it comes before the up. Exact equality also rules out extra reports, such as a second move
    // while the pointer rests.
    EXPECT_EQ(events, (std::vector<std::string>{"down:Tile0", "move:Tile1", "click:Tile0", "up:Tile1"}));
}

#endif
