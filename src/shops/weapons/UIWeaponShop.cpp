// UIWeaponShop: the stock listing, the tiles' states, buying, equipping, the sale's start, the equip popup,
// the balance count and the pad moves.
#include "shops/weapons/UIWeaponShop.h"

#include <algorithm>
#include <array>

#include "board/Utilities.h"
#include "board/triggers/TriggerStandard.h"
#include "campaign/hub/MapShopScreens.h"
#include "campaign/hub/UITransitionCharacterSwitcher.h"
#include "combat/Weapon.h"
#include "combat/WeaponRecord.h"
#include "engine/audio/Audio.h"
#include "engine/content/Assets.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/services/Analytics.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "save/CharacterKeys.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "save/ZQAchievements.h"
#include "shops/UITransitionCash.h"
#include "shops/powers/UIPowerWidgets.h"
#include "shops/weapons/UIWeaponInfo.h"
#include "shops/weapons/UIWeaponSell.h"
#include "shops/weapons/WeaponResourceControl.h"
#include "ui/input/GamepadInputManagerMap.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/screens/UIButtonSimpleTintSwap.h"
#include "ui/screens/UIMapMessages.h"
#include "ui/screens/UITransitionElement.h"

namespace game {

namespace {
// Runs the armoury screen, its weapon tiles and the popup that offers to equip a new purchase. A
// character pick reaches CharacterChanged, which starts ShowWeapsForBuy; that builds the stock
// from the save and the weapon resources and hands one entry to each tile. The tiles keep no copy
// of ownership, money or character but read them afresh, so whoever changes the save must call
// UpdateWeaponPurchaseStatus, and RefreshPlayerCash when credits change. Pad input belongs either
// to the shop and the character switcher or to an open popup, and is passed on by ArmouryLosesPad
// and ArmouryTakesPad.
constexpr std::array<PlayerType, 4> kCharacters = {PlayerType::Rose, PlayerType::Wolf, PlayerType::Doc,
                                                   PlayerType::Seven};

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->SetText(text);
}

int Money() {
    SaveControl* save = SaveControl::instance();
    return save ? InventoryKeys::GetMoney(*save) : 0;
}

bool Owns(PlayerType player, const std::string& name) {
    SaveControl* save = SaveControl::instance();
    // A missing save and a character without a stored weapon list both count as owning nothing.
    const auto owned = save ? CharacterKeys::GetWeapons(*save, player) : std::nullopt;
    if (!owned) return false;
    return std::any_of(owned->begin(), owned->end(),
                       [&](const WeaponInfo& w) { return w.weaponName == name; });
}

GamepadInputManagerMap* Pad() {
    return GamepadInputManagerMap::instance();
}

void RecordWeaponEvent(const char* name, PlayerType player, const std::string& weapon) {
    engine::Analytics::Send(name, {{"player", engine::EnumName(player)}, {"weapon", weapon}});
}
}  // namespace

std::shared_ptr<engine::Sprite> WeaponSprite(const Weapon& weapon) {
    // Null means that the weapon names no picture or that its file does not exist;
    // ShowWeaponPicture accepts that and draws the plain frame.
    if (weapon.weaponSprite.empty() || !engine::Assets::Exists(weapon.weaponSprite, ".png")) return nullptr;
    return engine::Assets::Get<engine::Sprite>(weapon.weaponSprite);
}

void ShowWeaponPicture(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite) {
    if (!image) return;
    // The screens' templates tint the picture grey so that an empty frame reads as one; a drawn picture
    // must not be darkened by that tint.
    static const engine::Color plainFrame{0.3f, 0.3f, 0.35f, 1};
    image->SetSprite(sprite);
    image->SetColor(sprite ? engine::Color::white() : plainFrame);
    image->SetVerticesDirty();
}

// Both popups call this before they register their own handlers. The switcher has to let go too,
// or the pad could change the character behind an open popup.
void ArmouryLosesPad() {
    if (UIWeaponShop* shop = UIWeaponShop::instance()) shop->LoseGamepadFocus();
    if (UITransitionCharacterSwitcher* switcher = UITransitionCharacterSwitcher::instance())
        switcher->LoseGamepadFocus();
}

void ArmouryTakesPad() {
    // The activated check matters because a popup may close after the screen beneath it did; a
    // closed shop must not start to receive key presses again.
    if (UIWeaponShop* shop = UIWeaponShop::instance(); shop && shop->isActivated()) shop->TakeGamepadFocus();
    if (UITransitionCharacterSwitcher* switcher = UITransitionCharacterSwitcher::instance();
        switcher && switcher->isActivated())
        switcher->TakeGamepadFocus();
}

// ---- One tile ----

void UIShopWeapon::Awake() {
    if (UIButtonSimpleTintSwap* b = purchaseButton.get())
        b->clickEvents.Add(this, &UIShopWeapon::ClickPurchaseButton);
    if (UIButtonSimpleTintSwap* b = sellButton.get())
        b->clickEvents.Add(this, &UIShopWeapon::ClickSellButton);
    // The original colours are kept here because UpdatePurchaseButton overwrites them on the
    // images and needs them to get back to the normal look.
    if (engine::Image* i = backgroundImage.get()) backgroundColorNormal = i->color();
    if (engine::Image* i = equippedTick.get()) equippedTickColor = i->color();
}

PlayerType UIShopWeapon::Player() const {
    // The character is asked from the shop on each call, so a tile follows the switcher without
    // being told. A tile without a shop falls back to Rose.
    const UIWeaponShop* shop = weaponShopRef.get();
    return shop ? shop->CurrentPlayer() : PlayerType::Rose;
}

void UIShopWeapon::SetContent(Weapon* weapon, bool, const std::string& refName) {
    if (!weapon) {
        engine::Log::Warning("Tried to set weapon content with null ref weapon");
        return;
    }
    // Both references must be set before UpdatePurchaseButton below, which reads weaponRef. The
    // name is the one from the stock list and is what a sale later looks up in the save.
    weaponRef = weapon;
    weaponRefName = refName;
    SetLabel(weaponName, weapon->GetLocalizedName());
    SetLabel(cost, std::to_string(weapon->cost));
    SetLabel(baseDamage, std::to_string(weapon->GetWeaponAttackStrength()));
    SetLabel(range, weapon->GetWeaponRangeText());
    SetLabel(maxDamage, std::to_string(weapon->maxDamage));
    ShowWeaponPicture(weaponImage.get(), WeaponSprite(*weapon));
    UpdatePurchaseButton();
    DrawSlots(*weapon);
}

void UIShopWeapon::DrawSlots(const Weapon& weapon) {
    SaveControl* save = SaveControl::instance();
    const bool enabled = save && CharacterKeys::GetWeaponSocketsEnabled(*save);
    if (engine::Text* title = socketsTitle.get())
        title->gameObject()->SetActive(enabled && weapon.numItemSlots > 0);
    // Marks below the weapon's slot count get the defensive sprite, the rest the unused one. With
    // four marks and numItemSlots 2, marks 0 and 1 are defensive and 2 and 3 unused; while sockets
    // are not enabled, all four are unused.
    for (size_t i = 0; i < itemSlots.size(); ++i)
        if (engine::Image* mark = itemSlots[i].get())
            mark->SetSprite(enabled && static_cast<int>(i) < weapon.numItemSlots ? spriteDefensive
                                                                                 : spriteUnused);
}

void UIShopWeapon::UpdatePurchaseButton() {
    // The background goes back to normal first, since only the equipped case below recolours it;
    // without this a tile would stay highlighted after another weapon is equipped.
    if (engine::Image* bg = backgroundImage.get()) bg->SetColor(backgroundColorNormal);
    Weapon* weapon = weaponRef.get();
    if (!weapon) return;
    SaveControl* save = SaveControl::instance();
    const PlayerType player = Player();
    const std::string name = engine::WithoutCloneSuffix(weapon->gameObject()->name);
    const bool owned = Owns(player, name);
    const bool equipped = save && CharacterKeys::GetEquippedWeapon(*save, player) == name;
    if (engine::Image* tick = equippedTick.get()) {
        // The full colour is restored before the alpha is cleared, so the tick can reappear on a
        // later call. Hiding works through alpha 0 and leaves the object active.
        tick->SetColor(equippedTickColor);
        if (!equipped) {
            engine::Color c = tick->color();
            c.a = 0.0f;
            tick->SetColor(c);
        }
    }
    const bool meets = MeetsRequiredStats(player, weapon->requiredStatType, weapon->requiredStatValue);
    const UIWeaponShop* shop = weaponShopRef.get();
    // A tile without a shop applies the stat limits; only a shop that has them switched off lifts
    // them.
    const bool limits = !shop || shop->usingWeaponStatLimitations;
    using State = UIPowerPurchaseButtonAppearance::State;
    if (UIPowerPurchaseButtonAppearance* look = buttonAppearance.get()) {
        // The order of the cases decides the look. Ownership comes before the stats, so an owned
        // weapon can be equipped even if its requirement is not met, and the price is compared
        // only for a weapon that could be bought.
        if (owned && equipped) {
            if (engine::Image* bg = backgroundImage.get()) bg->SetColor(backgroundColorEquipped);
            look->SetState(State::IsEquipped);
        } else if (owned) {
            look->SetState(State::CanEquip);
        } else if (!meets && limits) {
            look->SetStateStatsNotMet(weapon->requiredStatType, weapon->requiredStatValue);
        } else {
            // The exact price is enough: at a cost of 300, a balance of 300 shows Purchase and 299
            // shows TooExpensive.
            look->SetState(Money() < weapon->cost ? State::TooExpensive : State::Purchase);
        }
    }
    ShowSellButton(weapon->isSellable && owned);
}

void UIShopWeapon::ShowSellButton(bool show) {
    // The flag is kept beside the button because the pad's Y key has no button to click and needs
    // to know whether a sale is on offer.
    sellButtonEnabled = show;
    if (UIButtonSimpleTintSwap* b = sellButton.get()) {
        b->SetInteractable(show);
        b->gameObject()->SetActive(show);
    }
}

bool UIShopWeapon::MeetsRequiredStats(PlayerType player, CharacterStat stat, int value) {
    // An undefined stat or a value of 0 means no requirement, which holds even without a save; the
    // stats are not loaded in that case.
    if (stat == CharacterStat::Undefined || value == 0) return true;
    SaveControl* save = SaveControl::instance();
    const auto stats = save ? CharacterKeys::LoadPlayerStats(*save, player) : std::nullopt;
    // A real requirement fails when the character has no stored stats, so the weapon stays locked
    // rather than open.
    if (!stats) return false;
    // The comparison includes the limit: a requirement of 5 is met by a stat of 5 and not by 4. A
    // stat without a case here counts as not met.
    switch (stat) {
        case CharacterStat::Strength:
            return stats->str >= value;
        case CharacterStat::Agility:
            return stats->agi >= value;
        case CharacterStat::Vitality:
            return stats->vit >= value;
        case CharacterStat::Willpower:
            return stats->wil >= value;
        default:
            return false;
    }
}

void UIShopWeapon::ClickPurchaseButton() {
    Weapon* weapon = weaponRef.get();
    SaveControl* save = SaveControl::instance();
    UIWeaponShop* shop = weaponShopRef.get();
    if (!weapon || !save) return;
    WeaponInfo info = WeaponInfoFrom(*weapon);
    const PlayerType player = Player();
    // The same button buys and equips. For an owned weapon the click ends in this branch, before
    // stats or credits are looked at, so no money can be taken twice for one weapon.
    if (Owns(player, info.weaponName)) {
        CharacterKeys::SetEquippedWeapon(*save, player, info.weaponName, true);
        if (shop) shop->UpdateWeaponPurchaseStatus();
        RecordWeaponEvent("mapArmouryEquip", player, info.weaponName);
        return;
    }
    // A locked button is never clicked; the pad's confirm checks the same facts.
    const bool limits = !shop || shop->usingWeaponStatLimitations;
    if (limits && !MeetsRequiredStats(player, weapon->requiredStatType, weapon->requiredStatValue)) return;
    const int credits = InventoryKeys::GetMoney(*save);
    // Mirrors the tile's TooExpensive state, so a click or pad press that still gets here cannot
    // push the balance below zero.
    if (credits < weapon->cost) return;
    engine::Audio::PlaySound("Purchase");
    InventoryKeys::AddMoney(*save, -weapon->cost);
    // All tiles are redrawn against the lowered balance, as other weapons may have become too
    // expensive. The bought weapon is not in the save's list yet, so its own tile is not final
    // after this pass.
    if (shop) {
        shop->UpdateWeaponPurchaseStatus();
        shop->RefreshPlayerCash();
    }
    CharacterKeys::AddWeapon(*save, info, player);
    // Now that AddWeapon has run, this second draw finds the weapon owned and changes the tile
    // from buying to equipping.
    UpdatePurchaseButton();
    RecordWeaponEvent("mapArmouryPurchase", player, info.weaponName);
    if (ZQAchievements* achievements = ZQAchievements::instance()) achievements->WeaponPurchased(&info);
    // Buying does not equip. The popup makes that offer and takes over the pad; without a popup
    // the player can click the tile again to equip.
    if (UIWeaponPurchased* popup = UIWeaponPurchased::instance()) popup->Activate(weapon, player);
}

void UIShopWeapon::ClickSellButton() {
    Weapon* weapon = weaponRef.get();
    if (!weapon) return;
    if (!weapon->isSellable) {
        engine::Log::Error("Somehow clicked SELL on a non-sellable weapon. How can this be?");
        return;
    }
    if (UIWeaponSell* sell = UIWeaponSell::instance()) sell->Activate(weapon, Player(), weaponRefName);
}

void UIShopWeapon::Clear() {
    // An empty reference makes later status passes stop early in UpdatePurchaseButton, so an
    // unused tile is not given a state from an earlier character's weapon.
    weaponRef.Reset();
    weaponRefName.clear();
    ShowSellButton(false);
    gameObject()->SetActive(false);
}

void UIShopWeapon::SetGamepadSelected(bool selected) {
    if (engine::SceneObject* group = gamepadSelectedGroup.get()) group->SetActive(selected);
}

VQZ_COMPONENT(UIShopWeapon, engine::Component) {
    VQZ_FIELDS(r, purchaseButton, sellButton, buttonAppearance, weaponName, cost, baseDamage, range,
               maxDamage, socketsTitle, weaponImage, backgroundImage, equippedTick, itemSlots,
               spriteDefensive, spriteUnused, backgroundColorEquipped, gamepadSelectedGroup);
}

// ---- The armoury ----

void UIWeaponShop::Awake() {
    // The tiles are made before the base hook gathers the screen's graphics, so that they fade with it.
    weaponButtons.clear();
    UIShopWeapon* tpl = weaponButtonTemplate.get();
    // The template itself serves as the first tile and the rest are copies under the same parent,
    // so kTiles tiles need kTiles - 1 copies. Without a template the list stays empty, and the
    // loops over the tiles do nothing.
    for (int i = 0; i < kTiles && tpl; ++i) {
        UIShopWeapon* tile = i == 0 ? tpl : engine::Instantiate(tpl, tpl->gameObject()->parent());
        if (!tile) break;
        if (i > 0) {
            tile->transform().SetLocalPosition(tpl->transform().localPosition());
            tile->gameObject()->SetActive(true);
        }
        // The tile depends on this link for the current character and for the stat limits, so it
        // is set before the tile enters the list.
        tile->weaponShopRef = this;
        weaponButtons.emplace_back(tile);
    }
    UITransition::Awake();
    RegisterInstance(this);
    // A canvas group that was not assigned is looked up on the greeting's own object. It stays
    // null if there is none, and the code that uses it checks for that.
    if (!greetingsCanvasGroup)
        if (UITransitionElement* greeting = greetingsScreen.get())
            greetingsCanvasGroup = greeting->gameObject()->GetComponent<engine::CanvasGroup>();
}

UITransitionCharacterSwitcher* UIWeaponShop::Switcher() const {
    // An assigned switcher wins over the scene's instance. The result may be null, and callers
    // handle that.
    UITransitionCharacterSwitcher* s = characterSelect.get();
    return s ? s : UITransitionCharacterSwitcher::instance();
}

PlayerType UIWeaponShop::CurrentPlayer() const {
    const UITransitionCharacterSwitcher* s = Switcher();
    return s ? s->currentPlayerType : PlayerType::Rose;
}

WeaponResourceControl* UIWeaponShop::Resources() const {
    if (WeaponResourceControl* r = weaponResourceControl.get()) return r;
    // Without an assigned control this searches the world on every call, so a caller should keep
    // the result instead of asking inside a loop.
    return engine::World::Current().FindObjectOfType<WeaponResourceControl>();
}

void UIWeaponShop::Activate(std::function<void()> callback) {
    UITransition::Activate();
    deactivateCallback = std::move(callback);
    clicksOnPurchaseCounter = 1;
    UITransitionCharacterSwitcher* switcher = Switcher();
    if (switcher) {
        // Deactivate is not the only way to get here, so a subscription may still exist; removing
        // before adding keeps a single one and avoids listing the stock twice per pick.
        switcher->onCharacterPicked.Remove(this, &UIWeaponShop::CharacterChanged);
        switcher->onCharacterPicked.Add(this, &UIWeaponShop::CharacterChanged);
        switcher->Activate(PlayerType::Rose, UITransitionCharacterSwitcher::CharacterBackground::Justice);
    }
    // Two counts running together would write different numbers into the same label, so the
    // earlier one is stopped first.
    if (cashRoutine.IsRunning()) StopRoutine(cashRoutine);
    cashRoutine = StartRoutine(LerpCash(Money()), "LerpCash");
    // This sets BUY mode, without which CharacterChanged ignores picks, and activates the switcher
    // once more with that mode in place.
    ClickBuyButton(true);
    TakeGamepadFocus();
}

void UIWeaponShop::ActivateForTutorial() {
    UITransition::Activate();
    clicksOnPurchaseCounter = 1;
    UITransitionCharacterSwitcher* switcher = Switcher();
    if (switcher) {
        switcher->onCharacterPicked.Remove(this, &UIWeaponShop::CharacterChanged);
        switcher->onCharacterPicked.Add(this, &UIWeaponShop::CharacterChanged);
        switcher->ActivateSpecialCase(UITransitionCharacterSwitcher::SpecialCaseCharacter::ArmouryTutorial,
                                      UITransitionCharacterSwitcher::CharacterBackground::Justice,
                                      PlayerType::Wolf);
    }
    // The tutorial lists Wolf's stock directly and does not rely on a pick being reported by the
    // switcher.
    StartRoutine(ShowWeapsForBuy(PlayerType::Wolf), "ShowWeapsForBuy");
    if (cashRoutine.IsRunning()) StopRoutine(cashRoutine);
    cashRoutine = StartRoutine(LerpCash(Money()), "LerpCash");
    // Passing false leaves the switcher in the tutorial's special case; true would activate it
    // again for Rose.
    ClickBuyButton(false);
    TakeGamepadFocus();
}

void UIWeaponShop::TutorialComplete() {
    if (UITransitionCharacterSwitcher* switcher = Switcher())
        switcher->Activate(PlayerType::Wolf, UITransitionCharacterSwitcher::CharacterBackground::Justice);
}

void UIWeaponShop::Deactivate() {
    LoseGamepadFocus();
    if (engine::CanvasGroup* group = greetingsCanvasGroup.get()) group->blocksRaycasts = false;
    if (UITransitionElement* panel = shopScreen.get(); panel && panel->isActive()) panel->Deactivate();
    if (deactivateCallback) {
        // The callback is moved out and the member emptied before the call, so it runs once per
        // opening, and a callback that reopens the shop can store a new one without it being wiped
        // afterwards.
        auto callback = std::move(deactivateCallback);
        deactivateCallback = nullptr;
        callback();
    }
    if (UITransitionCharacterSwitcher* switcher = Switcher())
        switcher->onCharacterPicked.Remove(this, &UIWeaponShop::CharacterChanged);
    if (SaveControl* save = SaveControl::instance()) save->Save();
    UITransition::Deactivate();
}

void UIWeaponShop::ClickBuyButton(bool activateCharacterSelect) {
    ShowGreetingsScreen(false, false, "");
    if (UITransitionElement* panel = shopScreen.get(); panel && !panel->isActive()) panel->Activate();
    buySellMode = BuySellMode::BUY;
    if (activateCharacterSelect)
        if (UITransitionCharacterSwitcher* switcher = Switcher())
            switcher->Activate(PlayerType::Rose, UITransitionCharacterSwitcher::CharacterBackground::Justice);
}

void UIWeaponShop::ClickSellButton() {
    ShowGreetingsScreen(false, false, "");
    buySellMode = BuySellMode::SELL;
    // An open switcher is left as it is, and a closed one reopens on the character it last had. In
    // SELL mode CharacterChanged does not rebuild the buying list.
    if (UITransitionCharacterSwitcher* switcher = Switcher(); switcher && !switcher->isActivated())
        switcher->Activate(switcher->currentPlayerType, true,
                           UITransitionCharacterSwitcher::CharacterBackground::None, false);
}

void UIWeaponShop::ClickEquipButton() {
    buySellMode = BuySellMode::EQUIP;
    // The shop closes first: this releases the pad, drops the pick subscription and runs the
    // closing callback before the switcher and the weapon info tab are opened.
    Deactivate();
    if (UITransitionCharacterSwitcher* switcher = Switcher())
        switcher->Activate(PlayerType::Rose, false,
                           UITransitionCharacterSwitcher::CharacterBackground::Justice, false);
    if (engine::CanvasGroup* group = greetingsCanvasGroup.get()) group->blocksRaycasts = false;
    if (UIWeaponInfo* tab = UIWeaponInfo::instance(); tab && !tab->isActivated()) tab->Activate();
}

void UIWeaponShop::CharacterChanged(PlayerType player) {
    if (buySellMode != BuySellMode::BUY) return;
    // An earlier listing may still be waiting for the greeting to leave. If it went on, it would
    // fill the tiles with the previous character's weapons over the new ones.
    if (showWeaponsForBuyRoutine.IsRunning()) StopRoutine(showWeaponsForBuyRoutine);
    showWeaponsForBuyRoutine = StartRoutine(ShowWeapsForBuy(player), "ShowWeapsForBuy");
}

int UIWeaponShop::SortWeaponResourcesByPrice(const WeaponResourceAndPath& a, const WeaponResourceAndPath& b) {
    // A resource that failed to load counts as cost 0, so it sorts to the front. Costs 300,
    // missing and 100 come out as missing, 100, 300.
    const int ca = a.weaponResource ? a.weaponResource->cost : 0;
    const int cb = b.weaponResource ? b.weaponResource->cost : 0;
    return ca < cb ? -1 : ca > cb ? 1 : 0;
}

std::vector<UIWeaponShop::WeaponResourceAndPath> UIWeaponShop::BuildStock(PlayerType player) const {
    std::vector<WeaponResourceAndPath> stock;
    SaveControl* save = SaveControl::instance();
    const WeaponResourceControl* resources = Resources();
    const auto available = save ? CharacterKeys::GetAllAvailableWeapons(*save) : std::nullopt;
    // Missing save data, resources or availability list gives an empty stock, which
    // ShowWeapsForBuy presents like a character with nothing to buy.
    if (!resources || !available) return stock;
    // The stock is the overlap of two lists: what the resources offer this character and what the
    // save has made available. Owned weapons stay in, so they can be equipped or sold from their
    // tiles.
    for (const std::string& name : resources->GetWeapons(player, false))
        if (std::find(available->begin(), available->end(), name) != available->end())
            stock.push_back({resources->GetWeaponResource(name), name});
    // The stable sort keeps weapons of equal price in the order of the resource list, so tiles do
    // not swap places between openings.
    std::stable_sort(stock.begin(), stock.end(),
                     [](const auto& a, const auto& b) { return SortWeaponResourcesByPrice(a, b) < 0; });
    return stock;
}

engine::Routine UIWeaponShop::WaitForGreeting() {
    // The reference is read again each frame, so the wait ends both when the transition is over
    // and when the greeting is destroyed meanwhile. The short pause afterwards applies in either
    // case.
    while (UITransitionElement* greeting = greetingsScreen.get()) {
        if (!greeting->inTransition) break;
        co_await engine::NextFrame{};
    }
    co_await engine::WaitSeconds{0.05};
}

engine::Routine UIWeaponShop::ShowWeapsForBuy(PlayerType player) {
    // The tiles are hidden before the first wait, so the previous character's weapons are not
    // visible or clickable while the greeting moves.
    for (const auto& ref : weaponButtons)
        if (UIShopWeapon* tile = ref.get()) tile->gameObject()->SetActive(false);
    const UITransitionCharacterSwitcher* switcher = Switcher();
    const bool known = !switcher || switcher->characterIsKnown;
    UITransitionElement* greeting = greetingsScreen.get();
    if (!known) {
        ShowGreetingsScreen(true, false, engine::Localization::Get("UI/ArmouryUnavailable"));
        co_await WaitForGreeting();
    } else if (greeting && greeting->isActive()) {
        ShowGreetingsScreen(false, false, "");
        co_await WaitForGreeting();
    }
    const auto stock = BuildStock(player);
    // Read again because the routine may have been suspended above, and the object behind the old
    // pointer could have been destroyed in that time.
    greeting = greetingsScreen.get();
    // An unknown character skips this block: the greeting stays up with its raycasts blocked and
    // the tiles are still filled beneath it. A known one ends here when the stock is empty, with
    // the tiles left hidden.
    if (known) {
        if (stock.empty()) {
            if (!(greeting && greeting->isActive()))
                ShowGreetingsScreen(true, false, engine::Localization::Get("UI/ArmouryComeBackLater"));
            co_return;
        }
        if (greeting && greeting->isActive()) {
            ShowGreetingsScreen(false, false, "");
            co_await WaitForGreeting();
        }
    }
    for (size_t i = 0; i < weaponButtons.size(); ++i) {
        UIShopWeapon* tile = weaponButtons[i].get();
        if (!tile) continue;
        // Tiles and stock are matched by index. Stock beyond the last tile is not shown, and tiles
        // beyond the stock, or with a resource that did not load, are cleared.
        if (i < stock.size() && stock[i].weaponResource) {
            tile->gameObject()->SetActive(true);
            tile->SetContent(stock[i].weaponResource, false, stock[i].weaponResourcePath);
        } else {
            if (i < stock.size())
                engine::Log::Warning("could not load weapon resource for: {}", stock[i].weaponResourcePath);
            tile->Clear();
        }
    }
    UpdateWeaponPurchaseStatus();
    // The selection goes back to the first tile, since the old index may point to a tile that no
    // longer holds a weapon.
    SelectButtonForGamepad(0);
}

void UIWeaponShop::UpdateWeaponPurchaseStatus() {
    for (const auto& ref : weaponButtons)
        if (UIShopWeapon* tile = ref.get()) tile->UpdatePurchaseButton();
}

void UIWeaponShop::RefreshPlayerCash() {
    if (cashRoutine.IsRunning()) StopRoutine(cashRoutine);
    cashRoutine = StartRoutine(LerpCash(Money()), "LerpCash");
}

engine::Routine UIWeaponShop::LerpCash(int newCash) {
    int start = 0;
    // Counting starts from the number on the label, not from the last target, so a count that was
    // interrupted half way continues without a jump.
    if (engine::Text* label = bankBalance.get()) UITransitionCash::ReadShownNumber(label->text(), start);
    float elapsed = 0.0f;
    for (;;) {
        // The count lasts half a second: 0.25 s gives t = 0.5, and a long frame that takes elapsed
        // to 0.7 is clamped to 1. The label is written before the end check, so the last value
        // drawn is the one for t = 1.
        const float t = std::clamp(elapsed / 0.5f, 0.0f, 1.0f);
        SetLabel(bankBalance, std::to_string(UITransitionCash::CountedValue(start, newCash, t)));
        if (t >= 1.0f) co_return;
        co_await engine::NextFrame{};
        elapsed += static_cast<float>(engine::Time::deltaTime());
    }
}

void UIWeaponShop::ShowGreetingsScreen(bool show, bool, const std::string& title) {
    UITransitionElement* greeting = greetingsScreen.get();
    UITransitionElement* coins = coinDisplay.get();
    if (show) {
        if (greeting) {
            // Hiding switches the object off, so it must be active again before its transition can
            // be started.
            greeting->gameObject()->SetActive(true);
            greeting->Activate();
        }
        if (engine::CanvasGroup* group = greetingsCanvasGroup.get()) group->blocksRaycasts = true;
        SetLabel(greetingsText, title);
        if (coins && coins->isActive()) coins->Deactivate();
    } else {
        // Raycasts are released even if the greeting is already gone from view, because a group
        // that still blocks would swallow clicks meant for the tiles.
        if (engine::CanvasGroup* group = greetingsCanvasGroup.get()) group->blocksRaycasts = false;
        if (greeting && greeting->isActive()) {
            greeting->Deactivate();
            greeting->gameObject()->SetActive(false);
        }
        if (coins && !coins->isActive()) coins->Activate();
    }
}

void UIWeaponShop::ShowShopScreen(bool show) {
    UITransitionElement* panel = shopScreen.get();
    if (!panel) return;
    if (show && !panel->isActive()) panel->Activate();
    if (!show && panel->isActive()) panel->Deactivate();
}

void UIWeaponShop::AttemptToPurchaseWithoutEnoughMoney() {
    if (TriggerStandard* fx = notEnoughMoney.get()) fx->Activate();
    // The counter is set to 1 on opening and after each message, so one attempt takes it to 0 and
    // shows the box. Starting from 3, the box would come with the third attempt.
    if (--clicksOnPurchaseCounter <= 0) {
        clicksOnPurchaseCounter = 1;
        if (UIMapMessages* box = UIMapMessages::instance())
            box->ShowMessage(engine::Localization::Get("Weapons/NotEnoughCreditTitle"),
                             engine::Localization::Get("Weapons/NotEnoughCreditBody"), nullptr);
    }
}

bool UIWeaponShop::PlayerCanAffordAWeapon() const {
    SaveControl* save = SaveControl::instance();
    if (!save) return false;
    const int credits = InventoryKeys::GetMoney(*save);
    if (credits <= 0) return false;
    auto candidates = CharacterKeys::GetAllAvailableWeapons(*save);
    if (!candidates) return false;
    // Weapons owned by any of the four characters are dropped, so the answer concerns only weapons
    // still to be bought. Candidates are not matched to a character or to stat requirements.
    for (PlayerType player : kCharacters)
        if (auto owned = CharacterKeys::GetWeapons(*save, player))
            for (const WeaponInfo& w : *owned) std::erase(*candidates, w.weaponName);
    const WeaponResourceControl* resources = Resources();
    // A locally made control stands in when the world has none, so the question can be answered
    // without an assigned or placed resource object.
    WeaponResourceControl fallback;
    for (const std::string& name : *candidates) {
        const Weapon* weapon =
            resources ? resources->GetWeaponResource(name) : fallback.GetWeaponResource(name);
        // A price equal to the balance counts as affordable, as it does when buying. Names without
        // a resource are passed over, and the first match ends the search.
        if (weapon && weapon->cost <= credits) return true;
    }
    return false;
}

void UIWeaponShop::SelectButtonForGamepad(int index) {
    // The index is stored even while pad input is off; the highlight is then cleared on every
    // tile, and nothing is scrolled.
    currentSelectedWeaponIndex = index;
    GamepadInputManagerMap* pad = Pad();
    const bool padOn = pad && pad->gamepadInputEnabled;
    for (size_t i = 0; i < weaponButtons.size(); ++i)
        if (UIShopWeapon* tile = weaponButtons[i].get())
            tile->SetGamepadSelected(padOn && static_cast<int>(i) == index);
    if (!padOn || index < 0 || index >= static_cast<int>(weaponButtons.size())) return;
    UIShopWeapon* tile = weaponButtons[static_cast<size_t>(index)].get();
    engine::RectTransform* area = visibilityCheckGamepad.get();
    engine::ScrollRect* scroll = scrollRect.get();
    if (!tile || !area || !scroll || Utilities::IsObjectInRect(*tile->gameObject(), *area)) return;
    // Scroll until the tile shows, at most 100 steps.
    const float direction = tile->transform().position().y < area->transform().position().y ? -1.0f : 1.0f;
    // A step moves the position by 8/60, about 0.133, clamped to 0..1, so eight steps cross the
    // whole range. The step limit ends the loop when the tile does not fit the area even at the
    // end of the scroll.
    for (int step = 0; step < 100 && !Utilities::IsObjectInRect(*tile->gameObject(), *area); ++step)
        scroll->SetVerticalNormalizedPosition(
            std::clamp(scroll->verticalNormalizedPosition() + direction * 8.0f / 60.0f, 0.0f, 1.0f));
}

void UIWeaponShop::KeyUp() {
    // The selection stops at the first tile and does not wrap round.
    if (currentSelectedWeaponIndex > 0) SelectButtonForGamepad(currentSelectedWeaponIndex - 1);
}

void UIWeaponShop::KeyDown() {
    const int next = currentSelectedWeaponIndex + 1;
    if (next >= static_cast<int>(weaponButtons.size()) || next > kTiles - 1) return;
    UIShopWeapon* tile = weaponButtons[static_cast<size_t>(next)].get();
    // Tiles are filled from the front, so a tile without a weapon marks the end of the list and
    // the selection stays where it is.
    if (tile && tile->GetWeaponRef()) SelectButtonForGamepad(next);
}

void UIWeaponShop::KeySubmit() {
    if (currentSelectedWeaponIndex < 0 ||
        currentSelectedWeaponIndex >= static_cast<int>(weaponButtons.size()))
        return;
    UIShopWeapon* tile = weaponButtons[static_cast<size_t>(currentSelectedWeaponIndex)].get();
    Weapon* weapon = tile ? tile->GetWeaponRef() : nullptr;
    if (weapon && UIShopWeapon::MeetsRequiredStats(CurrentPlayer(), weapon->requiredStatType,
                                                   weapon->requiredStatValue))
        tile->ClickPurchaseButton();
}

void UIWeaponShop::KeyY() {
    if (currentSelectedWeaponIndex < 0 ||
        currentSelectedWeaponIndex >= static_cast<int>(weaponButtons.size()))
        return;
    UIShopWeapon* tile = weaponButtons[static_cast<size_t>(currentSelectedWeaponIndex)].get();
    // The sell state is checked here because a key press does not pass through the button, which
    // is what stops a mouse click on a weapon that cannot be sold.
    if (tile && tile->GetSellButtonEnabled()) tile->ClickSellButton();
}

void UIWeaponShop::TakeGamepadFocus() {
    // Several paths take focus, among them opening the shop and closing a popup. Clearing first
    // keeps one registration each, so that a press moves the selection by one tile and not two.
    LoseGamepadFocus();
    if (GamepadInputManagerMap* pad = Pad()) {
        pad->upEvent.Add(this, &UIWeaponShop::KeyUp);
        pad->downEvent.Add(this, &UIWeaponShop::KeyDown);
        pad->submitEvent.Add(this, &UIWeaponShop::KeySubmit);
        pad->cancelEvent.Add(this, &UIWeaponShop::KeyCancel);
        pad->yEvent.Add(this, &UIWeaponShop::KeyY);
    }
}

void UIWeaponShop::LoseGamepadFocus() {
    GamepadInputManagerMap* pad = Pad();
    if (!pad) return;
    pad->upEvent.Remove(this, &UIWeaponShop::KeyUp);
    pad->downEvent.Remove(this, &UIWeaponShop::KeyDown);
    pad->submitEvent.Remove(this, &UIWeaponShop::KeySubmit);
    pad->cancelEvent.Remove(this, &UIWeaponShop::KeyCancel);
    pad->yEvent.Remove(this, &UIWeaponShop::KeyY);
}

namespace {
// The map hub's Armoury button opens this screen; its badge asks whether a weapon is affordable.
[[maybe_unused]] const bool registered =
    (MapShopScreens::Register(ShopType::Armoury,
                              [] { return static_cast<UITransition*>(UIWeaponShop::instance()); }),
     MapShopScreens::RegisterCanAfford(ShopType::Armoury,
                                       [] {
                                           // The instance is looked up at each query and not
                                           // captured, as this registration runs during static
                                           // initialisation, before a scene can have created the
                                           // shop. Without a shop the answer is no.
                                           const UIWeaponShop* shop = UIWeaponShop::instance();
                                           return shop && shop->PlayerCanAffordAWeapon();
                                       }),
     true);
}  // namespace

// The tile list and the running state are left out, since Awake and the activation methods set
// them up.
VQZ_COMPONENT(UIWeaponShop, UITransition) {
    VQZ_FIELDS(r, characterSelect, bankBalance, greetingsText, notEnoughMoney, greetingsScreen, shopScreen,
               coinDisplay, greetingsCanvasGroup, usingWeaponStatLimitations, weaponResourceControl,
               weaponButtonTemplate, scrollRect, visibilityCheckGamepad);
}

// ---- The equip popup ----

void UIWeaponPurchased::Awake() {
    UITransition::Awake();
    RegisterInstance(this);
    if (UIButtonSimple* b = yesButton.get()) b->clickEvents.Add(this, &UIWeaponPurchased::ClickYesButton);
    if (UIButtonSimple* b = noButton.get()) b->clickEvents.Add(this, &UIWeaponPurchased::ClickNoButton);
}

void UIWeaponPurchased::Activate(Weapon* weapon, PlayerType player) {
    // This runs straight from the tile's purchase click, while the shop still holds the submit
    // event; releasing it first keeps the next confirm from reaching the tile beneath the popup.
    ArmouryLosesPad();
    TakeGamepadFocus();
    weaponRef = weapon;
    playerRef = player;
    if (weapon) {
        SetLabel(weaponNameLabel, weapon->GetLocalizedName());
        ShowWeaponPicture(weaponIcon.get(), WeaponSprite(*weapon));
    }
    UITransition::Activate();
}

void UIWeaponPurchased::Deactivate() {
    UITransition::Deactivate();
    LoseGamepadFocus();
    // The shop's handlers return only after the popup's are gone, so one press cannot serve both.
    ArmouryTakesPad();
}

void UIWeaponPurchased::ClickYesButton() {
    // An answer after the popup closed (a late pad press) changes nothing.
    if (!isActivated()) return;
    Weapon* weapon = weaponRef.get();
    SaveControl* save = SaveControl::instance();
    std::string name;
    if (weapon && save) {
        // The name is derived in the same way as in ClickPurchaseButton, so it matches the entry
        // that the purchase added to the save.
        name = WeaponInfoFrom(*weapon).weaponName;
        CharacterKeys::SetEquippedWeapon(*save, playerRef, name, true);
    }
    // The redraw moves the tick and the highlight from the previously equipped weapon's tile to
    // the new one.
    if (UIWeaponShop* shop = UIWeaponShop::instance()) shop->UpdateWeaponPurchaseStatus();
    Deactivate();
    RecordWeaponEvent("mapArmouryPurchaseEquip", playerRef, name);
}

void UIWeaponPurchased::TakeGamepadFocus() {
    // Clearing first prevents doubled handlers if the popup is activated again while it is open.
    LoseGamepadFocus();
    if (GamepadInputManagerMap* pad = Pad()) {
        pad->submitEvent.Add(this, &UIWeaponPurchased::ClickYesButton);
        pad->cancelEvent.Add(this, &UIWeaponPurchased::ClickNoButton);
    }
}

void UIWeaponPurchased::LoseGamepadFocus() {
    if (GamepadInputManagerMap* pad = Pad()) {
        pad->submitEvent.Remove(this, &UIWeaponPurchased::ClickYesButton);
        pad->cancelEvent.Remove(this, &UIWeaponPurchased::ClickNoButton);
    }
}

VQZ_COMPONENT(UIWeaponPurchased, UITransition) {
    VQZ_FIELDS(r, weaponNameLabel, weaponIcon, yesButton, noButton);
}

}  // namespace game
