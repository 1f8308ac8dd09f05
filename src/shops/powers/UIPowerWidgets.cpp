// The power button, the school tab, the effectiveness indicator and the buy/equip button's look.
#include "shops/powers/UIPowerWidgets.h"

#include <algorithm>

#include "board/CharacterStat_Text.h"
#include "board/VQZColors.h"
#include "engine/audio/Audio.h"
#include "engine/content/Assets.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/loc/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/CachedSpecialPowerInformation.h"
#include "powers/SpecialPowerResourceControl.h"
#include "shops/powers/UISelectPowers.h"
#include "ui/screens/EaseHelper.h"
#include "ui/screens/UIButtonSimpleTintSwap.h"
#include "ui/input/FocusFrame.h"

namespace game {

// Drives the look and animation of the power shop and loadout widgets; which power is picked or
// bought is decided by their callers. A power button gets its content through SetContent, which
// stores the power, recolours the background and starts a routine that pops the button up, while
// clicks go out through onPowerClicked. A school tab reports its click to UISelectPowers and
// flashes when its chosen power changes. Both capture their resting scale and colour in Awake,
// before any animation runs, and return to those values afterwards. Widget references may be
// unset, so they are tested before use.
engine::Color SchoolColour(SpecialType type) {
    if (SpecialPowerResourceControl* catalogue = SpecialPowerResourceControl::instance())
        return catalogue->GetColForPowerType(type);
    return engine::Color::black();
}

// An empty name never reaches Assets. The null result is passed on to SetSprite, which is how a
// button without a power loses its old icon.
std::shared_ptr<engine::Sprite> PowerIconSprite(const std::string& uiIcon) {
    return uiIcon.empty() ? nullptr : engine::Assets::Get<engine::Sprite>(uiIcon);
}

namespace {
void ShowObject(const engine::Ref<engine::SceneObject>& object, bool on) {
    if (engine::SceneObject* o = object.get()) o->SetActive(on);
}
}  // namespace

// ---- UIPower ----

void UIPower::Awake() {
    // Must be read before the first SetContent: that call shrinks the transform to 1%, and a scale
    // read then would become the size the button grows back to.
    originalScale = transform().localScale();
    // UpdateSprite overwrites this colour with tints, so Clear needs the stored copy to restore
    // it.
    if (engine::Image* bg = background.get()) originalCol = bg->color();
    if (UIButtonSimple* b = button.get()) b->clickEvents.Add(this, &UIPower::Clicked);
    // Collected once, so a graphic added under the button later is not switched by SetRenderState.
    for (engine::Graphic* g : gameObject()->GetComponentsInChildren<engine::Graphic>(true))
        graphics.push_back(g);
    SetLockedState(false);
}

// Listeners run first, so they still see the "new" badge; it is removed afterwards whatever they
// did with the click.
void UIPower::Clicked() {
    onPowerClicked.Invoke(this);
    SetNewState(false);
}

// The flag has to be stored before UpdateSprite, which reads it to choose between the plain and
// the selected art.
void UIPower::Select(bool selected) {
    isSelected = selected;
    UpdateSprite();
    selected ? FocusFrame::Show(gameObject()) : FocusFrame::Hide(gameObject());
}

// Derives the whole look from powertype, isSelected and isPurchased, so it must be called again
// after any of them changes. The icon is tinted first, so that it still happens when there is no
// background.
void UIPower::UpdateSprite() {
    engine::Image* bg = background.get();
    engine::Image* icon = powerGraphic.get();
    const engine::Color tint = isPurchased ? purchasedTint : engine::Color::white();
    if (icon) icon->SetColor(tint);
    if (!bg) return;
    std::shared_ptr<engine::Sprite> normal, selected;
    switch (powertype) {
        case SpecialType::Health:
            normal = spriteHeart, selected = spriteHeartSelected;
            break;
        case SpecialType::Will:
            normal = spriteWill, selected = spriteWillSelected;
            break;
        case SpecialType::Melee:
            normal = spriteMelee, selected = spriteMeleeSelected;
            break;
        case SpecialType::Ranged:
            normal = spriteRanged, selected = spriteRangedSelected;
            break;
        default:
            normal = spriteClear, selected = spriteClearSelected;
            break;
    }
    std::shared_ptr<engine::Sprite> chosen = isSelected ? selected : normal;
    // Justice is also the type SetContent gives a button without a power. It accepts a null sprite
    // here, so such a button never falls through to the school colour below.
    if (chosen || powertype == SpecialType::Justice) {
        bg->SetSprite(chosen);
        bg->SetColor(tint);
        return;
    }
    // No art for the school: its colour stands in, lighter while selected.
    engine::Color school = SchoolColour(powertype);
    // With the default white mark, a school colour of (0.2, 0.4, 0.6) becomes (0.6, 0.7, 0.8) when
    // selected.
    engine::Color c = isSelected ? engine::Color::Lerp(school, selectedColour, 0.5f) : school;
    // Multiplying per channel keeps the dimming of purchased powers: 0.6 of (0.6, 0.7, 0.8) gives
    // (0.36, 0.42, 0.48). Alpha is fixed at 1.
    bg->SetColor(engine::Color{c.r * tint.r, c.g * tint.g, c.b * tint.b, 1.0f});
}

// A null power is allowed and gives a neutral button without an icon. The icon object is switched
// on again because Clear switches it off, and powertype is set before UpdateSprite, which depends
// on it.
void UIPower::SetContent(const CachedSpecialPowerInformation* newPower, bool showEquippedTick) {
    power = newPower;
    if (engine::Image* icon = powerGraphic.get()) icon->gameObject()->SetActive(true);
    powertype = newPower ? newPower->powerType : SpecialType::Justice;
    UpdateSprite();
    // Two of these routines would write the same scale each frame, so the older one is stopped.
    // Stopping it halfway leaves no trace, as the new one starts from originalScale and not from
    // the current size.
    if (growing.IsRunning()) StopRoutine(growing);
    // The delay grows with the index, so a list pops up one by one: index 0 waits 0.05 s, index 3
    // waits 0.2 s.
    growing =
        StartRoutine(ShrinkSetContentGrow(0.05f + 0.05f * static_cast<float>(index),
                                          newPower ? newPower->uiIcon : std::string(), showEquippedTick),
                     "ShrinkSetContentGrow");
}

// Shrinks and hides the button at once, waits, then swaps the icon while the button is still tiny
// and grows it over 0.2 s. The name is taken by value because the routine outlives the call that
// started it. Unscaled time keeps it independent of the game's time scale.
engine::Routine UIPower::ShrinkSetContentGrow(float delay, std::string newSprite, bool isEquippedPower) {
    const engine::Vec3 small = originalScale * 0.01f;
    transform().SetLocalScale(small);
    SetRenderState(false, isEquippedPower);
    while (delay > 0.0f) {
        delay -= static_cast<float>(engine::Time::unscaledDeltaTime());
        co_await engine::NextFrame{};
    }
    SetRenderState(true, isEquippedPower);
    if (engine::Image* icon = powerGraphic.get()) icon->SetSprite(PowerIconSprite(newSprite));
    float elapsed = 0.0f;
    // The scale is written before the exit test, so the last pass has t = 1 and ends on
    // originalScale exactly, even after a long frame. The easing is fast at first: 0.05 s in, t is
    // 0.25 and the eased value about 0.66.
    for (;;) {
        float t = std::clamp(elapsed / 0.2f, 0.0f, 1.0f);
        float eased = EaseHelper::GetTweenValue(0.0f, 1.0f, t, EaseHelper::EaseType::easeOutCirc, false);
        transform().SetLocalScale(engine::Vec3::Lerp(small, originalScale, eased));
        if (t >= 1.0f) break;
        co_await engine::NextFrame{};
        elapsed += static_cast<float>(engine::Time::unscaledDeltaTime());
    }
}

// Both groups are needed. With one missing nothing changes, so the button can't end up with its
// only group hidden.
void UIPower::SetLockedState(bool locked) {
    engine::SceneObject* unlocked = unlockedGroup.get();
    engine::SceneObject* lockedObject = lockedGroup.get();
    if (!unlocked || !lockedObject) return;
    unlocked->SetActive(!locked);
    lockedObject->SetActive(locked);
}

// Reads activeInHierarchy, so a locked button under a hidden parent reports false. GetNewState and
// equippedTickShown read the object's own flag instead and don't depend on the parents.
bool UIPower::GetLockedState() const {
    const engine::SceneObject* locked = lockedGroup.get();
    return locked && locked->activeInHierarchy();
}

void UIPower::SetNewState(bool isNew) {
    ShowObject(newGroup, isNew);
}

bool UIPower::GetNewState() const {
    const engine::SceneObject* badge = newGroup.get();
    return badge && badge->activeSelf();
}

// Disables the graphics and leaves their objects active, so the locked, new and tick states
// survive being hidden. The tick is set to isEquippedPower even when `on` is false.
void UIPower::SetRenderState(bool on, bool isEquippedPower) {
    EquippedTick(isEquippedPower);
    for (const auto& g : graphics)
        if (engine::Graphic* graphic = g.get()) graphic->SetEnabled(on);
}

void UIPower::EquippedTick(bool on) {
    ShowObject(tickGraphic, on);
}

bool UIPower::equippedTickShown() const {
    const engine::SceneObject* tick = tickGraphic.get();
    return tick && tick->activeSelf();
}

// Leaves the object active and keeps isSelected and powertype. The null power is what marks the
// button as free: UISelectPowers hides the buttons that still have none after filling its list.
void UIPower::Clear() {
    if (engine::Image* bg = background.get()) {
        bg->SetColor(originalCol);
        bg->SetSprite(spriteClear);
    }
    if (engine::Image* icon = powerGraphic.get()) icon->gameObject()->SetActive(false);
    power = nullptr;
}

// ---- UIPowerSchoolButton ----

void UIPowerSchoolButton::Awake() {
    originalScale = transform().localScale();
    if (engine::Image* bg = background.get()) originalColour = bg->color();
    if (UIButtonSimple* b = button.get()) b->clickEvents.Add(this, &UIPowerSchoolButton::Click);
}

// The gamepad's tab changes also come through here, so a tab that isn't interactable ignores them
// as well, without a sound.
void UIPowerSchoolButton::Click() {
    if (!interactable) return;
    if (!sfxClick.empty()) engine::Audio::PlaySound(sfxClick);
    if (UISelectPowers* loadout = UISelectPowers::instance()) {
        loadout->ShowCurrentPlayersPowers(powerType);
        loadout->MoveSelectedGraphicTo(this);
    }
    StartRoutine(TapRoutine(1.25f, 0.0f), "Tap");
}

// The pulse writes only colours and the icon, the tap only the scale, so the two can run side by
// side.
void UIPowerSchoolButton::SetContent(std::shared_ptr<engine::Sprite> sprite, bool hasPower) {
    StartRoutine(PulseRoutine(std::move(sprite), hasPower, 0.15f), "Pulse");
    StartRoutine(TapRoutine(1.25f, 0.15f), "Tap");
}

// Waits, fades the background to white in 0.2 s, swaps the icon and fades back in another 0.2 s;
// with the 0.15 s delay from SetContent that is about 0.55 s in all.
engine::Routine UIPowerSchoolButton::PulseRoutine(std::shared_ptr<engine::Sprite> sprite, bool hasPower,
                                                  float delay) {
    // The choice is known at once; the icon follows at the flash's peak.
    pHasPower = hasPower;
    while (delay > 0.0f) {
        delay -= static_cast<float>(engine::Time::unscaledDeltaTime());
        co_await engine::NextFrame{};
    }
    for (float elapsed = 0.0f;; elapsed += static_cast<float>(engine::Time::unscaledDeltaTime())) {
        // Fade writes the colour before it reports the end, so the loop leaves on pure white and
        // the icon is swapped in that same frame.
        if (!Fade(originalColour, engine::Color::white(), elapsed)) break;
        co_await engine::NextFrame{};
    }
    if (engine::Image* icon = powerIcon.get()) {
        icon->SetSprite(sprite);
        // Without a power the icon is dark grey. A power without a sprite shows its school's
        // colour, and one with a sprite is set to white by the next line so that its art appears
        // untinted.
        icon->SetColor(hasPower ? SchoolColour(powerType) : engine::Color{0.25f, 0.25f, 0.25f, 1.0f});
        if (hasPower && sprite) icon->SetColor(engine::Color::white());
    }
    for (float elapsed = 0.0f;; elapsed += static_cast<float>(engine::Time::unscaledDeltaTime())) {
        if (!Fade(engine::Color::white(), originalColour, elapsed)) break;
        co_await engine::NextFrame{};
    }
}

// The result depends on the time alone, so the loops in PulseRoutine also end when there is no
// background.
bool UIPowerSchoolButton::Fade(engine::Color from, engine::Color to, float elapsed) {
    const float t = std::clamp(elapsed / 0.2f, 0.0f, 1.0f);
    if (engine::Image* bg = background.get())
        bg->SetColor(engine::Color::Lerp(
            from, to, EaseHelper::GetTweenValue(0.0f, 1.0f, t, EaseHelper::EaseType::easeOutCirc, false)));
    return t < 1.0f;
}

// Grows to scl in 0.1 s and returns in another 0.1 s. With scl 1.25 the first half runs 1, 1.125,
// 1.25 and the second 1.25, 1.125, 1. Factors apply to originalScale, so repeated taps don't add
// up.
engine::Routine UIPowerSchoolButton::TapRoutine(float scl, float delay) {
    while (delay > 0.0f) {
        delay -= static_cast<float>(engine::Time::deltaTime());
        co_await engine::NextFrame{};
    }
    for (int half = 0; half < 2; ++half) {
        float elapsed = 0.0f;
        for (;;) {
            float t = std::clamp(elapsed / 0.1f, 0.0f, 1.0f);
            float s = half == 0 ? 1.0f + (scl - 1.0f) * t : scl + (1.0f - scl) * t;
            transform().SetLocalScale(originalScale * s);
            if (t >= 1.0f) break;
            co_await engine::NextFrame{};
            elapsed += static_cast<float>(engine::Time::unscaledDeltaTime());
        }
    }
}

// ---- UIPowerShopEffectiveIcon ----

void UIPowerShopEffectiveIcon::ResetIcons() {
    for (auto* icon : {&iconUp, &iconDown, &iconNoEffect, &iconNeutral}) ShowObject(*icon, false);
}

// Hiding all four first means at most one icon shows; a value without a case leaves none.
void UIPowerShopEffectiveIcon::SetStatus(AttackEffectiveness effectiveness) {
    ResetIcons();
    switch (effectiveness) {
        case AttackEffectiveness::MoreEffective:
            ShowObject(iconUp, true);
            break;
        case AttackEffectiveness::LessEffective:
            ShowObject(iconDown, true);
            break;
        case AttackEffectiveness::NoEffect:
            ShowObject(iconNoEffect, true);
            break;
        case AttackEffectiveness::Normal:
            ShowObject(iconNeutral, true);
            break;
        default:
            break;
    }
}

// ---- UIPowerPurchaseButtonAppearance ----

namespace {
std::string Upper(const char* term) {
    return engine::ToUpperLatin(engine::Localization::Get(term));
}
}  // namespace

// Only Purchase and CanEquip make the button clickable and change its sprite and roll colour; the
// other states keep those from before.
void UIPowerPurchaseButtonAppearance::SetState(State newState) {
    pState = newState;
    UIButtonSimpleTintSwap* button = uiButtonTintSwap.get();
    engine::Text* caption = buttonText.get();
    auto set = [&](bool interactable, const std::string& text) {
        if (button) button->SetInteractable(interactable);
        if (caption) caption->SetText(text);
    };
    switch (newState) {
        case State::Purchase:
            set(true, Upper("UI/Purchase"));
            if (button) {
                if (buttonPurchase) button->SetBaseSprite(buttonPurchase);
                button->rollColor = colorPurchase;
            }
            break;
        case State::CanEquip:
            set(true, Upper("UI/Equip"));
            if (button) {
                if (buttonEquip) button->SetBaseSprite(buttonEquip);
                button->rollColor = colorEquip;
            }
            break;
        case State::IsEquipped:
            set(false, Upper("UI/Equipped"));
            break;
        case State::UnknownCharacter:
            set(false, "-");
            break;
        case State::TooExpensive:
            set(false, Upper("UI/NeedCredits"));
            break;
        // This state needs a stat and a value to show, which SetStateStatsNotMet takes; the
        // caption stays as it was here.
        case State::NeedsRequiredStat:
            break;
    }
    // Removes a requirement left by an earlier SetStateStatsNotMet, which would otherwise stay
    // beside the new caption.
    if (engine::Text* reqs = statReqsText.get()) reqs->SetText("");
}

// The state is recorded and the button disabled before the label is looked up, so a missing label
// costs only the text.
void UIPowerPurchaseButtonAppearance::SetStateStatsNotMet(CharacterStat stat, int requiredValue) {
    pState = State::NeedsRequiredStat;
    if (UIButtonSimpleTintSwap* button = uiButtonTintSwap.get()) button->SetInteractable(false);
    if (engine::Text* caption = buttonText.get()) caption->SetText("");
    // Each stat borrows the colour of a school: Agility gives Ranged, for example. Any stat not
    // named here falls to Will.
    SpecialType school = stat == CharacterStat::Strength   ? SpecialType::Melee
                         : stat == CharacterStat::Agility  ? SpecialType::Ranged
                         : stat == CharacterStat::Vitality ? SpecialType::Health
                                                           : SpecialType::Will;
    engine::Text* reqs = statReqsText.get();
    if (!reqs) {
        engine::Log::Warning(
            "UIPowerPurchaseButtonAppearance set to Stats mode but has no statReqsText component!");
        return;
    }
    reqs->SetEnabled(true);
    VQZColors* colours = VQZColors::instance();
    std::string hex = colours ? colours->GetSpecialColorHex(school) : "FFFFFFFF";
    // Only the stat's name takes the school's colour; the word before it and the number after it
    // stay white through their own tags.
    reqs->SetText("<color=white>" + Upper("UI/Need") + " </color><color=#" + hex + ">" +
                  engine::ToUpperLatin(CharacterStat_Text::GetStatName(stat)) + "</color><color=white> " +
                  std::to_string(requiredValue) + "</color>");
}

// Runtime state such as power, originalScale and graphics isn't listed, since Awake and SetContent
// fill it.
VQZ_COMPONENT(UIPower, engine::Component) {
    VQZ_FIELDS(r, background, powerGraphic, index, isSelected, isPurchased, tickGraphic, spriteMelee,
               spriteRanged, spriteHeart, spriteWill, spriteClear, spriteMeleeSelected, spriteRangedSelected,
               spriteHeartSelected, spriteWillSelected, spriteClearSelected, button, powertype, purchasedTint,
               selectedColour, unlockedGroup, lockedGroup, newGroup);
}
VQZ_COMPONENT(UIPowerSchoolButton, engine::Component) {
    VQZ_FIELDS(r, powerType, powerIcon, background, button, sfxClick, rollSize, interactable);
}
VQZ_COMPONENT(UIPowerShopEffectiveIcon, engine::Component) {
    VQZ_FIELDS(r, iconUp, iconDown, iconNoEffect, iconNeutral);
}
VQZ_COMPONENT(UIPowerPurchaseButtonAppearance, engine::Component) {
    VQZ_FIELDS(r, colorPurchase, colorEquip, buttonText, statReqsText, uiButtonTintSwap, buttonPurchase,
               buttonEquip);
}

}  // namespace game
