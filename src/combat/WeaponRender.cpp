// WeaponRender: set-up on the weapon, the power look, impacts played on the target, and the flight out of a
// dead wielder's hand.
#include "combat/WeaponRender.h"

#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "combat/Weapon.h"
#include "engine/content/Reflection.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace game {

// Keeps a weapon's visual inert in the hand and lets it loose on death. Init makes the body
// kinematic and turns the collider off; CharacterKilled reverses both through a routine that
// throws, shrinks and finally hides the object, and ReviveFromPlayerKilled stops that routine and
// freezes the body again. The impact helpers lend a trigger to the target's position and take it
// back when it completes. Routines wait across frames, so they hold Refs and test them after
// waiting.
void WeaponRender::Init(Weapon* a_weapon) {
    ownerWeapon = a_weapon;
    if (!m_RigidBody) m_RigidBody = GetComponent<engine::Rigidbody>();
    if (!m_Collider) m_Collider = GetComponent<engine::Collider>();
    if (m_RigidBody) m_RigidBody->SetKinematic(true);
    if (m_Collider) m_Collider->SetEnabled(false);
}

void WeaponRender::SetPowerDisplay(bool on) {
    powerDisplayOn = on;
    ShowPowerDisplay(on);
}

void WeaponRender::CharacterKilled(engine::Vec3 positionOfKiller) {
    if (m_RigidBody)
        StartRoutine(FlyOutOfHandAndDisable(positionOfKiller), "FlyOutOfHandAndDisable");
    else
        gameObject()->SetActive(false);
}

engine::Routine WeaponRender::FlyOutOfHandAndDisable(engine::Vec3 positionOfKiller) {
    engine::Ref<WeaponRender> self(this);
    // Detached with its world pose kept, so the weapon starts its flight exactly where the hand
    // held it.
    transform().SetParent(static_cast<engine::Transform*>(nullptr), true);
    if (m_RigidBody) m_RigidBody->SetKinematic(false);
    if (m_Collider) m_Collider->SetEnabled(true);
    engine::Vec3 away = transform().position() - positionOfKiller;
    // The height is removed before normalising, so the direction is purely horizontal; the upward
    // speed of 3 to 6 is set separately below.
    away.y = 0.0f;
    away = away.normalized();
    if (m_RigidBody) {
        engine::Vec3 velocity = away * engine::Random::Range(-3.0f, 3.0f);
        velocity.y = engine::Random::Range(3.0f, 6.0f);
        m_RigidBody->velocity = velocity;
        m_RigidBody->angularVelocity = {engine::Random::Range(-2.0f, 2.0f),
                                        engine::Random::Range(-5.0f, 5.0f), 0.0f};
    }
    co_await engine::WaitSeconds{flyOutSeconds};
    if (!self) co_return;
    const engine::Vec3 from = transform().localScale();
    const engine::Vec3 gone{0.0001f, 0.0001f, 0.0001f};
    for (float t = 0.0f; t < 1.0f;) {
        // At a shrinkRate of 5 the shrinking takes about 0.2 seconds: with frames of 0.05 seconds
        // t grows by 0.25, which makes four steps.
        t += static_cast<float>(engine::Time::deltaTime()) * shrinkRate;
        transform().SetLocalScale(engine::Vec3::Lerp(from, gone, t));
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
    // Goes back to the inert state and under the wielder, if there still is one, before hiding, so
    // the visual is not left loose in the scene.
    if (m_RigidBody) m_RigidBody->SetKinematic(true);
    if (m_Collider) m_Collider->SetEnabled(false);
    if (Weapon* w = weapon(); w && w->characterControl)
        transform().SetParent(w->characterControl->gameObject(), true);
    gameObject()->SetActive(false);
}

void WeaponRender::ReviveFromPlayerKilled() {
    // Comes first, because a flight still running would go on to shrink the visual and switch it
    // off.
    StopAllRoutines();
    if (m_RigidBody) m_RigidBody->SetKinematic(true);
    if (m_Collider) m_Collider->SetEnabled(false);
}

engine::SceneObject* WeaponRender::WielderModel() const {
    Weapon* w = weapon();
    CharacterStateControl* wielder = w ? w->characterControl.get() : nullptr;
    return wielder && wielder->characterModelRef ? wielder->characterModelRef->gameObject() : nullptr;
}

float WeaponRender::ImpactDelay() const {
    return weapon() ? weapon()->weaponImpactDelay : 0.0f;
}

void WeaponRender::ReturnImpactOnCompletion(TriggerStandard* impact) {
    if (!impact) return;
    engine::Ref<TriggerStandard> fx(impact);
    engine::Ref<WeaponRender> self(this);
    // The callback holds Refs because the trigger or the visual may be gone by the time the effect
    // completes.
    impact->completeEvents.Add(this, [fx, self] {
        if (!fx || !self) return;
        fx->transform().SetParent(self->gameObject(), false);
        fx->transform().SetLocalPosition({0, 0, 0});
    });
}

engine::Routine WeaponRender::PlayImpact(engine::Ref<TriggerStandard> impact,
                                         engine::Ref<CharacterStateControl> target, float wait) {
    if (wait > 0.0f) co_await engine::WaitSeconds{wait};
    // Tested after the wait, since the target or its model may disappear before the impact is due;
    // the effect is then dropped.
    if (!impact || !target || !target->characterModelRef) co_return;
    // Once detached, the effect stays at the point of impact while the weapon moves on. The
    // position is set once, so it does not follow the target either.
    impact->transform().SetParent(static_cast<engine::Transform*>(nullptr), true);
    impact->transform().SetPosition(target->characterModelRef->preferredAttackTransform().position());
    impact->Activate();
}

VQZ_COMPONENT(WeaponRender, engine::Component) {
    VQZ_FIELDS(r, m_RigidBody, m_Collider, optionalMuzzlePosition);
}

}  // namespace game
