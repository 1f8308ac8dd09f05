// The developer build's debug components, placed on scene objects by developers: keys that give tokens,
// coins, justice coins or shards, a screen capture to a file, a transform kept at unit scale, and holders
// of settings that other tools read, spawners of pickups and gems, and a log of the UI under the pointer. A
// player's build has none of them.
#pragma once

#ifdef VQZ_DEVELOPER_BUILD

#include <ctime>
#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "board/GemColour.h"
#include "board/PickupType.h"
#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "engine/input/KeyCode.h"
#include "save/GemInfo.h"
#include "save/SaveControl.h"

namespace engine {
class SceneObject;
}

namespace game {

class EaserManaged;
class PlayerStateControl;
class UITransition;

// Hides its own object when it starts.
class CheatEnabler : public engine::Component {
public:
    bool dontShowInDemoMode = false;
    void Start() override;
};

class CheatEnablerIOSOnly : public engine::Component {
public:
    bool dontShowInDemoMode = false;
    bool onlyShowIfArSupported = false;
    void Start() override;
};

class CheatSetter : public engine::Component {
public:
    static inline bool CheatsAreEnabled = true;
    bool EnableCheats = true;
    void Awake() override { CheatsAreEnabled = EnableCheats; }
};

// The talent screen's token count follows: every component of the scene that offers the operation below
// (the talent screen does) is asked to show the new counts.
class DebugGiveTokens : public engine::Component {
public:
    static constexpr const char* kRefreshOperation = "RefereshTokensDisplayed";
    engine::KeyCode giveTokensKey = engine::KeyCode::T;
    int numberOfTokens = 10;
    void Update() override;
    void GiveTokens();
};

class DebugGiveCoins : public engine::Component {
public:
    engine::KeyCode giveTokensKey = engine::KeyCode::C;
    int numberOfCoins = 5000;
    void Update() override;
};

class DebugGiveJusticeTokens : public engine::Component {
public:
    engine::KeyCode giveTokensKey = engine::KeyCode::J;
    PlayerType player = PlayerType::Rose;
    // Kept for the templates that set it: one coin a press.
    int numberOfCoins = 5;
    void Update() override;
};

class DebugGiveShards : public engine::Component {
public:
    engine::KeyCode giveShardsKey = engine::KeyCode::S;
    void GiveShards();
};

// Every transform below it keeps a scale of one.
class DebugForceUniformTransform : public engine::Component {
public:
    void Start() override;
    void LateUpdate() override;

private:
    std::vector<engine::Ref<engine::SceneObject>> objects;
};

class DebugDifficulty : public engine::Component, public engine::SceneSingleton<DebugDifficulty> {
public:
    SaveControl::Difficulty difficulty = SaveControl::Difficulty::Normal;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
};

class TakeScreenShot : public engine::Component {
public:
    std::string assetPath;
    std::string baseScreenName = "ScreenShot";
    int resolutionMultiplier = 1;
    bool takeScreenShotNow = false;
    void Update() override;
    // "ScreenShot2026-12-27_09-05-03.png" for that local time.
    static std::string FileName(const std::string& baseName, std::time_t localTime);
};

// Settings holders other tools read; they do nothing themselves.
class DebugActivateUITransition : public engine::Component {
public:
    engine::Ref<UITransition> uiTransition;
    engine::KeyCode activateTransitionKey = engine::KeyCode::Q;
    engine::KeyCode deactivateTransitionKey = engine::KeyCode::A;
};

class DebugKillAllEnemies : public engine::Component {
public:
    engine::KeyCode killEnemiesKey = engine::KeyCode::K;
};

class DebugGiveCollectibles : public engine::Component {
public:
    engine::KeyCode giveCollectiblesKey = engine::KeyCode::C;
};

struct GemAmount {
    GemColour gemCol = GemColour::Unknown;
    int amount = 0;
};

class DebugGiveGem : public engine::Component {
public:
    engine::KeyCode giveGemsKey = engine::KeyCode::Z;
    std::vector<GemAmount> shardsToGive;
};

class DebugShockPath : public engine::Component {
public:
    engine::KeyCode key = engine::KeyCode::None;
};

class DebugSpiral : public engine::Component {
public:
    float radius = 5.0f;
    int sides = 100;
    int coils = 7;
    float rotation = 0.0f;
};

// Around each player character: `amount` pickups of `type` within `range` tiles.
class DebugSpawnPickups : public engine::Component {
public:
    engine::KeyCode spawnPickupsKey = engine::KeyCode::C;
    PickupType type = PickupType::Coin;
    int amount = 5;
    int range = 3;
    void Update() override;
};

// Around each player character: `amount` gems of one size and colour within `range` tiles.
class DebugSpawnGems : public engine::Component {
public:
    engine::KeyCode spawnGemsKey = engine::KeyCode::C;
    GemSize gemSize = GemSize::Chip;
    GemColour gemColor = GemColour::Red;
    int amount = 5;
    int range = 3;
    void Update() override;
};

// Every power-core weak spot takes 100 damage from this component, the last found first.
class DebugPowerCore : public engine::Component {
public:
    engine::KeyCode debugKey = engine::KeyCode::P;
    void Update() override;
};

// While the left mouse button is held, the names of the UI objects under the pointer go to the log.
class DebugGraphicFocus : public engine::Component {
public:
    void Update() override;
};

// On release of its key, the character's four colour slots take the next four powers of its catalogue list
// (saved), the powers are made again, the HUD shows the character and every power is charged.
class TestPowerHelper : public engine::Component {
public:
    PlayerType playerType = PlayerType::Undefined;
    engine::Ref<PlayerStateControl> playerStateControl;
    engine::KeyCode keypress = engine::KeyCode::T;
    int currentPowerIndex = 0;
    void Update() override;
    void GetNextPowers();

private:
    bool pressedBefore = false;
};

// Space eases the object a unit forward, Return turns it to (90, 0, 0), P scales it to a random size, each
// over a second.
class TestTween : public engine::Component {
public:
    void Awake() override;
    void Update() override;
    void TweenComplete() {}

private:
    engine::Ref<EaserManaged> easer;
};

// Plays a list of conversations one after another, each on T (or at once with `autoTest`), skipping every
// file that does not name all of `characterNames`.
class TestConversationsBulk : public engine::Component, public engine::SceneSingleton<TestConversationsBulk> {
public:
    std::vector<std::string> textAssets;
    std::string resourcePathToAssets = "Comic/Ch1/";
    int convoIndex = 0;
    bool autoTest = false;
    std::vector<std::string> characterNames;
    bool forceUseOldStyleSprites = false;

    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
    engine::Routine TestConversations();
    void SortConvos();
    // Whether the conversation's text names every one of the characters.
    static bool MentionsAll(const std::string& text, const std::vector<std::string>& names);

private:
    bool done = false;
};

class TestConversation : public engine::Component {
public:
    std::string convoName;
    std::vector<std::string> characterNames;
};

class DebugShowNotification : public engine::Component {};
class DebugPersistentEffect : public engine::Component {};
class DebugPurgePlayerStats : public engine::Component {};
class DebugSetSpecialAbilityLevel : public engine::Component {};
class DebugSetupChapterCharacters : public engine::Component {};
class DebugSwitchToARCube : public engine::Component {};
class DebugUISpecialInfo : public engine::Component {};
class DebugVortexEffect : public engine::Component {};
class DebugFieldElementEffect : public engine::Component {};

class TapeMeasure : public engine::Component {
public:
    float distance = 0.0f;
    engine::Vec3 point1, point2;
};

}  // namespace game

VQZ_STRUCT(game::GemAmount, gemCol, amount)

#endif
