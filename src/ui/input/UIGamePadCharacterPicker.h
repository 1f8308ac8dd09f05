// UIGamePadCharacterPicker: the level's gamepad (and keyboard) stand-in for tapping a character or a tile:
// an indicator that glides over the board from target to target. It picks the enemy to attack with a
// one-tile path, a character to inspect, the unit target of a power, a free tile step by step, or one tile
// of a given list. Left and right step through the targets, "Submit" delivers the choice, "Cancel" closes
// without one. The focus frame goes round the targeted tile.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "ui/input/BattlePadLinks.h"
#include "ui/screens/UITransition.h"

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

namespace game {

class FieldElement;
class FieldElementObject;
class InputSelection;

namespace picker_detail {
VQZ_ENUM(PickerMode, ATTACK = 0, POWER_SELECT_CHARACTER = 1, POWER_SELECT_FIELDELEMENT = 2,
         POWER_SELECT_FIELDELEMENT_FROMLIST = 3, VIEW_STATS = 4)
// What Submit does to a power's unit, as its prompt says it.
VQZ_ENUM(PickerVerb, Attack = 0, Heal = 1, Use = 2)
}

class UIGamePadCharacterPicker : public UITransition,
                                 public engine::SceneSingleton<UIGamePadCharacterPicker> {
public:
    using PickerMode = picker_detail::PickerMode;
    using PickerVerb = picker_detail::PickerVerb;
    using PickerArrivedAtTarget = engine::Event<FieldElement*>;
    using ElementClicked = engine::Event<FieldElement*>;
    // The unit a power picking one receives: the chosen character's avatar.
    using UnitChosen = std::function<void(FieldElementObject* avatar)>;
    using UITransition::Activate;

    static constexpr float INPUT_INTERVAL = 0.15f;
    static constexpr float OPEN_DELAY = 0.25f;
    static constexpr float REPEAT_INTERVAL = 0.33f;

    // Raised with each tile the picker targets while stepping through a list.
    PickerArrivedAtTarget pickerArrivedEvent;
    PickerMode pickerMode = PickerMode::ATTACK;
    // The indicator moved over the board: a rect of a screen canvas, placed where the board tile shows.
    engine::Ref<engine::RectTransform> currentTargetIndicator;
    // Raised with the chosen tile in the two tile modes.
    ElementClicked elementTouchedEvent;
    // The prompts: the inspect mode shows inspectRoot, every other mode attackRoot.
    engine::Ref<engine::SceneObject> attackRoot;
    engine::Ref<engine::SceneObject> inspectRoot;

    static UIGamePadCharacterPicker* instance() {
        return engine::SceneSingleton<UIGamePadCharacterPicker>::instance();
    }
    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
    // After every Update, so that the press that opened the picker, or that the battle manager read, is
    // never taken twice.
    void LateUpdate() override;

    // The enemies the current character may attack (their tiles show the target marker), nearest first.
    void ActivateForAttack(FieldElementObject* currentAvatar, InputSelection* player);
    void ActivateForInspectInfo();
    void ActivateForPowerSelectUnit(UnitChosen chosen, FieldElementObject* powerOwner,
                                    const std::vector<PadTarget>& validTargets,
                                    PickerVerb verb = PickerVerb::Use);
    void ActivateForPowerSelectLocation(FieldElement* casterTile);
    void ActivateForPowerSelectLocationFromList(FieldElement* casterTile,
                                                const std::vector<FieldElement*>& fieldElements);
    void DeactivateUI();
    void Deactivate() override;

    void PrevTarget();
    void NextTarget();

    // ---- Read by tests and the HUD ----
    int currentTargetIndex() const { return targetIndex; }
    const std::vector<PadTarget>& targets() const { return targetList; }
    FieldElement* currentTile() const { return currentFieldElement.get(); }
    float inputTimer() const { return timer; }
    InputSelection* player() const;
    // The indicator's place on its canvas and where its last move goes.
    engine::Vec2 indicatorPosition() const;
    engine::Vec2 indicatorGoal() const { return moveGoal; }
    // The prompt shown under the picker now: it names the keys or the pad's buttons, whichever the player
    // holds, and what Submit does.
    const std::string& promptText() const { return prompt; }

private:
    void Open(PickerMode mode, PickerVerb verb = PickerVerb::Attack);
    void ShowPrompt();
    void AttackCurrentTarget();
    void PowerSelectTarget();
    void ShowStatsOnTarget();
    void StepTarget(int delta);
    void TargetFieldElement(FieldElement* target, FieldElement* jumpFrom);
    void MoveIndicatorToTile(FieldElement* tile, float duration);
    bool CanvasPointOf(FieldElement* tile, engine::Vec2& out) const;
    engine::Routine MoveIndicatorTo(engine::Vec2 end, float duration, int move);
    void StepFreeTile(float horizontal, float vertical);

    int targetIndex = 0;
    engine::Ref<engine::Component> playerSelection;
    std::vector<PadTarget> targetList;
    UnitChosen unitChosen;
    std::vector<engine::Ref<FieldElement>> fieldElementsForSelectLocation;
    engine::Ref<FieldElement> currentFieldElement;
    float timer = 0.0f;
    int moveCount = 0;
    engine::Vec2 moveGoal;
    PickerVerb promptVerb = PickerVerb::Attack;
    bool promptKeys = false;
    std::string prompt;
    engine::Ref<engine::SceneObject> framedTile;
};

}  // namespace game
