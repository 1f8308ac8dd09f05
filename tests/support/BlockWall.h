// BlockWall: a wall of unit cubes with its merged-mesh object, ready to merge, for the wall tests and
// benchmark.
#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "scene/effects/AnimatedWall.h"

namespace testing_support {

// `count` cubes in rows of `perRow` from (0, 0, 0) upwards, made in the order k x `stride` mod `count` (a
// stride prime to the count shuffles the children, so the sort has work). The wall's object is left inactive:
// the caller adds what it needs and switches it on, which merges the blocks.
inline game::AnimatedWall* MakeBlockWall(int count, int perRow, int stride = 1) {
    engine::SceneObject* root = engine::SceneObject::Create("Wall");
    root->SetActive(false);
    engine::SceneObject* merged = engine::SceneObject::Create("Merged", root);
    auto* filter = merged->AddComponent<engine::MeshFilter>();
    merged->AddComponent<engine::MeshRenderer>();
    engine::SceneObject* top = nullptr;
    for (int k = 0; k < count; ++k) {
        const int i = (k * stride) % count;
        engine::SceneObject* b = engine::SceneObject::Create("Block", root);
        b->transform().SetLocalPosition({static_cast<float>(i % perRow), static_cast<float>(i / perRow), 0});
        b->AddComponent<engine::MeshFilter>()->sharedMesh =
            engine::Mesh::Primitive(engine::PrimitiveType::Cube);
        if (i == 0) top = b;
    }
    auto* wall = root->AddComponent<game::AnimatedWall>();
    wall->combinedMeshObject = filter;
    wall->topCube = top;
    wall->gridSizeCol = perRow;
    wall->gridSizeRow = count / perRow;
    return wall;
}

}  // namespace testing_support
