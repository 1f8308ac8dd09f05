// Easer: eases a scene object's position, rotation and scale over a time in game time; its owner steps it
// once per frame through UpdateMe. EaserManaged steps itself.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "ui/screens/EaseHelper.h"

namespace game {

class Easer : public engine::Component {
public:
    using EaseType = EaseHelper::EaseType;

    // Position: useLocal true eases the world position, false the local one (the flag reads the other way
    // round; content relies on it).
    virtual void EasePosition(engine::Vec3 destination, float time, EaseType easeType, bool useLocal);
    virtual void EasePosition(engine::Vec3 destination, float time, EaseType easeType,
                              EaseCompleteAction completeEvent, bool useLocal);
    // Rotation by Euler degrees from the rotation at the start: about the object's own axes when useLocal,
    // else about the world axes.
    virtual void EaseRotation(engine::Vec3 rotationAmount, float time, EaseType easeType, bool useLocal);
    virtual void EaseRotation(engine::Vec3 rotation, float time, EaseType easeType,
                              EaseCompleteAction completeEvent, bool useLocal);
    virtual void EaseScale(engine::Vec3 scale, float time, EaseType easeType);
    virtual void EaseScale(engine::Vec3 scale, float time, EaseType easeType,
                           EaseCompleteAction completeEvent);

    // Advances every running ease by one frame of game time; with destroyOnComplete the component removes
    // itself once its last ease finished.
    void UpdateMe(bool destroyOnComplete);
    bool allEasesComplete() const { return !easePosition && !easeRotation && !easeScale; }

protected:
    bool easePosition = false;
    bool easePositionIsLocal = false;
    float easePositionLerp = 0.0f;
    float easePositionSpeed = 0.0f;
    engine::Vec3 easePosition0;
    engine::Vec3 easePosition1;
    EaseType easePositionType = EaseType::linear;
    bool easeRotation = false;
    bool easeRotationIsLocal = false;
    float easeRotationLerp = 0.0f;
    float easeRotationTime = 0.0f;
    engine::Vec3 easeRotation0;
    engine::Vec3 easeRotation1;
    engine::Quat easeRotationBase;
    EaseType easeRotationType = EaseType::linear;
    bool easeScale = false;
    float easeScaleLerp = 0.0f;
    float easeScaleSpeed = 0.0f;
    engine::Vec3 easeScale0;
    engine::Vec3 easeScale1;
    EaseType easeScaleType = EaseType::linear;
    // Shared by the three eases: the first to finish calls it and clears it.
    EaseCompleteAction easeEndEvent;

private:
    // Calls and clears the shared callback, then removes the component when asked and nothing runs.
    void Completed(bool destroyOnComplete);
};

}  // namespace game
