// PerkControl: a character's talent tree: its nodes, which of them are bought (one save string), which are
// locked, the selected node and the paths from a node up to the roots.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "items/Perk.h"

namespace engine {
class Image;
class Material;
class ScrollRect;
}  // namespace engine

namespace game {

class TriggerPool;
class UILineRenderer;
class UITransition;

class PerkControl : public engine::Component {
public:
    using PerkEvent = engine::Event<Perk*>;

    PlayerType playerType = PlayerType::Rose;
    PerkEvent perkClickedEvents;
    engine::Ref<UILineRenderer> uiLineRendererTemplate;  // hidden except while the lines are made
    engine::Color lineColorLocked{0.3f, 0.3f, 0.33f, 1.0f};
    engine::Color lineColorUnlocked{0.85f, 0.85f, 0.9f, 1.0f};
    engine::Color lineColorHightlighted{1.0f, 0.85f, 0.37f, 1.0f};
    engine::Ref<TriggerPool> pathToTopTriggerPool;  // the moving markers along the selected paths
    std::shared_ptr<engine::Material> characterIsUnknownMaterial;
    engine::Ref<engine::Image> characterPortrait;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<UITransition> unavailableTransition;
    static constexpr float kMarkerSpeed = 15.0f;  // units per second along a path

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
    // Selects the node, raises the click event and sends a marker up every path from it to the top.
    void PerkClicked(Perk* perk);
    // The paths' point lists, each followed by the top line of its last node when it has one.
    void CreatePathToTop(Perk* fromPerk);
    engine::Routine ShowPathToPerk(engine::Ref<Perk> perk, std::vector<engine::Vec3> path);
    void EvaluatePerkLineColors();
    // Clears the selection and markers; a character not yet known shows its tree as unavailable.
    void Focus();
    void DeFocus();
    void MakeTheNameNice();
    const std::vector<std::vector<engine::Vec3>>& pathToTopTransforms() const { return m_pathToTop; }
    const std::vector<engine::Ref<UILineRenderer>>& highlightedLines() const { return m_highlighted; }
    const std::vector<Perk::PerkType>& allPerkTypes() const { return m_allPerkTypes; }
    // Every chain of nodes from `from` up to a root, following each fork.
    std::vector<std::vector<Perk*>> BuildPerkPathToTopFromPerk(Perk* from);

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
    std::vector<std::vector<engine::Vec3>> m_pathToTop;
    std::vector<engine::Ref<UILineRenderer>> m_highlighted;
    std::vector<Perk::PerkType> m_allPerkTypes;
    void Highlight(UILineRenderer* line);
};

}  // namespace game
