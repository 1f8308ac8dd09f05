// UITransitionTitleMoviePlayer: which cutscenes the title offers, and replaying one of them.
#include "frontend/UITransitionTitleMoviePlayer.h"

#include <utility>

#include "board/Utilities.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/services/Analytics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "level/SessionSettings.h"
#include "save/SaveControl.h"
#include "ui/SceneChange.h"
#include "ui/screens/UIButtonSimple.h"

namespace game {

namespace {
using Movie = std::pair<engine::Ref<UIButtonSimple> UITransitionTitleMoviePlayer::*,
                        std::string UITransitionTitleMoviePlayer::*>;
using P = UITransitionTitleMoviePlayer;
// One table pairs each cutscene button with the field that holds its scene name, and both Awake
// and Activate walk it, so a new cutscene needs one more row here besides its two fields. Awake
// wires the clicks, Activate decides at every opening which buttons show, and a click goes through
// HandleLoadMovie to the scene change. For the gamepad, GamepadSelectButton moves the highlight
// and starts ScrollRoutine when the chosen button lies outside the visible window.
const Movie kMovies[] = {
    {&P::PrologueButton, &P::PrologueScene},
    {&P::RoseIntroButton, &P::RoseIntroScene},
    {&P::WolfIntroButton, &P::WolfIntroScene},
    {&P::DocIntroButton, &P::docIntroScene},
    {&P::BeaconButton, &P::beaconScene},
    {&P::FreezerButton, &P::freezerBurnScene},
    {&P::CoreExplosionButton, &P::coreExplosionScene},
    {&P::DepartureButton, &P::departureScene},
    {&P::RevolutionButton, &P::revolutionScene},
    {&P::RevelationButton, &P::revelationScene},
    {&P::EndgameButton, &P::endgameScene},
    {&P::JusticeButton, &P::justiceScene},
};
}  // namespace

void UITransitionTitleMoviePlayer::Awake() {
    UITransition::Awake();
    for (const Movie& movie : kMovies) {
        UIButtonSimple* button = (this->*movie.first).get();
        if (!button) continue;
        // The name is copied into the click handler, so a scene field changed after Awake no
        // longer affects the click, while Activate reads the field afresh.
        std::string scene = this->*movie.second;
        button->clickEvents.Add(this, [this, scene] { HandleLoadMovie(scene); });
    }
    if (UIButtonSimple* back = BackButton.get())
        back->clickEvents.Add(this, &UITransitionTitleMoviePlayer::HandleBack);
}

void UITransitionTitleMoviePlayer::Activate() {
    SaveControl* save = SaveControl::instance();
    for (const Movie& movie : kMovies) {
        UIButtonSimple* button = (this->*movie.first).get();
        if (!button) continue;
        // Compares the member pointer, not the button, so the row is recognised wherever it stands
        // in the table.
        bool prologue = movie.first == &P::PrologueButton;
        // Without a save only the prologue is shown.
        button->gameObject()->SetActive(prologue ||
                                        (save && save->GetHasPlayedCutscene(this->*movie.second)));
    }
    // Every opening starts from the prologue, whatever was selected last time.
    currentButton = PrologueButton;
    UITransition::Activate();
    TakeGamepadFocus();
}

void UITransitionTitleMoviePlayer::Deactivate() {
    UITransition::Deactivate();
    LoseGamepadFocus();
}

void UITransitionTitleMoviePlayer::TakeGamepadFocus() {
    UITransition::TakeGamepadFocus();
}
void UITransitionTitleMoviePlayer::LoseGamepadFocus() {}

void UITransitionTitleMoviePlayer::HandleLoadMovie(const std::string& movieName) {
    if (SessionSettings* settings = SessionSettings::instance()) {
        // Set before the scene change is requested, since they say where the movie leads
        // afterwards: the demo build has its own start scene. Without session settings the movie
        // is still requested.
        settings->sceneToLoadAfterMovie = settings->demoBuild ? settings->demoBuildStartScene : "Start";
        settings->showSkipInMovie = true;
    }
    SceneChange::Request(movieName, false);
    Deactivate();
    RecordAnalytics(movieName);
}

void UITransitionTitleMoviePlayer::RecordAnalytics(const std::string& sceneName) {
    engine::Analytics::Send("titleMovie", {{"movie", sceneName}});
}

// With no window or no button there is nothing to measure, so the answer is true and no scrolling
// starts.
bool UITransitionTitleMoviePlayer::IsVisible(UIButtonSimple* button) const {
    engine::RectTransform* window = visCheckRect.get();
    return !window || !button || Utilities::IsObjectInRect(*button->gameObject(), *window);
}

// The old highlight goes before the new button is stored; null just clears the selection.
void UITransitionTitleMoviePlayer::GamepadSelectButton(UIButtonSimple* button) {
    if (UIButtonSimple* previous = currentButton.get()) previous->Hover(false);
    currentButton = button;
    if (!button) return;
    button->Hover(true);
    // The flag keeps two scroll routines from moving the same list at once.
    if (!IsVisible(button) && !currentlyScrolling) StartRoutine(ScrollRoutine(button), "ScrollRoutine");
}

engine::Routine UITransitionTitleMoviePlayer::ScrollRoutine(engine::Ref<UIButtonSimple> button) {
    currentlyScrolling = true;
    // Ends when the button shows, is gone, or after 100 frames, so a button that can never become
    // visible does not keep it running.
    for (int steps = 0; steps < 100 && button && !IsVisible(button.get()); ++steps) {
        engine::ScrollRect* scroll = scroller.get();
        engine::RectTransform* window = visCheckRect.get();
        if (!scroll || !window) break;
        // A button below the window's position lowers the scroll value, any other raises it. At
        // 0.02 s a frame the step is 5 * 0.02 = 0.1, so 0.5 becomes 0.4 for a lower button; the
        // clamp holds the result within 0 to 1.
        float direction = button->transform().position().y < window->transform().position().y ? -1.0f : 1.0f;
        float position = scroll->verticalNormalizedPosition() +
                         direction * 5.0f * static_cast<float>(engine::Time::deltaTime());
        scroll->SetVerticalNormalizedPosition(std::clamp(position, 0.0f, 1.0f));
        co_await engine::EndOfFrame{};
    }
    currentlyScrolling = false;
}

// The selection and the scrolling flag are run-time state and are not listed.
VQZ_COMPONENT(UITransitionTitleMoviePlayer, UITransition) {
    VQZ_FIELDS(r, PrologueButton, RoseIntroButton, WolfIntroButton, DocIntroButton, BeaconButton,
               FreezerButton, CoreExplosionButton, DepartureButton, RevolutionButton, RevelationButton,
               EndgameButton, JusticeButton, PrologueScene, RoseIntroScene, WolfIntroScene, docIntroScene,
               beaconScene, freezerBurnScene, coreExplosionScene, departureScene, revolutionScene,
               revelationScene, endgameScene, justiceScene, BackButton, visCheckRect, scroller);
    r.Operation("HandleBack", &UITransitionTitleMoviePlayer::HandleBack);
}

}  // namespace game
