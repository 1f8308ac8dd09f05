// StaticBatches: folds a camera's opaque items that stood still since the last frame into one merged mesh
// per material and texture, kept between frames and rebuilt only when what it holds moves, changes or goes.
// A software rasteriser pays for every draw (state, constants, a vertex pass of its own), and a board is
// hundreds of small cubes that share a handful of materials.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawItem.h"

namespace engine {

class Mesh;

class StaticBatches {
public:
    // Meshes larger than this are drawn as they are: merging them saves little and copies much.
    static constexpr int kMaxMemberVertices = 512;
    // Frames an item must keep its pose and mesh before it joins a batch, so that a thing in motion never
    // makes its batch rebuild every frame.
    static constexpr int kStillFrames = 2;

    // Replaces, in `items` (a camera's sorted draw list), each group of at least two still opaque items of
    // one material, texture and lightmap by one item of the group's merged mesh in world space (its lightmap
    // coordinates moved into place by each member's scale and offset), placed where its
    // farthest member was. `frame` is the world's frame number, `camera` tells the cameras' batches apart
    // (each sees its own set); call once per camera and frame. `parts`, when given, holds one value per item
    // that must also be the same for items to be merged (the renderer's set of lights that reach them), and
    // is kept in step with `items`: a merged item carries its members' value.
    void Fold(std::vector<DrawItem>& items, int64_t frame, uint64_t camera = 0,
              std::vector<uint32_t>* parts = nullptr);

    struct Stats {
        int batches = 0;  // merged items in the last Fold
        int folded = 0;   // items they replaced
        int rebuilt = 0;  // merged meshes built again in the last Fold
    };
    const Stats& lastStats() const { return stats; }

private:
    struct Member {
        uint64_t renderer;
        int subMesh;
        const Mesh* mesh;
        uint64_t meshVersion;
        Matrix4x4 model;
        Vec4 lightmapST;
        bool operator==(const Member& o) const;
    };
    struct Batch {
        std::vector<Member> members;  // ordered by renderer and sub-mesh
        std::shared_ptr<Mesh> merged;
        int64_t usedFrame = 0;
    };
    // How long an item's pose and mesh have stayed the same.
    struct Track {
        const Mesh* mesh = nullptr;
        uint64_t meshVersion = 0;
        Matrix4x4 model;
        int64_t seenFrame = -1;
        int stillFrames = 0;
    };
    // camera, material, texture, queue, part, lightmap, receives shadows
    using Key = std::tuple<uint64_t, const Material*, const Texture*, int, uint32_t, const Texture*, bool>;
    static void Build(Batch& b);
    bool Still(const DrawItem& it, int64_t frame);

    std::unordered_map<uint64_t, Track> tracks;  // by renderer serial and sub-mesh
    std::map<Key, Batch> batches;
    int64_t prunedFrame = 0;
    Stats stats;
};

}  // namespace engine
