// The map's offer dialogs and their energy counter. They sell nothing and change no amount: their buttons
// only save and close, and nothing in the game opens them.
#pragma once

#include "engine/core/Ref.h"
#include "ui/screens/UITransition.h"

namespace engine {
class Text;
}

namespace game {

class UIButtonRectAnim;

// Shared by both offer dialogs: closing at once or after a delay, then the counters and the message box.
class UIOfferDialog : public UITransition {
public:
    using UITransition::Activate;

    engine::Ref<engine::Text> titleLabel;
    engine::Ref<engine::Text> textLabel;
    engine::Ref<UIButtonRectAnim> buyOption1Button;
    engine::Ref<UIButtonRectAnim> buyOption2Button;

    void Update() override;
    void Display() { Activate(); }
    void Activate() override;
    // With a positive delay: closes now and the counters `delay` game seconds later; otherwise all at once.
    void Dismiss(float delay);

    bool waitingToDismiss() const { return waitingToDismissEnergyUI; }
    float dismissTimer() const { return pDismissTimer; }

protected:
    virtual void CloseCounters();

private:
    bool waitingToDismissEnergyUI = false;
    float pDismissTimer = 0.0f;
};

class UIBuyMoreCredits : public UIOfferDialog {
public:
    static inline engine::Ref<UIBuyMoreCredits> instance;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void BuyOption1();
    void BuyOption2();
};

class UIBuyMoreEnergy : public UIOfferDialog {
public:
    static inline engine::Ref<UIBuyMoreEnergy> instance;
    int cost = 200;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Activate() override;

protected:
    void CloseCounters() override;
};

// The energy counter: a label that counts to a new value over `lerpInterval` game seconds.
class UITransitionTeleportEnergy : public UITransition {
public:
    static inline engine::Ref<UITransitionTeleportEnergy> instance;

    engine::Ref<engine::Text> energyLabel;
    engine::Ref<engine::Text> energyMaxLabel;
    float lerpInterval = 0.5f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void SetNewValue(int value, bool immediate);
    void ClickAddEnergyButton();
    bool isLerping() const { return pIsLerping; }

private:
    float lerpTimer = 0.0f;
    int lerpFrom = 0, lerpTo = 0;
    bool pIsLerping = false;
};

}  // namespace game
