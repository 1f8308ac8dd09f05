// The power shop's small screens: the popup that offers to equip a power just bought, the timed notice of
// new powers, and the overlay over the information screens while the switcher shows a stranger.
#pragma once

#include "board/Enumerations.h"
#include "board/SpecialType.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

struct CachedSpecialPowerInformation;
class UIButtonSimple;

class UIPowerPurchased : public UITransition, public engine::SceneSingleton<UIPowerPurchased> {
public:
    engine::Ref<engine::Text> powerNameLabel, equipTextLabel;
    engine::Ref<engine::Image> powerIcon, powerBackground;
    engine::Ref<UIButtonSimple> yesButton, noButton;

    static UIPowerPurchased* instance() { return engine::SceneSingleton<UIPowerPurchased>::instance(); }
    // The save slot of a school: melee 0, ranged 1, heart 2, will 3; -1 for justice (never written here).
    static int SlotForSchool(SpecialType type);

    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    void ShowForPower(const CachedSpecialPowerInformation* power, PlayerType player);
    void Activate() override;
    void Deactivate() override;
    void TakeGamepadFocus() override;
    void LoseGamepadFocus() override;
    void ClickYesButton();
    void ClickNoButton();
    static void EquipPower(const CachedSpecialPowerInformation* power, PlayerType player);

    const CachedSpecialPowerInformation* powerRef() const { return power; }
    PlayerType playerRef() const { return player; }

private:
    const CachedSpecialPowerInformation* power = nullptr;
    PlayerType player = PlayerType::Undefined;
};

class UINewPowerAvailable : public UITransition, public engine::SceneSingleton<UINewPowerAvailable> {
public:
    float pauseBeforeShopFlash = 0.3f;
    float showScreenForSeconds = 1.5f;

    static UINewPowerAvailable* instance() { return engine::SceneSingleton<UINewPowerAvailable>::instance(); }
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
    void Activate() override;

private:
    engine::Routine ShowRoutine();
};

class UITransitionUnavailable : public UITransition, public engine::SceneSingleton<UITransitionUnavailable> {
public:
    static UITransitionUnavailable* instance() {
        return engine::SceneSingleton<UITransitionUnavailable>::instance();
    }
    void OnDisable() override { ClearInstance(this); }
    void Deactivate() override { Deactivate(0.0f); }
    void Deactivate(float delay) {
        deactivateDelay = delay;
        UITransition::Deactivate();
    }
};

}  // namespace game
