// LayoutRebuilder: runs the layout pass over a UI tree: sizes reported children first, then rectangles set
// parents first, the horizontal axis for the whole tree before the vertical one.
#pragma once

#include <vector>

namespace engine {

class Component;
class LayoutProvider;
class SceneObject;

class LayoutRebuilder {
public:
    static void RebuildTree(SceneObject& root);

    // A size reporter of the tree and the component it is.
    struct Input {
        Component* component;
        LayoutProvider* provider;
    };
    // The same, with the active tree's reporters already listed each after every one below it, an object's
    // in component order (as a walk of the tree kept between frames has them), instead of found by a walk;
    // the caller has found an enabled group or fitter in the active tree (a tree without one has no pass).
    static void RebuildTree(SceneObject& root, const std::vector<Input>& childrenFirst);
    // The same for a tree whose every rectangle the caller has just synced: `leadingToControllers` holds the
    // objects that have a group or fitter on them or below them, sorted by address. While no rectangle's
    // values change, the pass runs the controllers only and leaves the rest of the tree alone (its syncs
    // would find everything as they left it).
    static void RebuildSyncedTree(SceneObject& root, const std::vector<Input>& childrenFirst,
                                  const std::vector<const SceneObject*>& leadingToControllers);
};

}  // namespace engine
