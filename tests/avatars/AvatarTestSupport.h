// Avatar tests' fixture: avatars with a real animator on a small state machine, their logic halves, and
// loose tiles placed in the world.
#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>

#include "avatars/Character.h"
#include "board/FieldElement.h"
#include "characters/EnemyStateControl.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "support/BoardFixture.h"

namespace avatar_test {

// The values are formatted into the controller's JSON text. With the defaults the Walk clip plays
// without travelling, so a root-motion step gets no progress from the animation.
struct ControllerOptions {
    float walkSpeed = 0.0f;  // forward travel of "Walk" per second
    // When false, Attack gets an empty transition list and the state is not left unless code plays
    // another one.
    bool attackReturnsToIdle = false;
    // Has to be zero or more: the left-turn clip puts a literal minus sign before the number, so
    // 180 gives -180, while -180 would give "--180", which is not valid JSON.
    float turnDegreesPerSecond = 180.0f;
};

// Idle, Walk (bool "Walk"), Attack, Damage, TurnBegins, a death clip, Victory poses, turns in place and a
// "Hold" state that never leaves by itself.
inline std::shared_ptr<engine::AnimatorController> MakeController(const ControllerOptions& o = {}) {
    // Holds the whole "transitions" member of the Attack state. Its braces are single because fmt
    // does not scan argument text again; doubling them here would put double braces into the JSON.
    std::string attackExit = o.attackReturnsToIdle
                                 ? R"("transitions": [{"to": "Idle", "exitTime": 0.9, "duration": 0.1}])"
                                 : R"("transitions": [])";
    // In this format string a doubled brace yields one brace of JSON, and the single ones are the
    // slots: {0} walk speed, {1} the Attack exit, {2} turn speed, used twice. A brace added
    // without its double is read as a slot, so formatting breaks or the JSON comes out wrong.
    std::string text = fmt::format(R"({{
      "parameters": [{{"name": "Walk", "type": "Bool"}}, {{"name": "MovementSpeed", "type": "Float", "default": 1}},
                     {{"name": "LeftFootstep", "type": "Float"}}, {{"name": "RightFootstep", "type": "Float"}}],
      "clips": [
        {{"name": "Idle", "length": 1, "loop": true}},
        {{"name": "Walk", "length": 0.5, "loop": true, "rootMotion": {{"velocity": [0, 0, {0}]}},
          "curves": {{"LeftFootstep": [[0, -1], [0.3, 1], [1, -1]], "RightFootstep": [[0, 1], [0.3, -1], [1, 1]]}}}},
        {{"name": "Attack", "length": 0.5}}, {{"name": "Damage", "length": 0.4}}, {{"name": "TurnBegins", "length": 0.4}},
        {{"name": "FallDeath", "length": 1}}, {{"name": "Victory", "length": 0.5}}, {{"name": "VictoryBrutal", "length": 0.5}},
        {{"name": "Hold", "length": 1, "loop": true}},
        {{"name": "TurnInPlaceLeft", "length": 1, "loop": true, "rootMotion": {{"angularSpeed": -{2}}}}},
        {{"name": "TurnInPlaceRight", "length": 1, "loop": true, "rootMotion": {{"angularSpeed": {2}}}}}],
      "layers": [{{"name": "Base Layer", "defaultState": "Idle", "states": [
        {{"name": "Idle", "transitions": [{{"to": "Walk", "conditions": [{{"parameter": "Walk", "mode": "If"}}], "duration": 0.1}}]}},
        {{"name": "Walk", "transitions": [{{"to": "Idle", "conditions": [{{"parameter": "Walk", "mode": "IfNot"}}], "duration": 0.1}}]}},
        {{"name": "Attack", {1}}},
        {{"name": "Damage", "transitions": [{{"to": "Idle", "exitTime": 0.9, "duration": 0.1}}]}},
        {{"name": "TurnBegins", "transitions": [{{"to": "Idle", "exitTime": 0.9, "duration": 0.1}}]}},
        {{"name": "FallDeath"}},
        {{"name": "Victory", "transitions": [{{"to": "Idle", "exitTime": 0.9, "duration": 0.1}}]}},
        {{"name": "VictoryBrutal", "transitions": [{{"to": "Idle", "exitTime": 0.9, "duration": 0.1}}]}},
        {{"name": "Hold"}}, {{"name": "TurnInPlaceLeft"}}, {{"name": "TurnInPlaceRight"}}]}}]
    }})",
                                   o.walkSpeed, attackExit, o.turnDegreesPerSecond);
    return engine::AnimatorController::Parse(text, "Animations/Test");
}

// Gives the suites avatars that already have a logic half. Timing checks count frames through
// SecondsUntil, and animation checks read the state name through BaseState.
class AvatarFixture : public testing_support::BoardFixture {
protected:
    // An avatar on its own logic half; with a controller it gets a real animator on its object.
    template <typename Avatar, typename Logic = game::EnemyStateControl>
    Avatar* MakeAvatar(std::shared_ptr<engine::AnimatorController> controller,
                       const std::string& name = "Walker", int health = 10) {
        // CreateCharacter builds both halves, and the avatar is then fetched from the logic half.
        // The static_cast holds because the same Avatar type was passed in the call.
        Logic* logic = CreateCharacter<Logic, Avatar>(name, true, health);
        auto* avatar = static_cast<Avatar*>(logic->characterModelRef.get());
        // A null controller leaves out the animator set up here as well as the Init call below,
        // which suits tests that need no animation states.
        if (controller) {
            // The template keyword is required because the type of gameObject() depends on Avatar;
            // without it the < would be parsed as less-than.
            auto* anim = avatar->gameObject()->template AddComponent<engine::Animator>();
            anim->SetController(controller);
            // Assigned before Init, so that Init already finds the animator with its controller.
            // Tests that add further parts afterwards, such as a scale node, call Init again.
            avatar->animator = anim;
            avatar->Init(logic);
        }
        return avatar;
    }

    game::FieldElement* MakeTile(engine::Vec3 position, const std::string& name = "Tile") {
        engine::SceneObject* o = engine::SceneObject::Create(name);
        o->transform().SetPosition(position);
        return o->AddComponent<game::FieldElement>();
    }

    // Seconds of game time until the predicate holds (at most maxSeconds).
    float SecondsUntil(const std::function<bool()>& pred, float maxSeconds = 10.0f) {
        // The predicate is tested before the first step, so a condition that already holds gives
        // 0. Running out of time is not reported as a failure: the default limit of 10 seconds
        // stops after 640 frames and returns their length, so callers must compare the result with
        // something below the limit.
        int frames = 0;
        while (!pred() && frames < static_cast<int>(maxSeconds * 64)) {
            Step();
            ++frames;
        }
        return static_cast<float>(frames) * kFrame;
    }

    // Needs an avatar made with a controller, since the animator is dereferenced unchecked. Layer
    // 0 is the "Base Layer" of the test controllers.
    static std::string BaseState(game::Character* avatar) {
        return avatar->animator->GetCurrentAnimatorStateInfo(0).name;
    }
};

}  // namespace avatar_test
