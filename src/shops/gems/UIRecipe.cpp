// The refinery's widgets: filling a recipe row and its bars, refining, the shard counters' count and the
// result popup.
#include "shops/gems/UIRecipe.h"

#include <algorithm>

#include "board/VQZColors.h"
#include "engine/content/Assets.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/loc/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/Gem.h"
#include "items/Recipe.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "shops/gems/UIGemCrafting2.h"
#include "ui/input/GamepadInputManagerMap.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/screens/UIButtonSimpleTintSwap.h"
#include "ui/input/FocusFrame.h"

namespace game {

namespace {
// Draws the refinery's rows and shard counters and carries out a refine. UIGemCrafting2 hands each
// row its recipe and a map of owned counts; the row passes shard totals to its bars and enables
// its button when they cover the cost. CraftMe, reached from the button or the pad, asks the
// recipe to craft and on success opens the result popup. The popup takes the pad from the
// refinery, and Dismiss refreshes the menu before handing it back. Bars and counters animate only
// while active in the hierarchy and otherwise jump to their value.
int Shards(GemColour colour) {
    const SaveControl* save = SaveControl::instance();
    return save ? InventoryKeys::GetGemShards(*save, colour) : 0;
}

std::shared_ptr<engine::Sprite> SpriteAt(const std::string& path) {
    // An empty path gives no sprite and skips the asset lookup.
    return path.empty() ? nullptr : engine::Assets::Get<engine::Sprite>(path);
}
}  // namespace

// ---- UIRecipeScrollBar ----

void UIRecipeScrollBar::SetContent(GemColour colour, int count, int max) {
    gameObject()->SetActive(true);
    if (engine::Text* t = label.get())
        t->SetText(Gem::GetLocalizedColour(colour) + " " + std::to_string(count) + "/" + std::to_string(max));
    if (const VQZColors* colours = VQZColors::instance()) {
        if (engine::Image* f = foreground.get()) f->SetColor(colours->GetGemColor(colour, false));
        if (engine::Image* b = background.get()) b->SetColor(colours->GetGemColor(colour, true));
    }
    if (engine::Image* i = icon.get()) {
        i->SetSprite(UIGemCrafting2::GetGemShardSprite(colour));
        // Undoes the transparent colour that SetContentEmpty leaves, for a bar that goes from
        // empty to filled.
        i->SetColor(engine::Color::white());
    }
    // A cost of 0 or less counts as met, which also avoids dividing by zero. With 3 held of 4 the
    // bar fills to 0.75; with 9 of 4 it stops at 1 while the label still reads 9/4.
    fill = max <= 0 ? 1.0f : std::clamp(static_cast<float>(count) / static_cast<float>(max), 0.0f, 1.0f);
    if (gameObject()->activeInHierarchy()) {
        // Only one routine may drive the bar. The new one carries on from the amount now shown.
        if (growing.IsRunning()) StopRoutine(growing);
        growing = StartRoutine(GrowToSize(), "GrowToSize");
    } else if (engine::Image* f = foreground.get()) {
        f->SetFillAmount(fill);
    }
}

void UIRecipeScrollBar::SetContentEmpty() {
    // Alpha 0 hides the icon without switching its object off.
    if (engine::Image* i = icon.get()) i->SetColor(engine::Color{1, 1, 1, 0});
    if (engine::Image* f = foreground.get()) f->SetColor(barColorEmpty);
    if (engine::Image* b = background.get()) b->SetColor(barColorEmpty);
    if (engine::Text* t = label.get()) t->SetText("-");
}

engine::Routine UIRecipeScrollBar::GrowToSize() {
    for (;;) {
        engine::Image* f = foreground.get();
        if (!f || f->fillAmount() == fill) co_return;
        const float step = static_cast<float>(engine::Time::deltaTime());
        // Moves at one full bar per second, so 0.2 to 0.75 takes about 0.55 s. min and max land
        // exactly on fill, which the equality test needs to end the loop; an overshoot would swing
        // back and forth.
        const float now = f->fillAmount() < fill ? std::min(fill, f->fillAmount() + step)
                                                 : std::max(fill, f->fillAmount() - step);
        f->SetFillAmount(now);
        if (now == fill) co_return;
        co_await engine::NextFrame{};
    }
}

// ---- UIRecipe ----

void UIRecipe::Awake() {
    if (UIButtonSimpleTintSwap* b = refineButton.get()) b->clickEvents.Add(this, &UIRecipe::CraftMe);
}

void UIRecipe::Populate(Recipe* r, const Owned& owned) {
    recipe = r;
    // With a null recipe the old texts stay and Refresh returns at once; only the highlight is
    // cleared.
    if (r) {
        if (engine::Text* t = recipeTitle.get()) t->SetText(r->recipeName());
        if (engine::Text* t = recipeDescription.get()) t->SetText(r->recipeDescription());
        if (engine::Image* i = icon.get()) i->SetSprite(SpriteAt(r->icon()));
    }
    Refresh(owned);
    Deselect();
}

void UIRecipe::Refresh(const Owned& owned) {
    Recipe* r = recipe.get();
    if (!r) return;
    for (size_t i = 0; i < scrollBars.size(); ++i) {
        UIRecipeScrollBar* bar = scrollBars[i].get();
        if (!bar) continue;
        // Bars past the last ingredient are blanked: with 2 ingredients and 3 bars, the third
        // shows a dash. Ingredients beyond the last bar are not shown.
        if (i < r->ingredients.size())
            bar->SetContent(r->ingredients[i].color, Shards(r->ingredients[i].color),
                            r->ingredients[i].amount);
        else
            bar->SetContentEmpty();
    }
    RefreshButtonInteraction();
    const auto it = owned.find(r->gemResourceName);
    std::string text = engine::Localization::Get("UI/XOwned");
    const std::string count = it == owned.end() ? "0" : std::to_string(it->second);
    // Only the first # is replaced, and a text without one is shown unchanged. A text of "# owned"
    // with a count of 3 becomes "3 owned".
    if (size_t at = text.find('#'); at != std::string::npos) text.replace(at, 1, count);
    if (engine::Text* t = ownedLabel.get()) t->SetText(text);
}

void UIRecipe::RefreshButtonInteraction() {
    if (UIButtonSimpleTintSwap* b = refineButton.get()) b->SetInteractable(CanAfford());
}

bool UIRecipe::CanAfford() const {
    const Recipe* r = recipe.get();
    // A row without a recipe counts as not affordable, so its button is disabled and the pad skips
    // it.
    return r && r->CanAfford();
}

void UIRecipe::CraftMe() {
    UIGemCrafting2* refinery = UIGemCrafting2::instance();
    Recipe* r = recipe.get();
    // The tutorial flag binds only while a refinery is registered; without one the row can still
    // craft.
    if (!r || (refinery && !refinery->tutorialRefineEnabled)) return;
    // The result shows only for a gem that was made: the rules refuse a recipe the shards no longer cover.
    if (!r->Craft()) {
        engine::Log::Warning("Refinery: {} could not be refined", r->gemResourceName);
        // The shards may have changed since the last refresh, so the button is set again from the
        // present totals.
        RefreshButtonInteraction();
        return;
    }
    if (UIGemCraftingResult2* result = UIGemCraftingResult2::instance()) result->ShowCraftingResult(r);
    if (refinery) refinery->CountCraft();
}

void UIRecipe::Select() {
    if (engine::SceneObject* g = selectedGraphic.get()) g->SetActive(true);
    FocusFrame::Show(gameObject());
}

void UIRecipe::Deselect() {
    if (engine::SceneObject* g = selectedGraphic.get()) g->SetActive(false);
    FocusFrame::Hide(gameObject());
}

// ---- UIGemCraftingQuantity ----

void UIGemCraftingQuantity::Awake() {
    if (const engine::Text* t = shardQuantity.get()) {
        // Kept as the resting look. LerpQuantity works from these and not from the label's present
        // state, so a count cut off midway does not make its tint or enlarged size the new base.
        baseTextColor = t->color();
        baseTextScale = t->transform().localScale();
    }
    if (engine::Image* i = shardImage.get()) i->SetSprite(UIGemCrafting2::GetGemShardSprite(gemColor));
}

void UIGemCraftingQuantity::UpdateQuantity() {
    if (counting.IsRunning()) StopRoutine(counting);
    const int now = Shards(gemColor);
    if (now == current) return;
    const int old = current;
    // Stored before the count starts: LerpQuantity writes current as its last text, and the next
    // call compares with the true total, not with the number on screen.
    current = now;
    if (gameObject()->activeInHierarchy())
        counting = StartRoutine(LerpQuantity(old, now), "LerpQuantity");
    else if (engine::Text* t = shardQuantity.get())
        t->SetText(std::to_string(now));
}

engine::Routine UIGemCraftingQuantity::LerpQuantity(int from, int to) {
    const engine::Color startColour = to < from ? textColorLost : textColorGained;
    // The label jumps to double size and shrinks back over the second that the count takes.
    const engine::Vec3 startScale = baseTextScale * 2.0f;
    float t = 0.0f;
    for (;;) {
        t = std::clamp(t + static_cast<float>(engine::Time::deltaTime()), 0.0f, 1.0f);
        if (engine::Text* text = shardQuantity.get()) {
            // Going from 10 to 4, t = 0.5 shows 7. The rounding gives whole numbers on every
            // frame.
            text->SetText(
                std::to_string(engine::Mathf::RoundToInt(from + (to - from) * static_cast<double>(t))));
            text->SetColor(engine::Color::Lerp(startColour, baseTextColor, t));
            text->transform().SetLocalScale(engine::Vec3::Lerp(startScale, baseTextScale, t));
        }
        // t is clamped to 1, so the last pass has already drawn the base colour and scale exactly.
        if (t >= 1.0f) break;
        co_await engine::NextFrame{};
    }
    if (engine::Text* text = shardQuantity.get()) text->SetText(std::to_string(current));
}

// ---- UIGemCraftingResult2 ----

void UIGemCraftingResult2::Awake() {
    UITransition::Awake();
    RegisterInstance(this);
    if (UIButtonSimple* b = okButton.get()) b->clickEvents.Add(this, &UIGemCraftingResult2::Dismiss);
}

void UIGemCraftingResult2::ShowCraftingResult(Recipe* recipe) {
    // Opens before the recipe is checked, so a null recipe still shows the popup, with whatever
    // icon and name it had.
    Activate();
    if (!recipe) return;
    if (engine::Image* i = icon.get()) i->SetSprite(SpriteAt(recipe->icon()));
    if (engine::Text* t = itemNameLabel.get()) t->SetText(recipe->recipeName());
}

void UIGemCraftingResult2::Activate() {
    UITransition::Activate();
    // Both screens listen to submit and cancel. If the refinery kept its handlers, the press that
    // closes the popup could also refine again or close the refinery.
    if (UIGemCrafting2* refinery = UIGemCrafting2::instance()) refinery->LoseGamepadFocus();
    TakeGamepadFocus();
}

void UIGemCraftingResult2::Dismiss() {
    // A repeated press after closing does nothing, so the menu is not refreshed and the focus not
    // handed over again.
    if (!isActivated()) return;
    UIGemCrafting2* refinery = UIGemCrafting2::instance();
    if (refinery) refinery->RefreshMenu();
    Deactivate();
    // The popup lets go before the refinery takes the pad, so the two do not listen at the same
    // time.
    LoseGamepadFocus();
    if (refinery) refinery->TakeGamepadFocus();
}

void UIGemCraftingResult2::Click() {
    // Goes through the button's event and not straight to Dismiss, so other listeners on that
    // button hear pad presses too.
    if (UIButtonSimple* b = okButton.get()) b->clickEvents.Invoke();
}

void UIGemCraftingResult2::TakeGamepadFocus() {
    // As in the refinery, earlier handlers are dropped first so that none is added twice.
    LoseGamepadFocus();
    if (GamepadInputManagerMap* pad = GamepadInputManagerMap::instance()) {
        pad->submitEvent.Add(this, &UIGemCraftingResult2::Click);
        pad->cancelEvent.Add(this, &UIGemCraftingResult2::Click);
    }
}

void UIGemCraftingResult2::LoseGamepadFocus() {
    if (GamepadInputManagerMap* pad = GamepadInputManagerMap::instance()) {
        pad->submitEvent.Remove(this, &UIGemCraftingResult2::Click);
        pad->cancelEvent.Remove(this, &UIGemCraftingResult2::Click);
    }
}

VQZ_COMPONENT(UIRecipeScrollBar, engine::Component) {
    VQZ_FIELDS(r, background, foreground, icon, label, barColorEmpty);
}

VQZ_COMPONENT(UIRecipe, engine::Component) {
    VQZ_FIELDS(r, recipeTitle, recipeDescription, ownedLabel, icon, refineButton, scrollBars, selectedGraphic,
               top, bottom);
}

VQZ_COMPONENT(UIGemCraftingQuantity, engine::Component) {
    // The base colour and scale are not listed, as Awake reads them from shardQuantity.
    VQZ_FIELDS(r, gemColor, shardImage, shardQuantity, textColorLost, textColorGained);
}

VQZ_COMPONENT(UIGemCraftingResult2, UITransition) {
    VQZ_FIELDS(r, okButton, itemNameLabel, icon);
}

}  // namespace game
