// The armoury, its popups, the Weapons tab and the gem inventory from their templates, headless, over the
// power screens' fixture (switcher, tab bar, summary, stranger overlay) with gem sockets in use.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/content/JsonHelpers.h"
#include "save/ZQPlayerPrefs.h"
#include "shops/PowerScreensFixture.h"
#include "shops/weapons/UIItemInventory.h"
#include "shops/weapons/UIItemSocket.h"
#include "shops/weapons/UIWeaponInfo.h"
#include "shops/weapons/UIWeaponSell.h"
#include "shops/weapons/UIWeaponShop.h"
#include "shops/weapons/WeaponResourceControl.h"

namespace weapon_screens_test {

// Builds the armoury, its popups, the Weapons tab and the gem inventory for each test, then offers
// short ways to seed the save, open the armoury and read back what happened. Owned weapons and
// held gems go straight into the save through CharacterKeys and InventoryKeys, with no purchase
// played. Most checks ask the live tiles, the save or the recording audio device. Stored instead
// cuts a value out of the packed save text, so it sees a change only once that text has been
// written.
class WeaponScreensFixture : public power_screens_test::PowerScreensFixture {
protected:
    void SetUp() override {
        PowerScreensFixture::SetUp();
        // Sockets are switched on before any screen is made, so whatever a screen reads while it
        // is built or in its first step already finds them in use.
        game::CharacterKeys::SetWeaponSocketsEnabled(save(), true, false);
        armoury = Make<game::UIWeaponShop>("Prefabs/UI/WeaponShop");
        bought = Make<game::UIWeaponPurchased>("Prefabs/UI/WeaponPurchased");
        sell = Make<game::UIWeaponSell>("Prefabs/UI/WeaponSell");
        tab = Make<game::UIWeaponInfo>("Prefabs/UI/WeaponInfo");
        inventory = Make<game::UIItemInventory>("Prefabs/UI/ItemInventory");
        Step();
        // Events recorded while the screens were being set up are dropped, so a test counts only
        // its own.
        if (engine::Analytics::Recording()) engine::Analytics::Recording()->Clear();
    }

    // The names on the shown tiles, top to bottom.
    std::vector<std::string> ShownStock() const {
        std::vector<std::string> names;
        // The list can hold dead references, hidden tiles and tiles without a weapon; all three
        // are skipped.
        for (const auto& ref : armoury->weaponButtons)
            if (game::UIShopWeapon* tile = ref.get();
                tile && tile->gameObject()->activeInHierarchy() && tile->GetWeaponRef())
                names.push_back(tile->weaponRefName);
        return names;
    }
    // Unlike ShownStock, this also finds a tile that is hidden at the moment. Null when no tile
    // carries the weapon.
    game::UIShopWeapon* Tile(const std::string& name) const {
        for (const auto& ref : armoury->weaponButtons)
            if (game::UIShopWeapon* tile = ref.get();
                tile && tile->GetWeaponRef() && tile->weaponRefName == name)
                return tile;
        return nullptr;
    }
    static game::Weapon* Template(const std::string& name) {
        game::WeaponResourceControl resources;
        return resources.GetWeaponResource(name);
    }
    void OpenArmouryOn(game::PlayerType player) {
        armoury->Activate();
        // No pick is made for Rose: the armoury is expected to open on her.
        if (player != game::PlayerType::Rose) PickCharacter(player);
        Step(30);
    }
    void Own(game::PlayerType player, const std::string& weapon, int sockets,
             std::vector<std::string> gems = {}) {
        game::WeaponInfo info;
        info.weaponName = weapon;
        info.numItemSlots = sockets;
        info.itemIDs = std::move(gems);
        game::CharacterKeys::AddWeapon(save(), info, player);
    }
    int Count(const std::string& gem) {
        auto items = game::InventoryKeys::GetCraftedItemsInInventory(save());
        const int* count = items.Find(gem);
        return count ? *count : 0;
    }
    // The inventory is built from the list alone, without reading what the save already holds.
    void Hold(std::initializer_list<std::pair<const char*, int>> items, bool doSave = true) {
        game::InventoryKeys::CraftedItemInventory inventory;
        for (const auto& [gem, count] : items) inventory.Set(gem, count);
        game::InventoryKeys::SaveCraftedItems(save(), inventory, doSave);
    }
    // The marker keeps a weapon that is not owned apart from an owned one with empty sockets,
    // which gives an empty list.
    std::vector<std::string> Gems(game::PlayerType player, const std::string& weapon) {
        auto info = game::CharacterKeys::GetWeaponInfoFor(save(), player, weapon);
        return info ? info->itemIDs : std::vector<std::string>{"<not owned>"};
    }
    // Needs a world running on the recording device, as the cast is unchecked. `clip` may be any
    // part of the name, and the count covers every start still in the device's records, so compare
    // before and after to test one action.
    int Played(const std::string& clip) {
        auto& device = static_cast<engine::RecordingAudioDevice&>(engine::AudioSystem::Of(world()).device());
        int count = 0;
        for (const auto& record : device.records())
            if (record.kind == engine::RecordingAudioDevice::Record::Kind::Start &&
                record.clip.find(clip) != std::string::npos)
                ++count;
        return count;
    }
    // A value as the stored (packed) save holds it, after the frame's writes: "" when absent.
    std::string Stored(const std::string& masterKey, const std::string& key) {
        const std::string all = game::ZQPlayerPrefs::GetString(masterKey, "");
        const std::string head = key + "!";
        // A key counts only at the very start of the text or right after a "~", so asking for
        // "Gold" does not stop at "OldGold!5".
        size_t at = all.rfind(head, 0) == 0 ? 0 : all.find("~" + head);
        if (at == std::string::npos) return "";
        // Moves past the key to its value. In "a!1~b!22~c!3", key "b" is found at 3, its value
        // starts at 6 and the next "~" is at 8, which gives "22". For the last entry no "~"
        // follows and substr stops at the end of the text.
        at += at == 0 ? head.size() : head.size() + 1;
        return all.substr(at, all.find('~', at) - at);
    }
    std::string StoredString(const std::string& key) {
        return Stored(game::SaveControl::masterStringKey(), key);
    }

    game::UIWeaponShop* armoury = nullptr;
    game::UIWeaponPurchased* bought = nullptr;
    game::UIWeaponSell* sell = nullptr;
    game::UIWeaponInfo* tab = nullptr;
    game::UIItemInventory* inventory = nullptr;
};

}  // namespace weapon_screens_test
