// UIActiveCharacter: the panel of the player character whose turn it is, sliding in and out with the HUD:
// its name, health, actions left, a cycling icon of its status effects, and its attack strength, which
// pulses and flashes its outline when it rises, flags the weapon's maximum, and counts down in red when it
// is reset after an attack.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "ui/screens/UITransitionTween.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class CharacterStateControl;
class FadeOutline;

class UIActiveCharacter : public UITransitionTween {
public:
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> attackScoreText;
    // The tutorial's pointer at the attack score, shown while a script explains it; none by default.
    engine::Ref<engine::SceneObject> attackScoreCallout;
    engine::Ref<engine::Image> portraitImage;
    // Shown while the panel is open.
    engine::Ref<engine::SceneObject> visual;
    // Cycles through the character's effects and immunities; its own colour with none.
    engine::Ref<engine::Image> statusImage;
    engine::Ref<engine::Text> statusText;
    engine::Ref<engine::Text> healthCurrent;
    engine::Ref<engine::Text> healthTotal;
    engine::Color healthTotalColorNormal = engine::Color::white();
    engine::Color healthTotalColorCharged = engine::Color::green();
    // One pip per possible action: lit for each left, dim for each spent, hidden past those allowed.
    std::vector<engine::Ref<engine::Image>> actionsImages;
    engine::Color actionImageColorOn = engine::Color::white();
    engine::Color actionImageColorOff = engine::Color::grey();
    // Shown while the strength reaches the weapon's maximum, for 4 game seconds at most.
    engine::Ref<engine::SceneObject> damageMaxTrigger;
    // Real seconds the attack number stays enlarged after a rise.
    float pulseSeconds = 0.5f;
    engine::Color attackScoreTextColorBase = engine::Color::white();
    engine::Color attackScoreTextColorBuffed = engine::Color::green();
    engine::Color lostAttackScoreColor = engine::Color::red();
    engine::Color outlineColorGainedAttack = engine::Color::blue();
    engine::Color outlineColorLostAttack = engine::Color::black();
    engine::Color statusOkColor{0.35f, 0.8f, 0.45f, 1.0f};
    engine::Color statusEffectColor{0.95f, 0.6f, 0.2f, 1.0f};
    static constexpr float kStatusCycleSeconds = 2.0f;

    void Awake() override;
    void Init(UITransition* parent) override;
    void OnDestroy() override;
    void Update() override;

    // Shows the character when it is a spawned player; reopening keeps one attack-score subscription.
    void Activate(CharacterStateControl* character);
    using UITransitionTween::Activate;
    void Deactivate() override;
    bool isActive() const { return active; }
    CharacterStateControl* shownCharacter() const { return character.get(); }
    // Two digits, capped at 99: 0 → "00", 7 → "07", 150 → "99".
    static std::string FormatAttackScore(int score);
    bool pulsing() const { return pulseLeft > 0.0f; }

    // The strength was reset or lowered: counts from the old value to the new one, then settles; changes
    // meanwhile leave the number alone. Equal values show nothing.
    void CharacterAttackReset(CharacterStateControl* who, int fromValue, int toValue, int minAttack);
    bool resetShowing() const { return resetPhase != 0; }
    FadeOutline* outline() const { return fadeOutline.get(); }
    const std::string& shownStatusIcon() const { return statusIcon; }
    // Health, actions and strength from the character (every 0.1 game seconds while open).
    void SetValues();
    bool maxDamageShown() const;

private:
    void UpdateAttackScoreWithFX();
    void Unsubscribe();
    void StepReset(float dt);
    void StepStatus(float realDt);
    void SetScoreColour(engine::Color c);
    void ShowMaxDamageIfNeeded();

    engine::Ref<CharacterStateControl> character;
    engine::Ref<FadeOutline> fadeOutline;
    engine::HandlerId attackSubscription = 0;
    int shownScore = 0;
    float pulseLeft = 0.0f;
    bool active = false;
    // The reset count-down: 1 counting, 2 settling the colour, 3 sliding home; 0 none.
    int resetPhase = 0;
    float resetT = 0.0f;
    int resetFrom = 0, resetTo = 0, resetMin = 0;
    engine::Vec3 attackHome;
    engine::Vec3 attackWorld;
    engine::Vec3 slideStart;
    bool attackHomeKnown = false;
    float statusTimer = kStatusCycleSeconds;
    float refreshIn = 0.0f;
    float maxDamageLeft = 0.0f;
    std::string statusIcon;
};

}  // namespace game
