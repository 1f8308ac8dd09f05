// The refinery and sockets lesson, and the armoury lesson.
#include "campaign/graph/MapActivityShopTutorials.h"

#include "board/triggers/TriggerStandard.h"
#include "campaign/MapMissionSequence.h"
#include "campaign/graph/MapLessonSteps.h"
#include "campaign/hub/UIReplayMissions.h"
#include "campaign/hub/UITransitionCharacterSwitcher.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "save/CharacterKeys.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "shops/gems/UIGemCrafting2.h"
#include "shops/gems/UIRecipe.h"
#include "shops/info/UIInfoNavBar.h"
#include "shops/talents/UITalentTerminal.h"
#include "shops/talents/UITransitionPerks.h"
#include "shops/weapons/UIItemInventory.h"
#include "shops/weapons/UIWeaponInfo.h"
#include "shops/weapons/UIWeaponShop.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/screens/UITransitionElement.h"

namespace game {

namespace {

using Switcher = UITransitionCharacterSwitcher;

// Runs two guided lessons in the shops as routines that open a screen, talk, and wait for the
// player to act or close it. The screens are found through their instances and can vanish during a
// wait, so they are looked up again afterwards. The refinery lesson goes from crafting to the
// weapon tab and its sockets; the armoury lesson is a single visit. Both set the completion key
// and then evaluate the map.
template <typename Screen>
bool Open() {
    const Screen* screen = Screen::instance();
    return screen && screen->isActivated();
}

// Accepts null, so a tip missing from a screen is passed over. A trigger that is not active is not
// deactivated a second time.
void Show(TriggerStandard* trigger, bool on) {
    if (!trigger) return;
    if (on)
        trigger->Activate();
    else if (trigger->isActivated)
        trigger->Deactivate();
}

void Show(UITransitionElement* element, bool on) {
    if (!element) return;
    if (on)
        element->Activate();
    else
        element->Deactivate();
}

}  // namespace

// ---- MapActivityLocationGemCraftingTutorial ----

void MapActivityLocationGemCraftingTutorial::LaunchActivity() {
    MapActivityLocation::LaunchActivity();
    StartRoutine(RunTutorial(), "RunTutorial");
}

void MapActivityLocationGemCraftingTutorial::DebugSetComplete() {
    MapActivityLocation::DebugSetComplete();
    // A played lesson enables the sockets on its way; completing it by the debug command skips the
    // routine, so they are enabled here.
    if (SaveControl* save = SaveControl::instance()) CharacterKeys::SetWeaponSocketsEnabled(*save, true, false);
}

// The name is taken by value: the routine is suspended during the conversation and must own its
// text.
engine::Routine MapActivityLocationGemCraftingTutorial::Talk(std::string name) {
    co_await PlayTutorialConversationAndWait(std::move(name), customDialogueBackround, false);
}

engine::Routine MapActivityLocationGemCraftingTutorial::RunTutorial() {
    // Keeps the player from starting another activity on the map while the lesson runs.
    if (MapMissionSequence* sequence = MapSequence()) sequence->SetLocationButtonsEnabled(false);
    engine::Audio::TriggerPlaylistClip(music);
    co_await Talk(convoIntro);

    SaveControl* save = SaveControl::instance();
    // A lesson left half way starts again from here; its shards are a one-time gift all the same.
    if (save && !LessonGiftGiven(*save, this)) {
        InventoryKeys::AddGemShards(*save, GemColour::Red, kShardsGiven, false);
        SetLessonGiftGiven(*save, this);
        // Written once both the shards and the mark are in, so a lesson restarted after the game
        // closes finds the gift already given.
        save->Save();
    }
    UIGemCrafting2* refinery = UIGemCrafting2::instance();
    if (!refinery) {
        // Without the refinery the player could never finish; the lesson is passed rather than stalling.
        engine::Log::Error("MapActivityLocationGemCraftingTutorial '{}': the map has no refinery",
                           gameObject()->name);
        SetCompletionKey(true);
        if (MapMissionSequence* sequence = MapSequence()) sequence->EvaluateMap();
        co_return;
    }
    if (Switcher* switcher = Switcher::instance())
        switcher->ActivateSpecialCase(Switcher::SpecialCaseCharacter::GemCraftingTutorial,
                                      Switcher::CharacterBackground::Justice, PlayerType::Undefined);
    refinery->ActivateForTutorial();
    co_await engine::WaitSeconds{1.0f};

    // Leaving here does not set the completion key, so a lesson whose screen went away can be
    // started again.
    if (!(refinery = UIGemCrafting2::instance())) co_return;
    Show(refinery->tutorialTipZerididShards.get(), true);
    co_await Talk(convoCollectedShards);
    if (!(refinery = UIGemCrafting2::instance())) co_return;
    Show(refinery->tutorialRecipeMask.get(), false);
    Show(refinery->tutorialTipZerididShards.get(), false);
    co_await engine::WaitSeconds{0.75f};
    co_await Talk(convoRefinery);

    if (!(refinery = UIGemCrafting2::instance())) co_return;
    refinery->RefreshButtonRaycastAll();
    // Shared between the button's handler and the wait below, since the handler can outlive this
    // routine if the lesson is broken off.
    auto crafted = std::make_shared<bool>(false);
    UIGemCraftingResult2* result = UIGemCraftingResult2::instance();
    UIButtonSimple* ok = result ? result->okButton.get() : nullptr;
    engine::HandlerId okHandler = ok ? ok->clickEvents.Add([crafted] { *crafted = true; }) : 0;
    // With no button to click the flag is set at once; the wait below would otherwise never end.
    if (!ok) {
        engine::Log::Error("MapActivityLocationGemCraftingTutorial '{}': no refinery result to confirm",
                           gameObject()->name);
        *crafted = true;
    }
    // Refining is allowed only now that the handler is in place, so the confirming click cannot be
    // missed.
    refinery->tutorialRefineEnabled = true;
    engine::WaitUntil craftedAndConfirmed{[crafted] { return *crafted; }};
    co_await craftedAndConfirmed;
    if (UIGemCraftingResult2* now = UIGemCraftingResult2::instance(); now && now->okButton)
        now->okButton->clickEvents.Remove(okHandler);
    co_await engine::WaitSeconds{1.0f};
    // From here a missing refinery no longer ends the lesson: the crafting is done and the weapon
    // part does not need it.
    if ((refinery = UIGemCrafting2::instance())) refinery->TutorialComplete();

    // The player may move on from the refinery to another of these screens, so all four must be
    // closed. A screen the map does not have counts as closed.
    engine::WaitUntil shopsClosed{[] {
        return !Open<UITransitionPerks>() && !Open<UIReplayMissions>() && !Open<UITalentTerminal>() &&
               !Open<UIGemCrafting2>();
    }};
    co_await shopsClosed;

    // Doc and the sockets are made available before the weapon tab opens, because the next part
    // shows the sockets on Doc.
    if ((save = SaveControl::instance())) {
        save->SetPlayerIsKnownToUser(PlayerType::Doc, true, true);
        CharacterKeys::SetWeaponSocketsEnabled(*save, true, false);
    }
    UIWeaponInfo* weapons = UIWeaponInfo::instance();
    if (weapons) {
        weapons->ActivateForGemsTutorial();
        if (Switcher* switcher = Switcher::instance()) switcher->SwitchToPlayerColor(PlayerType::Doc);
        co_await engine::WaitSeconds{0.5f};
        co_await Talk(convoWeaponsUI);
        if ((weapons = UIWeaponInfo::instance())) {
            Show(weapons->tutorialSocketsIndicator.get(), true);
            Show(weapons->tutorialItemSocketInfo.get(), true);
        }
        // A weapon tab that has gone also ends the wait, as nobody could open the inventory from
        // it any more.
        engine::WaitUntil inventoryOpened{[] { return !UIWeaponInfo::instance() || Open<UIItemInventory>(); }};
        co_await inventoryOpened;
        if ((weapons = UIWeaponInfo::instance())) {
            Show(weapons->tutorialSocketsIndicator.get(), false);
            Show(weapons->tutorialItemSocketInfo.get(), false);
        }
        co_await engine::WaitSeconds{0.25f};
        if ((weapons = UIWeaponInfo::instance())) Show(weapons->tutorialClickAGemInfo.get(), true);
        // If the inventory was never opened, this is true at once and the lesson goes on.
        engine::WaitUntil inventoryClosed{[] { return !Open<UIItemInventory>(); }};
        co_await inventoryClosed;
        if ((weapons = UIWeaponInfo::instance())) Show(weapons->tutorialClickAGemInfo.get(), false);
        co_await engine::WaitSeconds{0.5f};
        co_await Talk(convoRemoveGems);
    } else {
        // A missing weapon tab costs the player only this part; the lesson still completes below.
        engine::Log::Error("MapActivityLocationGemCraftingTutorial '{}': the map has no weapon tab",
                           gameObject()->name);
    }

    // One lookup serves down to the activation below because there is no wait in between.
    Switcher* switcher = Switcher::instance();
    if (switcher) {
        // Back now leaves the weapon tab and the switcher for the map, whatever the refinery set it to do.
        switcher->ResetBackButtonAction();
        switcher->ShowBackButton();
    }
    if ((weapons = UIWeaponInfo::instance())) weapons->TutorialComplete();
    if (UIInfoNavBar* bar = UIInfoNavBar::instance()) {
        bar->disable = false;
        bar->ResetTutorialGemTutorial();
    }
    if (switcher) switcher->Activate(PlayerType::Doc, Switcher::CharacterBackground::General);
    // Set and saved while the switcher is still open, so quitting from there does not repeat the
    // lesson.
    SetCompletionKey(true);
    if ((save = SaveControl::instance())) save->Save();

    engine::WaitUntil switcherClosed{[] { return !Open<Switcher>(); }};
    co_await switcherClosed;
    // The map is evaluated only after the player has left the switcher, and the lesson's music
    // then gives way to the map's.
    if (MapMissionSequence* sequence = MapSequence()) sequence->EvaluateMap();
    engine::Audio::TriggerPlaylistClip("MenuMap");
    co_await engine::WaitSeconds{0.3f};
}

// ---- MapActivityLocationArmouryTutorial ----

void MapActivityLocationArmouryTutorial::LaunchActivity() {
    MapActivityLocation::LaunchActivity();
    StartRoutine(RunTutorial(), "RunTutorial");
}

engine::Routine MapActivityLocationArmouryTutorial::RunTutorial() {
    UIWeaponShop* shop = UIWeaponShop::instance();
    if (!shop) {
        engine::Log::Error("MapActivityLocationArmouryTutorial '{}': the map has no armoury", gameObject()->name);
        // Without an armoury the lesson ends just as a played one does, so the activities behind
        // it are not blocked.
        Finish();
        co_return;
    }
    shop->ActivateForTutorial();
    engine::WaitUntil shopShown{[] {
        const UIWeaponShop* s = UIWeaponShop::instance();
        // Waits for the shop to be fully on before the talk starts; a shop that has gone also ends
        // the wait.
        return !s || s->currentState() == UITransition::State::On;
    }};
    co_await shopShown;
    co_await engine::WaitSeconds{0.5f};
    co_await PlayTutorialConversationAndWait(tutorialConvo, nullptr, false);

    if (Switcher* switcher = Switcher::instance())
        if (UITransitionElement* back = switcher->backButtonTransition.get()) back->skipActivate = false;
    if ((shop = UIWeaponShop::instance())) shop->TutorialComplete();
    // Closing the shop is the player's last step; the unlock, the key and the evaluation wait for
    // it.
    engine::WaitUntil shopClosed{[] { return !Open<UIWeaponShop>(); }};
    co_await shopClosed;
    Finish();
}

void MapActivityLocationArmouryTutorial::Finish() {
    // The armoury opens for good only now: a lesson cut short leaves the hub without it and runs again.
    if (SaveControl* save = SaveControl::instance()) save->UnlockShopLocation(ShopType::Armoury, true);
    // The unlock and the key both come before the evaluation, which then sees the lesson as
    // complete and can go on to its children.
    SetCompletionKey(true);
    if (MapMissionSequence* sequence = MapSequence()) sequence->EvaluateMap();
}

VQZ_COMPONENT(MapActivityLocationGemCraftingTutorial, game::MapActivityLocation) {
    VQZ_FIELDS(r, convoIntro, convoRefinery, convoCollectedShards, convoWeaponsUI, convoRemoveGems,
               customDialogueBackround, music);
}

VQZ_COMPONENT(MapActivityLocationArmouryTutorial, game::MapActivityLocation) {
    VQZ_FIELDS(r, tutorialConvo);
}

}  // namespace game
