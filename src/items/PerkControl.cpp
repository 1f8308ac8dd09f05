// PerkControl: reading and writing the tree's purchases, its lock rules and its queries.
#include "items/PerkControl.h"

#include <algorithm>

#include "board/triggers/TriggerPool.h"
#include "board/triggers/TriggerStandard.h"
#include "engine/content/Enum.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "save/CharacterDefaults.h"
#include "save/CharacterInfo.h"
#include "save/CharacterKeys.h"
#include "save/SaveControl.h"
#include "ui/UILineRenderer.h"
#include "ui/screens/UITransition.h"

namespace game {

// Rebuilds a character's talent tree from the save, decides which nodes are open, records
// purchases and shows the routes from a clicked node to the top. Init fills m_perks, which the
// rules and queries read through GetPerks, so it has to run before them. A purchase goes from
// m_current through ApplyPerkEffects and SerializePerks, after which locks and colours are worked
// out again. A click refills m_pathToTop and m_highlighted, and ShowPathToPerk then moves a marker
// along each path while that node stays selected.
std::vector<std::string> PerkControl::SavedNames() const {
    std::vector<std::string> names;
    SaveControl* save = SaveControl::instance();
    if (!save) return names;
    const std::string text = CharacterKeys::GetPlayerPurchasedPerks(*save, playerType);
    size_t start = 0;
    // start can equal the size, with empty text or after a final '*'; find and substr both accept
    // that position.
    while (start <= text.size()) {
        const size_t end = text.find('*', start);
        const std::string piece =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // SerializePerks ends each name with '*', so the last piece is empty and dropped: "HP
        // BOOST I*HARVESTER I*" gives two names.
        if (!piece.empty()) names.push_back(piece);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return names;
}

void PerkControl::Init() {
    m_hasInit = true;
    m_perks.clear();
    for (Perk* perk : gameObject()->GetComponentsInChildren<Perk>(false)) m_perks.emplace_back(perk);
    // Purchases come first because the lock rules read them, and both come before each node's
    // Init, which sets its look from that state.
    DeserializePerks();
    SetupPurchaseInformation();
    // The template is copied for each line, so it has to be active while they are made.
    UILineRenderer* lineTemplate = uiLineRendererTemplate.get();
    if (lineTemplate) lineTemplate->gameObject()->SetActive(true);
    for (Perk* perk : GetPerks()) perk->Init(this);
    if (lineTemplate) lineTemplate->gameObject()->SetActive(false);
    // Emptied before colouring, so lines from an earlier selection go back to their normal colour.
    m_highlighted.clear();
    EvaluatePerkLineColors();
    m_allPerkTypes = engine::EnumValues<Perk::PerkType>();
}

void PerkControl::DeserializePerks() {
    // Everything is reset first, so a node missing from the save does not keep an earlier state.
    for (Perk* perk : GetPerks()) {
        perk->purchased = false;
        perk->locked = true;
    }
    for (const std::string& name : SavedNames()) {
        for (Perk* perk : GetPerks()) {
            // The first node with the name takes the purchase; a saved name that matches no node
            // is ignored.
            if (perk->PerkName() != name) continue;
            perk->purchased = true;
            perk->locked = false;
            break;
        }
    }
}

void PerkControl::SerializePerks() {
    std::string text;
    // Names follow the order of the tree, not the order of purchase.
    for (Perk* perk : GetPerks())
        if (perk->purchased) text += perk->PerkName() + "*";
    if (SaveControl* save = SaveControl::instance())
        CharacterKeys::SetPlayerPurchasedPerks(*save, playerType, text, true);
}

// Opens a node when it has no dependencies, is bought, or has at least one bought dependency. With
// A before B before C and A bought, B opens and C stays locked. The rules read purchased rather
// than the neighbours' locks, so the order of the nodes does not matter.
void PerkControl::SetupPurchaseInformation() {
    const std::vector<Perk*> perks = GetPerks();
    for (Perk* perk : perks) perk->locked = !perk->dependencies.empty() && !perk->purchased;
    for (Perk* perk : perks) {
        if (!perk->locked) continue;
        for (const auto& dep : perk->dependencies)
            if (dep && dep->purchased) perk->locked = false;
    }
    // A bought node also opens its other dependencies. If D needs A or B and was reached through
    // A, B becomes open too, whatever B itself depends on.
    for (Perk* perk : perks) {
        if (!perk->purchased) continue;
        for (const auto& dep : perk->dependencies)
            if (dep) dep->locked = false;
    }
}

void PerkControl::SetCurrentPerkPurchased() {
    if (Perk* perk = m_current.get()) {
        perk->purchased = true;
        perk->locked = false;
        // The record gets its bonus and level before the list of bought names is stored.
        perk->ApplyPerkEffects(playerType, true);
        SerializePerks();
    }
    // Runs even with no node selected, and has to come before SetSprite, which draws the lock
    // state.
    SetupPurchaseInformation();
    for (Perk* perk : GetPerks()) perk->SetSprite();
    EvaluatePerkLineColors();
}

void PerkControl::PerkClicked(Perk* perk) {
    // The old node is switched off before the new one is switched on, so clicking the selected
    // node again leaves it active.
    if (Perk* previous = m_current.get()) previous->DeactivatedInUI();
    if (perk) perk->ActivatedInUI();
    // Set before the listeners and the routines run, since each routine ends once its node is no
    // longer the selected one.
    m_current = perk;
    perkClickedEvents.Invoke(perk);
    // A null perk leaves m_pathToTop empty, so the loop below starts no marker.
    CreatePathToTop(perk);
    for (const std::vector<engine::Vec3>& path : m_pathToTop)
        StartRoutine(ShowPathToPerk(engine::Ref<Perk>(perk), path), "ShowPathToPerk");
    EvaluatePerkLineColors();
}

void PerkControl::Highlight(UILineRenderer* line) {
    if (!line) return;
    line->transform().SetAsLastSibling();  // in front of the other lines
    m_highlighted.emplace_back(line);
}

void PerkControl::CreatePathToTop(Perk* fromPerk) {
    const std::vector<std::vector<Perk*>> paths = BuildPerkPathToTopFromPerk(fromPerk);
    // paths and m_pathToTop run in parallel: entry p of one holds the nodes and entry p of the
    // other the points. Each path begins with the clicked node, so back() is valid.
    for (size_t p = 0; p < paths.size() && p < m_pathToTop.size(); ++p) {
        UILineRenderer* top = paths[p].back()->independentConnection.get();
        if (!top) continue;
        for (const engine::Vec3& point : top->WorldPoints()) m_pathToTop[p].push_back(point);
        m_highlighted.emplace_back(top);
    }
}

// The path is taken by value because the routine outlives the call, while m_pathToTop is cleared
// at the next click.
engine::Routine PerkControl::ShowPathToPerk(engine::Ref<Perk> perk, std::vector<engine::Vec3> path) {
    engine::Ref<PerkControl> self(this);
    TriggerPool* pool = pathToTopTriggerPool.get();
    TriggerStandard* got = pool ? pool->GetTrigger() : nullptr;
    if (!got || path.empty()) co_return;
    engine::Ref<TriggerStandard> marker(got);
    marker->Activate();
    // The references are tested again after each wait, since their objects can go away between
    // frames.
    while (self && marker) {
        if (!perk || self->currentActivePerk() != perk.get()) {
            marker->Deactivate();
            co_return;
        }
        marker->transform().SetPosition(path.front());
        size_t target = 0;
        while (self && marker && perk && self->currentActivePerk() == perk.get() && target < path.size()) {
            // The step grows with the frame time, so the speed does not depend on the frame rate.
            // The equality test below relies on MoveTowards stopping exactly at the target.
            const engine::Vec3 now =
                engine::Vec3::MoveTowards(marker->transform().position(), path[target],
                                          kMarkerSpeed * static_cast<float>(engine::Time::deltaTime()));
            marker->transform().SetPosition(now);
            if (now == path[target]) {
                ++target;
                continue;  // a point already reached costs no frame
            }
            co_await engine::NextFrame{};
        }
        // Keeps a path that needs no movement from looping without a pause. A root with no lines
        // has one point, which is reached at once, so the inner loop never waits.
        co_await engine::NextFrame{};
    }
}

void PerkControl::EvaluatePerkLineColors() {
    // Normal colours go on first; done after the highlight, they would paint over it.
    for (Perk* perk : GetPerks()) perk->EvaluateLinkColors();
    for (const auto& line : m_highlighted) {
        if (!line) continue;
        line->SetColor(lineColorHightlighted);
        line->transform().SetAsLastSibling();
    }
}

void PerkControl::Focus() {
    // Selection, highlights and paths are dropped before colouring, so the tree opens with no
    // route shown.
    m_current.Reset();
    m_highlighted.clear();
    m_pathToTop.clear();
    EvaluatePerkLineColors();
    if (TriggerPool* pool = pathToTopTriggerPool.get()) pool->DeactivateAll();
    SaveControl* save = SaveControl::instance();
    // Without a save the character counts as known, so the tree stays usable.
    const bool known = !save || save->GetIsPlayerKnownToUser(playerType);
    if (engine::Image* portrait = characterPortrait.get()) {
        portrait->SetMaterial(known ? nullptr : characterIsUnknownMaterial);
        portrait->SetVerticesDirty();
    }
    for (Perk* perk : GetPerks()) perk->SetButtonInteractable(known);
    if (engine::ScrollRect* scroll = scrollRect.get()) scroll->SetEnabled(known);
    if (UITransition* panel = unavailableTransition.get()) {
        if (known)
            panel->Deactivate();
        else
            panel->Activate();
    }
}

void PerkControl::DeFocus() {
    if (Perk* perk = m_current.get()) perk->DeactivatedInUI();
    m_current.Reset();
}

void PerkControl::MakeTheNameNice() {
    for (Perk* perk : gameObject()->GetComponentsInChildren<Perk>(true)) perk->SetGameobjectNameFromType();
}

// Follows each chain of dependencies upward, giving one path per route. If D depends on B and C,
// and both depend on A, the first pass forks D-C, turns the original into D-B and takes the fork
// on to D-C-A; the second pass completes D-B-A.
std::vector<std::vector<Perk*>> PerkControl::BuildPerkPathToTopFromPerk(Perk* from) {
    std::vector<std::vector<Perk*>> paths;
    m_pathToTop.clear();
    m_highlighted.clear();
    if (!from) return paths;
    paths.push_back({from});
    m_pathToTop.push_back({from->transform().position()});
    auto lineOf = [](Perk* node, size_t i) -> UILineRenderer* {
        return i < node->dependantConnections.size() ? node->dependantConnections[i].get() : nullptr;
    };
    auto pointsOf = [](UILineRenderer* line) {
        return line ? line->WorldPoints() : std::vector<engine::Vec3>{};
    };
    bool extended = true;
    while (extended) {
        extended = false;
        // The size is read again at each step, so forks added during this pass are extended in it
        // too.
        for (size_t p = 0; p < paths.size(); ++p) {
            Perk* last = paths[p].back();
            if (last->dependencies.empty()) continue;
            // Keeps a node from appearing twice in one path; dependencies that form a circle would
            // otherwise extend it without end. It looks up paths[p] each time because adding a
            // fork can move the vector's contents.
            auto onPath = [&paths, p](Perk* node) {
                return std::find(paths[p].begin(), paths[p].end(), node) != paths[p].end();
            };
            // Forks are made before the path itself takes the first dependency, because each one
            // copies the path and its points as they stand at this node.
            for (size_t i = 1; i < last->dependencies.size(); ++i) {
                Perk* dep = last->dependencies[i].get();
                if (!dep || onPath(dep)) continue;
                UILineRenderer* line = lineOf(last, i);
                std::vector<engine::Vec3> points = m_pathToTop[p];
                for (const engine::Vec3& point : pointsOf(line)) points.push_back(point);
                Highlight(line);
                std::vector<Perk*> fork = paths[p];
                fork.push_back(dep);
                paths.push_back(std::move(fork));
                m_pathToTop.push_back(std::move(points));
            }
            Perk* first = last->dependencies.front().get();
            if (first && !onPath(first)) {
                UILineRenderer* line = lineOf(last, 0);
                for (const engine::Vec3& point : pointsOf(line)) m_pathToTop[p].push_back(point);
                Highlight(line);
                paths[p].push_back(first);
                extended = true;
            }
        }
    }
    return paths;
}

Perk* PerkControl::GetPerk(Perk::PerkType perkType, int level) const {
    for (Perk* perk : GetPerks())
        if (perk->perkType == perkType && perk->perkLevel == level) return perk;
    return nullptr;
}

// Builds a fresh list without the nodes that no longer exist, so callers need no null test.
std::vector<Perk*> PerkControl::GetPerks() const {
    std::vector<Perk*> perks;
    for (const auto& p : m_perks)
        if (p) perks.push_back(p.get());
    return perks;
}

int PerkControl::GetPurchasedPerksCount() {
    // Can be asked before the tree has been set up, so it runs Init itself the first time.
    if (!m_hasInit) Init();
    const std::vector<Perk*> perks = GetPerks();
    return static_cast<int>(std::count_if(perks.begin(), perks.end(), [](Perk* p) { return p->purchased; }));
}

std::vector<Perk*> PerkControl::GetPerksForCategory(PerkCategory category) const {
    std::vector<Perk*> result;
    // Results are grouped by type in enum order, then by tree order: Grid gives OverchargeBoost,
    // PowerMastery, SwiftJustice, Harvester. SpecialSeven has to stay the highest value for the
    // loop to cover every type.
    for (int t = 0; t <= static_cast<int>(Perk::PerkType::SpecialSeven); ++t) {
        const auto type = static_cast<Perk::PerkType>(t);
        if (Perk::GetCategory(type) != category) continue;
        for (Perk* perk : GetPerks())
            if (perk->perkType == type) result.push_back(perk);
    }
    return result;
}

int PerkControl::GetCostOfCheapestAvailablePerk() const {
    SaveControl* save = SaveControl::instance();
    CharacterInfo info;
    if (save) {
        CharacterDefaults::SetupDefaultCharacterStatsIfNecessary(*save);
        if (auto loaded = CharacterKeys::LoadPlayerStats(*save, playerType)) info = *loaded;
    }
    // Returned unchanged, as 1000000, when no node is both open and unbought, so it compares as
    // more than any listed cost.
    int cheapest = Perk::kNoPerkCost;
    for (Perk* perk : GetPerks())
        if (!perk->purchased && !perk->locked) cheapest = std::min(cheapest, perk->GetPurchaseCost(info));
    return cheapest;
}

bool PerkControl::GetIsPerkSavedPurchased(Perk* perk) const {
    if (!perk) return false;
    // Asks the stored text rather than the node's purchased flag, so the answer reflects what has
    // been saved.
    const std::vector<std::string> names = SavedNames();
    return std::find(names.begin(), names.end(), perk->PerkName()) != names.end();
}

}  // namespace game

using game::PerkControl;

VQZ_COMPONENT(PerkControl, engine::Component) {
    // The selection, highlights and paths are not listed, as they are built while the screen is in
    // use.
    VQZ_FIELDS(r, playerType, uiLineRendererTemplate, lineColorLocked, lineColorUnlocked,
               lineColorHightlighted, pathToTopTriggerPool, characterIsUnknownMaterial, characterPortrait,
               scrollRect, unavailableTransition);
}
