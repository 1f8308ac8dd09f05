// Position, rotation and scale of a scene object relative to its parent, and the ordered children.
#pragma once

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
    void SetLocalPositionAndRotation(Vec3 p, Quat r) { localPosition = p; localRotation = r; }
    void SetPositionAndRotation(Vec3 p, Quat r) { SetPosition(p); SetRotation(r); }

    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }
    void SetForward(Vec3 f) { SetRotation(Quat::LookRotation(f)); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vec3 TransformPoint(Vec3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
    Vec3 InverseTransformPoint(Vec3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }
    Vec3 TransformDirection(Vec3 d) const { return rotation() * d; }
    Vec3 InverseTransformDirection(Vec3 d) const { return Quat::Inverse(rotation()) * d; }
    Vec3 TransformVector(Vec3 v) const { return localToWorldMatrix().MultiplyVector(v); }

    void Translate(Vec3 delta) { SetPosition(position() + delta); }
    void Rotate(Vec3 euler) { localRotation = localRotation * Quat::Euler(euler); }
    void LookAt(Vec3 worldPoint, Vec3 up = Vec3::up());

private:
    SceneObject* owner;
};

}  // namespace engine
