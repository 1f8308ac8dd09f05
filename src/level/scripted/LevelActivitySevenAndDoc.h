// Seven and Doc meet: Seven cures the wounded Doc in a cinematic the player may skip, Seven runs onto the
// board to face Doc, and the lobby's end, where the party and the decorative Wolf, Seven and Doc run on in
// two waves around two conversations.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "scripting/LevelActivity.h"

namespace engine {
class Camera;
}

namespace game {

class DecorativeCharacter;
class TriggerStandard;
class UIButtonSimple;
class UITransition;
class WayPointPath;

class LevelActivitySevenCuresDoc : public LevelActivity {
public:
    engine::Ref<TriggerStandard> healthFX;
    engine::Ref<engine::SceneObject> bloodTrail;
    engine::Ref<engine::Camera> skipCamera;
    engine::Ref<UITransition> skipTransition;
    engine::Ref<UIButtonSimple> skipButton;
    std::string postCureConvo;

    void Init() override;
    engine::Routine StartActivity() override;
    engine::Routine PostCureConvo();
    engine::Routine YieldWithSkip(float time);
    engine::Routine LookAtDoc();
    engine::Routine LookBack();
    void SkipClicked();
    bool isSkipped() const { return skipped; }

    engine::Ref<PlayerStateControl> doc, seven;

private:
    void HideSkipButton();
    engine::Quat sevenStartRotation;
    bool skipped = false;
};

class LevelActivitySevenRunsOnScreen : public LevelActivity {
public:
    engine::Ref<engine::SceneObject> runFromTransform;
    float speedInSeconds = 2.0f;

    engine::Routine StartActivity() override;
};

class LevelActivityLobbyComplete : public LevelActivity {
public:
    // Entries 2, 3 and 4 of each path list belong to the decorative Wolf, Seven and Doc.
    static constexpr size_t kFirstDecorativePath = 2;
    static constexpr float kPause = 0.2f;

    std::string victoryConvo;
    std::string postRunOnScreenConvo;
    engine::Ref<DecorativeCharacter> decorativeWolf, decorativeSeven, decoractiveDoc;
    std::vector<engine::Ref<WayPointPath>> characterWaypoints0, characterWaypoints1;

    engine::Routine StartActivity() override;
    engine::Routine MoveCharactersToPosition(std::vector<engine::Ref<WayPointPath>> characterWaypoints);

private:
    // The three decorative runs along entries 2 to 4 of the list; waits for the last.
    engine::Routine DecorativesRun(std::vector<engine::Ref<WayPointPath>> characterWaypoints);
};

}  // namespace game
