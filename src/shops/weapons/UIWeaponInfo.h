// UIWeaponInfo: the information hub's Weapons tab. It lists the weapons the switcher's character owns,
// equips the one clicked, shows its values and its gem sockets, sets a gem from the item inventory into an
// empty socket and gives a socketed gem back when its socket is clicked. UIWeapon is one list entry.
#pragma once

#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "board/GemColour.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "save/WeaponInfo.h"
#include "ui/screens/UITransition.h"

namespace engine {
class Image;
class SceneObject;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace game {

class TriggerStandard;
class UIButtonSimple;
class UIButtonSimpleRaw;
class UIItem;
class UIItemSocket;
class UITransitionCharacterSwitcher;
class UITransitionElement;

class UIWeapon : public engine::Component {
public:
    WeaponInfo weaponInfo;
    bool hasInfo = false;
    std::string weaponName, weaponDescription;
    std::shared_ptr<engine::Sprite> weaponSprite;
    float weaponRange = 0.0f;
    int weaponDamage = 0, weaponMaxDamage = 0;
    engine::Ref<engine::Image> weapon, background;
    engine::Ref<engine::SceneObject> selectedWeaponTick;
    engine::Ref<UIButtonSimpleRaw> button;
    // The weapon's name on the entry, when it has a label (the content has no weapon pictures yet).
    engine::Ref<engine::Text> nameText;
    engine::Color colBackgroundSelected{0.35f, 0.45f, 0.65f, 1.0f};
    engine::Color colBackgroundPassive{0.2f, 0.22f, 0.3f, 1.0f};
    bool isSelected = false;

    void Awake() override;
    void SetContent(const WeaponInfo* info);
    void Select(bool selected);
    void Clear();
    // A click on an entry that is not selected equips it.
    void Clicked();
};

class UIWeaponInfo : public UITransition, public engine::SceneSingleton<UIWeaponInfo> {
public:
    struct GemTextColour {
        GemColour gemColour = GemColour::Unknown;
        engine::Color textColour = engine::Color::white();
    };

    std::vector<engine::Ref<UIWeapon>> uiWeapons;
    engine::Ref<engine::SceneObject> referenceWeapon;
    engine::Ref<engine::SceneObject> weaponInventoryRoot;
    engine::Ref<engine::Text> weaponNameLabel, weaponDescriptionLabel, weaponBaseDamageLabel,
        weaponRangeLabel, weaponMaxDamageLabel, itemSocketsLabel;
    engine::Ref<engine::Image> weaponImage;
    std::vector<engine::Ref<UIItemSocket>> itemSockets;
    std::vector<engine::Ref<engine::Text>> weaponGemEffects;
    std::vector<engine::Ref<engine::Image>> weaponGemEffectBackgrounds;
    engine::Ref<TriggerStandard> selectedSocketIndicator, gemChangedOn, tutorialSocketsIndicator,
        tutorialClickAGemInfo;
    engine::Ref<UITransitionElement> tutorialItemSocketInfo;
    engine::Ref<UIButtonSimple> invisibleButtonOnWeapon;
    int currentSelectedSocketIndex = 0;
    int currentSelectedWeaponIndex = 0;
    engine::Ref<UIItemSocket> currentSocket;
    WeaponInfo currentWeapon;
    bool isDoingCraftingTutorial = false;
    std::vector<GemTextColour> textColours;
    engine::Color noGemTextColour{0.5f, 0.5f, 0.5f, 1.0f};
    // Distance between two entries of the weapon list, downwards from the reference entry.
    float entrySpacing = 60.0f;

    static UIWeaponInfo* instance() { return engine::SceneSingleton<UIWeaponInfo>::instance(); }

    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    void Activate() override;
    void ActivateForGemsTutorial();
    void TutorialComplete() { isDoingCraftingTutorial = false; }
    void Deactivate() override;
    void TakeGamepadFocus() override;
    void LoseGamepadFocus() override;

    void CharacterChanged(PlayerType player);
    void UpdatePlayer();
    void UIWeaponClicked(UIWeapon* entry);
    void RefreshInfo(UIWeapon* entry);
    void PopulateGemEffectsSummary(const WeaponInfo* record);
    void UpdateEffectText();
    void SocketClicked(UIItemSocket* socket);
    void EnterGemsMode();
    void LeaveGemsMode();
    void UIItemClicked(UIItem* tile);
    void RemoveCurrentGem();
    void CancelGemRemoval();
    void ApplyWeapon(const WeaponInfo& record);
    void InvisibleButtonOnWeaponClicked();
    void MoveSelectedSocketIndicator(UIItemSocket* socket);
    void MoveSelectedSocketIndicator(int index);
    void UpdateGemsForCurrentWeapon();
    void SelectSlotIfAppropriate(int slot);
    engine::Color GetTextCol(GemColour colour) const;

    void KeyLeft();
    void KeyRight();
    void KeyUp();
    void KeyDown();
    void KeySubmit();

    PlayerType CurrentPlayer() const;

private:
    UITransitionCharacterSwitcher* Switcher() const;
    void ShowLine(size_t line, const std::string& text, bool filled);
    // Saves the counts and the current weapon's gem list with one write of the file.
    void SaveSocketing();
    void InsertGem(UIItem* tile, bool replacing);
    engine::Routine FlashOff(engine::Ref<TriggerStandard> flash, float seconds);
};

// The earlier weapon screen's place in old scenes: a screen with nothing of its own.
class UIWeaponInfoLegacy : public UITransition {};

}  // namespace game
