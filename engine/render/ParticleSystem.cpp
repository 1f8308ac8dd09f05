// ParticleSystem: emission (rate and bursts), motion, ageing and billboards.
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/StripBuilder.h"

namespace engine {
namespace {
// Simulates particles on the CPU and turns the live ones into billboards. Update and Simulate both
// advance time through Step, which ages and moves the particles before it emits, so a new one
// first moves in the step after its birth. Step creates particles through Emit(int) and EmitOne,
// which draw their random values from Random01. Play and Pause set the state that Step reads, and
// playing outlasts emission until the last particle has gone.
uint32_t NextSeed() {
    static uint32_t counter = 0x9E3779B9u;
    counter = counter * 1664525u + 1013904223u;
    // The set low bit keeps the seed from being 0, which Random01 takes as unseeded and which its
    // shifts could never leave.
    return counter | 1u;
}
}  // namespace

float ParticleSystem::Random01() {
    if (rng == 0) rng = randomSeed ? randomSeed : NextSeed();
    rng ^= rng << 13;
    rng ^= rng >> 17;
    rng ^= rng << 5;
    // The top 24 bits fit a float exactly, so the result reaches 0 but never 1.
    return float(rng >> 8) / float(1u << 24);
}

template <typename F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::Awake() {
    if (materials.empty()) {
        auto m = std::make_shared<Material>(ShaderKind::Additive);
        m->name = "DefaultParticle";
        // Built once, at the first system without a material, and shared by the later ones; each
        // system still gets its own material.
        static auto soft = [] {
            auto t = std::make_shared<Texture>(32, 32);
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) {
                    float dx = (float(x) + 0.5f) / 16 - 1, dy = (float(y) + 0.5f) / 16 - 1;
                    // Fades from the centre to nothing at the inscribed circle. Pixel (16,16) lies
                    // 0.044 from the centre, so a is 0.956 and its alpha 232; the corners clamp to
                    // 0.
                    float a = Mathf::Clamp01(1 - std::sqrt(dx * dx + dy * dy));
                    t->SetPixel32(x, y, Color32(255, 255, 255, uint8_t(a * a * 255)));
                }
            t->name = "SoftParticle";
            return t;
        }();
        m->SetMainTexture(soft);
        materials.push_back(m);
    }
    if (playOnAwake) Play(false);
}

void ParticleSystem::SetParticles(const std::vector<Particle>& list, int count) {
    count = std::clamp(count, 0, static_cast<int>(list.size()));
    particles.assign(list.begin(), list.begin() + count);
    if (static_cast<int>(particles.size()) > maxParticles) particles.resize(std::max(0, maxParticles));
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        // Resuming leaves the cycle time, carry and next burst as they were. A system stopped with
        // particles still alive gets past both tests and starts a new cycle among them.
        if (p.paused) {
            p.paused = false;
            return;
        }
        if (p.playing && p.emittingFlag) return;
        p.playing = true;
        p.emittingFlag = true;
        p.cycleTime = 0;
        p.delayLeft = p.startDelay;
        p.emitCarry = 0;
        p.nextBurst = 0;
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForSelfAndChildren(withChildren, [clear](ParticleSystem& p) {
        p.emittingFlag = false;
        p.paused = false;
        if (clear) p.particles.clear();
        // While particles remain, playing stays true so that Step goes on ageing them; Step clears
        // it after the last one.
        if (p.particles.empty()) p.playing = false;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        if (p.playing) p.paused = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.particles.clear(); });
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    ForSelfAndChildren(withChildren, [seconds, restart](ParticleSystem& p) {
        if (restart) {
            p.particles.clear();
            p.playing = false;
            p.Play(false);
        }
        const float step = 1.0f / 60.0f;
        // Slices of at most 1/60 s, the last one shorter: 0.04 s runs as two full slices and one
        // of about 0.0067.
        for (float t = 0; t < seconds; t += step) p.Step(std::min(step, seconds - t));
        p.paused = true;
    });
}

void ParticleSystem::EmitOne() {
    if (int(particles.size()) >= std::max(maxParticles, 0)) return;
    Vec3 pos, dir{0, 0, 1};
    // Drawn for every shape, even those that do not use it, so moving or skipping it changes what
    // a given randomSeed produces.
    float a = Random01() * 2 * Mathf::PI;
    switch (shape) {
        case ParticleShape::Point:
            dir = Vec3{Random01() * 2 - 1, Random01() * 2 - 1, Random01() * 2 - 1}.normalized();
            break;
        case ParticleShape::Sphere:
        case ParticleShape::Hemisphere: {
            float z = Random01() * 2 - 1, r = std::sqrt(std::max(0.0f, 1 - z * z));
            dir = {r * std::cos(a), r * std::sin(a), shape == ParticleShape::Hemisphere ? std::abs(z) : z};
            // The cube root spreads particles evenly by volume: a draw of 0.125 lands at half the
            // radius, which encloses an eighth of the sphere.
            pos = dir * (shapeRadius * std::cbrt(Random01()));
            break;
        }
        case ParticleShape::Cone: {
            float rr = shapeRadius * std::sqrt(Random01());
            pos = {rr * std::cos(a), rr * std::sin(a), 0};
            // The tilt grows from none at the centre to the full angle at the rim: at 25 degrees
            // spread is 0.466, and halfway out the slope is 0.233, about 13 degrees. The clamp
            // stops short of 90, where the tangent blows up.
            float spread = std::tan(Mathf::Clamp(shapeAngle, 0.0f, 89.0f) * Mathf::Deg2Rad);
            Vec3 out = shapeRadius > 0 ? pos / shapeRadius : Vec3{};
            dir = Vec3{out.x * spread, out.y * spread, 1}.normalized();
            break;
        }
        case ParticleShape::Box:
            pos = {(Random01() - 0.5f) * shapeBoxSize.x, (Random01() - 0.5f) * shapeBoxSize.y,
                   (Random01() - 0.5f) * shapeBoxSize.z};
            break;
        case ParticleShape::Circle:
            pos = {shapeRadius * std::cos(a) * std::sqrt(Random01()),
                   shapeRadius * std::sin(a) * std::sqrt(Random01()), 0};
            dir = pos.normalized();
            break;
    }
    Particle p;
    // The floor keeps age / lifetime in Emit from dividing by zero.
    p.lifetime = std::max(Range(startLifetime), 1e-3f);
    p.velocity = dir * Range(startSpeed);
    p.position = pos;
    // World particles are placed once, here, and no longer follow the object; local ones get its
    // matrix at each draw.
    if (simulationSpace == ParticleSimulationSpace::World) {
        const Transform& t = transform();
        p.position = t.TransformPoint(pos);
        p.velocity = t.TransformDirection(p.velocity);
    }
    p.size = Range(startSize);
    p.rotation = Range(startRotation);
    p.color = Color::Lerp(startColor, startColorMax, Random01());
    particles.push_back(p);
}

void ParticleSystem::Step(float dt) {
    if (!playing || paused || dt <= 0) return;
    // Ageing and motion.
    Vec3 gravity = Vec3{0, -9.81f, 0} * gravityModifier;
    // Gravity is given in world axes, so local particles need it turned into theirs to fall
    // downwards under a rotated object.
    if (simulationSpace == ParticleSimulationSpace::Local)
        gravity = transform().InverseTransformDirection(gravity);
    float keep = drag > 0 ? std::max(0.0f, 1 - drag * dt) : 1.0f;
    size_t w = 0;
    for (size_t i = 0; i < particles.size(); ++i) {
        Particle& p = particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        // Survivors move down in place and keep their order; w never passes i, so nothing unread
        // is overwritten.
        particles[w++] = p;
    }
    particles.resize(w);
    // Emission.
    if (emittingFlag) {
        float dtLeft = dt;
        // A delay that ends within the step leaves the rest for emission: 0.01 s of delay in a
        // 0.016 s step leaves 0.006.
        if (delayLeft > 0) {
            float used = std::min(delayLeft, dtLeft);
            delayLeft -= used;
            dtLeft -= used;
        }
        if (dtLeft > 0) {
            float from = cycleTime, to = cycleTime + dtLeft;
            // Bursts are taken strictly in list order, so one listed behind a later time waits for
            // it; the list should ascend by time.
            while (nextBurst < bursts.size() && bursts[nextBurst].time < to) {
                if (bursts[nextBurst].time >= from || from == 0) Emit(bursts[nextBurst].count);
                ++nextBurst;
            }
            // The fraction is carried over: at 10 per second and 60 steps, each step adds about
            // 0.17, giving one particle roughly every sixth step.
            emitCarry += rateOverTime * dtLeft;
            int n = int(emitCarry);
            emitCarry -= float(n);
            Emit(n);
            cycleTime = to;
            if (cycleTime >= duration) {
                if (looping) {
                    // Keeps the overshoot, so 5.01 in a 5 second cycle goes on from 0.01. The
                    // floor avoids a remainder by zero.
                    cycleTime = std::fmod(cycleTime, std::max(duration, 1e-3f));
                    nextBurst = 0;
                } else {
                    emittingFlag = false;
                }
            }
        }
    }
    if (!emittingFlag && particles.empty()) playing = false;
}

void ParticleSystem::Update() {
    Step(float(Time::deltaTime()));
}

Bounds ParticleSystem::bounds() const {
    Matrix4x4 m =
        simulationSpace == ParticleSimulationSpace::Local ? transform().localToWorldMatrix() : Matrix4x4{};
    if (particles.empty()) return Renderer::bounds();
    Bounds b(m.MultiplyPoint(particles[0].position), {});
    for (const auto& p : particles) b.Encapsulate(m.MultiplyPoint(p.position));
    return b;
}

void ParticleSystem::Emit(DrawContext& ctx) {
    if (particles.empty()) return;
    Matrix4x4 m =
        simulationSpace == ParticleSimulationSpace::Local ? transform().localToWorldMatrix() : Matrix4x4{};
    float scale = simulationSpace == ParticleSimulationSpace::Local ? transform().lossyScale().x : 1.0f;
    StripBuilder b;
    for (const auto& p : particles) {
        float f = p.age / p.lifetime;
        // Colour and size fade linearly from the birth values: size 2 with an end factor of 0 is
        // 1.5 a quarter of the way through.
        Color c = p.color * Color::Lerp(Color::white(), colorOverLifetimeEnd, f);
        float size = p.size * Mathf::Lerp(1, sizeOverLifetimeEnd, f) * scale;
        b.Billboard(m.MultiplyPoint(p.position), size, p.rotation, c, ctx);
    }
    b.Fill(quads);
    EmitDynamic(ctx, quads);
}

int ParticleSystem::CountItems() {
    return CountDynamic(!particles.empty());
}

VQZ_COMPONENT(ParticleSystem, engine::Renderer) {
    VQZ_FIELDS(r, duration, looping, playOnAwake, startDelay, startLifetime, startSpeed, startSize,
               startRotation, startColor, startColorMax, gravityModifier, maxParticles, rateOverTime, bursts,
               shape, shapeRadius, shapeAngle, shapeBoxSize, simulationSpace, colorOverLifetimeEnd,
               sizeOverLifetimeEnd, drag, randomSeed);
}

}  // namespace engine
