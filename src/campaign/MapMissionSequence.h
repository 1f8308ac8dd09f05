// MapMissionSequence: the root of a chapter's activity graph. It evaluates the graph from the root at the
// start of the map and whenever an activity finishes, launches the one auto activity the walk chose, brings
// the location icons from the saved picture to the new one, and saves that picture as the map state.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "save/MapState.h"

namespace game {

class MapActivity;
class MapLocation;
enum class ActivityIconType : int;

class MapMissionSequence : public engine::Component {
public:
    // The occupied map locations, as the save stores them.
    using MapState = game::MapState;

    // Prefixes every map activity save key of this chapter.
    std::string mapAreaName = "Evac Settlement";
    std::string localisedNameKey;
    engine::Ref<MapActivity> seedActivity;
    // Where the developer unlock completes the graph up to (developer builds only).
    engine::Ref<MapActivity> unlockToHereForSessionCheat;
    bool backButtonQuitsToStartScene = false;
    // Every location's icon transition starts at once instead of one after another.
    bool instantMapLocations = false;
    bool lookupMusicAmbienceFromSaveData = false;
    std::string music;
    std::string musicKey;
    std::string ambience;
    std::string ambienceKey;
    // Won missions keep their location.
    bool allLevelsIncompleteAndAvailable = false;
    engine::Ref<MapActivity> autoActivateThisActivity;
    // Every location of the map, built at start-up.
    std::vector<engine::Ref<MapLocation>> mapLocations;

    void Start() override;

    void EvaluateMap();
    void RegisterAutoActivity(MapActivity* mapActivity);
    void EvaluateMissionProgression();
    void SetLocationButtonsEnabled(bool isEnabled);
    void SetLocationButtonsHidden(bool hide, float delay);
    void SetLocationsButtonsToIconType(ActivityIconType type);
    std::vector<MapLocation*> GetActiveMapLocations() const;
    std::string GetLocalizedName() const;
    void SaveMapState();
    void DebugSetAllComplete();

    bool locationsBuilt() const { return built; }
    // How many evaluations ran, nested requests included (for tests and the benchmark).
    int evaluationCount() const { return evaluations; }

private:
    engine::Routine DisplayIconsAsNeeded();
    engine::Routine HideLocationsLater(bool hide, float delay);
    void StartMusic();
    void DeveloperUnlock();

    bool built = false;
    int evaluating = 0;
    bool evaluateAgain = false;
    int evaluations = 0;
};

}  // namespace game
