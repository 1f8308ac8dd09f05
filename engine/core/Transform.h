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

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1, 1, 1};

    Vec3 position() const;
    void SetPosition(Vec3 worldPosition);
    Quat rotation() const;
    void SetRotation(Quat worldRotation);
    Vec3 lossyScale() const;
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }
    Vec3 localEulerAngles() const { return localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vec3 e) { localRotation = Quat::Euler(e); }
    void SetLocalPositionAndRotation(Vec3 p, Quat r) {
        localPosition = p;
        localRotation = r;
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

    // While one of these lives, no transform changes (the engine code inside only reads them), so each
    // pose is checked against its local values once instead of at every read through its descendants.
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

    void Translate(Vec3 delta) { SetPosition(position() + delta); }
    void Rotate(Vec3 euler) { localRotation = localRotation * Quat::Euler(euler); }
    void LookAt(Vec3 worldPoint, Vec3 up = Vec3::up());

private:
    // The world pose, kept between calls. The local values are public fields that anyone may write, so the
    // cache remembers the local values and the parent's version it was made from and is rebuilt when any of
    // them differs: a check of a few words per ancestor instead of a matrix product per ancestor.
    struct WorldPose {
        Vec3 localPosition;
        Quat localRotation;
        Vec3 localScale;
        const Transform* parent = nullptr;
        uint64_t parentVersion = 0;
        uint64_t version = 0;  // 0: never built
        uint64_t inverseVersion = 0;
        uint64_t checkedIn = 0;  // the read-only stretch in which it was last checked
        Matrix4x4 matrix;
        Quat rotation;
        Vec3 lossyScale;
        Matrix4x4 inverse;
    };
    const WorldPose& Pose() const;

    SceneObject* owner;
    mutable WorldPose pose;
};

}  // namespace engine
