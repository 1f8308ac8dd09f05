// UIReplayMissions: the map hub's list of missions already played, filtered by chapter, each row
// (UIReplayMissionButton) showing the mission's name, party, objective marks, shards and AR badge; a row's
// click opens the mission briefing in replay mode. The character switcher shows the Crystal figure above it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "board/CachedLevelInformation.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "save/GemInfo.h"
#include "ui/screens/UIButtonSimpleAnim.h"
#include "ui/screens/UITransition.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class SceneObject;
class ScrollRect;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class TriggerStandard;
class UIButtonSimpleTintSwap;
class UIGemShardPreviewController;

// What a list build reads of the save once instead of once per row: the won levels and the shard buckets.
struct ReplayListSaveView {
    std::unordered_set<std::string> won;
    std::unordered_map<std::string, std::vector<GemSpawn>> buckets;
};

class UIReplayMissionButton : public UIButtonSimpleAnim {
public:
    using SpritePtr = std::shared_ptr<engine::Sprite>;

    engine::Ref<engine::Text> missionName;
    std::vector<engine::Ref<TriggerStandard>> starTriggers;
    std::vector<engine::Ref<engine::Image>> starTriggerImages;
    engine::Ref<TriggerStandard> playerIconTrigger;
    engine::Ref<engine::Image> playerIcon;
    std::string levelResource;
    SpritePtr spriteTokenComplete, spriteTokenIncomplete, spriteTickComplete, spriteTickIncomplete;
    SpritePtr spriteRose, spriteWolf, spriteDoc, spriteSeven, spriteServitor, spriteRoseWolf, spriteRoseDoc,
        spriteRoseSeven, spriteWolfDoc, spriteWolfSeven, spriteDocSeven, spriteRoseServitor,
        spriteWolfServitor, spriteDocServitor, spriteRoseWolfDoc, spriteRoseWolfSeven, spriteRoseDocSeven,
        spriteWolfDocSeven, spriteServitorRoseWolf, spriteRoseWolfDocSeven, spriteGeneric,
        spriteServitorRoseWolfDoc;
    engine::Ref<UIGemShardPreviewController> gemShardPreview;
    engine::Ref<engine::SceneObject> shardsRootStory, shardsRootJustice;
    engine::Ref<TriggerStandard> supportsARTrigger;

    // Fills the row; the two counts grow by the tokens this mission has earned and can earn.
    void Init(const CachedLevelInformation& levelInformation, int& tokensCollected, int& tokensTotal) {
        Init(levelInformation, tokensCollected, tokensTotal, nullptr);
    }
    void Init(const CachedLevelInformation& levelInformation, int& tokensCollected, int& tokensTotal,
              ReplayListSaveView* view);
    void SetupPlayerIcon(const CachedLevelInformation& levelInfo);
    void ShowGemShardPreview(const std::string& levelName, bool isJusticeMission,
                             ReplayListSaveView* view = nullptr);
    void ButtonClicked() override;
    void Click() { ButtonClicked(); }
    void LaunchCancelled();
    void Select() { HoverIn(); }
    void Deselect() { HoverOut(); }
};

class UIReplayMissions : public UITransition, public engine::SceneSingleton<UIReplayMissions> {
public:
    static constexpr const char* kTutorialConversation = "Comic/Ch1/1.07.G";
    static constexpr float kCoverFadeRate = 5.0f;

    engine::Ref<UIReplayMissionButton> missionButton;
    std::vector<engine::Ref<UIReplayMissionButton>> missionButtons;
    engine::Ref<engine::Text> tokensCollected, tokensTotal;
    engine::Ref<engine::Text> mapAreaName;
    engine::Ref<engine::CanvasGroup> loadingScreen;
    // A chapter's filter: the fragments of level names that belong to it, separated by '|' (our level names
    // carry no chapter tag).
    std::string filterCh1 = "Ch1", filterCh2 = "Ch2", filterCh3 = "Ch3", filterCh4 = "Ch4";
    std::string currentFilter;
    engine::Ref<UIButtonSimpleTintSwap> ch1FilterButton, ch2FilterButton, ch3FilterButton, ch4FilterButton;
    engine::Ref<engine::ScrollRect> scroller;
    engine::Ref<engine::RectTransform> rectMask;
    int currentButtonIndex = 0;
    engine::Ref<UIReplayMissionButton> currentButton;

    static UIReplayMissions* instance() { return engine::SceneSingleton<UIReplayMissions>::instance(); }
    void Awake() override;
    void Start() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    void Activate() override;
    void ActivateForTutorial();
    void Deactivate() override;
    void TakeGamepadFocus() override;
    void LoseGamepadFocus() override;

    // The names the list shows for a filter: won missions that are not AR versions, then skipped ones, each
    // level once, sorted.
    static std::vector<std::string> ListedMissionNames(const std::string& levelFilter);
    // Whether a level name contains one of the filter's '|'-separated fragments; an empty filter takes all.
    static bool MatchesFilter(std::string_view name, std::string_view levelFilter);
    // Fills the rows for a filter at once (the list's build without its waits and cover).
    void BuildList(const std::string& levelFilter);
    static std::string FormatInt(int index);

    void ClickCh1Filter() { ClickFilter(1); }
    void ClickCh2Filter() { ClickFilter(2); }
    void ClickCh3Filter() { ClickFilter(3); }
    void ClickCh4Filter() { ClickFilter(4); }
    void SetNameFilter(const std::string& filter);
    void SetActiveButton(int activeButton);
    void SetAreaText(int chapter);
    void ShowPrevEpisode();
    void ShowNextEpisode();
    void SelectFirstButton();
    void GamepadSelectedButton(UIReplayMissionButton* button);

    int visibleRowCount() const;

private:
    engine::Routine ActivateWithLoadingYield(std::string levelFilter);
    engine::Routine ReplayTutorial();
    engine::Routine DeactivateRoutine();
    engine::Routine ScrollTillPowervisibleRoutine(engine::Ref<engine::SceneObject> obj);
    void ClickFilter(int chapter);
    UIButtonSimpleTintSwap* Tab(int chapter) const;
    const std::string& Filter(int chapter) const;
    UIReplayMissionButton* GetNextButton();
    UIReplayMissionButton* GetPrevButton();
    void EnsureCurrentButtonIsOnscreen();
    void KeyUp();
    void KeyDown();
    void KeySubmit();
    void KeyCancel() { Deactivate(); }
    void KeyBumperLeft();
    void KeyBumperRight();

    engine::Color missionButtonColor = engine::Color::white();
    bool tutorialRunning = false;
};

}  // namespace game
