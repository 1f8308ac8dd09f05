// The SDL window backend: window and context, events into Input, pacing, audio and drawing.
#include "engine/backend/sdl/SdlBackend.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <map>

#include "engine/audio/AudioSystem.h"
#include "engine/backend/sdl/GlRenderer.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/backend/sdl/SdlKeyMap.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Cursor.h"
#include "engine/input/InputSystem.h"
#include "engine/render/MediaSystems.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"

namespace engine {

// Opens a window with an OpenGL 3.3 core context, turns SDL events into the engine's input events,
// paces the frames and presents what the renderer draws. Create builds this state completely or
// undoes its steps and reports why. After that, FrameDeltaSeconds waits and measures the frame,
// PollEvents feeds the InputSystem, and Render draws and swaps. Screen and Cursor carry the game's
// wishes: a pending size, the vsync count and the cursor are read from them and applied here, and
// the real window size is reported back to Screen. Shutdown takes it all down while the context
// still exists, and the destructor calls it too.
struct SdlBackend::Impl {
    SdlBackendOptions options;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    GlRenderer renderer;
    bool rendererReady = false;
    bool audioTried = false;
    Uint64 lastCounter = 0;
    // Matches neither 0 nor 1, the two intervals Render asks for, so the first drawn frame sets
    // the swap interval.
    int swapInterval = -1;
    // The Cursor version last applied; ApplyCursor does its work when the two differ.
    uint64_t cursorVersion = 0;
    SDL_Cursor* cursor = nullptr;
    // Keyed by joystick instance id, because that is what the removal event carries; the added
    // event carries a device index instead.
    std::map<SDL_JoystickID, SDL_GameController*> pads;
    // SDL's finger ids, which can be any number, mapped to small indices counted from 0 in the
    // order the fingers came down.
    std::map<SDL_FingerID, int> fingers;
    int nextFinger = 0;

    int DrawableHeight() const {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window, &w, &h);
        return h;
    }
    // SDL reports window points from the top-left; the engine uses drawable pixels from the bottom-left.
    Vec2 ToScreen(float x, float y) const {
        // With a window of 800x600 points on a drawable of 1600x1200 pixels, the point (100, 50)
        // is scaled by 2 and flipped to (200, 1100). The sizes start at 1 and the divisors are
        // held to at least 1, so a window without area does not divide by zero.
        int ww = 1, wh = 1, dw = 1, dh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GL_GetDrawableSize(window, &dw, &dh);
        float sx = float(dw) / float(std::max(ww, 1)), sy = float(dh) / float(std::max(wh, 1));
        return {x * sx, float(dh) - y * sy};
    }
    void UpdateScreen() {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window, &w, &h);
        // Stays at 96 when SDL cannot tell the display's density; a density of zero or less is
        // replaced by 96 as well.
        float dpi = 96;
        SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &dpi, nullptr, nullptr);
        // SDL's desktop fullscreen flag contains the bit of SDL_WINDOW_FULLSCREEN, so this test
        // holds for both kinds of fullscreen.
        Screen::SetActual(w, h, (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0,
                          dpi > 0 ? dpi : 96);
    }
    void ApplyCursor();
};

SdlBackend::SdlBackend(std::unique_ptr<Impl> i) : impl(std::move(i)) {}

std::unique_ptr<SdlBackend> SdlBackend::Create(const SdlBackendOptions& options, std::string* error) {
    auto fail = [&](std::string why) -> std::unique_ptr<SdlBackend> {
        if (error) *error = why;
        return nullptr;
    };
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // the engine makes touch 0 the pointer itself
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0)
        return fail(std::string("SDL could not start its video: ") + SDL_GetError());
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    auto impl = std::make_unique<Impl>();
    impl->options = options;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    std::max(options.width, 64), std::max(options.height, 64), flags);
    if (!impl->window) {
        // The message is put together before the clean-up, because later SDL calls may clear or
        // replace the text of SDL_GetError.
        std::string why = std::string("the window could not be opened: ") + SDL_GetError();
        SDL_Quit();
        return fail(why);
    }
    impl->context = SDL_GL_CreateContext(impl->window);
    if (!impl->context) {
        std::string why = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        SDL_DestroyWindow(impl->window);
        SDL_Quit();
        return fail(why);
    }
    // The renderer's Init builds shaders and needs the context to be current on this thread.
    SDL_GL_MakeCurrent(impl->window, impl->context);
    if (!impl->renderer.Init()) {
        SDL_GL_DeleteContext(impl->context);
        SDL_DestroyWindow(impl->window);
        SDL_Quit();
        return fail("the shaders could not be built");
    }
    impl->rendererReady = true;
    std::vector<Resolution> modes;
    // On an error SDL returns a negative count, the loop does not run and the list stays empty.
    // Modes that differ in pixel format alone give equal resolutions, so duplicates are dropped.
    for (int i = 0, n = SDL_GetNumDisplayModes(0); i < n; ++i) {
        SDL_DisplayMode m;
        if (SDL_GetDisplayMode(0, i, &m) != 0) continue;
        Resolution r{m.w, m.h, m.refresh_rate};
        if (std::find(modes.begin(), modes.end(), r) == modes.end()) modes.push_back(r);
    }
    Screen::SetResolutionList(modes);
    impl->UpdateScreen();
    SDL_StartTextInput();
    Log::Info("Window {}x{} with {} ({})", Screen::width(), Screen::height(),
              reinterpret_cast<const char*>(glGetString(GL_VERSION)),
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    // The callbacks hold a plain pointer into the Impl. Moving the unique_ptr below leaves the
    // Impl at its address, and Shutdown unsets both callbacks before it releases the renderer.
    GlRenderer* r = &impl->renderer;
    ScreenCapture::SetGrabber([r] { return r->ReadFrame(); });
    RenderTexture::SetReadBack([r](RenderTexture& rt) { return r->ReadRenderTexture(rt); });
    // Taken last, so that the time spent opening the window and building shaders does not count
    // towards the first frame.
    impl->lastCounter = SDL_GetPerformanceCounter();
    return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(impl)));
}

SdlBackend::~SdlBackend() {
    Shutdown();
}

void SdlBackend::Shutdown() {
    // The window pointer doubles as the mark of a running backend: it is set to null below, so a
    // second call, such as the destructor's after an explicit Shutdown, does nothing.
    if (!impl || !impl->window) return;
    ScreenCapture::SetGrabber(nullptr);
    RenderTexture::SetReadBack(nullptr);
    Screen::DetachBackend();
    for (auto& [id, pad] : impl->pads) SDL_GameControllerClose(pad);
    impl->pads.clear();
    if (impl->cursor) SDL_FreeCursor(impl->cursor);
    // Must come before the context is deleted, since GL objects can be freed only while their
    // context exists.
    impl->renderer.Release();
    impl->rendererReady = false;
    SDL_GL_DeleteContext(impl->context);
    SDL_DestroyWindow(impl->window);
    impl->window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
}

// Returns the time since the previous call, after waiting out the frame's remainder when vsync is
// off and a target rate is set. The wait counts from the previous call's end, so the work done in
// between is part of the frame.
double SdlBackend::FrameDeltaSeconds() {
    const double freq = double(SDL_GetPerformanceFrequency());
    int fps = Screen::targetFrameRate();
    if (Screen::vSyncCount() == 0 && fps > 0) {
        // Pace to the target rate: sleep most of the gap, then wait out the rest.
        double target = 1.0 / fps;
        for (;;) {
            double elapsed = double(SDL_GetPerformanceCounter() - impl->lastCounter) / freq;
            if (elapsed >= target) break;
            double left = target - elapsed;
            // At 60 frames a second the target is 16.67 ms. With 4 ms elapsed, 12.67 are left and
            // the sleep asks for 11, a millisecond short and rounded down because SDL_Delay may
            // oversleep. Once 2 ms or less are left, the loop spins on the counter for accuracy.
            if (left > 0.002) SDL_Delay(Uint32((left - 0.001) * 1000));
        }
    }
    Uint64 now = SDL_GetPerformanceCounter();
    double dt = double(now - impl->lastCounter) / freq;
    impl->lastCounter = now;
    // The wait above still applies with a fixed step; it is the reported time that no longer
    // depends on the clock.
    if (impl->options.fixedFrameSeconds > 0) return impl->options.fixedFrameSeconds;
    return std::clamp(dt, 0.0, 0.25);  // a stall (debugger, dragging the window) is not a leap in game time
}

void SdlBackend::Impl::ApplyCursor() {
    if (Cursor::version() == cursorVersion) return;
    // Noted before the work, so a cursor image that cannot be made is not tried again each frame
    // but at the next change of version.
    cursorVersion = Cursor::version();
    SDL_ShowCursor(Cursor::visible() ? SDL_ENABLE : SDL_DISABLE);
    SDL_SetRelativeMouseMode(Cursor::lockState() == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowGrab(window, Cursor::lockState() == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
    if (cursor) {
        SDL_FreeCursor(cursor);
        cursor = nullptr;
    }
    auto tex = Cursor::texture();
    if (!tex) {
        SDL_SetCursor(SDL_GetDefaultCursor());
        return;
    }
    // RGBA32 names the byte order in memory, whatever the machine's endianness, which is why the
    // bytes can be written one by one as r, g, b, a.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, tex->width(), tex->height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return;
    for (int y = 0; y < tex->height(); ++y) {
        auto* row = static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch);
        for (int x = 0; x < tex->width(); ++x) {
            // The texture's row 0 is at the bottom and the surface's at the top, so rows are read
            // in reverse: for a height of 32, surface row 0 takes texture row 31.
            Color32 c = tex->GetPixel32(x, tex->height() - 1 - y);
            row[4 * x] = c.r;
            row[4 * x + 1] = c.g;
            row[4 * x + 2] = c.b;
            row[4 * x + 3] = c.a;
        }
    }
    Vec2 hs = Cursor::hotspot();
    cursor = SDL_CreateColorCursor(s, int(hs.x), int(hs.y));
    SDL_FreeSurface(s);
    if (cursor) SDL_SetCursor(cursor);
}

// Runs the once-a-frame exchange with SDL: requests from the game go out first (sound device,
// window size, cursor), then the event queue is drained into the InputSystem. Quitting just sets a
// flag, and the remaining events are still handled.
void SdlBackend::PollEvents(World& world) {
    EnsureMediaSystems(world);
    InputSystem& input = InputSystem::Of(world);
    if (!impl->audioTried) {
        // Set before the attempt, so a machine without sound is asked once and not every frame.
        impl->audioTried = true;
        if (impl->options.audio)
            if (auto device = SdlAudioDevice::Open(impl->options.endsProcess))
                AudioSystem::Of(world).SetDevice(std::move(device));
    }
    int w, h;
    bool fs;
    if (Screen::TakePendingRequest(w, h, fs)) {
        SDL_SetWindowFullscreen(impl->window, fs ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        // A size is applied to a windowed request alone; desktop fullscreen takes the size of the
        // desktop.
        if (!fs) SDL_SetWindowSize(impl->window, w, h);
        impl->UpdateScreen();
    }
    impl->ApplyCursor();

    using T = InputEvent::Type;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        InputEvent ie;
        switch (e.type) {
            case SDL_QUIT:
                quit = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit = true;
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) impl->UpdateScreen();
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                    e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    ie.type = T::Focus;
                    ie.flag = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                    input.Push(ie);
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // A held key gives a single KeyDown. The repeats still reach text fields, which
                // get them as SDL_TEXTINPUT events.
                if (e.key.repeat) break;
                ie.type = e.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp;
                ie.key = KeyFromSdl(e.key.keysym.sym);
                if (ie.key != KeyCode::None) input.Push(ie);
                break;
            case SDL_TEXTINPUT:
                ie.type = T::TextInput;
                ie.text = e.text.text;
                input.Push(ie);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                ie.type = T::MouseMove;
                ie.position = impl->ToScreen(float(e.motion.x), float(e.motion.y));
                input.Push(ie);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                // SDL numbers left, middle, right 1, 2, 3, while the engine has left 0, right 1,
                // middle 2. The two side buttons 4 and 5 become 3 and 4, and higher ones go on in
                // step, 6 becoming 5.
                static const int map[] = {0, 0, 2, 1, 3, 4};
                ie.type = e.type == SDL_MOUSEBUTTONDOWN ? T::MouseDown : T::MouseUp;
                ie.button = e.button.button < 6 ? map[e.button.button] : int(e.button.button) - 1;
                ie.position = impl->ToScreen(float(e.button.x), float(e.button.y));
                input.Push(ie);
                break;
            }
            case SDL_MOUSEWHEEL:
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                ie.type = T::MouseWheel;
                // For a wheel event the position holds the scroll steps, not a place on the
                // screen, so it is not converted.
                ie.position = {float(e.wheel.x), float(e.wheel.y)};
                input.Push(ie);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                int dw = 1, dh = 1;
                SDL_GL_GetDrawableSize(impl->window, &dw, &dh);
                if (e.type == SDL_FINGERDOWN) impl->fingers[e.tfinger.fingerId] = impl->nextFinger++;
                auto it = impl->fingers.find(e.tfinger.fingerId);
                // A move or lift of a finger whose press was not seen has no index and is dropped.
                if (it == impl->fingers.end()) break;
                ie.type = e.type == SDL_FINGERDOWN ? T::TouchDown
                          : e.type == SDL_FINGERUP ? T::TouchUp
                                                   : T::TouchMove;
                ie.finger = it->second;
                // SDL gives finger positions as fractions of the window from the top-left: y 0.25
                // on a drawable 1200 pixels high becomes 900 from the bottom.
                ie.position = {e.tfinger.x * float(dw), float(dh) - e.tfinger.y * float(dh)};
                input.Push(ie);
                if (e.type == SDL_FINGERUP) {
                    impl->fingers.erase(it);
                    // Indices restart once the last finger is lifted, so the next touch is finger
                    // 0 again. Until then none is reused: with 0 lifted and 1 still down, a new
                    // finger gets 2.
                    if (impl->fingers.empty()) impl->nextFinger = 0;
                }
                break;
            }
            case SDL_CONTROLLERDEVICEADDED:
                if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
                    impl->pads[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
                    ie.type = T::PadConnected;
                    const char* name = SDL_GameControllerName(pad);
                    ie.text = name ? name : "Controller";
                    input.Push(ie);
                }
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                if (auto it = impl->pads.find(e.cdevice.which); it != impl->pads.end()) {
                    const char* name = SDL_GameControllerName(it->second);
                    ie.type = T::PadDisconnected;
                    ie.text = name ? name : "Controller";
                    SDL_GameControllerClose(it->second);
                    impl->pads.erase(it);
                    input.Push(ie);
                }
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                if (e.cbutton.button >= kPadButtonCount) break;
                ie.type = e.type == SDL_CONTROLLERBUTTONDOWN ? T::PadButtonDown : T::PadButtonUp;
                ie.button = e.cbutton.button;
                input.Push(ie);
                break;
            case SDL_CONTROLLERAXISMOTION: {
                if (e.caxis.axis >= kPadAxisCount) break;
                ie.type = T::PadAxisMotion;
                ie.button = e.caxis.axis;
                // The axis runs from -32768 to 32767, so full negative deflection comes out just
                // below -1 and is cut to -1.
                float v = std::max(-1.0f, float(e.caxis.value) / 32767.0f);
                // SDL's stick y grows downwards; the engine's grows upwards.
                if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY || e.caxis.axis == SDL_CONTROLLER_AXIS_RIGHTY)
                    v = -v;
                ie.value = v;
                input.Push(ie);
                break;
            }
            default:
                break;
        }
    }
}

void SdlBackend::Render(World& world) {
    if (!impl->window || !impl->rendererReady) return;
    // With a renderInterval of 3, the two calls after a drawn frame return here and the third
    // draws; skipped calls leave the last picture on screen because nothing is swapped.
    if (++framesSinceRender < renderInterval) return;
    framesSinceRender = 0;
    int interval = Screen::vSyncCount() > 0 ? 1 : 0;
    if (interval != impl->swapInterval) {
        SDL_GL_SetSwapInterval(interval);
        impl->swapInterval = interval;
    }
    int w = 0, h = 0;
    // Asked anew for each drawn frame, in pixels rather than window points, so the picture fits
    // the back buffer after a resize.
    SDL_GL_GetDrawableSize(impl->window, &w, &h);
    impl->renderer.Render(world, w, h);
    SDL_GL_SwapWindow(impl->window);
}

}  // namespace engine
