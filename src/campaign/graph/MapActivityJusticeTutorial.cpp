// The justice tutorials: Rose's starting powers, the guided loadout and the white flash of the engine room.
#include "campaign/graph/MapActivityJusticeTutorial.h"

#include "campaign/MapMissionSequence.h"
#include "campaign/graph/MapLessonSteps.h"
#include "campaign/hub/MapScreens.h"
#include "campaign/hub/UITransitionCharacterSwitcher.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "save/CharacterKeys.h"
#include "save/SaveControl.h"
#include "shops/powers/UIJusticeTerminal.h"
#include "shops/powers/UISelectPowers.h"

namespace game {

namespace {

// Looked up again after each wait instead of keeping the pointer, because the screen can be gone
// by the time the routine resumes.
UISelectPowers* Loadout() {
    return UISelectPowers::instance();
}

}  // namespace

// ---- MapActivityJusticeTutorial ----

std::string MapActivityJusticeTutorial::GetDialogueNameForPower(SpecialType school) {
    // A school without a case gives an empty name, and RunTutorial then plays no conversation for
    // it.
    switch (school) {
        case SpecialType::Health:
            return "Comic/Ch1/1.03.F";
        case SpecialType::Will:
            return "Comic/Ch1/1.03.G";
        case SpecialType::Melee:
            return "Chapter1-JusticeTutorialPowerMelee";
        case SpecialType::Ranged:
            return "Comic/Ch1/1.03.E";
        default:
            return "";
    }
}

// Any slot other than 0, 1 or 2 gives the last power; the callers in this file pass 0 to 3.
const std::string& MapActivityJusticeTutorial::InitialPower(int slot) const {
    switch (slot) {
        case 0:
            return roseInitialPower0;
        case 1:
            return roseInitialPower1;
        case 2:
            return roseInitialPower2;
        default:
            return roseInitialPower3;
    }
}

// Buys the starting powers whether or not the tutorial is done, but puts them into slots 0 to 3
// only once it is complete. Before that the slots are left alone, because the tutorial has the
// player fill them.
void MapActivityJusticeTutorial::EvaluateStatus() {
    SaveControl* save = SaveControl::instance();
    if (save) {
        // Repeated on every evaluation: buying an owned power and setting the same slot change nothing.
        for (int slot = 0; slot < 4; ++slot)
            if (!InitialPower(slot).empty())
                CharacterKeys::PurchaseSpecialPower(*save, PlayerType::Rose, InitialPower(slot), false);
        // The justice power goes into slot 4, outside the range of both loops here, and is set on
        // every evaluation.
        CharacterKeys::SetPlayerSpecialPower(*save, PlayerType::Rose, 4, kJusticePower, false);
    }
    if (!IsCompleted()) {
        // Only registers here; the children are not evaluated until the tutorial is complete.
        if (MapMissionSequence* sequence = MapSequence()) sequence->RegisterAutoActivity(this);
        return;
    }
    // Fills empty slots only, so the player's own choices survive. If slot 0 holds a chosen power
    // and slot 2 is empty, only slot 2 gets its initial power.
    if (save)
        for (int slot = 0; slot < 4; ++slot)
            if (CharacterKeys::GetPlayerSpecialPower(*save, PlayerType::Rose, slot).empty())
                CharacterKeys::SetPlayerSpecialPower(*save, PlayerType::Rose, slot, InitialPower(slot),
                                                     false);
    EvaluateChildren();
}

void MapActivityJusticeTutorial::LaunchActivity() {
    MapActivity::LaunchActivity();
    StartRoutine(RunTutorial(), "RunTutorial");
}

// The name is taken by value so that the text lives in the coroutine while it is suspended; a
// reference could outlive the caller's string.
engine::Routine MapActivityJusticeTutorial::PlayAndWait(std::string name, bool allowSkip) {
    co_await PlayTutorialConversationAndWait(std::move(name), nullptr, allowSkip, 0.5f);
}

// Runs the lesson in fixed steps: pick a melee power, change school, then fill every school, and
// finally close the screens. If the loadout disappears on the way, the routine returns without
// setting the completion key, so a later evaluation registers the tutorial again.
engine::Routine MapActivityJusticeTutorial::RunTutorial() {
    UIJusticeTerminal* terminal = UIJusticeTerminal::instance();
    UISelectPowers* loadout = Loadout();
    if (!terminal || !loadout) {
        // Without the screens the player could never finish; the tutorial is passed rather than stalling.
        engine::Log::Error("MapActivityJusticeTutorial '{}': the map has no justice terminal or loadout",
                           gameObject()->name);
        SetCompletionKey(true);
        if (MapMissionSequence* sequence = MapSequence()) sequence->EvaluateMap();
        co_return;
    }
    terminal->ActivateForTutorial();
    if (MapMissionSequence* sequence = MapSequence()) sequence->SetLocationButtonsEnabled(false);
    // A missing loadout also ends this wait, as it does the next two; otherwise the routine would
    // wait for a screen that no longer exists. The check after each wait tells the two cases
    // apart.
    engine::WaitUntil loadoutShown{
        [] { return !Loadout() || Loadout()->state != UITransition::State::TransitionOn; }};
    co_await loadoutShown;
    co_await PlayAndWait("Comic/Ch1/1.03.C2", false);

    if (!(loadout = Loadout())) co_return;
    if (UISelectPowersTip* tip = loadout->selectPowerTip.get()) tip->Activate(SpecialType::Melee);
    engine::WaitUntil meleePicked{[] { return !Loadout() || !Loadout()->roseCurrentPowers.melee.empty(); }};
    co_await meleePicked;
    if (!(loadout = Loadout())) co_return;
    if (UISelectPowersTip* tip = loadout->selectPowerTip.get()) tip->Deactivate();
    co_await PlayAndWait("Comic/Ch1/1.03.D", true);

    if (!(loadout = Loadout())) co_return;
    if (UITransitionElement* tip = loadout->selectCategoryTip.get()) tip->Activate();
    // The other schools are opened only after the melee pick and its conversation.
    loadout->SetCatergoriesEnabled(true);
    engine::WaitUntil schoolChanged{
        [] { return !Loadout() || Loadout()->currentPowerType() != SpecialType::Melee; }};
    co_await schoolChanged;
    if (!(loadout = Loadout())) co_return;
    if (UITransitionElement* tip = loadout->selectCategoryTip.get()) tip->Deactivate();
    if (UISelectPowersTip* tip = loadout->selectPowerTip.get()) tip->Activate(loadout->currentPowerType());

    // Starts at Melee although the player has just left it. The first pass therefore sees a
    // changed school, reads that school's power and sets the tips to match.
    SpecialType watched = SpecialType::Melee;
    std::string lastSeen = loadout->roseCurrentPowers.melee;
    while (true) {
        if (!(loadout = Loadout())) co_return;
        if (loadout->currentPowerType() != watched) {
            watched = loadout->currentPowerType();
            lastSeen = loadout->roseCurrentPowers.GetPower(watched);
            UITransitionElement* categoryTip = loadout->selectCategoryTip.get();
            UISelectPowersTip* powerTip = loadout->selectPowerTip.get();
            // An empty school points the player at its powers; a filled one points at the choice
            // of school.
            if (lastSeen.empty()) {
                if (categoryTip) categoryTip->Deactivate();
                if (powerTip) powerTip->Activate(watched);
            } else {
                if (categoryTip) categoryTip->Activate();
                if (powerTip) powerTip->Deactivate();
            }
        }
        // Compared after the switch above has refreshed lastSeen, so changing school alone doesn't
        // look like a pick. Going from melee with "A" to an empty school sets lastSeen to "";
        // picking "B" there then differs and counts as the first pick.
        const std::string now = loadout->roseCurrentPowers.GetPower(watched);
        if (now != lastSeen) {
            // Replacing "B" with "C" only updates lastSeen. Emptying the school and picking again
            // counts as a first pick once more and repeats its conversation.
            const bool first = lastSeen.empty();
            lastSeen = now;
            if (first) {
                if (UISelectPowersTip* tip = loadout->selectPowerTip.get()) tip->Deactivate();
                const std::string conversation = GetDialogueNameForPower(watched);
                if (!conversation.empty()) co_await PlayAndWait(conversation, true);
                // The conversation spans many frames, so the loadout must be fetched again before
                // its tip is used.
                if (!(loadout = Loadout())) co_return;
                if (UITransitionElement* tip = loadout->selectCategoryTip.get()) tip->Activate();
            }
        }
        // Checked last, so the school that fills the loadout still has its conversation.
        if (loadout->roseCurrentPowers.allCategoriesFilled()) break;
        co_await engine::NextFrame{};
    }

    loadout->ShowTips(false);
    co_await PlayAndWait("Comic/Ch1/1.03.H", true);
    if (UIJusticeTerminal* t = UIJusticeTerminal::instance()) t->TutorialComplete();
    // Waits until both the loadout and the character switcher are closed; a screen that doesn't
    // exist counts as closed.
    engine::WaitUntil screensClosed{[] {
        UITransitionCharacterSwitcher* switcher = UITransitionCharacterSwitcher::instance();
        return !(Loadout() && Loadout()->isActivated()) && !(switcher && switcher->isActivated());
    }};
    co_await screensClosed;
    // Set only after the screens are closed and before the evaluation, which would otherwise
    // register the tutorial again.
    SetCompletionKey(true);
    if (MapMissionSequence* sequence = MapSequence()) sequence->EvaluateMap();
}

// ---- MapActivityInsideJusticeEngine ----

void MapActivityInsideJusticeEngine::LaunchActivity() {
    MapActivity::LaunchActivity();
    StartRoutine(JusticeTutorial(), "JusticeTutorial");
}

engine::Routine MapActivityInsideJusticeEngine::JusticeTutorial() {
    // The flag is shared with the conversation's end, so it stays alive for as long as either side
    // still holds it.
    auto talked = std::make_shared<TutorialConversationDone>();
    PlayTutorialConversation(conversationName, conversationBackground, true, true, talked);
    engine::WaitUntil engineRoomTalked{[talked] { return talked->done; }};
    co_await engineRoomTalked;
    UITransitionWhiteFlash* flash = UITransitionWhiteFlash::instance();
    // Without an active flash this step is skipped, since no completion event could be counted on
    // to end the wait.
    if (flash && flash->gameObject()->activeInHierarchy()) {
        auto flashed = std::make_shared<TutorialConversationDone>();
        // The handler is assigned before Activate, so a completion can't be missed. Other
        // completion types, such as that of the later Deactivate, leave the flag alone.
        flash->completeEvents.Assign([flashed](UITransition::CompletionType type) {
            if (type == UITransition::CompletionType::CompletedActivate) flashed->done = true;
        });
        flash->Activate();
        engine::WaitUntil flashShown{[flashed] { return flashed->done; }};
        co_await flashShown;
        if ((flash = UITransitionWhiteFlash::instance())) flash->Deactivate();
    }
    TutorialComplete();
}

// The completion is stored before the map is evaluated, because IsCompleted reads it during that
// evaluation.
void MapActivityInsideJusticeEngine::TutorialComplete() {
    if (SaveControl* save = SaveControl::instance()) save->SetMapActivityComplete(this, true, true);
    if (MapMissionSequence* sequence = MapSequence()) sequence->EvaluateMap();
}

VQZ_COMPONENT(MapActivityJusticeTutorial, game::MapActivity) {
    VQZ_FIELDS(r, roseInitialPower0, roseInitialPower1, roseInitialPower2, roseInitialPower3);
}

VQZ_COMPONENT(MapActivityInsideJusticeEngine, game::MapActivity) {
    VQZ_FIELDS(r, conversationName, conversationBackground);
}

}  // namespace game
