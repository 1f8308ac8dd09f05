// EaserManaged: an easer that steps itself with a routine from the frame of each ease call on, until no
// ease runs; the EaseHelper transform eases add one to an object on demand and reuse it afterwards.
#pragma once

#include "engine/core/Routine.h"
#include "ui/screens/Easer.h"

namespace game {

class EaserManaged : public Easer {
public:
    using Easer::EasePosition;
    using Easer::EaseRotation;
    using Easer::EaseScale;

    void EasePosition(engine::Vec3 destination, float time, EaseType easeType, bool useLocal) override;
    void EasePosition(engine::Vec3 destination, float time, EaseType easeType,
                      EaseCompleteAction completeEvent, bool useLocal) override;
    void EaseRotation(engine::Vec3 rotationAmount, float time, EaseType easeType, bool useLocal) override;
    void EaseRotation(engine::Vec3 rotation, float time, EaseType easeType, EaseCompleteAction completeEvent,
                      bool useLocal) override;
    void EaseScale(engine::Vec3 scale, float time, EaseType easeType) override;
    void EaseScale(engine::Vec3 scale, float time, EaseType easeType,
                   EaseCompleteAction completeEvent) override;

private:
    // A new ease of any kind replaces the running routine; eases of other kinds keep their progress.
    void Restart();
    engine::Routine EaseRoutine();
    engine::RoutineHandle routine;
};

}  // namespace game
