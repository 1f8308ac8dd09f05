// UIDifficulty: opening the chooser, saving the choice and calling back.
#include "ui/screens/UIDifficulty.h"

#include "engine/content/Reflection.h"
#include "save/SaveControl.h"
#include "ui/screens/UIButtonSimple.h"

namespace game {

void UIDifficulty::Awake() {
    UITransition::Awake();
    if (UIButtonSimple* easy = easyButton.get()) easy->clickEvents.Add(this, &UIDifficulty::ChooseEasy);
    if (UIButtonSimple* normal = normalButton.get())
        normal->clickEvents.Add(this, &UIDifficulty::ChooseNormal);
}

void UIDifficulty::Activate(Callback completedCallback) {
    onClosed = std::move(completedCallback);
    UITransition::Activate();
}

void UIDifficulty::ChooseEasy() {
    Choose(static_cast<int>(SaveControl::Difficulty::Easy));
}

void UIDifficulty::ChooseNormal() {
    Choose(static_cast<int>(SaveControl::Difficulty::Normal));
}

void UIDifficulty::Choose(int difficulty) {
    if (!isActivated()) return;
    if (SaveControl* save = SaveControl::instance())
        save->SetDifficulty(static_cast<SaveControl::Difficulty>(difficulty));
    Deactivate();
    Callback callback = std::move(onClosed);
    onClosed = nullptr;
    if (callback) callback();
}

VQZ_COMPONENT(UIDifficulty, UITransition) {
    VQZ_FIELDS(r, easyButton, normalButton);
    r.Operation("ChooseEasy", &UIDifficulty::ChooseEasy);
    r.Operation("ChooseNormal", &UIDifficulty::ChooseNormal);
}

}  // namespace game
