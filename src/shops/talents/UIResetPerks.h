// UIResetPerks: the popup that resets the switcher's character's talents for five justice coins, and
// UIResetPerksDone, the popup that confirms the reset.
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class UIButtonSimpleTintSwap;

class UIResetPerks : public UITransition, public engine::SceneSingleton<UIResetPerks> {
public:
    using Callback = std::function<void()>;
    static constexpr int justiceCoinsRequired = 5;
    static constexpr int kMaxJusticeCoins = 1000;

    engine::Ref<engine::Text> infoText, needMoreTalentsText;
    engine::Ref<engine::SceneObject> resetGroup, notEnoughJusticeGroup;
    engine::Ref<UIButtonSimpleTintSwap> buttonYes, buttonNo, buttonOK;

    static UIResetPerks* instance() { return engine::SceneSingleton<UIResetPerks>::instance(); }
    void Awake() override;
    // The singleton follows the enabled state: it is registered here and cleared in OnDisable, so
    // code that calls instance() has to test the pointer, as UITransitionPerks::ResetClicked does.
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    using UITransition::Activate;
    // Opens the popup with an empty callback. Calling an empty std::function throws, so the stored
    // callback must be tested before it is run.
    void Activate() override { Activate(nullptr); }
    // ResetClicked on the talent screen passes a lambda that captures its own this, so that screen
    // has to outlive the stored callback.
    void Activate(Callback callbackOnReset);
    void Deactivate() override;
    void TakeGamepadFocus() override;
    void LoseGamepadFocus() override;

    void ClickedYes();
    void ClickedNo();
    void ClickedOK();
    void KeySubmit();
    void KeyCancel();

    // Returns the stored answer and does not count coins again; it is false until something sets
    // it.
    bool playerCanAfford() const { return canAfford; }

private:
    void GiveFocusBack();
    Callback callback;
    bool canAfford = false;
};

// Takes the same callback type as UIResetPerks, so the callback given to the first popup can be
// handed on to this one without a wrapper.
class UIResetPerksDone : public UITransition, public engine::SceneSingleton<UIResetPerksDone> {
public:
    engine::Ref<engine::Text> infoText;
    engine::Ref<UIButtonSimpleTintSwap> buttonOK;

    static UIResetPerksDone* instance() { return engine::SceneSingleton<UIResetPerksDone>::instance(); }
    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    using UITransition::Activate;
    // With no arguments resetFailed keeps its default of false, so the popup reports a reset that
    // worked.
    void Activate() override { Activate(nullptr); }
    // The text says whose talents were reset; a failed reset says that nothing changed.
    void Activate(UIResetPerks::Callback callbackOnReset, bool resetFailed = false);
    void Deactivate() override;
    void TakeGamepadFocus() override;
    void LoseGamepadFocus() override;
    void ClickedOK();

private:
    UIResetPerks::Callback callback;
};

}  // namespace game
