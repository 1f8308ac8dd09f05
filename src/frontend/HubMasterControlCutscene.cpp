// HubMasterControlCutscene: a cutscene scene's start, skip and continuation.
#include "frontend/HubMasterControlCutscene.h"

#include "dialogue/CutsceneController.h"
#include "engine/content/Reflection.h"
#include "engine/core/PlatformFlags.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "level/SessionSettings.h"
#include "save/SaveControl.h"
#include "ui/SceneChange.h"
#include "ui/screens/UIButtonSimpleAnim.h"

namespace game {

// Plays a cutscene scene and leads every way out of it through BeginGame: the skip button, the end
// of the cutscene and the "Cancel" button polled in Update. Start connects the first two before it
// activates the cutscene, so even an immediate completion is heard. BeginGame stores its
// destination in chosen, which also serves as the latch against a second scene change.
void HubMasterControlCutscene::Start() {
    SessionSettings* settings = SessionSettings::instance();
    bool profileSelected =
        !SaveControl::SelectedPlayerProfile.empty() || (settings && settings->playerProfileIsSelected);
    if (engine::PlatformFlags::isMobilePlatform() || profileSelected) {
        SaveControl* save = SaveControl::instance();
        std::string name = engine::World::Current().ActiveScene().name();
        // Written only the first time, so replaying a cutscene causes no further save.
        if (save && !save->GetHasPlayedCutscene(name)) {
            save->SetHasPlayedCutscene(name, true);
            save->Save();
        }
    }
    if (!cutsceneController)
        cutsceneController = engine::World::Current().FindObjectOfType<CutsceneController>();
    if (settings && settings->showSkipInMovie) {
        // The request holds for one cutscene: it is cleared as it is read, so a later one has to
        // ask again.
        settings->showSkipInMovie = false;
        if (UIButtonSimpleAnim* skip = skipIntroButton.get()) skip->gameObject()->SetActive(true);
    }
    if (UIButtonSimpleAnim* skip = skipIntroButton.get()) {
        // Removing before adding keeps a single subscription even if this handler was already
        // connected.
        skip->clickEvents.Remove(this, &HubMasterControlCutscene::BeginGame);
        skip->clickEvents.Add(this, &HubMasterControlCutscene::BeginGame);
    }
    if (CutsceneController* cutscene = cutsceneController.get()) {
        cutscene->CutsceneCompleteEvent.Remove(this, &HubMasterControlCutscene::BeginGame);
        cutscene->CutsceneCompleteEvent.Add(this, &HubMasterControlCutscene::BeginGame);
        if (AutoStart) cutscene->Activate();
    }
}

void HubMasterControlCutscene::Update() {
    if (!engine::Input::GetButtonDown("Cancel")) return;
    UIButtonSimpleAnim* skip = skipIntroButton.get();
    // A hidden skip button also blocks "Cancel", unless allowBackButtonEvenIfSkipIsHidden lifts
    // that.
    if ((skip && skip->gameObject()->activeInHierarchy()) || allowBackButtonEvenIfSkipIsHidden) BeginGame();
}

void HubMasterControlCutscene::BeginGame() {
    // A skip and a "Cancel" in one frame, or the completion after a skip, change scene once.
    if (!chosen.empty()) return;
    if (CutsceneController* cutscene = cutsceneController.get()) cutscene->Deactivate();
    SessionSettings* settings = SessionSettings::instance();
    if (settings && !settings->sceneToLoadAfterMovie.empty()) {
        // A destination left in the session settings wins over NextScene and is used once; it must
        // be copied before the clear below, or the next cutscene would inherit it.
        chosen = settings->sceneToLoadAfterMovie;
        settings->sceneToLoadAfterMovie.clear();
    } else {
        chosen = NextScene;
    }
    SceneChange::Request(chosen, false);
}

VQZ_COMPONENT(HubMasterControlCutscene, engine::Component) {
    VQZ_FIELDS(r, AutoStart, NextScene, skipIntroButton, allowBackButtonEvenIfSkipIsHidden,
               cutsceneController);
    r.Operation("BeginGame", &HubMasterControlCutscene::BeginGame);
}

}  // namespace game
