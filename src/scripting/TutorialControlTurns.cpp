// TutorialControl: the turn loop's calls at level start and at each new round.
#include "board/BoardContext.h"
#include "save/SaveControl.h"
#include "scripting/TutorialControl.h"

namespace game {

void TutorialControl::Init() {
    SaveControl* save = SaveControl::instance();
    liveHelpEnabled = save && save->LiveHelpEnabled() && !BoardContext::Current().neverAllowLiveHelp;
}

void TutorialControl::TurnBegins() {
    if (turnBeginsCalled) return;
    turnBeginsCalled = true;
    // The guided steps themselves arrive with the tutorial sequences; here the level's choice is taken.
    beganTutorial = !BoardContext::Current().tutorialName.empty();
}

}  // namespace game
