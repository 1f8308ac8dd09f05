// UITransitionDetonateTilesSelect: asks which tile colour a detonation takes: one button per colour, those
// without tiles on the board dimmed and disabled. The power reads `response` until it is no longer pending.
#pragma once

#include "engine/content/Enum.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "powers/DetonateTileResponse.h"
#include "ui/screens/UITransition.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class UIButtonSimpleTintSwap;

class UITransitionDetonateTilesSelect : public UITransition,
                                        public engine::SceneSingleton<UITransitionDetonateTilesSelect> {
public:
    using DetonateTileResponse = detonate_select_detail::DetonateTileResponse;
    using UITransition::Activate;
    // A colour without tiles shows this faint.
    static constexpr float kUnavailableAlpha = 0.65f;

    engine::Ref<UIButtonSimpleTintSwap> buttonMelee, buttonRanged, buttonHealth, buttonWill, buttonZeridid;
    engine::Ref<engine::CanvasGroup> meleeCanvasGroup, rangedCanvasGroup, healthCanvasGroup, willCanvasGroup,
        zerididCanvasGroup;
    DetonateTileResponse response = DetonateTileResponse::PENDING;

    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    // Opens the choice for the tiles now on the board; the response is pending until a press.
    void Activate(int meleeCount, int rangedCount, int healthCount, int willCount, int zerididCount);
    void ClickMelee() { Choose(DetonateTileResponse::MELEE); }
    void ClickRanged() { Choose(DetonateTileResponse::RANGED); }
    void ClickHealth() { Choose(DetonateTileResponse::HEALTH); }
    void ClickWill() { Choose(DetonateTileResponse::WILL); }
    void ClickZeridid() { Choose(DetonateTileResponse::ZERIDID); }
    void Cancel() { Choose(DetonateTileResponse::CANCELLED); }

private:
    void Choose(DetonateTileResponse chosen);
};

}  // namespace game
