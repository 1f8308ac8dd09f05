// Small display components: FPSSetter (frame-rate limit, no screen sleep), FPSDisplay (a frame-time
// read-out drawn by the debug overlay), SimulateBadFrameRate (a developer load generator), ChromebookUtil and
// iPhoneXTemplate (an object kept across scene loads).
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

class FPSSetter : public engine::Component {
public:
    static constexpr const char* kFrameRateKey = "FRAMERATE";
    void Start() override;
};

class FPSDisplay : public engine::Component {
public:
    void Update() override;
    void LateUpdate() override;
    // "{ms:0.0} ms ({fps:0.} fps)" for a smoothed frame time in seconds.
    static std::string Format(float deltaTime);
    // Font size and height of the read-out for a screen height (whole-number division).
    static int FontSizeFor(int screenHeight) { return screenHeight * 2 / 100; }
    float smoothed() const { return deltaTime; }

private:
    float deltaTime = 0.0f;
};

class SimulateBadFrameRate : public engine::Component {
public:
    int howBad = 5;
    void Update() override;
};

class ChromebookUtil {
public:
    // No desktop is a Chromebook's Android side; the answer is fixed after the first call.
    static bool IsChromebook();
};

class iPhoneXTemplate : public engine::Component {
public:
    void Awake() override;
};

}  // namespace game
