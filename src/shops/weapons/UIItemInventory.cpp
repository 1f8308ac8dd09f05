// UIItemInventory: the gem tiles, their counts, the three opening forms, the pad moves, the fly-to-socket
// effect and the fade screen.
#include "shops/weapons/UIItemInventory.h"

#include <algorithm>

#include "board/Utilities.h"
#include "campaign/hub/UITransitionCharacterSwitcher.h"
#include "engine/audio/Audio.h"
#include "engine/content/Assets.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "items/CraftedGem.h"
#include "items/Recipe.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "shops/weapons/UIWeaponInfo.h"
#include "ui/input/ButtonNavigationHelper.h"
#include "ui/input/GamepadInputManagerMap.h"
#include "ui/screens/UIButtonSimpleRaw.h"
#include "ui/screens/UIButtonSimpleTintSwap.h"
#include "ui/input/FocusFrame.h"

namespace game {

namespace {
// Gives null for a gem with no icon path or no matching image, which leaves the tile without a
// picture. The extension is passed only to the existence test; the load takes the bare path.
std::shared_ptr<engine::Sprite> GemIcon(const CraftedGem& gem) {
    if (gem.icon.empty() || !engine::Assets::Exists(gem.icon, ".png")) return nullptr;
    return engine::Assets::Get<engine::Sprite>(gem.icon);
}
}  // namespace

// ---- One tile ----

void UIItem::Awake() {
    // A button press reaches the panel through Click, which raises onClicked with this tile as its
    // argument.
    if (UIButtonSimpleRaw* b = button.get()) b->clickEvents.Add(this, &UIItem::Click);
}

float UIItem::opacity() const {
    const engine::CanvasGroup* group = fadeGroup.get();
    return group ? group->alpha : 1.0f;
}

void UIItem::SetQuantity(int amount) {
    quantity = amount;
    if (engine::Text* label = quantityLabel.get()) label->SetText(std::to_string(amount));
}

// The mark, count and opacity are set before the id is checked, so they change even when the id is
// empty or its gem cannot be loaded. In those cases the texts, icon and itemRef keep their earlier
// content.
void UIItem::SetContent(const std::string& itemID, float delay, int amount) {
    SetSelected(false);
    SetQuantity(amount);
    if (engine::CanvasGroup* group = fadeGroup.get()) group->alpha = amount != 0 ? 1.0f : kEmptyOpacity;
    const std::string path = CraftedGem::GetPathFromID(itemID);
    if (itemID.empty()) {
        engine::Log::Warning("No path found for itemID: {}", itemID);
        return;
    }
    CraftedGem* gem = CraftedGem::LoadCraftedGem(itemID);
    if (!gem) return;
    if (engine::Text* t = nameLabel.get()) t->SetText(gem->GetLocalizedName());
    if (engine::Text* t = descriptionLabel.get()) t->SetText(gem->GetLocalizedDescription());
    // GetUIItemFor finds a tile through this reference, so a tile that has never had a gem loaded
    // cannot be found by id.
    itemRef = gem;
    // A delayed icon from an earlier call would otherwise arrive after this one and replace it.
    if (graphic.IsRunning()) StopRoutine(graphic);
    if (delay <= 0.0f) {
        if (engine::Image* i = icon.get()) i->SetSprite(GemIcon(*gem));
    } else {
        // The sprite is looked up now and only its display waits; the routine's own shared pointer
        // keeps it alive meanwhile.
        graphic = StartRoutine(SetGraphic(GemIcon(*gem), delay), "SetGraphic");
    }
}

engine::Routine UIItem::SetGraphic(std::shared_ptr<engine::Sprite> sprite, float delay) {
    co_await engine::WaitSeconds{delay};
    if (engine::Image* i = icon.get()) i->SetSprite(sprite);
}

void UIItem::SetSelected(bool selected) {
    if (engine::SceneObject* mark = selectedGroup.get()) mark->SetActive(selected);
}

void UIItem::Increment() {
    if (engine::CanvasGroup* group = fadeGroup.get()) group->alpha = 1.0f;
    SetQuantity(quantity + 1);
}

// Going from 1 to 0 dims the tile to 0.35, while going from 3 to 2 leaves its opacity alone. This
// changes only the tile's number: the panel's craftedItems is a separate count that the caller
// must update too.
void UIItem::Decrement() {
    const int was = quantity;
    SetQuantity(quantity - 1);
    if (was == 1 || quantity < 0)
        if (engine::CanvasGroup* group = fadeGroup.get()) group->alpha = kEmptyOpacity;
}

VQZ_COMPONENT(UIItem, engine::Component) {
    VQZ_FIELDS(r, icon, nameLabel, descriptionLabel, quantityLabel, fadeGroup, selectedGroup, navHelper,
               button);
}

// ---- The panel ----

void UIItemInventory::Awake() {
    UITransition::Awake();
    RegisterInstance(this);
    // The handler reads dismissAction at each click, so an opening form can change what the button
    // does without hooking it again. An empty action means the plain dismissal.
    if (UIButtonSimpleTintSwap* b = dismissButton.get())
        b->clickEvents.Add(this, [this] {
            // Run a copy: the meltdown's action clears dismissAction, which would free the closure it runs.
            if (std::function<void()> action = dismissAction)
                action();
            else
                ClickDismissButton();
        });
    // The flying icons stay hidden until DoMoveEffectRoutine switches one on.
    for (auto* effect : {&itemMoveEffect, &itemMoveEffect2})
        if (engine::Image* i = effect->get()) i->gameObject()->SetActive(false);
    if (engine::Image* fade = fadeScreenElement.get()) {
        // The colour set on the image replaces the header's default, and its alpha becomes the
        // level at which Fade stops.
        fadeScreenColor = fade->color();
        fade->gameObject()->SetActive(false);
    }
}

void UIItemInventory::OnEnable() {
    // Awake registers the panel the first time, but OnDisable clears it, so a panel enabled again
    // has to register here. The test leaves an existing registration alone.
    if (!HasInstance()) RegisterInstance(this);
}

// Reads the template on each call and keeps list order and duplicates. A missing list gives a
// warning and an empty result, and the panel then has no tiles to fill.
std::vector<std::string> UIItemInventory::RecipeGemIds() const {
    std::vector<std::string> ids;
    engine::SceneObject* list =
        recipeListTemplate.empty() ? nullptr : engine::TemplateLoader::Load(recipeListTemplate);
    if (!list) {
        engine::Log::Warning("UIItemInventory: no recipe list at '{}'", recipeListTemplate);
        return ids;
    }
    for (const Recipe* recipe : list->GetComponentsInChildren<Recipe>(true))
        ids.push_back(recipe->gemResourceName);
    return ids;
}

void UIItemInventory::Start() {
    // The opening forms call Start directly, since they may run before the engine does. Without
    // this flag a second call would clone the tiles again.
    if (tilesBuilt) return;
    tilesBuilt = true;
    uiItems.clear();
    UIItem* tpl = uiItemTemplate.get();
    const size_t count = RecipeGemIds().size();
    for (size_t i = 0; i < count && tpl; ++i) {
        // The template itself serves as the first tile and the rest are clones under the same
        // parent: five recipes make four clones.
        UIItem* tile = i == 0 ? tpl : engine::Instantiate(tpl, tpl->gameObject()->parent());
        if (!tile) break;
        if (i > 0) {
            Utilities::CopyValuesBetweenTransforms(tpl->transform(), tile->transform(), true);
            tile->onClicked.Add(this, &UIItemInventory::WeaponTabPick);
        } else {
            tile->onClicked.Assign(this, &UIItemInventory::WeaponTabPick);
        }
        uiItems.emplace_back(tile);
    }
    RebuildRenderReferences();
}

void UIItemInventory::WeaponTabPick(UIItem* item) {
    if (UIWeaponInfo* tab = UIWeaponInfo::instance()) tab->UIItemClicked(item);
}

// Assigns instead of adding, so the handler of the previous opening form is replaced. With adding,
// a pick for the meltdown would also reach the weapon tab.
void UIItemInventory::SetTileHandlers(const PickHandler& pick) {
    for (const auto& ref : uiItems)
        if (UIItem* tile = ref.get()) tile->onClicked.Assign(pick);
}

// The tiles must exist before Populate fills them, so Start comes first. The dismiss button is
// enabled again because the tutorial form disables it. Tile handlers and dismissAction are left as
// they were; the specific forms set them afterwards.
void UIItemInventory::Activate() {
    Start();
    TakeGamepadFocus();
    if (UIButtonSimpleTintSwap* b = dismissButton.get()) b->SetInteractable(true);
    Populate();
    UITransition::Activate();
}

void UIItemInventory::ActivateForWeaponSockets() {
    Activate();
    // Drops an exit action that a meltdown opening may have left behind.
    dismissAction = nullptr;
    SetTileHandlers([this](UIItem* item) { WeaponTabPick(item); });
}

// Repeats the steps of Activate instead of calling it, because Activate would enable the dismiss
// button that has to stay disabled here.
void UIItemInventory::ActivateForGemsTutorial() {
    Start();
    if (UIButtonSimpleTintSwap* b = dismissButton.get()) b->SetInteractable(false);
    Populate();
    UITransition::Activate();
    dismissAction = nullptr;
    SetTileHandlers([this](UIItem* item) { WeaponTabPick(item); });
    TakeGamepadFocus();
}

void UIItemInventory::ActivateForGemMeltdown(UITransition* meltdown, PickHandler pick,
                                             std::function<void()> exit) {
    Activate();
    meltdownScreen = meltdown;
    // Calling an empty std::function throws, so a missing pick becomes a handler that does
    // nothing.
    SetTileHandlers(pick ? pick : PickHandler([](UIItem*) {}));
    dismissAction = [this, exit = std::move(exit)] {
        // The meltdown's exit holds for one dismissal; the plain dismissal comes back after it.
        auto run = exit;
        // Cleared before the exit runs, so an action that the exit itself installs is not wiped
        // afterwards. The exit was copied out first because this assignment can destroy a closure
        // that holds it.
        dismissAction = nullptr;
        if (run) run();
        ClickDismissButton();
    };
}

void UIItemInventory::Deactivate() {
    UITransition::Deactivate();
    // Own key handlers go first and the switcher takes focus after, so one key press does not
    // drive both. A switcher that is not open gets nothing.
    LoseGamepadFocus();
    if (UITransitionCharacterSwitcher* switcher = UITransitionCharacterSwitcher::instance();
        switcher && switcher->isActivated())
        switcher->TakeGamepadFocus();
}

// Closes the panel, then takes the weapon tab out of its gem mode, then closes the meltdown, each
// of the last two only if still open.
void UIItemInventory::ClickDismissButton() {
    Deactivate();
    if (UIWeaponInfo* tab = UIWeaponInfo::instance(); tab && tab->isActivated()) tab->LeaveGemsMode();
    if (UITransition* meltdown = meltdownScreen.get(); meltdown && meltdown->isActivated())
        meltdown->Deactivate();
    // Without the reset, a later dismissal from the weapon tab could close a meltdown opened
    // separately.
    meltdownScreen.Reset();
}

// Replaces the panel's counts with the saved ones, so changes not yet written are lost. Without a
// save the table is empty and each quantity reads 0.
void UIItemInventory::GetCraftedItems() {
    SaveControl* save = SaveControl::instance();
    craftedItems = save ? InventoryKeys::GetCraftedItemsInInventory(*save) : CraftedItems{};
}

void UIItemInventory::SaveWithCraftedItems() {
    if (SaveControl* save = SaveControl::instance())
        InventoryKeys::SaveCraftedItems(*save, craftedItems, true);
}

// Reloads first, so the addition applies to the saved count: with 2 saved and 1 in the panel after
// an unsaved removal, the result is 3. Use ReturnCraftedItem to keep unsaved changes.
void UIItemInventory::IncrementCraftedItem(const std::string& id) {
    GetCraftedItems();
    ReturnCraftedItem(id);
    SaveWithCraftedItems();
}

void UIItemInventory::ReturnCraftedItem(const std::string& id) {
    craftedItems.Set(id, GetItemQuantity(id) + 1);
}

// The count stops at 0, so removing an id that is not held stores 0 for it.
void UIItemInventory::RemoveCraftedItem(const std::string& id) {
    craftedItems.Set(id, std::max(0, GetItemQuantity(id) - 1));
}

int UIItemInventory::GetItemQuantity(const std::string& id) const {
    const int* count = craftedItems.Find(id);
    return count ? *count : 0;
}

// Compares the id with the name of the gem's object, after removing the suffix a cloned object
// carries, and returns the first match or null.
UIItem* UIItemInventory::GetUIItemFor(const std::string& id) const {
    for (const auto& ref : uiItems)
        if (UIItem* tile = ref.get();
            tile && tile->itemRef && engine::WithoutCloneSuffix(tile->itemRef->gameObject()->name) == id)
            return tile;
    return nullptr;
}

void UIItemInventory::Populate() {
    // Has to come before the sort, whose comparison reads these counts. It also discards unsaved
    // changes.
    GetCraftedItems();
    std::vector<std::string> ids = RecipeGemIds();
    // Larger counts come first, and the stable sort keeps recipe order among equals: A 0, B 2, C
    // 0, D 2 becomes B, D, A, C. Later count changes do not move tiles until the next Populate.
    std::stable_sort(ids.begin(), ids.end(), [this](const std::string& a, const std::string& b) {
        return GetItemQuantity(a) > GetItemQuantity(b);
    });
    for (size_t i = 0; i < uiItems.size() && i < ids.size(); ++i)
        if (UIItem* tile = uiItems[i].get()) tile->SetContent(ids[i], 0.0f, GetItemQuantity(ids[i]));
    GamepadInputManagerMap* pad = GamepadInputManagerMap::instance();
    // A starting tile is selected only when pad input is on.
    if (pad && pad->gamepadInputEnabled && !uiItems.empty() && uiItems.front())
        SelectItem(uiItems.front().get());
    ConnectNavHelpers();
}

// All helpers are cleared and collected before any is connected, so a clear cannot wipe a link
// made in the same run.
void UIItemInventory::ConnectNavHelpers() {
    std::vector<ButtonNavigationHelper*> helpers;
    for (const auto& ref : uiItems)
        if (UIItem* tile = ref.get())
            if (ButtonNavigationHelper* helper = tile->navHelper.get()) {
                helper->Clear();
                helpers.push_back(helper);
            }
    for (ButtonNavigationHelper* helper : helpers) helper->ConnectToBestNeighbours(helpers, 0.1f, 5.0f);
}

// Passing null removes every mark and leaves no current tile.
void UIItemInventory::SelectItem(UIItem* item) {
    for (const auto& ref : uiItems)
        if (UIItem* tile = ref.get()) tile->SetSelected(tile == item);
    if (UIItem* old = currentItem.get(); old && old != item) FocusFrame::Hide(old->gameObject());
    if (item) FocusFrame::Show(item->gameObject());
    currentItem = item;
    engine::RectTransform* view = viewport.get();
    // While one scroll runs no second is started, as both would push the same scroll position.
    if (item && view && !currentlyScrolling && !Utilities::IsObjectInRect(*item->gameObject(), *view))
        StartRoutine(ScrollTillVisibleRoutine(engine::Ref<UIItem>(item)), "ScrollTillVisible");
}

engine::Routine UIItemInventory::ScrollTillVisibleRoutine(engine::Ref<UIItem> item) {
    currentlyScrolling = true;
    // The frame limit ends the search for a tile that never comes fully into view, for instance
    // when the position is already at 0 or 1. The references are fetched afresh each frame because
    // they can become null during the wait.
    for (int frame = 0; frame < 100; ++frame) {
        UIItem* tile = item.get();
        engine::RectTransform* view = viewport.get();
        engine::ScrollRect* scroll = scrollRect.get();
        if (!tile || !view || !scroll || Utilities::IsObjectInRect(*tile->gameObject(), *view)) break;
        // A tile below the view's centre lowers the position and one above raises it, at a rate of
        // one full range per second: from 0.5, a frame of 0.02 seconds moves it to 0.48 or 0.52.
        const float direction =
            tile->transform().position().y < view->transform().position().y ? -1.0f : 1.0f;
        scroll->SetVerticalNormalizedPosition(std::clamp(
            scroll->verticalNormalizedPosition() + direction * static_cast<float>(engine::Time::deltaTime()),
            0.0f, 1.0f));
        co_await engine::NextFrame{};
    }
    // The loop leaves with break instead of co_return so that this line is reached; a flag left
    // true would block all later scrolls.
    currentlyScrolling = false;
}

// Follows the links made by ConnectNavHelpers. With no current tile, or no neighbour on that side,
// the selection stays where it is.
void UIItemInventory::SelectItemInDirection(Position position) {
    UIItem* current = currentItem.get();
    ButtonNavigationHelper* helper = current ? current->navHelper.get() : nullptr;
    if (!helper) return;
    engine::SceneObject* next = nullptr;
    switch (position) {
        case Position::TOP_CENTRE:
            next = helper->up.get();
            break;
        case Position::CENTRE_LEFT:
            next = helper->left.get();
            break;
        case Position::CENTRE_RIGHT:
            next = helper->right.get();
            break;
        case Position::BOTTOM_CENTRE:
            next = helper->down.get();
            break;
        default:
            return;
    }
    if (UIItem* item = next ? next->GetComponent<UIItem>() : nullptr) SelectItem(item);
}

void UIItemInventory::KeySubmit() {
    if (UIItem* item = currentItem.get()) item->Click();
}

// The second image lets two flights overlap; two flights on one image would both set its position.
// This entry point always moves linearly and without fading.
void UIItemInventory::DoGemMoveEffect(std::shared_ptr<engine::Sprite> iconSprite, engine::Vec3 from,
                                      engine::Vec3 to, float interval, bool useAltEffect) {
    StartRoutine(DoMoveEffectRoutine(std::move(iconSprite), from, to, interval, EaseHelper::EaseType::linear,
                                     useAltEffect ? itemMoveEffect2 : itemMoveEffect, false),
                 "DoMoveEffect");
}

engine::Routine UIItemInventory::DoMoveEffectRoutine(std::shared_ptr<engine::Sprite> iconSprite,
                                                     engine::Vec3 from, engine::Vec3 to, float interval,
                                                     EaseHelper::EaseType ease,
                                                     engine::Ref<engine::Image> effect, bool fade) {
    engine::Audio::PlaySound("Whoosh");
    if (engine::Image* image = effect.get()) {
        image->gameObject()->SetActive(true);
        image->SetSprite(iconSprite);
        {
            engine::Color c = image->color();
            // A flight with fading leaves the image transparent, so full opacity is restored for
            // the next one.
            c.a = 1.0f;
            image->SetColor(c);
        }
    }
    float elapsed = 0.0f, t = 0.0f;
    while (t < 1.0f) {
        elapsed += static_cast<float>(engine::Time::deltaTime());
        // With an interval of 0.5, an elapsed 0.125 gives 0.25, a quarter of the way under linear
        // easing. A zero or negative interval counts as finished at once, which avoids dividing by
        // zero.
        const float lerp = interval > 0.0f ? std::clamp(elapsed / interval, 0.0f, 1.0f) : 1.0f;
        t = EaseHelper::GetTweenValue(0.0f, 1.0f, lerp, ease, false);
        engine::Image* image = effect.get();
        if (!image) co_return;
        image->transform().SetPosition(engine::Vec3::Lerp(from, to, t));
        if (fade) {
            engine::Color c = image->color();
            c.a = 1.0f - t;
            image->SetColor(c);
        }
        // Also waits after the last step, so the icon rests on its target for a frame before it is
        // hidden.
        co_await engine::NextFrame{};
    }
    if (engine::Image* image = effect.get()) image->gameObject()->SetActive(false);
}

// Stops a running fade first, since two fades would set the same image's alpha against each other.
void UIItemInventory::FadeScreenAndDisable() {
    if (fading.IsRunning()) StopRoutine(fading);
    fading = StartRoutine(Fade(true), "FadeOn");
}

void UIItemInventory::UnFadeScreenAndEnable() {
    if (fading.IsRunning()) StopRoutine(fading);
    fading = StartRoutine(Fade(false), "FadeOff");
}

engine::Routine UIItemInventory::Fade(bool on) {
    engine::Image* image = fadeScreenElement.get();
    if (!image) co_return;
    const float target = fadeScreenColor.a;
    image->gameObject()->SetActive(true);
    float alpha = on ? 0.0f : target;
    for (;;) {
        image = fadeScreenElement.get();
        if (!image) co_return;
        image->SetColor(fadeScreenColor);
        {
            engine::Color c = image->color();
            c.a = alpha;
            image->SetColor(c);
        }
        // Tested after the colour is set, so the final alpha is drawn before the loop ends.
        if (on ? alpha >= target : alpha <= 0.0f) break;
        co_await engine::NextFrame{};
        const float step = 3.3333333f * static_cast<float>(engine::Time::deltaTime());
        alpha = on ? std::min(target, alpha + step) : std::max(0.0f, alpha - step);
    }
    // After fading in, the image stays active to cover the screen; only fading out switches it
    // off.
    if (!on)
        if (engine::Image* i = fadeScreenElement.get()) i->gameObject()->SetActive(false);
}

void UIItemInventory::TakeGamepadFocus() {
    // Removing first keeps a repeated call from adding the handlers twice, which would make one
    // key press act twice.
    LoseGamepadFocus();
    if (GamepadInputManagerMap* pad = GamepadInputManagerMap::instance()) {
        pad->leftEvent.Add(this, &UIItemInventory::KeyLeft);
        pad->rightEvent.Add(this, &UIItemInventory::KeyRight);
        pad->upEvent.Add(this, &UIItemInventory::KeyUp);
        pad->downEvent.Add(this, &UIItemInventory::KeyDown);
        pad->submitEvent.Add(this, &UIItemInventory::KeySubmit);
        pad->cancelEvent.Add(this, &UIItemInventory::KeyCancel);
    }
}

// Must mirror the list in TakeGamepadFocus: a handler added there but not removed here would keep
// reacting after the panel closes.
void UIItemInventory::LoseGamepadFocus() {
    if (GamepadInputManagerMap* pad = GamepadInputManagerMap::instance()) {
        pad->leftEvent.Remove(this, &UIItemInventory::KeyLeft);
        pad->rightEvent.Remove(this, &UIItemInventory::KeyRight);
        pad->upEvent.Remove(this, &UIItemInventory::KeyUp);
        pad->downEvent.Remove(this, &UIItemInventory::KeyDown);
        pad->submitEvent.Remove(this, &UIItemInventory::KeySubmit);
        pad->cancelEvent.Remove(this, &UIItemInventory::KeyCancel);
    }
}

VQZ_COMPONENT(UIItemInventory, UITransition) {
    // The tiles and counts are not listed because Start and Populate build them, and
    // fadeScreenColor is read from the image in Awake.
    VQZ_FIELDS(r, recipeListTemplate, uiItemTemplate, itemMoveEffect, itemMoveEffect2, fadeScreenElement,
               dismissButton, scrollRect, viewport);
}

}  // namespace game
