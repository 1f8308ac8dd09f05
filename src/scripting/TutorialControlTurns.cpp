// TutorialControl: the turn loop's calls at level start and at each new round.
#include "level/LevelControl.h"
#include "level/TurnLoop.h"
#include "save/SaveControl.h"
#include "scripting/TutorialControl.h"

namespace game {

void TutorialControl::Init() {
    SaveControl* save = SaveControl::instance();
    LevelControl* level = nullptr;
    if (TurnLoop* loop = TurnLoop::instance()) level = loop->currLevelControl.get();
    liveHelpEnabled = save && save->LiveHelpEnabled() && !(level && level->neverAllowLiveHelp);
}

void TutorialControl::TurnBegins() {
    if (turnBeginsCalled) return;
    turnBeginsCalled = true;
    LevelControl* level = nullptr;
    if (TurnLoop* loop = TurnLoop::instance()) level = loop->currLevelControl.get();
    // The guided steps themselves arrive with the tutorial sequences; here the level's choice is taken.
    beganTutorial = level && !level->tutorialName.empty();
}

}  // namespace game
