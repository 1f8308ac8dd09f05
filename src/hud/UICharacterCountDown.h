// UICharacterCountDown: the countdown number kept over a character (a bomb bot's turns left before it
// explodes), following the avatar's health-bar anchor on the HUD.
#pragma once

#include "engine/core/Ref.h"
#include "hud/UILockToWorldTransform.h"

namespace engine {
class TextMesh;
}

namespace game {

class CharacterStateControl;
class TriggerStandard;

class UICharacterCountDown : public UILockToWorldTransform {
public:
    engine::Ref<engine::TextMesh> text;
    engine::Ref<TriggerStandard> fxTrigger;

    // A counter under the HUD's widget parent, bound to the character; none without a HUD.
    static UICharacterCountDown* InstantiateCounter(CharacterStateControl* character);
    void Init(CharacterStateControl* character);
    // Shows the number and plays the counter's effect.
    void Activate(int number);
    // The character is gone: the number goes with it.
    void Hide();
    void LateUpdate() override;
    CharacterStateControl* character() const { return characterStateControl.get(); }

private:
    engine::Ref<CharacterStateControl> characterStateControl;
};

}  // namespace game
