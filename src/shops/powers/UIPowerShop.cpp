// UIPowerShop: the pools, the grids, the reveal, the panel, buying and equipping, and the pad moves.
#include "shops/powers/UIPowerShop.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "board/Utilities.h"
#include "board/triggers/TriggerStandard.h"
#include "campaign/hub/MapShopScreens.h"
#include "campaign/hub/UITransitionCharacterSwitcher.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/services/Analytics.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "hud/TileCostIcon.h"
#include "level/SessionSettings.h"
#include "save/CharacterKeys.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "save/ZQAchievements.h"
#include "shops/UITransitionCash.h"
#include "shops/info/UIGeneralInfo.h"
#include "shops/info/UIInfoNavBar.h"
#include "shops/powers/UIPowerNotices.h"
#include "shops/powers/UIPowerWidgets.h"
#include "ui/input/GamepadInputManagerMap.h"
#include "ui/screens/UIButtonSimpleTintSwap.h"
#include "ui/screens/UITransitionElement.h"

namespace game {

namespace {
// LoadPowerResources maps these to their lists with a chain of conditions whose last branch is
// Seven's. A character added here without a branch of its own there would be given Seven's powers.
constexpr std::array<PlayerType, 4> kCharacters = {PlayerType::Rose, PlayerType::Wolf, PlayerType::Doc,
                                                   PlayerType::Seven};

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// An unset label is skipped. The text changes but the colour stays as it was, so a label once
// greyed through the other overload stays grey until a colour is passed again.
void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->SetText(text);
}

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text, engine::Color colour) {
    if (engine::Text* t = label.get()) {
        t->SetText(text);
        t->SetColor(colour);
    }
}

// Changes only the bytes A to Z. Accented letters in a UTF-8 translation pass through untouched
// rather than being cut apart.
std::string LowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Without a save the balance counts as 0, so the panel marks an unowned power with a cost above 0
// as too expensive.
int Money() {
    SaveControl* save = SaveControl::instance();
    return save ? InventoryKeys::GetMoney(*save) : 0;
}

void RecordShopEvent(const char* name, PlayerType player, const CachedSpecialPowerInformation& power) {
    engine::Analytics::Send(name, {{"player", engine::EnumName(player)}, {"power", power.powerName}});
}
}  // namespace

// The same number serves as grid column in LoadPowerResources and as save slot in IsPowerEquipped
// and ClickPurchase. Reordering the columns here would therefore also change which saved slot a
// school reads and writes.
int UIPowerShop::ColumnForSchool(SpecialType type) {
    return UIPowerPurchased::SlotForSchool(type);
}

// Steps one column to the left and wraps: will, heart, ranged, melee, then will again. It has to
// stay the exact reverse of GetNextPowerType, or a left press would not undo a right press.
SpecialType UIPowerShop::GetPrevPowerType(SpecialType type) {
    switch (type) {
        case SpecialType::Health:
            return SpecialType::Ranged;
        case SpecialType::Will:
            return SpecialType::Health;
        case SpecialType::Melee:
            return SpecialType::Will;
        case SpecialType::Ranged:
            return SpecialType::Melee;
        default:
            return type;
    }
}

// Steps one column to the right in grid order and wraps from will, the last column, to melee, the
// first.
SpecialType UIPowerShop::GetNextPowerType(SpecialType type) {
    switch (type) {
        case SpecialType::Health:
            return SpecialType::Will;
        case SpecialType::Will:
            return SpecialType::Melee;
        case SpecialType::Melee:
            return SpecialType::Ranged;
        case SpecialType::Ranged:
            return SpecialType::Health;
        default:
            return type;
    }
}

// Builds both pools once; ShowPowersForPlayer later only reuses their entries. With 10 powers per
// group each pool holds 4 * 10 = 40 entries, and a negative setting counts as 0. The grids are
// loaded here too, so they are filled before Activate can start a reveal.
void UIPowerShop::Awake() {
    const int poolSize = kColumns * std::max(numberOfPowersToCreatePerGroup, 0);
    uiPowers.clear();
    uiPowerBlanks.clear();
    UIPower* tpl = uiPowerTemplate.get();
    engine::SceneObject* blankTpl = uiPowerBlankTemplate.get();
    for (int i = 0; i < poolSize && tpl; ++i) {
        // Entry 0 is the template itself, so it is laid out and hidden like its copies and must
        // not be treated as a spare prototype.
        UIPower* button = i == 0 ? tpl : engine::Instantiate(tpl, tpl->gameObject()->parent());
        if (!button) break;
        // The copies take over the template's local position, rotation and scale, whatever
        // Instantiate left them with under the shared parent.
        if (i > 0) {
            button->transform().SetLocalPosition(tpl->transform().localPosition());
            button->transform().SetLocalRotation(tpl->transform().localRotation());
            button->transform().SetLocalScale(tpl->transform().localScale());
        }
        // ClickPowerButton is overloaded, so the cast picks the version with one argument. That
        // version passes false for skipLogAnalytics, which means a click on a button is logged as
        // a view.
        button->onPowerClicked.Add(
            this, static_cast<void (UIPowerShop::*)(UIPower*)>(&UIPowerShop::ClickPowerButton));
        uiPowers.emplace_back(button);
    }
    // The blank pool is as large as the button pool, because the mix of powers and gaps differs
    // between characters and either kind may fill much of the grid.
    for (int i = 0; i < poolSize && blankTpl; ++i) {
        engine::SceneObject* blank = i == 0 ? blankTpl : engine::Instantiate(blankTpl, blankTpl->parent());
        if (blank) uiPowerBlanks.emplace_back(blank);
    }
    if (UITransitionElement* unavailable = charUnavailable.get())
        unknownGroup = unavailable->gameObject()->GetComponent<engine::CanvasGroup>();
    UITransition::Awake();
    RegisterInstance(this);
    if (UIButtonSimpleTintSwap* b = purchaseButton.get())
        b->clickEvents.Add(this, &UIPowerShop::ClickPurchase);
    selected.Reset();
    RefreshInfoPanel(nullptr);
    LoadPowerResources();
    // Scrolling stays off until HideLoadReveal has finished and turns it on again.
    if (engine::ScrollRect* scroll = scrollRect.get()) scroll->SetEnabled(false);
    if (UIButtonSimpleTintSwap* b = powersShortcutButton.get())
        b->clickEvents.Add(this, &UIPowerShop::ClickPowersShortcutButton);
}

// Sorts each character's powers into a flat grid, one block of rows per school, and notes the
// longest column. The cells point into the vectors held by SessionSettings, so those vectors must
// not be rebuilt or resized while the grids are in use.
void UIPowerShop::LoadPowerResources() {
    SessionSettings* settings = SessionSettings::instance();
    if (settings) settings->BuildCachedPowerInfo();
    const int rows = std::max(numberOfPowersToCreatePerGroup, 0);
    for (PlayerType player : kCharacters) {
        auto& grid = powerGrids[player];
        // Cells start as null, which ShowPowersForPlayer reads as a gap. Without settings the grid
        // stays all null and the longest column is 0, so no cell is laid out.
        grid.assign(static_cast<size_t>(kColumns * rows), nullptr);
        std::array<int, kColumns> counts{};
        const std::optional<std::vector<CachedSpecialPowerInformation>>* list = nullptr;
        if (settings) {
            list = player == PlayerType::Rose   ? &settings->rosePowers
                   : player == PlayerType::Wolf ? &settings->wolfPowers
                   : player == PlayerType::Doc  ? &settings->docPowers
                                                : &settings->sevenPowers;
        }
        // Two checks are needed: the pointer is null without settings, and the optional behind it
        // may hold no list.
        if (list && *list) {
            for (const CachedSpecialPowerInformation& power : **list) {
                int column = ColumnForSchool(power.powerType);
                // A power whose school has no column is left out without a warning.
                if (column < 0) continue;
                // This limit keeps a long school from running into the next column's block. With
                // 10 rows, an 11th melee power would otherwise land at index 10, which is the
                // first ranged cell.
                if (counts[column] >= rows) {
                    engine::Log::Warning(
                        "UIPowerShop: {} has more than {} powers of one school; {} is not shown",
                        engine::EnumName(player), rows, power.transformName);
                    continue;
                }
                // Fills a column from the top in list order. With 10 rows, the third ranged power
                // goes to column 1, row 2, so index 1 * 10 + 2 = 12, and the count for ranged
                // becomes 3.
                grid[static_cast<size_t>(column * rows + counts[column]++)] = &power;
            }
        }
        // The tallest column decides how many rows are shown: counts of 3, 5, 2 and 4 give 5.
        longestRows[player] = *std::max_element(counts.begin(), counts.end());
    }
}

// Returns null both for a gap and for a cell outside the grid. The index uses the current
// numberOfPowersToCreatePerGroup while the vector was sized in LoadPowerResources, so the setting
// must not change between the two.
const CachedSpecialPowerInformation* UIPowerShop::GridCell(PlayerType player, int column, int row) const {
    auto it = powerGrids.find(player);
    const int rows = std::max(numberOfPowersToCreatePerGroup, 0);
    if (it == powerGrids.end() || column < 0 || column >= kColumns || row < 0 || row >= rows) return nullptr;
    return it->second[static_cast<size_t>(column * rows + row)];
}

int UIPowerShop::GetLongestRowForPlayer(PlayerType player) const {
    auto it = longestRows.find(player);
    return it == longestRows.end() ? 0 : it->second;
}

// Takes the switcher wired to this shop first, then the one in the scene, and falls back to Rose
// if there is neither.
PlayerType UIPowerShop::CurrentPlayer() const {
    const UITransitionCharacterSwitcher* s = characterSelect.get();
    if (!s) s = UITransitionCharacterSwitcher::instance();
    return s ? s->currentPlayerType : PlayerType::Rose;
}

// Uses the same lookup as CurrentPlayer. Without a switcher the character counts as known, so the
// shop is not locked.
bool UIPowerShop::CurrentKnown() const {
    const UITransitionCharacterSwitcher* s = characterSelect.get();
    if (!s) s = UITransitionCharacterSwitcher::instance();
    return s ? s->characterIsKnown : true;
}

// Clears the selection, hides both pools, then hands out buttons and blanks row by row. With
// columns of 3, 5, 2 and 4 powers it shows 5 rows of 4 cells, made of 14 buttons and 6 blanks.
// Purchase states are filled in afterwards by SetButtonAppearances.
void UIPowerShop::ShowPowersForPlayer(PlayerType player) {
    if (UIPower* current = selected.get()) {
        current->Select(false);
        selected.Reset();
    }
    SetPanelTextToBlank();
    for (const auto& blank : uiPowerBlanks)
        if (engine::SceneObject* b = blank.get()) {
            // Last turn's blanks go to the end of their siblings, so a blank that is not used
            // again does not sit between the cells placed below.
            b->transform().SetAsLastSibling();
            b->SetActive(false);
        }
    for (const auto& button : uiPowers)
        if (UIPower* b = button.get()) b->gameObject()->SetActive(false);

    SaveControl* save = SaveControl::instance();
    const std::vector<std::string> unlocked =
        save ? CharacterKeys::GetAllUnlockedPowers(*save, player) : std::vector<std::string>{};
    // This call takes no character, unlike the one for unlocked powers, so the list is matched by
    // name against the powers of whoever is shown.
    const std::vector<std::string> fresh =
        save ? CharacterKeys::GetNewPowers(*save) : std::vector<std::string>{};
    const int longest = GetLongestRowForPlayer(player);
    size_t nextButton = 0, nextBlank = 0;
    int position = 0;
    // Rows run in the outer loop because sibling order has to follow reading order. While the
    // pools last, the cell at row 2, column 1 gets position 2 * 4 + 1 = 9. Gaps need a blank,
    // since skipping one would pull every later power one column to the left.
    for (int row = 0; row < kMaxShownRows && row < longest; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const CachedSpecialPowerInformation* power = GridCell(player, column, row);
            if (power) {
                if (nextButton >= uiPowers.size()) continue;
                UIPower* button = uiPowers[nextButton++].get();
                if (!button) continue;
                button->gameObject()->SetActive(true);
                // A pooled button still carries the state of the power it showed before, so both
                // flags are cleared before the new content is set.
                button->isPurchased = false;
                button->isSelected = false;
                button->SetContent(power, IsPowerEquipped(*power, player));
                // Unlocked, new, purchased and equipped states are all matched on transformName.
                // The displayed powerName is used for the title and for analytics only.
                const bool isUnlocked = Contains(unlocked, power->transformName);
                button->SetLockedState(!isUnlocked);
                button->SetNewState(isUnlocked && Contains(fresh, power->transformName));
                button->transform().SetSiblingIndex(position++);
            } else {
                if (nextBlank >= uiPowerBlanks.size()) continue;
                engine::SceneObject* blank = uiPowerBlanks[nextBlank++].get();
                if (!blank) continue;
                blank->SetActive(true);
                blank->transform().SetSiblingIndex(position++);
            }
        }
    }
    SetButtonAppearances(player);
    GamepadInputManagerMap* pad = GamepadInputManagerMap::instance();
    // Buttons are handed out from the front, so the first one holds the first power of the grid.
    // If the character has no powers that button is inactive and SelectPowerForGamepad ignores it.
    if (pad && pad->gamepadInputEnabled && !uiPowers.empty()) SelectPowerForGamepad(uiPowers.front().get());
}

// Sets the purchased flag of the visible buttons from the save. A missing or empty purchase list
// only logs a warning; the loop still runs and marks the buttons as not purchased. It must follow
// the layout, because it skips inactive buttons and reads the power each one was given.
void UIPowerShop::SetButtonAppearances(PlayerType player) {
    SaveControl* save = SaveControl::instance();
    auto bought = save ? CharacterKeys::GetPurchasedSpecialPowers(*save, player) : std::nullopt;
    if (!bought || bought->empty())
        engine::Log::Warning("no powers savedata exists for {}", engine::EnumName(player));
    for (const auto& ref : uiPowers) {
        UIPower* button = ref.get();
        if (!button || !button->gameObject()->activeInHierarchy()) continue;
        const CachedSpecialPowerInformation* power = button->powerRef();
        button->isPurchased = bought && power && Contains(*bought, power->transformName);
        button->UpdateSprite();
    }
}

void UIPowerShop::SetMaskAlpha(float alpha) {
    for (const auto& mask : loadingMasks)
        if (engine::Image* image = mask.get()) {
            engine::Color c = image->color();
            c.a = alpha;
            image->SetColor(c);
        }
}

// Fades the masks in, swaps the grid behind them and fades them out again, so the buttons are not
// seen jumping into place. Scrolling is off from start to end.
engine::Routine UIPowerShop::HideLoadReveal() {
    if (engine::ScrollRect* scroll = scrollRect.get()) scroll->SetEnabled(false);
    for (float t = 0.0f; t < 0.1f; t += static_cast<float>(engine::Time::deltaTime())) {
        SetMaskAlpha(t / 0.1f);
        co_await engine::NextFrame{};
    }
    // The loop ends before its value reaches 1: steps of 0.03 s give 0, 0.3, 0.6 and 0.9. The last
    // value is therefore set by hand, as it is after the fade out.
    SetMaskAlpha(1.0f);
    while (state == State::TransitionOn || state == State::TransitionOff) co_await engine::NextFrame{};
    // The character is read only now, after the fade and the screen's own transition, so a switch
    // made in the meantime is the one laid out.
    ShowPowersForPlayer(CurrentPlayer());
    co_await engine::WaitSeconds{0.2};
    for (float t = 0.0f; t < 0.1f; t += static_cast<float>(engine::Time::deltaTime())) {
        SetMaskAlpha(1.0f - t / 0.1f);
        co_await engine::NextFrame{};
    }
    SetMaskAlpha(0.0f);
    if (engine::ScrollRect* scroll = scrollRect.get()) scroll->SetEnabled(true);
}

// Locks or unlocks the shop for the current character. Clearing the selection matters as much as
// the lock: ClickPowerButton tests the lock, while ClickPurchase stops only because no button is
// selected.
void UIPowerShop::UnknownCharacter(bool unknown) {
    if (unknown) {
        if (UIPowerPurchaseButtonAppearance* look = purchaseButtonAppearance.get())
            look->SetState(UIPowerPurchaseButtonAppearance::State::UnknownCharacter);
        if (UITransitionElement* overlay = charUnavailable.get()) {
            // The object is switched on before its transition starts and, in the other branch,
            // switched off after Deactivate has been called.
            overlay->gameObject()->SetActive(true);
            overlay->Activate();
        }
        if (engine::CanvasGroup* group = unknownGroup.get()) group->blocksRaycasts = true;
        if (UIPower* current = selected.get()) current->Select(false);
        selected.Reset();
        SetPanelTextToBlank();
    } else {
        if (engine::CanvasGroup* group = unknownGroup.get()) group->blocksRaycasts = false;
        if (UITransitionElement* overlay = charUnavailable.get(); overlay && overlay->isActive()) {
            overlay->Deactivate();
            overlay->gameObject()->SetActive(false);
        }
    }
    locked = unknown;
}

engine::Routine UIPowerShop::UnknownCharacterAfter(bool unknown, float delay) {
    if (delay > 0.0f) co_await engine::WaitSeconds{delay};
    UnknownCharacter(unknown);
}

// Opens the shop and brings it in line with the switcher. The switcher is activated before
// CurrentKnown is asked, as both the lock and the reveal depend on its character. One that is
// already active keeps its character; Rose is just the starting choice.
void UIPowerShop::Activate() {
    UITransition::Activate();
    UITransitionCharacterSwitcher* switcher = characterSelect.get();
    if (!switcher) switcher = UITransitionCharacterSwitcher::instance();
    if (switcher && !switcher->isActivated())
        switcher->Activate(PlayerType::Rose, UITransitionCharacterSwitcher::CharacterBackground::Justice);
    if (switcher) {
        // Removing first keeps a single subscription when Activate runs twice without a
        // Deactivate; a second one would start two reveals per switch.
        switcher->onCharacterPicked.Remove(this, &UIPowerShop::CharacterChanged);
        switcher->onCharacterPicked.Add(this, &UIPowerShop::CharacterChanged);
    }
    SetLabel(bankBalance, std::to_string(Money()));
    if (engine::GridLayoutGroup* grid = gridLayoutGroup.get()) grid->SetEnabled(true);
    // A delayed call still waiting carries the flag of an earlier character and would overwrite
    // the state set on the next line.
    if (unknownRoutine.IsRunning()) StopRoutine(unknownRoutine);
    UnknownCharacter(!CurrentKnown());
    if (CurrentKnown()) revealing = StartRoutine(HideLoadReveal(), "HideLoadReveal");
    TakeGamepadFocus();
}

void UIPowerShop::CharacterChanged(PlayerType) {
    const bool known = CurrentKnown();
    UITransitionElement* overlay = charUnavailable.get();
    // Only a change from an unknown to a known character waits, so the overlay stays for half a
    // second while the masks fade in. The shop remains locked for that time. In the other cases
    // the state changes at once.
    const float delay = known && overlay && overlay->isActive() ? 0.5f : 0.0f;
    if (delay > 0.0f)
        unknownRoutine = StartRoutine(UnknownCharacterAfter(!known, delay), "UnknownCharacter");
    else
        UnknownCharacter(!known);
    if (known) revealing = StartRoutine(HideLoadReveal(), "HideLoadReveal");
}

// Closes the shop and undoes what Activate subscribed to and enabled. The new marks are cleared
// here rather than when they are shown, so they survive switching between characters during one
// visit.
void UIPowerShop::Deactivate() {
    LoseGamepadFocus();
    if (engine::GridLayoutGroup* grid = gridLayoutGroup.get()) grid->SetEnabled(false);
    UITransitionCharacterSwitcher* switcher = characterSelect.get();
    if (!switcher) switcher = UITransitionCharacterSwitcher::instance();
    if (switcher) switcher->onCharacterPicked.Remove(this, &UIPowerShop::CharacterChanged);
    if (SaveControl* save = SaveControl::instance()) {
        CharacterKeys::ClearNewPowers(*save);
        save->Save();
    }
    UITransition::Deactivate();
}

void UIPowerShop::ClickPowerButton(UIPower* powerButton) {
    if (powerButton) ClickPowerButton(powerButton, false);
}

// Makes the button the selected one and shows its power. Callers that only want the panel redrawn
// pass true, so the log is not given a view the player did not make.
void UIPowerShop::ClickPowerButton(UIPower* powerButton, bool skipLogAnalytics) {
    if (locked || !powerButton) return;
    // Clicking the selected button again skips the deselect but still refreshes the panel;
    // ClickPurchase relies on that after a purchase.
    if (UIPower* previous = selected.get(); previous && previous != powerButton) previous->Select(false);
    selected = powerButton;
    RefreshInfoPanel(powerButton->powerRef(), powerButton->isPurchased);
    powerButton->Select(true);
    if (const CachedSpecialPowerInformation* power = powerButton->powerRef(); power && !skipLogAnalytics)
        engine::Analytics::Send("mapPowerView",
                                {{"player", engine::EnumName(CurrentPlayer())},
                                 {"power", power->powerName},
                                 {"alreadyPurchased", powerButton->isPurchased ? "True" : "False"}});
}

// A power is equipped when the save slot of its school holds its transformName. Without a save, or
// for a school without a slot, the answer is false.
bool UIPowerShop::IsPowerEquipped(const CachedSpecialPowerInformation& power, PlayerType player) const {
    SaveControl* save = SaveControl::instance();
    const int slot = ColumnForSchool(power.powerType);
    return save && slot >= 0 &&
           CharacterKeys::GetPlayerSpecialPower(*save, player, slot) == power.transformName;
}

// Equipping changes two buttons of a school, as the old power loses its tick and the new one gains
// it. All visible buttons are therefore compared with the save again, and this must run after the
// slot has been written.
void UIPowerShop::UpdateEquippedPower() {
    const PlayerType player = CurrentPlayer();
    for (const auto& ref : uiPowers) {
        UIPower* button = ref.get();
        if (!button || !button->gameObject()->activeInHierarchy() || !button->powerRef()) continue;
        button->EquippedTick(IsPowerEquipped(*button->powerRef(), player));
    }
    if (UIPower* current = selected.get()) {
        current->UpdateSprite();
        RefreshInfoPanel(current->powerRef(), current->isPurchased);
    }
}

// Fills the panel for one power, or blanks it for null. The purchase button shows one of four
// states: an owned power is equipped or can be equipped, one not owned is affordable or too
// expensive. Money equal to the cost is enough, as in ClickPurchase.
void UIPowerShop::RefreshInfoPanel(const CachedSpecialPowerInformation* power, bool alreadyPurchased) {
    if (!power) {
        SetPanelTextToBlank();
        return;
    }
    using State = UIPowerPurchaseButtonAppearance::State;
    const int money = Money();
    if (UIPowerPurchaseButtonAppearance* look = purchaseButtonAppearance.get()) {
        if (alreadyPurchased)
            look->SetState(IsPowerEquipped(*power, CurrentPlayer()) ? State::IsEquipped : State::CanEquip);
        else
            look->SetState(money < power->goldCost ? State::TooExpensive : State::Purchase);
    }
    std::string title = power->powerName;
    if (alreadyPurchased) title += " (" + LowerAscii(engine::Localization::Get("UI/Purchased")) + ")";
    SetLabel(powerTitle, title, SchoolColour(power->powerType));
    SetLabel(powerDescription, power->description, engine::Color::white());
    SetLabel(powerTileCost, power->CreateTileCostText());
    TileCostIcon::PlaceAfter(powerTileCostIcon.get(), powerTileCost.get(), power->powerType, power->powerCost > 0);
    SetLabel(powerDamage, power->damageString, engine::Color::white());
    SetLabel(powerRange, power->rangeString, engine::Color::white());
    SetLabel(powerDuration, power->durationString, engine::Color::white());
    // An owned power has no price left to pay, so a grey dash takes the place of the cost.
    if (alreadyPurchased)
        SetLabel(powerMoneyCost, "-", noPowerSelectedColor);
    else
        SetLabel(powerMoneyCost, std::to_string(power->goldCost), engine::Color::white());
    if (UIPowerShopEffectiveIcon* icon = effectiveHuman.get()) icon->SetStatus(power->effectivenessOrganic);
    if (UIPowerShopEffectiveIcon* icon = effectiveMutant.get()) icon->SetStatus(power->effectivenessMutant);
    if (UIPowerShopEffectiveIcon* icon = effectiveRobot.get()) icon->SetStatus(power->effectivenessCyber);
    SetLabel(bankBalance, std::to_string(money));
}

void UIPowerShop::SetPanelTextToBlank() {
    SetLabel(powerTitle, engine::Localization::Get("UI/NoPowerSelected"), noPowerSelectedColor);
    SetLabel(powerDescription, engine::Localization::Get("UI/SelectAPowerToPurchase"), noPowerSelectedColor);
    SetLabel(powerTileCost, "-");
    TileCostIcon::PlaceAfter(powerTileCostIcon.get(), powerTileCost.get(), SpecialType::Justice, false);
    for (auto* label : {&powerDamage, &powerRange, &powerDuration, &powerMoneyCost})
        SetLabel(*label, "-", noPowerSelectedColor);
    // While LerpCash is counting it owns this label, and writing the final balance here would make
    // the number jump.
    if (!cashRoutine.IsRunning()) SetLabel(bankBalance, std::to_string(Money()));
    for (auto* icon : {&effectiveHuman, &effectiveRobot, &effectiveMutant})
        if (UIPowerShopEffectiveIcon* i = icon->get()) i->ResetIcons();
    if (UIPowerPurchaseButtonAppearance* look = purchaseButtonAppearance.get())
        look->SetState(UIPowerPurchaseButtonAppearance::State::UnknownCharacter);
}

// One button serves two purposes: a power already owned is equipped, another one is bought.
// Nothing happens without a selected power or a save, nor when the owned power is already
// equipped.
void UIPowerShop::ClickPurchase() {
    UIPower* button = selected.get();
    const CachedSpecialPowerInformation* power = button ? button->powerRef() : nullptr;
    SaveControl* save = SaveControl::instance();
    if (!power || !save) return;
    const PlayerType player = CurrentPlayer();
    if (button->isPurchased) {
        if (IsPowerEquipped(*power, player)) return;
        const int slot = ColumnForSchool(power->powerType);
        if (slot < 0) return;
        CharacterKeys::SetPlayerSpecialPower(*save, player, slot, power->transformName, false);
        save->Save();
        UpdateEquippedPower();
        RecordShopEvent("mapPowerEquip", player, *power);
        return;
    }
    // The balance is read before AddMoney, because the count below needs the old value. With 500
    // money and a cost of 500 the purchase goes through and the count runs from 500 to 0.
    const int money = InventoryKeys::GetMoney(*save);
    if (money >= power->goldCost) {
        engine::Audio::PlaySound("Purchase");
        InventoryKeys::AddMoney(*save, -power->goldCost);
        // A quick second purchase can arrive during the half second of counting, and two routines
        // would then write different numbers into the same label.
        if (cashRoutine.IsRunning()) StopRoutine(cashRoutine);
        cashRoutine = StartRoutine(LerpCash(money, money - power->goldCost), "LerpCash");
        CharacterKeys::PurchaseSpecialPower(*save, player, power->transformName, false);
        // Has to be set before ClickPowerButton below, which passes the flag to the panel;
        // otherwise the panel would go on offering the power for sale.
        button->isPurchased = true;
        GamepadInputManagerMap* pad = GamepadInputManagerMap::instance();
        // Taken before the popup opens, so that pad presses made there do not also move the
        // selection or buy something in the shop behind it.
        if (pad && pad->gamepadInputEnabled) LoseGamepadFocus();
        if (UIPowerPurchased* popup = UIPowerPurchased::instance()) popup->ShowForPower(power, player);
        ClickPowerButton(button, true);
        // Money and ownership have both been changed by now, so this one call stores them
        // together.
        save->Save();
        RecordShopEvent("mapPowerPurchase", player, *power);
        if (ZQAchievements* achievements = ZQAchievements::instance()) achievements->PowerPurchased(power);
        return;
    }
    engine::Audio::PlaySound("PurchaseCantAfford");
    if (TriggerStandard* fx = insufficientFundsFX.get()) fx->Activate();
    RecordShopEvent("mapPowerPurchaseCantAfford", player, *power);
}

void UIPowerShop::PurchaseCurrentPower() {
    engine::Log::Info("yeah we want to purchase a power");
    ClickPurchase();
}

// Counts the balance label to its new value over half a second.
engine::Routine UIPowerShop::LerpCash(int from, int to) {
    // The count starts from what the label shows; a label without a number counts from the old balance.
    int start = from;
    if (engine::Text* label = bankBalance.get()) {
        int shown = 0;
        if (UITransitionCash::ReadShownNumber(label->text(), shown)) start = shown;
    }
    float elapsed = 0.0f;
    for (;;) {
        // The clamp makes the last step land on exactly 1 even when a frame overshoots: 0.52 s
        // would give 1.04. The label is written before the end test, so the final balance is shown
        // before the routine stops.
        float t = std::clamp(elapsed / 0.5f, 0.0f, 1.0f);
        SetLabel(bankBalance, std::to_string(UITransitionCash::CountedValue(start, to, t)));
        if (t >= 1.0f) co_return;
        co_await engine::NextFrame{};
        elapsed += static_cast<float>(engine::Time::deltaTime());
    }
}

// Deactivate comes first, so the shop has given up its pad handlers before the info screen opens.
// The character switcher is left as it is, unlike in KeyCancel.
void UIPowerShop::ClickPowersShortcutButton() {
    Deactivate();
    if (UIGeneralInfo* info = UIGeneralInfo::instance()) info->Activate();
    if (UIInfoNavBar* bar = UIInfoNavBar::instance()) bar->ClickPowers();
}

// Finds the neighbour of the selected button by its position on screen. Up and down stay within
// the school and do not wrap; left and right change the school and do wrap. Null means there is
// nowhere to go.
UIPower* UIPowerShop::GetPowerInDirection(Direction direction) const {
    UIPower* from = selected.get();
    if (!from || !from->powerRef()) return nullptr;
    const SpecialType school = from->powerRef()->powerType;
    const engine::Vec3 here = from->transform().position();
    if (direction == Direction::Up || direction == Direction::Down) {
        UIPower* best = nullptr;
        float bestDistance = 0.0f;
        for (const auto& ref : uiPowers) {
            UIPower* b = ref.get();
            if (!b || b == from || !b->powerRef() || b->powerRef()->powerType != school) continue;
            const engine::Vec3 there = b->transform().position();
            // Drops buttons on the wrong side, and the nearest of the rest wins. From y 300, with
            // others of the school at 400 and 500, Up picks the one at 400.
            if (direction == Direction::Up ? there.y < here.y : there.y > here.y) continue;
            const float distance = (there - here).magnitude();
            if (!best || distance < bestDistance) best = b, bestDistance = distance;
        }
        return best;
    }
    const SpecialType target =
        direction == Direction::Left ? GetPrevPowerType(school) : GetNextPowerType(school);
    for (const auto& ref : uiPowers) {
        UIPower* b = ref.get();
        // The heights are compared exactly, so this counts on the grid giving all cells of a row
        // the same y. If the neighbouring column has a gap in this row, the selection does not
        // move.
        if (b && b->powerRef() && b->powerRef()->powerType == target && b->transform().position().y == here.y)
            return b;
    }
    return nullptr;
}

// Moves the cursor to a button, clicks it and scrolls it into view. Null and inactive buttons are
// ignored, so the key handlers can pass on whatever GetPowerInDirection returns.
void UIPowerShop::SelectPowerForGamepad(UIPower* button) {
    if (!button || !button->gameObject()->activeInHierarchy()) return;
    if (engine::SceneObject* cursor = currentPowerIndicator.get())
        cursor->transform().SetPosition(button->transform().position());
    button->Clicked();
    // Must follow the click, whose handler fills the panel. The selection is not cleared here,
    // which is why KeySubmit tests the lock itself.
    if (button->GetLockedState()) SetPanelTextToBlank();
    engine::RectTransform* mask = rectMask.get();
    if (mask && !Utilities::IsObjectInRect(*button->gameObject(), *mask)) {
        // Scroll the grid until the button shows, at most 1000 frames.
        if (engine::ScrollRect* scroll = scrollRect.get()) {
            const float direction =
                button->transform().position().y < mask->transform().position().y ? -1.0f : 1.0f;
            // Despite the counter's name, the loop runs within one call and does not wait for
            // frames. A step of 0.05 crosses the whole range in 20 passes; the upper limit ends
            // the loop if the button cannot be brought inside the mask.
            for (int frame = 0; frame < 1000 && !Utilities::IsObjectInRect(*button->gameObject(), *mask);
                 ++frame)
                scroll->SetVerticalNormalizedPosition(
                    std::clamp(scroll->verticalNormalizedPosition() + direction * 0.05f, 0.0f, 1.0f));
        }
    }
}

void UIPowerShop::KeyUp() {
    SelectPowerForGamepad(GetPowerInDirection(Direction::Up));
}
void UIPowerShop::KeyDown() {
    SelectPowerForGamepad(GetPowerInDirection(Direction::Down));
}
void UIPowerShop::KeyLeft() {
    SelectPowerForGamepad(GetPowerInDirection(Direction::Left));
}
void UIPowerShop::KeyRight() {
    SelectPowerForGamepad(GetPowerInDirection(Direction::Right));
}

// Buys or equips, as ClickPurchase decides. A locked power can be selected with the pad but not
// submitted.
void UIPowerShop::KeySubmit() {
    UIPower* button = selected.get();
    if (button && button->powerRef() && !button->GetLockedState()) PurchaseCurrentPower();
}

// Leaves the shop altogether, so the character switcher that Activate may have opened is closed as
// well.
void UIPowerShop::KeyCancel() {
    Deactivate();
    UITransitionCharacterSwitcher* switcher = characterSelect.get();
    if (!switcher) switcher = UITransitionCharacterSwitcher::instance();
    if (switcher && switcher->isActivated()) switcher->Deactivate();
}

// Dropping the handlers first means repeated calls do not add them twice, which would turn one
// press into two moves or two submits. The cursor is shown only while pad input is enabled.
void UIPowerShop::TakeGamepadFocus() {
    LoseGamepadFocus();
    GamepadInputManagerMap* pad = GamepadInputManagerMap::instance();
    if (pad) {
        pad->upEvent.Add(this, &UIPowerShop::KeyUp);
        pad->downEvent.Add(this, &UIPowerShop::KeyDown);
        pad->leftEvent.Add(this, &UIPowerShop::KeyLeft);
        pad->rightEvent.Add(this, &UIPowerShop::KeyRight);
        pad->submitEvent.Add(this, &UIPowerShop::KeySubmit);
        pad->cancelEvent.Add(this, &UIPowerShop::KeyCancel);
    }
    if (engine::SceneObject* cursor = currentPowerIndicator.get())
        cursor->SetActive(pad && pad->gamepadInputEnabled);
}

// Must mirror the list in TakeGamepadFocus: a handler added there and missed here would keep
// reacting after the shop has closed. It is also called when nothing was added, as on the first
// Activate.
void UIPowerShop::LoseGamepadFocus() {
    GamepadInputManagerMap* pad = GamepadInputManagerMap::instance();
    if (!pad) return;
    pad->upEvent.Remove(this, &UIPowerShop::KeyUp);
    pad->downEvent.Remove(this, &UIPowerShop::KeyDown);
    pad->leftEvent.Remove(this, &UIPowerShop::KeyLeft);
    pad->rightEvent.Remove(this, &UIPowerShop::KeyRight);
    pad->submitEvent.Remove(this, &UIPowerShop::KeySubmit);
    pad->cancelEvent.Remove(this, &UIPowerShop::KeyCancel);
}

namespace {
// The map hub's Justice button opens this screen.
[[maybe_unused]] const bool registered =
    (MapShopScreens::Register(ShopType::Justice,
                              [] { return static_cast<UITransition*>(UIPowerShop::instance()); }),
     true);
}  // namespace

// Lists the fields set from outside. The pools, grids, selection, lock and routine handles are not
// among them, since Awake and the methods above fill them while running.
VQZ_COMPONENT(UIPowerShop, UITransition) {
    VQZ_FIELDS(r, characterSelect, purchaseButton, purchaseButtonAppearance, powersShortcutButton,
               numberOfPowersToCreatePerGroup, uiPowerTemplate, uiPowerBlankTemplate, insufficientFundsFX,
               powerTitle, powerDescription, powerTileCost, powerDamage, powerRange, powerDuration,
               powerMoneyCost, bankBalance, powerTileCostTitle, powerTileCostIcon, loadingMasks, noPowerSelectedColor,
               charUnavailable, gridLayoutGroup, scrollRect, effectiveHuman, effectiveRobot, effectiveMutant,
               currentPowerIndicator, rectMask);
}

}  // namespace game
