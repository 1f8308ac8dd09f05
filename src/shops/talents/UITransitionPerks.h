// UITransitionPerks: the map hub's talent screen. It shows the tree of the switcher's character, the
// selected talent's texts and price, buys it with that character's talent tokens, and opens the reset.
#pragma once

#include <string>

#include "board/Enumerations.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "save/CharacterInfo.h"
#include "ui/screens/UITransition.h"

namespace engine {
// Forward declarations are enough here because the class names these types only through
// engine::Ref, pointers and function parameters. A file that calls into one of them needs that
// type's own header.
class RectTransform;
class SceneObject;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class ButtonNavigationHelper;
class Perk;
class PerkControl;
class TriggerStandard;
class UIButtonSimpleTintSwap;
class UITransitionCharacterSwitcher;
class UITransitionElement;

// Two bases share the work: UITransition supplies the opening, closing and focus hooks overridden
// below, and SceneSingleton supplies the instance lookup, which follows the enabled state.
class UITransitionPerks : public UITransition, public engine::SceneSingleton<UITransitionPerks> {
public:
    static constexpr int clicksOnPurchaseBeforeInfo = 3;
    static constexpr int kScrollFrameLimit = 100;

    // The trees, their roots and their scroll rects come in parallel sets with one entry per
    // character, so another character needs an entry in each set.
    engine::Ref<PerkControl> rosePerks, wolfPerks, docPerks, sevenPerks;
    engine::Ref<engine::SceneObject> rosePerkRoot, wolfPerkRoot, docPerkRoot, sevenPerkRoot;
    engine::Ref<engine::ScrollRect> scrollRectRose, scrollRectWolf, scrollRectDoc, scrollRectSeven;
    engine::Ref<TriggerStandard> selectedPerkFX, purchasedPerkFX, notEnoughTalentsFX;
    engine::Ref<engine::Text> perkNameText, perkDescriptionText, perkDetailsText;
    engine::Ref<UITransitionElement> infoElementIntro, infoElementPurchase;
    engine::Ref<UIButtonSimpleTintSwap> purchaseButton, resetButton;
    engine::Ref<engine::Text> purchaseCostText, purchaseButtonText, tokensText;
    engine::Ref<UITransitionElement> leftArrowTip, rightArrowTip;
    engine::Ref<engine::SceneObject> currentPerkIndicator;
    engine::Ref<engine::RectTransform> visibilityCheckRect;
    float gamepadScrollSpeed = 1.0f;
    // Carries no arguments, so a listener learns only that it fired and must read the rest itself,
    // for example from currentlySelectedPlayer().
    engine::Event<> perkPurchasedEvents;

    static UITransitionPerks* instance() { return engine::SceneSingleton<UITransitionPerks>::instance(); }

    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    using UITransition::Activate;
    // Overriding one Activate would hide the base class's other overloads by C++ name lookup; the
    // using line above keeps them callable on this type.
    void Activate() override;
    void Deactivate() override;
    void TakeGamepadFocus() override;
    void LoseGamepadFocus() override;
    void ActivateForTutorial();
    void TutorialComplete();

    void UpdateCharacterDetails(PlayerType type);
    void CharacterSwitched(PlayerType type) { UpdateCharacterDetails(type); }
    void PerkClicked(Perk* perk);
    void EvaluatePurchaseButton(Perk* perk);
    bool CanAffordPerk(Perk* perk) const;
    void UpgradeClicked();
    void ResetClicked();
    void ResetCompleted() {}
    void RefereshTokensDisplayed();
    // A known character holds the tokens for the cheapest open talent of its tree.
    bool PlayerCanAffordToBuyAPerk() const;
    void GamepadPerkTakeFocus(Perk* perk);
    engine::ScrollRect* GetScrollRectForCharacter(PlayerType type) const;
    PerkControl* GetPerkControl(PlayerType type) const;
    // Buys every talent on the paths from the roots down to the selected one, as far as the tokens go.
    void BuyPerkChain();

    void KeySubmit();
    // Goes through the virtual Deactivate, so a cancel press closes the screen exactly as a direct
    // call does.
    void KeyCancel() { Deactivate(); }
    void KeyLeft();
    void KeyRight();
    void KeyUp();
    void KeyDown();
    void KeyY();

    PerkControl* activePerkControl() const { return m_active.get(); }
    PlayerType currentlySelectedPlayer() const { return m_player; }
    // Returns the clicks still left, not the clicks made: on a new object it is 3.
    int clicksOnPurchaseCounter() const { return m_clicksLeft; }
    bool currentlyScrolling() const { return m_scrolling; }

private:
    // The Refs are taken by value because a coroutine copies such parameters into its frame;
    // references to the caller's variables could dangle after the first wait.
    engine::Routine ScrollTillVisibleRoutine(engine::Ref<engine::SceneObject> object,
                                             engine::Ref<engine::RectTransform> mask,
                                             engine::Ref<engine::ScrollRect> scroll);
    void ConnectNavigation(PerkControl* tree);
    void StepFocus(int direction);
    void Listen(bool on);
    bool SwitcherKnown() const;
    void ReloadInfo();
    void ShowTexts(Perk* perk);

    engine::Ref<PerkControl> m_active;
    // Stays Undefined until a character is set, so readers of currentlySelectedPlayer() must allow
    // for that value.
    PlayerType m_player = PlayerType::Undefined;
    // Held by value, which is why this header includes CharacterInfo.h instead of declaring the
    // type.
    CharacterInfo m_info;
    int m_clicksLeft = clicksOnPurchaseBeforeInfo;
    engine::Ref<ButtonNavigationHelper> m_nav;
    bool m_scrolling = false;
    bool m_listening = false;
};

}  // namespace game
