// ProjectileObject: the straight flight and the plain hit.
#include "combat/ProjectileObject.h"

#include "board/FieldElement.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace game {

engine::Routine ProjectileObject::StraightFlight(engine::Ref<Projectile> projectile,
                                                 engine::Vec3 startPosition, engine::Vec3 targetPoint,
                                                 float speed, engine::Vec3 lookOffset,
                                                 engine::Ref<TriggerStandard> activateFX) {
    if (!projectile) co_return;
    engine::Transform& t = projectile->transform();
    engine::Vec3 back = startPosition - targetPoint;
    if (back.magnitude() > 0.0f)
        t.SetRotation(engine::Quat::LookRotation(back) * engine::Quat::Euler(lookOffset));
    t.SetPosition(startPosition);
    if (activateFX) activateFX->Activate();
    engine::Vec3 at = startPosition;
    while (true) {
        at =
            engine::Vec3::MoveTowards(at, targetPoint, speed * static_cast<float>(engine::Time::deltaTime()));
        if (!projectile) co_return;
        projectile->transform().SetPosition(at);
        if (at == targetPoint) co_return;
        co_await engine::NextFrame{};
    }
}

engine::Routine ProjectileObject::MoveToTarget(engine::Vec3 startPosition, engine::Ref<CharacterStateControl>,
                                               engine::Ref<FieldElement> target, int, std::string) {
    co_await StraightFlight(engine::Ref<Projectile>(this), startPosition,
                            GetAttackPositionFromFieldElement(target.get()), speed, lookDirectionOffset,
                            activateFX);
}

engine::Routine ProjectileObject::AtTargetRoutine(engine::Vec3, engine::Ref<CharacterStateControl> source,
                                                  engine::Ref<FieldElement> target, int damage,
                                                  std::string damageUIPrefix) {
    if (CharacterStateControl* victim = target ? target->GetCharacterStateControl() : nullptr)
        StandardHit(victim, SourcePosition(source.get()), damage, damageUIPrefix, effects);
    effects.clear();
    if (impactFX) impactFX->Activate();
    if (activateFX) activateFX->Deactivate();
    isActive = false;
    co_return;
}

VQZ_COMPONENT(ProjectileObject, game::Projectile) {
    VQZ_FIELDS(r, speed, activateFX, impactFX, lookDirectionOffset);
}

}  // namespace game
