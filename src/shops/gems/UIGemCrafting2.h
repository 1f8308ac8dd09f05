// UIGemCrafting2: the map hub's refinery. One row per recipe shows the shards held against each
// ingredient's amount and the number of that gem owned (loose and socketed); refining pays the shards and
// shows the gem made. Shortcuts lead to the weapon tab and, once unlocked, to the gem meltdown.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/GemColour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace engine {
class RectTransform;
class SceneObject;
class ScrollRect;
class Sprite;
}  // namespace engine

namespace game {

class Recipe;
class ShopIconFX;
class TriggerStandard;
class UIButtonSimple;
class UIGemCraftingQuantity;
class UIRecipe;
class UITransitionElement;

class UIGemCrafting2 : public UITransition, public engine::SceneSingleton<UIGemCrafting2> {
public:
    static constexpr const char* kShardSpriteFolder = "Sprites/Gems/Shard";
    static constexpr const char* kFlashedMeltdownKey = "HasFlashedMeltdownButton";
    static constexpr float kScrollSpeed = 0.2f;

    // In display order; when empty, every recipe under the screen's object is taken in hierarchy order.
    std::vector<engine::Ref<Recipe>> recipes;
    engine::Ref<UIRecipe> uiRecipeTemplate;
    engine::Ref<engine::RectTransform> contentRoot, rectMask;
    engine::Ref<engine::ScrollRect> scroller;
    std::vector<engine::Ref<UIGemCraftingQuantity>> uiGemCraftingQuantities;
    engine::Ref<TriggerStandard> tutorialTipZerididShards;
    engine::Ref<UITransitionElement> tutorialRecipeMask;
    bool tutorialRefineEnabled = true;
    bool tutorialInProgress = false;
    engine::Ref<UIButtonSimple> weaponShortcutButton, gemMeltdownButton;
    std::vector<engine::Ref<TriggerStandard>> buttonToolTips;
    bool showToolTips = true;

    static UIGemCrafting2* instance() { return engine::SceneSingleton<UIGemCrafting2>::instance(); }
    // The shard picture of a colour; none for Unknown.
    static std::shared_ptr<engine::Sprite> GetGemShardSprite(GemColour colour);
    // Item id to the number held, loose in the inventory or set in any character's weapon.
    static std::map<std::string, int> BuildDictionaryOfAllGemQuantities();

    void Awake() override;
    void Start() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    using UITransition::Activate;
    void Activate() override;
    void Deactivate() override;
    void TakeGamepadFocus() override;
    void LoseGamepadFocus() override;
    void ActivateForTutorial();
    void TutorialComplete();
    void RefreshButtonRaycastAll();
    void ActivateFromReclaim();
    void DeactivateForReclaim();

    bool CanAffordAGem() const;
    void RefreshMenu();
    void BuildRecipes(bool doEffect);
    void ShowHideWeaponShortcutButton(bool show);
    void ShowGemMeltdownButtonIfUnlocked();
    void ClickWeaponShortcutButton();
    void ClickGemMeltdownButton();
    void GamepadSelectRecipe(UIRecipe* row);
    // The first recipe in display order whose gem id matches, ignoring letter case; none else.
    Recipe* FindRecipeForItem(const std::string& itemId) const;
    void CountCraft() { ++numItemsCraftedThisSession; }

    void KeyUp();
    void KeyDown();
    void KeySubmit();
    void KeyCancel();

    const std::vector<engine::Ref<UIRecipe>>& uiRecipes() const { return rows; }
    int itemsCraftedThisSession() const { return numItemsCraftedThisSession; }
    UIRecipe* currentRecipe() const { return current.get(); }

private:
    engine::Routine ShowToolTips();
    engine::Routine ScrollGemsToFirstAffordableUIRecipe();
    engine::Routine ScrollTillVisibleRoutine(engine::Ref<engine::SceneObject> object);
    engine::Routine WeaponShortcut();
    engine::Routine MeltdownShortcut();
    void StepRecipe(int direction);

    std::vector<engine::Ref<UIRecipe>> rows;
    engine::Ref<UIRecipe> current;
    engine::Ref<ShopIconFX> meltdownAttractFX;
    int currentRecipeIndex = 0;
    int numItemsCraftedThisSession = 0;
    bool currentlyScrolling = false;
    bool built = false;
};

}  // namespace game
