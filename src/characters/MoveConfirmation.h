// MoveConfirmation: the question the path selection asks before the character walks a dragged path, when
// move confirmation is switched on. The HUD's bubble answers it; without one the path is walked at once.
#pragma once

#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/SceneSingleton.h"

namespace game {

class FieldElement;

namespace move_confirm_detail {
VQZ_ENUM(MoveConfirmResult, YES = 0, NO = 1, WAITING = 2, INACTIVE = 3)
}

class MoveConfirmation : public engine::Component, public engine::SceneSingleton<MoveConfirmation> {
public:
    using MoveConfirmResult = move_confirm_detail::MoveConfirmResult;

    // WAITING while the question is open, then the answer, until the asker takes it back to INACTIVE.
    MoveConfirmResult result = MoveConfirmResult::INACTIVE;

    static MoveConfirmation* instance() { return engine::SceneSingleton<MoveConfirmation>::instance(); }
    // Implementations that override these hooks call the base versions so the instance stays known.
    void OnEnable() override { engine::SceneSingleton<MoveConfirmation>::RegisterInstance(this); }
    void OnDisable() override { engine::SceneSingleton<MoveConfirmation>::ClearInstance(this); }

    // Opens the question over the path's last tile; `result` is WAITING until it is answered.
    virtual void ActivateOnFieldElement(FieldElement* tile) = 0;
    virtual void Deactivate() = 0;
    virtual bool isActivated() const = 0;
};

}  // namespace game
