// Recipe: affordability, paying and crafting into the crafted-item inventory.
#include "items/Recipe.h"

#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Analytics.h"
#include "items/CraftedGem.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"

namespace game {

// Turns shards held in the save into one crafted gem. Craft drives the work: it runs Init on first
// use, refuses without a save, a gem template or enough shards, then pays, adds the item and
// saves. Init marks itself done before loading the template, so Craft does not retry a failed load
// and m_hasGem stays false.
void Recipe::Init() {
    m_initialised = true;
    CheckRecipeContents();
    const CraftedGem* gem = CraftedGem::LoadCraftedGem(gemResourceName);
    m_hasGem = gem != nullptr;
    if (!gem) {
        engine::Log::Error(
            "Could not find resource for recipe - this will cause major problems, so investigate why.");
        return;
    }
    m_name = gem->GetLocalizedName();
    m_description = gem->GetLocalizedDescription();
    m_icon = gem->icon;
}

// Only logs: a list of 0 or 4 ingredients is reported and left as it is.
void Recipe::CheckRecipeContents() const {
    if (ingredients.empty())
        engine::Log::Error("RECIPE: {} CONTAINS NO INGREDIENTS!", gameObject()->name);
    else if (ingredients.size() > 3)
        engine::Log::Error("RECIPE: {} CONTAINS MORE THAN 3 INGREDIENTS!", gameObject()->name);
}

bool Recipe::CanAfford() const {
    SaveControl* save = SaveControl::instance();
    if (!save) return false;
    for (const Ingredient& i : ingredients)
        if (InventoryKeys::GetGemShards(*save, i.color) < i.amount) return false;
    return true;
}

void Recipe::PayCosts(bool doSave) {
    SaveControl* save = SaveControl::instance();
    if (!save) return;
    // Balances are not checked here, so a caller asks CanAfford first, as Craft does. An amount of
    // 5 is added as -5.
    for (const Ingredient& i : ingredients) InventoryKeys::AddGemShards(*save, i.color, -i.amount, false);
    if (doSave) save->Save();
}

bool Recipe::Craft() {
    if (!m_initialised) Init();
    SaveControl* save = SaveControl::instance();
    // The screen only offers affordable recipes; the rules still refuse, so shards are never spent twice
    // or on a gem that cannot be made.
    if (!save || !m_hasGem || !CanAfford()) return false;
    // Passing false leaves the writing to the Save below, so the payment and the new gem are saved
    // together.
    PayCosts(false);
    InventoryKeys::AddCraftedItem(*save, gemResourceName, false);
    save->Save();
    engine::Analytics::Send("gemCrafted", {{"gemType", gemResourceName}});
    return true;
}

}  // namespace game

using game::Recipe;

VQZ_COMPONENT(Recipe, engine::Component) {
    VQZ_FIELDS(r, gemResourceName, ingredients);
}
