// UIGeneralInfo: the information hub's summary tab: the switcher's character's class, health, coins, stats
// with their derived values, the equipped weapon with its sockets and gem effects, and the four equipped
// powers, each of which opens the loadout on its school.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "board/SpecialType.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "save/WeaponInfo.h"
#include "ui/screens/UITransition.h"

namespace engine {
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class SpecialPower;
class UIButtonSimple;
class UIItemSocket;
class UITransitionCharacterSwitcher;
class Weapon;

// The scene's current summary panel, reached through instance(). OnEnable registers the object and
// OnDisable clears it, so instance() may have no panel to give, and UIInfoNavBar tests the pointer
// before it uses it.
class UIGeneralInfo : public UITransition, public engine::SceneSingleton<UIGeneralInfo> {
public:
    engine::Ref<UITransitionCharacterSwitcher> characterSelect;
    engine::Ref<engine::Text> characterName, classLabel, hitPointsLabel, justiceCoinsLabel;
    engine::Ref<engine::Text> statStrengthLabel, statVitalityLabel, statAgilityLabel, statWillLabel;
    engine::Ref<engine::Text> critMultiplierLabel, critChanceLabel, resistPhysicalLabel, resistPsychLabel;
    engine::Ref<engine::SceneObject> strengthAttackBonusGroup, agilityAttackBonusGroup,
        vitalityAttackBonusGroup, willAttackBonusGroup;
    engine::Ref<engine::Text> strengthAttackBonusLabel, agilityAttackBonusLabel, vitalityAttackBonusLabel,
        willAttackBonusLabel;
    engine::Ref<engine::Text> weaponNameLabel, weaponBaseDamageLabel, weaponRangeLabel, weaponMaxDamageLabel;
    engine::Ref<engine::Image> weaponImage;
    // Sockets, gem effect lines, gem backgrounds and power icons are lists filled from outside
    // this class declaration, so their lengths are not fixed by the type. Check an index against
    // the size before using it.
    std::vector<engine::Ref<UIItemSocket>> itemSockets;
    std::vector<engine::Ref<engine::Text>> weaponGemEffects;
    std::vector<engine::Ref<engine::Image>> weaponGemBackgrounds;
    engine::Ref<engine::Text> gemTitle;
    std::vector<engine::Ref<engine::Image>> powerIcons;
    std::shared_ptr<engine::Sprite> noPowerSprite;
    // The power buttons are separate fields, while the power icons share one list.
    engine::Ref<UIButtonSimple> powerButtonMelee, powerButtonRanged, powerButtonHealth, powerButtonWill;
    engine::Ref<UIButtonSimple> weaponButton;

    static UIGeneralInfo* instance() { return engine::SceneSingleton<UIGeneralInfo>::instance(); }
    static std::string ClassName(PlayerType player);
    // "x" and the multiplier with two decimals; a share as a whole percentage.
    static std::string CritMultiplierText(float multiplier);
    static std::string PercentText(float share);

    // UIInfoNavBar tests isActivated() before it calls Activate or Deactivate on this panel, so a
    // tab click does not open an open panel again or close a closed one.
    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    void Activate() override;
    void Deactivate() override;
    void CharacterChanged(PlayerType player);
    void ShowScreenFor(PlayerType player);
    // The argument is optional so that a caller can pass std::nullopt when there is no weapon
    // record to summarise. Test it before reading the value.
    void PopulateGemEffectsSummary(const std::optional<WeaponInfo>& info);
    // These four take no argument, the shape that clickEvents handlers have in the other screens,
    // and each passes its own school on to PowersClicked. Shared behaviour therefore belongs in
    // PowersClicked.
    void PowerClickedMelee() { PowersClicked(SpecialType::Melee); }
    void PowerClickedRanged() { PowersClicked(SpecialType::Ranged); }
    void PowerClickedHealth() { PowersClicked(SpecialType::Health); }
    void PowerClickedWill() { PowersClicked(SpecialType::Will); }
    void PowersClicked(SpecialType type);
    void WeaponClicked();
    static SpecialPower* LoadPower(const std::string& name);
    std::string GetPowersCountText(PlayerType player) const;
    std::string GetVictories(PlayerType player) const;

    PlayerType currentPlayer() const { return pCurrentPlayer; }
    // A borrowed pointer that starts out null, so callers must test it before reading the weapon.
    const Weapon* currentWeapon() const { return pCurrentWeapon; }
    // Whether icon `slot` shows an equipped power (false: the no-power look).
    bool PowerIconShowsPower(int slot) const;

private:
    UITransitionCharacterSwitcher* Switcher() const;

    // Rose is the value currentPlayer() reports until another character is stored here.
    PlayerType pCurrentPlayer = PlayerType::Rose;
    const Weapon* pCurrentWeapon = nullptr;
    std::vector<bool> powerShown;
};

}  // namespace game
