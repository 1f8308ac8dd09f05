// UITransitionGemRefund: the meltdown routine, its confirmation and result popups and the credits count.
#include "shops/gems/UITransitionGemRefund.h"

#include "board/triggers/TriggerStandard.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/CraftedGem.h"
#include "items/Recipe.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "shops/UITransitionCash.h"
#include "shops/gems/UIGemCrafting2.h"
#include "shops/weapons/UIItemInventory.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/screens/UIButtonSimpleTintSwap.h"

namespace game {

namespace {
// Reads the balance from the save on every call, so a check made after a wait sees the current
// credits. Without a save it is 0, which fails any test against a positive cost.
int Money() {
    const SaveControl* save = SaveControl::instance();
    return save ? InventoryKeys::GetMoney(*save) : 0;
}

// Find gives a pointer to the count, or null when the id has no entry; both that and a missing
// save come out as 0, so callers need only test for more than zero.
int HeldLoose(const std::string& id) {
    const SaveControl* save = SaveControl::instance();
    if (!save) return 0;
    const auto inventory = InventoryKeys::GetCraftedItemsInInventory(*save);
    const int* count = inventory.Find(id);
    return count ? *count : 0;
}

// Works as a pair: whoever covers the inventory must uncover it on each path out, or the player is
// left with a disabled screen. The meltdown routine does so both when the player declines and at
// its end.
void Cover(bool on) {
    if (UIItemInventory* inventory = UIItemInventory::instance()) {
        if (on)
            inventory->FadeScreenAndDisable();
        else
            inventory->UnFadeScreenAndEnable();
    }
}
}  // namespace

// Walks the icons and not the ingredients, so places left over from a longer recipe are switched
// off. With three icons and two ingredients, icons 0 and 1 show shards and amounts, while icon 2
// is hidden, loses its sprite and reads "0". A rejected recipe returns before any icon is touched.
bool FillReclaimIcons(const std::vector<engine::Ref<UIReclaimedGemIcon>>& icons, const Recipe& recipe) {
    const auto& ingredients = recipe.ingredients;
    if (ingredients.empty() || ingredients.size() > 3) {
        engine::Log::Error("We don't support recipes with >3, or with 0 ingredients, or do we?");
        return false;
    }
    for (size_t i = 0; i < icons.size(); ++i) {
        UIReclaimedGemIcon* entry = icons[i].get();
        if (!entry) continue;
        const bool used = i < ingredients.size();
        entry->gameObject()->SetActive(used);
        if (engine::Image* image = entry->icon.get())
            image->SetSprite(used ? UIGemCrafting2::GetGemShardSprite(ingredients[i].color) : nullptr);
        if (engine::Text* t = entry->quantityLabel.get())
            t->SetText(used ? std::to_string(ingredients[i].amount) : "0");
    }
    return true;
}

// ---- UITransitionGemRefund ----

void UITransitionGemRefund::Activate() {
    UITransition::Activate();
    UpdateCashDisplay();
    // The price is written on every opening, so the label follows the cost field instead of text
    // laid out in the scene.
    if (engine::Text* t = refundCostLabel.get()) t->SetText(std::to_string(cost));
    // The inventory does the picking for this screen: the first callback brings the clicked item
    // back here, the second opens the refinery again.
    if (UIItemInventory* inventory = UIItemInventory::instance())
        inventory->ActivateForGemMeltdown(
            this, [this](UIItem* item) { UIItemClickedForGemMeltdown(item); },
            [] {
                if (UIGemCrafting2* refinery = UIGemCrafting2::instance()) refinery->ActivateFromReclaim();
            });
    else
        engine::Log::Warning("Gem meltdown: no item inventory in the scene");
}

void UITransitionGemRefund::Deactivate() {
    // The inventory is closed along with this screen, but only if it is both activated and active
    // in the hierarchy; one that is already closed gets no second Deactivate.
    if (UIItemInventory* inventory = UIItemInventory::instance();
        inventory && inventory->isActivated() && inventory->gameObject()->activeInHierarchy())
        inventory->Deactivate();
    UITransition::Deactivate();
}

// Sets the balance at once. The count after a melt goes through LerpCash instead, which needs the
// old number still on the label.
void UITransitionGemRefund::UpdateCashDisplay() {
    if (engine::Text* t = playerCreditsLabel.get()) t->SetText(std::to_string(Money()));
}

void UITransitionGemRefund::UIItemClickedForGemMeltdown(UIItem* item) {
    const CraftedGem* gem = item ? item->itemRef.get() : nullptr;
    if (!gem) return;
    // A gem without an itemID goes by its object's name. The result is the key for both the recipe
    // lookup and the held count, so it has to match the id used in the save.
    const std::string id = gem->itemID.empty() ? gem->gameObject()->name : gem->itemID;
    const engine::Image* icon = item->icon.get();
    MeltItem(id, item->currentQuantity(), icon ? icon->sprite() : nullptr);
}

void UITransitionGemRefund::MeltItem(const std::string& itemId, int heldQuantity,
                                     std::shared_ptr<engine::Sprite> icon) {
    // One melt at a time: picks made while a routine is under way are dropped, not queued.
    if (destroying) return;
    StartRoutine(ClickedGemForMeltdownRoutine(itemId, heldQuantity, std::move(icon)),
                 "ClickedGemForMeltdownRoutine");
}

// The id and the sprite are taken by value because the coroutine outlives the call that starts it;
// a reference to the caller's string could dangle after the first co_await.
engine::Routine UITransitionGemRefund::ClickedGemForMeltdownRoutine(std::string itemId, int heldQuantity,
                                                                    std::shared_ptr<engine::Sprite> icon) {
    // Every exit below has to clear this flag again. A new early return that forgets it would make
    // MeltItem ignore all later picks.
    destroying = true;
    if (heldQuantity <= 0) {
        destroying = false;
        co_return;
    }
    // The price is tested before the popup opens, so the player is not asked about a melt they
    // can't pay for. At a cost of 500, 499 credits stop here and exactly 500 go on.
    if (Money() < cost) {
        if (TriggerStandard* fx = cashDisplayTrigger.get()) fx->Activate();
        destroying = false;
        co_return;
    }
    // Recipes are looked up through the refinery, so with no refinery registered the melt ends in
    // the same error as an unknown gem.
    const UIGemCrafting2* refinery = UIGemCrafting2::instance();
    engine::Ref<Recipe> recipe = refinery ? refinery->FindRecipeForItem(itemId) : nullptr;
    if (!recipe) {
        engine::Log::Error("Couldn't find a gem recipe for: {}", itemId);
        co_await engine::NextFrame{};
        destroying = false;
        co_return;
    }
    Cover(true);
    engine::Ref<UITransitionGemRefundConfirm> confirm = UITransitionGemRefundConfirm::instance();
    // This must run before the wait below: it resets userResponse to 0, and an answer left from
    // the previous melt would otherwise end the loop at once.
    if (confirm) confirm->ShowDestroyConfirmationForGem(icon, *recipe);
    while (confirm && confirm->userResponse == 0) co_await engine::NextFrame{};
    // A popup that has gone away counts as a no, so nothing is destroyed without an explicit yes.
    if (!confirm || confirm->userResponse == 2) {
        Cover(false);
        co_await engine::NextFrame{};
        destroying = false;
        co_return;
    }
    co_await engine::WaitSeconds{0.5f};
    // Gem, shards and credits change together in one save, before anything says the melt happened; the
    // holdings are read again, since the popup stood open for as long as the player liked.
    SaveControl* save = SaveControl::instance();
    // The Ref to the recipe is tested again as well, because frames have passed since it was found
    // and its ingredients are read just below.
    const bool melted = save && recipe && HeldLoose(itemId) > 0 && Money() >= cost;
    if (melted) {
        InventoryKeys::RemoveCraftedItem(*save, itemId, &recipe->ingredients, true, false);
        InventoryKeys::AddMoney(*save, -cost);
        save->Save();
    } else {
        engine::Log::Warning("Gem meltdown: {} is no longer held, or the credits no longer cover it", itemId);
    }
    // Runs whether or not the melt went through, so the list is rebuilt from what the save now
    // holds.
    if (UIItemInventory* inventory = UIItemInventory::instance()) inventory->Populate();
    if (melted && recipe)
        if (UITransitionGemRefundResult* result = UITransitionGemRefundResult::instance()) {
            result->Activate(*recipe);
            // A Ref is kept across the frames so that the wait ends either when the popup closes
            // or when it no longer exists.
            engine::Ref<UITransitionGemRefundResult> shown = result;
            while (shown && shown->isActivated()) co_await engine::NextFrame{};
        }
    co_await engine::WaitSeconds{0.33f};
    // Two counts running together would write different numbers to the same label, so the older
    // one is stopped first.
    if (cashRoutine.IsRunning()) StopRoutine(cashRoutine);
    // Runs as its own routine, so the inventory is uncovered without waiting for the count. After
    // a refused melt the target is simply the unchanged balance.
    cashRoutine = StartRoutine(LerpCash(Money()), "LerpCash");
    Cover(false);
    co_await engine::NextFrame{};
    destroying = false;
}

// Moves the credits label from the number it shows to newCash in kCashCountSeconds. From 1500 to
// 1000, 0.25 of 0.5 seconds gives t = 0.5 and the label reads 1250. Starting from the shown number
// lets a count that was cut short go on without a jump.
engine::Routine UITransitionGemRefund::LerpCash(int newCash) {
    engine::Text* label = playerCreditsLabel.get();
    if (!label) co_return;
    // A label that holds no number counts from the new balance instead of from nonsense.
    int start = newCash;
    UITransitionCash::ReadShownNumber(label->text(), start);
    for (float elapsed = 0.0f;;) {
        // The clamp makes the last step land on t = 1, so the label ends on newCash exactly
        // however long the final frame was. The exit test comes after the write for the same
        // reason.
        const float t = std::clamp(elapsed / kCashCountSeconds, 0.0f, 1.0f);
        // The label is fetched anew each frame, since it may disappear while the routine waits.
        // The arithmetic is in double because a float can't hold every whole number above
        // 16,777,216.
        if (engine::Text* l = playerCreditsLabel.get())
            l->SetText(std::to_string(
                static_cast<int>(std::floor(start + (newCash - start) * static_cast<double>(t)))));
        if (t >= 1.0f) break;
        co_await engine::NextFrame{};
        elapsed += static_cast<float>(engine::Time::deltaTime());
    }
    co_await engine::NextFrame{};
}

// ---- UITransitionGemRefundConfirm ----

void UITransitionGemRefundConfirm::Awake() {
    UITransition::Awake();
    RegisterInstance(this);
    if (UIButtonSimpleTintSwap* b = buttonYes.get())
        b->clickEvents.Add(this, &UITransitionGemRefundConfirm::ClickedYes);
    if (UIButtonSimpleTintSwap* b = buttonNo.get())
        b->clickEvents.Add(this, &UITransitionGemRefundConfirm::ClickedNo);
}

void UITransitionGemRefundConfirm::ShowDestroyConfirmationForGem(std::shared_ptr<engine::Sprite> icon,
                                                                 const Recipe& recipe) {
    // Activate comes first because it switches the gem picture back on and resets the answer; the
    // sprite and shard icons are then filled for this gem.
    Activate();
    if (engine::Image* image = reclaimGemImage.get()) image->SetSprite(std::move(icon));
    FillReclaimIcons(reclaimObjects, recipe);
}

// Undoes what the last yes left behind: ClickYesRoutine hides the picture and disables both
// buttons, and the popup is used again for the next gem.
void UITransitionGemRefundConfirm::Activate() {
    if (engine::Image* image = reclaimGemImage.get()) image->gameObject()->SetActive(true);
    for (UIButtonSimpleTintSwap* b : {buttonYes.get(), buttonNo.get()})
        if (b) b->SetInteractable(true);
    UITransition::Activate();
    userResponse = 0;
}

void UITransitionGemRefundConfirm::ClickedYes() {
    // Only the first answer to an open popup counts; once userResponse is set, further clicks do
    // nothing.
    if (!isActivated() || userResponse != 0) return;
    StartRoutine(ClickYesRoutine(), "ClickYesRoutine");
}

engine::Routine UITransitionGemRefundConfirm::ClickYesRoutine() {
    // The buttons are disabled here because userResponse stays 0 until the effect is over, so the
    // test in the click handlers would still let a second click through.
    for (UIButtonSimpleTintSwap* b : {buttonYes.get(), buttonNo.get()})
        if (b) b->SetInteractable(false);
    if (engine::Image* image = reclaimGemImage.get()) image->gameObject()->SetActive(false);
    engine::Ref<TriggerStandard> fx = gemMeltedFX.get();
    if (fx) fx->Activate();
    while (fx && fx->isActivated) co_await engine::NextFrame{};
    // Set only after the effect has finished, as the meltdown routine polls it and goes on to
    // destroy the gem. With no effect assigned the answer is given straight away.
    userResponse = 1;
    Deactivate();
}

void UITransitionGemRefundConfirm::ClickedNo() {
    if (!isActivated() || userResponse != 0) return;
    // A no needs no effect, so it is visible to the meltdown routine on its next poll.
    userResponse = 2;
    Deactivate();
}

// ---- UITransitionGemRefundResult ----

void UITransitionGemRefundResult::Awake() {
    UITransition::Awake();
    RegisterInstance(this);
    if (UIButtonSimple* b = buttonOK.get()) b->clickEvents.Add(this, &UITransitionGemRefundResult::ClickedOK);
}

void UITransitionGemRefundResult::Activate(const Recipe& recipe) {
    UITransition::Activate();
    FillReclaimIcons(reclaimObjects, recipe);
}

void UITransitionGemRefundResult::ClickedOK() {
    // Closing is the whole answer: the meltdown routine waits on isActivated() and resumes once it
    // turns false.
    if (isActivated()) Deactivate();
}

VQZ_COMPONENT(UIReclaimedGemIcon, engine::Component) {
    VQZ_FIELDS(r, icon, quantityLabel);
}

// Lists the price and the scene links; destroying and cashRoutine are state of a running melt and
// stay out.
VQZ_COMPONENT(UITransitionGemRefund, UITransition) {
    VQZ_FIELDS(r, cost, playerCreditsLabel, refundCostLabel, cashDisplayTrigger);
}

// userResponse is left out, since Activate sets it to 0 at each opening.
VQZ_COMPONENT(UITransitionGemRefundConfirm, UITransition) {
    VQZ_FIELDS(r, buttonYes, buttonNo, reclaimGemImage, gemMeltedFX, reclaimObjects);
}

VQZ_COMPONENT(UITransitionGemRefundResult, UITransition) {
    VQZ_FIELDS(r, buttonOK, reclaimObjects);
}

}  // namespace game
