// The earlier gem machine's inventory: the gem buttons' looks, counts and pulse, and the panel's refresh.
#include "shops/gems/UIGem.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "board/LocalFormat.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/GemEffectsController.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "shops/UITransitionCash.h"
#include "shops/gems/UIGemCrafting.h"
#include "shops/info/UIGeneralInfo.h"
#include "shops/weapons/UIGemSocket.h"
#include "shops/weapons/UIWeaponInfo.h"
#include "ui/screens/EaseHelper.h"
#include "ui/screens/UIMapMessages.h"

namespace game {

namespace {
// Shows the save's raw gems as buttons, one per kind, and lets a click reach the crafting machine.
// UIGemInventoryRefinery gathers its child buttons once, then Refresh refills them from the save;
// UIGem draws a kind, its count and its effect texts, and pulses the count when clicked. The count
// lives only in the label's text, so whatever changes the label changes the stock the machine
// sees. Counts can differ from the save while gems sit in sockets, until the next Refresh.
std::string EffectText(GemColour colour, GemSize size, GemMode mode) {
    const GemEffectsController* effects = GemEffectsController::instance();
    if (!effects) return {};
    std::string text = effects->GetEffectDescription(colour, mode);
    // Only the first '#' is replaced by the value; a description without one is shown as it is.
    if (size_t at = text.find('#'); at != std::string::npos) {
        const float value = effects->GetEffectVal(colour, size, mode);
        text.replace(at, 1, LocalFormat::Decimal(value));
    }
    return text;
}
}  // namespace

// ---- UIGem ----

void UIGem::Awake() {
    // The resting scale for the pulse, taken before a click can enlarge the label.
    if (const engine::Text* t = quantityText.get()) originalScl = t->transform().localScale();
}

void UIGem::SetAppearance(const GemInfo& gem, GemMode context) {
    gameObject()->SetActive(true);
    if (engine::Image* i = img.get()) {
        i->gameObject()->SetActive(true);
        i->SetSprite(UIGemSocket::SpriteFor(gem.gemColour, gem.gemSize));
    }
    gemInfo = gem;
    RefreshDescription(context);
}

void UIGem::SetAppearance2(const GemInfo& gem) {
    // Sets picture and kind first, since RefreshDescriptions builds both texts from gemInfo.
    SetAppearance(gem, GemMode::Offensive);
    RefreshDescriptions();
}

void UIGem::RefreshDescription(GemMode mode) {
    if (engine::Text* t = effectText.get()) t->SetText(EffectText(gemInfo.gemColour, gemInfo.gemSize, mode));
}

void UIGem::RefreshDescriptions() {
    if (engine::Text* t = effectText.get())
        t->SetText(EffectText(gemInfo.gemColour, gemInfo.gemSize, GemMode::Offensive));
    if (engine::Text* t = effectText2.get()) {
        const std::string defensive = EffectText(gemInfo.gemColour, gemInfo.gemSize, GemMode::Defensive);
        if (!defensive.empty()) t->SetText(defensive);
    }
}

void UIGem::SetDescription(const std::string& offensive, const std::string& defensive) {
    if (engine::Text* t = effectText.get()) t->SetText(offensive);
    if (engine::Text* t = effectText2.get()) t->SetText(defensive);
}

void UIGem::DisableGem() {
    if (engine::Image* i = img.get()) i->gameObject()->SetActive(false);
    // Resetting the kind keeps a retired button from carrying its old gem. The count label is left
    // alone; Refresh sets it to 1 when it hands the button out again.
    gemInfo.gemColour = GemColour::Unknown;
    gemInfo.gemSize = GemSize::Unknown;
    gameObject()->SetActive(false);
}

int UIGem::quantity() const {
    const engine::Text* t = quantityText.get();
    int shown = 0;
    if (t && !UITransitionCash::ReadShownNumber(t->text(), shown)) {
        engine::Log::Warning("UIGem: the count '{}' is not a number; counting from 0", t->text());
        // The failed read may have stored leading digits in shown, so it is put back to 0.
        shown = 0;
    }
    return shown;
}

void UIGem::ModifyQuantity(int delta) {
    // Reads the label and writes it back, with no lower bound: callers check quantity() before
    // taking a gem away.
    SetQuantity(quantity() + delta);
}

void UIGem::SetQuantity(int amount) {
    if (engine::Text* t = quantityText.get()) t->SetText(std::to_string(amount));
}

void UIGem::Click() {
    onGemClicked.Invoke(this);
    // Starts from the resting scale, not the current one, so quick repeated clicks restart the
    // pulse instead of growing the label further.
    lerpSclFrom = originalScl;
    lerpSclTo = originalScl * 2.0f;
    lerpSclTimer = 0.0f;
    isLerpingScl = true;
}

// Runs the pulse in two legs of lerpSclInterval each: up to double size, then back. At the default
// 0.5 the whole pulse takes about one second.
void UIGem::Update() {
    if (!isLerpingScl) return;
    lerpSclTimer += static_cast<float>(engine::Time::deltaTime());
    const float t = std::clamp(lerpSclTimer / lerpSclInterval, 0.0f, 1.0f);
    const float eased = EaseHelper::GetTweenValue(0.0f, 1.0f, t, EaseHelper::EaseType::easeOutCirc, false);
    if (engine::Text* text = quantityText.get())
        text->transform().SetLocalScale(engine::Vec3::Lerp(lerpSclFrom, lerpSclTo, eased));
    if (t < 1.0f) return;
    // The target tells which leg has ended: double size means the way back is still due, anything
    // else ends the pulse.
    if (lerpSclTo == originalScl * 2.0f) {
        lerpSclFrom = lerpSclTo;
        lerpSclTo = originalScl;
        lerpSclTimer = 0.0f;
    } else {
        isLerpingScl = false;
    }
}

// ---- UIGemInventoryRefinery ----

void UIGemInventoryRefinery::Gather() {
    // Start, Activate and Refresh all call this, in whatever order they come. The flag keeps the
    // buttons from being listed twice and the click handler from being added twice, which would
    // insert two gems per click.
    if (gathered) return;
    gathered = true;
    RegisterInstance(this);
    lastSelectedGemButton.Reset();
    for (UIGem* gem : gameObject()->GetComponentsInChildren<UIGem>(true)) buttons.emplace_back(gem);
    // Clicks are hooked up here only, so the crafting machine has to be registered before the
    // first Gather.
    if (UIGemCrafting* machine = UIGemCrafting::instance())
        for (const auto& ref : buttons)
            if (UIGem* gem = ref.get()) gem->onGemClicked.Add(machine, &UIGemCrafting::GemClickedForCrafting);
}

void UIGemInventoryRefinery::Start() {
    Gather();
}

void UIGemInventoryRefinery::OnEnable() {
    // Start does not run again after a disable has cleared the instance, so enabling restores it,
    // without displacing another panel that holds the place.
    if (!engine::SceneSingleton<UIGemInventoryRefinery>::instance()) RegisterInstance(this);
}

void UIGemInventoryRefinery::Activate() {
    Gather();
    const SaveControl* save = SaveControl::instance();
    if (save && !InventoryKeys::GetAllGems(*save).empty()) {
        UITransitionElement::Activate();
        Refresh();
        return;
    }
    UIWeaponInfo* tab = UIWeaponInfo::instance();
    // With no gems the panel stays closed; the message and the move to the summary tab happen only
    // if the weapon tab is open.
    if (!tab || !tab->isActivated()) return;
    if (UIMapMessages* box = UIMapMessages::instance())
        box->ShowMessage(engine::Localization::Get("Gems/NoGemsTitle"),
                         engine::Localization::Get("Gems/NoGemsBody"), nullptr);
    UITransitionElement::Deactivate();
    tab->Deactivate();
    if (UIGeneralInfo* summary = UIGeneralInfo::instance()) summary->Activate();
}

void UIGemInventoryRefinery::Refresh() {
    Gather();
    const SaveControl* save = SaveControl::instance();
    std::vector<GemInfo> gems = save ? InventoryKeys::GetAllGems(*save) : std::vector<GemInfo>{};
    std::stable_sort(gems.begin(), gems.end(),
                     [](const GemInfo& a, const GemInfo& b) { return a.gemSize < b.gemSize; });
    // The second sort is by colour alone and need not keep the size order.
    std::sort(gems.begin(), gems.end(),
              [](const GemInfo& a, const GemInfo& b) { return a.gemColour < b.gemColour; });
    // All buttons are retired first, so the search below matches only those filled in this pass.
    // Kinds A, A, B then give a first button counting 2 and a second counting 1.
    for (const auto& ref : buttons)
        if (UIGem* b = ref.get()) b->DisableGem();
    size_t next = 0;
    for (const GemInfo& gem : gems) {
        // Skipped only when both parts are unknown.
        if (gem.gemColour == GemColour::Unknown && gem.gemSize == GemSize::Unknown) continue;
        if (UIGem* shown = FindGemWithInfo(&gem)) {
            shown->ModifyQuantity(1);
            continue;
        }
        if (next >= buttons.size()) {
            engine::Log::Warning("UIGemInventoryRefinery: more kinds of gem than buttons; {} {} is not shown",
                                 engine::EnumName(gem.gemSize), engine::EnumName(gem.gemColour));
            // Goes on instead of stopping, because a later gem may belong to a kind that already
            // has a button.
            continue;
        }
        if (UIGem* b = buttons[next++].get()) {
            b->SetAppearance2(gem);
            b->SetQuantity(1);
        }
    }
}

UIGem* UIGemInventoryRefinery::FindGemWithInfo(const GemInfo* gem) const {
    if (!gem) {
        engine::Log::Warning("FindGemWithInfo called with null gem arg!");
        return nullptr;
    }
    // Inactive buttons are passed over, so a kind without a button in use yields null. A button
    // whose count has dropped to 0 stays active and is still found, which lets a socketed gem
    // return to it.
    for (const auto& ref : buttons)
        if (UIGem* b = ref.get(); b && b->gameObject()->activeSelf() &&
                                  b->gemInfo.gemColour == gem->gemColour &&
                                  b->gemInfo.gemSize == gem->gemSize)
            return b;
    return nullptr;
}

void UIGemInventoryRefinery::UpdateGemDescriptions() {
    for (const auto& ref : buttons)
        if (UIGem* b = ref.get()) b->RefreshDescriptions();
}

// The resting scale and pulse state are not listed, as Awake and Click set them at run time.
VQZ_COMPONENT(UIGem, engine::Component) {
    VQZ_FIELDS(r, background, img, gemInfo, quantityText, effectText, effectText2, lerpSclInterval);
}

VQZ_COMPONENT(UIGemInventoryRefinery, UITransitionElement) {
    VQZ_FIELDS(r, gemSpawnRoot);
}

}  // namespace game
