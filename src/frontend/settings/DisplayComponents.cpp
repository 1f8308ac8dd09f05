// The display components' behaviour.
#include "frontend/settings/DisplayComponents.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/DebugOverlay.h"
#include "engine/render/Screen.h"
#include "save/ZQPlayerPrefs.h"

namespace game {

// Holds small, independent components that act on the engine's display state: a frame-rate limit
// read from the preferences, a smoothed frame-time label, an artificial load made of log lines,
// and an object kept across scene loads. The label works in two steps, as Update smooths the frame
// time and LateUpdate draws it.
void FPSSetter::Start() {
    engine::Screen::SetTargetFrameRate(ZQPlayerPrefs::GetInt(kFrameRateKey, 60));
    engine::Screen::sleepTimeout = -1;
}

std::string FPSDisplay::Format(float d) {
    // A frame time of 0 (the very first frames) shows no rate rather than infinity.
    const double fps = d > 0.0f ? 1.0 / d : 0.0;
    // A smoothed time of 0.02 s reads "20.0 ms (50 fps)".
    return fmt::format("{:.1f} ms ({:.0f} fps)", d * 1000.0, fps);
}

// Moves a tenth of the way to the newest frame time, so single spikes are damped. Starting from 0,
// steady 0.02 s frames give 0.002, then 0.0038, and so the first readings are too low.
void FPSDisplay::Update() {
    deltaTime += (static_cast<float>(engine::Time::deltaTime()) - deltaTime) * 0.1f;
}

void FPSDisplay::LateUpdate() {
    const int w = engine::Screen::width(), h = engine::Screen::height();
    const int size = FontSizeFor(h);
    engine::DebugOverlay::DrawLabel({0, 0, static_cast<float>(w), static_cast<float>(size)},
                                    Format(deltaTime), size, {0.0f, 0.0f, 0.5f, 1.0f});
}

void SimulateBadFrameRate::Update() {
    for (int i = 0; i < howBad; ++i) engine::Log::Info("BADFRAMERATE!");
}

bool ChromebookUtil::IsChromebook() {
    static const bool cached = false;
    return cached;
}

// Only an object without a parent is kept; a child shares the fate of its parent.
void iPhoneXTemplate::Awake() {
    if (engine::World* world = engine::World::CurrentOrNull())
        if (!gameObject()->parent()) world->KeepAcrossScenes(gameObject());
}

}  // namespace game

using namespace game;

VQZ_COMPONENT(FPSSetter, engine::Component) {}
VQZ_COMPONENT(FPSDisplay, engine::Component) {}
VQZ_COMPONENT(SimulateBadFrameRate, engine::Component) {
    VQZ_FIELDS(r, howBad);
}
VQZ_COMPONENT(iPhoneXTemplate, engine::Component) {}
