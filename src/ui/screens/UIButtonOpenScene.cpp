// UIButtonOpenScene: the change of scene on a click.
#include "ui/screens/UIButtonOpenScene.h"

#include "engine/content/Reflection.h"
#include "engine/core/World.h"
#include "ui/SceneChange.h"

namespace game {

void UIButtonOpenScene::ButtonClicked() {
    // A click during a change of scene must not start a second one, not even directly.
    if (SceneChange::IsLoadingLevel()) return;
    if (SceneChange::Request(levelName, false)) return;
    if (engine::World* world = engine::World::CurrentOrNull()) world->LoadScene(levelName);
}

VQZ_COMPONENT(UIButtonOpenScene, UIButtonSimpleAnim) {
    VQZ_FIELDS(r, levelName);
}

}  // namespace game
