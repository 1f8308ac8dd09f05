// Zero, Servitor and EnemyMadDog: the scrolling beam while Zero charges, and the servitor's laser eyes.
#include "avatars/Zero.h"

#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"

namespace game {

// Draws a scrolling beam from a charging character to a target, and lights a servitor's eyes after
// a delay. SetAbsorbEnergyTrue stores the target, raises a flag and starts BeamRoutine, which
// redraws the line on each frame while the flag holds. SetAbsorbEnergyFalse hides the line and
// lowers the flag, and the routine then ends by itself when it next resumes.
void Zero::Init(CharacterStateControl* controlRef) {
    Gangster::Init(controlRef);
    if (absorbEnergyLine) absorbEnergyLine->SetEnabled(false);
    absorbScroll = engine::Vec2(0.0f, 0.0f);
}

void Zero::SetAbsorbEnergyTrue(engine::SceneObject* beamTarget) {
    // Must be set before the routine starts: BeamRoutine tests it ahead of its first frame and
    // would end at once on false.
    isAbsorbingEnergy = true;
    target = beamTarget;
    if (absorbEnergyFX) absorbEnergyFX->Activate();
    if (absorbEnergyLine) absorbEnergyLine->SetEnabled(true);
    CrossFadeIfExists("ZeroChargeStart", 0.05f);
    // A charge begun again before the last beam stopped keeps one beam, not two scrolling at once.
    if (beam.IsRunning()) StopRoutine(beam);
    if (gameObject()->activeInHierarchy()) beam = StartRoutine(BeamRoutine(), "AbsorbEnergyBeam");
}

void Zero::SetAbsorbEnergyFalse(bool cancelledByDamage) {
    CrossFadeIfExists(cancelledByDamage ? "Damage" : "ZeroChargeComplete", 0.05f);
    if (absorbEnergyFX) absorbEnergyFX->Deactivate();
    isAbsorbingEnergy = false;
    if (absorbEnergyLine) absorbEnergyLine->SetEnabled(false);
}

engine::Routine Zero::BeamRoutine() {
    engine::Ref<Zero> self(this);
    // `self` is tested first, because after a wait the avatar may be destroyed and its flag no
    // longer readable.
    while (self && isAbsorbingEnergy) {
        CharacterStateControl* logic = characterStateControl.get();
        if (logic && !logic->IsAlive()) co_return;
        engine::LineRenderer* line = absorbEnergyLine.get();
        if (line) {
            const engine::Vec3 from =
                absorbEnergyFX ? absorbEnergyFX->transform().position() : transform().position();
            // Both ends are read anew on each frame, so the beam follows movement. With no target
            // the two ends coincide and the line has no length.
            const engine::Vec3 to = target ? target->transform().position() : from;
            line->useWorldSpace = true;
            line->SetPositions({from, to});
        }
        // The offset grows by 4 a second, so a frame of 0.02 s adds 0.08. It carries over from one
        // charge to the next; Init sets it back to zero.
        absorbScroll.x += static_cast<float>(engine::Time::deltaTime()) * kScrollPerSecond;
        if (line) line->material()->SetTextureOffset("_MainTex", absorbScroll);
        co_await engine::NextFrame{};
    }
}

// ---------------------------------------------------------------------------------------------------

engine::Routine Servitor::ActivateLaserEyes() {
    engine::Ref<Servitor> self(this);
    CrossFadeIfExists("LaserEyes", 0.05f);
    co_await engine::WaitSeconds{kLaserEyesDelaySeconds};
    // The avatar may be destroyed during the delay, and laserEyes must not be read through it
    // then.
    if (!self) co_return;
    if (laserEyes) laserEyes->Activate();
}

}  // namespace game

using game::EnemyMadDog;
using game::Servitor;
using game::Zero;

VQZ_COMPONENT(Zero, game::Gangster) {
    VQZ_FIELDS(r, absorbEnergyLine, absorbEnergyFX, target);
}
VQZ_COMPONENT(Servitor, game::Enemy) {
    VQZ_FIELDS(r, laserEyes);
}
VQZ_COMPONENT(EnemyMadDog, game::EnemyRootMotion) {
    VQZ_FIELDS(r, vomitAttachmentPoint);
}
