// UIPowerShop: the map's power shop. For the switcher's character it lays out every power the character
// can own as a grid with one column per school (melee, ranged, heart, will), shows the selected power in a
// panel, buys it with money, or equips an owned one into the save's slot of its school.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "board/SpecialType.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace engine {
class CanvasGroup;
class GridLayoutGroup;
class Image;
class RectTransform;
class SceneObject;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

struct CachedSpecialPowerInformation;
class TriggerStandard;
class UIButtonSimpleTintSwap;
class UIPower;
class UIPowerPurchaseButtonAppearance;
class UIPowerShopEffectiveIcon;
class UITransitionCharacterSwitcher;
class UITransitionElement;

class UIPowerShop : public UITransition, public engine::SceneSingleton<UIPowerShop> {
public:
    static constexpr int kColumns = 4;
    static constexpr int kMaxShownRows = 10;

    engine::Ref<UITransitionCharacterSwitcher> characterSelect;
    engine::Ref<UIButtonSimpleTintSwap> purchaseButton;
    engine::Ref<UIPowerPurchaseButtonAppearance> purchaseButtonAppearance;
    engine::Ref<UIButtonSimpleTintSwap> powersShortcutButton;
    int numberOfPowersToCreatePerGroup = 10;
    engine::Ref<UIPower> uiPowerTemplate;
    engine::Ref<engine::SceneObject> uiPowerBlankTemplate;
    std::vector<engine::Ref<UIPower>> uiPowers;
    std::vector<engine::Ref<engine::SceneObject>> uiPowerBlanks;
    engine::Ref<TriggerStandard> insufficientFundsFX;
    engine::Ref<engine::Text> powerTitle, powerDescription, powerTileCost, powerDamage, powerRange,
        powerDuration, powerMoneyCost, bankBalance, powerTileCostTitle;
    // The picture of the tiles the cost counts, after the cost (optional).
    engine::Ref<engine::Image> powerTileCostIcon;
    std::vector<engine::Ref<engine::Image>> loadingMasks;
    engine::Color noPowerSelectedColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Ref<UITransitionElement> charUnavailable;
    engine::Ref<engine::GridLayoutGroup> gridLayoutGroup;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<UIPowerShopEffectiveIcon> effectiveHuman, effectiveRobot, effectiveMutant;
    engine::Ref<engine::SceneObject> currentPowerIndicator;
    engine::Ref<engine::RectTransform> rectMask;

    static UIPowerShop* instance() { return engine::SceneSingleton<UIPowerShop>::instance(); }
    // The grid column of a school, which is also its save slot: melee 0, ranged 1, heart 2, will 3; -1 else.
    static int ColumnForSchool(SpecialType type);
    static SpecialType GetPrevPowerType(SpecialType type);
    static SpecialType GetNextPowerType(SpecialType type);

    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    using UITransition::Activate;
    void Activate() override;
    void Deactivate() override;
    void TakeGamepadFocus() override;
    void LoseGamepadFocus() override;

    void CharacterChanged(PlayerType newPlayer);
    void ClickPowerButton(UIPower* powerButton);
    void ClickPowerButton(UIPower* powerButton, bool skipLogAnalytics);
    void ClickPurchase();
    void PurchaseCurrentPower();
    bool IsPowerEquipped(const CachedSpecialPowerInformation& power, PlayerType player) const;
    void UpdateEquippedPower();
    void RefreshInfoPanel(const CachedSpecialPowerInformation* power, bool alreadyPurchased = false);
    void SetPanelTextToBlank();
    int GetLongestRowForPlayer(PlayerType player) const;
    void ClickPowersShortcutButton();
    // Lays the character's grid out from the pools at once (the reveal routine calls it between its masks).
    void ShowPowersForPlayer(PlayerType player);

    void KeyUp();
    void KeyDown();
    void KeyLeft();
    void KeyRight();
    void KeySubmit();
    void KeyCancel();

    UIPower* currentSelectedButton() const { return selected.get(); }
    bool interactionLocked() const { return locked; }
    // The power in a character's grid cell, or none.
    const CachedSpecialPowerInformation* GridCell(PlayerType player, int column, int row) const;
    // Pool entries made since creation; showing a character never makes more.
    size_t pooledObjectCount() const { return uiPowers.size() + uiPowerBlanks.size(); }

private:
    enum class Direction { Up, Down, Left, Right };
    void LoadPowerResources();
    void SetButtonAppearances(PlayerType player);
    void UnknownCharacter(bool unknown);
    UIPower* GetPowerInDirection(Direction direction) const;
    void SelectPowerForGamepad(UIPower* button);
    PlayerType CurrentPlayer() const;
    bool CurrentKnown() const;
    engine::Routine HideLoadReveal();
    engine::Routine UnknownCharacterAfter(bool unknown, float delay);
    engine::Routine LerpCash(int from, int to);
    void SetMaskAlpha(float alpha);

    std::map<PlayerType, std::vector<const CachedSpecialPowerInformation*>> powerGrids;
    std::map<PlayerType, int> longestRows;
    engine::Ref<UIPower> selected;
    engine::Ref<engine::CanvasGroup> unknownGroup;
    bool locked = false;
    engine::RoutineHandle revealing, unknownRoutine, cashRoutine;
};

}  // namespace game
