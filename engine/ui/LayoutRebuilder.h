// LayoutRebuilder: runs the layout pass over a UI tree: sizes reported children first, then rectangles set
// parents first, the horizontal axis for the whole tree before the vertical one.
#pragma once

namespace engine {

class SceneObject;

class LayoutRebuilder {
public:
    static void RebuildTree(SceneObject& root);
};

}  // namespace engine
