// UIHealthBar: the health bar above a character's avatar; the large bar shows overcharged health, and a
// player's action pips show the actions left this turn and those the dragged path would spend.
#pragma once

#include <vector>

#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "hud/UILockToWorldTransform.h"

namespace game {

class Character;
class CharacterStateControl;
class FieldElement;

namespace ui_health_bar_detail {
VQZ_ENUM(ActionImage, Ready = 0, Pending = 1, Off = 2)
}

class UIHealthBar : public UILockToWorldTransform {
public:
    using ActionImage = ui_health_bar_detail::ActionImage;
    // The bar draws this many pips; an owner allowed more actions shows none.
    static constexpr int kPipCount = 5;

    // Follows the owner's health and, for a player, its turns' actions.
    void Init(CharacterStateControl* owner);
    // The same, floating over the anchor wherever the bar hangs; the bar takes the avatar's name.
    void Init(CharacterStateControl* owner, engine::SceneObject* lockToTransform);
    using UILockToWorldTransform::Init;
    void OnDestroy() override;

    void ActivateHealthBar(Character* character);
    // With `disable`, the bar also stays off afterwards.
    void DeactivateHealthBar(bool disable);
    void CheckBarSize(CharacterStateControl* characterStateControl);
    void HealthChanged(CharacterStateControl* character);

    // The pips come with the owner's turn (or a power's own targeting screen) and go with it.
    void ShowActionIndicators(CharacterStateControl* character);
    void HideActionIndicators(CharacterStateControl* character);
    // The dragged path, the owner's tile first: the pips it would spend turn pending.
    void SelectionUpdated(const std::vector<FieldElement*>& selection);
    void Update() override;

    bool isShown() const { return shown; }
    bool isLarge() const { return usingLargeBar; }
    bool isDisabled() const { return disabled; }
    // Share of the bar that is filled, 0 to 1.
    float fill() const { return fillAmount; }
    bool actionsShown() const { return actionsActive; }
    // Pip i as drawn; pips past the actions allowed are Off.
    const std::vector<ActionImage>& pips() const { return pipImages; }
    CharacterStateControl* owner() const { return characterStateControl.get(); }
    // The marks beside the bar of an enemy that swallowed a gem or a justice coin; they give the loot back
    // when it dies.
    void GobbledGem(bool turnOn) { gobbledGem = turnOn; }
    void GobbledJusticeCoin(bool turnOn) { gobbledJusticeCoin = turnOn; }
    bool showsGobbledGem() const { return gobbledGem; }
    bool showsGobbledJusticeCoin() const { return gobbledJusticeCoin; }

private:
    void LayOutPips();
    void LightPips(int remain);
    bool IsOwnPlayerTurn(CharacterStateControl* character) const;

    engine::Ref<CharacterStateControl> characterStateControl;
    engine::HandlerId healthSubscription = 0;
    engine::HandlerId selectionSubscription = 0;
    std::vector<ActionImage> pipImages = std::vector<ActionImage>(kPipCount, ActionImage::Off);
    bool shown = false;
    bool usingLargeBar = false;
    bool disabled = false;
    bool actionsActive = false;
    bool neverActivateActionIndicators = true;
    int numActionRemain = 0;
    int numActionPoints = 2;
    float fillAmount = 0.0f;
    bool gobbledGem = false;
    bool gobbledJusticeCoin = false;
};

}  // namespace game
