// UITransitionDetonateTilesSelect: the colour buttons and the answer they give.
#include "hud/UITransitionDetonateTilesSelect.h"

#include "engine/content/Reflection.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/screens/UIButtonSimpleTintSwap.h"

namespace game {

namespace {
// Offers one button per tile colour and turns the press into a single value in response. Activate
// marks the answer pending, passes each button and its canvas group through Offer, and only then
// opens the screen. A press reaches a Click method through the listeners added in Awake or the
// operations registered by name, and each Click method ends in Choose, which stores the answer and
// closes the screen. Buttons and groups may be absent; a missing one is skipped.
void Offer(UIButtonSimpleTintSwap* button, engine::CanvasGroup* group, int count) {
    const bool any = count > 0;
    if (button) button->SetInteractable(any);
    // A count of 3 gives an enabled button at alpha 1, a count of 0 a disabled one at 0.65.
    if (group) group->alpha = any ? 1.0f : UITransitionDetonateTilesSelect::kUnavailableAlpha;
}
}  // namespace

void UITransitionDetonateTilesSelect::Awake() {
    UITransition::Awake();
    if (auto* b = buttonMelee.get()) b->clickEvents.Add(this, &UITransitionDetonateTilesSelect::ClickMelee);
    if (auto* b = buttonRanged.get()) b->clickEvents.Add(this, &UITransitionDetonateTilesSelect::ClickRanged);
    if (auto* b = buttonHealth.get()) b->clickEvents.Add(this, &UITransitionDetonateTilesSelect::ClickHealth);
    if (auto* b = buttonWill.get()) b->clickEvents.Add(this, &UITransitionDetonateTilesSelect::ClickWill);
    if (auto* b = buttonZeridid.get())
        b->clickEvents.Add(this, &UITransitionDetonateTilesSelect::ClickZeridid);
}

void UITransitionDetonateTilesSelect::Activate(int meleeCount, int rangedCount, int healthCount,
                                               int willCount, int zerididCount) {
    // The answer of the previous opening is still stored here, so it has to be cleared before the
    // screen shows; otherwise a reader polling response would take the old colour at once.
    response = DetonateTileResponse::PENDING;
    Offer(buttonMelee.get(), meleeCanvasGroup.get(), meleeCount);
    Offer(buttonRanged.get(), rangedCanvasGroup.get(), rangedCount);
    Offer(buttonHealth.get(), healthCanvasGroup.get(), healthCount);
    Offer(buttonWill.get(), willCanvasGroup.get(), willCount);
    Offer(buttonZeridid.get(), zerididCanvasGroup.get(), zerididCount);
    UITransition::Activate();
}

void UITransitionDetonateTilesSelect::Choose(DetonateTileResponse chosen) {
    // The answer is stored before closing begins, so whatever runs during Deactivate already sees
    // the final choice.
    response = chosen;
    Deactivate();
}

VQZ_COMPONENT(UITransitionDetonateTilesSelect, UITransition) {
    VQZ_FIELDS(r, buttonMelee, buttonRanged, buttonHealth, buttonWill, buttonZeridid, meleeCanvasGroup,
               rangedCanvasGroup, healthCanvasGroup, willCanvasGroup, zerididCanvasGroup);
    r.Operation("ClickMelee", &UITransitionDetonateTilesSelect::ClickMelee);
    r.Operation("ClickRanged", &UITransitionDetonateTilesSelect::ClickRanged);
    r.Operation("ClickHealth", &UITransitionDetonateTilesSelect::ClickHealth);
    r.Operation("ClickWill", &UITransitionDetonateTilesSelect::ClickWill);
    r.Operation("ClickZeridid", &UITransitionDetonateTilesSelect::ClickZeridid);
    r.Operation("Cancel", &UITransitionDetonateTilesSelect::Cancel);
}

}  // namespace game
