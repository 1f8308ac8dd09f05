// PathElementFX: the pieces of a path marker that show the overcharge: a pulsing added colour, a pulsing glow
// and particle bursts. Every overcharged piece pulses in step with the path display's shared timer.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace game {

class PathElementFX : public engine::Component {
public:
    engine::Ref<engine::Renderer> m_Renderer;
    bool overchargeActive = false;
    engine::Color lineColor = engine::Color::white();

    // The path display's pulse, rising from 0 to 1 and wrapping; the display writes it every frame.
    static float globalFXTimer() { return s_globalFXTimer; }
    static void SetGlobalFXTimer(float value) { s_globalFXTimer = value; }

    void Awake() override;
    virtual void ActivateOvercharge(engine::Color color);
    virtual void DeactivateOvercharge() {}
    virtual void SetRenderActive(bool setActive);

protected:
    // Stores the colour; true when the display should start (it was not running).
    bool BeginOvercharge(engine::Color color);
    // True when the display was running and should end now.
    bool EndOvercharge();

private:
    static inline float s_globalFXTimer = 0.0f;
};

// The "_AddColor" of one material pulses from addColor0 to addColor1; black once the overcharge ends.
class PathElementFXColor : public PathElementFX {
public:
    int materialIndex = 0;
    engine::Color addColor0{0.2f, 0.2f, 0.2f, 0.2f};
    engine::Color addColor1{0.0f, 0.0f, 0.0f, 1.0f};

    void Awake() override;
    void ActivateOvercharge(engine::Color color) override;
    void DeactivateOvercharge() override;

private:
    void SetAddColor(engine::Color c);
    engine::Routine Pulse();
};

// Shown only while overcharged, its "_TintColor" pulsing from half to a tenth of its alpha.
class PathElementFXGlow : public PathElementFX {
public:
    engine::Color pulseColor0 = engine::Color::white();
    engine::Color pulseColor1 = engine::Color::white();

    void Awake() override;
    void ActivateOvercharge(engine::Color color) override;
    void DeactivateOvercharge() override;

private:
    engine::Routine Pulse();
};

// Bursts of its particle system with random pauses while overcharged.
class PathElementFXParticles : public PathElementFX {
public:
    engine::Ref<engine::ParticleSystem> m_ParticleSystem;

    void Awake() override;
    void ActivateOvercharge(engine::Color color) override;
    void DeactivateOvercharge() override;

private:
    engine::Routine Bursts();
};

}  // namespace game
