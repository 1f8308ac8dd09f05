// TitleScreen: the controller of the title scene "Start": the backdrop and title text of the player's
// chapter, the title's buttons, and the begin action, which leads to a chapter's opening cutscene or the map
// (on desktop through the player-profile list and the difficulty choice).
#pragma once

#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"

namespace engine {
class CanvasGroup;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class ButtonNavigationHelper;
class CurrentUIIndicator;
class StartSceneBackdrop;
class UIButtonSimple;
class UIButtonSimpleRaw;
class UITransition;

class TitleScreen : public engine::Component, public engine::SceneSingleton<TitleScreen> {
public:
    static constexpr const char* kBackdropFolder = "Prefabs/StartSceneBackdrops/";

    std::vector<engine::Ref<UIButtonSimpleRaw>> startButtons;
    engine::Ref<engine::SceneObject> backdropRoot;
    engine::Ref<StartSceneBackdrop> currentBackdrop;
    engine::Ref<engine::CanvasGroup> titleGroup;
    engine::Ref<UITransition> slideTransition;
    engine::Ref<engine::SceneObject> textCh1, textCh2, textCh3, textCh4;
    engine::Ref<engine::Text> betaText;
    engine::Ref<engine::CanvasGroup> mobileButtonGroup, pcMacButtonGroup;
    engine::Ref<UITransition> pcMacButtonTransition;
    engine::Ref<UIButtonSimple> infoButton, settingsButton, cloudButton, movieButton, ratingButton,
        achievementsButton, twitterButton, facebookButton, arButton, googlePlayLoginButton,
        offscreenAndroidExitButton, previewButton, recapButton, retailDemoInfoButton, cheatButton,
        paxDemoButton;
    // The key-value cloud copy of the save, beside the snapshot list of the cloud button.
    engine::Ref<UIButtonSimple> cloudCopyButton;
    engine::Ref<UIButtonSimple> pcNewGameButton, pcProfileButton, pcSettingsButton, pcMoviesButton,
        pcCreditsButton, pcPreviewButton, pcRecapButton, pcExitButton;
    engine::Ref<UITransition> quitConfirmTransition;
    std::string creditsScene, previewScene, recapScene;
    engine::Ref<CurrentUIIndicator> currentUIIndicator;
    engine::Ref<ButtonNavigationHelper> currentButtonNavHelper;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override { mIsAppLeft = true; }

    void LoadBackdropForChapter(Chapter chapter);
    void ShowTitleTextForChapter(Chapter chapter);
    void HandleBegin();
    void HandleBeginMobile() { ResumeGame(); }
    void HandleBeginPCMac();
    void ResumeGame();
    // The scene the begin action chose (empty until it chose one).
    const std::string& sceneChosen() const { return chosen; }
    void ShowPCMacButtons();
    void HidePCMacButtons();
    void ShowPlayerProfiles();
    void TakeGamepadFocus();
    void LoseGamepadFocus();
    void FadeTitleGroupTo(float newAlpha, float interval);
    void ShowTitleGroup() { FadeTitleGroupTo(1.0f, 0.33f); }
    void HideTitleGroup() { FadeTitleGroupTo(0.0f, 0.33f); }
    bool HasUnlockedMultipleChapters() const;

    void HandleInfo();
    void HandlePreview();
    void ShowRecap();
    void HandleSettings();
    void HandlePCSettings();
    void HandleMoviePlayer();
    void HandleQuit();
    void HandleiCloud();
    void HandleCloudCopy();
    void HandleAchievements();
    void HandleLogin();
    void HandleRating();
    void HandleAR();
    void HandlePaxDemo();
    void HandleiOSRetailDemo();
    void HandleRetailDemoInfoButton();
    void HandleTwitter();
    void HandleFacebook();
    void HandleCheat();

    bool isAlreadyBeginning = false;

private:
    void ActivateNextScene();
    void ChangeScene(const std::string& scene);
    engine::Routine HandleBeginPCMacRoutine();
    engine::Routine FadeTitleGroupRoutine(float newAlpha, float interval);
    engine::Routine SocialRoutine(std::string appLink, std::string webPage);
    void KeyUp();
    void KeyDown();
    void KeyLeft();
    void KeyRight();
    void KeyNext();
    void KeySubmit();
    // The pad's road on the title: the begin button (or the menu, once shown) and the service buttons
    // beside it, left and right between the two; the focus frame shows where it is.
    void ShowFocus();
    void FocusOn(engine::SceneObject* target);
    bool StepFrom(Position direction);
    bool MenuShown() const;
    engine::SceneObject* HomeFirst() const;
    std::vector<engine::SceneObject*> ColumnShown() const;
    engine::SceneObject* Focused() const;
    engine::SceneObject* BeginHint() const;
    void SetGroup(engine::CanvasGroup* group, float alpha, bool interactive);

    bool mIsAppLeft = false;
    std::string chosen;
    engine::RoutineHandle titleFade;
    bool holdingPadFocus = false;
    bool inColumn = false;
    engine::Ref<engine::SceneObject> homeFocus;
};

}  // namespace game
