// Small story steps of the map's activity graph that change the game state or show something: new powers,
// power slots, known characters, save values, a place highlighted, all icons hidden, a message box. Most
// run as the map's auto activity and finish by setting their key and re-evaluating the map.
#pragma once

#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "campaign/MapActivity.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "level/LevelControl.h"

namespace engine {
class SceneObject;
}

namespace game {

// The run-once kinds: complete once their key is set.
class MapActivityKeyed : public MapActivity {
public:
    bool IsCompleted() override { return CompletionKeySet(); }
    void EvaluateStatus() override { EvaluateAsAutoActivity(); }

protected:
    // The key with the save written, then a fresh evaluation of the map.
    void Finish();
};

class MapActivityNewPowersAvailable : public MapActivityKeyed {
public:
    std::vector<LevelControl::PowerUnlock> newPowers;
    // Developer setting: every power unlocked, without the popup.
    bool debugAllPowersSilent = false;

    void LaunchActivity() override;
    void DebugSetComplete() override;

private:
    // Unlocks each power for its players; returns the names, each once, in order of first appearance.
    std::vector<std::string> UnlockNewPowers();
    engine::Routine ShowPopupThenEvaluateMap();
};

class MapActivitySetPowers : public MapActivityKeyed {
public:
    struct SetPowers {
        PlayerType playerType = PlayerType::Rose;
        std::string power0, power1, power2, power3;
        std::string powerJustice;
    };
    std::vector<SetPowers> setUpPowers;

    int numberOfChildrenTypes() const override { return 0; }
    void EvaluateStatus() override;
    void DebugSetComplete() override;
};

class MapActivitySetCharacterKnown : public MapActivityKeyed {
public:
    bool wolf = false;
    bool doc = false;
    bool seven = false;

    int numberOfChildrenTypes() const override { return 0; }
    void EvaluateStatus() override;
    void DebugSetComplete() override;
};

class MapActivitySetSaveData : public MapActivity {
public:
    struct StringData {
        std::string key, value;
    };
    struct BoolData {
        std::string key;
        bool value = false;
    };
    struct IntData {
        std::string key;
        int value = 0;
    };
    std::vector<StringData> stringData;
    std::vector<BoolData> boolData;
    std::vector<IntData> intData;
    // Runs again at every map visit; its values reach the stored save at the save's next write.
    bool alwaysRun = false;

    bool IsCompleted() override { return alwaysRun ? doneLocal : CompletionKeySet(); }
    void EvaluateStatus() override;
    void LaunchActivity() override;

private:
    // Written during this map visit.
    bool doneLocal = false;
};

class MapActivityAddTokenAwardablePlayers : public MapActivityKeyed {
public:
    std::vector<PlayerType> awardablePlayers;

    void LaunchActivity() override;
    void DebugSetComplete() override;
};

class MapActivityHighlightLocation : public MapActivityKeyed {
public:
    float delay = 0.5f;
    engine::Ref<engine::SceneObject> positionToTarget;
    // The last part of the term "Map/Highlight/<locationName>".
    std::string locationName;
    float xOffSet = 0.0f;
    float yOffset = 0.0f;

    void LaunchActivity() override;
    void HighlightComplete() { Finish(); }
};

class MapActivityHideLocationsInstant : public MapActivityKeyed {
public:
    void EvaluateStatus() override;
    void LaunchActivity() override;
};

class MapActivityUIMessage : public MapActivityKeyed {
public:
    // Shown as they are.
    std::string messageTitle;
    std::string message;

    void LaunchActivity() override;
    void MessageComplete() { Finish(); }
};

// Points out two fixed places; scenes bind its operations to events.
class ShowLocationInfoEventHelper : public engine::Component {
public:
    engine::Ref<engine::SceneObject> refineryLocator;
    engine::Ref<engine::SceneObject> firstLandingLocator;

    void ShowRefinery();
    void ShowFirstLanding();
};

}  // namespace game
