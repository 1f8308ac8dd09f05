// TargetedPowerSteps: turning to a power's target and the health flash on a character.
#include "powers/TargetedPowerSteps.h"

#include "board/EnvironmentEffects.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "powers/SpecialPowerSelectUnit.h"

namespace game {

// Without a caster model nothing happens. Without a target model, or when the caster is its own
// target, only the turn is skipped and the effect still plays.
void FaceTargetAndShowPowerFX(CharacterStateControl* caster, CharacterStateControl* target, bool animate) {
    CharacterView* model = caster ? caster->characterModelRef.get() : nullptr;
    if (!model) return;
    CharacterView* aimed = target ? target->characterModelRef.get() : nullptr;
    if (target != caster && aimed) {
        engine::Vec3 look = aimed->transform().position() - model->transform().position();
        // Dropping the height keeps the model upright: a difference of (3, 2, 4) becomes (3, 0,
        // 4), a direction of (0.6, 0, 0.8).
        look.y = 0.0f;
        model->SetRotationSpeedMax();
        // Two models directly above each other leave a zero vector, which has no direction, so the
        // old facing is kept.
        if (look.sqrMagnitude() > 0.0f) model->SetRotationFromLookDirection(look.normalized(), false);
    }
    model->ShowSpecialPowerFX(true, animate);
}

void FlashHealthAt(CharacterStateControl* character) {
    EnvironmentEffects* environment = EnvironmentEffects::instance();
    TriggerStandard* flash = environment ? environment->GetHealthFlashFX() : nullptr;
    if (!flash) return;
    if (CharacterView* model = character ? character->characterModelRef.get() : nullptr)
        flash->transform().SetPosition(model->transform().position());
    flash->Activate();
}

engine::Routine OpenOnTarget(engine::Ref<SpecialPowerSelectUnit> power,
                             engine::Ref<CharacterStateControl> caster,
                             engine::Ref<CharacterStateControl> target, bool face, bool animate,
                             bool& stillThere) {
    // Set first so that an early exit reports false. The flag is a reference, so the caller's
    // variable must outlive this routine.
    stillThere = false;
    co_await engine::WaitSeconds{0.25f};
    if (!power || !caster || !target) co_return;
    // When no turn is wanted, the caster is passed as its own target, which
    // FaceTargetAndShowPowerFX takes as "do not turn".
    FaceTargetAndShowPowerFX(caster.get(), face ? target.get() : caster.get(), animate);
    co_await engine::WaitSeconds{0.5f};
    stillThere = power && caster && target;
}

}  // namespace game
