// CanvasGroup: alpha, interactability and raycast blocking for a whole UI subtree; groups nest unless one
// ignores its parents.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class SceneObject;

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    // False lets pointers pass through every graphic below to whatever lies under them.
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Product of the alphas of the enabled groups on the object and its ancestors (up to and including the
    // first that ignores its parents).
    static float AlphaOf(const SceneObject* object);
    static bool InteractableOf(const SceneObject* object);
    static bool BlocksRaycastsOf(const SceneObject* object);
};

}  // namespace engine
