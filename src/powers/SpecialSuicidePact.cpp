// SpecialSuicidePact: the goal, the ticks, and the end when the last point cannot land.
#include "powers/SpecialSuicidePact.h"

#include <fmt/format.h>

#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/loc/Localization.h"

namespace game {

namespace {
// Runs a countdown that trades the owner's health for the victim's. PowerAction turns the owner to
// the victim, fixes the owner's final health with GoalHealth, then takes up to one point from each
// side per pass until the victim is dead and the owner has paid, or until a pass changes neither.
// ShowHealth refreshes the number over a character after each change, and HideHealth clears both
// at the end. Both helpers accept null, because either character may vanish during a wait.
void ShowHealth(CharacterStateControl* c) {
    if (CharacterView* model = c ? c->characterModelRef.get() : nullptr)
        model->ShowSpecialCaseMessage(fmt::format("{} HP!", c->currHealth));
}
void HideHealth(CharacterStateControl* c) {
    if (CharacterView* model = c ? c->characterModelRef.get() : nullptr) model->HideSpecialCaseMessage();
}
}  // namespace

std::string SpecialSuicidePact::GetPowerName() {
    return engine::Localization::Get("Power/Name/SuicidePact");
}
std::string SpecialSuicidePact::GetDescription() {
    return engine::Localization::Get("Power/Desc/SuicidePact");
}

// With 10 health the quarter is 2.5, which rounds to 2, so the goal is 8; with 6 it is 1.5, which
// rounds to 2, so the goal is 4. At 1 nothing comes off.
int SpecialSuicidePact::GoalHealth(int ownerHealth) {
    const int goal = ownerHealth - engine::Mathf::RoundToInt(static_cast<float>(ownerHealth) * 0.25f);
    return goal > 0 ? goal : 1;
}

engine::Routine SpecialSuicidePact::PowerAction() {
    engine::Ref<SpecialSuicidePact> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    engine::Ref<CharacterStateControl> victim = targetCharacter;
    if (!owner || !victim) co_return;
    ShowHealth(victim.get());
    ShowHealth(owner.get());
    if (CharacterView* model = owner->characterModelRef.get()) {
        model->HealthBarActivate();
        if (CharacterView* aimed = victim->characterModelRef.get()) {
            const engine::Vec3 look = aimed->transform().position() - model->transform().position();
            // Two models on the same spot give a zero vector, which has no direction to turn to.
            if (look.sqrMagnitude() > 0.0f) model->SetRotationFromLookDirection(look.normalized(), true);
        }
        model->ShowSpecialPowerFX(true, true);
    }
    // Taken once, before the first point is paid; worked out again inside the loop, the goal would
    // sink along with the owner's health.
    const int goal = GoalHealth(owner->currHealth);
    co_await engine::WaitSeconds{0.75f};

    while (self && owner && victim) {
        const int victimBefore = victim->currHealth, ownerBefore = owner->currHealth;
        if (victim->currHealth > 0) {
            if (victim->currHealth == 1) {
                // The last point goes through the damage routine so the kill is the owner's and every
                // death rule runs.
                engine::Vec3 from = owner->characterModelRef
                                        ? owner->characterModelRef->transform().position()
                                        : engine::Vec3{};
                DamageOptions options;
                options.showUIInfo = false;
                co_await victim->ReceiveDamage(this, from, 1, options);
                if (!self || !owner || !victim) break;
            } else {
                victim->ModifyHealth(-1, false);
            }
            ShowHealth(victim.get());
        }
        // Both sides must be finished. If the victim dies first, later passes charge the owner
        // alone until it reaches the goal, and the pass after that leaves here.
        if (victim->currHealth <= 0 && owner->currHealth == goal) break;
        if (owner->currHealth > goal) {
            owner->ModifyHealth(-1, false);
            ShowHealth(owner.get());
        }
        // A last point stopped by a shield, a reflection or a nullified hit would tick for ever.
        if (victim->currHealth == victimBefore && owner->currHealth == ownerBefore) {
            engine::Log::Info("SuicidePact: the last point on '{}' cannot land; the pact ends",
                              victim->gameObject()->name);
            break;
        }
        co_await engine::WaitSeconds{0.01f};
    }
    co_await engine::WaitSeconds{1.0f};
    HideHealth(victim.get());
    HideHealth(owner.get());
}

VQZ_COMPONENT(SpecialSuicidePact, game::SpecialPowerSelectUnit) {}

}  // namespace game
