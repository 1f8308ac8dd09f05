// ParticleSystem: particles simulated on the CPU in game time and drawn as camera-facing squares.
// It draws itself (it is a renderer); Play, Stop and Clear reach the particle systems of its children too.
// Its random numbers are its own, so effects never change the game's shared random sequence.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/Enum.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

VQZ_ENUM(ParticleShape, Point, Sphere, Hemisphere, Cone, Box, Circle)
VQZ_ENUM(ParticleSimulationSpace, Local, World)

struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    int count = 10;
};

struct Particle {
    Vec3 position;  // in the simulation space
    Vec3 velocity;
    Color color;
    float size = 1;
    float rotation = 0;
    float age = 0;
    float lifetime = 1;
};

class ParticleSystem : public Renderer {
public:
    float duration = 5;  // seconds of one emission cycle
    bool looping = true;
    bool playOnAwake = true;
    float startDelay = 0;
    Vec2 startLifetime{5, 5};  // random between x and y
    Vec2 startSpeed{5, 5};
    Vec2 startSize{1, 1};
    Vec2 startRotation{0, 0};  // degrees
    Color startColor = Color::white();
    Color startColorMax = Color::white();  // random blend between the two colours
    float gravityModifier = 0;
    int maxParticles = 1000;
    float rateOverTime = 10;  // particles per second
    std::vector<ParticleBurst> bursts;
    ParticleShape shape = ParticleShape::Cone;
    float shapeRadius = 1;
    float shapeAngle = 25;  // cone half angle, degrees
    Vec3 shapeBoxSize{1, 1, 1};
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    Color colorOverLifetimeEnd = Color::white();  // multiplies the colour by the end of a particle's life
    float sizeOverLifetimeEnd = 1;                // multiplies the size by the end of a particle's life
    float drag = 0;                               // fraction of speed lost per second
    uint32_t randomSeed = 0;                      // 0: a different sequence per system

    void Play(bool withChildren = true);
    // Stops emitting; with `clear` the particles go at once, otherwise they live out their lifetimes.
    void Stop(bool withChildren = true, bool clear = false);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);
    // Advances the simulation by `seconds` at once (restart: from a fresh start).
    void Simulate(float seconds, bool withChildren = true, bool restart = true);

    bool isPlaying() const { return playing && !paused; }
    bool isPaused() const { return paused; }
    bool isStopped() const { return !playing && particles.empty(); }
    bool isEmitting() const { return playing && !paused && emittingFlag; }
    int particleCount() const { return int(particles.size()); }
    // Playing, or still showing particles.
    bool HasParticlesOrPlaying() const { return playing || !particles.empty(); }
    const std::vector<Particle>& GetParticles() const { return particles; }
    // Replaces the live particles by the first `count` entries of the list (a particle whose age has
    // reached its lifetime goes at the next step).
    void SetParticles(const std::vector<Particle>& list, int count);
    float time() const { return cycleTime; }

    void Awake() override;
    void Update() override;
    Bounds bounds() const override;
    void Emit(DrawContext& ctx) override;
    int CountItems() override;

private:
    void Step(float dt);
    void EmitOne();
    float Random01();
    float Range(Vec2 r) { return r.x + (r.y - r.x) * Random01(); }
    template <typename F>
    void ForSelfAndChildren(bool withChildren, F&& f);

    std::vector<Particle> particles;
    bool playing = false, paused = false, emittingFlag = false;
    float cycleTime = 0, delayLeft = 0, emitCarry = 0;
    size_t nextBurst = 0;
    uint32_t rng = 0;
    Mesh quads;
};

}  // namespace engine

VQZ_STRUCT(engine::ParticleBurst, time, count)
