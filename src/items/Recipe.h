// Recipe: one crafting row: up to three shard amounts that make one crafted gem.
#pragma once

#include <string>
#include <vector>

#include "board/RecipeIngredient.h"
#include "engine/core/Component.h"

namespace game {

class Recipe : public engine::Component {
public:
    using Ingredient = RecipeIngredient;

    std::string gemResourceName;  // item id of the crafted gem
    std::vector<Ingredient> ingredients;

    const std::string& recipeName() const { return m_name; }
    const std::string& recipeDescription() const { return m_description; }
    const std::string& icon() const { return m_icon; }
    // Whether the gem template could be loaded; a recipe without one is never crafted.
    bool HasGem() const { return m_hasGem; }

    // Reports bad ingredient lists and takes the texts and icon of the crafted gem.
    void Init();
    void CheckRecipeContents() const;
    // Every ingredient's colour has at least its amount of shards held.
    bool CanAfford() const;
    // Refused (false) unless the gem exists and the shards are held: pays, adds the gem, saves once and
    // reports "gemCrafted".
    bool Craft();
    void PayCosts(bool doSave);

private:
    std::string m_name, m_description, m_icon;
    bool m_hasGem = false;
    bool m_initialised = false;
};

}  // namespace game
