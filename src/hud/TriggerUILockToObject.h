// TriggerUILockToObject: a trigger whose label follows a world object on the screen while it is shown;
// TriggerPrimaryObjective is the one that marks the level's primary objective, "PRIMARY" over "OBJECTIVE"
// unless given another text.
#pragma once

#include <string>

#include "board/triggers/TriggerStandard.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class TextMesh;
}  // namespace engine

namespace game {

class UILockToWorldTransform;

class TriggerUILockToObject : public TriggerStandard {
public:
    using TriggerStandard::Activate;
    using TriggerStandard::Deactivate;

    engine::Ref<UILockToWorldTransform> uiLockToWorldTransform;

    void Activate(engine::SceneObject* lockToThis, engine::Vec3 offset);
    void Activate(engine::SceneObject* lockToThis);
    // The label stops following, then the trigger's own deactivation.
    void Deactivate() override;
};

class TriggerPrimaryObjective : public TriggerUILockToObject {
public:
    engine::Ref<engine::TextMesh> textComponent;
    std::string defaultText = "PRIMARY\nOBJECTIVE";

    // Shows `overrideText`, or the default two lines when it is empty, over the object.
    void ActivateAndSetText(engine::SceneObject* lockToThis, engine::Vec3 offset,
                            const std::string& overrideText);
};

}  // namespace game
