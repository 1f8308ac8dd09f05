// UISlotWheel: the reel's free spin, its stopping turn, and coming up and going away.
#include "hud/UISlotWheel.h"

#include "board/Utilities.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "ui/screens/EaseHelper.h"

namespace game {

// Runs one reel through free spin, stopping turn and shrinking away. Update turns the node while
// autospin is on, and SpinWheel then sets the same node's angle itself, so autospin must be
// stopped before SpinMe is called. The stopping turn stores its result before it raises the
// complete flag, which is what a caller polls. HideWheel leaves the node at scale zero, so ScaleUp
// has to run before the next spin can be seen.
void UISlotWheel::Init() {
    ShowWheel(false);
    if (engine::SceneObject* node = rotationNode.get())
        node->transform().SetLocalRotation(engine::Quat::identity());
}

void UISlotWheel::Update() {
    if (!isAutospinning) return;
    if (engine::SceneObject* node = rotationNode.get()) {
        engine::Vec3 angles = node->transform().localEulerAngles();
        angles.x += autoSpinSpeed * static_cast<float>(engine::Time::deltaTime());
        node->transform().SetLocalEulerAngles(angles);
    }
}

void UISlotWheel::AutoSpin(float speed) {
    autoSpinSpeed = speed;
    isAutospinning = true;
}

void UISlotWheel::SpinMe(int wheelIndex, int riggedResult) {
    // Cleared here and not in the routine, so a caller that polls right after this call cannot see
    // the previous spin's completion. A reel without sections stays incomplete.
    complete = false;
    if (!usable()) {
        engine::Log::Error("UISlotWheel '{}' has no sections; it cannot spin", gameObject()->name);
        return;
    }
    // Two stopping turns at once would both write the node's angle and the result.
    StopRoutine(spinning);
    spinning = StartRoutine(SpinWheel(wheelIndex, riggedResult), "SpinWheel");
}

engine::Routine UISlotWheel::SpinWheel(int wheelIndex, int riggedResult) {
    if (!usable()) co_return;
    const int length = static_cast<int>(sectionTypes.size());
    if (engine::Image* quad = completeQuad.get()) quad->gameObject()->SetActive(false);
    // The free spin ends at an arbitrary angle. Starting again from zero makes the final angle
    // match the section count.
    if (engine::SceneObject* node = rotationNode.get()) node->transform().SetLocalEulerAngles({0, 0, 0});
    ShowWheel(true);
    const int stop =
        riggedResult >= 0 ? Utilities::IntRepeat(riggedResult, length) : engine::Random::Range(0, length);
    // Each later reel gets one more full turn, so reels of equal length stop in order. With five
    // sections and stop 2, reel 0 turns 4 * 5 + 2 = 22 sections, 1584 degrees in 0.66 seconds, and
    // reel 3 turns 37 sections in 1.11 seconds.
    const int sections = length * (wheelIndex + 4) + stop;
    turnSections = sections;
    const float degrees = sectionDegrees() * static_cast<float>(sections);
    const float seconds = static_cast<float>(sections) * kSecondsPerSection;
    float progress = 0.0f;
    while (progress < 1.0f) {
        progress = std::min(1.0f, progress + static_cast<float>(engine::Time::deltaTime()) / seconds);
        const float eased = EaseHelper::GetTweenValue(0.0f, 1.0f, progress, EaseHelper::EaseType::easeOutSine, false);
        if (engine::SceneObject* node = rotationNode.get()) node->transform().SetLocalEulerAngles({degrees * eased, 0, 0});
        co_await engine::NextFrame{};
    }
    // Whole turns drop out when the count wraps: 22 sections of five give index 2, the chosen
    // stop.
    result = sectionTypes[Utilities::IntRepeat(sections, length)];
    co_await engine::WaitSeconds{0.2f};
    ShowWheel(false);
    if (engine::Image* quad = completeQuad.get()) {
        quad->SetColor(MatchTypeToMaterial());
        quad->gameObject()->SetActive(true);
    }
    if (engine::SceneObject* fx = completeFX.get()) fx->SetActive(true);
    engine::Audio::PlaySound("LuckyShotRevealTile");
    complete = true;
}

engine::Routine UISlotWheel::ScaleUp() {
    ShowWheel(true);
    float progress = 0.0f;
    // Set before the first wait, so the reel is not seen at full size for a frame. At a rate of 10
    // per second it is fully grown after about 0.1 seconds.
    SetScale(0.0f);
    while (progress < 1.0f) {
        co_await engine::NextFrame{};
        progress = std::min(1.0f, progress + 10.0f * static_cast<float>(engine::Time::deltaTime()));
        SetScale(progress);
    }
}

engine::Routine UISlotWheel::HideWheel(float delay, float time) {
    if (delay > 0.0f) co_await engine::WaitSeconds{delay};
    if (engine::SceneObject* fx = completeFX.get()) fx->SetActive(false);
    if (engine::Image* quad = completeQuad.get()) quad->gameObject()->SetActive(false);
    // Going away, the reel shrinks from its full size to nothing.
    float progress = 0.0f;
    while (progress < 1.0f) {
        co_await engine::NextFrame{};
        // A time of zero or less ends the shrinking in a single frame and avoids the division.
        progress = time > 0.0f
                       ? std::min(1.0f, progress + static_cast<float>(engine::Time::deltaTime()) / time)
                       : 1.0f;
        SetScale(1.0f - progress);
    }
    ShowWheel(false);
}

engine::Color UISlotWheel::MatchTypeToMaterial() const {
    switch (result) {
        case SpecialType::Health:
            return healthMaterial;
        case SpecialType::Will:
            return willMaterial;
        case SpecialType::Melee:
            return meleeMaterial;
        case SpecialType::Ranged:
            return rangedMaterial;
        case SpecialType::Justice:
            return justiceMaterial;
    }
    // Reached only by a value outside the named cases, which gets the Justice colour.
    return justiceMaterial;
}

void UISlotWheel::SetScale(float scale) {
    if (engine::SceneObject* node = rotationNode.get())
        node->transform().SetLocalScale({scale, scale, scale});
}

void UISlotWheel::ShowWheel(bool shown) {
    if (engine::Graphic* wheel = wheelRenderer.get()) wheel->gameObject()->SetActive(shown);
}

VQZ_COMPONENT(UISlotWheel, engine::Component) {
    VQZ_FIELDS(r, sectionTypes, rotationNode, completeFX, wheelRenderer, completeQuad, justiceMaterial,
               meleeMaterial, healthMaterial, rangedMaterial, willMaterial, autoSpinSpeed, isAutospinning);
}

}  // namespace game
