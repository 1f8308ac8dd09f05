// SelectionControl: a player character's path selection: turns pointer, touch and gamepad input over the
// board into a dragged path of tiles (validated step by step by the player's rule) or a click on one tile,
// and tells the player logic and the path displays through its events.
#pragma once

#include <functional>
#include <vector>

#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/input/InputSelection.h"

namespace engine {
class SceneObject;
}

namespace game {

class FieldElement;
class InputTracker;
class PlayerStateControl;

namespace selection_detail {
VQZ_ENUM(ActiveState, Disabled = 0, Clicking = 1, ClickingAndDraging = 2)
}

// The path handed to listeners is a snapshot of the live tiles, the character's own tile first.
using SelectionUpdated = engine::Event<const std::vector<FieldElement*>&>;
using SelectionStarted = engine::Event<>;
using SelectionEnded = engine::Event<const std::vector<FieldElement*>&>;
using ElementClicked = engine::Event<FieldElement*>;
using SelectionAcquiredCallback = std::function<void(const std::vector<FieldElement*>&)>;
using ValidateNewSelection =
    std::function<bool(const std::vector<FieldElement*>& currSelection, FieldElement*)>;

class SelectionControl : public engine::Component, public InputSelection {
public:
    using ActiveState = selection_detail::ActiveState;
    static constexpr float ALREADY_SELECTED_TIMEOUT = 0.2f;

    SelectionUpdated SelectionUpdatedEvent;
    SelectionStarted SelectionStartedEvent;
    SelectionEnded SelectionEndedEvent;
    ElementClicked elementClickedEvent;
    ElementClicked elementTouchedEvent;
    engine::Ref<PlayerStateControl> playerControlRef;
    bool paused = false;
    bool disablePlayerInput = false;
    int previousPathSize = -1;

    // The creation hook: takes the player logic and the tracker of this object and subscribes to it.
    void Awake() override;
    void OnApplicationFocus(bool focused) override;

    InputTracker* inputTrackerRef() const { return inputTracker.get(); }
    // The live tiles of the path, the character's own first.
    std::vector<FieldElement*> currSelection() const;
    bool selectionInProgress() const { return inProgress; }
    ActiveState activeState() const { return state; }
    FieldElement* lastSelectedFieldElement() const { return lastSelected.get(); }
    FieldElement* clickedFieldElement() const { return clicked.get(); }

    // Arms a new drag. The first acquired callback stays for good; the step rule is installed on every
    // arming, also while a gamepad path is already seeded, so every device obeys the same rule.
    void GetSelection(SelectionAcquiredCallback selectionAcquiredCallback,
                      ValidateNewSelection validateSelectionDelegate);
    void SetActive(ActiveState active);
    void DisablePlayerInput(bool isDisabled) { disablePlayerInput = isDisabled; }
    void Pause() { paused = true; }
    void UnPause();
    bool isPaused() const { return paused; }
    void SetSelectionInProgress(bool on) override { inProgress = on; }

    void ClearSelection() override;
    void ClearSelectionIfSafe();
    void ForceClickOn(FieldElement* fieldElement) override;
    void AddToSelection(FieldElement* fieldElement);
    void ProcessFieldElementGamepadInput(FieldElement* newFieldElement, bool deletingFromButton) override;
    void RetractLast() override;
    int GetSelectionLength() const { return static_cast<int>(path.size()); }
    engine::Routine HandleGamepadSelectionDone();

    // Pointer reports of the tracker.
    void HandleMouseDown(engine::SceneObject* overObject, engine::Vec3 mousePos);
    void HandleMouseMove(engine::SceneObject* overObject, engine::Vec3 mousePos);
    void HandleMouseUp(engine::SceneObject* overObject, engine::Vec3 mousePos);
    void HandleMouseClick(engine::SceneObject* clickedObject, engine::Vec3 mousePos);
    engine::Routine HandleMouseUpRoutine();
    void ResetPreviousPathSize(engine::SceneObject* overObject, engine::Vec3 mousePos);
    void PlayPathSound(const std::vector<FieldElement*>& newSelection);

    // ---- What the input tracker asks of the selection it feeds ----
    bool IsOwnCharacter(FieldElementObject* avatar) const override;
    FieldElement* CharacterTile(FieldElementObject* avatar) const override;
    int SelectionLength() const override { return GetSelectionLength(); }
    std::vector<FieldElement*> CurrentSelection() const override { return currSelection(); }
    bool AcceptsStep(const std::vector<FieldElement*>& current, FieldElement* candidate) override;
    void BeginGamepadSelection() override;
    engine::Routine GamepadSelectionDone() override { return HandleGamepadSelectionDone(); }
    FieldElementObject* PlayerAvatar() const override;
    FieldElement* PlayerTile() const override;
    bool SelectionInProgress() const override { return inProgress; }
    void SeedSelection(FieldElement* tile) override;

    static constexpr const char* kPathDrawSound = "PathDraw";
    static constexpr const char* kPathClearSound = "PathClear";
    static constexpr const char* kPathRemoveSound = "PathRemove";

private:
    bool InputBlocked() const;
    bool GamepadMode() const;
    void RaiseUpdated();
    void RaiseEnded();
    void RaiseAcquired();
    void ProcessPointerStep(FieldElement* tile);
    int IndexInPath(FieldElement* tile) const;
    void TruncateAfter(int index);
    // The release of a drag shared by the pointer and the gamepad, from the move confirmation on.
    engine::Routine FinishDrag();

    engine::Ref<InputTracker> inputTracker;
    SelectionAcquiredCallback acquiredCallback;
    ValidateNewSelection validateSelection;
    std::vector<engine::Ref<FieldElement>> path;
    bool inProgress = false;
    engine::Ref<FieldElement> lastSelected;
    engine::Ref<FieldElement> alreadySelectedWaiting;
    float alreadySelectedStartTime = 0.0f;
    engine::Ref<FieldElement> clicked;
    ActiveState state = ActiveState::Disabled;
};

}  // namespace game
