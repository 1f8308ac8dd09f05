// CutsceneController: the run of a cutscene: steps, waits for taps or timers, the prompt and completion.
#include "dialogue/CutsceneController.h"

#include "dialogue/CutsceneElement.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "ui/screens/UITransition.h"

namespace game {

// Runs a cutscene as one routine that moves elementIndex through the configurations. Awake
// collects the panels and must come before Activate, which starts RunCutscene; that routine steps,
// waits until no panel is moving, waits for input or a timer, and steps again. The panels' own
// routines watch elementIndex and report back through isActive. Stepping past the last
// configuration fires CutsceneCompleteEvent and clears cutSceneActive, which ends the loop.
void CutsceneController::Awake() {
    if (!cutSceneGroup) cutSceneGroup = GetComponent<CutsceneGroup>();
    elements.clear();
    for (CutsceneElement* e : GetComponentsInChildren<CutsceneElement>()) {
        elements.emplace_back(e);
        e->Init(this);
    }
}

int CutsceneController::numberOfConfigurations() const {
    return cutSceneGroup ? cutSceneGroup->numberOfConfigurations : 1;
}

void CutsceneController::Activate() {
    StartRoutine(RunCutscene(), "RunCutscene");
}

void CutsceneController::GoToNextCutsceneConfig() {
    ++elementIndex;
    if (elementIndex < numberOfConfigurations()) {
        ConfigSettings settings =
            cutSceneGroup ? cutSceneGroup->GetConfigSettingsAtIndex(elementIndex) : ConfigSettings{};
        for (const auto& e : elements)
            if (e) e->Activate(elementIndex, settings);
        return;
    }
    if (disableRendersOnComplete)
        for (const auto& e : elements)
            if (e) e->SetGraphicsEnabled(false);
    // Listeners run while cutSceneActive is still true; it is cleared once they have returned.
    CutsceneCompleteEvent.Invoke();
    cutSceneActive = false;
}

bool CutsceneController::AllCurrentElementsComplete() const {
    // Past the last configuration no panel has anything left to reach, so a wait on this cannot
    // hang there.
    if (elementIndex >= numberOfConfigurations()) return true;
    for (const auto& e : elements)
        if (e && e->isActive()) return false;
    return true;
}

void CutsceneController::StartPromptIfDue() {
    // The default showContinueAtIndex of -1 matches no step, so no prompt is started.
    if (elementIndex == showContinueAtIndex && tapToContinue) StartRoutine(ShowTapPrompt(), "ShowTapPrompt");
}

engine::Routine CutsceneController::RunCutscene() {
    for (const auto& e : elements)
        if (e) e->SetGraphicsEnabled(true);
    elementIndex = 0;
    cutSceneActive = true;
    // The step raises the index before applying it, so the first configuration moved to is 1;
    // index 0 is the pose the panels took in Init. With 3 configurations the steps are 1, 2 and
    // then completion, and with 1 the cutscene completes right here.
    GoToNextCutsceneConfig();
    if (!cutSceneActive) co_return;
    StartPromptIfDue();
    while (true) {
        engine::WaitUntil arrived{[this] { return AllCurrentElementsComplete(); }};
        co_await arrived;
        const int count = numberOfConfigurations();
        bool automatic = false;
        float timer = 0.0f;
        if (cutSceneGroup && elementIndex < count) {
            // The timer comes from the configuration about to be entered, or from the last one
            // when there is no next. With 3 configurations, index 1 reads the settings of 2, and
            // index 2 reads its own.
            ConfigSettings s = cutSceneGroup->GetConfigSettingsAtIndex(
                elementIndex < count - 1 ? elementIndex + 1 : elementIndex);
            automatic = s.autoActivate;
            timer = s.autoActivateDelay;
        }
        while (true) {
            if (!cutSceneActive) {
                GoToNextCutsceneConfig();
                co_await engine::NextFrame{};
                co_return;
            }
            bool next = engine::Input::GetMouseButtonDown(0) || engine::Input::GetButtonDown("Submit");
            if (automatic) {
                // The countdown starts only after the panels have come to rest, and a tap can
                // still cut it short. A delay of 0 steps on the first pass.
                timer -= static_cast<float>(engine::Time::deltaTime());
                if (timer <= 0.0f) next = true;
            }
            co_await engine::NextFrame{};
            if (next) break;
        }
        GoToNextCutsceneConfig();
        co_await engine::NextFrame{};
        if (!cutSceneActive) co_return;
        StartPromptIfDue();
    }
}

engine::Routine CutsceneController::ShowTapPrompt() {
    co_await engine::WaitSeconds{4.0};
    // If the player stepped on during the four seconds, the prompt is not needed and never opens.
    if (elementIndex != showContinueAtIndex) co_return;
    if (UITransition* prompt = tapToContinue.get()) prompt->Activate();
    engine::WaitUntil moved{[this] { return elementIndex != showContinueAtIndex; }};
    co_await moved;
    if (UITransition* prompt = tapToContinue.get()) prompt->Deactivate();
}

VQZ_COMPONENT(CutsceneController, engine::Component) {
    VQZ_FIELDS(r, transitionTimeSeconds, disableRendersOnComplete, tapToContinue, showContinueAtIndex);
    r.Operation("Activate", &CutsceneController::Activate);
    r.Operation("Deactivate", &CutsceneController::Deactivate);
}

}  // namespace game
