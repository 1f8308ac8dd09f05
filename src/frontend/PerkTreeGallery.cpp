// PerkTreeGallery: sets up the trees from the save and fills the info panel from the clicked node.
#include "frontend/PerkTreeGallery.h"

#include <string>

#include "engine/content/Reflection.h"
#include "engine/ui/Text.h"
#include "items/Perk.h"
#include "items/PerkControl.h"
#include "save/CharacterDefaults.h"
#include "save/CharacterInfo.h"
#include "save/CharacterKeys.h"
#include "save/SaveControl.h"

namespace game {

// Prepares the talent trees once the save has been given its default stats, then turns a clicked
// node into three texts. Start subscribes ShowPerk to the click event of each tree present and
// keeps the returned handler ids, which OnDestroy uses to unsubscribe. ShowPerk loads the hero's
// stats again on each click, so the panel follows the save rather than a cached copy.
void PerkTreeGallery::Start() {
    if (SaveControl* save = SaveControl::instance())
        CharacterDefaults::SetupDefaultCharacterStatsIfNecessary(*save);
    for (const auto& tree : trees) {
        if (!tree) continue;
        tree->Init();
        tree->Focus();
        m_handlers.push_back(tree->perkClickedEvents.Add(this, &PerkTreeGallery::ShowPerk));
    }
}

void PerkTreeGallery::OnDestroy() {
    for (size_t i = 0; i < trees.size() && i < m_handlers.size(); ++i)
        if (PerkControl* tree = trees[i].get()) tree->perkClickedEvents.Remove(m_handlers[i]);
}

void PerkTreeGallery::ShowPerk(Perk* perk) {
    PerkControl* tree = perk ? perk->perkControl() : nullptr;
    // A null perk and a perk without a tree both end here, and the panel keeps the texts it had.
    if (!tree) return;
    CharacterInfo info;
    info.playerType = tree->playerType;
    // Without a save or stored stats, info stays at its defaults with just the tree's hero filled
    // in.
    if (SaveControl* save = SaveControl::instance())
        if (auto loaded = CharacterKeys::LoadPlayerStats(*save, tree->playerType)) info = *loaded;
    std::string title, description, details;
    Perk::GetPerkDescription(*perk, info, title, description, details);
    if (engine::Text* t = titleText.get()) t->SetText(title + " " + Perk::FormatPerkLevel(perk->perkLevel));
    if (engine::Text* t = descriptionText.get()) t->SetText(description);
    if (engine::Text* t = detailsText.get()) t->SetText(details);
}

}  // namespace game

using game::PerkTreeGallery;

VQZ_COMPONENT(PerkTreeGallery, engine::Component) {
    VQZ_FIELDS(r, trees, titleText, descriptionText, detailsText);
}
