// MapActivity: a node of the world map's activity graph. Its scene object's name is part of its save keys
// (completion, launch count, lock), so names are unique within one map area.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "save/ConversationCharacterType.h"

namespace game {

class MapMissionSequence;

class MapActivity : public engine::Component {
public:
    // A conversation that joins the party chat when the activity is first found complete.
    struct ConvoUnlock {
        ConversationCharacterType character = ConversationCharacterType::Null;
        std::string convoAssetName;
        bool persistent = false;
    };

    std::vector<ConvoUnlock> mapConvosAddedOnComplete;
    std::vector<std::string> bulletinsAddedOnComplete;
    std::vector<engine::Ref<MapActivity>> childActivities;
    // May take an occupied location, and as an auto activity replaces one that is not a priority mission.
    bool priorityMission = false;
    // Where the designers' graph editor draws the node.
    engine::Vec2 positionInGUI;
    engine::Color guiHandleColor = engine::Color::white();
    bool debugStartFromHere = false;

    // ---- Saved state (the keys need the map scene's mission sequence) ----
    int numTimesLaunched() const;
    void SetNumTimesLaunched(int value);
    virtual bool isLocked() const;
    virtual void SetLocked(bool value);

    // ---- The graph ----
    virtual int numberOfChildrenTypes() const { return 1; }
    virtual bool IsCompleted() = 0;
    // The base counts the launch; kinds that act call it first.
    virtual void LaunchActivity();
    // Decides what the activity shows or does, and whether its children are evaluated.
    virtual void EvaluateStatus() = 0;
    // True when this activity and every child's tree are complete; the first incomplete one ends the walk.
    bool TreeIsCompleted();
    void AddConversationsToUIPartyConversation();

    // ---- The graph editor's child lists ----
    virtual void GUILinkCreated(MapActivity* targetActivity, int childTypeIndex);
    virtual std::vector<engine::Ref<MapActivity>>& GUIGetDependenciesFromTypeIndex(int childTypeIndex);
    virtual void GUIRemoveDependency(MapActivity* childActivity, int childTypeIndex);
    virtual void GUIGetDisplayInfo(std::string& dependencyName, engine::Color& handleColor,
                                   int childTypeIndex) const;

    // ---- Developer tools (each writes the save) ----
    virtual void DebugSetAllAsComplete();
    virtual void DebugSetComplete();
    virtual void DebugSetIncomplete();
    // Completes everything from here down to the target, the target excluded.
    virtual void SetCompleteUpToThisActivity(MapActivity* mapActivity);

    // The map's mission sequence, or none outside the map scene.
    static MapMissionSequence* MapSequence();

protected:
    // The rule of activities that run without a click: incomplete, it offers itself as the auto activity
    // and holds its children back; complete, it evaluates them.
    void EvaluateAsAutoActivity();
    // Evaluates every child in list order.
    void EvaluateChildren();
    // The activity's own completion key, and setting it with the save written.
    bool CompletionKeySet() const;
    void SetCompletionKey(bool complete);
};

}  // namespace game
