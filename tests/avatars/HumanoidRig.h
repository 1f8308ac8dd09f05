// A small humanoid bone tree for avatar tests: hips one unit up, two-bone legs ending in feet, a spine up
// to the head, the controller's base layer with the IK pass; and an IK control built on it.
#pragma once

#include <memory>
#include <string>

#include "avatars/Character.h"
#include "avatars/IKControl.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace avatar_test {

inline std::shared_ptr<engine::AnimatorController> HumanoidController() {
    return engine::AnimatorController::Parse(R"({
      "parameters": [{"name": "Stunned", "type": "Float"}, {"name": "MovementSpeed", "type": "Float", "default": 1},
                     {"name": "Cover", "type": "Float"}],
      "clips": [{"name": "Idle", "length": 1, "loop": true,
                 "bones": {"Hips": {"position": [[0, 0, 1, 0], [1, 0, 1, 0]]}}},
                {"name": "Sick", "length": 0.5}, {"name": "Run", "length": 0.5, "loop": true}],
      "layers": [{"name": "Base Layer", "defaultState": "Idle", "ikPass": true, "states": [
        {"name": "Idle"}, {"name": "Run"},
        {"name": "Sick", "transitions": [{"to": "Idle", "exitTime": 0.9, "duration": 0.1}]}]}]
    })",
                                             "Animations/TestHumanoid");
}

inline engine::SceneObject* Bone(const char* name, engine::SceneObject* parent, engine::Vec3 local) {
    engine::SceneObject* o = engine::SceneObject::Create(name, parent);
    o->transform().SetLocalPosition(local);
    return o;
}

// Hips/LeftUpperLeg/LeftLowerLeg/LeftFoot (and right), Hips/Spine/Chest/Neck/Head, under `body`.
inline void BuildSkeleton(engine::SceneObject* body) {
    engine::SceneObject* hips = Bone("Hips", body, {0, 1, 0});
    for (const char* side : {"Left", "Right"}) {
        float x = std::string(side) == "Left" ? -0.1f : 0.1f;
        engine::SceneObject* upper = Bone((std::string(side) + "UpperLeg").c_str(), hips, {x, -0.05f, 0});
        engine::SceneObject* lower =
            Bone((std::string(side) + "LowerLeg").c_str(), upper, {0, -0.45f, 0.02f});
        engine::SceneObject* foot = Bone((std::string(side) + "Foot").c_str(), lower, {0, -0.45f, -0.02f});
        Bone("Toe", foot, {0, 0, 0.1f});
    }
    engine::SceneObject* spine = Bone("Spine", hips, {0, 0.1f, 0});
    engine::SceneObject* chest = Bone("Chest", spine, {0, 0.2f, 0});
    engine::SceneObject* neck = Bone("Neck", chest, {0, 0.26f, 0});
    Bone("Head", neck, {0, 0.08f, 0});
}

inline engine::SceneObject* Find(engine::SceneObject* root, const std::string& path) {
    engine::Transform* t = root->transform().Find(path);
    return t ? t->gameObject() : nullptr;
}

// Gives an avatar a skeleton under "Body", an animator on the humanoid controller and an IK control that
// knows the feet, the hips and the eyes; `configure` sets the control's template fields before its
// creation hook runs. Init is run again so the avatar finds its IK control.
template <typename Configure>
game::IKControl* RigWithIK(game::Character* avatar, Configure configure) {
    engine::SceneObject* object = avatar->gameObject();
    object->SetActive(false);
    engine::SceneObject* body = engine::SceneObject::Create("Body", object);
    BuildSkeleton(body);
    auto* anim = object->AddComponent<engine::Animator>();
    anim->avatarRoot = body;
    anim->SetController(HumanoidController());
    auto* ik = object->AddComponent<game::IKControl>();
    ik->weightRoot = Find(object, "Body/Hips");
    ik->leftFoot = Find(object, "Body/Hips/LeftUpperLeg/LeftLowerLeg/LeftFoot");
    ik->rightFoot = Find(object, "Body/Hips/RightUpperLeg/RightLowerLeg/RightFoot");
    ik->eyeHeight = Find(object, "Body/Hips/Spine/Chest/Neck/Head");
    configure(*ik);
    avatar->animator = anim;
    object->SetActive(true);
    avatar->Init(avatar->characterStateControl.get());
    return ik;
}

}  // namespace avatar_test
