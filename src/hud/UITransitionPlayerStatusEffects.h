// UITransitionPlayerStatusEffects: the modal screen that pages through the status effects and temporary
// immunities of the player whose turn is running. It pauses the level while open; outside a player's turn
// it opens empty.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "hud/StatusEffectPages.h"
#include "ui/screens/UITransition.h"

namespace engine {
// Declares a paging screen built around three pieces of state: the player whose effects are shown,
// the pages gathered for that player and the number of the page on display. Paging and Populate
// work through a page index, and Refresh is where Populate hands that index on. OnEnable and
// OnDisable register and clear the scene instance, so other code reaches the screen through
// instance() only while it is enabled.
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class PlayerStateControl;
class UIButtonSimpleRaw;
class UIButtonSimpleTintSwap;

class UITransitionPlayerStatusEffects : public UITransition,
                                        public engine::SceneSingleton<UITransitionPlayerStatusEffects> {
public:
    engine::Ref<engine::Text> effectNameLabel, effectDurationLabel, pageCountLabel, effectFlavourTextLabel;
    engine::Ref<engine::Image> effectIcon;
    engine::Ref<UIButtonSimpleRaw> closeButton;
    engine::Ref<UIButtonSimpleTintSwap> nextButton, prevButton;
    engine::Ref<engine::SceneObject> singleEffectGroup, multipleEffectsGroup, effectGroup;
    std::vector<engine::Ref<engine::Text>> fadeText;
    std::vector<engine::Ref<engine::Image>> fadeImage;
    std::shared_ptr<engine::Sprite> emptySprite;

    static UITransitionPlayerStatusEffects* instance() {
        // The base is named in full because a plain instance() here would call this function
        // itself without end.
        return engine::SceneSingleton<UITransitionPlayerStatusEffects>::instance();
    }
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
    void Awake() override;

    void Activate() override;
    void Deactivate() override;
    void ClickExit() { Deactivate(); }
    void ClickNext();
    void ClickPrev();
    // The index is passed on unchecked, so its range is a matter for Refresh.
    void Populate(int currIndex) { Refresh(currIndex); }

    // Can be null, so test the result before use.
    PlayerStateControl* currentPlayer() const { return player.get(); }
    int currentEffectIndex() const { return pageIndex; }
    int numEffectsAndImmunities() const { return pages.count(); }

private:
    void Refresh(int index);
    void ClearAll();
    engine::Routine FadeIn(float interval);

    engine::Ref<PlayerStateControl> player;
    StatusEffectPages pages;
    engine::RoutineHandle fading;
    // Starts at 0 even with no pages, so compare it with numEffectsAndImmunities() before treating
    // it as a page.
    int pageIndex = 0;
};

}  // namespace game
