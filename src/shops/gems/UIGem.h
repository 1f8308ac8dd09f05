// The earlier gem machine's inventory: UIGem, one button per raw gem kind with its count and effect texts,
// and UIGemInventoryRefinery, the panel of those buttons over the save's gem inventory.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "save/GemInfo.h"
#include "ui/screens/UITransitionElement.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class UIGem : public engine::Component {
public:
    engine::Ref<engine::Image> background, img;
    GemInfo gemInfo;
    engine::Ref<engine::Text> quantityText, effectText, effectText2;
    engine::Event<UIGem*> onGemClicked;
    float lerpSclInterval = 0.5f;

    void Awake() override;
    void Update() override;
    void SetAppearance(const GemInfo& gem, GemMode context);
    void SetAppearance2(const GemInfo& gem);
    void RefreshDescription(GemMode mode);
    void RefreshDescriptions();
    void SetDescription(const std::string& offensive, const std::string& defensive);
    void DisableGem();
    void Click();
    // Adds to the number the label shows; a label without a whole number counts from 0, with a warning.
    void ModifyQuantity(int delta);
    void SetQuantity(int amount);
    int quantity() const;

private:
    engine::Vec3 originalScl{1, 1, 1}, lerpSclFrom{1, 1, 1}, lerpSclTo{1, 1, 1};
    float lerpSclTimer = 0.0f;
    bool isLerpingScl = false;
};

class UIGemInventoryRefinery : public UITransitionElement,
                               public engine::SceneSingleton<UIGemInventoryRefinery> {
public:
    engine::Ref<engine::SceneObject> gemSpawnRoot;

    static UIGemInventoryRefinery* instance() {
        return engine::SceneSingleton<UIGemInventoryRefinery>::instance();
    }
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { ClearInstance(this); }

    void Activate() override;
    // One button per colour and size held, counting the gems of that kind.
    void Refresh();
    UIGem* FindGemWithInfo(const GemInfo* gem) const;
    void UpdateGemDescriptions();
    void ClickedGem(UIGem* gem) { lastSelectedGemButton = gem; }
    GemInfo SelectGem() { return GemInfo{}; }

    const std::vector<engine::Ref<UIGem>>& uiGems() const { return buttons; }

private:
    void Gather();
    std::vector<engine::Ref<UIGem>> buttons;
    engine::Ref<UIGem> lastSelectedGemButton;
    bool gathered = false;
};

}  // namespace game
