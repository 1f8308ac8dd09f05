// The map's talent and gem screens from their templates, headless: the switcher, the message box, the
// talent screen with its reset popups, the talents tab with the tab bar and the stranger overlay, the
// refinery with its result popup, the gem meltdown over the gem inventory, over a fresh save with the four
// characters' defaults and the map gamepad.
#pragma once

#include <string>

#include "campaign/hub/MapShopScreens.h"
#include "campaign/hub/UITransitionCharacterSwitcher.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/Perk.h"
#include "items/PerkControl.h"
#include "items/Recipe.h"
#include "save/CharacterKeys.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "shops/MapScreensFixture.h"
#include "shops/gems/UIGemCrafting2.h"
#include "shops/gems/UIRecipe.h"
#include "shops/gems/UITransitionGemRefund.h"
#include "shops/info/UIInfoNavBar.h"
#include "shops/powers/UIPowerNotices.h"
#include "shops/talents/UIPerkSummary.h"
#include "shops/talents/UIResetPerks.h"
#include "shops/talents/UITalentTerminal.h"
#include "shops/talents/UITransitionPerks.h"
#include "shops/weapons/UIItemInventory.h"
#include "ui/input/GamepadInputManagerMap.h"
#include "ui/screens/UIButtonSimpleTintSwap.h"
#include "ui/screens/UIMapMessages.h"

namespace talent_gem_screens_test {

// Adds live talent and gem screens to the base fixture, so a derived test can change the save,
// work a screen and compare the two. Tokens, Shards, Held and Stats read the save anew on each
// call, which lets a test take the same figure before and after an action. Node and RowFor look
// inside the screens instead, and hand back the objects the player would use. A derived SetUp has
// to call this one before its own work, because the screen pointers are null until it has run.
class TalentGemScreensFixture : public map_screens_test::MapScreensFixture {
protected:
    void SetUp() override {
        // The base goes first because it makes the pad, the character defaults and the switcher,
        // so they exist before any screen is instantiated. Make reports a failed load with a
        // non-fatal check, so SetUp carries on with that pointer null.
        MapScreensFixture::SetUp();
        messages = Make<game::UIMapMessages>("Prefabs/UI/MessageBox");
        perks = Make<game::UITransitionPerks>("Prefabs/UI/Talents");
        reset = Make<game::UIResetPerks>("Prefabs/UI/ResetPerks");
        resetDone = Make<game::UIResetPerksDone>("Prefabs/UI/ResetPerksDone");
        terminal = Make<game::UITalentTerminal>("Prefabs/UI/TalentTerminal");
        bar = Make<game::UIInfoNavBar>("Prefabs/UI/InfoNavBar");
        summary = Make<game::UIPerkSummary>("Prefabs/UI/PerkSummary");
        unavailable = Make<game::UITransitionUnavailable>("Prefabs/UI/Unavailable");
        refinery = Make<game::UIGemCrafting2>("Prefabs/UI/Refinery");
        result = Make<game::UIGemCraftingResult2>("Prefabs/UI/RefineryResult");
        inventory = Make<game::UIItemInventory>("Prefabs/UI/ItemInventory");
        meltdown = Make<game::UITransitionGemRefund>("Prefabs/UI/GemMeltdown");
        confirm = Make<game::UITransitionGemRefundConfirm>("Prefabs/UI/GemMeltdownConfirm");
        melted = Make<game::UITransitionGemRefundResult>("Prefabs/UI/GemMeltdownResult");
        // The world steps before the recording is cleared, so events sent while the screens were
        // being set up are not found later by Event.
        Step();
        if (engine::Analytics::Recording()) engine::Analytics::Recording()->Clear();
    }

    int Tokens(game::PlayerType p) { return game::CharacterKeys::GetTokenCount(save(), p); }
    void SetTokens(game::PlayerType p, int n) { game::CharacterKeys::SetTokenCount(save(), p, n, false); }
    int Shards(game::GemColour c) { return game::InventoryKeys::GetGemShards(save(), c); }
    int Held(const std::string& id) {
        // This local copy maps item ids to counts and hides the fixture's inventory screen of the
        // same name. Find points into it, so the number is read out before the copy dies; an id
        // that was never added counts as 0.
        const auto inventory = game::InventoryKeys::GetCraftedItemsInInventory(save());
        const int* n = inventory.Find(id);
        return n ? *n : 0;
    }

    // The talent screen on a character, as the hub's talent button opens it.
    void OpenTalentsOn(game::PlayerType player) {
        // The switcher is turned before the talent screen is activated, so the character is
        // already chosen when the screen opens.
        switcher->Activate(player, game::UITransitionCharacterSwitcher::CharacterBackground::Solar);
        perks->Activate();
        Step(30);
    }
    // Null when the screen has no tree for the player, so tests should check the result before
    // using it.
    game::Perk* Node(game::PlayerType player, game::Perk::PerkType type, int level) {
        game::PerkControl* tree = perks->GetPerkControl(player);
        return tree ? tree->GetPerk(type, level) : nullptr;
    }
    // Returns a copy, so edits to it do not reach the save. Missing stats come back as a default
    // CharacterInfo, which a test cannot tell apart from stats that hold the default values.
    game::CharacterInfo Stats(game::PlayerType player) {
        return game::CharacterKeys::LoadPlayerStats(save(), player).value_or(game::CharacterInfo{});
    }
    // Takes the first row whose recipe makes the named gem, skipping empty references and rows
    // with no recipe yet. Unlike the power fixture's button lookups it does not ask whether the
    // row is active, so a hidden row can be returned.
    game::UIRecipe* RowFor(const std::string& gem) {
        for (const auto& ref : refinery->uiRecipes())
            if (game::UIRecipe* row = ref.get();
                row && row->recipeRef() && row->recipeRef()->gemResourceName == gem)
                return row;
        return nullptr;
    }

    // The fixture does not own these screens: they are components of the scene objects that Make
    // instantiated, and nothing here deletes them.
    game::UIMapMessages* messages = nullptr;
    game::UITransitionPerks* perks = nullptr;
    game::UIResetPerks* reset = nullptr;
    game::UIResetPerksDone* resetDone = nullptr;
    game::UITalentTerminal* terminal = nullptr;
    game::UIInfoNavBar* bar = nullptr;
    game::UIPerkSummary* summary = nullptr;
    game::UITransitionUnavailable* unavailable = nullptr;
    game::UIGemCrafting2* refinery = nullptr;
    game::UIGemCraftingResult2* result = nullptr;
    game::UIItemInventory* inventory = nullptr;
    game::UITransitionGemRefund* meltdown = nullptr;
    game::UITransitionGemRefundConfirm* confirm = nullptr;
    game::UITransitionGemRefundResult* melted = nullptr;
};

}  // namespace talent_gem_screens_test
