// PathElementFX and its three kinds: the overcharge displays of a path marker.
#include "board/triggers/PathElementFX.h"

#include "board/EffectDice.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace game {

namespace {
// Runs the overcharge displays as per-frame routines controlled by one flag. Each kind's
// ActivateOvercharge asks BeginOvercharge whether to start, and DeactivateOvercharge asks
// EndOvercharge whether there is anything to end. The routines are not stopped directly; they
// leave their loop once they see the flag cleared. Colour and glow read the shared timer and so
// pulse together, while particle bursts take their pauses from this generator, shared by all
// particle pieces.
EffectDice dice{0x9a71u};
}  // namespace

// ---- Base ----

void PathElementFX::Awake() {
    m_Renderer = GetComponent<engine::Renderer>();
    overchargeActive = false;
}

// The base only remembers the colour and leaves the flag alone; the three kinds override this and
// go through BeginOvercharge.
void PathElementFX::ActivateOvercharge(engine::Color color) {
    lineColor = color;
}

void PathElementFX::SetRenderActive(bool setActive) {
    if (engine::Renderer* r = m_Renderer.get()) r->SetEnabled(setActive);
}

// The colour is stored before the test, so a repeated call updates lineColor while returning
// false, which keeps callers from starting a second routine.
bool PathElementFX::BeginOvercharge(engine::Color color) {
    lineColor = color;
    if (overchargeActive) return false;
    overchargeActive = true;
    return true;
}

bool PathElementFX::EndOvercharge() {
    if (!overchargeActive) return false;
    overchargeActive = false;
    return true;
}

// ---- Added colour ----

void PathElementFXColor::Awake() {
    PathElementFX::Awake();
    // The pulse always runs from a faint grey to black, whatever the template held.
    addColor1 = {0.0f, 0.0f, 0.0f, 1.0f};
    addColor0 = {0.2f, 0.2f, 0.2f, 0.2f};
}

void PathElementFXColor::SetAddColor(engine::Color c) {
    engine::Renderer* r = m_Renderer.get();
    if (!r || materialIndex < 0) return;
    // Index 0 uses the renderer's main material directly. Higher indices look in the list of
    // instance materials, and one past its end is ignored, as a negative index is above.
    if (materialIndex == 0) {
        r->material()->SetColor("_AddColor", c);
        return;
    }
    std::vector<engine::Material*> own = r->instanceMaterials();
    if (static_cast<size_t>(materialIndex) < own.size() && own[materialIndex])
        own[materialIndex]->SetColor("_AddColor", c);
}

void PathElementFXColor::ActivateOvercharge(engine::Color color) {
    if (!BeginOvercharge(color)) return;
    if (gameObject()->activeInHierarchy()) StartRoutine(Pulse(), "Pulse");
}

engine::Routine PathElementFXColor::Pulse() {
    // The routine can outlive the component between frames, so it holds a reference and tests it
    // after each wait before touching any member.
    engine::Ref<PathElementFXColor> self(this);
    while (self && self->overchargeActive) {
        // At timer 0.5 the colour is halfway between the ends: grey 0.1 with alpha 0.6. When the
        // timer wraps, it jumps back to addColor0.
        self->SetAddColor(engine::Color::Lerp(self->addColor0, self->addColor1, globalFXTimer()));
        co_await engine::NextFrame{};
    }
}

void PathElementFXColor::DeactivateOvercharge() {
    if (!EndOvercharge()) return;
    // The flag is already cleared here, so the pulse does not write over this final black when it
    // next resumes.
    SetAddColor(addColor1);
}

// ---- Glow ----

void PathElementFXGlow::Awake() {
    PathElementFX::Awake();
    engine::Color tint = engine::Color::white();
    if (engine::Renderer* r = m_Renderer.get())
        if (engine::Material* m = r->material()) tint = m->GetColor("_TintColor");
    // Only red, green and blue come from the material; the alphas are fixed at 0.5 and 0.1,
    // whatever the tint's own alpha was. At timer 0.25 the glow has alpha 0.4. Without a renderer
    // or material the tint stays white.
    pulseColor0 = {tint.r, tint.g, tint.b, 0.5f};
    pulseColor1 = {tint.r, tint.g, tint.b, 0.1f};
    // Hidden from the start, since EndOvercharge returns false before a first activation and
    // DeactivateOvercharge would then not hide it.
    SetRenderActive(false);
}

void PathElementFXGlow::ActivateOvercharge(engine::Color color) {
    if (!BeginOvercharge(color)) return;
    SetRenderActive(true);
    if (gameObject()->activeInHierarchy()) StartRoutine(Pulse(), "Pulse");
}

engine::Routine PathElementFXGlow::Pulse() {
    engine::Ref<PathElementFXGlow> self(this);
    while (self && self->overchargeActive) {
        if (engine::Renderer* r = self->m_Renderer.get())
            if (engine::Material* m = r->material())
                m->SetColor("_TintColor",
                            engine::Color::Lerp(self->pulseColor0, self->pulseColor1, globalFXTimer()));
        co_await engine::NextFrame{};
    }
}

void PathElementFXGlow::DeactivateOvercharge() {
    if (!EndOvercharge()) return;
    SetRenderActive(false);
}

// ---- Particles ----

void PathElementFXParticles::Awake() {
    PathElementFX::Awake();
    m_ParticleSystem = GetComponent<engine::ParticleSystem>();
    if (engine::ParticleSystem* p = m_ParticleSystem.get()) {
        // Keeps the system quiet until the overcharge asks for its first burst.
        p->playOnAwake = false;
        p->Stop(true, false);
    }
}

void PathElementFXParticles::ActivateOvercharge(engine::Color color) {
    if (!BeginOvercharge(color)) return;
    if (gameObject()->activeInHierarchy()) StartRoutine(Bursts(), "Bursts");
}

engine::Routine PathElementFXParticles::Bursts() {
    engine::Ref<PathElementFXParticles> self(this);
    while (self && self->overchargeActive) {
        engine::ParticleSystem* p = self->m_ParticleSystem.get();
        if (!p) co_return;
        p->Play(true);
        // Waits for the burst to finish before the pause begins, testing both the piece and its
        // particle system again after each frame.
        while (self && self->m_ParticleSystem && self->m_ParticleSystem->isPlaying())
            co_await engine::NextFrame{};
        // The pause is drawn anew after each burst and counted down by frame time, so at 0.02
        // seconds a frame, a pause of 0.5 takes about 25 frames.
        float pause = dice.Range(0.2f, 1.5f);
        while (self && pause > 0.0f) {
            pause -= static_cast<float>(engine::Time::deltaTime());
            co_await engine::NextFrame{};
        }
        co_await engine::NextFrame{};
    }
}

void PathElementFXParticles::DeactivateOvercharge() {
    if (!EndOvercharge()) return;
    if (engine::ParticleSystem* p = m_ParticleSystem.get()) p->Stop(true, false);
}

}  // namespace game

using game::PathElementFX;
using game::PathElementFXColor;
using game::PathElementFXGlow;
using game::PathElementFXParticles;

VQZ_COMPONENT(PathElementFX, engine::Component) {
    VQZ_FIELDS(r, m_Renderer, overchargeActive, lineColor);
}
VQZ_COMPONENT(PathElementFXColor, game::PathElementFX) {
    // Of these three, only materialIndex keeps its template value, since Awake overwrites both
    // colours.
    VQZ_FIELDS(r, materialIndex, addColor0, addColor1);
}
VQZ_COMPONENT(PathElementFXGlow, game::PathElementFX) {
    VQZ_FIELDS(r, pulseColor0, pulseColor1);
}
VQZ_COMPONENT(PathElementFXParticles, game::PathElementFX) {
    VQZ_FIELDS(r, m_ParticleSystem);
}
