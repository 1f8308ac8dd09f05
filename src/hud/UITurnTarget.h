// UITurnTarget: the marker that shows whose turn it is, placed on that character's avatar.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "hud/UILockToWorldTransform.h"

namespace game {

class Character;

class UITurnTarget : public UILockToWorldTransform, public engine::SceneSingleton<UITurnTarget> {
public:
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    // Follows the avatar until the next call.
    void Activate(Character* targetCharacter);
    Character* target() const { return currentTarget.get(); }

private:
    engine::Ref<Character> currentTarget;
};

}  // namespace game
