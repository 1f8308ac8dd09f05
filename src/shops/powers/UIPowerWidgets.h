// The parts the power shop and the loadout are built from: one power button (UIPower), a loadout school tab
// (UIPowerSchoolButton), the effectiveness indicator and the look of the buy/equip button.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "board/SpecialType.h"
#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Graphic;
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine

namespace game {

struct CachedSpecialPowerInformation;
class UIButtonSimple;
class UIButtonSimpleTintSwap;

// The colour of a school from the power catalogue (black, with a warning, for a value without one).
engine::Color SchoolColour(SpecialType type);
// The sprite of a power's icon, or none for an empty name.
std::shared_ptr<engine::Sprite> PowerIconSprite(const std::string& uiIcon);

class UIPower : public engine::Component {
public:
    using PowerClicked = engine::Event<UIPower*>;

    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> powerGraphic;
    int index = 0;
    bool isSelected = false;
    bool isPurchased = false;
    engine::Ref<engine::SceneObject> tickGraphic;
    std::shared_ptr<engine::Sprite> spriteMelee, spriteRanged, spriteHeart, spriteWill, spriteClear;
    std::shared_ptr<engine::Sprite> spriteMeleeSelected, spriteRangedSelected, spriteHeartSelected,
        spriteWillSelected, spriteClearSelected;
    engine::Ref<UIButtonSimple> button;
    SpecialType powertype = SpecialType::Health;
    engine::Color purchasedTint{0.6f, 0.6f, 0.6f, 1.0f};
    // Without school sprites the background shows the school's colour, and this brighter mark when selected.
    engine::Color selectedColour{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Ref<engine::SceneObject> unlockedGroup, lockedGroup, newGroup;
    PowerClicked onPowerClicked;

    void Awake() override;

    void Clicked();
    void Select(bool selected);
    void UpdateSprite();
    // Shows the power; the icon pops up after 0.05 s + 0.05 s per index.
    void SetContent(const CachedSpecialPowerInformation* power, bool showEquippedTick);
    void SetLockedState(bool locked);
    bool GetLockedState() const;
    void SetNewState(bool isNew);
    bool GetNewState() const;
    void SetRenderState(bool on, bool isEquippedPower);
    void EquippedTick(bool on);
    bool equippedTickShown() const;
    void Clear();
    const CachedSpecialPowerInformation* powerRef() const { return power; }

private:
    engine::Routine ShrinkSetContentGrow(float delay, std::string newSprite, bool isEquippedPower);

    const CachedSpecialPowerInformation* power = nullptr;
    engine::Vec3 originalScale{1, 1, 1};
    engine::Color originalCol = engine::Color::white();
    std::vector<engine::Ref<engine::Graphic>> graphics;
    engine::RoutineHandle growing;
};

class UIPowerSchoolButton : public engine::Component {
public:
    SpecialType powerType = SpecialType::Melee;
    engine::Ref<engine::Image> powerIcon, background;
    engine::Ref<UIButtonSimple> button;
    std::string sfxClick;
    float rollSize = 1.05f;
    bool interactable = true;

    void Awake() override;
    void Click();
    // The chosen power's icon (none: the no-power look), with a pulse and a tap.
    void SetContent(std::shared_ptr<engine::Sprite> sprite, bool hasPower);
    bool showsPower() const { return pHasPower; }

private:
    engine::Routine PulseRoutine(std::shared_ptr<engine::Sprite> sprite, bool hasPower, float delay);
    engine::Routine TapRoutine(float scl, float delay);
    // One step of the background's flash; false once it has reached `to`.
    bool Fade(engine::Color from, engine::Color to, float elapsed);

    engine::Vec3 originalScale{1, 1, 1};
    engine::Color originalColour = engine::Color::white();
    bool pHasPower = false;
};

class UIPowerShopEffectiveIcon : public engine::Component {
public:
    engine::Ref<engine::SceneObject> iconUp, iconDown, iconNoEffect, iconNeutral;

    void Awake() override { ResetIcons(); }
    void ResetIcons();
    void SetStatus(AttackEffectiveness effectiveness);
};

namespace purchase_appearance_detail {
VQZ_ENUM(State, Purchase = 0, CanEquip = 1, IsEquipped = 2, UnknownCharacter = 3, TooExpensive = 4,
         NeedsRequiredStat = 5)
}

class UIPowerPurchaseButtonAppearance : public engine::Component {
public:
    using State = purchase_appearance_detail::State;

    engine::Color colorPurchase = engine::Color::white();
    engine::Color colorEquip = engine::Color::white();
    engine::Ref<engine::Text> buttonText;
    engine::Ref<engine::Text> statReqsText;
    engine::Ref<UIButtonSimpleTintSwap> uiButtonTintSwap;
    std::shared_ptr<engine::Sprite> buttonPurchase, buttonEquip;

    void SetState(State state);
    void SetStateStatsNotMet(CharacterStat stat, int requiredValue);
    State state() const { return pState; }

private:
    State pState = State::UnknownCharacter;
};

}  // namespace game
