// On the chapter-1 map, from a save holding a crafted gem, a player buys a weapon in the armoury, sets the
// gem into one of its sockets on the Weapons tab, wins the first level with the gem's bonus in the attack,
// then sells the weapon and finds the gem back in the gem inventory, all by pointer clicks.
#include <gtest/gtest.h>

#include "campaign/hub/UITransitionCharacterSwitcher.h"
#include "campaign/hub/UITransitionMapNavigation.h"
#include "characters/PlayerStateControl.h"
#include "combat/Weapon.h"
#include "e2e/BootIntroDriver.h"
#include "e2e/LevelSceneStart.h"
#include "e2e/LevelZeroDriver.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "items/CraftedGem.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "save/CharacterKeys.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "shops/info/UIInfoNavBar.h"
#include "shops/weapons/UIItemInventory.h"
#include "shops/weapons/UIItemSocket.h"
#include "shops/weapons/UIWeaponInfo.h"
#include "shops/weapons/UIWeaponSell.h"
#include "shops/weapons/UIWeaponShop.h"
#include "shops/weapons/WeaponResourceControl.h"
#include "support/GameWorldFixture.h"
#include "ui/screens/UIButtonOutlineColor.h"
#include "ui/screens/UIButtonSimpleTintSwap.h"
#include "ui/screens/UIMapMessages.h"

using namespace game;

namespace {

constexpr const char* kWeapon = "RoseRivetSabre";
constexpr const char* kGem = "KineticBoost1";

class ArmouryPlaythroughTest : public testing_support::GameWorldFixture {
protected:
    void Click(engine::SceneObject* object) {
        ASSERT_TRUE(object);
        ASSERT_TRUE(object->activeInHierarchy()) << object->name;
        pointer.Click(testing_support::BootIntroDriver::CentreOf(object));
        Step(2);
    }
    template <typename T>
    void Click(const engine::Ref<T>& component) {
        ASSERT_TRUE(component.get());
        Click(component->gameObject());
    }
    SaveControl& save() { return *SaveControl::instance(); }
    int Held(const std::string& gem) {
        auto items = InventoryKeys::GetCraftedItemsInInventory(save());
        const int* count = items.Find(gem);
        return count ? *count : 0;
    }
    // The map with its hub settled and no box over it.
    void OpenMap(bool firstVisit) {
        testing_support::BootIntroDriver::TakeTheTutorialLevels();
        ASSERT_TRUE(world().LoadScene("Map"));
        if (firstVisit) {
            ASSERT_TRUE(pointer.ClickThroughPages());
        } else {
            // After the first win the hub's chat and replay buttons fly in, then the next mission shows.
            ASSERT_TRUE(StepUntil(
                [] { return SaveControl::instance()->GetBool("Outskirts_ActivityCompleted_HubButtons"); },
                64 * 8));
            ASSERT_TRUE(StepUntil(
                [] { return testing_support::BootIntroDriver::LocationOf("Level1") != nullptr; }, 64 * 10));
            Step(64);
        }
        testing_support::LevelZeroDriver reader([this] { Step(); });
        bool settled = false;
        for (int frame = 0; frame < 64 * 20 && !settled; ++frame) {
            if (reader.ReadConversation()) continue;
            UIMapMessages* box = testing_support::BootIntroDriver::Box();
            if (!firstVisit && box && box->currentState() == UITransition::State::On) {
                pointer.Click(testing_support::BootIntroDriver::OkPoint());
                continue;
            }
            UITransitionMapNavigation* hub = UITransitionMapNavigation::instance();
            settled = (!firstVisit || testing_support::BootIntroDriver::LocationOf("Level0") != nullptr) &&
                      !(box && box->currentState() != UITransition::State::Off) && hub &&
                      hub->currentState() == UITransition::State::On && hub->clickTimerLeft() <= 0;
            Step();
        }
        ASSERT_TRUE(settled) << "the map's hub is up with nothing over it";
    }
    template <typename T>
    void WaitOn(T* screen) {
        ASSERT_TRUE(screen);
        ASSERT_TRUE(StepUntil([screen] { return screen->currentState() == UITransition::State::On; }, 120))
            << screen->gameObject()->name;
        Step(20);
    }
    UIShopWeapon* Tile(UIWeaponShop* armoury, const std::string& name) {
        for (const auto& ref : armoury->weaponButtons)
            if (UIShopWeapon* tile = ref.get(); tile && tile->GetWeaponRef() && tile->weaponRefName == name)
                return tile;
        return nullptr;
    }

    testing_support::BootIntroDriver pointer{[this] { Step(); }};
};

TEST_F(ArmouryPlaythroughTest, ABoughtWeaponCarriesItsSocketedGemIntoALevelAndSellingItGivesTheGemBack) {
    engine::LogCapture log;
    // A player who has read the chapter's intro, has the hub's shops and has crafted one gem.
    save().SetBool("Outskirts_ActivityCompleted_Intro", true);
    // The justice and armoury lessons after the first win are other tests' subject.
    save().SetBool("Outskirts_ActivityCompleted_JusticeTutorial", true);
    save().SetBool("Outskirts_ActivityCompleted_InsideJusticeEngine", true);
    save().SetBool("Outskirts_ActivityCompleted_ArmouryTutorial", true);
    save().UnlockShopLocation(ShopType::Armoury, false);
    save().UnlockShopLocation(ShopType::Info, false);
    CharacterKeys::SetWeaponSocketsEnabled(save(), true, false);
    InventoryKeys::CraftedItemInventory gems;
    gems.Set(kGem, 1);
    InventoryKeys::SaveCraftedItems(save(), gems, false);
    save().Save();
    OpenMap(true);
    if (HasFatalFailure()) return;
    const int price = WeaponResourceControl().GetWeaponResource(kWeapon)->cost;
    InventoryKeys::SetMoney(save(), price);

    // The hub's Armoury button: Rose's stock; the sabre is bought with the exact credits and equipped.
    UITransitionMapNavigation* hub = UITransitionMapNavigation::instance();
    hub->RefreshShopButtons();
    Click(hub->armouryButton);
    UIWeaponShop* armoury = UIWeaponShop::instance();
    WaitOn(armoury);
    if (HasFatalFailure()) return;
    UITransitionCharacterSwitcher* switcher = UITransitionCharacterSwitcher::instance();
    ASSERT_EQ(switcher->currentPlayerType, PlayerType::Rose);
    UIShopWeapon* tile = Tile(armoury, kWeapon);
    ASSERT_TRUE(tile);
    Click(tile->purchaseButton);
    EXPECT_EQ(InventoryKeys::GetMoney(save()), 0);
    UIWeaponPurchased* popup = UIWeaponPurchased::instance();
    WaitOn(popup);
    Click(popup->yesButton);
    EXPECT_EQ(CharacterKeys::GetEquippedWeapon(save(), PlayerType::Rose), kWeapon);
    Step(30);
    Click(switcher->backButton);
    Step(40);
    EXPECT_FALSE(armoury->isActivated());

    // The information hub's Weapons tab: the gem goes into the sabre's first socket.
    ASSERT_TRUE(StepUntil(
        [hub] { return hub->currentState() == UITransition::State::On && hub->clickTimerLeft() <= 0; },
        64 * 3));
    Click(hub->infoButton);
    UIInfoNavBar* bar = UIInfoNavBar::instance();
    WaitOn(bar);
    Click(bar->buttonWeapons);
    UIWeaponInfo* tab = UIWeaponInfo::instance();
    WaitOn(tab);
    if (HasFatalFailure()) return;
    ASSERT_EQ(tab->currentWeapon.weaponName, kWeapon);
    UIItemSocket* socket = tab->itemSockets[0].get();
    Click(socket->gameObject());
    UIItemInventory* inventory = UIItemInventory::instance();
    WaitOn(inventory);
    UIItem* gemTile = inventory->GetUIItemFor(kGem);
    ASSERT_TRUE(gemTile);
    EXPECT_EQ(gemTile->currentQuantity(), 1);
    Click(gemTile->gameObject());
    Step(60);
    EXPECT_FALSE(inventory->isActivated());
    EXPECT_EQ(Held(kGem), 0);
    EXPECT_EQ(CharacterKeys::GetWeaponInfoFor(save(), PlayerType::Rose, kWeapon)->itemIDs,
              std::vector<std::string>{kGem});
    Click(switcher->backButton);
    Step(40);

    // The first level: Rose fights with the sabre, whose gem raises her attack; the level is won.
    MasterControl* master = testing_support::StartLevel("Prefabs/LevelData/Level0", [this] { Step(); });
    ASSERT_TRUE(master);
    PlayerStateControl* rose = nullptr;
    for (const auto& c : master->characterTurnList)
        if (auto* p = dynamic_cast<PlayerStateControl*>(c.get()); p && p->playerType == PlayerType::Rose)
            rose = p;
    ASSERT_TRUE(rose && rose->weapon);
    Weapon* weapon = rose->weapon.get();
    EXPECT_EQ(engine::WithoutCloneSuffix(weapon->gameObject()->name), kWeapon);
    const int gemBonus = CraftedGem::LoadCraftedGem(kGem)->baseDamageBonus;
    ASSERT_GT(gemBonus, 0);
    EXPECT_EQ(weapon->GetWeaponAttackStrength(), weapon->baseAttackStength + gemBonus);
    const int expectedBase = weapon->baseAttackStength + gemBonus + rose->AttackStatBonus();
    // The base of Rose's attack score (weapon strength and stat bonus) when she strikes.
    int attackBase = -1;
    testing_support::LevelZeroDriver driver([this] { Step(); });
    int idleFrames = 0;
    for (int frame = 0; frame < 64 * 600 && !master->levelEnded(); ++frame) {
        if (driver.ReadConversation()) continue;
        PlayerStateControl* player = testing_support::LevelZeroDriver::WaitingPlayer();
        if (!player) {
            Step();
            continue;
        }
        const size_t before = driver.journal.size();
        if (driver.Act(player)) {
            idleFrames = 0;
            if (player == rose && attackBase < 0 && driver.journal.size() > before &&
                driver.journal.back().rfind("attack", 0) == 0) {
                int base = 0, bonus = 0;
                bool overcharge = false;
                rose->CalculateCurrentAttackStrength(base, bonus, overcharge);
                attackBase = base;
            }
        } else if (++idleFrames == 1) {
            engine::ScriptedInput::KeyTap(engine::KeyCode::E);
        }
        Step();
    }
    ASSERT_TRUE(master->levelEnded());
    ASSERT_EQ(master->currLevelControl->CheckLevelStatus(), LevelControl::LevelStatus::LevelCompleted);
    ASSERT_GE(attackBase, 0) << "Rose struck with the sabre";
    EXPECT_EQ(attackBase, expectedBase) << "the gem's bonus is in her attack";
    ASSERT_TRUE(StepUntil([this] { return save().GetLevelComplete("Level0"); }, 64 * 20));

    // Back on the map: the sabre is sold for its full price and the gem is back in the inventory.
    OpenMap(false);
    if (HasFatalFailure()) return;
    const int creditsBefore = InventoryKeys::GetMoney(save());
    hub = UITransitionMapNavigation::instance();
    hub->RefreshShopButtons();
    Click(hub->armouryButton);
    armoury = UIWeaponShop::instance();
    WaitOn(armoury);
    if (HasFatalFailure()) return;
    tile = Tile(armoury, kWeapon);
    ASSERT_TRUE(tile && tile->GetSellButtonEnabled());
    Click(tile->sellButton);
    UIWeaponSell* sale = UIWeaponSell::instance();
    WaitOn(sale);
    Click(sale->yesButton);
    EXPECT_EQ(InventoryKeys::GetMoney(save()), creditsBefore + price);
    EXPECT_EQ(CharacterKeys::GetEquippedWeapon(save(), PlayerType::Rose), "RoseAntiqueDotanuki");
    EXPECT_EQ(Held(kGem), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
