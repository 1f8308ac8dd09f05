// UITransitionTitleMoviePlayer: the title's list of story cutscenes: the prologue always, every other one
// once it has been played in the current save; a choice replays that cutscene and comes back to the title.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace engine {
// The screen holds one button and one scene name per cutscene, and the same name serves to load
// the scene and to ask the save whether it has been played. The instance is registered while the
// component is enabled. Activate and Deactivate also take and give up the gamepad focus, and
// currentButton with currentlyScrolling carries the gamepad selection from one call to the next.
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace game {

class UIButtonSimple;

class UITransitionTitleMoviePlayer : public UITransition,
                                     public engine::SceneSingleton<UITransitionTitleMoviePlayer> {
public:
    engine::Ref<UIButtonSimple> PrologueButton, RoseIntroButton, WolfIntroButton, DocIntroButton,
        BeaconButton, FreezerButton, CoreExplosionButton, DepartureButton, RevolutionButton, RevelationButton,
        EndgameButton, JusticeButton;
    // These must match the names under which the save records played cutscenes, else a button
    // stays hidden.
    std::string PrologueScene = "CutScene-Ch1-Prologue", RoseIntroScene = "CutScene-Ch1-1-RoseIntro",
                WolfIntroScene = "CutScene-Ch1-2-WolfIntro", docIntroScene = "CutScene-Ch2-1-DocIntro",
                beaconScene = "CutScene-Ch2-2-Beacon", freezerBurnScene = "CutScene-Ch3-1-FreezerBurn",
                coreExplosionScene = "CutScene-Ch3-2-CoreExplosion",
                departureScene = "CutScene-Ch3-3-Departure", revolutionScene = "CutScene-Ch4-1-Revolution",
                revelationScene = "CutScene-Ch4-2-Revelation", endgameScene = "CutScene-Ch4-3-Endgame",
                justiceScene = "CutScene-Ch4-4-Justice";
    engine::Ref<UIButtonSimple> BackButton;
    // The area a button must lie in to count as visible; left empty, every button counts as
    // visible.
    engine::Ref<engine::RectTransform> visCheckRect;
    engine::Ref<engine::ScrollRect> scroller;
    engine::Ref<UIButtonSimple> currentButton;
    // True while ScrollRoutine runs; GamepadSelectButton then starts no second one.
    bool currentlyScrolling = false;

    static UITransitionTitleMoviePlayer* instance() {
        return engine::SceneSingleton<UITransitionTitleMoviePlayer>::instance();
    }
    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
    void Activate() override;
    void Deactivate() override;
    void TakeGamepadFocus() override;
    void LoseGamepadFocus() override;
    void HandleLoadMovie(const std::string& movieName);
    void RecordAnalytics(const std::string& sceneName);
    void GamepadSelectButton(UIButtonSimple* button);
    void HandleBack() { Deactivate(); }

private:
    // Takes a Ref, not a pointer, because the button may be destroyed between two frames of the
    // scroll.
    engine::Routine ScrollRoutine(engine::Ref<UIButtonSimple> button);
    bool IsVisible(UIButtonSimple* button) const;
};

}  // namespace game
