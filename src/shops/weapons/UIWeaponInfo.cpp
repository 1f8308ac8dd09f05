// UIWeaponInfo: the owned-weapon list, the selected weapon's values, its sockets and effect lines, and the
// moves of gems between the sockets and the item inventory.
#include "shops/weapons/UIWeaponInfo.h"

#include <algorithm>
#include <cmath>

#include "board/triggers/TriggerStandard.h"
#include "campaign/hub/UITransitionCharacterSwitcher.h"
#include "combat/Weapon.h"
#include "dialogue/DialogueController2.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/CraftedGem.h"
#include "save/CharacterDefaults.h"
#include "save/CharacterKeys.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "shops/info/UIInfoNavBar.h"
#include "shops/powers/UIPowerNotices.h"
#include "shops/weapons/UIItemInventory.h"
#include "shops/weapons/UIItemSocket.h"
#include "shops/weapons/UIWeaponShop.h"
#include "ui/input/GamepadInputManagerMap.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/screens/UIButtonSimpleRaw.h"
#include "ui/screens/UIMapMessages.h"
#include "ui/screens/UITransitionElement.h"

namespace game {

namespace {
// Builds the list of a character's weapons, equips the one that is clicked, and moves gems between
// its sockets and the item inventory. UpdatePlayer rebuilds the list from the save and passes the
// equipped entry to UIWeaponClicked, which stores the choice and lets RefreshInfo fill the labels
// and sockets. A click on a filled socket takes the gem out, while an empty one opens the
// inventory, whose tile click arrives in UIItemClicked. Both paths go through ApplyWeapon, which
// turns the sockets' gems back into the record in currentWeapon, the list entry and the save.
// currentSocket names the socket being worked on and must be set before a gem is moved.
void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->SetText(text);
}

// Without a save the sockets count as disabled.
bool SocketsEnabled() {
    SaveControl* save = SaveControl::instance();
    return save && CharacterKeys::GetWeaponSocketsEnabled(*save);
}

bool PadOn() {
    GamepadInputManagerMap* pad = GamepadInputManagerMap::instance();
    return pad && pad->gamepadInputEnabled;
}

UIItemInventory* Inventory() {
    return UIItemInventory::instance();
}

bool InventoryOpen() {
    UIItemInventory* inventory = Inventory();
    return inventory && inventory->isActivated();
}

// The id comes from the object's name without its clone suffix, so a loaded gem yields the same
// key that itemIDs and the inventory counts use.
std::string GemId(const CraftedGem& gem) {
    return engine::WithoutCloneSuffix(gem.gameObject()->name);
}
}  // namespace

// ---- One list entry ----

void UIWeapon::Awake() {
    if (UIButtonSimpleRaw* b = button.get()) b->clickEvents.Add(this, &UIWeapon::Clicked);
}

// On a null record or a template that cannot be loaded this returns before anything is stored, so
// hasInfo stays false on a fresh entry and UpdatePlayer will not match it to the equipped weapon.
void UIWeapon::SetContent(const WeaponInfo* info) {
    if (!info) {
        engine::Log::Warning("Couldn't find info for weapon. This is a big problem.");
        return;
    }
    const Weapon* tpl = nullptr;
    // The name becomes part of a template path, so only a plain name is passed to the loader; any
    // other name ends in the error below.
    if (engine::IsPlainName(info->weaponName))
        if (engine::SceneObject* object = engine::TemplateLoader::Load(
                std::string(CharacterDefaults::kWeaponFolder) + info->weaponName))
            tpl = object->GetComponent<Weapon>();
    if (!tpl) {
        engine::Log::Error("could not load weapon : {}", info->weaponName);
        return;
    }
    if (engine::Image* i = weapon.get()) i->gameObject()->SetActive(true);
    if (engine::Image* i = background.get()) i->gameObject()->SetActive(true);
    weaponName = tpl->GetLocalizedName();
    // The cast is needed because tpl is a pointer to const, while the description is fetched
    // through a non-const pointer.
    weaponDescription = const_cast<Weapon*>(tpl)->GetWeaponDescription();
    weaponSprite = WeaponSprite(*tpl);
    weaponRange = tpl->weaponRange;
    weaponInfo = *info;
    // A starting weapon's record may name the weapon only; its sockets are the template's.
    weaponInfo.numItemSlots = tpl->numItemSlots;
    hasInfo = true;
    weaponDamage = tpl->baseAttackStength;
    weaponMaxDamage = tpl->maxDamage;
    ShowWeaponPicture(weapon.get(), weaponSprite);
    if (engine::Text* t = nameText.get()) t->SetText(weaponName);
}

// Changes the entry's look and flag only. Equipping is done by UIWeaponInfo::UIWeaponClicked,
// which calls this on each entry so that one at most stays selected.
void UIWeapon::Select(bool selected) {
    isSelected = selected;
    if (engine::Image* bg = background.get())
        bg->SetColor(selected ? colBackgroundSelected : colBackgroundPassive);
    if (engine::SceneObject* tick = selectedWeaponTick.get()) tick->SetActive(selected);
}

void UIWeapon::Clear() {
    weaponInfo = WeaponInfo{};
    hasInfo = false;
    weaponSprite.reset();
    if (engine::Image* i = weapon.get()) {
        i->SetSprite(nullptr);
        i->gameObject()->SetActive(false);
    }
    if (engine::Image* bg = background.get()) bg->gameObject()->SetActive(false);
    Select(false);
}

void UIWeapon::Clicked() {
    // The selected entry is already equipped, so a second click would only repeat the sound, the
    // save call and the analytics event.
    if (isSelected) return;
    if (UIWeaponInfo* tab = UIWeaponInfo::instance()) tab->UIWeaponClicked(this);
}

VQZ_COMPONENT(UIWeapon, engine::Component) {
    VQZ_FIELDS(r, weapon, background, selectedWeaponTick, button, nameText, colBackgroundSelected,
               colBackgroundPassive);
}

// ---- The tab ----

void UIWeaponInfo::Awake() {
    UITransition::Awake();
    RegisterInstance(this);
    if (UIButtonSimple* b = invisibleButtonOnWeapon.get())
        b->clickEvents.Add(this, &UIWeaponInfo::InvisibleButtonOnWeaponClicked);
    for (const auto& ref : itemSockets)
        if (UIItemSocket* socket = ref.get()) socket->onSocketClicked.Add(this, &UIWeaponInfo::SocketClicked);
    // The reference entry is only a pattern for copies. It is hidden here, and UpdatePlayer
    // switches each copy on after filling it.
    if (engine::SceneObject* reference = referenceWeapon.get()) reference->SetActive(false);
}

UITransitionCharacterSwitcher* UIWeaponInfo::Switcher() const {
    return UITransitionCharacterSwitcher::instance();
}

// Falls back to Rose when there is no switcher, which matches UpdatePlayer treating the character
// as known in that case.
PlayerType UIWeaponInfo::CurrentPlayer() const {
    const UITransitionCharacterSwitcher* s = Switcher();
    return s ? s->currentPlayerType : PlayerType::Rose;
}

void UIWeaponInfo::Activate() {
    isDoingCraftingTutorial = false;
    UpdatePlayer();
    UITransition::Activate();
    if (UITransitionCharacterSwitcher* switcher = Switcher()) {
        // Removing first keeps a repeated Activate, without a Deactivate between, from subscribing
        // the handler twice and rebuilding the list twice for each change.
        switcher->onCharacterPicked.Remove(this, &UIWeaponInfo::CharacterChanged);
        switcher->onCharacterPicked.Add(this, &UIWeaponInfo::CharacterChanged);
    }
    if (UIItemInventory* inventory = Inventory()) inventory->GetCraftedItems();
    TakeGamepadFocus();
}

// Differs from Activate in order: the switcher enters its tutorial state before UpdatePlayer runs,
// because UpdatePlayer reads the character from the switcher. The flag set first makes
// EnterGemsMode open the inventory in its tutorial form.
void UIWeaponInfo::ActivateForGemsTutorial() {
    isDoingCraftingTutorial = true;
    UITransition::Activate();
    UITransitionCharacterSwitcher* switcher = Switcher();
    if (switcher) {
        switcher->ActivateForGemTutorial();
        switcher->onCharacterPicked.Remove(this, &UIWeaponInfo::CharacterChanged);
        switcher->onCharacterPicked.Add(this, &UIWeaponInfo::CharacterChanged);
    }
    UpdatePlayer();
    if (UIInfoNavBar* bar = UIInfoNavBar::instance()) bar->ActivateForGemsTutorial();
    if (UIItemInventory* inventory = Inventory()) inventory->GetCraftedItems();
    TakeGamepadFocus();
}

void UIWeaponInfo::Deactivate() {
    // Read before the base call, since the save below depends on the state the tab had on entry.
    const bool wasOpen = isActivated();
    UITransition::Deactivate();
    // LeaveGemsMode saves by itself, so the other branch saves only when gems mode was not open
    // and the tab really was.
    if (InventoryOpen())
        LeaveGemsMode();
    else if (UIItemInventory* inventory = Inventory(); inventory && wasOpen)
        inventory->SaveWithCraftedItems();
    if (UITransitionCharacterSwitcher* switcher = Switcher())
        switcher->onCharacterPicked.Remove(this, &UIWeaponInfo::CharacterChanged);
    // This has to come last: LeaveGemsMode takes the gamepad focus again, and the closed tab would
    // otherwise keep reacting to the pad.
    LoseGamepadFocus();
}

void UIWeaponInfo::CharacterChanged(PlayerType) {
    UpdatePlayer();
}

// Rebuilds everything that depends on the character. A known character with stats gets a new list
// and returns early; an unknown one, a missing save or missing stats fall through to the
// unavailable screen at the end.
void UIWeaponInfo::UpdatePlayer() {
    const UITransitionCharacterSwitcher* switcher = Switcher();
    const bool known = !switcher || switcher->characterIsKnown;
    const PlayerType player = CurrentPlayer();
    SaveControl* save = SaveControl::instance();
    UITransitionUnavailable* unavailable = UITransitionUnavailable::instance();
    if (known && save) {
        if (unavailable && unavailable->isActivated()) unavailable->Deactivate();
        const auto weapons = CharacterKeys::GetWeapons(*save, player);
        const auto stats = CharacterKeys::LoadPlayerStats(*save, player);
        if (stats) {
            for (auto it = uiWeapons.rbegin(); it != uiWeapons.rend(); ++it)
                if (UIWeapon* entry = it->get()) engine::Destroy(entry->gameObject());
            // The references are dropped together with the destroyed entries, so that the searches
            // below see only the new ones.
            uiWeapons.clear();
            engine::SceneObject* reference = referenceWeapon.get();
            engine::SceneObject* root = weaponInventoryRoot.get();
            if (weapons && reference) {
                for (size_t i = 0; i < weapons->size(); ++i) {
                    engine::SceneObject* copy =
                        engine::Instantiate(reference, root ? root : reference->parent());
                    UIWeapon* entry = copy ? copy->GetComponent<UIWeapon>() : nullptr;
                    if (!entry) continue;
                    // Entries are stacked downwards by index: with a spacing of 40 the first stays
                    // at the reference position and the third sits 80 below it.
                    copy->transform().SetLocalPosition(
                        reference->transform().localPosition() +
                        engine::Vec3{0, -entrySpacing * static_cast<float>(i), 0});
                    entry->SetContent(&(*weapons)[i]);
                    entry->Select(false);
                    copy->SetActive(true);
                    uiWeapons.emplace_back(entry);
                }
            }
            // The new entries fade with the tab: gather its graphics again, in the tab's present state.
            RebuildRenderReferences();
            SetGraphicsEnabled(isActivated());
            // A missing record is logged but does not end the rebuild. When the list does hold the
            // equipped weapon, RefreshInfo sets currentWeapon again from that entry.
            if (auto equipped = CharacterKeys::GetWeaponInfoFor(*save, player, stats->weaponName))
                currentWeapon = *equipped;
            else
                engine::Log::Error(
                    "Trying to load the equipped weapon: {}, but it's not found in this Players list of "
                    "weapons! "
                    "Do you need to call SaveControll.SetEquippedWeapon() first? ",
                    stats->weaponName);
            UIWeapon* equippedEntry = nullptr;
            // Entries without content are skipped, as their weaponInfo is still the default record
            // and says nothing about a weapon.
            for (size_t i = 0; i < uiWeapons.size(); ++i)
                if (UIWeapon* entry = uiWeapons[i].get();
                    entry && entry->hasInfo && entry->weaponInfo.weaponName == stats->weaponName) {
                    equippedEntry = entry;
                    currentSelectedWeaponIndex = static_cast<int>(i);
                    break;
                }
            if (!equippedEntry) {
                engine::Log::Error(
                    "Couldn't make link between player weapons and current weapon? This is a big problem, "
                    "investigate.");
                return;
            }
            // Goes through the same path as a click, so the selection, the labels and the sockets
            // agree from the start. It calls the tab directly, past the isSelected test in
            // UIWeapon::Clicked.
            UIWeaponClicked(equippedEntry);
            // Gems mode belonged to the previous character's weapon, so it ends once the new
            // weapon is in place.
            if (InventoryOpen()) LeaveGemsMode();
            engine::Analytics::Send("mapInfoWeapons",
                                    {{"player", engine::EnumName(player)}, {"known", "True"}});
            return;
        }
        engine::Log::Warning("No PlayerInfo for {}", engine::EnumName(player));
    } else if (!known) {
        if (UIInfoNavBar* bar = UIInfoNavBar::instance(); bar && bar->isActivated()) bar->Deactivate();
    }
    if (unavailable && !unavailable->isActivated()) unavailable->Activate();
    if (InventoryOpen()) LeaveGemsMode();
}

// Selecting and equipping are one act here: the clicked entry is highlighted, written to the save
// as the player's equipped weapon and shown. UpdatePlayer, the list entries and the up and down
// keys all end up here.
void UIWeaponInfo::UIWeaponClicked(UIWeapon* entry) {
    if (!entry) return;
    engine::Audio::PlaySound("Button Press Affirmative");
    for (size_t i = 0; i < uiWeapons.size(); ++i)
        if (UIWeapon* e = uiWeapons[i].get()) {
            e->Select(e == entry);
            // The index follows the entry that was clicked, so KeyUp and KeyDown continue from a
            // mouse choice as well.
            if (e == entry) currentSelectedWeaponIndex = static_cast<int>(i);
        }
    if (SaveControl* save = SaveControl::instance())
        CharacterKeys::SetEquippedWeapon(*save, CurrentPlayer(), entry->weaponInfo.weaponName, true);
    RefreshInfo(entry);
    engine::Analytics::Send("mapInfoWeaponEquip", {{"player", engine::EnumName(CurrentPlayer())},
                                                   {"weapon", entry->weaponInfo.weaponName}});
}

void UIWeaponInfo::RefreshInfo(UIWeapon* entry) {
    if (!entry) return;
    // Must be set before SelectSlotIfAppropriate below, which reads the number of slots from
    // currentWeapon.
    currentWeapon = entry->weaponInfo;
    SetLabel(weaponNameLabel, entry->weaponName);
    SetLabel(weaponDescriptionLabel, entry->weaponDescription);
    SetLabel(weaponBaseDamageLabel, std::to_string(entry->weaponDamage));
    // Rounded down to whole units, so a range of 2.75 is shown as 2.
    SetLabel(weaponRangeLabel, std::to_string(static_cast<int>(std::floor(entry->weaponRange))));
    ShowWeaponPicture(weaponImage.get(), entry->weaponSprite);
    PopulateGemEffectsSummary(&entry->weaponInfo);
    if (engine::Text* heading = itemSocketsLabel.get())
        heading->gameObject()->SetActive(entry->weaponInfo.numItemSlots > 0 && SocketsEnabled());
    SetLabel(weaponMaxDamageLabel, std::to_string(entry->weaponMaxDamage));
    // With the pad on, the indicator starts at the first socket, or is hidden when the weapon has
    // no slots, as 0 < 0 fails.
    SelectSlotIfAppropriate(0);
}

// A line beyond the list is ignored, so callers may pass a socket index even if there are fewer
// lines than sockets. The filled flag chooses between white and the paler no-gem colour set for
// the tab.
void UIWeaponInfo::ShowLine(size_t line, const std::string& text, bool filled) {
    if (line >= weaponGemEffects.size()) return;
    if (engine::Text* t = weaponGemEffects[line].get()) {
        t->SetText(text);
        t->SetColor(filled ? engine::Color::white() : noGemTextColour);
    }
}

// Turns a weapon record into the state of the sockets. Lines and backgrounds are first put back to
// the no-gem look, so nothing of the weapon shown before remains, even for a null record.
void UIWeaponInfo::PopulateGemEffectsSummary(const WeaponInfo* record) {
    const std::string none = engine::Localization::Get("UI/NoGemAssigned");
    for (size_t i = 0; i < weaponGemEffects.size(); ++i) ShowLine(i, none, false);
    for (const auto& ref : weaponGemEffectBackgrounds)
        if (engine::Image* bg = ref.get()) bg->gameObject()->SetActive(false);
    if (!record) return;
    if (!SocketsEnabled()) {
        // With sockets disabled, each one takes the no-slot look, which also locks it and drops
        // its gem reference. The record keeps its gem ids.
        for (const auto& ref : itemSockets)
            if (UIItemSocket* socket = ref.get()) socket->ShowAsEmptyOrNull(false);
        UpdateEffectText();
        return;
    }
    for (size_t i = 0; i < itemSockets.size(); ++i) {
        UIItemSocket* socket = itemSockets[i].get();
        if (!socket) continue;
        // With two slots and three sockets, indexes 0 and 1 exist and 2 gets the locked no-slot
        // look.
        const bool exists = static_cast<int>(i) < record->numItemSlots;
        if (exists && i < weaponGemEffectBackgrounds.size())
            if (engine::Image* bg = weaponGemEffectBackgrounds[i].get()) bg->gameObject()->SetActive(true);
        // The gem is loaded only if the slot exists, the record reaches that index and the id is a
        // plain name. Failing any of these, or if the load gives null, the socket is shown without
        // a gem.
        CraftedGem* gem = exists && i < record->itemIDs.size() && engine::IsPlainName(record->itemIDs[i])
                              ? CraftedGem::LoadCraftedGem(record->itemIDs[i])
                              : nullptr;
        if (gem) {
            socket->SetItem(gem, true);
            // SetItem does not touch the lock, so one left by an earlier weapon without this slot
            // has to be released here.
            socket->Lock(false);
            ShowLine(i, gem->GetLocalizedDescription(), true);
        } else {
            socket->ShowAsEmptyOrNull(exists);
        }
    }
    UpdateEffectText();
}

void UIWeaponInfo::UpdateEffectText() {
    // The lines list the socketed gems without gaps; the rest say that no gem is set.
    size_t line = 0;
    for (size_t i = 0; i < itemSockets.size() && i < weaponGemEffects.size(); ++i) {
        UIItemSocket* socket = itemSockets[i].get();
        if (!socket || socket->IsEmpty()) continue;
        ShowLine(line++, socket->GetItem()->GetLocalizedDescription(), true);
    }
    const std::string none = engine::Localization::Get("UI/NoGemAssigned");
    for (; line < weaponGemEffects.size(); ++line) ShowLine(line, none, false);
}

// The indicator is moved first because that also sets currentSocket, which RemoveCurrentGem works
// on. The socket's content then decides between taking a gem out and choosing one.
void UIWeaponInfo::SocketClicked(UIItemSocket* socket) {
    if (!socket) return;
    MoveSelectedSocketIndicator(socket);
    if (!socket->IsEmpty())
        RemoveCurrentGem();
    else
        EnterGemsMode();
}

void UIWeaponInfo::EnterGemsMode() {
    LoseGamepadFocus();
    if (UITransitionCharacterSwitcher* switcher = Switcher()) switcher->LoseGamepadFocus();
    // Forgets the socket so that UpdateGemsForCurrentWeapon can choose it anew from the index. For
    // a weapon without slots it stays unset, and a tile click then gives the no-slots message.
    currentSocket.Reset();
    if (UIItemInventory* inventory = Inventory()) {
        if (isDoingCraftingTutorial)
            inventory->ActivateForGemsTutorial();
        else
            inventory->ActivateForWeaponSockets();
    }
    // Runs after the inventory is opened and keeps the index chosen by the socket click, as long
    // as the weapon has that slot.
    UpdateGemsForCurrentWeapon();
}

// Closes the inventory and hides the indicator, then saves. Changes to the sockets must have gone
// through ApplyWeapon before this call, since that is what puts the gem list into the save.
void UIWeaponInfo::LeaveGemsMode() {
    UIItemInventory* inventory = Inventory();
    if (inventory && inventory->isActivated()) inventory->Deactivate();
    if (TriggerStandard* indicator = selectedSocketIndicator.get(); indicator && indicator->isActivated)
        indicator->Deactivate();
    if (inventory) inventory->SaveWithCraftedItems();
    // Gives back the focus that EnterGemsMode released, so the arrows move over sockets and
    // weapons again.
    TakeGamepadFocus();
    SelectSlotIfAppropriate(currentSelectedSocketIndex);
}

void UIWeaponInfo::SaveSocketing() {
    if (UIItemInventory* inventory = Inventory())
        inventory->SaveWithCraftedItems();
    else if (SaveControl* save = SaveControl::instance())
        save->Save();
}

// Takes the gem out of currentSocket and adds one to its count in the inventory. Does nothing if
// there is no current socket or it is empty.
void UIWeaponInfo::RemoveCurrentGem() {
    UIItemSocket* socket = currentSocket.get();
    CraftedGem* gem = socket ? socket->GetItem() : nullptr;
    if (!gem) return;
    // The id is read before Clear, which drops the socket's gem reference.
    const std::string id = GemId(*gem);
    // Only the picture is animated; itemRef is empty on return, so ApplyWeapon below already
    // leaves this gem out.
    socket->Clear(false);
    if (TriggerStandard* indicator = selectedSocketIndicator.get(); indicator && indicator->isActivated)
        indicator->Deactivate();
    // The weapon's new gem list is stored before the raised count is written, so that the one save holds
    // both: a quit between two saves would otherwise leave the gem in the socket and in the inventory.
    ApplyWeapon(currentWeapon);
    // The stored count and the number on the tile are separate and are raised together. Without an
    // inventory object the count is changed directly in the save.
    if (UIItemInventory* inventory = Inventory()) {
        inventory->IncrementCraftedItem(id);
        if (UIItem* tile = inventory->GetUIItemFor(id)) tile->Increment();
    } else if (SaveControl* save = SaveControl::instance()) {
        InventoryKeys::AddCraftedItem(*save, id, true);
    }
    SelectSlotIfAppropriate(currentSelectedSocketIndex);
}

void UIWeaponInfo::CancelGemRemoval() {
    if (TriggerStandard* indicator = selectedSocketIndicator.get()) indicator->Deactivate();
}

// Puts the tile's gem into currentSocket. The caller must have checked that the socket, the tile
// and its itemRef are set and that the inventory holds at least one such gem, because they are
// used here without a test. Storing the weapon record is left to the caller.
void UIWeaponInfo::InsertGem(UIItem* tile, bool replacing) {
    UIItemSocket* socket = currentSocket.get();
    CraftedGem* gem = tile->itemRef.get();
    UIItemInventory* inventory = Inventory();
    if (replacing) {
        // The gem that leaves the socket goes back to the inventory, never lost.
        if (CraftedGem* old = socket->GetItem()) {
            const std::string oldId = GemId(*old);
            if (inventory) {
                inventory->ReturnCraftedItem(oldId);
                if (UIItem* oldTile = inventory->GetUIItemFor(oldId)) oldTile->Increment();
            }
        }
    }
    // The new gem counts as socketed at once, and only its picture waits. The 0.25 s delay is the
    // same value that is passed to the move effect below.
    socket->SetItem(gem, false, 0.25f);
    tile->Decrement();
    if (inventory) {
        inventory->RemoveCraftedItem(GemId(*gem));
        // The effect starts from the tile's icon when it has one, else from the tile itself.
        engine::Vec3 from = tile->icon ? tile->icon->transform().position() : tile->transform().position();
        inventory->DoGemMoveEffect(tile->icon ? tile->icon->sprite() : nullptr, from,
                                   socket->transform().position(), 0.25f, replacing);
    }
    engine::Analytics::Send("gemInserted", {{"gem", gem->itemID}, {"weapon", currentWeapon.weaponName}});
    if (!replacing)
        if (TriggerStandard* fx = gemChangedOn.get()) {
            fx->transform().SetPosition(socket->transform().position());
            fx->Activate();
            // The flash marks the change and goes again, leaving the new gem in view.
            StartRoutine(FlashOff(gemChangedOn, 0.5f), "GemChangedOff");
        }
}

// Takes the reference by value, since the routine goes on after InsertGem has returned, and looks
// the object up again after the wait in case it is gone by then.
engine::Routine UIWeaponInfo::FlashOff(engine::Ref<TriggerStandard> flash, float seconds) {
    co_await engine::WaitSeconds{seconds};
    if (TriggerStandard* fx = flash.get()) fx->Deactivate();
}

// Checks the target socket first, then the tile, then the stock, and only then moves a gem. A
// missing or locked socket tells the player so; the other failures return without a message box.
void UIWeaponInfo::UIItemClicked(UIItem* tile) {
    UIItemSocket* socket = currentSocket.get();
    if (!socket || socket->GetIsLocked()) {
        if (UIMapMessages* box = UIMapMessages::instance())
            box->ShowMessage(engine::Localization::Get("Weapons/NoGemSlotsTitle"),
                             "\n" + engine::Localization::Get("Weapons/NoGemSlotsBody"), nullptr);
        return;
    }
    if (!tile || !tile->itemRef) {
        engine::Log::Warning("Clicked UIItem with no itemRef set. this shouldn't happen.");
        return;
    }
    UIItemInventory* inventory = Inventory();
    const std::string id = GemId(*tile->itemRef);
    if (!inventory || inventory->GetItemQuantity(id) == 0) return;
    if (socket->IsEmpty())
        InsertGem(tile, false);
    else if (GemId(*socket->GetItem()) != id)
        InsertGem(tile, true);
    // The record goes into the save data before LeaveGemsMode triggers the save; the other way
    // round, that save would miss the new gem.
    ApplyWeapon(currentWeapon);
    LeaveGemsMode();
}

// Rebuilds the gem list from what the sockets hold now, in socket order and without entries for
// empty ones: A, none, B becomes A, B. The sockets must therefore be changed before this is
// called.
void UIWeaponInfo::ApplyWeapon(const WeaponInfo& record) {
    // A copy is needed because callers pass currentWeapon itself, which is const here and is
    // assigned again below.
    WeaponInfo updated = record;
    updated.itemIDs.clear();
    for (const auto& ref : itemSockets)
        if (UIItemSocket* socket = ref.get(); socket && socket->GetItem())
            updated.itemIDs.push_back(GemId(*socket->GetItem()));
    currentWeapon = updated;
    if (SaveControl* save = SaveControl::instance())
        CharacterKeys::SetWeaponInfo(*save, CurrentPlayer(), updated, false);
    // The list entry keeps the same record, so that a later click shows the gems as they are now.
    for (const auto& ref : uiWeapons)
        if (UIWeapon* entry = ref.get(); entry && entry->weaponInfo.weaponName == updated.weaponName)
            entry->weaponInfo = updated;
    UpdateEffectText();
}

// While gems mode is open, a click on the weapon picture's button leaves it without touching any
// gem.
void UIWeaponInfo::InvisibleButtonOnWeaponClicked() {
    if (InventoryOpen()) LeaveGemsMode();
}

// Sets the target for gem moves as well as the visible marker. currentSocket changes even if there
// is no indicator object.
void UIWeaponInfo::MoveSelectedSocketIndicator(UIItemSocket* socket) {
    if (!socket) return;
    currentSocket = socket;
    if (TriggerStandard* indicator = selectedSocketIndicator.get()) {
        indicator->transform().SetPosition(socket->transform().position());
        indicator->Activate();
    }
    // Keeps the index in step when the socket came from a click, so the left and right keys go on
    // from there.
    for (size_t i = 0; i < itemSockets.size(); ++i)
        if (itemSockets[i].get() == socket) currentSelectedSocketIndex = static_cast<int>(i);
}

void UIWeaponInfo::MoveSelectedSocketIndicator(int index) {
    if (itemSockets.empty()) return;
    // The empty list is ruled out above, as clamp needs an upper bound that is not below the lower
    // one.
    index = std::clamp(index, 0, static_cast<int>(itemSockets.size()) - 1);
    MoveSelectedSocketIndicator(itemSockets[static_cast<size_t>(index)].get());
}

void UIWeaponInfo::UpdateGemsForCurrentWeapon() {
    if (currentWeapon.numItemSlots > 0) {
        // An index kept from a weapon with more slots is pulled back: index 2 on a weapon with one
        // slot becomes 0. The test for at least one slot keeps the upper bound from being -1.
        currentSelectedSocketIndex =
            std::clamp(currentSelectedSocketIndex, 0, currentWeapon.numItemSlots - 1);
        MoveSelectedSocketIndicator(currentSelectedSocketIndex);
    } else if (TriggerStandard* indicator = selectedSocketIndicator.get();
               indicator && indicator->isActivated) {
        indicator->Deactivate();
    }
}

// For gamepad play only; with a mouse no socket is marked until one is clicked. A slot the weapon
// lacks hides the indicator.
void UIWeaponInfo::SelectSlotIfAppropriate(int slot) {
    if (!PadOn()) return;
    if (slot < currentWeapon.numItemSlots)
        MoveSelectedSocketIndicator(slot);
    else if (TriggerStandard* indicator = selectedSocketIndicator.get(); indicator && indicator->isActivated)
        indicator->Deactivate();
}

// The first entry with the colour wins, and a colour without an entry gives white.
engine::Color UIWeaponInfo::GetTextCol(GemColour colour) const {
    for (const GemTextColour& entry : textColours)
        if (entry.gemColour == colour) return entry.textColour;
    return engine::Color::white();
}

void UIWeaponInfo::KeyLeft() {
    if (currentSelectedSocketIndex < 1) return;
    --currentSelectedSocketIndex;
    if (currentSelectedSocketIndex < currentWeapon.numItemSlots)
        MoveSelectedSocketIndicator(currentSelectedSocketIndex);
}

void UIWeaponInfo::KeyRight() {
    // The size is made signed before 1 is taken off, so an empty list gives -1 and the key does
    // nothing, where unsigned arithmetic would wrap round.
    if (currentSelectedSocketIndex >= static_cast<int>(itemSockets.size()) - 1) return;
    ++currentSelectedSocketIndex;
    if (currentSelectedSocketIndex < currentWeapon.numItemSlots)
        MoveSelectedSocketIndicator(currentSelectedSocketIndex);
}

void UIWeaponInfo::KeyUp() {
    // The second test guards against an index left from a longer list: index 5 with two weapons
    // would otherwise read element 4.
    if (currentSelectedWeaponIndex > 0 && currentSelectedWeaponIndex - 1 < static_cast<int>(uiWeapons.size()))
        UIWeaponClicked(uiWeapons[static_cast<size_t>(currentSelectedWeaponIndex - 1)].get());
}

void UIWeaponInfo::KeyDown() {
    // The last entry is the end; there is no wrap to the first. The signed size also keeps an
    // empty list out, as 0 < -1 is false.
    if (currentSelectedWeaponIndex < static_cast<int>(uiWeapons.size()) - 1)
        UIWeaponClicked(uiWeapons[static_cast<size_t>(currentSelectedWeaponIndex + 1)].get());
}

void UIWeaponInfo::KeySubmit() {
    // While a dialogue plays, the submit press must not also empty or open a socket behind it.
    if (const DialogueController2* dialogue = DialogueController2::instance();
        dialogue && dialogue->dialoguePlaying)
        return;
    if (UIItemSocket* socket = currentSocket.get()) SocketClicked(socket);
}

void UIWeaponInfo::TakeGamepadFocus() {
    // Dropping the handlers first makes this fit to call while the focus is already held, as
    // LeaveGemsMode may do; otherwise one press would move two steps.
    LoseGamepadFocus();
    if (GamepadInputManagerMap* pad = GamepadInputManagerMap::instance()) {
        pad->leftEvent.Add(this, &UIWeaponInfo::KeyLeft);
        pad->rightEvent.Add(this, &UIWeaponInfo::KeyRight);
        pad->upEvent.Add(this, &UIWeaponInfo::KeyUp);
        pad->downEvent.Add(this, &UIWeaponInfo::KeyDown);
        pad->submitEvent.Add(this, &UIWeaponInfo::KeySubmit);
    }
}

// Has to mirror TakeGamepadFocus: an event added there and not removed here would still reach the
// tab after it closes.
void UIWeaponInfo::LoseGamepadFocus() {
    if (GamepadInputManagerMap* pad = GamepadInputManagerMap::instance()) {
        pad->leftEvent.Remove(this, &UIWeaponInfo::KeyLeft);
        pad->rightEvent.Remove(this, &UIWeaponInfo::KeyRight);
        pad->upEvent.Remove(this, &UIWeaponInfo::KeyUp);
        pad->downEvent.Remove(this, &UIWeaponInfo::KeyDown);
        pad->submitEvent.Remove(this, &UIWeaponInfo::KeySubmit);
    }
}

VQZ_COMPONENT(UIWeaponInfo, UITransition) {
    // Working state such as uiWeapons, currentWeapon, currentSocket and the two selected indexes
    // is not in this list; UpdatePlayer and the clicks set it while the tab is in use.
    VQZ_FIELDS(r, referenceWeapon, weaponInventoryRoot, weaponNameLabel, weaponDescriptionLabel,
               weaponBaseDamageLabel, weaponRangeLabel, weaponMaxDamageLabel, itemSocketsLabel, weaponImage,
               itemSockets, weaponGemEffects, weaponGemEffectBackgrounds, selectedSocketIndicator,
               gemChangedOn, tutorialSocketsIndicator, tutorialClickAGemInfo, tutorialItemSocketInfo,
               invisibleButtonOnWeapon, entrySpacing, noGemTextColour);
}

VQZ_COMPONENT(UIWeaponInfoLegacy, UITransition) {}

}  // namespace game
