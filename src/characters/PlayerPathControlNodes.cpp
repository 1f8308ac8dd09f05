// PlayerPathControlNodes: follows the current player's selection events and keeps the pooled path markers
// in step with the dragged path.
#include "characters/PlayerPathControlNodes.h"

#include <algorithm>
#include <cmath>

#include "board/FieldElement.h"
#include "board/triggers/PathElementFX.h"
#include "board/triggers/TriggerPathLineNumbers.h"
#include "board/triggers/TriggerPool.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "characters/SelectionControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "items/Collectible.h"
#include "items/PickupControl.h"
#include "save/CharacterKeys.h"
#include "save/SaveControl.h"

namespace game {

namespace {

// Markers are put at the tile's locator; a tile without one leaves the marker where it was.
void PlaceAt(TriggerStandard* marker, FieldElement* tile) {
    if (engine::Transform* locator = tile->GetLocator()) marker->transform().SetPosition(locator->position());
}

// Null when no pool is set or the pool gives nothing, so callers must check the result before
// using it.
TriggerStandard* Take(const engine::Ref<TriggerPool>& pool) {
    return pool ? pool->GetTrigger() : nullptr;
}

}  // namespace

// Subscribes to the session's turn events and starts the routine that drives the shared pulse. The
// selection events are not subscribed here but when a player's turn begins.
void PlayerPathControlNodes::Start() {
    if (LevelSession* session = LevelSession::instance()) {
        turnStartedHandler =
            session->turnStartedEvents.Add(this, &PlayerPathControlNodes::CharacterTurnBegins);
        turnCompletedHandler =
            session->turnCompletedEvents.Add(this, &PlayerPathControlNodes::CharacterTurnEnds);
    }
    fieldElementList.clear();
    linkList.clear();
    attackStrengthList.clear();
    StartRoutine(PhaseRoutine(), "PhaseRoutine");
}

void PlayerPathControlNodes::OnDisable() {
    ClearInstance(this);
}

void PlayerPathControlNodes::OnDestroy() {
    if (LevelSession* session = engine::SceneSingleton<LevelSession>::storedInstance()) {
        session->turnStartedEvents.Remove(turnStartedHandler);
        session->turnCompletedEvents.Remove(turnCompletedHandler);
    }
    Subscribe(nullptr, false);
}

// Runs one endless step per frame and keeps the phase at 0 or above and below 1. From 0.95 an
// advance of 0.1 gives 1.05, and removing the whole part leaves 0.05. Taking the floor also brings
// a negative speed back into range: -0.1 becomes 0.9.
engine::Routine PlayerPathControlNodes::PhaseRoutine() {
    while (true) {
        float t = m_globalFXTimer + engine::Time::deltaTime() * globalFXSpeed;
        t -= std::floor(t);
        // Rounding can land exactly on 1 for a value just below it; the phase never reaches 1.
        m_globalFXTimer = t >= 1.0f ? 0.0f : t;
        // The path markers' overcharge pieces pulse by this phase.
        PathElementFX::SetGlobalFXTimer(m_globalFXTimer);
        co_await engine::NextFrame{};
    }
}

// Turns of characters that are not players change nothing, so an earlier subscription is kept
// through them. The player is remembered because the strength list and the harvest test need it.
void PlayerPathControlNodes::CharacterTurnBegins(CharacterStateControl* character) {
    auto* player = dynamic_cast<PlayerStateControl*>(character);
    if (!player) return;
    playerStateControl = player;
    Subscribe(player, true);
}

void PlayerPathControlNodes::CharacterTurnEnds(CharacterStateControl* character) {
    auto* player = dynamic_cast<PlayerStateControl*>(character);
    if (!player) return;
    playerStateControl = player;
    Subscribe(player, false);
}

// Always drops the present subscription first and adds a new one only when on is set and the
// player has a SelectionControl. Subscribe(nullptr, false) therefore serves as a plain
// unsubscribe, as OnDestroy uses it.
void PlayerPathControlNodes::Subscribe(PlayerStateControl* player, bool on) {
    // One subscription at a time: a turn that begins twice, or a turn end after another player's turn began,
    // never leaves a second set of handlers behind.
    if (SelectionControl* old = subscribedSelection.get()) {
        // The positions in selectionHandlers are fixed: 0 started, 1 updated, 2 ended. They must
        // match the assignments below, or an id would be removed from the wrong event.
        old->SelectionStartedEvent.Remove(selectionHandlers[0]);
        old->SelectionUpdatedEvent.Remove(selectionHandlers[1]);
        old->SelectionEndedEvent.Remove(selectionHandlers[2]);
    }
    subscribedSelection.Reset();
    SelectionControl* selection = player ? player->GetComponent<SelectionControl>() : nullptr;
    if (!on || !selection) return;
    selectionHandlers[0] =
        selection->SelectionStartedEvent.Add(this, &PlayerPathControlNodes::SelectionStarted);
    selectionHandlers[1] =
        selection->SelectionUpdatedEvent.Add(this, &PlayerPathControlNodes::SelectionUpdated);
    selectionHandlers[2] =
        selection->SelectionEndedEvent.Add(this, &PlayerPathControlNodes::SelectionComplete);
    subscribedSelection = selection;
}

void PlayerPathControlNodes::SelectionStarted() {
    ClearCurrentPath();
}

void PlayerPathControlNodes::SelectionComplete(const std::vector<FieldElement*>&) {
    ClearCurrentPath();
}

// Switches the markers off and then clears the tile's references. Without the reset,
// SelectionUpdated would find the old node on the tile and not take a new one from the pool.
void PlayerPathControlNodes::DropMarkers(FieldElement* tile) {
    if (TriggerStandard* node = tile->pathNode.get()) node->Deactivate();
    if (TriggerStandard* number = tile->pathNumber.get()) number->Deactivate();
    tile->pathNode.Reset();
    tile->pathNumber.Reset();
}

// Relies on fieldElementList naming the tiles that were given markers by the last update; a tile
// missing from it would keep its markers.
void PlayerPathControlNodes::ClearCurrentPath() {
    for (const auto& tile : fieldElementList)
        if (tile) DropMarkers(tile.get());
    fieldElementList.clear();
    ClearLinks();
}

// True when the player has a harvester level, harvesting is enabled in the save, the path is long
// enough and at least one pickup still exists. A missing player, save or pickup control counts as
// false.
bool PlayerPathControlNodes::HarvesterConditionHolds(const std::vector<FieldElement*>& selection) const {
    PlayerStateControl* player = playerStateControl.get();
    SaveControl* save = SaveControl::instance();
    if (!player || !save || player->harvestorLevel <= 0) return false;
    if (!CharacterKeys::GetPlayerHarvestEnabled(*save, player->playerType)) return false;
    // The path must be longer than the required number: with 5 required, five tiles are not enough
    // and six are.
    if (static_cast<int>(selection.size()) <= player->autoPickupTilesRequired()) return false;
    PickupControl* pickups = PickupControl::instance();
    if (!pickups) return false;
    // The list may hold references to pickups that are gone, so its size alone would not tell
    // whether one is left.
    return std::any_of(pickups->activePickups.begin(), pickups->activePickups.end(),
                       [](const engine::Ref<Pickup>& p) { return static_cast<bool>(p); });
}

// Brings the markers in line with the new path by difference: tiles that left lose theirs, tiles
// that stay keep them, and new tiles take some from the pools. Links are rebuilt from scratch.
// Both reached events fire on the update where their condition turns true, not on each update
// while it holds.
void PlayerPathControlNodes::SelectionUpdated(const std::vector<FieldElement*>& selection) {
    for (const auto& tile : fieldElementList) {
        if (!tile) continue;
        if (std::find(selection.begin(), selection.end(), tile.get()) == selection.end())
            DropMarkers(tile.get());
    }
    fieldElementList.clear();

    bool overCharge = false;
    if (PlayerStateControl* player = playerStateControl.get())
        player->CreateAttackBonusStrengthList(attackStrengthList, selection, overCharge);
    else
        attackStrengthList.assign(selection.size(), 0);

    FieldElement* last = selection.empty() ? nullptr : selection.back();
    // Compares with the flag stored by the previous update. If the path grows from no overcharge
    // to overcharge the event fires once; it can fire again after an update without overcharge. An
    // empty selection has no tile to report and raises nothing.
    if (overCharge && !overChargeInEffectDelta && last) overchargeReachedEvents.Invoke(last);
    bool harvester = HarvesterConditionHolds(selection);
    if (harvester && !harvesterInEffectDelta && last) harvesterReachedEvents.Invoke(last);

    for (size_t i = 0; i < selection.size(); ++i) {
        FieldElement* tile = selection[i];
        if (!tile) continue;
        fieldElementList.emplace_back(tile);
        // A tile that stayed on the path still holds its node, so its marker is not taken or
        // activated again while the player drags on.
        if (!tile->pathNode) {
            if (TriggerStandard* node = Take(nodePool)) {
                PlaceAt(node, tile);
                node->Activate();
                tile->pathNode = node;
            }
        }
        // Refreshed for kept nodes too, because the tile's collectible and the overcharge state
        // can differ from the last update.
        engine::Color color = GetColor(tile->GetCollectible());
        if (TriggerStandard* node = tile->pathNode.get()) {
            node->SetColor(color);
            if (auto* marker = dynamic_cast<TriggerPathLineNumbers*>(node)) {
                if (overCharge)
                    marker->ActivateOvercharge(color);
                else
                    marker->DeactivateOvercharge();
            }
        }
        // The first tile gets a node but no number; values are shown from the second tile on.
        if (i == 0) continue;
        int value = i < attackStrengthList.size() ? attackStrengthList[i] : 0;
        // True from index 5, the sixth tile of the path; the fifth tile, index 4, still has the
        // plain text.
        bool overchargeText = i > 4;
        bool force = false;
        if (TriggerStandard* number = tile->pathNumber.get()) {
            PlaceAt(number, tile);
            auto* numbered = dynamic_cast<TriggerPathLineNumbers*>(number);
            // A marker that is switched off or shows another value is forced. If it shows 3 and
            // the list now says 4, force is true; if it still says 3, Activate is called without
            // force. A marker that carries no value is activated only if it was off.
            force = !number->isActivated || (numbered && numbered->value() != value);
            if (numbered) {
                numbered->Activate(value, overchargeText, force);
            } else if (force) {
                number->Activate();
            }
        } else if (TriggerStandard* made = Take(numberPool)) {
            tile->pathNumber = made;
            PlaceAt(made, tile);
            if (auto* numbered = dynamic_cast<TriggerPathLineNumbers*>(made))
                numbered->Activate(value, overchargeText, true);
            else
                made->Activate();
        }
    }
    BuildLinks(selection, overCharge);
    // Stored last, since the tests for the reached events above need the state of the previous
    // update.
    overChargeInEffectDelta = overCharge;
    harvesterInEffectDelta = harvester;
}

void PlayerPathControlNodes::ClearLinks() {
    for (const auto& link : linkList)
        if (link) link->Deactivate();
    linkList.clear();
}

// Lays one link for each pair of neighbouring tiles, so four tiles give three links. All earlier
// links are handed back first, as a changed path may alter their direction, length and colour.
void PlayerPathControlNodes::BuildLinks(const std::vector<FieldElement*>& selection, bool overCharge) {
    ClearLinks();
    if (selection.size() < 2) return;
    for (size_t i = 0; i + 1 < selection.size(); ++i) {
        FieldElement* from = selection[i];
        FieldElement* to = selection[i + 1];
        if (!from || !to) continue;
        TriggerStandard* link = Take(linkPool);
        // With no link to be had the remaining pairs are left out; those already laid stay in
        // linkList and are cleared as usual.
        if (!link) return;
        PlaceAt(link, from);
        // Points from the next tile back to this one, and height is dropped so that the link lies
        // level. For tiles at (0,0) and (1,1) in x and z the length is about 1.41, which becomes
        // the link's scale along its own z axis.
        engine::Vec3 d = from->transform().localPosition() - to->transform().localPosition();
        d.y = 0.0f;
        float length = std::sqrt(d.x * d.x + d.z * d.z);
        // Two tiles at the same spot give no direction to look along, so the link keeps the
        // rotation it has.
        if (length > 0.0f) link->transform().SetRotation(engine::Quat::LookRotation(d, {0, 1, 0}));
        link->transform().SetLocalScale({1.0f, 1.0f, length});
        engine::Color color = GetColor(GetCollectible(selection, static_cast<int>(i), true));
        link->SetColor(color);
        link->Activate();
        if (overCharge)
            if (auto* marker = dynamic_cast<TriggerPathLineNumbers*>(link)) marker->ActivateOvercharge(color);
        linkList.emplace_back(link);
    }
}

// Finds the collectible that gives a tile its colour. With fallback, an empty tile borrows from
// the tile before it, then from the one after; the first tile can only look forward and the last
// only back. If the middle of three tiles is empty, the first tile's collectible is used, or else
// the third's.
Collectible* PlayerPathControlNodes::GetCollectible(const std::vector<FieldElement*>& selection, int index,
                                                    bool withFallback) {
    int count = static_cast<int>(selection.size());
    auto at = [&](int i) -> Collectible* {
        return i >= 0 && i < count && selection[static_cast<size_t>(i)]
                   ? selection[static_cast<size_t>(i)]->GetCollectible()
                   : nullptr;
    };
    if (count == 0) return nullptr;
    // A path of one tile has no neighbours, so index and fallback play no part.
    if (count == 1) return at(0);
    Collectible* own = at(index);
    if (own || !withFallback) return own;
    if (index == 0) return at(1);
    Collectible* before = at(index - 1);
    if (before || index == count - 1) return before;
    return at(index + 1);
}

// No collectible, or a type without a case here, gives the default colour, so a new type is shown
// in that colour until it is added.
engine::Color PlayerPathControlNodes::GetColor(const Collectible* collectible) const {
    if (!collectible) return colorDefault;
    switch (collectible->type) {
        case CollectibleType::Health:
            return colorHealth;
        case CollectibleType::Will:
            return colorSpecial;
        case CollectibleType::Melee:
            return colorMelee;
        case CollectibleType::Ranged:
            return colorRanged;
        case CollectibleType::Zeridid:
            return colorZeridid;
    }
    return colorDefault;
}

}  // namespace game

using game::PlayerPathControlNodes;

// Lists the pools, colours and pulse speed for reflection. The handler ids, marker lists and
// effect flags are working state, filled while the game runs, and are left out.
VQZ_COMPONENT(PlayerPathControlNodes, engine::Component) {
    VQZ_FIELDS(r, nodePool, linkPool, numberPool, colorDefault, colorMelee, colorRanged, colorHealth,
               colorSpecial, colorZeridid, globalFXSpeed);
}
