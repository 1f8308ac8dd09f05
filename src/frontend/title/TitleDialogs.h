// The title scene's small modal dialogs: the message box, the confirmation box (shared services others fill
// with their texts and callbacks), the quit and delete-all confirmations, the language choice, the
// star-rating panel and the plain panels that only close.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class UIButtonSimple;
class UIButtonSimpleRaw;

// The stored choice of language: the title applies it at every start, so a choice outlives the run.
struct TitleLanguage {
    static constexpr const char* kSettingKey = "LANGUAGE";
    // Sets and stores the language ("en-US", "de-DE", "fr-FR" or a name); false for an unknown one.
    static bool Choose(const std::string& code);
    // The stored language, applied; the current one stays when none (or an unknown one) is stored, or when
    // the command line chose one for this run.
    static void ApplyStored();
    static void KeepForThisRun() { chosenForRun = true; }
    // A new run without a language on the command line (tests).
    static void ForgetRunChoice() { chosenForRun = false; }

private:
    static inline bool chosenForRun = false;
};

class UITransitionTitleMessageDialog : public UITransition,
                                       public engine::SceneSingleton<UITransitionTitleMessageDialog> {
public:
    using Action = std::function<void()>;
    engine::Ref<engine::Text> MessageText;
    engine::Ref<UIButtonSimple> OkButton;

    void Awake() override;
    void OnDisable() override { ClearInstance(this); }
    using UITransition::Activate;
    void Activate(const std::string& message, Action OkHandler);
    void HandleOK();

private:
    Action OkHandlerRef;
};

class UITransitionTitleConfirmationDialog
    : public UITransition,
      public engine::SceneSingleton<UITransitionTitleConfirmationDialog> {
public:
    using Action = std::function<void()>;
    engine::Ref<engine::Text> MessageText;
    engine::Ref<UIButtonSimple> OkButton;
    engine::Ref<UIButtonSimple> CancelButton;

    void Awake() override;
    void OnDisable() override { ClearInstance(this); }
    void Activate() override;
    void Activate(const std::string& message, Action OkHandler, Action cancelHandler);
    void Deactivate() override;
    void TakeGamepadFocus() override;
    void LoseGamepadFocus() override;
    void HandleOK();
    void HandleCancel();

private:
    Action OkHandlerRef;
    Action cancelHandlerRef;
};

class UITransitionTitleConfirmQuit : public UITransition {
public:
    engine::Ref<UIButtonSimple> ConfirmButton;
    engine::Ref<UIButtonSimple> CancelButton;
    float quitDelay = 0.66f;

    void Awake() override;
    void HandleConfirm();
    void HandleCancel() { Deactivate(); }

private:
    engine::Routine QuitRoutine();
};

class UITransitionTitleDeleteAllDataConfirmation : public UITransition {
public:
    static constexpr const char* kTitleScene = "Start";
    engine::Ref<UIButtonSimple> ConfirmButton;
    engine::Ref<UIButtonSimple> CancelButton;

    void Awake() override;
    void HandleConfirm();
    void HandleCancel() { Deactivate(); }

private:
    static void ApplyFirstStartSettings();
};

class UITransitionTitleLanguageSelectDialog : public UITransition {
public:
    engine::Ref<UIButtonSimple> EnglishButton;
    engine::Ref<UIButtonSimple> GermanButton;
    engine::Ref<UIButtonSimple> FrenchButton;
    engine::Ref<UIButtonSimple> CancelButton;

    void Awake() override;
    void Choose(const char* log, const char* code);
};

class UITransitionTitleRating : public UITransition {
public:
    std::vector<engine::Ref<UIButtonSimple>> BackButtons;
    std::vector<engine::Ref<UIButtonSimpleRaw>> StarButtons;
    std::vector<engine::Ref<engine::Image>> StarImages;

    void Awake() override;
    void Activate() override;
    void Rated(int stars);

private:
    engine::Routine CloseAfter(float seconds);
};

// Panels no operation of the game opens; every button only closes them.
class UITransitionTitleAppStoreRating : public UITransition {
public:
    engine::Ref<UIButtonSimple> OKButton;
    engine::Ref<UIButtonSimple> CancelButton;
    void Awake() override;
};

class UITransitionTitleInfo : public UITransition {
public:
    engine::Ref<UIButtonSimple> BackButton;
    void Awake() override;
};

class UITransitionTitleAchievements : public UITransition {
public:
    engine::Ref<UIButtonSimple> BackButton;
    void Awake() override;
};

}  // namespace game
