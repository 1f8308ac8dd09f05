// The armoury and the Weapons tab in a real window under a private Xvfb: the armoury's tiles laid out apart
// with the equipped weapon's own background and each weapon's picture, and the tab's sockets showing a set
// gem, an empty socket and the no-slot mark of a socket the weapon lacks.
#include <gtest/gtest.h>

#include <cstdlib>

#include "campaign/hub/UITransitionCharacterSwitcher.h"
#include "engine/core/World.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Image.h"
#include "save/CharacterKeys.h"
#include "save/SaveControl.h"
#include "shops/info/UIInfoNavBar.h"
#include "shops/powers/UIPowerNotices.h"
#include "shops/weapons/UIItemInventory.h"
#include "shops/weapons/UIItemSocket.h"
#include "shops/weapons/UIWeaponInfo.h"
#include "shops/weapons/UIWeaponShop.h"
#include "window/ShopWindowTest.h"

using namespace engine;
using testing_support::CountPixels;
using testing_support::ScreenRectOf;
using testing_support::Shot;

namespace {

class ArmouryWindowTest : public testing_support::ShopWindowTest {
protected:
    static std::function<bool(Color32)> Near(Color32 want) {
        return [want](Color32 p) {
            return std::abs(p.r - want.r) < 16 && std::abs(p.g - want.g) < 16 && std::abs(p.b - want.b) < 16;
        };
    }
    static std::function<bool(Color32)> Near(Color c) { return Near(Color32::From(c)); }
};

TEST_F(ArmouryWindowTest, TheArmourysTilesAndTheWeaponTabsSocketsShow) {
    auto backend = testing_support::OpenWindow();
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    game::SaveControl* save = AddShopScene(world);
    game::CharacterKeys::SetWeaponSocketsEnabled(*save, true, false);
    game::WeaponInfo sabre;
    sabre.weaponName = "RoseRivetSabre";
    sabre.numItemSlots = 2;
    sabre.itemIDs = {"KineticBoost1"};
    game::CharacterKeys::AddWeapon(*save, sabre, game::PlayerType::Rose);
    auto* switcher = Make<game::UITransitionCharacterSwitcher>("Prefabs/UI/CharacterSwitcher");
    auto* armoury = Make<game::UIWeaponShop>("Prefabs/UI/WeaponShop");
    auto* tab = Make<game::UIWeaponInfo>("Prefabs/UI/WeaponInfo");
    Make<game::UIItemInventory>("Prefabs/UI/ItemInventory");
    Make<game::UIInfoNavBar>("Prefabs/UI/InfoNavBar");
    Make<game::UITransitionUnavailable>("Prefabs/UI/Unavailable");
    ASSERT_TRUE(switcher && armoury && tab);
    world.Run(2);

    armoury->Activate();
    world.Run(90);
    auto shot = Shot("armoury");
    ASSERT_TRUE(shot);
    game::UIShopWeapon* equipped = nullptr;
    game::UIShopWeapon* other = nullptr;
    for (const auto& ref : armoury->weaponButtons) {
        if (!ref->GetWeaponRef()) continue;
        if (ref->weaponRefName == "RoseAntiqueDotanuki") equipped = ref.get();
        if (ref->weaponRefName == "RoseHarbourMachete") other = ref.get();
    }
    ASSERT_TRUE(equipped && other);
    const Rect a = ScreenRectOf(equipped->gameObject(), "equipped tile");
    const Rect b = ScreenRectOf(other->gameObject(), "other tile");
    const bool apart =
        a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
    EXPECT_TRUE(apart) << "the grid lays the tiles apart";
    EXPECT_GT(CountPixels(*shot, a, Near(equipped->backgroundColorEquipped)), 2000)
        << "the equipped weapon's background";
    EXPECT_EQ(CountPixels(*shot, b, Near(equipped->backgroundColorEquipped)), 0);
    EXPECT_GT(CountPixels(*shot, b, Near(other->backgroundColorNormal)), 2000);
    // Each tile shows its weapon's own picture: the steel of the tile the weapon lies on, inside the
    // picture's frame.
    ASSERT_TRUE(other->weaponImage.get() && other->weaponImage->sprite());
    EXPECT_GT(CountPixels(*shot, ScreenRectOf(other->weaponImage->gameObject(), "weapon picture"),
                          Near(Color32{154, 163, 176, 255})),
              20);

    armoury->Deactivate();
    switcher->Activate(game::PlayerType::Rose,
                       game::UITransitionCharacterSwitcher::CharacterBackground::General);
    game::CharacterKeys::SetEquippedWeapon(*save, game::PlayerType::Rose, "RoseRivetSabre", false);
    tab->Activate();
    world.Run(90);
    shot = Shot("weapon-sockets");
    ASSERT_TRUE(shot);
    EXPECT_GT(CountPixels(*shot, ScreenRectOf(tab->weaponImage->gameObject(), "tab picture"),
                          Near(Color32{154, 163, 176, 255})),
              20)
        << "the equipped weapon's picture on its steel tile";
    // The gem icon's yellow in the first socket, the empty look in the second, the no-slot grey in the third.
    EXPECT_GT(CountPixels(*shot, ScreenRectOf(tab->itemSockets[0]->image->gameObject(), "gem"),
                          Near(Color32{240, 210, 70, 255})),
              100);
    EXPECT_EQ(CountPixels(*shot, ScreenRectOf(tab->itemSockets[1]->image->gameObject(), "empty"),
                          Near(Color32{240, 210, 70, 255})),
              0);
    EXPECT_GT(CountPixels(*shot, ScreenRectOf(tab->itemSockets[2]->image->gameObject(), "no slot"),
                          Near(tab->itemSockets[2]->noSlotColor)),
              20);
}

}  // namespace
