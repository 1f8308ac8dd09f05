// EnemyStatusTutorialControl: picks the help line's wording.
#include "hud/EnemyStatusTutorialControl.h"

#include "engine/content/Reflection.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "ui/input/InputTracker.h"
#include "ui/input/InputWording.h"

namespace game {

void EnemyStatusTutorialControl::Start() {
    engine::Text* text = tutorialText.get();
    if (!text) return;
    // With a mouse the panel opens by a right click or a held button, not by a finger.
    const char* term = !InputWording::TouchInUse()           ? kPointerTerm
                       : InputTracker::supportsStrongPress() ? kStrongPressTerm
                                                             : kLongPressTerm;
    text->SetText(engine::Localization::Get(term));
}

VQZ_COMPONENT(EnemyStatusTutorialControl, engine::Component) {
    VQZ_FIELDS(r, tutorialText);
}

}  // namespace game
