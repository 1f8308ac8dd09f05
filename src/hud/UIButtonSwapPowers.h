// UIButtonSwapPowers: the HUD button that lets a player who picked up a justice coin exchange its powers
// once in the middle of a level. It shows during that player's turns while the token is held, and hides for
// the rest of a turn in which a justice power was used.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/screens/UIButtonSimpleTintSwap.h"

namespace engine {
class SceneObject;
}

namespace game {

class CharacterStateControl;
class Pickup;
class PlayerStateControl;
class SpecialPower;

class UIButtonSwapPowers : public UIButtonSimpleTintSwap {
public:
    // The visible part of the button.
    engine::Ref<engine::SceneObject> buttonRenderRoot;
    // Played when the token is granted.
    engine::Ref<engine::SceneObject> activeFX;

    void Start() override;
    void OnDestroy() override;

    void TurnStarted(CharacterStateControl* character);
    void TurnEnded(CharacterStateControl* character);
    void PlayerPowerUsed(PlayerStateControl* player, SpecialPower* power);
    void CharacterPickedUpSomething(CharacterStateControl* character, Pickup* pickup);
    void SetActive(bool showFX);
    void SetInactive();
    bool shown() const;
    int grantsShown() const { return grants; }

protected:
    // Hands the player over to the level's power selection; without one the press does nothing.
    void ButtonClicked() override;

private:
    void Unsubscribe();

    engine::Ref<PlayerStateControl> player;
    engine::HandlerId powerUsedSubscription = 0;
    engine::HandlerId pickupSubscription = 0;
    int grants = 0;
};

}  // namespace game
