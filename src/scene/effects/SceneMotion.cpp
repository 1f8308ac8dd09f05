// The steps of the further scene animation components.
#include "scene/effects/SceneMotion.h"

#include <algorithm>
#include <cmath>

#include "board/EffectDice.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RawImage.h"

namespace game {

namespace {
// Decorations' own dice, apart from the game's shared source.
EffectDice dice{0x5ce7u};
// Keeps the fractional part: 2.25 becomes 0.25 and -0.25 becomes 0.75. For a tiny negative v the
// subtraction can round up to exactly 1, so that case returns 0 and the result stays below 1.
float Wrap01(float v) {
    v -= std::floor(v);
    return v >= 1.0f ? 0.0f : v;
}
}  // namespace

// ---- AnimatedCubeSequence ----

namespace {
// Goes depth first, listing each object before its children. An inactive child is skipped together
// with everything below it.
void CollectActiveBelow(engine::Transform& parent, std::vector<engine::Ref<engine::SceneObject>>& out) {
    for (int i = 0; i < parent.childCount(); ++i) {
        engine::Transform* child = parent.GetChild(i);
        if (!child->gameObject()->activeInHierarchy()) continue;
        out.emplace_back(child->gameObject());
        CollectActiveBelow(*child, out);
    }
}
}  // namespace

// Takes one snapshot of the active objects below this one; those activated or added later are not
// included. Clearing first avoids duplicates if it runs again.
void AnimatedCubeSequence::Start() {
    found.clear();
    CollectActiveBelow(transform(), found);
}

// ---- CycleObjects ----

void CycleObjects::Awake() {
    // An empty list never starts the routine, whose modulo by the list size needs at least one
    // entry.
    if (gameObjects.empty()) return;
    // Brings a stored index into range: 7 with three objects becomes 2.
    index = std::clamp(index, 0, static_cast<int>(gameObjects.size()) - 1);
    if (gameObject()->activeInHierarchy()) StartRoutine(Cycle(), "Cycle");
}

// Every entry is set, not just the old and new one, so the result does not depend on which objects
// were active before. A missing entry keeps its turn, during which nothing is shown.
void CycleObjects::ShowOnly(int shown) {
    for (size_t i = 0; i < gameObjects.size(); ++i)
        if (engine::SceneObject* o = gameObjects[i].get()) o->SetActive(static_cast<int>(i) == shown);
}

engine::Routine CycleObjects::Cycle() {
    engine::Ref<CycleObjects> self(this);
    ShowOnly(index);
    // Holds the first object for a random part of timeBetween, so several cycles started together
    // fall out of step.
    if (startAtRandomPercentageOfTime) co_await engine::WaitSeconds{timeBetween * dice.Range(0.0f, 1.0f)};
    while (self && self->gameObject()->activeInHierarchy()) {
        self->index = (self->index + 1) % static_cast<int>(self->gameObjects.size());
        self->ShowOnly(self->index);
        co_await engine::WaitSeconds{self->timeBetween};
    }
}

// ---- ExplosionAnimation ----

void ExplosionAnimation::Awake() {
    rend = GetComponent<engine::Renderer>();
}

// Sets three channel weights that follow sine waves a third of a loop apart. The phase comes from
// the global clock, so objects with the same loopduration run in step.
void ExplosionAnimation::Update() {
    engine::Renderer* r = rend.get();
    if (!r || !(loopduration > 0.0f)) return;
    const float p = static_cast<float>(engine::Time::time()) / loopduration;
    const float twoPi = 6.28318531f;
    const float a = std::sin(twoPi * p) * 0.5f + 0.25f;
    const float b = std::sin(twoPi * (p + 1.0f / 3.0f)) * 0.5f + 0.25f;
    const float c = std::sin(twoPi * (p + 2.0f / 3.0f)) * 0.5f + 0.25f;
    // The three sines cancel out, so the sum stays at 0.75 apart from rounding and the division is
    // sound. At p = 0 the values 0.25, 0.68 and -0.18 become about 0.33, 0.91 and -0.24: the
    // weights add up to 1, but one can be negative.
    const float sum = a + b + c;
    r->material()->SetColor("_ChannelFactor", {a / sum, b / sum, c / sum, 0.0f});
}

// ---- FaceMe ----

void FaceMe::Start() {
    cachedPosition = {};
    // The main camera is looked up once; if another becomes the main one later, this object keeps
    // facing by the first.
    if (engine::Camera* camera = engine::Camera::main()) cameraMain = camera->gameObject();
}

// Works from the offset between camera and object, so a move by either can cause a new turn.
void FaceMe::Update() {
    engine::SceneObject* camera = cameraMain.get();
    if (!camera) return;
    const engine::Vec3 d = transform().position() - camera->transform().position();
    // When the comparison holds, the rotation stays as it is and the cached offset is not renewed.
    if (ComparePosition(d)) return;
    cachedPosition = d;
    // With camera and object at the same place there is no direction to look along, so the last
    // rotation stays.
    if (d.sqrMagnitude() == 0.0f) return;
    engine::Vec3 angles = engine::Quat::LookRotation(d).eulerAngles();
    // Drops pitch and roll before rotationOffset is added, so the offset can still tilt the
    // object.
    if (yAxisOnly) angles.x = angles.z = 0.0f;
    transform().SetRotation(engine::Quat::Euler(angles + rotationOffset));
}

// ---- FadingMaterial ----

void FadingMaterial::Awake() {
    // A material assigned beforehand is used as it is; the renderer is searched only when there is
    // none.
    if (!material) {
        if (engine::Renderer* r = GetComponent<engine::Renderer>()) {
            if (instanceMaterial) {
                if (materialIndex >= 0 && static_cast<size_t>(materialIndex) < r->materials.size())
                    material = r->materials[static_cast<size_t>(materialIndex)];
            } else {
                std::vector<engine::Material*> own = r->instanceMaterials();
                if (materialIndex >= 0 && static_cast<size_t>(materialIndex) < own.size())
                    material = r->materials[static_cast<size_t>(materialIndex)];
            }
        }
    }
    if (!material || !material->HasColor(materialProperty)) {
        // Nothing to fade: it stays off and never touches a colour.
        SetEnabled(false);
        return;
    }
    // Read before the first fade step writes to the material; both MultiplyOriginal and the
    // restore in OnDisable depend on this colour.
    baseColor = material->GetColor(materialProperty);
    if (randomiseStartTime) lerp = dice.Range(0.0f, 1.0f);
    // Set only once a material with the colour is known, so Update can use the material without
    // testing it again.
    ready = true;
}

void FadingMaterial::Update() {
    if (!ready) return;
    // lerp is the share of the loop that has passed: with timeSeconds 4, a frame of 0.1 s adds
    // 0.025. A time of zero or less holds the gradient's start.
    lerp = timeSeconds > 0.0f ? Wrap01(lerp + engine::Time::deltaSeconds() / timeSeconds) : 0.0f;
    const engine::Color c = fadeGradient.Evaluate(lerp);
    material->SetColor(materialProperty,
                       colorProperty == ColorProperty::MultiplyOriginal ? baseColor * c : c);
}

void FadingMaterial::OnDisable() {
    // Only when its object goes while the fade runs: the colour it found comes back.
    if (ready && enabled() && material) material->SetColor(materialProperty, baseColor);
}

// ---- JitterObject ----

void JitterObject::Awake() {
    // The resting place each jitter starts from; adding to the current position instead would let
    // the object wander off.
    localPosition = transform().localPosition();
}

void JitterObject::Update() {
    // One draw for all axes, so the object jumps along the line between the limits: from (-1, 0,
    // 0) to (1, 2, 0), a draw of 0.25 gives (-0.5, 0.5, 0).
    const float r = dice.Range(0.0f, 1.0f);
    transform().SetLocalPosition(localPosition + jitterMin + (jitterMax - jitterMin) * r);
}

// ---- LazyRag ----

void LazyRag::Awake() {
    baseRotation = transform().rotation().eulerAngles();
}

// Writes the world rotation taken in Awake back each frame, after the Update steps, so turns of a
// parent do not carry over to this object.
void LazyRag::LateUpdate() {
    transform().SetRotation(engine::Quat::Euler(baseRotation));
}

// ---- LightningStrike ----

void LightningStrike::Awake() {
    m_light = GetComponent<engine::Light>();
    engine::Light* light = m_light.get();
    if (!light) return;
    // Dark until the first strike. Without a light, Awake has already returned and no routine
    // runs.
    light->SetEnabled(false);
    if (gameObject()->activeInHierarchy()) StartRoutine(Strikes(), "Strikes");
}

// Repeats a random wait, a flash along the gradient and darkness. The component and its light can
// both vanish during a wait, so self is tested and the light fetched again after each one.
engine::Routine LightningStrike::Strikes() {
    engine::Ref<LightningStrike> self(this);
    while (self && self->gameObject()->activeInHierarchy()) {
        co_await engine::WaitSeconds{dice.Range(self->frequencyMin, self->frequencyMax)};
        if (!self) co_return;
        engine::Light* light = self->m_light.get();
        if (!light) co_return;
        light->SetEnabled(true);
        // Sets the opening colour at once, so the light does not show the end colour of the
        // previous flash.
        light->color = self->flashGradient.Evaluate(0.0f);
        if (!self->thunderSFX.empty())
            engine::Audio::PlaySound(self->thunderSFX, 1.0f, 1.0f, dice.Range(0.0f, 1.5f));
        for (float t = 0.0f;;) {
            // lightningFlashSpeed acts as a duration in seconds: at 0.5, a frame of 0.1 s adds
            // 0.2, so the flash takes five such steps. Zero or less jumps straight to the end
            // colour.
            t = self->lightningFlashSpeed > 0.0f
                    ? std::clamp(t + engine::Time::deltaSeconds() / self->lightningFlashSpeed, 0.0f, 1.0f)
                    : 1.0f;
            if ((light = self->m_light.get())) light->color = self->flashGradient.Evaluate(t);
            // The wait comes before the end test, so the final colour stays lit for a frame before
            // the light goes out.
            co_await engine::NextFrame{};
            if (!self) co_return;
            if (t >= 1.0f) break;
        }
        if ((light = self->m_light.get())) light->SetEnabled(false);
    }
}

// ---- OffsetOnAwake ----

void OffsetOnAwake::Awake() {
    // Shifts the object in world space, once, relative to wherever it stands at that moment.
    transform().SetPosition(transform().position() + offset);
}

// ---- OffsetUVFromWorldPosition ----

void OffsetUVFromWorldPosition::Awake() {
    m_renderer = GetComponent<engine::Renderer>();
    engine::Renderer* r = m_renderer.get();
    if (!r) return;
    std::vector<engine::Material*> own = r->instanceMaterials();
    // Rejects a bad index before the routine starts, so Follow need not test for a negative one.
    if (materialIndex < 0 || static_cast<size_t>(materialIndex) >= own.size()) return;
    // The offset the material began with; Follow adds to this value rather than to its own last
    // result.
    baseOffset = own[static_cast<size_t>(materialIndex)]->GetTextureOffset(propertyName);
    if (gameObject()->activeInHierarchy()) StartRoutine(Follow(), "Follow");
}

// Ties the vertical texture offset to the object's world height: a base of 0.1, a height of 3 and
// a scale of 0.5 give 1.6. The horizontal offset stays at its base.
engine::Routine OffsetUVFromWorldPosition::Follow() {
    engine::Ref<OffsetUVFromWorldPosition> self(this);
    while (self && self->gameObject()->activeInHierarchy()) {
        if (engine::Renderer* r = self->m_renderer.get()) {
            std::vector<engine::Material*> own = r->instanceMaterials();
            // The list is fetched anew each frame and may have become shorter since Awake, hence
            // the second test.
            if (static_cast<size_t>(self->materialIndex) < own.size())
                own[static_cast<size_t>(self->materialIndex)]->SetTextureOffset(
                    self->propertyName,
                    {self->baseOffset.x,
                     self->baseOffset.y + self->transform().position().y * self->worldPositionScale});
        }
        co_await engine::NextFrame{};
    }
}

// ---- PlayAnimAtRandomTime, PlayAnimAtStartTime ----

void PlayAnimAtRandomTime::Start() {
    if (engine::Animator* animator = GetComponent<engine::Animator>())
        animator->Play(animName, 0, dice.Range(0.0f, 1.0f));
}

// The same call with a fixed start point, for objects whose phase is chosen by hand. Without an
// animator nothing happens.
void PlayAnimAtStartTime::Start() {
    if (engine::Animator* animator = GetComponent<engine::Animator>()) animator->Play(animName, 0, startTime);
}

// ---- ScrimSequence ----

void ScrimSequence::Start() {
    ready = false;
    // The first and last pieces mark the ends of the track, so both must exist; missing ones in
    // between are skipped in Update.
    if (scrims.empty() || !scrims.front() || !scrims.back()) return;
    minPosition = scrims.front()->transform().position();
    // One piece length beyond the last, so a piece sent back lines up behind it. With direction
    // (0, 0, 1), size 10 and five pieces at z 0 to 40, the return point is z = 50.
    maxPosition = scrims.back()->transform().position() + scrimDirection * scrimSize;
    ready = true;
}

// Moves the pieces against scrimDirection and sends each one that passes the start back to the far
// end, so a fixed set forms an endless track.
void ScrimSequence::Update() {
    if (!ready) return;
    for (const auto& scrim : scrims) {
        if (!scrim) continue;
        engine::Transform& t = scrim->transform();
        engine::Vec3 p = t.position() - scrimDirection * (scrimSpeed * engine::Time::deltaSeconds());
        // Only z decides when a piece has passed the start, but the whole position is replaced, x
        // and y included.
        if (p.z < minPosition.z) p = maxPosition;
        t.SetPosition(p);
    }
}

// ---- ScrollRawImage ----

void ScrollRawImage::Awake() {
    rawImage = GetComponent<engine::RawImage>();
}

void ScrollRawImage::Update() {
    engine::RawImage* image = rawImage.get();
    // A disabled image keeps its offset and scrolls on from there once enabled.
    if (!image || !image->enabled()) return;
    engine::Rect r = image->uvRect;
    // Wrapping keeps the offset between 0 and 1, so it does not lose precision however long the
    // scroll runs.
    r.x = Wrap01(r.x + scrollSpeed.x * engine::Time::deltaSeconds());
    r.y = Wrap01(r.y + scrollSpeed.y * engine::Time::deltaSeconds());
    image->uvRect = r;
    // Marks the image's vertices as changed, so the new uvRect is drawn.
    image->SetVerticesDirty();
}

// ---- SpriteSequence ----

void SpriteSequence::OnEnable() {
    spriteRender = GetComponent<engine::SpriteRenderer>();
    // An empty sequence must not reach Frames, which takes the index modulo its size.
    if (sequence.empty() || !spriteRender) return;
    startFrame = std::clamp(startFrame, 0, static_cast<int>(sequence.size()));
    // Each enable starts from startFrame again rather than from where the last run stopped.
    frameIndex = startFrame;
    StartRoutine(Frames(), "Frames");
}

engine::Routine SpriteSequence::Frames() {
    engine::Ref<SpriteSequence> self(this);
    if (!gameObject()->activeInHierarchy()) co_return;
    // The sprite already on the renderer stays for one interval. The first one set is the frame
    // after startFrame: with three frames and a start of 0, the order is 1, 2, 0.
    co_await engine::WaitSeconds{timeBetweenFrames};
    while (self) {
        self->frameIndex = (self->frameIndex + 1) % static_cast<int>(self->sequence.size());
        if (engine::SpriteRenderer* r = self->spriteRender.get())
            r->sprite = self->sequence[self->frameIndex];
        // Tested after the sprite is set, so an object found inactive ends the routine here;
        // OnEnable starts a new one.
        if (!self->gameObject()->activeInHierarchy()) co_return;
        co_await engine::WaitSeconds{self->timeBetweenFrames};
    }
}

VQZ_COMPONENT(AnimatedCubeSequence, engine::Component) {
    VQZ_FIELDS(r, direction);
}
VQZ_COMPONENT(CycleObjects, engine::Component) {
    VQZ_FIELDS(r, gameObjects, timeBetween, index, startAtRandomPercentageOfTime);
}
VQZ_COMPONENT(ExplosionAnimation, engine::Component) {
    VQZ_FIELDS(r, loopduration);
}
VQZ_COMPONENT(FaceMe, engine::Component) {
    VQZ_FIELDS(r, rotationOffset, yAxisOnly);
}
// baseColor, lerp and ready are not listed; Awake derives them from the material and the dice.
VQZ_COMPONENT(FadingMaterial, engine::Component) {
    VQZ_FIELDS(r, fadeGradient, timeSeconds, material, instanceMaterial, randomiseStartTime, materialIndex,
               materialProperty, colorProperty);
}
VQZ_COMPONENT(JitterObject, engine::Component) {
    VQZ_FIELDS(r, jitterMin, jitterMax);
}
VQZ_COMPONENT(LazyRag, engine::Component) {}
VQZ_COMPONENT(LightningStrike, engine::Component) {
    VQZ_FIELDS(r, frequencyMin, frequencyMax, lightningFlashSpeed, thunderSFX, flashGradient);
}
VQZ_COMPONENT(OffsetOnAwake, engine::Component) {
    VQZ_FIELDS(r, offset);
}
VQZ_COMPONENT(OffsetUVFromWorldPosition, engine::Component) {
    VQZ_FIELDS(r, materialIndex, propertyName, worldPositionScale);
}
VQZ_COMPONENT(PlayAnimAtRandomTime, engine::Component) {
    VQZ_FIELDS(r, animName);
}
VQZ_COMPONENT(PlayAnimAtStartTime, engine::Component) {
    VQZ_FIELDS(r, animName, startTime);
}
// The two end positions are not listed, because Start measures them from the placed pieces.
VQZ_COMPONENT(ScrimSequence, engine::Component) {
    VQZ_FIELDS(r, scrims, scrimSize, scrimSpeed);
}
VQZ_COMPONENT(ScrollRawImage, engine::Component) {
    VQZ_FIELDS(r, scrollSpeed);
}
VQZ_COMPONENT(SpriteSequence, engine::Component) {
    VQZ_FIELDS(r, sequence, timeBetweenFrames, startFrame);
}

}  // namespace game
