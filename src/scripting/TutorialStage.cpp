// TutorialStage: found through the running level's session.
#include "scripting/TutorialStage.h"

#include "characters/LevelSession.h"

namespace game {

TutorialStage* TutorialStage::Current() {
    return dynamic_cast<TutorialStage*>(LevelSession::instance());
}

}  // namespace game
