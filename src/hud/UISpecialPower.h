// UISpecialPower: the HUD button of one power slot of the player whose turn it is: it slides in, fills with
// the power's charge in its school's colour, lights up once the power is ready (after the slide), draws a
// trail from every tile of its school that the player picks up, and opens the power's panel (or, for a power
// a level holds back, the revoked panel) when pressed or when its key is pressed.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/screens/UITransitionTween.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class CharacterStateControl;
class Collectible;
class PlayerStateControl;
class SpecialPower;
class UIButtonSimpleAnim;

class UISpecialPower : public UITransitionTween {
public:
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Image> fillBackground;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> nameText;
    engine::Ref<UIButtonSimpleAnim> imageButton;
    // Shown while the button is open; the button itself stays active to hear its key.
    engine::Ref<engine::SceneObject> visual;
    // Switched on when the power becomes ready.
    engine::Ref<engine::SceneObject> readyFX;
    // 0 to 3 the school slots, 4 the justice slot.
    int specialPowerIndex = 0;
    // The named input that presses this button ("Power 1" ... "Justice Power").
    std::string inputName;

    UISpecialPower();
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Opens the button for the character; ignores characters that are not spawned players with a power in
    // this slot. Opening again for the same player keeps one pickup subscription.
    void Activate(CharacterStateControl* characterStateControl);
    // Without a character the button cannot show anything.
    void Activate() override;
    void Deactivate() override;
    void SetButtonInteractable(bool isInteractable);
    // Lights the ready effect after `delay` game seconds whatever the charge, to draw the eye to the button
    // (a story's gift of a charged justice power).
    void ForceActivateReadyFX(float delay);
    void PickupCollected(Collectible* collectible);
    void ClickedImage();

    bool isActive() const { return active; }
    SpecialPower* specialPower() const { return power.get(); }
    float fillShown() const;
    bool readyShown() const { return wasReady; }
    // The ready effect waits for the slide-in to finish.
    bool readyEffectPending() const { return readyFXPending; }
    int trailsStarted() const { return trails; }

private:
    // Open, interactable, and the player whose turn it is (if any) waits for input.
    bool TakesPresses();
    void Refresh(bool first);
    engine::Routine ReadyFXAfter(float delay);
    void Unsubscribe();

    engine::Ref<PlayerStateControl> player;
    engine::Ref<SpecialPower> power;
    engine::HandlerId pickupSubscription = 0;
    bool active = false;
    bool wasReady = false;
    static constexpr float kFlourishSeconds = 1.0f;
    float notReadyGlowSeconds = 0.0f;  // how long the glow has shown on a power that is not ready
    bool wasRevoked = false;
    bool readyFXPending = false;
    int trails = 0;
};

}  // namespace game
