// One thing a camera draws: a sub-mesh with a material and a model matrix, and how to order it.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Mesh;
class Material;
class Renderer;
class Camera;
class Texture;

struct DrawItem {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    Matrix4x4 model;
    const Renderer* renderer = nullptr;
    int queue = 2000;
    int sortingLayer = 0;  // order of the sorting layer, not its id
    int sortingOrder = 0;
    float distance = 0;  // from the camera, for back-to-front ordering of blended items
    bool doubleSided =
        false;  // camera-facing geometry (lines, particles, sprites, text) is drawn from both sides
    const Texture* mainTexture =
        nullptr;  // replaces the material's "_MainTex" (sprite pictures, font atlases)
    // The baked lightmap a lit item is drawn with (none: lit by the ambient light alone) and the scale and
    // offset of its second texture coordinates into it (of its world x and z for a mesh that has none).
    const Texture* lightmap = nullptr;
    Vec4 lightmapST{1, 1, 0, 0};
    bool receiveShadows = true;
    bool castShadows = true;
};

// What a renderer needs to know to build camera-facing geometry.
struct DrawContext {
    const Camera* camera = nullptr;
    Vec3 cameraPosition;
    Vec3 cameraForward{0, 0, 1};
    Vec3 cameraUp{0, 1, 0};
    Vec3 cameraRight{1, 0, 0};
    std::vector<DrawItem>* out = nullptr;
};

}  // namespace engine
