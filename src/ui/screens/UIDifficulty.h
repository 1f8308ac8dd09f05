// UIDifficulty: the difficulty chooser: Easy or Normal, saved at once; whoever opened it hears when it
// closes.
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace game {

class UIButtonSimple;

class UIDifficulty : public UITransition, public engine::SceneSingleton<UIDifficulty> {
public:
    using Callback = std::function<void()>;
    using UITransition::Activate;
    // Made from this template where a scene has no chooser of its own.
    static constexpr const char* kInstanceTemplate = "Prefabs/UI/DifficultyChooser";

    engine::Ref<UIButtonSimple> easyButton;
    engine::Ref<UIButtonSimple> normalButton;

    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    // Opens the chooser; the callback (the latest one given) runs once, when it closes.
    void Activate(Callback completedCallback);
    void ChooseEasy();
    void ChooseNormal();

private:
    void Choose(int difficulty);

    Callback onClosed;
};

}  // namespace game
