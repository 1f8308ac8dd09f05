// UITransitionPlayerStatusEffects: opening on the current player and paging its effects and immunities.
#include "hud/UITransitionPlayerStatusEffects.h"

#include <algorithm>

#include "characters/PlayerStateControl.h"
#include "characters/SelectionControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/loc/Localization.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/HudLevel.h"
#include "hud/UITransitionGame.h"
#include "ui/screens/UIButtonSimpleRaw.h"
#include "ui/screens/UIButtonSimpleTintSwap.h"

namespace game {

namespace {
// Shows the current player's effects one page at a time while the game is paused. Activate opens
// the screen, pauses the level, reads the player's pages and shows the first; ClickNext and
// ClickPrev move pageIndex and pass it to Refresh, which writes the page and starts the fade.
// Deactivate resumes the level and brings the HUD back. The pages are read on opening, and paging
// works on that reading.
void SetText(const engine::Ref<engine::Text>& ref, const std::string& value) {
    if (engine::Text* t = ref.get()) t->SetText(value);
}
}  // namespace

void UITransitionPlayerStatusEffects::Awake() {
    UITransition::Awake();
    if (UIButtonSimpleTintSwap* b = nextButton.get())
        b->clickEvents.Add(this, &UITransitionPlayerStatusEffects::ClickNext);
    if (UIButtonSimpleTintSwap* b = prevButton.get())
        b->clickEvents.Add(this, &UITransitionPlayerStatusEffects::ClickPrev);
    if (UIButtonSimpleRaw* b = closeButton.get()) {
        b->clickEvents.Add(this, &UITransitionPlayerStatusEffects::ClickExit);
        // The close button starts hidden and dead; Activate and Deactivate switch both settings
        // together.
        b->gameObject()->SetActive(false);
        b->interactable = false;
    }
}

void UITransitionPlayerStatusEffects::ClearAll() {
    for (auto* t : {&effectNameLabel, &effectDurationLabel, &pageCountLabel, &effectFlavourTextLabel})
        SetText(*t, "");
    if (engine::Image* icon = effectIcon.get()) icon->SetSprite(emptySprite);
    for (UIButtonSimpleTintSwap* b : {nextButton.get(), prevButton.get()})
        if (b) b->SetInteractable(false);
}

void UITransitionPlayerStatusEffects::Activate() {
    if (UIButtonSimpleRaw* b = closeButton.get()) {
        b->gameObject()->SetActive(true);
        b->interactable = true;
    }
    UITransition::Activate();
    HudLevel* level = HudLevel::Current();
    if (level) level->PauseGame();
    pageIndex = 0;
    ClearAll();
    // The earlier player is let go before the check below, because the screen stays open without
    // one when there is no level or the current character is not a player. The labels are then
    // blank and paging is off.
    player.Reset();
    pages.Read(nullptr);
    auto* current = level ? dynamic_cast<PlayerStateControl*>(level->CurrentCharacter()) : nullptr;
    if (!current) return;
    player = current;
    if (SelectionControl* selection = current->selectionControlRef.get()) selection->ClearSelectionIfSafe();
    pages.Read(current);
    const int n = pages.count();
    // The two groups exclude each other: 0 or 1 page shows the single group, 2 or more the
    // multiple one.
    if (engine::SceneObject* g = multipleEffectsGroup.get()) g->SetActive(n >= 2);
    if (engine::SceneObject* g = singleEffectGroup.get()) g->SetActive(n < 2);
    // An index of -1 leads Refresh to its text for no effects.
    Refresh(n > 0 ? 0 : -1);
    engine::Analytics::Send("gameStatusInfo", {{"player", engine::EnumName(current->playerType)}});
}

void UITransitionPlayerStatusEffects::Refresh(int index) {
    const int n = pages.count();
    for (UIButtonSimpleTintSwap* b : {nextButton.get(), prevButton.get()})
        if (b) {
            b->gameObject()->SetActive(true);
            // With a single page the buttons stay visible but cannot be used.
            b->SetInteractable(n > 1);
        }
    StatusEffectPage page;
    // The range is tested before Page is called, so Page gets a valid index; if it still returns
    // false, the empty text shows as well.
    if (index < 0 || index >= n || !pages.Page(index, page)) {
        SetText(effectNameLabel, engine::Localization::Get("Effect/NoStatusEffects"));
        SetText(effectFlavourTextLabel, "");
        SetText(effectDurationLabel, "");
        if (engine::Image* icon = effectIcon.get()) icon->SetSprite(emptySprite);
        SetText(pageCountLabel, StatusEffectPages::NoPageText());
        return;
    }
    SetText(effectNameLabel, page.name);
    SetText(effectFlavourTextLabel, page.description);
    SetText(effectDurationLabel, page.duration);
    if (engine::Image* icon = effectIcon.get()) icon->SetSprite(page.icon ? page.icon : emptySprite);
    SetText(pageCountLabel, StatusEffectPages::PageText(index, n));
    // Quick paging would otherwise leave two fades writing different alphas to the same text and
    // image.
    if (fading.IsRunning()) StopRoutine(fading);
    fading = StartRoutine(FadeIn(0.15f), "FadeElements");
}

engine::Routine UITransitionPlayerStatusEffects::FadeIn(float interval) {
    float timer = 0;
    SetFadeAlpha(fadeText, fadeImage, 0);
    while (timer < interval) {
        co_await engine::NextFrame{};
        // Real time keeps the fade independent of the paused game. With an interval of 0.15, the
        // alpha is about 0.33 after 0.05 seconds and 0.67 after 0.1; a last frame that ends at
        // 0.16 is capped at 1. The interval must be above 0, or the loop is skipped and the alpha
        // stays at 0.
        timer += static_cast<float>(engine::Time::unscaledDeltaTime());
        SetFadeAlpha(fadeText, fadeImage, std::min(1.0f, timer / interval));
    }
}

void UITransitionPlayerStatusEffects::ClickNext() {
    // Without pages the index stays and the empty page shows.
    pageIndex = StatusEffectPages::Next(pageIndex, pages.count());
    Refresh(pageIndex);
}

void UITransitionPlayerStatusEffects::ClickPrev() {
    // The new index is stored before Refresh, so the next click goes on from the page on show.
    pageIndex = StatusEffectPages::Prev(pageIndex, pages.count());
    Refresh(pageIndex);
}

void UITransitionPlayerStatusEffects::Deactivate() {
    if (UIButtonSimpleRaw* b = closeButton.get()) {
        b->gameObject()->SetActive(false);
        b->interactable = false;
    }
    UITransition::Deactivate();
    // Undoes the pause made in Activate, so a way of closing that bypasses this method would leave
    // the level paused.
    if (HudLevel* level = HudLevel::Current()) level->UnPauseGame();
    if (UITransitionGame* hud = UITransitionGame::instance()) {
        hud->Activate();
        hud->EnablePlayerInfo();
    }
}

VQZ_COMPONENT(UITransitionPlayerStatusEffects, UITransition) {
    VQZ_FIELDS(r, effectNameLabel, effectDurationLabel, pageCountLabel, effectFlavourTextLabel, effectIcon,
               closeButton, nextButton, prevButton, singleEffectGroup, multipleEffectsGroup, effectGroup,
               fadeText, fadeImage, emptySprite);
    r.Operation("ClickNext", &UITransitionPlayerStatusEffects::ClickNext);
    r.Operation("ClickPrev", &UITransitionPlayerStatusEffects::ClickPrev);
    // The registered name differs from the method here: "Close" runs ClickExit, the same handler
    // Awake gives the close button.
    r.Operation("Close", &UITransitionPlayerStatusEffects::ClickExit);
}

}  // namespace game
