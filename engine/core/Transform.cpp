// Transform maths and hierarchy edits.
#include "engine/core/Transform.h"

#include <cstring>

#include "engine/core/SameBits.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

// Turns local position, rotation and scale into cached world poses and edits the order of
// children. A local setter marks the poses from its transform down as changed; the next read
// through Pose climbs to the nearest unmarked ancestor and rebuilds from there down, giving each
// rebuilt pose a new version. The world-space setters convert into the parent's space and end in
// the local ones. A change of parent goes through World::Reparent, which moves ownership and runs
// activity hooks.
Transform* Transform::parent() const {
    SceneObject* p = owner->parent();
    return p ? &p->transform() : nullptr;
}

void Transform::SetParent(SceneObject* newParent, bool keepWorld) {
    SetParent(newParent ? &newParent->transform() : nullptr, keepWorld);
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
    // Read before Reparent: once the parent link has changed, the same calls would answer for the
    // new parent.
    Vec3 pos = position();
    Quat rot = rotation();
    Vec3 scale = lossyScale();
    World* w = World::CurrentOrNull();
    if (!w) return;
    w->Reparent(*owner, newParent ? newParent->gameObject() : nullptr);
    if (keepWorld) {
        SetPosition(pos);
        SetRotation(rot);
        Vec3 ps = newParent ? newParent->lossyScale() : Vec3::one();
        // Divides the new parent's scale out: a world scale of 6 under a parent of 2 becomes 3. A
        // parent axis of 0 gives 0 instead of infinity or NaN.
        auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
        SetLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
    }
}

int Transform::childCount() const {
    int n = 0;
    for (const auto& c : owner->children()) n += c->IsAlive();
    return n;
}

Transform* Transform::GetChild(int index) const {
    int n = 0;
    for (const auto& c : owner->children()) {
        if (!c->IsAlive()) continue;
        // Counts living children only: with a dead child followed by A and B, index 1 gives B. A
        // negative index matches nothing and ends in null.
        if (n++ == index) return &c->transform();
    }
    return nullptr;
}

Transform* Transform::Find(std::string_view nameOrPath) const {
    SceneObject* o = owner->FindChild(nameOrPath);
    return o ? &o->transform() : nullptr;
}

int Transform::GetSiblingIndex() const {
    SceneObject* p = owner->parent();
    const auto* list = p ? &p->children() : (owner->scene() ? &owner->scene()->roots() : nullptr);
    if (!list) return 0;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == owner) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    SceneObject* p = owner->parent();
    auto* list = p ? &p->childObjects : (owner->scene() ? &owner->scene()->rootObjects : nullptr);
    if (!list) return;
    int from = GetSiblingIndex();
    if (index < 0) index = 0;
    if (index >= static_cast<int>(list->size())) index = static_cast<int>(list->size()) - 1;
    owner->TreeChanged();
    auto item = std::move((*list)[from]);
    // The index means the place after removal: moving A to 2 in A, B, C, D leaves B, C, D and then
    // gives B, C, A, D.
    list->erase(list->begin() + from);
    list->insert(list->begin() + index, std::move(item));
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

bool Transform::IsChildOf(const Transform* other) const {
    // Starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent())
        if (t == other) return true;
    return false;
}

Transform* Transform::root() const {
    SceneObject* o = owner;
    while (o->parent()) o = o->parent();
    return &o->transform();
}

namespace {
// Shared by all transforms, so two rebuilds do not get the same version, even after a change of
// parent.
uint64_t lastPoseVersion = 0;
uint64_t lastStretch = 0;
uint64_t currentStretch = 0;  // 0: outside any read-only stretch
}  // namespace

Transform::ReadOnlyStretch::ReadOnlyStretch() : outer(currentStretch) {
    // A nested stretch keeps the outer number: the first gets 1, one inside it stays at 1, and the
    // next separate one gets 2, so answers kept under 1 are not taken for current.
    if (!currentStretch) currentStretch = ++lastStretch;
}

Transform::ReadOnlyStretch::~ReadOnlyStretch() {
    currentStretch = outer;
}

uint64_t Transform::CurrentReadOnlyStretch() {
    return currentStretch;
}

const Transform::WorldPose& Transform::Pose() const {
    // The climb to the root stays inside this file: an exported member of the shared library calls itself
    // and its neighbours through the symbol table, and this runs for every changed ancestor of a pose read.
    struct Climb {
        static const WorldPose& Up(const Transform& t) {
            WorldPose& c = t.pose;
            if (!c.changed) return c;
            const SceneObject* po = t.owner->parentObject;
            const WorldPose* pp = po ? &Up(po->xform) : nullptr;
            Matrix4x4 local = Matrix4x4::TRS(t.localPos, t.localRot, t.localScl);
            c.matrix = pp ? pp->matrix * local : local;
            c.rotation = pp ? pp->rotation * t.localRot : t.localRot;
            c.lossyScale = pp ? Vec3::Scale(pp->lossyScale, t.localScl) : t.localScl;
            c.version = ++lastPoseVersion;
            // Cleared only after the parent's pose was brought up to date, which keeps the rule
            // PoseChanged relies on: nothing unmarked lies below a marked pose.
            c.changed = false;
            return c;
        }
    };
    return Climb::Up(*this);
}

void Transform::PoseChanged() {
    // Stops at poses already marked: every pose below a marked one is marked as well.
    struct Mark {
        static void Down(Transform& t) {
            if (t.pose.changed) return;
            t.pose.changed = true;
            for (const auto& child : t.owner->childObjects) Down(child->xform);
        }
    };
    Mark::Down(*this);
}

// Bitwise comparison: a write of the very same values changes no pose, as a rebuild from them would not.
void Transform::SetLocalPosition(Vec3 p) {
    // Since bits are compared, writing -0.0 over 0.0 counts as a change although the two are equal
    // as floats.
    if (SameBits(p, localPos)) return;
    localPos = p;
    PoseChanged();
    if (!written) MarkWritten();
}

void Transform::SetLocalRotation(Quat r) {
    if (SameBits(r, localRot)) return;
    localRot = r;
    PoseChanged();
    if (!written) MarkWritten();
}

void Transform::SetLocalScale(Vec3 s) {
    if (SameBits(s, localScl)) return;
    localScl = s;
    PoseChanged();
    if (!written) MarkWritten();
}

void Transform::MarkWritten() {
    for (Transform* t = this; t && !t->written;) {
        t->written = true;
        SceneObject* p = t->owner->parentObject;
        t = p ? &p->xform : nullptr;
    }
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    const WorldPose& w = Pose();
    // The inverse is built on first demand for each pose version. A built pose has a version of at
    // least 1, so the initial inverseVersion of 0 does not match it.
    if (w.inverseVersion != w.version) {
        pose.inverse = w.matrix.inverse();
        pose.inverseVersion = w.version;
    }
    return pose.inverse;
}

Vec3 Transform::InverseTransformPoint(Vec3 p) const {
    const WorldPose& w = Pose();
    if (w.inverseVersion != w.version) {
        pose.inverse = w.matrix.inverse();
        pose.inverseVersion = w.version;
    }
    return pose.inverse.MultiplyPoint(p);
}

Vec3 Transform::position() const {
    Transform* p = parent();
    // Needs only the parent's pose, so reading a position does not rebuild this transform's own
    // matrix.
    return p ? p->TransformPoint(localPos) : localPos;
}

void Transform::SetPosition(Vec3 worldPosition) {
    Transform* p = parent();
    // With an unrotated parent at x = 10 and scale 2, world x = 14 is stored as local x = 2.
    SetLocalPosition(p ? p->InverseTransformPoint(worldPosition) : worldPosition);
}

Quat Transform::rotation() const {
    return Pose().rotation;
}

void Transform::SetRotation(Quat worldRotation) {
    Transform* p = parent();
    // Pose computes world as parent times local, so local is the parent's inverse times world, in
    // that order.
    SetLocalRotation(p ? Quat::Inverse(p->rotation()) * worldRotation : worldRotation);
}

Vec3 Transform::lossyScale() const {
    return Pose().lossyScale;
}

void Transform::LookAt(Vec3 worldPoint, Vec3 up) {
    Vec3 d = worldPoint - position();
    // A squared length under 1e-12 is a distance under one millionth: too short to give a
    // direction, so the rotation stays.
    if (d.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quat::LookRotation(d, up));
}

}  // namespace engine
