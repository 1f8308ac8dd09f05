// UITurnTarget: the label that names the character whose turn begins, over its avatar. It waits for the
// round banner to close, stays away once the level is decided, and hides when the options or a power's
// panel open.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "hud/UILockToWorldTransform.h"

namespace engine {
class SceneObject;
class TextMesh;
}  // namespace engine

namespace game {

class Character;

class UITurnTarget : public UILockToWorldTransform, public engine::SceneSingleton<UITurnTarget> {
public:
    // Shown and hidden with the label; the marker's own object stays active so that it can be found.
    engine::Ref<engine::SceneObject> label;
    engine::Ref<engine::TextMesh> nameText;
    // Game seconds the label stays up.
    float showSeconds = 1.5f;

    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
    void Update() override;
    // Follows the avatar, then turns the label to the camera.
    void LateUpdate() override;

    // Follows the avatar and names it, once the round banner is gone.
    void Activate(Character* targetCharacter);
    void DeactivateIfActive();
    Character* target() const { return currentTarget.get(); }
    bool isShowing() const;
    bool waitingForBanner() const { return static_cast<bool>(pending); }

private:
    void Show(Character* targetCharacter);

    engine::Ref<Character> currentTarget;
    engine::Ref<Character> pending;
    float shownFor = 0.0f;
};

}  // namespace game
