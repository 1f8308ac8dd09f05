// PerkControl: a character's talent tree: its nodes, which of them are bought (one save string), which are
// locked, the selected node and the paths from a node up to the roots.
#pragma once

#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "items/Perk.h"

namespace game {

class PerkControl : public engine::Component {
public:
    using PerkEvent = engine::Event<Perk*>;

    PlayerType playerType = PlayerType::Rose;
    PerkEvent perkClickedEvents;

    Perk* currentActivePerk() const { return m_current.get(); }

    // Gathers the nodes, reads the save string, sets the locks and lets every node know its tree.
    void Init();
    void DeserializePerks();
    // The bought nodes' save names, each followed by "*", stored and saved.
    void SerializePerks();
    // Roots and bought nodes are open, so is every node one of whose dependencies is bought, and every
    // dependency of a bought node.
    void SetupPurchaseInformation();
    // Buys the selected node (the caller has paid): its effect, the save string, then locks again.
    void SetCurrentPerkPurchased();
    void PerkClicked(Perk* perk);
    void DeFocus() { m_current.Reset(); }
    // Every chain of nodes from `from` up to a root, following each fork.
    std::vector<std::vector<Perk*>> BuildPerkPathToTopFromPerk(Perk* from) const;

    Perk* GetPerk(Perk::PerkType perkType, int level) const;
    std::vector<Perk*> GetPerks() const;
    int GetTotalPerks() const { return static_cast<int>(m_perks.size()); }
    int GetPurchasedPerksCount();
    std::vector<Perk*> GetPerksForCategory(PerkCategory category) const;
    // The lowest cost among the open nodes not yet bought; 1000000 when there is none.
    int GetCostOfCheapestAvailablePerk() const;
    // Whether the save string holds the node.
    bool GetIsPerkSavedPurchased(Perk* perk) const;

private:
    std::vector<std::string> SavedNames() const;
    std::vector<engine::Ref<Perk>> m_perks;
    engine::Ref<Perk> m_current;
    bool m_hasInit = false;
};

}  // namespace game
