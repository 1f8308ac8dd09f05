// EnemyStatusTutorialControl: picks the help line's wording.
#include "hud/EnemyStatusTutorialControl.h"

#include "engine/content/Reflection.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "ui/input/InputTracker.h"

namespace game {

void EnemyStatusTutorialControl::Start() {
    if (engine::Text* text = tutorialText.get())
        text->SetText(engine::Localization::Get(InputTracker::supportsStrongPress() ? kStrongPressTerm
                                                                                    : kLongPressTerm));
}

VQZ_COMPONENT(EnemyStatusTutorialControl, engine::Component) {
    VQZ_FIELDS(r, tutorialText);
}

}  // namespace game
