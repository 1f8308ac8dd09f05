// UISmallWidgets: the small components of the level's interface: the fast-forward indicator and three
// plain screens, the critical-hit trigger, a live number of the path's attack strength, a heal/revive
// button pair and a per-character health summary row.
#pragma once

#include <string>

#include "board/triggers/TriggerStandard.h"
#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

struct CharacterInfo;
class PlayerStateControl;
class UIButtonRectAnim;
class UIButtonSimple;
class UIMissionCompleteHealthBar;

// Shown while enemy turns run at speed.
class UITransitionFastForward : public UITransition, public engine::SceneSingleton<UITransitionFastForward> {
public:
    static UITransitionFastForward* instance() {
        return engine::SceneSingleton<UITransitionFastForward>::instance();
    }
    void Awake() override {
        UITransition::Awake();
        RegisterInstance(this);
    }
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
};

class UITransitionFullScreenQuad : public UITransition,
                                   public engine::SceneSingleton<UITransitionFullScreenQuad> {
public:
    static UITransitionFullScreenQuad* instance() {
        return engine::SceneSingleton<UITransitionFullScreenQuad>::instance();
    }
    void OnDisable() override { ClearInstance(this); }
};

class UITransitionEvent : public UITransition {};
class UITransitionBuffs : public UITransition {};

class UICriticalHitTrigger : public TriggerStandard, public engine::SceneSingleton<UICriticalHitTrigger> {
public:
    static UICriticalHitTrigger* instance() {
        return engine::SceneSingleton<UICriticalHitTrigger>::instance();
    }
    void OnDisable() override { ClearInstance(this); }
};

namespace round_damage_detail {
VQZ_ENUM(Role, Melee = 0, Ranged = 1)
}

// The attack strength of the player's current path, kept up to date each frame.
class UIRoundDamage : public engine::Component {
public:
    using Role = round_damage_detail::Role;
    Role role = Role::Melee;
    engine::Ref<engine::Text> textElement;
    int currentValue = 0;

    void Activate(PlayerStateControl* characterControl);
    int CalculateValuePerRole() const;
    void DisplayCurrentValue();
    void Update() override;

private:
    bool isActive = false;
    engine::Ref<PlayerStateControl> playerControl;
};

class UIHealReviveButton : public engine::Component {
public:
    engine::Ref<UIButtonRectAnim> healButton, reviveButton;
    engine::Ref<engine::SceneObject> healLabel, reviveLabel, healConfirm, reviveConfirm, tick;

    void ShowHeal();
    void ShowRevive();
    void Hide();
    void ShowDefaultHealText();
    void ShowDefaultReviveText();
    void ShowConfirmationHealText(int cost);
    void ShowConfirmationReviveText(int cost);
    void ShowTick(bool on);
};

class UICharacterHealthSummary : public engine::Component {
public:
    engine::Ref<engine::Text> playerName;
    engine::Ref<engine::Text> playerHealthStatus;
    // Its fill grows or shrinks to the health ratio, in the status colour.
    engine::Ref<UIMissionCompleteHealthBar> healthBar;
    engine::Ref<UIButtonSimple> restoreButton;
    engine::Color colHealthy{0.35f, 0.85f, 0.4f, 1}, colInjured{0.95f, 0.75f, 0.3f, 1},
        colDire{0.9f, 0.3f, 0.3f, 1};

    void SetContent(const CharacterInfo& info);
    // "Critical" up to a quarter, "Injured" up to three quarters, "Healthy" above.
    static const char* StatusText(float ratio);
};

}  // namespace game
