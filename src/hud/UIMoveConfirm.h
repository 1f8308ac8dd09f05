// UIMoveConfirm: the yes/no bubble over the last tile of a dragged path that answers the selection's move
// confirmation question before the character walks it.
#pragma once

#include "characters/MoveConfirmation.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"

namespace game {

class FieldElement;

class UIMoveConfirm : public MoveConfirmation, public engine::SceneSingleton<UIMoveConfirm> {
public:
    static UIMoveConfirm* instance() { return engine::SceneSingleton<UIMoveConfirm>::instance(); }
    void OnEnable() override {
        MoveConfirmation::OnEnable();
        engine::SceneSingleton<UIMoveConfirm>::RegisterInstance(this);
    }
    void OnDisable() override {
        engine::SceneSingleton<UIMoveConfirm>::ClearInstance(this);
        MoveConfirmation::OnDisable();
    }

    // Waits for the answer over the tile; the end-turn button stays hidden meanwhile.
    void ActivateOnFieldElement(FieldElement* tile) override;
    void Deactivate() override;
    bool isActivated() const override { return activated; }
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
