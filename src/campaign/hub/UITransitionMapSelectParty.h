// UITransitionMapSelectParty: decides which characters go into a mission and launches the level scene. A
// level that leaves no choice launches at once; otherwise two rows of icons (available characters and the
// roster) let the player fill the party before the ready button launches.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "engine/content/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace engine {
class SceneObject;
class Text;
class Transform;
}  // namespace engine

namespace game {

class LevelControl;
class TriggerStandard;
class UIButtonOutlineColor;
class UIButtonSimpleRaw;
class UIMapSelectPartyIcon;
class UITransitionElement;

namespace ui_map_select_party_detail {
VQZ_ENUM(SelectedRow, AvailablePlayers = 0, PartyRoster = 1, ReadyButton = 2)
}

class UITransitionMapSelectParty : public UITransition,
                                   public engine::SceneSingleton<UITransitionMapSelectParty> {
public:
    using Callback = std::function<void()>;
    using SelectedRow = ui_map_select_party_detail::SelectedRow;
    using UITransition::Activate;
    using UITransition::Deactivate;

    // The level scene holds at most this many characters.
    static constexpr int kMaxPartySize = 4;
    static constexpr const char* kLevelScene = "Puzzle";
    static constexpr const char* kLevelSceneAR = "Puzzle_AR";
    static constexpr float kMusicFadeSeconds = 0.3f;

    engine::Ref<UIButtonOutlineColor> beginButton;
    std::vector<engine::Ref<UIMapSelectPartyIcon>> selectableCharacterIcons;
    // Slot 0 holds the mandatory character.
    std::vector<engine::Ref<UIMapSelectPartyIcon>> finalPartyIcons;
    std::vector<engine::Ref<engine::SceneObject>> layoutHelpers;
    engine::Ref<engine::Text> titleText;
    engine::Color titleTextColor{1.0f, 0.8f, 0.3f, 1.0f};
    engine::Ref<TriggerStandard> titlePartyChangedTrigger;
    std::vector<engine::Ref<UITransitionElement>> toggledByReadyState;
    engine::Ref<UIButtonSimpleRaw> closeButton;
    engine::Ref<engine::SceneObject> currentIconIndicator;

    static UITransitionMapSelectParty* instance() {
        return engine::SceneSingleton<UITransitionMapSelectParty>::instance();
    }

    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
    void Update() override;

    // The only way in: launches at once when the level leaves no choice, else opens the screen.
    void EvaluateAndActivate(LevelControl* levelControl, Callback missionCancelledCallback);
    void BeginClicked();
    void MissionCancelled();
    void IconClicked(UIMapSelectPartyIcon* icon);
    void LaunchGame();
    void EvaluateTitleText(bool firstTimeSetup);
    void CheckCharacterConsistency();
    void ShowHideReadyFX(bool show);
    void ShowHideCurrentIndicator(bool show);
    void GamepadSelectPartyIcon(UIMapSelectPartyIcon* icon);
    UIMapSelectPartyIcon* GetFirstPartyIcon() const;
    UIMapSelectPartyIcon* GetFirstMissionTeamIcon() const;
    UIMapSelectPartyIcon* GetActiveIconToLeftOf(UIMapSelectPartyIcon* icon) const;
    UIMapSelectPartyIcon* GetActiveIconToRightOf(UIMapSelectPartyIcon* icon) const;
    static int SortPlayerTypes(PlayerType a, PlayerType b);

    void Deactivate() override;
    void TakeGamepadFocus() override;
    void LoseGamepadFocus() override;
    void KeyLeft();
    void KeyRight();
    void KeyUp();
    void KeyDown();
    void KeySubmit();
    void KeyCancel() { MissionCancelled(); }

    const std::vector<PlayerType>& party() const { return pParty; }
    LevelControl* levelControl() const;
    SelectedRow selectedRow() const { return pSelectedRow; }
    UIMapSelectPartyIcon* currentPartyIcon() const;
    bool showingReadyFX() const { return pShowingReadyFX; }
    const std::string& titleTextPrefix() const { return pTitleTextPrefix; }
    const std::string& titleTextSuffix() const { return pTitleTextSuffix; }
    const std::string& titleTextSuffixSingular() const { return pTitleTextSuffixSingular; }

private:
    int PartyMaxSize() const;
    bool PartyFull() const { return static_cast<int>(pParty.size()) >= PartyMaxSize(); }
    bool GamepadEnabled() const;
    // The party of a level that leaves no choice: never more than the level scene holds.
    void SetLaunchParty(std::vector<PlayerType> members);
    void ShowLayoutFor(int index, bool on);
    UIMapSelectPartyIcon* Neighbour(UIMapSelectPartyIcon* icon, bool left) const;

    engine::Ref<LevelControl> pLevelControl;
    Callback missionCancelledCallback;
    std::vector<PlayerType> pParty;
    std::string pTitleTextPrefix, pTitleTextSuffix, pTitleTextSuffixSingular;
    int titlePartyCountDelta = -1;
    engine::Ref<UIMapSelectPartyIcon> pCurrentPartyIcon;
    engine::Ref<engine::SceneObject> currentTargetTransform;
    bool pShowingReadyFX = false;
    SelectedRow pSelectedRow = SelectedRow::AvailablePlayers;
};

}  // namespace game
