// MapActivity: saved state, the tree walk, the conversations it adds and the developer completions.
#include "campaign/MapActivity.h"

#include <algorithm>

#include "campaign/MapMasterControl.h"
#include "campaign/MapMissionSequence.h"
#include "campaign/UIPartyConversation.h"
#include "campaign/hub/BulletinControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "save/SaveControl.h"

namespace game {

// Keeps a map node's launch count, lock and completion in the save and walks childActivities
// recursively to evaluate, test or edit the tree below it. None of that state is cached in the
// node: without a SaveControl, reads give 0 or false and writes are dropped. An evaluation passes
// from parent to child through EvaluateStatus, while an incomplete auto activity stops there and
// registers with the map's sequence instead.
int MapActivity::numTimesLaunched() const {
    SaveControl* save = SaveControl::instance();
    return save ? save->GetMapActivityTimesLaunched(this) : 0;
}

void MapActivity::SetNumTimesLaunched(int value) {
    if (SaveControl* save = SaveControl::instance()) save->SetMapActivityTimesLaunched(this, value);
}

bool MapActivity::isLocked() const {
    SaveControl* save = SaveControl::instance();
    return save && save->GetMapActivityLocked(this);
}

void MapActivity::SetLocked(bool value) {
    if (SaveControl* save = SaveControl::instance()) save->SetMapActivityLocked(this, value);
}

void MapActivity::LaunchActivity() {
    SetNumTimesLaunched(numTimesLaunched() + 1);
}

// Empty child references are skipped and so do not hold the tree back. The walk keeps no record of
// visited nodes, so the links must not form a cycle; a child shared by two parents is tested once
// per path.
bool MapActivity::TreeIsCompleted() {
    if (!IsCompleted()) return false;
    for (const auto& child : childActivities)
        if (MapActivity* c = child.get(); c && !c->TreeIsCompleted()) return false;
    return true;
}

// Nothing here records that the unlocks were handed out. A second call passes on the same
// conversations and bulletins again, so the caller has to limit it to the first completion.
void MapActivity::AddConversationsToUIPartyConversation() {
    for (const ConvoUnlock& unlock : mapConvosAddedOnComplete)
        UIPartyConversation::AddConversation(unlock.character, unlock.convoAssetName, unlock.persistent);
    // The bulletins come with the same first completion.
    for (const std::string& bulletin : bulletinsAddedOnComplete) BulletinControl::Deliver(bulletin);
}

MapMissionSequence* MapActivity::MapSequence() {
    MapMasterControl* map = MapMasterControl::instance();
    return map ? map->chapterSequence.get() : nullptr;
}

void MapActivity::EvaluateAsAutoActivity() {
    if (IsCompleted()) {
        EvaluateChildren();
        return;
    }
    // This is only an offer: the sequence settles on one activity per walk and launches it after
    // the walk. The children wait for a later evaluation that finds this activity complete.
    if (MapMissionSequence* sequence = MapSequence()) sequence->RegisterAutoActivity(this);
}

void MapActivity::EvaluateChildren() {
    // A copy: an evaluation may re-evaluate the map, which never edits the lists, but stays safe if it does.
    std::vector<engine::Ref<MapActivity>> children = childActivities;
    for (const auto& child : children)
        if (MapActivity* c = child.get()) c->EvaluateStatus();
}

bool MapActivity::CompletionKeySet() const {
    SaveControl* save = SaveControl::instance();
    return save && save->GetMapActivityComplete(this);
}

void MapActivity::SetCompletionKey(bool complete) {
    if (SaveControl* save = SaveControl::instance()) save->SetMapActivityComplete(this, complete, true);
}

void MapActivity::GUILinkCreated(MapActivity* targetActivity, int) {
    childActivities.emplace_back(targetActivity);
}

std::vector<engine::Ref<MapActivity>>& MapActivity::GUIGetDependenciesFromTypeIndex(int) {
    return childActivities;
}

void MapActivity::GUIRemoveDependency(MapActivity* childActivity, int) {
    // Takes out the first matching link only, so a child linked twice stays linked once. A child
    // that is not in the list changes nothing.
    auto it = std::find_if(childActivities.begin(), childActivities.end(),
                           [&](const engine::Ref<MapActivity>& r) { return r.get() == childActivity; });
    if (it != childActivities.end()) childActivities.erase(it);
}

void MapActivity::GUIGetDisplayInfo(std::string& dependencyName, engine::Color& handleColor, int) const {
    dependencyName = "Child Activity";
    handleColor = guiHandleColor;
}

void MapActivity::DebugSetAllAsComplete() {
    SetCompletionKey(true);
    for (const auto& child : childActivities)
        if (MapActivity* c = child.get()) c->DebugSetAllAsComplete();
}

void MapActivity::DebugSetComplete() {
    SetCompletionKey(true);
}

void MapActivity::DebugSetIncomplete() {
    SetCompletionKey(false);
}

// The walk stops only at the target, so side branches are completed as well. With children B and C
// under A and B as the target, A and C with all below C are marked, while B and what is reached
// only through B stay as they were.
void MapActivity::SetCompleteUpToThisActivity(MapActivity* mapActivity) {
    if (mapActivity == this) return;
    DebugSetComplete();
    for (const auto& child : childActivities)
        if (MapActivity* c = child.get()) c->SetCompleteUpToThisActivity(mapActivity);
}

}  // namespace game

VQZ_STRUCT(game::MapActivity::ConvoUnlock, character, convoAssetName, persistent)

namespace game {

VQZ_COMPONENT(MapActivity, engine::Component) {
    VQZ_FIELDS(r, mapConvosAddedOnComplete, bulletinsAddedOnComplete, childActivities, priorityMission,
               positionInGUI, guiHandleColor, debugStartFromHere);
}

}  // namespace game
