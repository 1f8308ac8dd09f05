// TutorialControl: the guided paths shown on the board, the path and attack gates, the board's dimming and
// the players' input block.
#include "scripting/TutorialControl.h"

#include <algorithm>

#include "board/EnvironmentEffects.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/triggers/TriggerActiveObject.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace game {

// Guides players through scripted steps by gating their input: activating a path or a target sets
// `currentState`, and AcceptSelection and AcceptAttack then refuse whatever does not fit. An
// accepted step raises `canAdvanceTutorial`, while in the DISABLED state everything passes and the
// flag is left alone. Dimming, health bars and the input block are separate effects applied to the
// current stage and the characters of the turn list. Enabling sets up the path registry before
// publishing the instance, and disabling goes in reverse, so the instance is not published while
// its registry is off.
void TutorialControl::OnEnable() {
    TutorialPathRegistry::OnEnable();
    engine::SceneSingleton<TutorialControl>::RegisterInstance(this);
}

void TutorialControl::OnDisable() {
    engine::SceneSingleton<TutorialControl>::ClearInstance(this);
    TutorialPathRegistry::OnDisable();
}

// Only the two ends are compared, so a drag A-X-Y-D fits the path A-B-C-D. The empty checks must
// come first, since front and back need at least one tile.
bool TutorialControl::SelectionRoughlyMatchesPath(const Selection& selection,
                                                  const std::string& pathName) const {
    const PathTiles* path = GetPath(pathName);
    if (!path || path->empty() || selection.empty()) return false;
    return selection.front() == path->front().get() && selection.back() == path->back().get();
}

// The strict form: same length and the same tile at each position.
bool TutorialControl::SelectionMatchesPath(const Selection& selection, const std::string& pathName) const {
    const PathTiles* path = GetPath(pathName);
    if (!path || path->size() != selection.size()) return false;
    for (size_t i = 0; i < selection.size(); ++i)
        if (selection[i] != (*path)[i].get()) return false;
    return true;
}

// Order is not checked, only length and membership: a path of four tiles dragged backwards still
// matches. If several paths fit, the first one in `pathInfo` wins; an empty result means none did.
std::string TutorialControl::GetValidPath(const Selection& selection) const {
    for (const auto& [name, tiles] : pathInfo) {
        if (tiles.size() != selection.size()) continue;
        const std::string& pathName = name;
        bool allOnPath = std::all_of(selection.begin(), selection.end(), [&pathName](FieldElement* tile) {
            return tile && tile->GetTutorialPathIndex(pathName) >= 0;
        });
        if (allOnPath) return name;
    }
    return {};
}

void TutorialControl::ActivateTutorialPath(const std::string& pathName) {
    // Name and state are set before the lookup, so an unknown name still leaves the gate waiting.
    // AcceptSelection relies on this to let the next drag through and move the tutorial on.
    currentTutorialPath = pathName;
    currentState = TutorialState::AWAITING_PATH;
    if (const PathTiles* tiles = GetPath(pathName)) {
        ActivateTutorialPath(*tiles);
        return;
    }
    // A script waits for this path; refusing every drag would leave the player stuck for good.
    engine::Log::Error(
        "TutorialControl: tried to activate a path, but none found with name: {}; the next drag is accepted "
        "in its place",
        pathName);
}

// Only shows the path; it sets neither the state nor the current name, so called alone it gates
// nothing.
void TutorialControl::ActivateTutorialPath(const PathTiles& tiles) {
    if (EnvironmentEffects* environment = EnvironmentEffects::instance())
        if (TriggerActiveObject* marker = environment->activeObjectFX.get()) marker->Deactivate();
    // The value passed grows along the path: 0.2, 0.4, 0.6 for the first three tiles. A null tile
    // still uses up its step, so the later tiles keep their values.
    for (size_t k = 0; k < tiles.size(); ++k)
        if (FieldElement* tile = tiles[k].get()) tile->ShowTutorialPath(0.2f + 0.2f * static_cast<float>(k));
    FadeGrid(true);
    engine::Audio::PlaySound("Path Revealed");
}

void TutorialControl::DeactivateCurrentPath() {
    currentState = TutorialState::DISABLED;
    // The tiles must be looked up before the name is cleared below, or the path would stay
    // visible.
    if (const PathTiles* tiles = GetPath(currentTutorialPath))
        for (const auto& tile : *tiles)
            if (tile) tile->HideTutorialPath();
    currentTutorialPath.clear();
    FadeGrid(false);
}

// Hides the markings on the board but leaves `currentState` and the current name alone, so a
// pending gate stays closed. Tiles without a floor piece are skipped.
void TutorialControl::DeactivateAllPaths() {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return;
    for (FieldElement* tile : world->FindObjectsOfType<FieldElement>(false))
        if (tile->floorPieceRef) tile->HideTutorialPath();
}

bool TutorialControl::AcceptSelection(const Selection& selection) {
    switch (currentState) {
        case TutorialState::DISABLED:
            return true;
        case TutorialState::AWAITING_PATH:
            // A drag is refused only if the awaited path exists. For a missing path the match
            // fails too, but the second test lets the drag pass.
            if (!SelectionRoughlyMatchesPath(selection, currentTutorialPath) && GetPath(currentTutorialPath))
                return false;
            // This also sets the state to DISABLED, so later drags are free until the script
            // activates the next step.
            DeactivateCurrentPath();
            canAdvanceTutorial = true;
            return true;
        // While an attack or an item is awaited, movement is refused whatever its route.
        case TutorialState::AWAITING_ATTACK:
        case TutorialState::AWAITING_COLLECT_ITEM:
            return false;
    }
    return false;
}

// An accepted attack leaves the state as it is, so further attacks on the same target pass as well
// until DeactivateTarget is called. The null test keeps a missing attack target from matching a
// target that is gone.
bool TutorialControl::AcceptAttack(CharacterStateControl* character) {
    if (currentState == TutorialState::DISABLED) return true;
    if (currentState == TutorialState::AWAITING_ATTACK && character &&
        character == currentTutorialTarget.get()) {
        canAdvanceTutorial = true;
        return true;
    }
    return false;
}

// With a null target no attack can match, so all are refused until the state changes.
void TutorialControl::ActivateTutorialTarget(CharacterStateControl* target) {
    currentTutorialTarget = target;
    currentState = TutorialState::AWAITING_ATTACK;
}

void TutorialControl::DeactivateTarget() {
    currentTutorialTarget.Reset();
    currentState = TutorialState::DISABLED;
}

// Tints the board only; health bars stay as they are, unlike in the two variants below.
void TutorialControl::FadeGrid(bool on) {
    TutorialStage* stage = TutorialStage::Current();
    if (!stage) return;
    if (on)
        stage->TintBoard(fadeColor, false, {});
    else
        stage->ResetBoardTint();
}

void TutorialControl::FadeGridAll(bool on) {
    if (TutorialStage* stage = TutorialStage::Current()) {
        if (on)
            stage->TintBoard(fadeColor, true, {});
        else
            stage->ResetBoardTint();
    }
    // Runs even without a stage, so the bars follow the call although nothing is tinted.
    SetHealthBarVisibility(!on);
}

// Has no off switch of its own: FadeGridAll(false) resets the tint and brings the health bars
// back.
void TutorialControl::FadeGridAllExcept(const std::vector<engine::SceneObject*>& exceptions) {
    if (TutorialStage* stage = TutorialStage::Current()) stage->TintBoard(fadeColor, false, exceptions);
    SetHealthBarVisibility(false);
}

void TutorialControl::SetHealthBarVisibility(bool visible) {
    LevelSession* session = LevelSession::instance();
    if (!session) return;
    for (const auto& character : session->characterTurnList) {
        // The dead and those without a model are skipped in both directions, so showing the bars
        // again does not give a dead character one.
        if (!character || !character->IsAlive() || !character->characterModelRef) continue;
        if (visible)
            character->characterModelRef->HealthBarActivate();
        else
            character->characterModelRef->HealthBarDeactivate();
    }
}

namespace {
void SetPlayersInputDisabled(bool disabled) {
    LevelSession* session = LevelSession::instance();
    if (!session) return;
    // The cast yields null for enemies and for empty entries, so only players are touched. Players
    // who join the turn list after the call are not covered by it.
    for (const auto& character : session->characterTurnList)
        if (auto* player = dynamic_cast<PlayerStateControl*>(character.get()))
            player->SetDisablePlayerInput(disabled);
}
}  // namespace

void TutorialControl::DisablePlayerInput() {
    SetPlayersInputDisabled(true);
}

void TutorialControl::EnablePlayerInput() {
    SetPlayersInputDisabled(false);
}

void TutorialControl::Test() {
    engine::Log::Info("TutorialControl test");
}

}  // namespace game

using game::TutorialControl;

// The quoted names are how the routines are known to reflection, so a renamed method must keep its
// string for whatever looks it up by name.
VQZ_COMPONENT(TutorialControl, game::TutorialPathRegistry) {
    VQZ_FIELDS(r, fadeColor, customTurnOrder);
    r.RoutineNamed("FirstTutorial", &TutorialControl::FirstTutorial);
    r.RoutineNamed("RangedTutorial", &TutorialControl::RangedTutorial);
    r.RoutineNamed("PowerTutorial", &TutorialControl::PowerTutorial);
    r.RoutineNamed("CoverTutorial", &TutorialControl::CoverTutorial);
    r.RoutineNamed("JusticeTerminalTutorial", &TutorialControl::JusticeTerminalTutorial);
    r.RoutineNamed("SevenTutorial", &TutorialControl::SevenTutorial);
    r.RoutineNamed("LiveHelp", &TutorialControl::LiveHelp);
}
