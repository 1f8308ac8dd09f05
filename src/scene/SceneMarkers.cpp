// SceneMarkers: the behaviour of the small designer components.
#include "scene/SceneMarkers.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/PlatformFlags.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Cursor.h"
#include "engine/loc/Localization.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"
#include "ui/screens/PrimaryPointer.h"

namespace game {

// Gives designer-placed components their run-time effect, mostly as one action in Awake or Start;
// TapScreenLoader instead polls the pointer in Update. Substitute is static and edits its own copy
// of the text, so it works without a component. EdgeLos is a plain helper: set its ends before
// calling InitEdgeSegments or SetEdgeDirection, which read them.
std::string LocalizedStringSubstitute::Substitute(std::string text,
                                                  const std::vector<Replacement>& replacements) {
    // Records run over the same text in turn, so a later record also replaces placeholders that an
    // earlier translation brought in.
    for (const Replacement& r : replacements) {
        if (r.replace.empty()) continue;  // an empty placeholder would match everywhere
        const std::string with = engine::Localization::Get(r.withLocalizedKey);
        // The search resumes after the inserted term, so a term containing its own placeholder
        // cannot loop forever: {n} replaced by a{n} turns x{n}y{n} into xa{n}ya{n}.
        for (size_t at = text.find(r.replace); at != std::string::npos;
             at = text.find(r.replace, at + with.size()))
            text.replace(at, r.replace.size(), with);
    }
    return text;
}

void LocalizedStringSubstitute::Start() {
    if (engine::Text* text = GetComponent<engine::Text>())
        text->SetText(Substitute(text->text(), replacements));
}

void LocalizationHelper::Start() {
    engine::Log::Error(
        "LocalizationHelper.Start(): This component has been deprecated and should not be used. This is "
        "being used "
        "by: {}",
        gameObject()->name);
}

void MoveOffscreenOnMobile::Start() {
    if (engine::PlatformFlags::isMobilePlatform()) transform().SetLocalPosition(offScreenLocalPos);
}

void SortLayerSetter::Awake() {
    for (engine::Renderer* renderer : gameObject()->GetComponentsInChildren<engine::Renderer>(false)) {
        renderer->sortingLayerName = SortLayerName;
        renderer->sortingOrder = SortLayerOrder;
    }
}

void CursorSetter::Awake() {
    engine::Cursor::SetCursor(CursorTexture, CursorHotSpot);
}

void TapScreenLoader::Update() {
    if (!primary_pointer::Pressed()) return;
    if (engine::World* world = engine::World::CurrentOrNull()) world->LoadScene(SceneToLoad);
}

void DeactivateAtRuntime::Awake() {
    gameObject()->SetActive(false);
}

bool NameCompare::operator()(const engine::SceneObject* a, const engine::SceneObject* b) const {
    // Two nulls give false both ways and so count as equal, as a sort's ordering requires.
    if (!a || !b) return a == nullptr && b != nullptr;
    return a->name < b->name;
}

void EdgeLos::InitEdgeSegments(int length) {
    // Two slots hold the ends and the rest are spare: length 3 gives 5 slots with 2 in use, and a
    // negative length counts as 0.
    const size_t size = static_cast<size_t>(std::max(0, length) + 2);
    edgeSegments.assign(size, engine::Vec3{});
    edgeSegmentsParentEdge.assign(size, nullptr);
    edgeSegments[0] = edgeStart;
    edgeSegments[1] = edgeEnd;
    edgeSegmentsParentEdge[0] = edgeSegmentsParentEdge[1] = this;
    edgeSegmentsLength = 2;
}

void EdgeLos::SortEdgeSegments() {
    // edgeSegmentsLength is a public field, so it is clamped to the vector's size before it forms
    // an iterator range.
    const size_t used = std::min(edgeSegments.size(), static_cast<size_t>(std::max(0, edgeSegmentsLength)));
    std::vector<engine::Vec3> points(edgeSegments.begin(),
                                     edgeSegments.begin() + static_cast<std::ptrdiff_t>(used));
    const engine::Vec3 from = edgeStart;
    // Squared distances give the same order as true distances without square roots; points equally
    // far from the start keep their order.
    std::stable_sort(points.begin(), points.end(), [from](engine::Vec3 a, engine::Vec3 b) {
        return (a - from).sqrMagnitude() < (b - from).sqrMagnitude();
    });
    edgeSegments = std::move(points);
}

void EdgeLos::SetEdgePosition(const EdgeLos& other) {
    SetEdgePosition(other.edgeStart, other.edgeEnd);
}

// Moves the ends alone: segments, direction and normal stay as they were until InitEdgeSegments
// and SetEdgeDirection run again.
void EdgeLos::SetEdgePosition(engine::Vec3 start, engine::Vec3 end) {
    edgeStart = start;
    edgeEnd = end;
}

void EdgeLos::SetEdgeDirection() {
    edgeDirection = edgeEnd - edgeStart;
    // A quarter turn in the ground plane, not normalised: direction (3, 0, 4) gives (4, 0, -3),
    // and their dot product is 12 - 12 = 0.
    edgeNormal = engine::Vec3{edgeDirection.z, 0, -edgeDirection.x};
}

VQZ_COMPONENT(LocalizedStringSubstitute, engine::Component) {
    VQZ_FIELDS(r, replacements);
}
VQZ_COMPONENT(LocalizationHelper, engine::Component) {
    VQZ_FIELDS(r, stringID, allCaps);
}
VQZ_COMPONENT(MoveOffscreenOnMobile, engine::Component) {
    VQZ_FIELDS(r, offScreenLocalPos);
}
VQZ_COMPONENT(SortLayerSetter, engine::Component) {
    VQZ_FIELDS(r, SortLayerName, SortLayerOrder);
}
VQZ_COMPONENT(CursorSetter, engine::Component) {
    VQZ_FIELDS(r, CursorTexture, CursorHotSpot);
}
VQZ_COMPONENT(TapScreenLoader, engine::Component) {
    VQZ_FIELDS(r, SceneToLoad);
}
VQZ_COMPONENT(DeactivateAtRuntime, engine::Component) {}
VQZ_COMPONENT(DrawInWorld, engine::Component) {
    VQZ_FIELDS(r, color, size);
}
VQZ_COMPONENT(OneSignalInit, engine::Component) {
    VQZ_FIELDS(r, ONE_SIGNAL_ID);
}
VQZ_COMPONENT(LOS, engine::Component) {}
// The second argument repeats the C++ base class, here LOS rather than Component.
VQZ_COMPONENT(LOSFast, game::LOS) {}
VQZ_COMPONENT(LOSFree, game::LOS) {}
VQZ_COMPONENT(LOSControl, engine::Component) {}
VQZ_COMPONENT(OccluderLos, engine::Component) {}
VQZ_COMPONENT(OccluderBox, game::OccluderLos) {}
VQZ_COMPONENT(OccluderCylinder, game::OccluderLos) {}
VQZ_COMPONENT(SetResolution, engine::Component) {}

}  // namespace game
