// UITransitionMapNavigation: the map's hub bar. It holds the back button, the info and shop buttons (shown as
// the campaign unlocks them), the credits counter, the chapter's area name, the new-content badges and the
// reminder nags; a shop click closes the hub and opens that screen, and the hub reopens itself once every
// such screen is closed. It carries the gamepad focus between its buttons, hands it to the map icon picker
// and toggles the map info overlay.
#pragma once

#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class ShopIconFX;
class TriggerStandard;
class UIButtonOutlineColor;
class UIButtonSimple;
class UITransitionCash;
class UITransitionElement;

class UITransitionMapNavigation : public UITransition,
                                  public engine::SceneSingleton<UITransitionMapNavigation> {
public:
    static constexpr float kClickInterval = 0.25f;
    static constexpr int kNoReminderWithinMinutes = 20;
    static constexpr float kAmbienceDimmedVolume = 0.1f;

    engine::Ref<UIButtonSimple> backButton;
    engine::Ref<UIButtonOutlineColor> infoButton, justiceButton, armouryButton, talentButton, refineryButton,
        conversationButton, replayButton;
    engine::Ref<UIButtonSimple> mapInfoButton;
    engine::Ref<TriggerStandard> hasNewConversation, hasUnreadConversations, hasNewPowers, hasTalentsToBuy;
    engine::Ref<UITransitionElement> shopLocationButtons;
    engine::Ref<engine::Text> locationText;
    engine::Ref<engine::Text> moneyText;
    // The bar's credits counter, which counts a rise up; without one the text shows the credits at once.
    engine::Ref<UITransitionCash> cashCounter;
    engine::Ref<TriggerStandard> moneyChangedFX;
    engine::Color moneyChangedTextColor{1.0f, 0.85f, 0.3f, 1.0f};
    int showReminderAfterMinutes = 30;
    int showReminderMoney = 1000;
    int showReminderStars = 6;
    engine::Ref<UITransitionElement> powerReminder, weaponReminder, talentsReminder, replayReminder,
        gemsReminder;
    engine::Ref<UITransitionElement> areaNameGroup;
    engine::Ref<engine::SceneObject> currentButtonIndicator;
    bool buttonInteractionLocked = false;
    std::vector<engine::Ref<UITransitionElement>> closeDownDuringInfo;
    bool showingInfo = false;
    float clickInterval = kClickInterval;

    static UITransitionMapNavigation* instance() {
        return engine::SceneSingleton<UITransitionMapNavigation>::instance();
    }
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    void Activate() override;
    void Deactivate() override;
    void TakeGamepadFocus() override;
    void LoseGamepadFocus() override;

    static float GetClickInterval();

    void BackClicked();
    void InfoButtonClicked() { ShopClicked(ShopType::Info); }
    void JusticeButtonClicked() { ShopClicked(ShopType::Justice); }
    void ArmouryClicked() { ShopClicked(ShopType::Armoury); }
    void TalentTerminalClicked() { ShopClicked(ShopType::Talents); }
    void RefineryButtonClicked() { ShopClicked(ShopType::Refinery); }
    void ConversationButtonClicked() { ShopClicked(ShopType::Conversation); }
    void ReplayButtonClicked() { ShopClicked(ShopType::Replay); }
    void ClickedMapInfoButton();
    // The map pad's mode switched: with a pad the hub comes up (when nothing else is) and carries the focus
    // marker; back to the pointer, the picker closes and the hub drops the pad.
    void GamepadModeOn();
    void GamepadModeOff();

    void SetupForInfo();
    void ResetFromInfo();
    engine::Routine SetupIconForReveal(ShopType shopType);
    void SetNavButtonsInteractive(bool isInteractive);
    UIButtonSimple* GetButtonUI(ShopType shopType) const;
    ShopIconFX* GetShopButtonFX(ShopType shopType) const;
    void DismissNotification(const std::string& name);
    engine::Routine DismissNotificationRoutine(std::string name, float delay);
    void ButtonsLockedInteraction(bool locked) { buttonInteractionLocked = locked; }
    void MapInfoOverlayButtonEnabled(bool enabled);
    void ResetAmbienceVolume();
    // Shows each shop button by its unlock flag.
    void RefreshShopButtons();

    float clickTimerLeft() const { return clickTimer; }
    bool moneyUpdateDone() const { return didDisplayMoneyUpdate; }
    UIButtonSimple* gamepadButton() const { return currentButtonForGamepad.get(); }
    // Reminders shown by the last check (for tests).
    int remindersShown() const { return lastReminderCount; }

private:
    void ShopClicked(ShopType type);
    void OpenShop(ShopType type);
    void RefreshMoneyCounter();
    engine::Routine RefreshMoneyCounterRoutine(int startingVal, int finalVal);
    void ShowMoney(int value);
    engine::Routine CheckForReminderNotifications();
    engine::Routine ShowReminder(engine::Ref<UITransitionElement> reminder, ShopType fx, int* count);
    engine::Routine RemindReplayIfChapterFinished();
    engine::Routine WaitAndReactivateUI();
    engine::Routine MoveIndicatorTo(engine::Vec3 newPos, bool instant);
    engine::Routine FadeAmbience(float to, float seconds);
    bool AnyScreenUp() const;
    void ButtonTakeFocusGamepad(UIButtonSimple* newButton, bool instant = false);
    void KeyUp();
    void KeyDown();
    void KeySubmit();
    void KeyCancel() { BackClicked(); }
    void KeyLeft();
    void KeyY();
    void KeyNext();
    UIButtonSimple* Along(UIButtonSimple* from, Position direction) const;

    engine::Ref<ShopIconFX> fx[7];
    engine::Color moneyChangedTextColorDefault = engine::Color::white();
    bool didDisplayMoneyUpdate = false;
    float clickTimer = 0.0f;
    float originalAmbienceBusVolume = 1.0f;
    bool hasInitAmbienceVolume = false;
    engine::Ref<UIButtonSimple> currentButtonForGamepad;
    // The pad's events are the hub's; and, given up to a conversation, to be taken back after it.
    bool holdsGamepadFocus = false;
    bool focusAfterConversation = false;
    int lastReminderCount = 0;
};

}  // namespace game
