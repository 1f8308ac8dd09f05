// MapLocation: a fixed place on a chapter map with one icon button per kind of activity. It shows the icon of
// the activity the last evaluation registered there, scaling the old icon down and the new one up, and a
// click on any of its buttons launches that activity.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "campaign/graph/ActivityIconType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "save/MapState.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class MapActivityLocation;
class UIButtonSimpleAnim;
class UIButtonSimpleMapCharacter;

class MapLocation : public engine::Component {
public:
    static constexpr float kScaleDownSeconds = 0.15f;
    static constexpr float kScaleUpSeconds = 0.25f;

    bool useVisitedIcon = true;
    engine::Ref<engine::SceneObject> scaleAnimTransform;
    engine::Ref<engine::SceneObject> fxLocation;
    engine::Ref<UIButtonSimpleAnim> buttonMainMission;
    engine::Ref<UIButtonSimpleAnim> buttonTalentTerminal;
    engine::Ref<UIButtonSimpleAnim> buttonJusticeStation;
    engine::Ref<UIButtonSimpleAnim> buttonBroadcastTower;
    engine::Ref<UIButtonSimpleAnim> buttonArmoury;
    engine::Ref<UIButtonSimpleMapCharacter> buttonCharacterIcon;
    engine::Ref<engine::Text> levelLabel;
    std::vector<engine::Ref<UIButtonSimpleAnim>> allButtons;
    ActivityIconType activityIconDisplayed = ActivityIconType::None;
    std::string lastTimeLoadedActivityName;
    bool locationVisited = false;
    // Optional: the flag a won mission leaves on its place (shown with `useVisitedIcon` while the place
    // offers nothing new), so the map tells what is done from what is still to do.
    engine::Ref<engine::SceneObject> visitedMark;
    // The icon goes at once instead of scaling down.
    bool instantHide = false;

    // Once, by the mission sequence at start-up: the buttons, and the saved picture of the last visit.
    void Init(const std::optional<MapState>& mapState);
    void SetIconFromType(ActivityIconType type);
    void SetButtonsEnabled(bool isEnabled);
    bool GetButtonsEnabled() const { return activityIconDisplayed != ActivityIconType::None; }
    void Clicked();

    MapActivityLocation* mapActivity() const { return registered.get(); }
    void SetMapActivity(MapActivityLocation* activity);
    void RegisterMissionAtLocation(MapActivityLocation* activity) { SetMapActivity(activity); }
    bool locationOccupied() const { return registered.get() != nullptr; }
    bool locationInTransition() const { return inTransition; }
    bool visitedMarkShown() const;
    void SetLocationInTransition(bool on) { inTransition = on; }

    engine::Routine TransitionIconToCurrentState();
    engine::Routine ScaleDownAndDisableIcons(float delay, bool instant);
    engine::Routine ScaleUp(float delay);

private:
    void SetScale(float scale);
    void ShowLabel(bool on);

    engine::Ref<MapActivityLocation> registered;
    bool inTransition = false;
};

}  // namespace game
