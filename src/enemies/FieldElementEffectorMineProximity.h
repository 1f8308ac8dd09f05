// FieldElementEffectorMineProximity: one tile of a hover mine's ring: a character hostile to the mine that
// is placed on it sets the mine off. It never runs out; the mine releases it.
#pragma once

#include "board/FieldElementEffectorPersistentEffect.h"

namespace game {

class HoverMineStateControl;

class FieldElementEffectorMineProximity : public FieldElementEffectorPersistentEffect {
public:
    engine::Ref<HoverMineStateControl> owner;

    static FieldElementEffectorMineProximity* GetMineEffector();
    void RegisterParentMine(HoverMineStateControl* hovermine) { owner = hovermine; }
    void RoundComplete() override {}
    engine::Routine ObjectAddedToParent(engine::Ref<FieldElementObject> fieldElementObject) override;
    engine::Routine CharacterOnMeTurnBegins(engine::Ref<Character> character) override { co_return; }
};

}  // namespace game
