// UIActiveCharacter: the panel of the player character whose turn it is: its name and its attack
// strength, which pulses when it rises.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class CharacterStateControl;

class UIActiveCharacter : public engine::Component {
public:
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> attackScoreText;
    engine::Ref<engine::Image> portraitImage;
    // Shown while the panel is open.
    engine::Ref<engine::SceneObject> visual;
    // Real seconds the attack number stays enlarged after a rise.
    float pulseSeconds = 0.5f;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Shows the character when it is a spawned player; reopening keeps one attack-score subscription.
    void Activate(CharacterStateControl* character);
    void Deactivate();
    bool isActive() const { return active; }
    CharacterStateControl* shownCharacter() const { return character.get(); }
    // Two digits, capped at 99: 0 → "00", 7 → "07", 150 → "99".
    static std::string FormatAttackScore(int score);
    bool pulsing() const { return pulseLeft > 0.0f; }

private:
    void UpdateAttackScoreWithFX();
    void Unsubscribe();

    engine::Ref<CharacterStateControl> character;
    engine::HandlerId attackSubscription = 0;
    int shownScore = 0;
    float pulseLeft = 0.0f;
    bool active = false;
};

}  // namespace game
