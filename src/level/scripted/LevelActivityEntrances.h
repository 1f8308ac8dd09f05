// Staging characters at the start or during a level: board characters run onto their tiles from off the
// board, a decorative figure walks to a point (once or in a loop), a loop is stopped, decorative figures beam
// out, and a decorative figure starts in a given pose.
#pragma once

#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "scripting/LevelActivity.h"

namespace game {

class DecorativeCharacter;

class LevelActivityCharactersRunOn : public LevelActivity {
public:
    // Each run starts up to this long after the activity, so the runners do not move as one.
    static constexpr float kMaxStartStagger = 0.075f;
    static constexpr float kRunTimeJitter = 0.1f;

    std::vector<CharacterType> characterTypes;
    std::string runAnim = "Run";
    std::string idleAnim = "Idle";
    float backwardsDistance = 2.0f;
    float timeToRunOn = 1.0f;
    engine::Ref<engine::SceneObject> runFromDirection;

    engine::Routine StartActivity() override;
    bool IsTarget(const CharacterStateControl* character) const;
    engine::Routine RunCharacterOnScreen(engine::Ref<CharacterStateControl> character);
    static engine::Routine ScaleCharacter(engine::Ref<CharacterStateControl> character);
};

class LevelActivityIntroCharacterOnGrid : public LevelActivity {
public:
    engine::Ref<DecorativeCharacter> decorativeCharacter;
    engine::Ref<engine::SceneObject> walkToThis;
    bool looping = false;
    bool wasActivated = false;

    bool CheckMidLevelActivation() override;
    engine::Routine StartActivity() override;
};

class LevelActivityStopLoopingDecoratives : public LevelActivity {
public:
    std::vector<engine::Ref<LevelActivityIntroCharacterOnGrid>> walkActivities;
    engine::Routine StartActivity() override;
};

class LevelActivityDespawnDecorative : public LevelActivity {
public:
    std::vector<engine::Ref<DecorativeCharacter>> decorativeCharacters;
    engine::Routine StartActivity() override;
    engine::Routine DeSpawnRoutine(engine::Ref<DecorativeCharacter> character);
};

// Poses a decorative figure before its first frame.
class SetDecorativeCharAnimOnStart : public engine::Component {
public:
    engine::Ref<DecorativeCharacter> target;
    std::string animName = "Idle";
    int layer = -1;
    float atNormalisedTime = 0.0f;
    void Start() override;
};

}  // namespace game
