// PlayerWolf: Wolf's avatar, whose pad grows out of his body and shrinks back into it at moments his
// animations mark.
#pragma once

#include "avatars/Player.h"

namespace game {

class PlayerWolf : public Player {
public:
    static constexpr float kPadScaleSpeed = 5.0f;

    engine::Ref<engine::SceneObject> wolfPad;
    engine::Vec3 wolfPadDefaultSize = engine::Vec3::one();
    bool wolfPadActive = false;

    void Init(CharacterStateControl* controlRef) override;
    // Animation events of Wolf's clips.
    void WolfPadActivate();
    void WolfPadDeactivate();
    engine::Routine ScalePadUp();
    engine::Routine ScalePadDown();
};

}  // namespace game
