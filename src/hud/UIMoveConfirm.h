// UIMoveConfirm: the yes/no bubble over the last tile of a dragged path, asked before the character walks
// it when move confirmation is switched on.
#pragma once

#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"

namespace game {

class FieldElement;

namespace move_confirm_detail {
VQZ_ENUM(MoveConfirmResult, YES = 0, NO = 1, WAITING = 2, INACTIVE = 3)
}

class UIMoveConfirm : public engine::Component, public engine::SceneSingleton<UIMoveConfirm> {
public:
    using MoveConfirmResult = move_confirm_detail::MoveConfirmResult;

    MoveConfirmResult result = MoveConfirmResult::INACTIVE;

    static UIMoveConfirm* instance() { return engine::SceneSingleton<UIMoveConfirm>::instance(); }
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    // Waits for the answer over the tile; the end-turn button stays hidden meanwhile.
    void ActivateOnFieldElement(FieldElement* tile);
    virtual void Deactivate();
    bool isActivated() const { return activated; }
    FieldElement* fieldElement() const { return tile.get(); }

    // The bubble's two buttons.
    void Yes() { Answer(MoveConfirmResult::YES); }
    void No() { Answer(MoveConfirmResult::NO); }

private:
    void Answer(MoveConfirmResult answer);

    bool activated = false;
    engine::Ref<FieldElement> tile;
};

}  // namespace game
