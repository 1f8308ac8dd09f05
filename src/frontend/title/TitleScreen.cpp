// TitleScreen: the title's start, backdrop, begin routing and its buttons.
#include "frontend/title/TitleScreen.h"

#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/PlatformFlags.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/render/Camera.h"
#include "engine/services/Analytics.h"
#include "engine/services/DeviceInfo.h"
#include "engine/services/GameService.h"
#include "engine/services/NativeAlerts.h"
#include "engine/services/StoreLinks.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "frontend/UITransitionLevelLoad.h"
#include "frontend/UITransitionTitleMoviePlayer.h"
#include "frontend/title/StartSceneBackdrop.h"
#include "frontend/title/TitleDialogs.h"
#ifdef VQZ_DEVELOPER_BUILD
#include "engine/content/TemplateLoader.h"
#include "frontend/developer/UITransitionTitleCheats.h"
#endif
#include "frontend/title/UIDifficulty.h"
#include "frontend/title/UIPlayerProfile.h"
#include "frontend/title/UITransitionGooglePlayConnect.h"
#include "frontend/title/UITransitionPCMacSettings.h"
#include "frontend/title/UITransitionTitleSettings.h"
#include "frontend/title/UITransitionTitleiCloud.h"
#include "level/SessionSettings.h"
#include "save/ApplicationInfo.h"
#include "save/CharacterDefaults.h"
#include "save/GooglePlayCloudSaveControl.h"
#include "save/SaveControl.h"
#include "save/ZQAchievements.h"
#include "ui/input/ButtonNavigationHelper.h"
#include "ui/input/CurrentUIIndicator.h"
#include "ui/input/GamepadInputManagerMap.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/screens/UIButtonSimpleRaw.h"
#include "ui/screens/UITransition.h"

namespace game {

namespace {
// Runs the title scene from its first frame to the load of the next scene. Awake connects buttons,
// pad and cloud-save messages; Start picks the chapter whose backdrop and title text are shown and
// sets up the mobile or desktop buttons. HandleBegin then goes straight to ResumeGame on mobile,
// while on desktop it fades the title and opens the menu or the profile list. ResumeGame asks for
// a difficulty if none was chosen, and ActivateNextScene works out from the save which cutscene or
// map comes next. The session settings carry the chapter and the scene after a movie to the scene
// that is loaded, so they are set before ChangeScene is called.
constexpr const char* kPrologue = "CutScene-Ch1-Prologue";
constexpr const char* kRoseIntro = "CutScene-Ch1-1-RoseIntro";
constexpr const char* kDocIntro = "CutScene-Ch2-1-DocIntro";
constexpr const char* kWorldMapCh2 = "CutScene-Ch2-0-WorldMap";
constexpr const char* kFreezerBurn = "CutScene-Ch3-1-FreezerBurn";
// One map scene serves all the chapters; SessionSettings::currentChapter tells them apart and has
// to be set before this scene is loaded.
constexpr const char* kMap = "Map";

// Skips buttons that are not assigned, so a layout may leave out those it does not need.
template <typename F>
void Wire(const engine::Ref<UIButtonSimple>& button, TitleScreen* owner, F handler) {
    if (UIButtonSimple* b = button.get()) b->clickEvents.Add(owner, handler);
}
bool PadMode() {
    GamepadInputManagerMap* pad = GamepadInputManagerMap::storedInstance();
    return pad && pad->gamepadInputEnabled;
}
}  // namespace

void TitleScreen::Awake() {
    mIsAppLeft = false;
#ifdef VQZ_DEVELOPER_BUILD
    // The developer build brings its cheat screen and the button that opens it; the title scene itself is
    // the players'.
    if (!cheatButton)
        if (engine::SceneObject* tpl = engine::TemplateLoader::Load("Developer/TitleCheats"))
            if (engine::SceneObject* made = engine::Instantiate(tpl))
                if (engine::Transform* button = made->transform().Find("Button/Cheats"))
                    cheatButton = button->gameObject()->GetComponent<UIButtonSimple>();
#endif
    // Adopts a backdrop already placed in the scene, so that LoadBackdropForChapter can keep it
    // when its chapter fits and can remove it when it does not.
    if (!currentBackdrop) currentBackdrop = gameObject()->GetComponentInChildren<StartSceneBackdrop>(true);
    for (const auto& ref : startButtons)
        if (UIButtonSimpleRaw* b = ref.get()) b->clickEvents.Add(this, &TitleScreen::HandleBegin);
    Wire(infoButton, this, &TitleScreen::HandleInfo);
    Wire(pcCreditsButton, this, &TitleScreen::HandleInfo);
    Wire(settingsButton, this, &TitleScreen::HandleSettings);
    Wire(cloudButton, this, &TitleScreen::HandleiCloud);
    Wire(cloudCopyButton, this, &TitleScreen::HandleCloudCopy);
    Wire(movieButton, this, &TitleScreen::HandleMoviePlayer);
    Wire(pcMoviesButton, this, &TitleScreen::HandleMoviePlayer);
    Wire(achievementsButton, this, &TitleScreen::HandleAchievements);
    Wire(ratingButton, this, &TitleScreen::HandleRating);
    Wire(twitterButton, this, &TitleScreen::HandleTwitter);
    Wire(facebookButton, this, &TitleScreen::HandleFacebook);
#ifdef VQZ_DEVELOPER_BUILD
    Wire(cheatButton, this, &TitleScreen::HandleCheat);
#endif
    Wire(arButton, this, &TitleScreen::HandleAR);
    Wire(pcProfileButton, this, &TitleScreen::ShowPlayerProfiles);
    Wire(pcNewGameButton, this, &TitleScreen::ResumeGame);
    Wire(pcSettingsButton, this, &TitleScreen::HandlePCSettings);
    Wire(pcExitButton, this, &TitleScreen::HandleQuit);
    Wire(offscreenAndroidExitButton, this, &TitleScreen::HandleQuit);
    Wire(pcRecapButton, this, &TitleScreen::ShowRecap);
    Wire(recapButton, this, &TitleScreen::ShowRecap);
    Wire(previewButton, this, &TitleScreen::HandlePreview);
    Wire(pcPreviewButton, this, &TitleScreen::HandlePreview);
    Wire(retailDemoInfoButton, this, &TitleScreen::HandleRetailDemoInfoButton);
    Wire(paxDemoButton, this, &TitleScreen::HandlePaxDemo);
    Wire(googlePlayLoginButton, this, &TitleScreen::HandleLogin);
    // The cloud save speaks through the title's dialogs while the title is up.
    GooglePlayCloudSaveControl::showMessage = [](const std::string& text) {
        // The box is looked up at the time of each message and not captured, so the callback holds
        // no pointer into this scene. Without a box the message is dropped.
        if (auto* box = UITransitionTitleMessageDialog::instance()) box->Activate(text, nullptr);
    };
    GooglePlayCloudSaveControl::askConfirmation = [](const std::string& text, std::function<void()> ok,
                                                     std::function<void()> cancel) {
        // If there is no dialog to ask with, the question is answered as cancelled, so the caller
        // still gets a reply and nothing goes ahead unconfirmed.
        if (auto* confirm = UITransitionTitleConfirmationDialog::instance())
            confirm->Activate(text, std::move(ok), std::move(cancel));
        else if (cancel)
            cancel();
    };
    // On the begin screen the pad's submit acts like a start button. HandleBegin removes this
    // handler after its first run.
    if (GamepadInputManagerMap* pad = GamepadInputManagerMap::instance())
        pad->submitEvent.Add(this, &TitleScreen::HandleBegin);
    if (SessionSettings* settings = SessionSettings::instance()) {
        // The demo button's state in the scene decides the mode: shown means a demo build, present
        // but hidden means a normal one. With no such button both flags keep their values. The
        // session and the achievements each have their own flag, and the two are set together.
        if (UIButtonSimple* pax = paxDemoButton.get(); pax && pax->gameObject()->activeInHierarchy()) {
            engine::Log::Info("Pax Demo session setting enabled");
            settings->demoBuild = true;
            ZQAchievements::demoBuild = true;
        } else if (pax) {
            settings->demoBuild = false;
            ZQAchievements::demoBuild = false;
        }
    }
#ifndef VQZ_DEVELOPER_BUILD
    // A player's build has no cheat screen.
    if (UIButtonSimple* cheat = cheatButton.get()) cheat->gameObject()->SetActive(false);
#endif
}

// Takes back all pad handlers, so the pad no longer calls a title that is disabled. HandleBegin is
// removed separately because LoseGamepadFocus covers only the menu's handlers.
void TitleScreen::OnDisable() {
    ClearInstance(this);
    LoseGamepadFocus();
    if (GamepadInputManagerMap* pad = GamepadInputManagerMap::storedInstance())
        pad->submitEvent.Remove(this, &TitleScreen::HandleBegin);
}

// Visibility and input are set apart from each other, so a group can be visible and still take no
// clicks. The desktop menu starts that way.
void TitleScreen::SetGroup(engine::CanvasGroup* group, float alpha, bool interactive) {
    if (!group) return;
    group->alpha = alpha;
    group->interactable = interactive;
    group->blocksRaycasts = interactive;
}

void TitleScreen::Start() {
    // The player's choice of language (kept by the language dialog) holds at every visit of the title.
    TitleLanguage::ApplyStored();
    Chapter chapter = Chapter::Chapter1;
    // Mobile shows the furthest chapter the save has unlocked; desktop shows the chapter stored
    // for the start scene. Without a save, mobile shows chapter 1.
    if (engine::PlatformFlags::isMobilePlatform()) {
        if (SaveControl* save = SaveControl::instance()) chapter = save->GetFurthestChapterUnlocked();
    } else {
        chapter = SaveControl::GetStartSceneChapter();
    }
    LoadBackdropForChapter(chapter);
    ShowTitleTextForChapter(chapter);
    if (UITransition* slide = slideTransition.get()) slide->Activate();
    // Hides all the optional buttons first. Mobile then shows those that the save allows just
    // below, while desktop waits until ShowPCMacButtons.
    for (auto* ref : {&previewButton, &pcPreviewButton, &pcRecapButton, &recapButton, &retailDemoInfoButton})
        if (UIButtonSimple* b = ref->get()) b->gameObject()->SetActive(false);
    if (engine::PlatformFlags::isMobilePlatform()) {
        SaveControl* save = SaveControl::instance();
        if (UIButtonSimple* b = previewButton.get())
            b->gameObject()->SetActive(save && save->GetShouldShowPreviewButton());
        if (UIButtonSimple* b = recapButton.get())
            b->gameObject()->SetActive(save && save->GetShouldShowRecapCh3Button());
        SetGroup(mobileButtonGroup.get(), 1.0f, true);
        SetGroup(pcMacButtonGroup.get(), 0.0f, false);
        SessionSettings* settings = SessionSettings::instance();
        if (UIButtonSimple* b = arButton.get())
            b->gameObject()->SetActive(settings && settings->isARSupported());
    } else {
        // On desktop the menu group is opaque but takes no input yet; ShowPCMacButtons turns input
        // on once the player has begun.
        SetGroup(mobileButtonGroup.get(), 0.0f, false);
        SetGroup(pcMacButtonGroup.get(), 1.0f, false);
        if (engine::CanvasGroup* g = pcMacButtonGroup.get()) g->alpha = 1.0f;
    }
    if (engine::Text* beta = betaText.get()) beta->gameObject()->SetActive(false);
}

// Stores the chapter for the start scene even when the right backdrop is already up, and swaps the
// backdrop only when the chapter differs.
void TitleScreen::LoadBackdropForChapter(Chapter chapter) {
    SaveControl::SetStartSceneChapter(chapter);
    if (StartSceneBackdrop* current = currentBackdrop.get(); current && current->chapter == chapter) return;
    // Episode1 is also the fallback for a chapter outside 1 to 4. Chapter3, for example, gives
    // kBackdropFolder followed by "Episode3".
    std::string path = std::string(kBackdropFolder) + "Episode1";
    if (chapter == Chapter::Chapter2) path = std::string(kBackdropFolder) + "Episode2";
    if (chapter == Chapter::Chapter3) path = std::string(kBackdropFolder) + "Episode3";
    if (chapter == Chapter::Chapter4) path = std::string(kBackdropFolder) + "Episode4";
    if (StartSceneBackdrop* current = currentBackdrop.get()) engine::Destroy(current->gameObject());
    // Cleared before loading, so a failed load leaves no reference to the removed backdrop and the
    // next call tries again.
    currentBackdrop = nullptr;
    engine::SceneObject* tpl = engine::TemplateLoader::Load(path);
    if (!tpl) {
        engine::Log::Error("Loading backdrop, couldn't find resource at : {}", path);
        return;
    }
    engine::SceneObject* made = engine::Instantiate(tpl, backdropRoot.get());
    if (!made) return;
    // Makes the backdrop the first child of backdropRoot, ahead of its siblings in the order.
    made->transform().SetSiblingIndex(0);
    currentBackdrop = made->GetComponent<StartSceneBackdrop>();
}

// Turns on the text of the given chapter and turns off the other three. A chapter outside 1 to 4
// shows none of them, whereas the backdrop falls back to Episode1.
void TitleScreen::ShowTitleTextForChapter(Chapter chapter) {
    const std::pair<engine::Ref<engine::SceneObject>*, Chapter> texts[] = {{&textCh1, Chapter::Chapter1},
                                                                           {&textCh2, Chapter::Chapter2},
                                                                           {&textCh3, Chapter::Chapter3},
                                                                           {&textCh4, Chapter::Chapter4}};
    for (const auto& [text, ch] : texts)
        if (engine::SceneObject* o = text->get()) o->SetActive(ch == chapter);
}

// Reached from the start buttons and from the pad's submit. The pad handler is removed afterwards,
// so later submits go to whatever has the pad next and do not begin the game again.
void TitleScreen::HandleBegin() {
    if (engine::PlatformFlags::isMobilePlatform())
        ResumeGame();
    else
        HandleBeginPCMac();
    if (GamepadInputManagerMap* pad = GamepadInputManagerMap::storedInstance())
        pad->submitEvent.Remove(this, &TitleScreen::HandleBegin);
}

// Called directly on mobile and by the new-game button on desktop. It goes on at once if the save
// already holds a chosen difficulty; otherwise the next scene waits for the dialog.
void TitleScreen::ResumeGame() {
    engine::Log::Info("Resume Game");
    SaveControl* save = SaveControl::instance();
    if (!save) return;
    save->SetupDefaultCharacterStatsIfNecessary();
    if (save->GetPlayerHasSelectedDifficulty()) {
        ActivateNextScene();
        return;
    }
    UIDifficulty* dialog = UIDifficulty::instance();
    if (!dialog) {
        // Without the dialog the game goes on at the difficulty the save holds.
        ActivateNextScene();
        return;
    }
    // The title lets go of the pad and the menu before the dialog opens, so a press meant for the
    // dialog does not also move or click the menu beneath it.
    LoseGamepadFocus();
    HidePCMacButtons();
    engine::Ref<TitleScreen> self(this);
    dialog->Activate(engine::Localization::Get("Start/Settings/SelectDifficultyTitle"), [self] {
        // The save is fetched again when the player answers, and the choice is written before the
        // scene changes, so the question does not return at the next start. The title is reached
        // through a Ref because it may be gone by then.
        SaveControl* s = SaveControl::instance();
        if (s) {
            s->SetPlayerHasSelectedDifficulty(true);
            s->Save();
        }
        if (TitleScreen* title = self.get()) title->ActivateNextScene();
    });
}

// Tests the latest chapter first, because a player who has finished chapter 2 has normally
// finished chapter 1 too and would match the earlier test. Each test needs the previous story done
// and the next chapter available. With stories 1 to 3 done but chapter 4 not available, the first
// test fails and the second one picks chapter 3 again.
void TitleScreen::ActivateNextScene() {
    SaveControl* save = SaveControl::instance();
    SessionSettings* settings = SessionSettings::instance();
    if (!save || !settings) return;
    const auto done = [&](Chapter c) { return save->GetChapterCompletedStory(c); };
    const auto available = [&](Chapter c) { return save->GetChapterAvailable(c); };
    const auto played = [&](const char* scene) { return save->GetHasPlayedCutscene(scene); };
    std::string scene;
    if (done(Chapter::Chapter3) && available(Chapter::Chapter4)) {
        settings->currentChapter = Chapter::Chapter4;
        scene = kMap;
    } else if (done(Chapter::Chapter2) && available(Chapter::Chapter3)) {
        settings->currentChapter = Chapter::Chapter3;
        // The flag in the save makes this reset of Seven happen once. Without it, each start from
        // the title would reset the character during chapter 3.
        if (!save->GetBool("HAS_RESET_SEVEN_FOR_EPISODE3_v2")) {
            CharacterDefaults::SetupDefaultCharacterStats(*save, PlayerType::Seven, true);
            save->SetBool("HAS_RESET_SEVEN_FOR_EPISODE3_v2", true);
        }
        // The cutscene plays only if it was not played before and this is not a demo build;
        // otherwise the map comes at once.
        scene = played(kFreezerBurn) || settings->demoBuild ? kMap : kFreezerBurn;
    } else if (done(Chapter::Chapter1) && available(Chapter::Chapter2)) {
        settings->currentChapter = Chapter::Chapter2;
        if (save->GetHasShownChapter2Prologue()) {
            if (played(kDocIntro)) {
                scene = kMap;
            } else {
                // The movie scene takes its next scene from the session settings, so the map is
                // named here before the cutscene is chosen.
                settings->sceneToLoadAfterMovie = kMap;
                scene = kDocIntro;
            }
        } else {
            // Taken while the save says that the chapter 2 prologue has not been shown. Doc's
            // intro is marked as unplayed so that it is due again after the world map, and Doc
            // gets default stats for the chapter.
            save->SetHasPlayedCutscene(kDocIntro, false);
            CharacterDefaults::SetupDefaultCharacterStats(*save, PlayerType::Doc, true);
            save->SetBool("HAS_RESET_DOC_FOR_EPISODE2", true);
            // A demonstration build has no world-map cutscene; the map takes the player on.
            scene = settings->demoBuild ? kMap : kWorldMapCh2;
        }
    } else {
        // Chapter 1, also when its story is done but chapter 2 is not open: the map lets the player go on
        // rather than leaving the begin button without an answer.
        settings->currentChapter = Chapter::Chapter1;
        // The chapter 1 chain in order: the map if Rose's intro was seen, Rose's intro if only the
        // prologue was seen, and the prologue for a new player. A new save thus gets the prologue,
        // with Rose's intro stored as the scene to follow.
        if (done(Chapter::Chapter1) || played(kRoseIntro) || settings->demoBuild) {
            scene = kMap;
        } else if (played(kPrologue)) {
            scene = kRoseIntro;
        } else if (settings->playedPrologueAfterSplash) {
            settings->playedPrologueAfterSplash = false;
            save->SetHasPlayedCutscene(kPrologue, true);
            scene = kRoseIntro;
        } else {
            settings->sceneToLoadAfterMovie = kRoseIntro;
            scene = kPrologue;
        }
    }
    // A story cutscene this build has no scene for counts as watched and the story goes on: the loader sends
    // a missing scene back to this title, which would choose the same cutscene again and never reach the map.
    if (scene.starts_with("CutScene-") && !engine::World::SceneExists(scene)) {
        engine::Log::Warning("TitleScreen: there is no cutscene '{}' yet; going on as if it was watched",
                             scene);
        save->SetHasPlayedCutscene(scene, true);
        // Uses the follow-up scene stored for the movie, or the map if there is none. If the
        // prologue is missing, for example, Rose's intro is loaded. The stored name is then
        // cleared, since no movie is left to use it.
        scene = settings->sceneToLoadAfterMovie.empty() ? std::string(kMap) : settings->sceneToLoadAfterMovie;
        settings->sceneToLoadAfterMovie.clear();
    }
    ChangeScene(scene);
}

// Keeps the name in chosen even when there is no loader to act on it.
void TitleScreen::ChangeScene(const std::string& scene) {
    chosen = scene;
    if (UITransitionLevelLoad* loader = UITransitionLevelLoad::instance()) loader->Activate(scene, false);
}

// Disabling the buttons stops further clicks, but the pad and the named operation do not pass
// through them. The flag covers those, so the begin routine starts once.
void TitleScreen::HandleBeginPCMac() {
    for (const auto& ref : startButtons)
        if (UIButtonSimpleRaw* b = ref.get()) b->interactable = false;
    if (isAlreadyBeginning) return;
    isAlreadyBeginning = true;
    StartRoutine(HandleBeginPCMacRoutine(), "HandleBeginPCMacRoutine");
}

engine::Routine TitleScreen::HandleBeginPCMacRoutine() {
    // The fade takes 0.33 seconds and the wait 0.75, so the title group has been invisible for
    // about 0.42 seconds when the start buttons are removed.
    FadeTitleGroupTo(0.0f, 0.33f);
    co_await engine::WaitSeconds{0.75f};
    // The begin banner has done its work: the menu and the profile list take its place on the screen.
    for (const auto& ref : startButtons)
        if (UIButtonSimpleRaw* b = ref.get()) b->gameObject()->SetActive(false);
    SessionSettings* settings = SessionSettings::instance();
    // With a profile already selected in this session the menu opens directly; otherwise the
    // player has to pick one in the profile list first.
    if (settings && settings->playerProfileIsSelected) {
        ShowPCMacButtons();
    } else if (UIPlayerProfile* profiles = UIPlayerProfile::instance()) {
        profiles->Activate(false, 0.0f);
    }
    co_await engine::WaitSeconds{5.0f};
    co_await engine::NextFrame{};
}

// Opens the desktop menu. The preview and recap buttons are checked against the save at each
// opening, because another profile may have been selected since the last one.
void TitleScreen::ShowPCMacButtons() {
    SaveControl* save = SaveControl::instance();
    if (UIButtonSimple* b = pcPreviewButton.get())
        b->gameObject()->SetActive(save && save->GetShouldShowPreviewButton());
    if (UIButtonSimple* b = pcRecapButton.get())
        b->gameObject()->SetActive(save && save->GetShouldShowRecapCh3Button());
    if (UITransition* t = pcMacButtonTransition.get()) t->Activate();
    if (engine::CanvasGroup* g = pcMacButtonGroup.get()) {
        g->interactable = true;
        g->blocksRaycasts = true;
    }
    TakeGamepadFocus();
    // With the pad in use, the indicator starts on the new-game button, the same one from which
    // TakeGamepadFocus starts the navigation. The two must agree, or the first move would start
    // from a button other than the marked one.
    if (PadMode())
        if (CurrentUIIndicator* indicator = currentUIIndicator.get(); indicator && pcNewGameButton)
            indicator->MoveTo(pcNewGameButton->gameObject());
}

// The counterpart of ShowPCMacButtons: closes the menu if it is open, blocks its clicks and gives
// up the pad. It can be called when the menu is already hidden.
void TitleScreen::HidePCMacButtons() {
    if (UITransition* t = pcMacButtonTransition.get(); t && t->isActivated()) t->Deactivate();
    if (engine::CanvasGroup* g = pcMacButtonGroup.get()) {
        g->interactable = false;
        g->blocksRaycasts = false;
    }
    LoseGamepadFocus();
}

void TitleScreen::ShowPlayerProfiles() {
    // The menu has to let go of the pad before the profile list opens, or both would answer the
    // same press.
    HidePCMacButtons();
    if (UIPlayerProfile* profiles = UIPlayerProfile::instance()) profiles->Activate(true, 0.5f);
}

// Removes its handlers before adding them, so repeated calls do not make one press move two
// buttons. Stick and d-pad share the same handlers.
void TitleScreen::TakeGamepadFocus() {
    LoseGamepadFocus();
    if (GamepadInputManagerMap* pad = GamepadInputManagerMap::instance()) {
        pad->upEvent.Add(this, &TitleScreen::KeyUp);
        pad->dPadUpEvent.Add(this, &TitleScreen::KeyUp);
        pad->downEvent.Add(this, &TitleScreen::KeyDown);
        pad->dPadDownEvent.Add(this, &TitleScreen::KeyDown);
        pad->submitEvent.Add(this, &TitleScreen::KeySubmit);
    }
    // Navigation starts again at the new-game button each time the menu takes the pad, wherever it
    // stood before.
    if (UIButtonSimple* b = pcNewGameButton.get())
        currentButtonNavHelper = b->gameObject()->GetComponent<ButtonNavigationHelper>();
}

void TitleScreen::LoseGamepadFocus() {
    if (GamepadInputManagerMap* pad = GamepadInputManagerMap::storedInstance()) {
        pad->upEvent.Remove(this, &TitleScreen::KeyUp);
        pad->dPadUpEvent.Remove(this, &TitleScreen::KeyUp);
        pad->downEvent.Remove(this, &TitleScreen::KeyDown);
        pad->dPadDownEvent.Remove(this, &TitleScreen::KeyDown);
        pad->submitEvent.Remove(this, &TitleScreen::KeySubmit);
    }
}

// Moves one step along the neighbours held by the current button's ButtonNavigationHelper. With no
// neighbour above, the position stays. Helper and indicator move together, so the marked button is
// the one that submit clicks.
void TitleScreen::KeyUp() {
    engine::Log::Info("up");
    ButtonNavigationHelper* nav = currentButtonNavHelper.get();
    engine::SceneObject* next = nav ? nav->GetButton(Position::TOP_CENTRE) : nullptr;
    if (!next) return;
    currentButtonNavHelper = next->GetComponent<ButtonNavigationHelper>();
    if (CurrentUIIndicator* indicator = currentUIIndicator.get()) indicator->MoveTo(next);
}

// The same step as KeyUp, towards the neighbour below.
void TitleScreen::KeyDown() {
    engine::Log::Info("down");
    ButtonNavigationHelper* nav = currentButtonNavHelper.get();
    engine::SceneObject* next = nav ? nav->GetButton(Position::BOTTOM_CENTRE) : nullptr;
    if (!next) return;
    currentButtonNavHelper = next->GetComponent<ButtonNavigationHelper>();
    if (CurrentUIIndicator* indicator = currentUIIndicator.get()) indicator->MoveTo(next);
}

// Clicks whatever the indicator is on, so the pad runs the same handlers as a mouse click.
void TitleScreen::KeySubmit() {
    if (CurrentUIIndicator* indicator = currentUIIndicator.get()) indicator->Click();
}

// Stops a fade that is still running, or two routines would write the same alpha in each frame.
// The new fade starts from the alpha reached so far, so there is no jump.
void TitleScreen::FadeTitleGroupTo(float newAlpha, float interval) {
    if (titleFade.IsRunning()) StopRoutine(titleFade);
    titleFade = StartRoutine(FadeTitleGroupRoutine(newAlpha, interval), "FadeTitleGroupTo");
}

engine::Routine TitleScreen::FadeTitleGroupRoutine(float newAlpha, float interval) {
    engine::CanvasGroup* group = titleGroup.get();
    if (!group) co_return;
    const float from = group->alpha;
    float t = 0.0f;
    while (t < 1.0f) {
        // t runs from 0 to 1 by the share of the interval each frame took: with 0.033 second
        // frames and an interval of 0.33 it grows by 0.1, so the fade takes about ten frames. An
        // interval of zero or less goes straight to the end and avoids a division by zero.
        t = interval > 0.0f ? std::min(1.0f, t + static_cast<float>(engine::Time::deltaTime()) / interval)
                            : 1.0f;
        // The group is fetched again in each round because it may disappear while the routine
        // waits for the next frame.
        if (engine::CanvasGroup* g = titleGroup.get()) g->alpha = from + (newAlpha - from) * t;
        if (t < 1.0f) co_await engine::NextFrame{};
    }
}

// Chapter 2 stands for all later ones here. It has to be both unlocked in the save and available;
// without a save the answer is false.
bool TitleScreen::HasUnlockedMultipleChapters() const {
    SaveControl* save = SaveControl::instance();
    return save && save->GetChapterUnlocked(Chapter::Chapter2) &&
           save->GetChapterAvailable(Chapter::Chapter2);
}

void TitleScreen::HandleInfo() {
    SessionSettings* settings = SessionSettings::instance();
    // Sets where the credits lead afterwards: to the demo's own start scene in a demo build,
    // otherwise back to the title. This has to be in place before the credits scene is loaded.
    if (settings)
        settings->sceneToLoadAfterMovie = settings->demoBuild ? settings->demoBuildStartScene : "Start";
    ChangeScene(creditsScene);
    engine::Analytics::Send("titleCredits");
}

void TitleScreen::HandlePreview() {
    // The preview is a movie scene too, so the title is named as the scene to return to.
    if (SessionSettings* settings = SessionSettings::instance()) settings->sceneToLoadAfterMovie = "Start";
    ChangeScene(previewScene);
    engine::Analytics::Send("titlePreview", {{"movie", previewScene}});
}

void TitleScreen::ShowRecap() {
    if (SessionSettings* settings = SessionSettings::instance()) settings->sceneToLoadAfterMovie = "Start";
    ChangeScene(recapScene);
}

void TitleScreen::HandleSettings() {
    if (UITransitionTitleSettings* settings = UITransitionTitleSettings::instance()) settings->Activate();
}
void TitleScreen::HandlePCSettings() {
    UITransitionPCMacSettings* settings = UITransitionPCMacSettings::instance();
    // Returns before the pad is given up. If the order were reversed and the screen missing, no
    // one would be left to answer the pad.
    if (!settings) return;
    LoseGamepadFocus();
    settings->Activate();
}

// As with the desktop settings, the pad is released only once there is a player to open.
void TitleScreen::HandleMoviePlayer() {
    UITransitionTitleMoviePlayer* player = UITransitionTitleMoviePlayer::instance();
    if (!player) return;
    LoseGamepadFocus();
    player->Activate();
}

void TitleScreen::HandleQuit() {
    if (UITransition* quit = quitConfirmTransition.get()) quit->Activate();
}

// Takes one of three ways: a signed-in account opens the cloud save screen, an online device is
// offered the login, and an offline one gets a message. The login offer has no cancel callback, so
// declining only closes the box.
void TitleScreen::HandleiCloud() {
    engine::GameService& service = engine::GameService::Current();
    if (service.LastSignedInAccount()) {
        if (GooglePlayCloudSaveControl* cloud = GooglePlayCloudSaveControl::instance())
            cloud->ShowDefaultSaveUI();
    } else if (engine::DeviceInfo::Current().IsOnline()) {
        if (auto* confirm = UITransitionTitleConfirmationDialog::instance())
            confirm->Activate(
                engine::Localization::Get("Start/GooglePlay/CloudSaveNotConnected"),
                [] {
                    // The title is looked up when the player accepts, so the callback needs no
                    // pointer to a title that may have gone.
                    if (TitleScreen* title = TitleScreen::instance()) title->HandleLogin();
                },
                nullptr);
    } else if (auto* box = UITransitionTitleMessageDialog::instance()) {
        box->Activate(engine::Localization::Get("Start/GooglePlay/NoConnectionAvailable"), nullptr);
    }
}

// The same three ways as HandleiCloud, with the achievements screen for a signed-in account.
void TitleScreen::HandleAchievements() {
    engine::GameService& service = engine::GameService::Current();
    if (service.LastSignedInAccount()) {
        if (ZQAchievements* registry = ZQAchievements::instance()) registry->ShowAndroidAchievementsScreen();
    } else if (engine::DeviceInfo::Current().IsOnline()) {
        if (auto* confirm = UITransitionTitleConfirmationDialog::instance())
            confirm->Activate(
                engine::Localization::Get("Start/GooglePlay/CloudSaveNotConnected"),
                [] {
                    if (TitleScreen* title = TitleScreen::instance()) title->HandleLogin();
                },
                nullptr);
    } else if (auto* box = UITransitionTitleMessageDialog::instance()) {
        box->Activate(engine::Localization::Get("Start/GooglePlay/NoConnectionAvailable"), nullptr);
    }
}

void TitleScreen::HandleLogin() {
    engine::Log::Info("click Login");
    if (UITransitionGooglePlayConnect* connect = UITransitionGooglePlayConnect::instance())
        connect->Activate();
}

void TitleScreen::HandleRating() {
    engine::NativeAlerts::Current().Show(
        engine::Localization::Get("UI/RateGameTitle"), engine::Localization::Get("UI/RateGameMessage"),
        {{engine::Localization::Get("Common/Cancel"), [] {}},
         {engine::Localization::Get("UI/RateGameYes"), [] {
              // The game counts as rated as soon as the player agrees, before the store page
              // opens; whether a rating is then given is not checked. Cancel records nothing, so
              // the player can be asked again.
              if (SaveControl* save = SaveControl::instance()) save->RecordRatedGame();
              engine::Analytics::Send("titleRateAndroid",
                                      {{"rated", "true"}, {"version", ApplicationInfo::version}});
              engine::StoreLinks::Current().OpenStorePage();
          }}});
}

void TitleScreen::HandleAR() {
    SessionSettings* settings = SessionSettings::instance();
    if (!settings || !settings->isARSupported()) {
        engine::Log::Warning("Clicked AR Button, but AR is not supported.");
        return;
    }
    UITransitionLevelLoad* loader = UITransitionLevelLoad::instance();
    // A load in progress has already been given its chapter, so the session settings are left
    // alone until it is over.
    if (loader && loader->isLoadingLevel()) return;
    settings->currentChapter = Chapter::AR;
    // Turns demo mode off, since it may still be set from the demo button or from Awake.
    settings->demoBuild = false;
    ChangeScene(kMap);
}

// Opens the map as a demo. The loading check comes before the settings are touched, as in
// HandleAR; a missing loader does not stop the settings from being changed.
void TitleScreen::HandlePaxDemo() {
    UITransitionLevelLoad* loader = UITransitionLevelLoad::instance();
    SessionSettings* settings = SessionSettings::instance();
    if (!settings || (loader && loader->isLoadingLevel())) return;
    settings->currentChapter = Chapter::DemoEp3Preview;
    settings->demoBuild = true;
    ChangeScene(kMap);
}

// Starts the retail demo chapter with demo mode off. The first time it goes through Rose's intro,
// with the map named as the scene to follow; once the save has the intro as played, it goes
// directly to the map.
void TitleScreen::HandleiOSRetailDemo() {
    UITransitionLevelLoad* loader = UITransitionLevelLoad::instance();
    SessionSettings* settings = SessionSettings::instance();
    SaveControl* save = SaveControl::instance();
    if (!settings || !save || (loader && loader->isLoadingLevel())) return;
    settings->currentChapter = Chapter::iOSRetailDemo;
    settings->demoBuild = false;
    if (save->GetHasPlayedCutscene(kRoseIntro)) {
        ChangeScene(kMap);
    } else {
        settings->sceneToLoadAfterMovie = kMap;
        ChangeScene(kRoseIntro);
    }
}

void TitleScreen::HandleRetailDemoInfoButton() {
    engine::Log::Info("Retail demo button only works on iOS currently.");
}

// The studio's social pages are per-application settings this build does not have.
void TitleScreen::HandleTwitter() {
    engine::Log::Info("TitleScreen: no social page is configured");
}
void TitleScreen::HandleFacebook() {
    engine::Log::Info("TitleScreen: no social page is configured");
}

void TitleScreen::HandleCloudCopy() {
    if (UITransitionTitleiCloud* screen = UITransitionTitleiCloud::instance()) screen->Activate();
}

// Tries the app link first and gives it one second. If mIsAppLeft is set by then, the web page is
// not opened and the flag is cleared for the next use; otherwise the page opens instead. The
// strings are taken by value because the routine outlives the call that started it.
engine::Routine TitleScreen::SocialRoutine(std::string appLink, std::string webPage) {
    engine::StoreLinks::Current().OpenURL(appLink);
    co_await engine::WaitSeconds{1.0f};
    if (mIsAppLeft)
        mIsAppLeft = false;
    else
        engine::StoreLinks::Current().OpenURL(webPage);
}

void TitleScreen::HandleCheat() {
#ifdef VQZ_DEVELOPER_BUILD
    if (UITransitionTitleCheats* cheats = UITransitionTitleCheats::instance()) cheats->Activate();
#else
    engine::Log::Info("TitleScreen: the cheat screen is not part of this build");
#endif
}

// Objects may be kept hidden in the scene and still appear at run time. Empty entries in the list
// are skipped.
void UITitleScreen::Awake() {
    for (const auto& ref : objects)
        if (engine::SceneObject* o = ref.get()) o->SetActive(true);
}

VQZ_COMPONENT(StartSceneBackdrop, engine::Component) {
    VQZ_FIELDS(r, chapter);
}

VQZ_COMPONENT(UITitleScreen, engine::Component) {
    VQZ_FIELDS(r, objects, uiCamera);
}

VQZ_COMPONENT(TitleScreen, engine::Component) {
    VQZ_FIELDS(r, startButtons, backdropRoot, currentBackdrop, titleGroup, slideTransition, textCh1, textCh2,
               textCh3, textCh4, betaText, mobileButtonGroup, pcMacButtonGroup, pcMacButtonTransition);
    VQZ_FIELDS(r, infoButton, settingsButton, cloudButton, movieButton, ratingButton, achievementsButton,
               twitterButton, facebookButton, arButton, googlePlayLoginButton, offscreenAndroidExitButton,
               previewButton, recapButton, retailDemoInfoButton, cheatButton, paxDemoButton, cloudCopyButton);
    VQZ_FIELDS(r, pcNewGameButton, pcProfileButton, pcSettingsButton, pcMoviesButton, pcCreditsButton,
               pcPreviewButton, pcRecapButton, pcExitButton, quitConfirmTransition, creditsScene,
               previewScene, recapScene, currentUIIndicator);
    // A way to begin by name, beside the start buttons and the pad. It leads to the same method,
    // so the check against beginning twice on desktop covers it too.
    r.Operation("HandleBegin", &TitleScreen::HandleBegin);
}

}  // namespace game
