// Perk: the node's part in its tree on screen: its lines to its dependencies, its look by line and state,
// its selection highlight and its button.
#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "items/Perk.h"
#include "items/PerkControl.h"
#include "ui/UILineRenderer.h"
#include "ui/screens/UIButtonSimpleAnim.h"

namespace game {

namespace {

// White at 15% opacity, used for the icon of every node not shown as bought, whether it is locked
// or open.
const engine::Color kIconDim{1.0f, 1.0f, 1.0f, 0.15f};

// A missing line gives an empty list, so the two path getters need no null test of their own.
std::vector<engine::Vec3> PointsOf(const UILineRenderer* line) {
    return line ? line->WorldPoints() : std::vector<engine::Vec3>{};
}

}  // namespace

// May run again on the same node: the click handler is moved instead of added twice, and lines
// that already exist are kept. The look set here follows the present locked and purchased flags,
// so SetSprite has to run again when they change.
void Perk::Init(PerkControl* control) {
    m_control = control;
    // Removed from the button that was really subscribed to, since buttonSimpleAnim may name
    // another one by now. Without this, a repeated Init would make one click count twice.
    if (UIButtonSimpleAnim* old = m_listenedButton.get()) old->clickEvents.Remove(m_clickHandler);
    m_listenedButton = buttonSimpleAnim;
    m_clickHandler = buttonSimpleAnim ? buttonSimpleAnim->clickEvents.Add(this, &Perk::Clicked) : 0;
    DeactivatedInUI();
    SetSprite();
    UILineRenderer* lineTemplate = control ? control->uiLineRendererTemplate.get() : nullptr;
    // Lines already in the list, from the scene or an earlier Init, are used as they are. Only an
    // empty list is filled from the template.
    if (!dependantConnections.empty() || !lineTemplate) return;
    engine::SceneObject* under =
        lineTemplate->transform().parent() ? lineTemplate->transform().parent()->gameObject() : nullptr;
    // Makes one entry per dependency in the same order. EvaluateLinkColors pairs lines and
    // dependencies by index and relies on this.
    for (const auto& dependency : dependencies) {
        engine::SceneObject* made = engine::Instantiate(lineTemplate->gameObject(), under);
        UILineRenderer* line = made ? made->GetComponent<UILineRenderer>() : nullptr;
        if (!line) {
            // An empty entry keeps the later lines at the index of their own dependency.
            dependantConnections.emplace_back();
            continue;
        }
        made->transform().SetLocalPosition({0, 0, 0});
        made->transform().SetAsFirstSibling();  // behind the nodes
        line->SetPoints(gameObject(), dependency ? dependency->gameObject() : nullptr);
        dependantConnections.emplace_back(line);
    }
}

// The node decides nothing about selection itself: the tree's control picks the current node.
void Perk::Clicked() {
    if (PerkControl* control = m_control.get()) control->PerkClicked(this);
}

void Perk::ActivatedInUI() {
    if (engine::Image* image = imageBackgroundSelected.get()) image->gameObject()->SetActive(true);
}

void Perk::DeactivatedInUI() {
    if (engine::Image* image = imageBackgroundSelected.get()) image->gameObject()->SetActive(false);
}

void Perk::SetButtonInteractable(bool value) {
    if (UIButtonSimpleAnim* button = buttonSimpleAnim.get()) button->SetInteractable(value);
}

// The node's colour by type alone, without regard to its state; SetSprite darkens or replaces it.
// There is no default case, so the last return serves only a value outside the listed types.
engine::Color Perk::LineColour() const {
    switch (perkType) {
        case PerkType::HP:
            return colorHP;
        case PerkType::Regen:
            return colorRegen;
        case PerkType::BoostStrength:
            return colorBoostStrength;
        case PerkType::BoostAgility:
            return colorBoostAgility;
        case PerkType::BoostVitality:
            return colorBoostVitality;
        case PerkType::BoostWill:
            return colorBoostWill;
        case PerkType::ChannelVitality:
            return colorChannelVitality;
        case PerkType::ChannelWill:
            return colorChannelWill;
        case PerkType::ChannelAgility:
            return colorChannelAgility;
        case PerkType::ChannelStrength:
            return colorChannelStrength;
        case PerkType::OverchargeBoost:
            return colorOverchargeBoost;
        case PerkType::PowerMastery:
            return colorPowerMastery;
        case PerkType::SwiftJustice:
            return colorSwiftJustice;
        case PerkType::ZerididResistance:
            return colorZerididResistance;
        case PerkType::Harvester:
            return colorHarvester;
        case PerkType::SpecialRose:
        case PerkType::SpecialWolf:
        case PerkType::SpecialDoc:
        case PerkType::SpecialSeven:
            return colorSpecial;
    }
    return colorLocked;
}

// Picks the icon by type, then colours icon and background by state. Either image may be missing
// without stopping the other from being updated.
void Perk::SetSprite() {
    engine::Image* icon = imageIcon.get();
    if (icon) {
        switch (perkType) {
            case PerkType::HP:
                icon->SetSprite(iconHitPoints);
                break;
            case PerkType::Regen:
                icon->SetSprite(iconRegen);
                break;
            case PerkType::BoostStrength:
            case PerkType::BoostAgility:
            case PerkType::BoostVitality:
            case PerkType::BoostWill:
                icon->SetSprite(iconStatsGeneric);
                break;
            case PerkType::ChannelVitality:
            case PerkType::ChannelWill:
            case PerkType::ChannelAgility:
            case PerkType::ChannelStrength:
            case PerkType::OverchargeBoost:
            case PerkType::ZerididResistance:
                icon->SetSprite(iconTileChannel);
                break;
            case PerkType::PowerMastery:
                icon->SetSprite(iconPowerMastery);
                break;
            case PerkType::SwiftJustice:
                icon->SetSprite(iconJustice);
                break;
            case PerkType::Harvester:
                icon->SetSprite(iconHarvestor);
                break;
            case PerkType::SpecialRose:
            case PerkType::SpecialWolf:
            case PerkType::SpecialDoc:
            case PerkType::SpecialSeven:
                icon->SetSprite(iconSpecial);
                break;
        }
        icon->SetVerticesDirty();
    }
    const engine::Color line = LineColour();
    engine::Color background = line;
    engine::Color iconColour = kIconDim;
    // Locked is tested first and wins over purchased. A locked node takes the locked colour and
    // keeps the dim icon; a bought one has the full colour and a white icon.
    if (locked) {
        background = colorLocked;
    } else if (purchased) {
        iconColour = engine::Color::white();
    } else {
        // Open but not bought: half brightness with the alpha kept, so a line colour of 0.8, 0.4,
        // 0.2 becomes 0.4, 0.2, 0.1.
        background = {line.r * 0.5f, line.g * 0.5f, line.b * 0.5f, line.a};
    }
    if (engine::Image* back = imageBackground.get()) {
        back->SetColor(background);
        back->SetVerticesDirty();
    }
    if (icon) icon->SetColor(iconColour);
}

// Depends on the locks of both ends, so it must run after the locks of the whole tree are set, not
// node by node while they are still changing.
void Perk::EvaluateLinkColors() {
    PerkControl* control = m_control.get();
    if (!control) return;
    for (size_t i = 0; i < dependantConnections.size(); ++i) {
        UILineRenderer* line = dependantConnections[i].get();
        if (!line) continue;
        // Lines set by hand may outnumber the dependencies. A line without a dependency counts as
        // closed and gets the locked colour.
        const Perk* dependency = i < dependencies.size() ? dependencies[i].get() : nullptr;
        const bool open = !locked && dependency && !dependency->locked;
        line->SetColor(open ? control->lineColorUnlocked : control->lineColorLocked);
    }
    // The top line has no node at its other end, so this node's own lock decides.
    if (UILineRenderer* top = independentConnection.get())
        top->SetColor(locked ? control->lineColorLocked : control->lineColorUnlocked);
}

std::vector<engine::Vec3> Perk::GetDependentPathAsTransforms(int index) const {
    // Must come before the clamp: with no lines the upper bound would be -1, below the lower bound
    // 0, which std::clamp does not allow.
    if (dependantConnections.empty()) return {};
    const int last = static_cast<int>(dependantConnections.size()) - 1;
    // An index out of range takes the nearest line: with two lines, 5 gives the second and -1 the
    // first. The list is still empty when that entry holds no line.
    return PointsOf(dependantConnections[static_cast<size_t>(std::clamp(index, 0, last))].get());
}

// Empty for a node without a top line.
std::vector<engine::Vec3> Perk::GetIndependentPathAsTransforms() const {
    return PointsOf(independentConnection.get());
}

}  // namespace game
