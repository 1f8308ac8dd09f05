// UIGeneralInfo: filling the summary from the save for the switcher's character.
#include "shops/info/UIGeneralInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "board/LocalFormat.h"
#include "campaign/hub/MapShopScreens.h"
#include "campaign/hub/UITransitionCharacterSwitcher.h"
#include "characters/CharacterStateControl.h"
#include "combat/Weapon.h"
#include "engine/content/Assets.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "engine/loc/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/CraftedGem.h"
#include "powers/SpecialPower.h"
#include "powers/SpecialPowerResourceControl.h"
#include "save/CharacterDefaults.h"
#include "save/CharacterKeys.h"
#include "save/SaveControl.h"
#include "shops/info/UIInfoNavBar.h"
#include "shops/powers/UIPowerNotices.h"
#include "shops/powers/UIPowerWidgets.h"
#include "shops/powers/UISelectPowers.h"
#include "shops/weapons/UIItemSocket.h"
#include "shops/weapons/UIWeaponInfo.h"
#include "shops/weapons/UIWeaponShop.h"
#include "ui/screens/UIButtonSimple.h"

namespace game {

namespace {
// A label that isn't linked is skipped, so a layout may leave out any of the summary's texts.
void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->SetText(text);
}

// Clamps the index to the table, so a stat outside its range takes the nearest end instead of
// reading past the array. In a table of 10 entries, 12 reads entry 9 and -1 reads entry 0.
template <size_t N>
float Lookup(const std::array<float, N>& table, int index) {
    return table[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(N) - 1))];
}

void Show(const engine::Ref<engine::SceneObject>& object, bool on) {
    if (engine::SceneObject* o = object.get()) o->SetActive(on);
}
}  // namespace

std::string UIGeneralInfo::ClassName(PlayerType player) {
    // The same words as the battle's player card, in the player's language.
    switch (player) {
        case PlayerType::Rose:
            return engine::Localization::Get("ClassName/Rose");
        case PlayerType::Wolf:
            return engine::Localization::Get("ClassName/Wolf");
        case PlayerType::Doc:
            return engine::Localization::Get("ClassName/Doc");
        case PlayerType::Seven:
            return engine::Localization::Get("ClassName/Seven");
        default:
            // Any other player type gets an empty class label, with no lookup of a key that may
            // not exist.
            return "";
    }
}

std::string UIGeneralInfo::CritMultiplierText(float multiplier) {
    return "x" + LocalFormat::Fixed(static_cast<double>(multiplier), 2);
}

// Rounds to the nearest whole percent: 0.125 becomes 12.5 and then 13, as lround takes halves away
// from zero. Cutting off the fraction could show one percent too little when a float lies just
// under its decimal value.
std::string UIGeneralInfo::PercentText(float share) {
    return LocalFormat::Percent(std::lround(share * 100.0f));
}

// The click handlers are added once here and not in Activate, so reopening the screen doesn't
// stack them. Each button is optional.
void UIGeneralInfo::Awake() {
    UITransition::Awake();
    RegisterInstance(this);
    if (auto* b = powerButtonMelee.get()) b->clickEvents.Add(this, &UIGeneralInfo::PowerClickedMelee);
    if (auto* b = powerButtonRanged.get()) b->clickEvents.Add(this, &UIGeneralInfo::PowerClickedRanged);
    if (auto* b = powerButtonHealth.get()) b->clickEvents.Add(this, &UIGeneralInfo::PowerClickedHealth);
    if (auto* b = powerButtonWill.get()) b->clickEvents.Add(this, &UIGeneralInfo::PowerClickedWill);
    if (auto* b = weaponButton.get()) b->clickEvents.Add(this, &UIGeneralInfo::WeaponClicked);
}

// The linked switcher wins; the scene's registered one is the fallback. The result can still be
// null, and callers test for it.
UITransitionCharacterSwitcher* UIGeneralInfo::Switcher() const {
    UITransitionCharacterSwitcher* s = characterSelect.get();
    return s ? s : UITransitionCharacterSwitcher::instance();
}

void UIGeneralInfo::Activate() {
    UITransition::Activate();
    UITransitionCharacterSwitcher* switcher = Switcher();
    if (switcher) {
        // Removing before adding keeps a single subscription even if the screen is activated twice
        // without a Deactivate between; otherwise one pick would redraw the page twice.
        switcher->onCharacterPicked.Remove(this, &UIGeneralInfo::CharacterChanged);
        switcher->onCharacterPicked.Add(this, &UIGeneralInfo::CharacterChanged);
    }
    // With no switcher in the scene the summary falls back to Rose.
    pCurrentPlayer = switcher ? switcher->currentPlayerType : PlayerType::Rose;
    ShowScreenFor(pCurrentPlayer);
}

void UIGeneralInfo::Deactivate() {
    // Unsubscribes so that a closed screen doesn't redraw itself, or open the unavailable notice,
    // when the player picks a character elsewhere.
    if (UITransitionCharacterSwitcher* switcher = Switcher())
        switcher->onCharacterPicked.Remove(this, &UIGeneralInfo::CharacterChanged);
    UITransition::Deactivate();
}

void UIGeneralInfo::CharacterChanged(PlayerType player) {
    pCurrentPlayer = player;
    ShowScreenFor(player);
}

// Fills the whole page for one character, or replaces it with the unavailable notice. Stats and
// weapon are read for the argument, while attack bonus, class, coins and powers follow
// pCurrentPlayer, which is taken from the switcher. The two must therefore name the same
// character, so the switcher's currentPlayerType has to be up to date before this is called.
void UIGeneralInfo::ShowScreenFor(PlayerType player) {
    UITransitionCharacterSwitcher* switcher = Switcher();
    if (switcher) pCurrentPlayer = switcher->currentPlayerType;
    SaveControl* save = SaveControl::instance();
    // Without a save there are no stats, which leads to the else branch below. That is why the
    // first branch can dereference save without testing it again.
    const auto stats = save ? CharacterKeys::LoadPlayerStats(*save, player) : std::nullopt;
    // Only a switcher can mark a character as unknown; without one, saved stats alone decide.
    const bool known = switcher ? switcher->characterIsKnown : true;
    UITransitionUnavailable* unavailable = UITransitionUnavailable::instance();
    UIInfoNavBar* bar = UIInfoNavBar::instance();
    if (stats && known) {
        // The notice and the navigation bar take turns: here the notice is closed and the bar
        // opened, in the else branch the reverse. Each is tested first, so redrawing for another
        // character doesn't activate either of them twice.
        if (unavailable && unavailable->isActivated()) unavailable->Deactivate();
        if (bar && !bar->isActivated()) bar->Activate(UIInfoNavBar::Button::Summary);
        SetLabel(characterName, UITransitionCharacterSwitcher::GetPlayerNameFromType(player));
        // Sockets are emptied before the gems are filled in, because PopulateGemEffectsSummary
        // returns early without weapon info and would leave the last character's gems standing.
        for (const auto& socket : itemSockets)
            if (UIItemSocket* s = socket.get()) s->Clear(true);
        if (!stats->weaponName.empty()) {
            // The name comes from the save and becomes part of a template path, so only one that
            // passes IsPlainName is joined to the weapon folder. A refused name, a template that
            // doesn't load and one without a Weapon component all end in the same warning.
            engine::SceneObject* tpl =
                engine::IsPlainName(stats->weaponName)
                    ? engine::TemplateLoader::Load(std::string(CharacterDefaults::kWeaponFolder) +
                                                   stats->weaponName)
                    : nullptr;
            if (const Weapon* weapon = tpl ? tpl->GetComponent<Weapon>() : nullptr)
                pCurrentWeapon = weapon;
            else
                engine::Log::Warning("could not load weapon : {}", stats->weaponName);
        }
        const auto wInfo = CharacterKeys::GetWeaponInfoFor(*save, player, stats->weaponName);
        if (const Weapon* weapon = pCurrentWeapon) {
            SetLabel(weaponNameLabel, weapon->GetLocalizedName());
            SetLabel(weaponBaseDamageLabel, std::to_string(weapon->baseAttackStength));
            // The range is a fraction in the weapon but a whole number on the page, rounded down:
            // 7.9 shows as 7.
            SetLabel(weaponRangeLabel, std::to_string(static_cast<int>(std::floor(weapon->weaponRange))));
            SetLabel(weaponMaxDamageLabel, std::to_string(weapon->maxDamage));
            // A weapon without art shows the plain frame rather than the missing-texture check.
            ShowWeaponPicture(weaponImage.get(), WeaponSprite(*weapon));
        }
        // Called even when wInfo is empty, since it also resets the gem lines and backgrounds.
        PopulateGemEffectsSummary(wInfo);
        SetLabel(statStrengthLabel, std::to_string(stats->str));
        SetLabel(statVitalityLabel, std::to_string(stats->vit));
        SetLabel(statAgilityLabel, std::to_string(stats->agi));
        SetLabel(statWillLabel, std::to_string(stats->wil));
        // The stat itself is the table index here and in the three lookups that follow: strength
        // gives the critical multiplier, agility the critical chance, vitality the physical
        // resistance and will the psychic one.
        SetLabel(
            critMultiplierLabel,
            CritMultiplierText(Lookup(CharacterStateControl::StrengthToCritDamageMultiplier, stats->str)));
        SetLabel(critChanceLabel,
                 PercentText(Lookup(CharacterStateControl::AgilityToCritChance, stats->agi)));
        SetLabel(resistPhysicalLabel,
                 PercentText(Lookup(CharacterStateControl::VitalityToPhyFXResistance, stats->vit)));
        SetLabel(resistPsychLabel,
                 PercentText(Lookup(CharacterStateControl::WillpowerToMindFXResistance, stats->wil)));
        // All four groups are hidden before one is shown. Otherwise going from Rose to Wolf would
        // leave the strength bonus on the page beside the agility one.
        for (auto* group : {&strengthAttackBonusGroup, &agilityAttackBonusGroup, &vitalityAttackBonusGroup,
                            &willAttackBonusGroup})
            Show(*group, false);
        auto bonus = [](int stat) { return "+" + std::to_string(CharacterStateControl::StatToBonus(stat)); };
        // Each character has one attack stat, and only its bonus is shown: strength for Rose,
        // agility for Wolf, vitality for Doc, will for Seven. A new character needs a case here
        // and in ClassName, or both places stay empty.
        switch (pCurrentPlayer) {
            case PlayerType::Rose:
                Show(strengthAttackBonusGroup, true);
                SetLabel(strengthAttackBonusLabel, bonus(stats->str));
                break;
            case PlayerType::Wolf:
                Show(agilityAttackBonusGroup, true);
                SetLabel(agilityAttackBonusLabel, bonus(stats->agi));
                break;
            case PlayerType::Doc:
                Show(vitalityAttackBonusGroup, true);
                SetLabel(vitalityAttackBonusLabel, bonus(stats->vit));
                break;
            case PlayerType::Seven:
                Show(willAttackBonusGroup, true);
                SetLabel(willAttackBonusLabel, bonus(stats->wil));
                break;
            default:
                break;
        }
        SetLabel(classLabel, ClassName(pCurrentPlayer));
        SetLabel(justiceCoinsLabel, std::to_string(CharacterKeys::GetJusticeCoins(*save, pCurrentPlayer)));
        SetLabel(hitPointsLabel, std::to_string(stats->maxHealth));
        // Cleared to four false entries on each redraw, so PowerIconShowsPower never answers from
        // the previous character's powers.
        powerShown.assign(4, false);
        for (int slot = 0; slot < 4; ++slot) {
            SpecialPower* power =
                LoadPower(CharacterKeys::GetPlayerSpecialPower(*save, pCurrentPlayer, slot));
            // Recorded before the icon is looked at, so the flag is right even where the layout
            // has fewer than four icons.
            powerShown[static_cast<size_t>(slot)] = power != nullptr;
            if (static_cast<size_t>(slot) >= powerIcons.size()) continue;
            engine::Image* icon = powerIcons[static_cast<size_t>(slot)].get();
            if (!icon) continue;
            if (power) {
                // A power without icon art shows no sprite and takes its school's colour instead.
                // With art the colour is set back to white, since the same image may still carry a
                // tint from an earlier redraw.
                icon->SetSprite(power->uiIcon.empty() ? nullptr
                                                      : engine::Assets::Get<engine::Sprite>(power->uiIcon));
                icon->SetColor(power->uiIcon.empty() ? SchoolColour(power->GetPowerType())
                                                     : engine::Color::white());
            } else {
                // An empty slot gets the placeholder in dark grey, which sets it apart from a
                // power whose art is missing.
                icon->SetSprite(noPowerSprite);
                icon->SetColor(engine::Color{0.25f, 0.25f, 0.25f, 1.0f});
            }
        }
    } else {
        if (bar && bar->isActivated()) bar->Deactivate();
        if (unavailable && !unavailable->isActivated()) unavailable->Activate();
    }
    // Sent on every redraw, for the unavailable page too. The "known" value is the switcher's flag
    // alone, so a known character without saved stats still reports True.
    engine::Analytics::Send("mapInfoSummary",
                            {{"player", engine::EnumName(switcher ? switcher->currentPlayerType : player)},
                             {"known", known ? "True" : "False"}});
}

bool UIGeneralInfo::PowerIconShowsPower(int slot) const {
    // Tests the range first: a negative slot, one past the end, or a call before the first redraw
    // gives false.
    return slot >= 0 && static_cast<size_t>(slot) < powerShown.size() &&
           powerShown[static_cast<size_t>(slot)];
}

// Works in two passes: every line and background is first set to its "no gem" state, then the
// sockets that hold a gem are filled. The early returns can thus leave at any point without old
// gem texts remaining.
void UIGeneralInfo::PopulateGemEffectsSummary(const std::optional<WeaponInfo>& info) {
    const engine::Color grey{0.5f, 0.5f, 0.5f, 1.0f};
    for (const auto& line : weaponGemEffects)
        if (engine::Text* t = line.get()) {
            t->SetText(engine::Localization::Get("UI/NoGemAssigned"));
            t->SetColor(grey);
        }
    for (const auto& bg : weaponGemBackgrounds)
        if (engine::Image* b = bg.get()) b->gameObject()->SetActive(false);
    if (!info) return;
    SaveControl* save = SaveControl::instance();
    // Sockets can be switched off for the whole save. The gem title then stays hidden even for a
    // weapon that has slots.
    const bool socketsOn = save && CharacterKeys::GetWeaponSocketsEnabled(*save);
    if (engine::Text* title = gemTitle.get())
        title->gameObject()->SetActive(info->numItemSlots > 0 && socketsOn);
    if (!socketsOn) {
        for (const auto& socket : itemSockets)
            if (UIItemSocket* s = socket.get()) s->ShowAsEmptyOrNull(false);
        return;
    }
    const int slots = info->numItemSlots;
    // Runs over the socket widgets, not the weapon's slots, so surplus widgets are reset too. With
    // four widgets, two slots and one item id, widget 0 shows the gem, widget 1 is an empty slot,
    // and widgets 2 and 3 are marked as not there.
    for (size_t i = 0; i < itemSockets.size(); ++i) {
        UIItemSocket* socket = itemSockets[i].get();
        const bool inside = static_cast<int>(i) < slots;
        if (inside && i < weaponGemBackgrounds.size())
            if (engine::Image* b = weaponGemBackgrounds[i].get()) b->gameObject()->SetActive(true);
        if (inside && i < info->itemIDs.size()) {
            // An id that loads no gem leaves the socket as ShowScreenFor cleared it and the line
            // on its grey text.
            if (CraftedGem* gem = CraftedGem::LoadCraftedGem(info->itemIDs[i])) {
                if (socket) socket->SetItem(gem, true);
                if (i < weaponGemEffects.size())
                    if (engine::Text* t = weaponGemEffects[i].get()) {
                        t->SetText(gem->GetLocalizedDescription());
                        t->SetColor(engine::Color::white());
                    }
            }
            continue;
        }
        if (socket) socket->ShowAsEmptyOrNull(inside);
    }
}

void UIGeneralInfo::PowersClicked(SpecialType type) {
    UISelectPowers* loadout = UISelectPowers::instance();
    // Tested before anything is closed: with no loadout screen to open, the summary stays up
    // instead of leaving the player with nothing.
    if (!loadout || loadout->isActivated()) return;
    // The bar's highlight is moved here by hand, because the change of screen comes from a power
    // button and not from the bar.
    if (UIInfoNavBar* bar = UIInfoNavBar::instance())
        bar->SwitchToButton(UIInfoNavBar::Button::Powers, false);
    Deactivate();
    loadout->Activate(type);
}

void UIGeneralInfo::WeaponClicked() {
    // An active bar makes the switch itself through its own weapons button. Only without one does
    // this screen close and open the weapon page directly, and then only if that page exists and
    // isn't open already.
    if (UIInfoNavBar* bar = UIInfoNavBar::instance(); bar && bar->isActivated()) {
        bar->ClickWeapons();
    } else if (UIWeaponInfo* weapons = UIWeaponInfo::instance(); weapons && !weapons->isActivated()) {
        Deactivate();
        weapons->Activate();
    }
}

SpecialPower* UIGeneralInfo::LoadPower(const std::string& name) {
    return UISelectPowers::LoadPower(name);
}

// Gives bought over total, such as "3/12". A missing save or purchase list makes the first number
// 0, a missing catalogue the second.
std::string UIGeneralInfo::GetPowersCountText(PlayerType player) const {
    SaveControl* save = SaveControl::instance();
    auto bought = save ? CharacterKeys::GetPurchasedSpecialPowers(*save, player) : std::nullopt;
    SpecialPowerResourceControl* catalogue = SpecialPowerResourceControl::instance();
    const size_t total = catalogue ? catalogue->GetPowerResourcePaths(player, false).size() : 0;
    return std::to_string(bought ? bought->size() : 0) + "/" + std::to_string(total);
}

std::string UIGeneralInfo::GetVictories(PlayerType player) const {
    SaveControl* save = SaveControl::instance();
    return std::to_string(save ? CharacterKeys::GetVictories(*save, player) : 0);
}

namespace {
// The map hub's Info button opens this screen.
[[maybe_unused]] const bool registered =
    (MapShopScreens::Register(ShopType::Info,
                              [] { return static_cast<UITransition*>(UIGeneralInfo::instance()); }),
     true);
}  // namespace

// Holds the scene links and the placeholder sprite. The current player, the current weapon and
// powerShown are worked out by ShowScreenFor and are not listed.
VQZ_COMPONENT(UIGeneralInfo, UITransition) {
    VQZ_FIELDS(r, characterSelect, characterName, classLabel, hitPointsLabel, justiceCoinsLabel,
               statStrengthLabel, statVitalityLabel, statAgilityLabel, statWillLabel, critMultiplierLabel,
               critChanceLabel, resistPhysicalLabel, resistPsychLabel, strengthAttackBonusGroup,
               agilityAttackBonusGroup, vitalityAttackBonusGroup, willAttackBonusGroup,
               strengthAttackBonusLabel, agilityAttackBonusLabel, vitalityAttackBonusLabel,
               willAttackBonusLabel, weaponNameLabel, weaponBaseDamageLabel, weaponRangeLabel,
               weaponMaxDamageLabel, weaponImage, itemSockets, weaponGemEffects, weaponGemBackgrounds,
               gemTitle, powerIcons, noPowerSprite, powerButtonMelee, powerButtonRanged, powerButtonHealth,
               powerButtonWill, weaponButton);
}

}  // namespace game
