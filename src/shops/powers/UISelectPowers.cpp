// UISelectPowers: the working copies, the school lists, the choices and their save.
#include "shops/powers/UISelectPowers.h"

#include <algorithm>

#include "campaign/hub/UITransitionCharacterSwitcher.h"
#include "characters/PlayerStateControl.h"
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
#include "hud/TileCostIcon.h"
#include "level/CachedSpecialPowerInformation.h"
#include "level/SessionSettings.h"
#include "powers/SpecialPower.h"
#include "powers/SpecialPowerResourceControl.h"
#include "save/CharacterKeys.h"
#include "save/SaveControl.h"
#include "shops/info/UIInfoNavBar.h"
#include "shops/powers/UIPowerNotices.h"
#include "shops/powers/UIPowerWidgets.h"
#include "ui/input/GamepadInputManagerMap.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/screens/UITransitionElement.h"

namespace game {

namespace {
// Runs the loadout screen, where each of four characters gets one power per school. Activate
// copies the saved choices into a PowerSelection per character; clicks and gamepad moves change
// only these copies, and Deactivate writes them back. PlayerSelected and the school tabs both lead
// to ShowCurrentPlayersPowers, which fills the power buttons from the character's purchased
// powers, marks the current choice and shows its details. pCurrentPlayer and pCurrentPowerType
// tell the handlers what is on screen, so they must be set before a refresh.
const std::string kEmpty;

// Leaves the label's colour alone, so a label once coloured by the other overload keeps that
// colour until it is set again.
void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->SetText(text);
}

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text, engine::Color colour) {
    if (engine::Text* t = label.get()) {
        t->SetText(text);
        t->SetColor(colour);
    }
}

// Gives localization terms, not display text. Only the four schools with a tab have one.
const char* SchoolListTerm(SpecialType type) {
    switch (type) {
        case SpecialType::Health:
            return "UI/HealthPowers";
        case SpecialType::Will:
            return "UI/MindPowers";
        case SpecialType::Melee:
            return "UI/MeleePowers";
        case SpecialType::Ranged:
            return "UI/RangedPowers";
        default:
            return "";
    }
}

// The tabs in screen order, left to right.
constexpr SpecialType kTabOrder[] = {SpecialType::Melee, SpecialType::Ranged, SpecialType::Health,
                                     SpecialType::Will};
}  // namespace

// Returns a reference into this selection, so a caller that needs the name after a change must
// copy it.
const std::string& PowerSelection::GetPower(SpecialType type) const {
    switch (type) {
        case SpecialType::Health:
            return heart;
        case SpecialType::Will:
            return will;
        case SpecialType::Melee:
            return melee;
        case SpecialType::Ranged:
            return ranged;
        case SpecialType::Justice:
            return justice;
    }
    // The result is a reference, so it needs a string that outlives the call; a temporary would
    // dangle.
    return kEmpty;
}

// The writable counterpart of GetPower: assigning through the pointer changes the working copy
// directly. It is null for a value without a case, so callers test it first.
std::string* PowerSelection::Field(SpecialType type) {
    switch (type) {
        case SpecialType::Health:
            return &heart;
        case SpecialType::Will:
            return &will;
        case SpecialType::Melee:
            return &melee;
        case SpecialType::Ranged:
            return &ranged;
        case SpecialType::Justice:
            return &justice;
    }
    return nullptr;
}

void UISelectPowersTip::Awake() {
    UITransitionTween::Awake();
    // Kept with its "$" placeholder, which Activate fills in for each school.
    baseString = engine::Localization::Get("Map/PowerSelect/SelectPowerTip");
}

// Always starts from baseString, not from the label's text, where the first call has already
// replaced the "$". The text is set before the base class starts the transition, so the old
// school's name isn't shown.
void UISelectPowersTip::Activate(SpecialType type) {
    if (engine::Text* text = textComponent.get())
        text->SetText(engine::ReplaceAll(baseString, "$", SpecialPower::GetPowerTypeText(type)));
    UITransitionTween::Activate();
}

void UISelectPowers::Awake() {
    UITransition::Awake();
    // The power lists look up each purchased name in this cache, so it is built before anything
    // can be shown.
    if (SessionSettings* settings = SessionSettings::instance()) settings->BuildCachedPowerInfo();
    RegisterInstance(this);
    powerButtons.clear();
    int index = 0;
    for (UIPower* button : gameObject()->GetComponentsInChildren<UIPower>(true)) {
        // The order in which the children are found becomes both the order in which the list is
        // filled and, through index, the order in which the buttons pop up.
        button->index = index++;
        powerButtons.emplace_back(button);
    }
    if (UIButtonSimple* done = doneButton.get())
        done->clickEvents.Add(this, &UISelectPowers::DoneButtonClicked);
    // Keyed by school, so one tab per school is expected; of two with the same type the later one
    // wins.
    for (UIPowerSchoolButton* tab : gameObject()->GetComponentsInChildren<UIPowerSchoolButton>(true))
        schoolButtons[tab->powerType] = tab;
    ShowTips(false);
}

// Prefers the switcher wired to this screen and falls back to the global one. Both can be missing,
// so callers handle null.
UITransitionCharacterSwitcher* UISelectPowers::Switcher() const {
    UITransitionCharacterSwitcher* s = characterSwitcher.get();
    return s ? s : UITransitionCharacterSwitcher::instance();
}

// Gives null both for a school without a tab and for a tab whose reference no longer resolves.
UIPowerSchoolButton* UISelectPowers::SchoolButton(SpecialType type) const {
    auto it = schoolButtons.find(type);
    return it == schoolButtons.end() ? nullptr : it->second.get();
}

void UISelectPowers::MoveSelectedGraphicTo(UIPowerSchoolButton* tab) {
    engine::SceneObject* marker = selectedButtonGraphic.get();
    if (marker && tab) marker->transform().SetPosition(tab->transform().position());
}

// The loops in Activate and SavePowerSelections dereference the result untested, so each character
// named there needs a case here.
PowerSelection* UISelectPowers::GetSelectionFor(PlayerType player) {
    switch (player) {
        case PlayerType::Rose:
            return &roseCurrentPowers;
        case PlayerType::Wolf:
            return &wolfCurrentPowers;
        case PlayerType::Doc:
            return &docCurrentPowers;
        case PlayerType::Seven:
            return &sevenCurrentPowers;
        default:
            return nullptr;
    }
}

// The order matters: the current school, the current player and the working copies must all be in
// place before PlayerSelected builds the list from them.
void UISelectPowers::Activate(SpecialType initialType) {
    UITransition::Activate();
    UITransitionCharacterSwitcher* switcher = Switcher();
    if (switcher) {
        // Removing first keeps a repeated Activate from subscribing twice, which would run the
        // handler twice per pick. The power buttons below follow the same pattern.
        switcher->onCharacterPicked.Remove(this, &UISelectPowers::PlayerSelected);
        switcher->onCharacterPicked.Add(this, &UISelectPowers::PlayerSelected);
    }
    pCurrentPowerType = initialType;
    // Without a switcher the screen still works, with Rose as the character.
    pCurrentPlayer = switcher ? switcher->currentPlayerType : PlayerType::Rose;
    MoveSelectedGraphicTo(SchoolButton(initialType));
    SaveControl* save = SaveControl::instance();
    // All four characters are loaded at once, so switching between them keeps unsaved picks.
    // Without a save each choice is empty.
    for (PlayerType p : {PlayerType::Rose, PlayerType::Wolf, PlayerType::Seven, PlayerType::Doc}) {
        PowerSelection& copy = *GetSelectionFor(p);
        auto slot = [&](int i) {
            return save ? CharacterKeys::GetPlayerSpecialPower(*save, p, i) : std::string();
        };
        // The slot numbers must agree with SavePowerSelections: 0 melee, 1 ranged, 2 heart, 3
        // will. The aggregate also relies on the order of PowerSelection's members.
        copy = PowerSelection{slot(0), slot(1), slot(2), slot(3), slot(4)};
    }
    for (const auto& ref : powerButtons)
        if (UIPower* button = ref.get()) {
            button->onPowerClicked.Remove(this, &UISelectPowers::ClickedPowerButton);
            button->onPowerClicked.Add(this, &UISelectPowers::ClickedPowerButton);
        }
    PlayerSelected(pCurrentPlayer);
    TakeGamepadFocus();
}

// Refuses before touching anything, so after false nothing has opened and `closed` will not be
// called.
bool UISelectPowers::OpenForPlayer(PlayerStateControl* player, std::function<void()> closed) {
    UITransitionCharacterSwitcher* switcher = Switcher();
    if (!player || !switcher || isActivated()) return false;
    switcher->Activate(player->playerType, true, UITransitionCharacterSwitcher::CharacterBackground::General,
                       true);
    // In a level the switcher serves only the player whose turn it is; its back button closes the loadout.
    switcher->SetBackButtonAction([this] { Deactivate(); });
    // Comes after the switcher's own Activate, because it takes the character from the switcher's
    // currentPlayerType.
    Activate(SpecialType::Melee);
    // A non-empty callback is also what tells Deactivate to close the switcher; with an empty one
    // the switcher stays open.
    closedCallback = std::move(closed);
    return true;
}

// Stops listening, saves the picks and closes, and only then tells the opener, so `closed` runs
// with the choices already stored.
void UISelectPowers::Deactivate() {
    ShowTips(false);
    if (UITransitionCharacterSwitcher* switcher = Switcher())
        switcher->onCharacterPicked.Remove(this, &UISelectPowers::PlayerSelected);
    SavePowerSelections();
    for (const auto& ref : powerButtons)
        if (UIPower* button = ref.get())
            button->onPowerClicked.Remove(this, &UISelectPowers::ClickedPowerButton);
    LoseGamepadFocus();
    UITransition::Deactivate();
    // The callback is moved out and the member cleared before anything is called. A nested
    // Deactivate then can't run it twice, and a callback that opens the loadout again can set a
    // new one without losing it.
    if (auto closed = std::move(closedCallback)) {
        closedCallback = nullptr;
        // Only a loadout opened with a callback closes the switcher, and it does so before the
        // caller gets control back.
        if (UITransitionCharacterSwitcher* switcher = Switcher(); switcher && switcher->isActivated())
            switcher->Deactivate();
        closed();
    }
}

// Handles both the switcher's event and the first display from Activate. A known character gets
// the navigation bar, list and tabs; an unknown one gets the "unavailable" panel in place of the
// bar.
void UISelectPowers::PlayerSelected(PlayerType player) {
    pCurrentPlayer = player;
    UITransitionCharacterSwitcher* switcher = Switcher();
    // Without a switcher there is nothing to say a character is unknown, so it counts as known.
    const bool known = switcher ? switcher->characterIsKnown : true;
    UITransitionUnavailable* unavailable = UITransitionUnavailable::instance();
    UIInfoNavBar* bar = UIInfoNavBar::instance();
    if (known) {
        // The isActivated tests here and below keep a change between two known, or two unknown,
        // characters from restarting these transitions.
        if (unavailable && unavailable->isActivated()) unavailable->Deactivate();
        if (bar && !bar->isActivated()) bar->Activate(UIInfoNavBar::Button::Powers);
        ShowCurrentPlayersPowers(pCurrentPowerType);
        UpdateTopBarPowers(player);
    } else {
        if (unavailable && !unavailable->isActivated()) unavailable->Activate();
        if (bar && bar->isActivated()) bar->Deactivate();
    }
    engine::Analytics::Send("mapInfoPowers",
                            {{"player", engine::EnumName(player)}, {"known", known ? "True" : "False"}});
}

// Called by the school tabs and by PlayerSelected. It fills the list first, since everything after
// it reads the powers now held by the buttons.
void UISelectPowers::ShowCurrentPlayersPowers(SpecialType type) {
    pCurrentPowerType = type;
    SetLabel(powerTypeLabel, engine::Localization::Get(SchoolListTerm(type)));
    PopulatePowerList(pCurrentPlayer, type);
    PowerSelection* selection = GetSelectionFor(pCurrentPlayer);
    const std::string choice = selection ? selection->GetPower(type) : std::string();
    // Has to follow PopulatePowerList, because ClearInfoText picks its hint by whether any power
    // button is visible.
    if (choice.empty()) ClearInfoText();
    SaveControl* save = SaveControl::instance();
    auto bought = save ? CharacterKeys::GetPurchasedSpecialPowers(*save, pCurrentPlayer) : std::nullopt;
    // A choice missing from a non-empty purchase list is logged and its details are cleared, but
    // the working copy keeps it. With no purchases at all there is no warning.
    if (bought && !bought->empty() && !choice.empty() &&
        std::find(bought->begin(), bought->end(), choice) == bought->end()) {
        engine::Log::Warning(
            "Bad save data. {} has set Current Power: {}, but this is not one of its Unlocked "
            "Powers! consider adding.",
            engine::EnumName(pCurrentPlayer), choice);
        ClearInfoText();
    }
    for (const auto& ref : powerButtons) {
        UIPower* button = ref.get();
        if (!button) continue;
        const CachedSpecialPowerInformation* power = button->powerRef();
        if (power && !choice.empty() && power->transformName == choice) {
            button->Select(true);
            RefreshPowerDescription(power);
        } else if (button->isSelected) {
            button->Select(false);
        }
    }
}

void UISelectPowers::ClearList() {
    for (const auto& ref : powerButtons)
        if (UIPower* button = ref.get()) button->Clear();
}

// Empties all the buttons, fills them from the front with the player's purchases of one school and
// hides the rest. With a melee, a ranged and a melee power bought, the Melee list puts the first
// and third on buttons 0 and 1.
void UISelectPowers::PopulatePowerList(PlayerType player, SpecialType type) {
    ClearList();
    SaveControl* save = SaveControl::instance();
    auto bought = save ? CharacterKeys::GetPurchasedSpecialPowers(*save, player) : std::nullopt;
    size_t next = 0;
    if (bought && !bought->empty()) {
        SessionSettings* settings = SessionSettings::instance();
        for (const std::string& name : *bought) {
            const CachedSpecialPowerInformation* power =
                settings ? settings->GetPower(player, name) : nullptr;
            // Skips names the cache doesn't know for this player as well as powers of other
            // schools. Neither uses up a button.
            if (!power || power->powerType != type) continue;
            // Powers beyond the number of buttons are not shown.
            if (next >= powerButtons.size()) break;
            UIPower* button = powerButtons[next++].get();
            if (!button) continue;
            // The button may still be hidden from an earlier, shorter list.
            button->gameObject()->SetActive(true);
            // Everything listed here has been bought, so the dimming for purchased powers would
            // say nothing. Both flags are reset before SetContent, which draws the button from
            // them.
            button->isPurchased = false;
            button->isSelected = false;
            button->SetContent(power, IsPowerEquipped(*power, player));
        }
    }
    // Relies on ClearList having removed the old powers; otherwise buttons from the last list
    // would stay visible.
    for (const auto& ref : powerButtons)
        if (UIPower* button = ref.get(); button && !button->powerRef())
            button->gameObject()->SetActive(false);
}

// Equips the button's power for the current character: the working copy first, then the tab, the
// marks on the buttons and the details. PowerListUp and PowerListDown end here too, so gamepad and
// pointer behave alike. The save is written only in Deactivate.
void UISelectPowers::ClickedPowerButton(UIPower* button) {
    const CachedSpecialPowerInformation* power = button ? button->powerRef() : nullptr;
    if (!power) return;
    if (PowerSelection* selection = GetSelectionFor(pCurrentPlayer))
        if (std::string* field = selection->Field(power->powerType)) *field = power->transformName;
    if (UIPowerSchoolButton* tab = SchoolButton(power->powerType))
        tab->SetContent(PowerIconSprite(power->uiIcon), true);
    for (const auto& ref : powerButtons) {
        UIPower* other = ref.get();
        if (!other) continue;
        if (other == button) {
            other->Select(true);
            other->EquippedTick(true);
        } else if (other->isSelected || other->equippedTickShown()) {
            other->Select(false);
            other->EquippedTick(false);
        }
    }
    RefreshPowerDescription(power);
    engine::Analytics::Send("mapInfoPowerEquip",
                            {{"player", engine::EnumName(pCurrentPlayer)}, {"power", power->powerName}});
}

// Changes the working copy only; neither the buttons nor the tabs are redrawn.
void UISelectPowers::PowerPicked(PlayerType player, SpecialType type, const std::string& powerName) {
    if (PowerSelection* selection = GetSelectionFor(player))
        if (std::string* field = selection->Field(type)) *field = powerName;
}

// Compares with the choice in the power's own school, whichever school is on screen. A player
// without a selection is logged and counts as not equipped.
bool UISelectPowers::IsPowerEquipped(const CachedSpecialPowerInformation& power, PlayerType player) {
    PowerSelection* selection = GetSelectionFor(player);
    if (!selection) {
        engine::Log::Error(
            "Unhandled player type in IsPowerEquipped in UISelectPowers.. New character defined?");
        return false;
    }
    return power.resourceName == selection->GetPower(power.powerType);
}

SpecialPower* UISelectPowers::LoadPower(const std::string& name) {
    // The name comes from the stored choices and becomes part of a resource path, so it has to
    // pass IsPlainName before it is joined to it.
    if (name.empty() || !engine::IsPlainName(name)) return nullptr;
    engine::SceneObject* tpl =
        engine::TemplateLoader::Load(std::string(SpecialPowerResourceControl::kDefaultResourcePath) + name);
    // Null thus covers an empty or rejected name, a missing template and a template without a
    // SpecialPower; UpdateTopBarPowers shows the no-power look for each.
    return tpl ? tpl->GetComponent<SpecialPower>() : nullptr;
}

// Sets all four tabs from the working copies, so picks not saved yet are included. Every tab plays
// its pulse and tap, even when its power is the same as before.
void UISelectPowers::UpdateTopBarPowers(PlayerType player) {
    PowerSelection* selection = GetSelectionFor(player);
    for (SpecialType school : kTabOrder) {
        UIPowerSchoolButton* tab = SchoolButton(school);
        if (!tab) continue;
        SpecialPower* power = selection ? LoadPower(selection->GetPower(school)) : nullptr;
        if (power)
            tab->SetContent(PowerIconSprite(power->uiIcon), true);
        else
            tab->SetContent(spriteNoPower, false);
    }
}

// Null is allowed and shows the empty state.
void UISelectPowers::RefreshPowerDescription(const CachedSpecialPowerInformation* power) {
    if (!power) {
        ClearInfoText();
        return;
    }
    SetLabel(powerNameLabel, power->powerName, SchoolColour(power->powerType));
    SetLabel(powerCostLabel, power->CreateTileCostText());
    // Placed against the cost label, so the label gets its new text first. The last argument is
    // false for a power that costs nothing.
    TileCostIcon::PlaceAfter(powerCostIcon.get(), powerCostLabel.get(), power->powerType, power->powerCost > 0);
    SetLabel(powerDamageLabel, power->damageString);
    SetLabel(powerRangeLabel, power->rangeString);
    SetLabel(powerDurationLabel, power->durationString);
    SetLabel(powerDescriptionLabel, power->description);
    // The names differ between data and screen: the organic value goes to the human icon and the
    // cyber value to the robot icon.
    if (UIPowerShopEffectiveIcon* icon = effectiveHuman.get()) icon->SetStatus(power->effectivenessOrganic);
    if (UIPowerShopEffectiveIcon* icon = effectiveRobot.get()) icon->SetStatus(power->effectivenessCyber);
    if (UIPowerShopEffectiveIcon* icon = effectiveMutant.get()) icon->SetStatus(power->effectivenessMutant);
}

// The name goes back to white because RefreshPowerDescription leaves it in a school's colour.
void UISelectPowers::ClearInfoText() {
    SetLabel(powerNameLabel, engine::Localization::Get("UI/NoPowerSelected"), engine::Color::white());
    const std::string none = engine::Localization::Get("Power/NotApplicable");
    SetLabel(powerCostLabel, none, engine::Color::white());
    TileCostIcon::PlaceAfter(powerCostIcon.get(), powerCostLabel.get(), SpecialType::Justice, false);
    SetLabel(powerDamageLabel, none);
    SetLabel(powerRangeLabel, none);
    SetLabel(powerDurationLabel, none);
    // Counts a button only if its parents are active too. With one visible the hint asks for a
    // choice, with none it points to buying powers.
    bool anyShown = false;
    for (const auto& ref : powerButtons)
        if (UIPower* button = ref.get(); button && button->gameObject()->activeInHierarchy()) anyShown = true;
    SetLabel(powerDescriptionLabel,
             engine::Localization::Get(anyShown ? "UI/SelectAPowerToAssign" : "UI/PurchasePowersToAssign"));
    SetLabel(powerTypeLabel, engine::Localization::Get(SchoolListTerm(pCurrentPowerType)));
    for (auto* icon : {&effectiveHuman, &effectiveRobot, &effectiveMutant})
        if (UIPowerShopEffectiveIcon* i = icon->get()) i->ResetIcons();
}

// Writes all four characters, including those not opened this time, whose copies still hold what
// Activate loaded. The 16 values are set first and saved once at the end.
void UISelectPowers::SavePowerSelections() {
    SaveControl* save = SaveControl::instance();
    if (!save) return;
    for (PlayerType p : {PlayerType::Rose, PlayerType::Wolf, PlayerType::Seven, PlayerType::Doc}) {
        const PowerSelection& copy = *GetSelectionFor(p);
        CharacterKeys::SetPlayerSpecialPower(*save, p, 0, copy.melee, false);
        CharacterKeys::SetPlayerSpecialPower(*save, p, 1, copy.ranged, false);
        CharacterKeys::SetPlayerSpecialPower(*save, p, 2, copy.heart, false);
        CharacterKeys::SetPlayerSpecialPower(*save, p, 3, copy.will, false);
    }
    save->Save();
}

// Blocks clicks in the tabs themselves, so it also stops the gamepad's left and right moves.
void UISelectPowers::SetCatergoriesEnabled(bool enabled) {
    for (SpecialType school : kTabOrder)
        if (UIPowerSchoolButton* tab = SchoolButton(school)) tab->interactable = enabled;
}

void UISelectPowers::ShowTips(bool show) {
    if (UITransitionElement* tip = selectCategoryTip.get()) tip->gameObject()->SetActive(show);
    if (UISelectPowersTip* tip = selectPowerTip.get()) tip->gameObject()->SetActive(show);
}

// Picks the power before the selected one. From button 3 it goes to 2; from button 0, or with
// nothing selected, it picks button 0.
void UISelectPowers::PowerListUp() {
    size_t from = 0;
    for (size_t i = 0; i < powerButtons.size(); ++i)
        if (UIPower* b = powerButtons[i].get(); b && b->isSelected) {
            from = i;
            break;
        }
    // The index is unsigned, so 0 - 1 would wrap to a huge number instead of going below zero.
    const size_t target = from == 0 ? 0 : from - 1;
    if (target >= powerButtons.size()) return;
    UIPower* button = powerButtons[target].get();
    if (button && button->gameObject()->activeSelf() && button->powerRef()) ClickedPowerButton(button);
}

// The optional tells "nothing selected", which picks button 0, from "button 0 selected", which
// picks button 1.
void UISelectPowers::PowerListDown() {
    std::optional<size_t> from;
    for (size_t i = 0; i < powerButtons.size() && !from; ++i)
        if (UIPower* b = powerButtons[i].get(); b && b->isSelected) from = i;
    const size_t target = from ? *from + 1 : 0;
    // On the last button the target equals the size and nothing happens, so the list doesn't wrap.
    // In a shorter list the hidden button after the last power is turned down by the tests below.
    if (target >= powerButtons.size()) return;
    UIPower* button = powerButtons[target].get();
    if (button && button->gameObject()->activeSelf() && button->powerRef()) ClickedPowerButton(button);
}

// Goes through the tab's own Click, so the sound, the marker and the interactable test apply as
// for a pointer. An index out of range is ignored.
void UISelectPowers::ClickTab(int index) {
    if (index < 0 || index >= static_cast<int>(powerSchoolButtons.size())) return;
    if (UIPowerSchoolButton* tab = powerSchoolButtons[static_cast<size_t>(index)].get()) tab->Click();
}

// The numbers are positions in powerSchoolButtons, which must therefore be wired as melee, ranged,
// health, will. Health steps back to 1, ranged; melee has no case, so the row stops at its left
// end.
void UISelectPowers::PrevPowerType() {
    switch (pCurrentPowerType) {
        case SpecialType::Ranged:
            ClickTab(0);
            break;
        case SpecialType::Health:
            ClickTab(1);
            break;
        case SpecialType::Will:
            ClickTab(2);
            break;
        default:
            break;
    }
}

// The mirror of PrevPowerType with the same numbering: health goes on to 3, and will stays where
// it is.
void UISelectPowers::NextPowerType() {
    switch (pCurrentPowerType) {
        case SpecialType::Melee:
            ClickTab(1);
            break;
        case SpecialType::Ranged:
            ClickTab(2);
            break;
        case SpecialType::Health:
            ClickTab(3);
            break;
        default:
            break;
    }
}

// Dropping the old subscriptions first keeps one press from moving twice when the screen is
// activated again while open.
void UISelectPowers::TakeGamepadFocus() {
    LoseGamepadFocus();
    if (GamepadInputManagerMap* pad = GamepadInputManagerMap::instance()) {
        pad->upEvent.Add(this, &UISelectPowers::KeyUp);
        pad->downEvent.Add(this, &UISelectPowers::KeyDown);
        pad->leftEvent.Add(this, &UISelectPowers::KeyLeft);
        pad->rightEvent.Add(this, &UISelectPowers::KeyRight);
    }
}

// Must remove the same four handlers that TakeGamepadFocus adds; one left behind would keep
// reacting after the loadout closes.
void UISelectPowers::LoseGamepadFocus() {
    if (GamepadInputManagerMap* pad = GamepadInputManagerMap::instance()) {
        pad->upEvent.Remove(this, &UISelectPowers::KeyUp);
        pad->downEvent.Remove(this, &UISelectPowers::KeyDown);
        pad->leftEvent.Remove(this, &UISelectPowers::KeyLeft);
        pad->rightEvent.Remove(this, &UISelectPowers::KeyRight);
    }
}

#ifdef VQZ_DEVELOPER_BUILD
// Gives each of the four characters the catalogue's powers as purchased and saves at once. The
// list on screen is not rebuilt.
void UISelectPowers::SetDebugValues() {
    SaveControl* save = SaveControl::instance();
    SpecialPowerResourceControl* catalogue = SpecialPowerResourceControl::instance();
    if (!save || !catalogue) return;
    for (PlayerType p : {PlayerType::Rose, PlayerType::Wolf, PlayerType::Seven, PlayerType::Doc})
        CharacterKeys::SetPurchasedSpecialPowers(*save, p, catalogue->GetPowerResourcePaths(p, false));
    save->Save();
}
#endif

// baseString isn't listed, as Awake fetches it again in the current language.
VQZ_COMPONENT(UISelectPowersTip, UITransitionTween) {
    VQZ_FIELDS(r, textComponent);
}
// powerSchoolButtons is wired by hand because its order drives the gamepad, while powerButtons and
// schoolButtons are gathered in Awake and so are not listed.
VQZ_COMPONENT(UISelectPowers, UITransition) {
    VQZ_FIELDS(r, characterSwitcher, powerSchoolButtons, doneButton, powerTypeLabel, powerNameLabel,
               powerDescriptionLabel, powerCostLabel, powerCostIcon, powerDamageLabel, powerRangeLabel, powerDurationLabel,
               spriteNoPower, effectiveHuman, effectiveRobot, effectiveMutant, selectedButtonGraphic,
               selectPowerTip, selectCategoryTip);
}

}  // namespace game
