// Clocks of the current world: game time (scaled, stops at time scale 0) and real time.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

class Time {
public:
    static double deltaTime();          // game seconds of this frame
    // The same as a float, what motion, timers and fades step by.
    static float deltaSeconds() { return static_cast<float>(deltaTime()); }
    static double unscaledDeltaTime();  // real seconds of this frame
    static double time();               // game seconds since start
    static double unscaledTime();       // real seconds since start
    static double realtimeSinceStartup() { return unscaledTime(); }
    static float timeScale();
    static void SetTimeScale(float scale);
    static int64_t frameCount();

    using WallClock = std::chrono::system_clock::time_point;
    // Local wall-clock time for dates; tests replace it.
    static WallClock Now();
    static void SetWallClock(std::function<WallClock()> clock);
};

}  // namespace engine
