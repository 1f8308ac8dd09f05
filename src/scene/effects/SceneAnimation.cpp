// The scene animation components' steps.
#include "scene/effects/SceneAnimation.h"

#include <algorithm>
#include <cmath>

#include "board/EffectDice.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace game {

namespace {
// Decorations' own dice, apart from the game's shared source.
EffectDice dice{0xdec0u};
// Draws from this file's own dice, so decorations do not shift the sequence of random numbers the
// game itself uses.
float Uniform(float lo, float hi) {
    return dice.Range(lo, hi);
}
// Brings v into the range from 0 up to length, also for negative input, where fmod keeps the sign:
// -0.25 with length 1 becomes 0.75. A zero, negative or NaN length gives 0 instead of a division
// by zero.
float Wrap(float v, float length) {
    if (!(length > 0.0f)) return 0.0f;
    v = std::fmod(v, length);
    return v < 0.0f ? v + length : v;
}
}  // namespace

// ---- AnimatedSpriteSheet ----

void AnimatedSpriteSheet::Start() {
    if (!r) r = GetComponent<engine::Renderer>();
    // At least one cell each way, since both are used as divisors here and in UpdateTiling.
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    if (engine::Renderer* renderer = r.get())
        if (engine::Material* m = renderer->material())
            m->SetTextureScale("_MainTex",
                               {1.0f / static_cast<float>(columns), 1.0f / static_cast<float>(rows)});
    StartAnimating();
}

// Stops a running routine first, so repeated calls never leave two of them advancing the same
// index. An inactive object is left as it is. The index is not reset, so the animation resumes
// from its last cell.
void AnimatedSpriteSheet::StartAnimating() {
    if (!gameObject()->activeInHierarchy()) return;
    StopAnimating();
    tiling = StartRoutine(UpdateTiling(), "UpdateTiling");
}

void AnimatedSpriteSheet::StopAnimating() {
    if (tiling.IsRunning()) StopRoutine(tiling);
}

engine::Routine AnimatedSpriteSheet::UpdateTiling() {
    for (;;) {
        // Advances before drawing, which is why the second cell comes first. In a 2 by 2 grid,
        // index 1 gives the offset (0.5, 0) and index 2 gives (0, 0.5).
        index = (index + 1) % (columns * rows);
        if (engine::Renderer* renderer = r.get())
            if (engine::Material* m = renderer->material())
                m->SetTextureOffset("_MainTex",
                                    {static_cast<float>(index % columns) / static_cast<float>(columns),
                                     static_cast<float>(index / columns) / static_cast<float>(rows)});
        // Ten frames per second wait 0.1 s each. A rate of zero or less falls back to one cell per
        // second.
        co_await engine::WaitSeconds{framesPerSecond > 0.0f ? 1.0f / framesPerSecond : 1.0f};
    }
}

// ---- BobUpAndDown ----

void BobUpAndDown::Awake() {
    // The resting world height, which Bob adds the curve to; it is taken once, before the object
    // starts to move.
    basePositionY = transform().position().y;
    if (gameObject()->activeInHierarchy()) StartRoutine(Bob(), "Bob");
}

engine::Routine BobUpAndDown::Bob() {
    // The random start is up to one second, not a share of the curve; the first Wrap folds it into
    // a shorter curve.
    float timer = startAtRandomTime ? Uniform(0.0f, 1.0f) : 0.0f;
    // The loop length is the time of the last key. An empty curve gives 0, which keeps the timer
    // at 0.
    const float length = bobAnimation.keys.empty() ? 0.0f : bobAnimation.keys.back().time;
    for (;;) {
        if (!gameObject()->activeInHierarchy()) co_return;
        timer = Wrap(timer + engine::Time::deltaSeconds() * speedMultipler, length);
        engine::Vec3 p = transform().position();
        // The height is set from the base each frame, so it cannot drift, and any other change to
        // y is overwritten. x and z are read afresh, so sideways movement by others survives.
        p.y = basePositionY + bobAnimation.Evaluate(timer);
        transform().SetPosition(p);
        co_await engine::NextFrame{};
    }
}

// ---- FlickerLight ----

void FlickerLight::OnEnable() {
    // The light and its colour are taken on the first enable only. On a later one the light may
    // still hold a flicker colour, which would then become the base for Multiply.
    if (!found) {
        found = true;
        m_Light = GetComponent<engine::Light>();
        if (engine::Light* l = m_Light.get()) baseColor = l->color;
    }
    if (m_Light && gameObject()->activeInHierarchy()) StartRoutine(Flicker(), "Flicker");
}

// Runs t through the gradient from 0 to 1, so startTime is a share of the loop, not seconds. With
// lightFlickerTime 2, a frame of 0.1 s advances t by 0.05; a time of zero or less holds the start
// colour.
engine::Routine FlickerLight::Flicker() {
    float t = startTime;
    const float speed = lightFlickerTime > 0.0f ? 1.0f / lightFlickerTime : 0.0f;
    while (enabled()) {
        t = Wrap(t + engine::Time::deltaSeconds() * speed, 1.0f);
        const engine::Color c = lightFlicker.Evaluate(t);
        if (engine::Light* l = m_Light.get()) l->color = behaviour == Behaviour::Replace ? c : baseColor * c;
        co_await engine::NextFrame{};
    }
}

// ---- RotateObject ----

void RotateObject::Awake() {
    speedMultiplier = Uniform(randomSpeedMultiplierMin, randomSpeedMultiplierMax);
    // One draw serves all three axes, so the start turn lies on the line between the two limits:
    // from (0, 0, 0) to (0, 90, 180), a draw of 0.5 gives (0, 45, 90).
    const float f = Uniform(0.0f, 1.0f);
    const engine::Vec3 start = randomRotationMin + (randomRotationMax - randomRotationMin) * f;
    transform().SetLocalRotation(transform().localRotation() * engine::Quat::Euler(start));
}

// rotationSpeed is in degrees per second, scaled by the multiplier drawn in Awake, so objects with
// equal settings can still turn at different rates.
void RotateObject::Update() {
    transform().SetLocalRotation(transform().localRotation() *
                                 engine::Quat::Euler(rotationSpeed * (engine::Time::deltaSeconds() * speedMultiplier)));
}

// ---- SpinningLight ----

void SpinningLight::Awake() {
    // Puts the lamp in its off state before a possible start, since Activate sets the same colour
    // and beam. The second material is the glow; without two materials nothing is touched, the
    // beam included.
    engine::Renderer* renderer = lightRender.get();
    if (!renderer || renderer->materials.size() < 2) return;
    std::vector<engine::Material*> materials = renderer->instanceMaterials();
    if (materials.size() >= 2 && materials[1]) materials[1]->SetColor("_Color", colorOff);
    if (engine::SceneObject* beam = volumeLight.get()) beam->SetActive(false);
    if (startOnAwake) Activate();
}

void SpinningLight::Activate() {
    engine::Renderer* renderer = lightRender.get();
    if (!renderer || renderer->materials.size() < 2 || !gameObject()->activeInHierarchy()) return;
    std::vector<engine::Material*> materials = renderer->instanceMaterials();
    if (materials[1]) materials[1]->SetColor("_Color", colorOn);
    if (engine::SceneObject* beam = volumeLight.get()) beam->SetActive(true);
    // Ends an earlier spin, so calling Activate twice does not double the speed.
    StopAllRoutines();
    StartRoutine(Spin(), "Spin");
}

// At 720 degrees per second, a frame of 0.02 s turns the beam by 14.4 degrees. The routine ends
// once the object is inactive, and only another Activate starts it again.
engine::Routine SpinningLight::Spin() {
    while (gameObject()->activeInHierarchy()) {
        if (engine::SceneObject* beam = volumeLight.get())
            beam->transform().SetLocalRotation(beam->transform().localRotation() *
                                               engine::Quat::Euler(0.0f, spinSpeed * engine::Time::deltaSeconds(), 0.0f));
        co_await engine::NextFrame{};
    }
}

// ---- RopeRenderer ----

void RopeRenderer::Awake() {
    lineRender = GetComponent<engine::LineRenderer>();
    path.clear();
    if (ropeTransforms.size() < 2 || !lineRender) return;
    // The first and last points are stored twice because each curve span needs a neighbour on both
    // sides. Two rope points thus give a path of four, the least PointOnPath can use.
    path.push_back(ropeTransforms.front());
    for (const auto& t : ropeTransforms) path.push_back(t);
    path.push_back(ropeTransforms.back());
    // A line of n segments needs n + 1 positions; LateUpdate fills exactly that many.
    lineRender->SetPositionCount(std::max(numberOfSegements, 1) + 1);
}

// A Catmull-Rom spline: each span runs from p1 to p2, and p0 and p3 only shape it. Five points
// give two spans, so t = 0.75 becomes s = 1.5, which is span 1 at u = 0.5. Fewer than four points
// return the first one, or zero if there are none.
engine::Vec3 RopeRenderer::PointOnPath(const std::vector<engine::Vec3>& points, float t) {
    const int m = static_cast<int>(points.size());
    if (m < 4) return m ? points.front() : engine::Vec3{};
    const float s = static_cast<float>(m - 3) * std::clamp(t, 0.0f, 1.0f);
    // The cap matters at t = 1: with five points s is 2, but the last span is 1, so k stays 1 and
    // u becomes 1, the end of that span.
    const int k = std::min(static_cast<int>(std::floor(s)), m - 4);
    const float u = s - static_cast<float>(k);
    const engine::Vec3 p0 = points[k], p1 = points[k + 1], p2 = points[k + 2], p3 = points[k + 3];
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * (u * u) +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * (u * u * u)) *
           0.5f;
}

void RopeRenderer::LateUpdate() {
    engine::LineRenderer* line = lineRender.get();
    if (!line || path.size() < 4) return;
    std::vector<engine::Vec3> positions;
    positions.reserve(path.size());
    // Positions are read every frame, so the line follows moving points. A point that has gone
    // counts as the world origin, which keeps the indices matched.
    for (const auto& o : path) positions.push_back(o ? o->transform().position() : engine::Vec3{});
    const int segments = std::max(numberOfSegements, 1);
    for (int i = 0; i < segments; ++i)
        line->SetPosition(i, PointOnPath(positions, static_cast<float>(i) / static_cast<float>(segments)));
    // The last position is set directly, so the rope ends exactly on its final point.
    line->SetPosition(segments, positions.back());
}

VQZ_COMPONENT(AnimatedSpriteSheet, engine::Component) {
    VQZ_FIELDS(r, columns, rows, framesPerSecond);
}
VQZ_COMPONENT(BobUpAndDown, engine::Component) {
    VQZ_FIELDS(r, bobAnimation, speedMultipler, startAtRandomTime);
}
// baseColor and found are not listed; OnEnable reads the colour from the light itself.
VQZ_COMPONENT(FlickerLight, engine::Component) {
    VQZ_FIELDS(r, lightFlicker, lightFlickerTime, behaviour, startTime);
}
VQZ_COMPONENT(RotateObject, engine::Component) {
    VQZ_FIELDS(r, randomSpeedMultiplierMin, randomSpeedMultiplierMax, rotationSpeed, randomRotationMin,
               randomRotationMax);
}
VQZ_COMPONENT(SpinningLight, engine::Component) {
    VQZ_FIELDS(r, startOnAwake, lightRender, volumeLight, colorOff, colorOn, spinSpeed);
}
// The padded path is not listed, because Awake builds it from ropeTransforms; later changes to
// that list do not reach the line.
VQZ_COMPONENT(RopeRenderer, engine::Component) {
    VQZ_FIELDS(r, ropeTransforms, numberOfSegements);
}

}  // namespace game
