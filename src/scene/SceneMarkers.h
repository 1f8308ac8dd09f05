// SceneMarkers: small components designers attach to scene objects: text substitution from the
// localisation tables, sorting layers, a cursor picture, a tap-to-continue loader, objects moved off
// screen on phones or switched off at run time, editor-only markers, and the push-notification setting.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
class Texture;
}  // namespace engine

namespace game {

struct Replacement {
    std::string replace;
    std::string withLocalizedKey;
};

// Replaces placeholders in its text element with translated terms, record by record in list order.
class LocalizedStringSubstitute : public engine::Component {
public:
    std::vector<Replacement> replacements;
    void Start() override;
    static std::string Substitute(std::string text, const std::vector<Replacement>& replacements);
};

// Withdrawn: says so, naming the object that still carries it.
class LocalizationHelper : public engine::Component {
public:
    std::string stringID;
    bool allCaps = false;
    void Start() override;
};

class MoveOffscreenOnMobile : public engine::Component {
public:
    engine::Vec3 offScreenLocalPos{-100, -100, 0};
    void Start() override;
};

// Every active renderer in the object and its children takes this sorting layer and order.
class SortLayerSetter : public engine::Component {
public:
    std::string SortLayerName;
    int32_t SortLayerOrder = 0;
    void Awake() override;
};

class CursorSetter : public engine::Component {
public:
    std::shared_ptr<engine::Texture> CursorTexture;
    engine::Vec2 CursorHotSpot;
    void Awake() override;
};

// A tap (the primary pointer button going down) loads the scene at once.
class TapScreenLoader : public engine::Component {
public:
    std::string SceneToLoad;
    void Update() override;
};

// Objects that serve only in the scene editor switch themselves off.
class DeactivateAtRuntime : public engine::Component {
public:
    void Awake() override;
};

// Drawn in the scene editor only.
class DrawInWorld : public engine::Component {
public:
    engine::Color color{0, 1, 1, 1};
    float size = 0.05f;
};

// Orders scene objects by name (none first), for sorting.
struct NameCompare {
    bool operator()(const engine::SceneObject* a, const engine::SceneObject* b) const;
};

// The push-notification service's application id. A setting of the build, empty unless configured: no id
// is built into the game.
class OneSignalInit : public engine::Component {
public:
    std::string ONE_SIGNAL_ID;
};

// Markers of a line-of-sight feature the game does not use; they carry no behaviour.
class LOS : public engine::Component {};
class LOSFast : public LOS {};
class LOSFree : public LOS {};
class LOSControl : public engine::Component {};
class OccluderLos : public engine::Component {};
class OccluderBox : public OccluderLos {};
class OccluderCylinder : public OccluderLos {};
class SetResolution : public engine::Component {};

// One edge of a line-of-sight outline and the points along it. Nothing in the game creates one.
struct EdgeLos {
    engine::Vec3 edgeStart, edgeEnd;
    std::vector<engine::Vec3> edgeSegments;
    std::vector<EdgeLos*> edgeSegmentsParentEdge;
    int32_t edgeSegmentsLength = 0;
    engine::Vec3 edgeDirection, edgeNormal;
    EdgeLos* parentEdge = this;

    EdgeLos(engine::Vec3 start, engine::Vec3 end) : edgeStart(start), edgeEnd(end) {}
    // Holds pointers to itself: never copied.
    EdgeLos(const EdgeLos&) = delete;
    EdgeLos& operator=(const EdgeLos&) = delete;

    void InitEdgeSegments(int length);
    // The points in use, nearer to the start first.
    void SortEdgeSegments();
    void SetEdgePosition(const EdgeLos& other);
    void SetEdgePosition(engine::Vec3 start, engine::Vec3 end);
    void SetEdgeDirection();
};

}  // namespace game

VQZ_STRUCT(game::Replacement, replace, withLocalizedKey)
