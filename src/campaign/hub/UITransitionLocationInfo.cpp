// UITransitionLocationInfo: opens over the info overlay and gives its buttons back when it closes.
#include "campaign/hub/UITransitionLocationInfo.h"

#include "campaign/hub/MapInfoOverlay.h"
#include "engine/content/Reflection.h"
#include "engine/core/World.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/screens/UIButtonSimpleRaw.h"

namespace game {

// Fills and opens the panel for one location, and on closing hands the map's info overlay back its
// labels and clicks. Opening hides the labels of the location buttons and turns off their raycast
// targets, and closing undoes both, so the two sides must stay in step. Both close buttons end in
// ClickExitButton, which runs through the two Deactivate overloads.
void UITransitionLocationInfo::Awake() {
    if (UIButtonSimple* close = closeButton.get())
        close->clickEvents.Add(this, &UITransitionLocationInfo::ClickExitButton);
    if (UIButtonSimpleRaw* close = closeBackgroundButton.get())
        close->clickEvents.Add(this, &UITransitionLocationInfo::ClickExitButton);
    UITransition::Awake();
}

void UITransitionLocationInfo::Activate(std::shared_ptr<engine::Sprite> locationSprite,
                                        const std::string& locTitle, const std::string& locText,
                                        float scaleScalar) {
    MapInfoOverlay* overlay = MapInfoOverlay::instance();
    if (overlay) overlay->Click();
    // Searched only while the list is empty, so later openings reuse it. An entry may since have
    // gone null, hence the check in each loop.
    if (allLocButtons.empty())
        if (engine::World* world = engine::World::CurrentOrNull())
            for (MapInfoOverlayLocationButton* button :
                 world->FindObjectsOfType<MapInfoOverlayLocationButton>(true))
                allLocButtons.emplace_back(button);
    if (overlay) overlay->AllLocationRaycastTarget(false);
    for (const auto& button : allLocButtons)
        if (button) button->ShowText(false);

    if (engine::Image* image = locationImage.get()) {
        image->SetSprite(std::move(locationSprite));
        // Resets the size before scaling, so factors do not pile up: at 0.5 a 200 by 100 sprite
        // shows at 100 by 50 on each opening, not 50 by 25 on the second.
        image->SetNativeSize();
        if (scaleScalar != 1.0f)
            if (auto* rect = image->gameObject()->GetComponent<engine::RectTransform>())
                rect->SetSizeDelta(rect->sizeDelta() * scaleScalar);
    }
    if (engine::Text* title = locationTitle.get()) title->SetText(locTitle);
    if (engine::Text* text = locationText.get()) text->SetText(locText);
    UITransition::Activate();
    engine::Analytics::Send("mapLocInfo", {{"loc", locTitle}});
}

void UITransitionLocationInfo::ClickExitButton() {
    MapInfoOverlay* overlay = MapInfoOverlay::instance();
    // Without an overlay there is nothing to debounce, and the panel still closes.
    if (overlay && !overlay->IsClickable()) return;
    if (overlay) overlay->Click();
    Deactivate(true);
}

// With showText false the labels stay hidden while the panel closes.
void UITransitionLocationInfo::Deactivate(bool showText) {
    if (showText)
        for (const auto& button : allLocButtons)
            if (button) button->ShowText(true);
    Deactivate();
}

void UITransitionLocationInfo::Deactivate() {
    // Done in the overload without arguments because the other one ends here too, so either way of
    // closing makes the locations clickable again.
    if (MapInfoOverlay* overlay = MapInfoOverlay::instance()) overlay->AllLocationRaycastTarget(true);
    UITransition::Deactivate();
}

VQZ_COMPONENT(UITransitionLocationInfo, UITransition) {
    VQZ_FIELDS(r, locationImage, locationTitle, locationText, closeButton, closeBackgroundButton);
    r.Operation("ClickExitButton", &UITransitionLocationInfo::ClickExitButton);
}

}  // namespace game
