// The refinery's widgets: UIRecipe (one recipe row), UIRecipeScrollBar (one ingredient's shards held
// against needed), UIGemCraftingQuantity (one colour's shard counter) and UIGemCraftingResult2 (the popup
// that shows a refined gem).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "board/GemColour.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace engine {
// Only pointers and Ref handles to these types appear in this header, so forward declarations are
// enough; code that calls into them has to include their own headers.
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class Recipe;
class UIButtonSimple;
class UIButtonSimpleTintSwap;

class UIRecipeScrollBar : public engine::Component {
public:
    engine::Ref<engine::Image> background, foreground, icon;
    engine::Ref<engine::Text> label;
    engine::Color barColorEmpty{0.2f, 0.2f, 0.22f, 1.0f};

    void SetContent(GemColour colour, int count, int max);
    void SetContentEmpty();
    // Returns the number the bar stores, not a reading taken from the foreground image.
    float fillAmount() const { return fill; }

private:
    engine::Routine GrowToSize();
    float fill = 0.0f;
    engine::RoutineHandle growing;
};

class UIRecipe : public engine::Component {
public:
    using Owned = std::map<std::string, int>;

    engine::Ref<engine::Text> recipeTitle, recipeDescription, ownedLabel;
    engine::Ref<engine::Image> icon;
    engine::Ref<UIButtonSimpleTintSwap> refineButton;
    std::vector<engine::Ref<UIRecipeScrollBar>> scrollBars;
    engine::Ref<engine::SceneObject> selectedGraphic;
    engine::Ref<engine::SceneObject> top, bottom;

    void Awake() override;
    void Populate(Recipe* recipe, const Owned& owned);
    // Takes the holdings alone: the recipe is the one the row already keeps, so Populate has to
    // come first.
    void Refresh(const Owned& owned);
    void RefreshButtonInteraction();
    void CraftMe();
    bool CanAfford() const;
    void Select();
    void Deselect();
    // Hands out the raw pointer behind the Ref. It is null while the row has no recipe, so test it
    // before use.
    Recipe* recipeRef() const { return recipe.get(); }

private:
    engine::Ref<Recipe> recipe;
};

class UIGemCraftingQuantity : public engine::Component {
public:
    // Starts as Unknown, so a counter stands for no colour until one is assigned.
    GemColour gemColor = GemColour::Unknown;
    engine::Ref<engine::Image> shardImage;
    engine::Ref<engine::Text> shardQuantity;
    engine::Color textColorLost{1.0f, 0.25f, 0.25f, 1.0f};
    engine::Color textColorGained{0.3f, 1.0f, 0.4f, 1.0f};

    void Awake() override;
    void UpdateQuantity();
    int currentQuantity() const { return current; }

private:
    engine::Routine LerpQuantity(int from, int to);
    int current = 0;
    engine::Vec3 baseTextScale{1, 1, 1};
    engine::Color baseTextColor = engine::Color::white();
    engine::RoutineHandle counting;
};

class UIGemCraftingResult2 : public UITransition, public engine::SceneSingleton<UIGemCraftingResult2> {
public:
    engine::Ref<UIButtonSimple> okButton;
    engine::Ref<engine::Text> itemNameLabel;
    engine::Ref<engine::Image> icon;

    // The base has to be named in full: a plain instance() in this body would find this function
    // again and recurse without end.
    static UIGemCraftingResult2* instance() {
        return engine::SceneSingleton<UIGemCraftingResult2>::instance();
    }
    void Awake() override;
    // Registration follows the enabled state: OnEnable puts this popup behind instance() and
    // OnDisable withdraws it, so callers must be ready for null while the popup is disabled.
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    void ShowCraftingResult(Recipe* recipe);
    void Activate() override;
    void Dismiss();
    // The pad's answer runs whatever the OK button runs (a tutorial may have added to it).
    void Click();
    void TakeGamepadFocus() override;
    void LoseGamepadFocus() override;
};

}  // namespace game
