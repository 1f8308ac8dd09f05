// FieldElementEffectorMineProximity: sets its mine off under a hostile newcomer.
#include "enemies/FieldElementEffectorMineProximity.h"

#include "board/FieldElementObject.h"
#include "enemies/HoverMineStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"

namespace game {

// Supplies pooled tile effectors and lets each one trigger the mine it belongs to. GetMineEffector
// returns null when the spawn or the component lookup fails, and resets a reused effector before
// handing it out. The caller then has to register the mine, because without an owner a newcomer
// has no effect.
FieldElementEffectorMineProximity* FieldElementEffectorMineProximity::GetMineEffector() {
    engine::SceneObject* made = SpawnFromPool("Prefabs/FieldElementEffectors/EffectorMineProximity",
                                              "FieldElementEffectorMineProximity.GetMineEffector()");
    auto* effector = made ? made->GetComponent<FieldElementEffectorMineProximity>() : nullptr;
    if (effector) effector->ResetForReuse();
    return effector;
}

engine::Routine FieldElementEffectorMineProximity::ObjectAddedToParent(
    engine::Ref<FieldElementObject> placed) {
    FieldElementObject* object = placed.get();
    // Objects that are not characters end up as null here and are ignored.
    CharacterStateControl* character = object && object->AsCharacter() ? object->CharacterLogic() : nullptr;
    HoverMineStateControl* mine = owner.get();
    // Hostility is asked of the newcomer towards the mine, so characters not hostile to it can
    // cross the ring.
    if (character && mine && character->IsHostile(mine)) mine->Explode(true);
    co_return;
}

}  // namespace game

using game::FieldElementEffectorMineProximity;

VQZ_COMPONENT(FieldElementEffectorMineProximity, game::FieldElementEffectorPersistentEffect) {
    VQZ_FIELDS(r, owner);
}
