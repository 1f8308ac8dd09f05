// UITransitionGemRefund: the gem meltdown. For a fixed price in credits a crafted gem held loose is
// destroyed and its recipe's shards come back; UITransitionGemRefundConfirm asks first, and
// UITransitionGemRefundResult shows the shards returned. UIReclaimedGemIcon is one shard icon of both.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class Recipe;
class TriggerStandard;
class UIButtonSimple;
class UIButtonSimpleTintSwap;
class UIItem;

class UIReclaimedGemIcon : public engine::Component {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> quantityLabel;
};

// Fills up to three shard icons from a recipe; false (logged) for a recipe of none or more than three.
bool FillReclaimIcons(const std::vector<engine::Ref<UIReclaimedGemIcon>>& icons, const Recipe& recipe);

class UITransitionGemRefund : public UITransition, public engine::SceneSingleton<UITransitionGemRefund> {
public:
    static constexpr float kCashCountSeconds = 0.5f;

    int cost = 500;
    engine::Ref<engine::Text> playerCreditsLabel, refundCostLabel;
    engine::Ref<TriggerStandard> cashDisplayTrigger;

    static UITransitionGemRefund* instance() {
        return engine::SceneSingleton<UITransitionGemRefund>::instance();
    }
    void Awake() override {
        UITransition::Awake();
        RegisterInstance(this);
    }
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    using UITransition::Activate;
    void Activate() override;
    void Deactivate() override;
    void UpdateCashDisplay();
    // The item inventory's pick in meltdown mode.
    void UIItemClickedForGemMeltdown(UIItem* item);
    // The meltdown of one held gem by id (the pick's work; also the route for tests and tools).
    void MeltItem(const std::string& itemId, int heldQuantity, std::shared_ptr<engine::Sprite> icon);

    bool currentlyDestroyingGem() const { return destroying; }

private:
    engine::Routine ClickedGemForMeltdownRoutine(std::string itemId, int heldQuantity,
                                                 std::shared_ptr<engine::Sprite> icon);
    engine::Routine LerpCash(int newCash);
    bool destroying = false;
    engine::RoutineHandle cashRoutine;
};

class UITransitionGemRefundConfirm : public UITransition,
                                     public engine::SceneSingleton<UITransitionGemRefundConfirm> {
public:
    engine::Ref<UIButtonSimpleTintSwap> buttonYes, buttonNo;
    engine::Ref<engine::Image> reclaimGemImage;
    engine::Ref<TriggerStandard> gemMeltedFX;
    std::vector<engine::Ref<UIReclaimedGemIcon>> reclaimObjects;
    // 0 no answer yet, 1 yes (after the melt effect), 2 no; polled by the meltdown.
    int userResponse = 0;

    static UITransitionGemRefundConfirm* instance() {
        return engine::SceneSingleton<UITransitionGemRefundConfirm>::instance();
    }
    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    void ShowDestroyConfirmationForGem(std::shared_ptr<engine::Sprite> icon, const Recipe& recipe);
    using UITransition::Activate;
    void Activate() override;
    void ClickedYes();
    void ClickedNo();

private:
    engine::Routine ClickYesRoutine();
};

class UITransitionGemRefundResult : public UITransition,
                                    public engine::SceneSingleton<UITransitionGemRefundResult> {
public:
    engine::Ref<UIButtonSimple> buttonOK;
    std::vector<engine::Ref<UIReclaimedGemIcon>> reclaimObjects;

    static UITransitionGemRefundResult* instance() {
        return engine::SceneSingleton<UITransitionGemRefundResult>::instance();
    }
    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    using UITransition::Activate;
    void Activate(const Recipe& recipe);
    void ClickedOK();
};

}  // namespace game
