// UITransitionPartyObjectives: a plain launch screen for builds without the map's briefing road: four
// character buttons with a numbered border per chosen member, the team-size line, the mission title and its
// main objective, and a launch button. It writes the same save values as the map's party choice and loads
// the level scene "Puzzle" a second after launch.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "save/CharacterInfo.h"
#include "ui/screens/UITransition.h"

namespace engine {
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class LevelControl;
class MissionObjective;
class UIButtonRectAnim;
class UIButtonSimple;
class UIImageLerpColour;

// The main objective's line on the launch screen.
class UIMissionBeginObjectiveLabel : public engine::Component {
public:
    engine::Ref<engine::Text> objectiveText;
    void SetContent(MissionObjective* objective);
};

class UITransitionPartyObjectives : public UITransition {
public:
    static constexpr const char* kLevelScene = "Puzzle";

    int MaxCharactersInLevel = 2;
    engine::Ref<engine::Text> missionTitle;
    engine::Ref<engine::Text> teamSize;
    engine::Ref<UIMissionBeginObjectiveLabel> mainObjective;
    engine::Ref<UIButtonRectAnim> launchButton;
    // The character of each button, in button order (Rose, Wolf, Seven, Doc).
    std::vector<PlayerType> allPlayerTypes{PlayerType::Rose, PlayerType::Wolf, PlayerType::Seven,
                                           PlayerType::Doc};
    std::vector<engine::Ref<engine::Image>> characterButtons;
    std::vector<engine::Ref<engine::SceneObject>> borders;
    std::vector<engine::Ref<UIImageLerpColour>> circles;
    std::vector<engine::Ref<engine::Text>> borderTexts;
    std::shared_ptr<engine::Sprite> roseEnabled, roseDisabled, wolfEnabled, wolfDisabled, sevenEnabled,
        sevenDisabled, docEnabled, docDisabled, unknown;
    engine::Color colCircleUnknown{0.2f, 0.2f, 0.2f, 1}, colCircleDisabled{0.4f, 0.4f, 0.45f, 1},
        colCircleEnabled{0.98f, 0.8f, 0.3f, 1};
    engine::Color colBorderEnabled{0.55f, 0.78f, 1.0f, 1}, colBorderMandatory{0.98f, 0.45f, 0.3f, 1};
    bool showDebugEnemies = false;
    // Hidden while this screen is open (the loadout's panel, where a scene has one).
    engine::Ref<UITransition> uiSelectSpecialPowers;

    // The first screen made; cleared when it is disabled.
    static UITransitionPartyObjectives* instance() { return pInstance.get(); }

    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void Activate() override;
    void Deactivate() override;

    void ShowScreenFor(const std::string& levelResource);
    void TogglePlayerButton(int playerIndex);
    void CloseButtonClicked();
    void LaunchButtonClicked();
    void CheckLaunchButton();
    void RefreshTeamSize();
    void EnableCharacter(int index, bool doFade);
    void DisableCharacter(int index, bool doFade);
    void EnableMandatoryCharacter();
    void HideUnknownCharacters();
    void HideCharacter(PlayerType player);
    int GetLowestUnclaimedNumber() const;
    const CharacterInfo* GetInfoForPlayerIndex(int index) const;
    const CharacterInfo* GetInfoForPlayerType(PlayerType player) const;

    const std::vector<PlayerType>& party() const { return pParty; }
    bool loadingLevel() const { return pLoadingLevel; }

private:
    static int IndexOf(PlayerType player);
    std::shared_ptr<engine::Sprite> SpriteFor(int index, bool enabled) const;
    void SetButtonImage(int index, const std::shared_ptr<engine::Sprite>& sprite);
    static inline engine::Ref<UITransitionPartyObjectives> pInstance;

    std::vector<PlayerType> pParty;
    std::string levelResource;
    bool canModifyParty = false;
    LevelControl* levelControl = nullptr;
    std::array<std::optional<CharacterInfo>, 4> infos;
    std::array<bool, 4> showingConfirmation{};
    bool pLoadingLevel = false;
    float loadDelay = 0.0f;
};

}  // namespace game
