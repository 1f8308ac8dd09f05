// UISlotWheel: one reel of the slot machine: it comes up, spins freely until the player taps, then turns a
// whole number of sections and settles on its result, shown as a coloured tile.
#pragma once

#include <vector>

#include "board/SpecialType.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Graphic;
class Image;
class SceneObject;
}  // namespace engine

namespace game {

class UISlotWheel : public engine::Component {
public:
    // Seconds per section of the stopping turn.
    static constexpr float kSecondsPerSection = 0.03f;

    // The sections in the order they come to the front as the reel turns forward.
    std::vector<SpecialType> sectionTypes;
    // The turning part: turns about its X axis, and scales as the reel comes up and goes away.
    engine::Ref<engine::SceneObject> rotationNode;
    engine::Ref<engine::SceneObject> completeFX;
    engine::Ref<engine::Graphic> wheelRenderer;
    engine::Ref<engine::Image> completeQuad;
    // The result tile's colour per school.
    engine::Color justiceMaterial = engine::Color::white();
    engine::Color meleeMaterial = engine::Color::white();
    engine::Color healthMaterial = engine::Color::white();
    engine::Color rangedMaterial = engine::Color::white();
    engine::Color willMaterial = engine::Color::white();
    float autoSpinSpeed = 0.0f;
    bool isAutospinning = false;

    void Init();
    void Update() override;

    // Starts the stopping turn; riggedResult is a section index, or -1 for a free draw.
    void SpinMe(int wheelIndex, int riggedResult = -1);
    engine::Routine SpinWheel(int wheelIndex, int riggedResult);
    void AutoSpin(float speed);
    void StopAutoSpinning() { isAutospinning = false; }
    engine::Routine ScaleUp();
    // Shrinks the reel away after `delay`, over `time`.
    engine::Routine HideWheel(float delay, float time);
    engine::Color MatchTypeToMaterial() const;

    // A reel without sections has no angle to turn; it refuses to spin.
    bool usable() const { return !sectionTypes.empty(); }
    float sectionDegrees() const {
        return usable() ? 360.0f / static_cast<float>(sectionTypes.size()) : 0.0f;
    }
    SpecialType spinResult() const { return result; }
    bool isComplete() const { return complete; }
    // The sections of the stopping turn of the last spin (0 before any).
    int lastTurnSections() const { return turnSections; }

private:
    void SetScale(float scale);
    void ShowWheel(bool shown);

    SpecialType result = SpecialType::Justice;
    bool complete = false;
    int turnSections = 0;
    engine::RoutineHandle spinning;
};

}  // namespace game
