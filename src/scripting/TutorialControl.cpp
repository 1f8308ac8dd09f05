// TutorialControl: the director's registration beside its board-side path registry.
#include "scripting/TutorialControl.h"

#include "engine/content/Reflection.h"

namespace game {

void TutorialControl::OnEnable() {
    TutorialPathRegistry::OnEnable();
    engine::SceneSingleton<TutorialControl>::RegisterInstance(this);
}

void TutorialControl::OnDisable() {
    engine::SceneSingleton<TutorialControl>::ClearInstance(this);
    TutorialPathRegistry::OnDisable();
}

}  // namespace game

using game::TutorialControl;

VQZ_COMPONENT(TutorialControl, game::TutorialPathRegistry) {}
