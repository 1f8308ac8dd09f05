// UIMoveConfirm: the yes/no bubble over the last tile of a dragged path that answers the selection's move
// confirmation question before the character walks it. It follows the tile while the camera moves, and
// holds End Turn back while it waits.
#pragma once

#include "characters/MoveConfirmation.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"

namespace engine {
class RectTransform;
}

namespace game {

class FieldElement;
class UIButtonSimple;
class UITransition;
class UIRoundDamage;

class UIMoveConfirm : public MoveConfirmation, public engine::SceneSingleton<UIMoveConfirm> {
public:
    // Offset from the tile's terrain anchor.
    engine::Vec3 offset{0, 0.6f, 0};
    engine::Ref<UIButtonSimple> buttonYes;
    engine::Ref<UIButtonSimple> buttonNo;
    // The bubble's screen, and the rectangle placed over the tile; both may be absent (headless rules).
    engine::Ref<UITransition> panel;
    engine::Ref<engine::RectTransform> bubble;
    // The attack the path in question would make, shown over the buttons; may be absent.
    engine::Ref<UIRoundDamage> roundDamage;

    static UIMoveConfirm* instance() { return engine::SceneSingleton<UIMoveConfirm>::instance(); }
    void Awake() override;
    void OnEnable() override {
        MoveConfirmation::OnEnable();
        engine::SceneSingleton<UIMoveConfirm>::RegisterInstance(this);
    }
    void OnDisable() override {
        engine::SceneSingleton<UIMoveConfirm>::ClearInstance(this);
        MoveConfirmation::OnDisable();
    }

    // Waits for the answer over the tile; End Turn is held back meanwhile.
    void ActivateOnFieldElement(FieldElement* tile) override;
    // Closes the bubble and gives End Turn (or Wait) back as it was, with its callback.
    void Deactivate() override;
    bool isActivated() const override { return activated; }
    bool IsWaitingForInput() const { return result == MoveConfirmResult::WAITING; }
    FieldElement* fieldElement() const { return tile.get(); }
    // Puts the bubble over a world point as the main camera sees it.
    void SetPositionFromWorldPosition(engine::Vec3 worldPosition);
    // Keeps the bubble over its tile while the camera moves.
    void LateUpdate() override;
    engine::Vec2 bubblePosition() const;

    // The bubble's two buttons (and the battle gamepad's submit and cancel).
    void ClickYes() { Answer(MoveConfirmResult::YES); }
    void ClickNo() { Answer(MoveConfirmResult::NO); }
    void Yes() { ClickYes(); }
    void No() { ClickNo(); }

private:
    void Answer(MoveConfirmResult answer);

    bool activated = false;
    bool heldEndTurn = false;
    bool heldWait = false;
    engine::Ref<FieldElement> tile;
};

}  // namespace game
