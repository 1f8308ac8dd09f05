// EaserManaged: the self-stepping easer.
#include "ui/screens/EaserManaged.h"

#include "engine/content/Reflection.h"

namespace game {

// Each ease call hands its values to the base class and then restarts the one shared routine,
// which steps the eases frame by frame until allEasesComplete() holds. The base call comes first
// because the routine tests for completion before its first step, so an ease set up after the
// restart could be missed.
void EaserManaged::EasePosition(engine::Vec3 destination, float time, EaseType easeType, bool useLocal) {
    Easer::EasePosition(destination, time, easeType, useLocal);
    Restart();
}

void EaserManaged::EasePosition(engine::Vec3 destination, float time, EaseType easeType,
                                EaseCompleteAction completeEvent, bool useLocal) {
    Easer::EasePosition(destination, time, easeType, std::move(completeEvent), useLocal);
    Restart();
}

void EaserManaged::EaseRotation(engine::Vec3 rotationAmount, float time, EaseType easeType, bool useLocal) {
    Easer::EaseRotation(rotationAmount, time, easeType, useLocal);
    Restart();
}

void EaserManaged::EaseRotation(engine::Vec3 rotation, float time, EaseType easeType,
                                EaseCompleteAction completeEvent, bool useLocal) {
    Easer::EaseRotation(rotation, time, easeType, std::move(completeEvent), useLocal);
    Restart();
}

void EaserManaged::EaseScale(engine::Vec3 scale, float time, EaseType easeType) {
    Easer::EaseScale(scale, time, easeType);
    Restart();
}

void EaserManaged::EaseScale(engine::Vec3 scale, float time, EaseType easeType,
                             EaseCompleteAction completeEvent) {
    Easer::EaseScale(scale, time, easeType, std::move(completeEvent));
    Restart();
}

void EaserManaged::Restart() {
    // At most one routine may run: a second one beside it would call UpdateMe twice a frame.
    if (routine.IsRunning()) StopRoutine(routine);
    routine = StartRoutine(EaseRoutine(), "EaseRoutine");
}

engine::Routine EaserManaged::EaseRoutine() {
    // The routine ends by itself once nothing is left to ease, and the next ease call starts a new
    // one.
    while (!allEasesComplete()) {
        UpdateMe(false);
        co_await engine::NextFrame{};
    }
}

VQZ_COMPONENT(EaserManaged, Easer) {}

}  // namespace game
