// UIGemCrafting2: building and refreshing the rows, owned counts, the shortcuts, tooltips, tutorial and pad.
#include "shops/gems/UIGemCrafting2.h"

#include <algorithm>
#include <cctype>

#include "board/Utilities.h"
#include "board/triggers/TriggerStandard.h"
#include "campaign/hub/MapShopScreens.h"
#include "campaign/hub/UITransitionCharacterSwitcher.h"
#include "dialogue/DialogueController2.h"
#include "engine/content/Assets.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "items/Recipe.h"
#include "save/CharacterKeys.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "scene/effects/GameplayEffects.h"
#include "shops/gems/UIRecipe.h"
#include "shops/gems/UITransitionGemRefund.h"
#include "shops/info/UIGeneralInfo.h"
#include "shops/info/UIInfoNavBar.h"
#include "ui/input/GamepadInputManagerMap.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/screens/UIButtonSimpleTintSwap.h"
#include "ui/screens/UITransitionElement.h"

namespace game {

namespace {
using Switcher = UITransitionCharacterSwitcher;

// Runs the refinery screen. Awake matches recipes to rows by index, BuildRecipes fills the rows on
// first use, and RefreshMenu brings counts and buttons up to date afterwards. Activate refreshes
// before taking the pad, whose events then move the highlighted row, refine it or close the
// screen. Leaving has two forms: Deactivate also closes the character switcher and rearms the
// tooltips, while DeactivateForReclaim leaves the switcher up for the gem meltdown. Owned counts
// and the unlock are read from SaveControl when needed, not cached here.
std::string Upper(std::string text) {
    // toupper needs a value that fits unsigned char; passing it a negative char would be
    // undefined.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}
}  // namespace

std::shared_ptr<engine::Sprite> UIGemCrafting2::GetGemShardSprite(GemColour colour) {
    if (colour == GemColour::Unknown) return nullptr;
    return engine::Assets::Get<engine::Sprite>(std::string(kShardSpriteFolder) + engine::EnumName(colour));
}

std::map<std::string, int> UIGemCrafting2::BuildDictionaryOfAllGemQuantities() {
    std::map<std::string, int> owned;
    const SaveControl* save = SaveControl::instance();
    // Without a save the map is empty, which the rows show as 0 owned.
    if (!save) return owned;
    // Loose gems go in first. With two loose and one set in a weapon, the loops below bring that
    // id to 3.
    for (const auto& [id, count] : InventoryKeys::GetCraftedItemsInInventory(*save)) owned[id] += count;
    // The bound is inclusive, so weapons stored under Undefined are counted too.
    for (int p = 0; p <= static_cast<int>(PlayerType::Undefined); ++p) {
        const auto weapons = CharacterKeys::GetWeapons(*save, static_cast<PlayerType>(p));
        if (!weapons) continue;
        for (const WeaponInfo& weapon : *weapons)
            for (const std::string& id : weapon.itemIDs)
                if (!id.empty()) ++owned[id];
    }
    return owned;
}

void UIGemCrafting2::Awake() {
    // A list that is already filled wins; the search, which also takes inactive children, runs
    // only when it is empty.
    if (recipes.empty())
        for (Recipe* recipe : gameObject()->GetComponentsInChildren<Recipe>(true))
            recipes.emplace_back(recipe);
    rows.clear();
    UIRecipe* tpl = uiRecipeTemplate.get();
    for (size_t i = 0; i < recipes.size() && tpl; ++i) {
        if (Recipe* recipe = recipes[i].get()) recipe->Init();
        // The template itself serves as the first row, so three recipes need two clones.
        if (i == 0) {
            rows.emplace_back(tpl);
            continue;
        }
        UIRecipe* row = engine::Instantiate(tpl, tpl->gameObject()->parent());
        // A failed clone ends the list early and leaves fewer rows than recipes, which is why
        // BuildRecipes bounds its index by both.
        if (!row) break;
        row->transform().SetLocalPosition(tpl->transform().localPosition());
        row->transform().SetLocalRotation(tpl->transform().localRotation());
        row->transform().SetLocalScale(tpl->transform().localScale());
        rows.emplace_back(row);
    }
    if (UIButtonSimple* b = weaponShortcutButton.get())
        b->clickEvents.Add(this, &UIGemCrafting2::ClickWeaponShortcutButton);
    if (UIButtonSimple* b = gemMeltdownButton.get()) {
        b->clickEvents.Add(this, &UIGemCrafting2::ClickGemMeltdownButton);
        // The search includes inactive children, since the effect may be switched off at this
        // point.
        meltdownAttractFX = b->gameObject()->GetComponentInChildren<ShopIconFX>(true);
    }
    showToolTips = true;
    tutorialInProgress = false;
    UITransition::Awake();
    RegisterInstance(this);
}

void UIGemCrafting2::Start() {
    // RefreshMenu may have built the rows already, if the screen was opened before Start ran.
    if (!built) BuildRecipes(false);
}

void UIGemCrafting2::BuildRecipes(bool) {
    built = true;
    // Hides the rows first, so that only those filled below are left showing.
    for (const auto& ref : rows)
        if (UIRecipe* row = ref.get()) row->gameObject()->SetActive(false);
    // One map serves all rows, so the save is walked once per build and not once per row.
    const auto owned = BuildDictionaryOfAllGemQuantities();
    for (size_t i = 0; i < recipes.size() && i < rows.size(); ++i)
        if (UIRecipe* row = rows[i].get()) {
            row->gameObject()->SetActive(true);
            row->Populate(recipes[i].get(), owned);
        }
    for (const auto& ref : uiGemCraftingQuantities)
        if (UIGemCraftingQuantity* q = ref.get()) q->UpdateQuantity();
}

void UIGemCrafting2::RefreshMenu() {
    if (!built) BuildRecipes(false);
    for (const auto& ref : uiGemCraftingQuantities)
        if (UIGemCraftingQuantity* q = ref.get()) q->UpdateQuantity();
    const auto owned = BuildDictionaryOfAllGemQuantities();
    for (const auto& ref : rows)
        if (UIRecipe* row = ref.get()) row->Refresh(owned);
}

void UIGemCrafting2::Activate() {
    // Lets a normal opening refine again after a tutorial. ActivateForTutorial calls this method
    // and must clear the flag afterwards.
    tutorialRefineEnabled = true;
    UITransition::Activate();
    if (Switcher* switcher = Switcher::instance()) switcher->SetBackButtonAction([this] { Deactivate(); });
    if (engine::RectTransform* content = contentRoot.get()) {
        // Puts the list back to its starting height and keeps its x and z.
        engine::Vec3 p = content->transform().localPosition();
        p.y = 0.0f;
        content->transform().SetLocalPosition(p);
    }
    numItemsCraftedThisSession = 0;
    RefreshMenu();
    ShowHideWeaponShortcutButton(true);
    ShowGemMeltdownButtonIfUnlocked();
    TakeGamepadFocus();
    // Deactivate sets the flag again, but DeactivateForReclaim does not, so coming back from the
    // meltdown does not repeat the tips.
    if (showToolTips) {
        showToolTips = false;
        StartRoutine(ShowToolTips(), "ShowToolTips");
    }
    if (ShopIconFX* fx = meltdownAttractFX.get()) fx->SetupForReveal();
}

void UIGemCrafting2::Deactivate() {
    LoseGamepadFocus();
    showToolTips = true;
    if (Switcher* switcher = Switcher::instance(); switcher && switcher->isActivated())
        switcher->Deactivate();
    UITransition::Deactivate();
}

void UIGemCrafting2::ShowHideWeaponShortcutButton(bool show) {
    if (UIButtonSimple* b = weaponShortcutButton.get()) b->gameObject()->SetActive(show);
}

void UIGemCrafting2::ShowGemMeltdownButtonIfUnlocked() {
    UIButtonSimple* button = gemMeltdownButton.get();
    SaveControl* save = SaveControl::instance();
    if (!button) return;
    // A missing save counts as locked, and the return below then leaves before the pointer is
    // used.
    const bool unlocked = save && InventoryKeys::GetGemMeltdownUnlocked(*save);
    button->gameObject()->SetActive(unlocked);
    if (!unlocked || save->GetBool(kFlashedMeltdownKey)) return;
    // Recorded before the effect starts, so the reveal is tried once per save, even when the
    // button has no effect object.
    save->SetBool(kFlashedMeltdownKey, true);
    if (ShopIconFX* fx = meltdownAttractFX.get()) {
        fx->SetRendersEnabled(true);
        fx->RevealButton();
    }
}

engine::Routine UIGemCrafting2::ShowToolTips() {
    // Waits one second of frame time and gives up if the screen closes meanwhile, so the tips do
    // not appear after it has gone.
    for (float delay = 1.0f; delay > 0.0f; delay -= static_cast<float>(engine::Time::deltaTime())) {
        if (!isActivated()) co_return;
        co_await engine::NextFrame{};
    }
    if (!isActivated()) co_return;
    for (const auto& ref : buttonToolTips)
        if (TriggerStandard* tip = ref.get()) tip->Activate();
    // Closing the screen cuts the five seconds short; the loop below still runs, so the tips come
    // down either way.
    for (float time = 5.0f; time > 0.0f && isActivated();
         time -= static_cast<float>(engine::Time::deltaTime()))
        co_await engine::NextFrame{};
    for (const auto& ref : buttonToolTips)
        if (TriggerStandard* tip = ref.get()) tip->Deactivate();
}

bool UIGemCrafting2::CanAffordAGem() const {
    // A recipe without a gem does not count, even when the shards would cover it. An empty list
    // gives false.
    return std::any_of(recipes.begin(), recipes.end(),
                       [](const engine::Ref<Recipe>& r) { return r && r->HasGem() && r->CanAfford(); });
}

Recipe* UIGemCrafting2::FindRecipeForItem(const std::string& itemId) const {
    const std::string wanted = Upper(itemId);
    for (const auto& ref : recipes)
        if (Recipe* recipe = ref.get(); recipe && Upper(recipe->gemResourceName) == wanted) return recipe;
    return nullptr;
}

void UIGemCrafting2::ClickWeaponShortcutButton() {
    StartRoutine(WeaponShortcut(), "WeaponShortcut");
}

engine::Routine UIGemCrafting2::WeaponShortcut() {
    // Must come first: Deactivate closes an active switcher, so after the lines below it would
    // shut the one just opened.
    Deactivate();
    if (Switcher* switcher = Switcher::instance()) {
        switcher->Activate(PlayerType::Rose, true, Switcher::CharacterBackground::General, false);
        switcher->SwitchToPlayerColor(PlayerType::Rose);
    }
    // The weapon tab is the information hub's; its tab bar opens it.
    if (UIInfoNavBar* bar = UIInfoNavBar::instance()) {
        bar->Activate(UIInfoNavBar::Button::Weapons);
        bar->ClickWeapons();
    }
    // The await is what makes this function a coroutine; without it the body would have to return
    // a Routine itself.
    co_await engine::NextFrame{};
}

void UIGemCrafting2::ClickGemMeltdownButton() {
    StartRoutine(MeltdownShortcut(), "MeltdownShortcut");
}

engine::Routine UIGemCrafting2::MeltdownShortcut() {
    DeactivateForReclaim();
    if (UITransitionGemRefund* meltdown = UITransitionGemRefund::instance())
        meltdown->Activate();
    else
        engine::Log::Warning("Refinery: no gem meltdown in the scene");
    co_await engine::NextFrame{};
}

void UIGemCrafting2::DeactivateForReclaim() {
    LoseGamepadFocus();
    if (Switcher* switcher = Switcher::instance()) switcher->HideBackButton();
    // Calls the base version directly, because this class's override would also close the switcher
    // and rearm the tooltips.
    UITransition::Deactivate();
}

// Counterpart of DeactivateForReclaim. The full Activate runs, so shards gained in the meltdown
// show up, and the session's craft count starts again from 0.
void UIGemCrafting2::ActivateFromReclaim() {
    if (Switcher* switcher = Switcher::instance()) switcher->ShowBackButton();
    Activate();
}

// Opens the screen with refining blocked in two ways: the cleared flag makes CraftMe return at
// once, and the refine buttons take no raycasts. RefreshButtonRaycastAll lifts only the second;
// the flag has to be set again separately, as the next Activate does.
void UIGemCrafting2::ActivateForTutorial() {
    Activate();
    tutorialInProgress = true;
    if (UITransitionElement* mask = tutorialRecipeMask.get()) mask->Activate();
    StartRoutine(ScrollGemsToFirstAffordableUIRecipe(), "ScrollGemsToFirstAffordableUIRecipe");
    tutorialRefineEnabled = false;
    for (const auto& ref : rows)
        if (UIRecipe* row = ref.get())
            if (UIButtonSimpleTintSwap* b = row->refineButton.get()) b->SetToNoRaycast();
    // Activate has just shown the shortcut, so hiding it has to come after that call.
    ShowHideWeaponShortcutButton(false);
}

void UIGemCrafting2::RefreshButtonRaycastAll() {
    for (const auto& ref : rows)
        if (UIRecipe* row = ref.get())
            if (UIButtonSimpleTintSwap* b = row->refineButton.get()) b->EnableRaycast();
}

void UIGemCrafting2::TutorialComplete() {
    tutorialInProgress = false;
    Deactivate();
}

engine::Routine UIGemCrafting2::ScrollGemsToFirstAffordableUIRecipe() {
    // -1 stands for none found and also lets the loop stop at the first match.
    int found = -1;
    for (size_t i = 0; i < rows.size() && found < 0; ++i)
        if (const UIRecipe* row = rows[i].get(); row && row->CanAfford()) found = static_cast<int>(i);
    if (found >= 0) {
        // The position falls from 1 for the first row as the index grows: with 10 rows and found
        // at 3, 1 - 3/10 gives 0.7.
        if (engine::ScrollRect* scroll = scroller.get())
            scroll->SetNormalizedPosition(
                {0.5f,
                 std::clamp(1.0f - static_cast<float>(found) / static_cast<float>(rows.size()), 0.0f, 1.0f)});
    } else {
        engine::Log::Info("no affordable recipes");
    }
    co_await engine::NextFrame{};
}

// The old row is deselected first, so choosing the same row again still ends with it highlighted;
// null just clears the highlight. currentRecipeIndex is not touched here, so callers must keep it
// in step.
void UIGemCrafting2::GamepadSelectRecipe(UIRecipe* row) {
    if (UIRecipe* old = current.get()) old->Deselect();
    current = row;
    if (row) row->Select();
}

void UIGemCrafting2::StepRecipe(int direction) {
    const int next = currentRecipeIndex + direction;
    // There is no wrapping: with 5 rows, stepping down from index 4 gives 5 and leaves the
    // selection alone.
    if (next < 0 || next >= static_cast<int>(rows.size())) {
        engine::Log::Info("no more recipes that way.");
        return;
    }
    currentRecipeIndex = next;
    UIRecipe* row = rows[static_cast<size_t>(next)].get();
    GamepadSelectRecipe(row);
    // Tests the edge that lies in the direction of travel, so a row that is cut off at that end
    // still causes a scroll.
    engine::SceneObject* edge = row ? (direction < 0 ? row->top.get() : row->bottom.get()) : nullptr;
    engine::RectTransform* mask = rectMask.get();
    // One scroll at a time: a step taken while the routine runs moves the highlight but starts no
    // second routine to pull at the same position.
    if (edge && mask && !currentlyScrolling && !Utilities::IsObjectInRect(*edge, *mask))
        StartRoutine(ScrollTillVisibleRoutine(engine::Ref<engine::SceneObject>(edge)),
                     "ScrollTillVisibleRoutine");
}

engine::Routine UIGemCrafting2::ScrollTillVisibleRoutine(engine::Ref<engine::SceneObject> object) {
    currentlyScrolling = true;
    engine::RectTransform* mask = rectMask.get();
    // Chosen once, before the loop: an object below the mask's position scrolls towards 0, any
    // other towards 1.
    const float direction =
        object && mask && object->transform().position().y < mask->transform().position().y ? -1.0f : 1.0f;
    // The limit keeps an edge that never fits from scrolling for ever. With frames of 0.02 s, each
    // pass moves 0.2 * 0.02 = 0.004, so at most 0.4 in all.
    for (int i = 0; i < 100; ++i) {
        // Fetched again on each pass, since the objects may go away while the routine waits.
        mask = rectMask.get();
        engine::ScrollRect* scroll = scroller.get();
        if (!object || !mask || !scroll || Utilities::IsObjectInRect(*object, *mask)) break;
        scroll->SetVerticalNormalizedPosition(
            std::clamp(scroll->verticalNormalizedPosition() +
                           direction * kScrollSpeed * static_cast<float>(engine::Time::deltaTime()),
                       0.0f, 1.0f));
        co_await engine::EndOfFrame{};
    }
    currentlyScrolling = false;
}

void UIGemCrafting2::KeyUp() {
    StepRecipe(-1);
}

void UIGemCrafting2::KeyDown() {
    StepRecipe(+1);
}

void UIGemCrafting2::KeySubmit() {
    // The pad does not go through the refine button, so the button's disabled state would not stop
    // it; the cost is checked here instead.
    if (UIRecipe* row = current.get(); row && row->CanAfford()) row->CraftMe();
}

void UIGemCrafting2::KeyCancel() {
    if (const DialogueController2* dialogue = DialogueController2::instance();
        dialogue && dialogue->dialoguePlaying)
        return;
    // Keeps the pad from leaving a tutorial early. TutorialComplete clears the flag and calls
    // Deactivate directly.
    if (tutorialInProgress) return;
    Deactivate();
}

void UIGemCrafting2::TakeGamepadFocus() {
    // Drops the handlers from an earlier call, so that taking focus twice does not add them twice.
    LoseGamepadFocus();
    GamepadInputManagerMap* pad = GamepadInputManagerMap::instance();
    if (pad) {
        pad->upEvent.Add(this, &UIGemCrafting2::KeyUp);
        pad->downEvent.Add(this, &UIGemCrafting2::KeyDown);
        pad->submitEvent.Add(this, &UIGemCrafting2::KeySubmit);
        pad->cancelEvent.Add(this, &UIGemCrafting2::KeyCancel);
    }
    currentRecipeIndex = 0;
    GamepadSelectRecipe(nullptr);
    // The first row is highlighted only when pad input is enabled; otherwise no row starts out
    // selected.
    if (pad && pad->gamepadInputEnabled && !rows.empty()) GamepadSelectRecipe(rows.front().get());
}

void UIGemCrafting2::LoseGamepadFocus() {
    // Only the events are removed. The current row stays selected until the next TakeGamepadFocus
    // clears it.
    if (GamepadInputManagerMap* pad = GamepadInputManagerMap::instance()) {
        pad->upEvent.Remove(this, &UIGemCrafting2::KeyUp);
        pad->downEvent.Remove(this, &UIGemCrafting2::KeyDown);
        pad->submitEvent.Remove(this, &UIGemCrafting2::KeySubmit);
        pad->cancelEvent.Remove(this, &UIGemCrafting2::KeyCancel);
    }
}

namespace {
// The map hub's refinery button opens this screen; its reminder asks whether a gem can be refined.
[[maybe_unused]] const bool registered =
    (MapShopScreens::Register(ShopType::Refinery,
                              [] { return static_cast<UITransition*>(UIGemCrafting2::instance()); }),
     MapShopScreens::RegisterCanAfford(ShopType::Refinery,
                                       [] {
                                           // Looked up on each call and not at registration,
                                           // because this initializer runs before any scene has
                                           // made the screen. No screen counts as nothing to
                                           // afford.
                                           const UIGemCrafting2* screen = UIGemCrafting2::instance();
                                           return screen && screen->CanAffordAGem();
                                       }),
     true);
}  // namespace

VQZ_COMPONENT(UIGemCrafting2, UITransition) {
    // rows and meltdownAttractFX are not listed, as Awake fills them from the fields named here.
    VQZ_FIELDS(r, recipes, uiRecipeTemplate, contentRoot, rectMask, scroller, uiGemCraftingQuantities,
               tutorialTipZerididShards, tutorialRecipeMask, weaponShortcutButton, gemMeltdownButton,
               buttonToolTips);
}

}  // namespace game
