// Position, rotation and scale of a scene object relative to its parent, and the ordered children.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject* owner) : owner(owner) {}

    SceneObject* gameObject() const { return owner; }
    Transform* parent() const;
    void SetParent(Transform* newParent, bool keepWorld = true);
    void SetParent(SceneObject* newParent, bool keepWorld = true);

    int childCount() const;
    Transform* GetChild(int index) const;
    Transform* Find(std::string_view nameOrPath) const;  // "A/B" walks child names
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Transform* other) const;
    Transform* root() const;

    // The local values are written only through these setters, which mark the world poses of this transform
    // and everything below it as changed; a pose read with nothing changed above it is then one check.
    const Vec3& localPosition() const { return localPos; }
    const Quat& localRotation() const { return localRot; }
    const Vec3& localScale() const { return localScl; }
    void SetLocalPosition(Vec3 p);
    void SetLocalRotation(Quat r);
    void SetLocalScale(Vec3 s);

    Vec3 position() const;
    void SetPosition(Vec3 worldPosition);
    Quat rotation() const;
    void SetRotation(Quat worldRotation);
    Vec3 lossyScale() const;
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }
    Vec3 localEulerAngles() const { return localRot.eulerAngles(); }
    void SetLocalEulerAngles(Vec3 e) { SetLocalRotation(Quat::Euler(e)); }
    void SetLocalPositionAndRotation(Vec3 p, Quat r) {
        SetLocalPosition(p);
        SetLocalRotation(r);
    }
    void SetPositionAndRotation(Vec3 p, Quat r) {
        SetPosition(p);
        SetRotation(r);
    }

    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }
    void SetForward(Vec3 f) { SetRotation(Quat::LookRotation(f)); }

    Matrix4x4 localToWorldMatrix() const { return Pose().matrix; }
    Matrix4x4 worldToLocalMatrix() const;
    Vec3 TransformPoint(Vec3 p) const { return Pose().matrix.MultiplyPoint(p); }
    Vec3 InverseTransformPoint(Vec3 p) const;
    Vec3 TransformDirection(Vec3 d) const { return rotation() * d; }
    Vec3 InverseTransformDirection(Vec3 d) const { return Quat::Inverse(rotation()) * d; }
    Vec3 TransformVector(Vec3 v) const { return Pose().matrix.MultiplyVector(v); }

    // Changes whenever the world pose of this transform changes (its own local values, a parent's, or the
    // parent itself); caches of world-space data derived from the pose compare it.
    uint64_t worldVersion() const { return Pose().version; }

    // While one of these lives, no transform changes (the engine code inside only reads them), so answers
    // derived from poses may be kept for its length.
    class ReadOnlyStretch {
    public:
        ReadOnlyStretch();
        ~ReadOnlyStretch();
        ReadOnlyStretch(const ReadOnlyStretch&) = delete;
        ReadOnlyStretch& operator=(const ReadOnlyStretch&) = delete;

    private:
        uint64_t outer;
    };
    // The read-only stretch in force (0: none); other per-object answers may be kept for its length.
    static uint64_t CurrentReadOnlyStretch();

    // A write of the local values (and a rectangle's write, through MarkWritten) marks this transform and the
    // ones above it as written, up to the first one already marked: the canvas pass clears the marks of a tree
    // it synced, so a tree whose top is unmarked had nothing placed or resized in it since.
    void MarkWritten();
    bool writtenSinceCleared() const { return written; }
    void ClearWritten() { written = false; }

    void Translate(Vec3 delta) { SetPosition(position() + delta); }
    void Rotate(Vec3 euler) { SetLocalRotation(localRot * Quat::Euler(euler)); }
    void LookAt(Vec3 worldPoint, Vec3 up = Vec3::up());

private:
    friend class World;
    friend struct TemplateAccess;

    // The world pose, kept between calls and rebuilt only after `changed` was set: by a setter of this
    // transform's local values, of an ancestor's, or by a change of parent. A changed pose has every pose
    // below it changed too, so marking stops at the first one already marked.
    struct WorldPose {
        bool changed = true;
        uint64_t version = 0;
        uint64_t inverseVersion = 0;
        Matrix4x4 matrix;
        Quat rotation;
        Vec3 lossyScale;
        Matrix4x4 inverse;
    };
    const WorldPose& Pose() const;
    // Marks this pose and those below it as changed (the world calls it when the parent link changes).
    void PoseChanged();

    SceneObject* owner;
    bool written = true;
    Vec3 localPos;
    Quat localRot;
    Vec3 localScl{1, 1, 1};
    mutable WorldPose pose;
};

}  // namespace engine
