// UISelectPowers: the power loadout. For the switcher's character the player picks, per school, which bought
// power goes into battle; the choices of all four characters live in working copies while the screen is
// open and are written to the save's slots 0-3 when it closes. The level's power buttons read those slots.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "board/SpecialType.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "hud/PowerSelectionScreen.h"
#include "ui/screens/UITransition.h"
#include "ui/screens/UITransitionTween.h"

namespace engine {
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine

namespace game {

struct CachedSpecialPowerInformation;
class SpecialPower;
class UIButtonSimple;
class UIPower;
class UIPowerSchoolButton;
class UIPowerShopEffectiveIcon;
class UITransitionCharacterSwitcher;
class UITransitionElement;

// One character's choices: power template names, empty for none.
struct PowerSelection {
    std::string melee, ranged, heart, will, justice;

    const std::string& GetPower(SpecialType type) const;
    std::string* Field(SpecialType type);
    bool allCategoriesFilled() const {
        return !melee.empty() && !ranged.empty() && !heart.empty() && !will.empty();
    }
};

// The justice tutorial's tip asking for a power of a named school.
class UISelectPowersTip : public UITransitionTween {
public:
    engine::Ref<engine::Text> textComponent;
    std::string baseString;

    void Awake() override;
    void Activate() override { Activate(SpecialType::Health); }
    void Activate(SpecialType type);
};

class UISelectPowers : public UITransition,
                       public engine::SceneSingleton<UISelectPowers>,
                       public PowerSelectionScreen {
public:
    engine::Ref<UITransitionCharacterSwitcher> characterSwitcher;
    std::vector<engine::Ref<UIPower>> powerButtons;
    std::vector<engine::Ref<UIPowerSchoolButton>> powerSchoolButtons;
    engine::Ref<UIButtonSimple> doneButton;
    engine::Ref<engine::Text> powerTypeLabel, powerNameLabel, powerDescriptionLabel, powerCostLabel,
        powerDamageLabel, powerRangeLabel, powerDurationLabel;
    // The picture of the tiles the cost counts, after the cost (optional).
    engine::Ref<engine::Image> powerCostIcon;
    std::shared_ptr<engine::Sprite> spriteNoPower;
    engine::Ref<UIPowerShopEffectiveIcon> effectiveHuman, effectiveRobot, effectiveMutant;
    engine::Ref<engine::SceneObject> selectedButtonGraphic;
    engine::Ref<UISelectPowersTip> selectPowerTip;
    engine::Ref<UITransitionElement> selectCategoryTip;

    PowerSelection roseCurrentPowers, wolfCurrentPowers, sevenCurrentPowers, docCurrentPowers;

    static UISelectPowers* instance() { return engine::SceneSingleton<UISelectPowers>::instance(); }

    void Awake() override;
    void OnEnable() override {
        RegisterInstance(this);
        Register(this);
    }
    void OnDisable() override {
        ClearInstance(this);
        Unregister(this);
    }

    // The level's power swap: the switcher on the player's character, the loadout on its melee school.
    bool OpenForPlayer(PlayerStateControl* player, std::function<void()> closed) override;

    void Activate() override { Activate(SpecialType::Melee); }
    void Activate(SpecialType initialType);
    void Deactivate() override;
    void DoneButtonClicked() { Deactivate(); }
    void TakeGamepadFocus() override;
    void LoseGamepadFocus() override;

    void PlayerSelected(PlayerType player);
    void ShowCurrentPlayersPowers(SpecialType type);
    void ClickedPowerButton(UIPower* button);
    void PowerPicked(PlayerType player, SpecialType type, const std::string& powerName);
    PowerSelection* GetSelectionFor(PlayerType player);
    bool IsPowerEquipped(const CachedSpecialPowerInformation& power, PlayerType player);
    static SpecialPower* LoadPower(const std::string& name);
    void RefreshPowerDescription(const CachedSpecialPowerInformation* power);
    void ClearInfoText();
    void PopulatePowerList(PlayerType player, SpecialType type);
    void ClearList();
    void UpdateTopBarPowers(PlayerType player);
    void SavePowerSelections();
    void SetCatergoriesEnabled(bool enabled);
    void ShowTips(bool show);
    void MoveSelectedGraphicTo(UIPowerSchoolButton* tab);
#ifdef VQZ_DEVELOPER_BUILD
    // Gives every character a fixed long list of bought powers and saves.
    void SetDebugValues();
#endif

    void KeyUp() {
        PowerListUp();
    }
    void KeyDown() {
        PowerListDown();
    }
    void KeyLeft() {
        PrevPowerType();
    }
    void KeyRight() {
        NextPowerType();
    }
    void PowerListUp();
    void PowerListDown();
    void PrevPowerType();
    void NextPowerType();

    SpecialType currentPowerType() const {
        return pCurrentPowerType;
    }
    PlayerType currentPlayer() const {
        return pCurrentPlayer;
    }
    UIPowerSchoolButton* SchoolButton(SpecialType type) const;

private:
    UITransitionCharacterSwitcher* Switcher() const;
    void ClickTab(int index);

    std::map<SpecialType, engine::Ref<UIPowerSchoolButton>> schoolButtons;
    std::function<void()> closedCallback;
    SpecialType pCurrentPowerType = SpecialType::Melee;
    PlayerType pCurrentPlayer = PlayerType::Rose;
};

}  // namespace game
