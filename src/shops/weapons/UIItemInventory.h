// UIItemInventory: the map hub's panel of crafted gems held, one tile (UIItem) per refinery recipe, with the
// count of each. The weapon tab picks a gem from it for a socket, the meltdown picks one to melt; the panel
// keeps the counts while it is used, writes them to the save, and flies a picked gem's icon to its socket.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "save/InventoryKeys.h"
#include "ui/screens/EaseHelper.h"
#include "ui/screens/UITransition.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class SceneObject;
class ScrollRect;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class ButtonNavigationHelper;
class CraftedGem;
class UIButtonSimpleRaw;
class UIButtonSimpleTintSwap;

class UIItem : public engine::Component {
public:
    using ItemClicked = engine::Event<UIItem*>;

    engine::Ref<CraftedGem> itemRef;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> nameLabel, descriptionLabel, quantityLabel;
    engine::Ref<engine::CanvasGroup> fadeGroup;
    engine::Ref<engine::SceneObject> selectedGroup;
    engine::Ref<ButtonNavigationHelper> navHelper;
    engine::Ref<UIButtonSimpleRaw> button;
    ItemClicked onClicked;

    static constexpr float kEmptyOpacity = 0.35f;

    void Awake() override;
    void SetContent(const std::string& itemID, float delay, int amount);
    void SetSelected(bool selected);
    void Click() { onClicked.Invoke(this); }
    void Increment();
    void Decrement();
    int currentQuantity() const { return quantity; }
    float opacity() const;

private:
    void SetQuantity(int amount);
    engine::Routine SetGraphic(std::shared_ptr<engine::Sprite> sprite, float delay);
    int quantity = 0;
    engine::RoutineHandle graphic;
};

class UIItemInventory : public UITransition, public engine::SceneSingleton<UIItemInventory> {
public:
    using CraftedItems = InventoryKeys::CraftedItemInventory;
    using PickHandler = std::function<void(UIItem*)>;

    // The refinery's recipe list, one tile per recipe in it.
    std::string recipeListTemplate = "Prefabs/UI/CraftingRecipes";
    engine::Ref<UIItem> uiItemTemplate;
    std::vector<engine::Ref<UIItem>> uiItems;
    CraftedItems craftedItems;
    engine::Ref<UIItem> currentItem;
    engine::Ref<engine::Image> itemMoveEffect, itemMoveEffect2, fadeScreenElement;
    engine::Color fadeScreenColor{0, 0, 0, 0.6f};
    engine::Ref<UIButtonSimpleTintSwap> dismissButton;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> viewport;
    // Set by the meltdown screen while it uses the panel; its Deactivate runs when the panel is dismissed.
    engine::Ref<UITransition> meltdownScreen;

    static UIItemInventory* instance() { return engine::SceneSingleton<UIItemInventory>::instance(); }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { ClearInstance(this); }

    void Activate() override;
    void ActivateForWeaponSockets();
    void ActivateForGemsTutorial();
    // The meltdown's form: a pick goes to `pick`; the dismiss button runs `exit` (the refinery opens again)
    // before the panel closes, once.
    void ActivateForGemMeltdown(UITransition* meltdown, PickHandler pick, std::function<void()> exit);
    void Deactivate() override;
    void TakeGamepadFocus() override;
    void LoseGamepadFocus() override;

    void ClickDismissButton();
    void GetCraftedItems();
    void SaveWithCraftedItems();
    void IncrementCraftedItem(const std::string& id);
    // Adds one to the panel's count of the id without saving (a gem back from a socket it left).
    void ReturnCraftedItem(const std::string& id);
    void RemoveCraftedItem(const std::string& id);
    int GetItemQuantity(const std::string& id) const;
    UIItem* GetUIItemFor(const std::string& id) const;
    void SelectItem(UIItem* item);
    void Populate();
    void ConnectNavHelpers();
    // The gem ids of the refinery's recipes, in list order.
    std::vector<std::string> RecipeGemIds() const;
    void DoGemMoveEffect(std::shared_ptr<engine::Sprite> iconSprite, engine::Vec3 from, engine::Vec3 to,
                         float interval, bool useAltEffect);
    void FadeScreenAndDisable();
    void UnFadeScreenAndEnable();

    void KeyLeft() { SelectItemInDirection(Position::CENTRE_LEFT); }
    void KeyRight() { SelectItemInDirection(Position::CENTRE_RIGHT); }
    void KeyUp() { SelectItemInDirection(Position::TOP_CENTRE); }
    void KeyDown() { SelectItemInDirection(Position::BOTTOM_CENTRE); }
    void KeySubmit();
    void KeyCancel() { ClickDismissButton(); }
    void SelectItemInDirection(Position position);

private:
    void SetTileHandlers(const PickHandler& pick);
    void WeaponTabPick(UIItem* item);
    engine::Routine DoMoveEffectRoutine(std::shared_ptr<engine::Sprite> iconSprite, engine::Vec3 from,
                                        engine::Vec3 to, float interval, EaseHelper::EaseType ease,
                                        engine::Ref<engine::Image> effect, bool fade);
    engine::Routine ScrollTillVisibleRoutine(engine::Ref<UIItem> item);
    engine::Routine Fade(bool on);
    std::function<void()> dismissAction;
    bool currentlyScrolling = false;
    bool tilesBuilt = false;
    engine::RoutineHandle fading;
};

}  // namespace game
