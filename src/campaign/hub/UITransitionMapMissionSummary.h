// UITransitionMapMissionSummary: the map screen that briefs one mission before it is launched: its name,
// objectives and their earned marks, the enemy kinds to expect and the shards still to find; begin plays the
// pre-launch conversation and game tip, records the level in the save and hands over to the party screen.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace engine {
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class LevelControl;
class TriggerStandard;
class UIButtonSimple;
class UIEnemyTypeToken;
class UIGemShardPreviewController;

class UITransitionMapMissionSummary : public UITransition,
                                      public engine::SceneSingleton<UITransitionMapMissionSummary> {
public:
    using Callback = std::function<void()>;
    using UITransition::Activate;
    using UITransition::Deactivate;

    static constexpr const char* kPlaceholderMissionName = "placeholder mission name.";
    // The level's enemy preview as a player reads it: an enemy kind by its name, a term by its text.
    static std::string EnemyPreviewText(const std::string& preview);

    engine::Ref<UIButtonSimple> closeButton;
    engine::Ref<engine::Text> missionName;
    // Slot 0 is the primary objective, slots 1 and up the optional ones.
    std::vector<engine::Ref<engine::Text>> objectives;
    std::vector<engine::Ref<TriggerStandard>> tokens;
    engine::Ref<TriggerStandard> justiceSymbol;
    engine::Ref<UIButtonSimple> beginButton, backButton;
    // A developer's begin-in-AR button; always hidden.
    engine::Ref<UIButtonSimple> cheatBeginArButton;
    engine::Ref<UIButtonSimple> arModeBeginButton, arModeBackButton, arModeBeginArButton;
    std::vector<engine::Ref<engine::SceneObject>> objectiveGroups;
    engine::Ref<engine::SceneObject> noOptionalObjectivesGroup;
    engine::Ref<engine::SceneObject> zerididshardsGroup;
    engine::Ref<engine::Text> enemyPreview;
    std::vector<engine::Ref<UIEnemyTypeToken>> enemyTokenIcons;
    std::shared_ptr<engine::Sprite> spriteTalentToken, spriteTalentTokenGray, spriteTick, spriteNoTick;
    std::vector<engine::Ref<engine::Image>> tokenImages;
    std::vector<engine::Ref<engine::Image>> tokenNotCompletedImages;
    engine::Ref<engine::SceneObject> missionLimitJusticeTokensGroup;
    std::vector<engine::Ref<engine::SceneObject>> missionLimitJusticeTokens;
    engine::Ref<UIGemShardPreviewController> gemShardsController;

    static UITransitionMapMissionSummary* instance() {
        return engine::SceneSingleton<UITransitionMapMissionSummary>::instance();
    }

    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    // Fills and opens the screen for the level template at `levelResource`; nothing opens when there is none.
    void Activate(const std::string& levelResource, Callback missionCancelledCallback,
                  Callback missionBeginCallback, bool isReplay);
    void Deactivate() override;
    void TakeGamepadFocus() override;
    void LoseGamepadFocus() override;

    void BeginClicked();
    void BeginARClicked();
    void MissionCancelled();
    void ShowLevelEnemies();
    void ShowLevelShards();
    void ShowLevelJusticeCoinAllocation();
    void KeySubmit() { BeginClicked(); }
    void KeyCancel() { MissionCancelled(); }

    engine::Routine BeginRoutine(bool arMode);

    // The mission shown (none before the first Activate or when its template is missing).
    LevelControl* levelControl() const;
    const std::string& levelResource() const { return pLevelResource; }
    // Whether the begin routine is waiting for the pre-launch conversation or game tip.
    bool beginRunning() const { return pBeginRunning; }

private:
    // The name of the level's template object: the key of its save entries.
    std::string LevelName() const;
    void SetActive(engine::SceneObject* object, bool on) const;
    void ShowButton(UIButtonSimple* button, bool on) const;

    engine::Ref<LevelControl> pLevelControl;
    std::string pLevelResource;
    Callback missionCancelledCallback;
    Callback missionBeginCallback;
    bool pBeginRunning = false;
};

}  // namespace game
