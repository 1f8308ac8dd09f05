// UIInfo: building the health bar and the info text of an avatar under the HUD's widget parent.
#include "hud/UIInfo.h"

#include "avatars/Character.h"
#include "avatars/HealthBarDisplay.h"
#include "board/triggers/TriggerPool.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/render/TextMesh.h"
#include "hud/TriggerUILockToObject.h"
#include "hud/UICharacterInfoText.h"
#include "hud/UIHealthBar.h"
#include "hud/UILockToWorldTransform.h"

namespace game {

// Builds per-character widgets as children of this object and runs timed objective labels over
// board objects. The two Create methods hang a widget on the avatar's health bar anchor and tie it
// to the character's state. Labels take another path: ShowPrimaryObjectiveUI starts a routine that
// waits, takes a label from a pool made on first need, shows it and puts it away. The list of
// shown labels is shared between these routines and DeactivatePrimaryObjectiveUI, which can clear
// them early.
UIHealthBar* UIInfo::CreateHealthBar(Character* character) {
    engine::SceneObject* anchor = character ? character->uiHealthBarPosition.get() : nullptr;
    if (!anchor) return nullptr;
    engine::SceneObject* object = engine::SceneObject::Create("UIHealthBar", gameObject());
    auto* bar = object->AddComponent<UIHealthBar>();
    object->AddComponent<HealthBarDisplay>()->Build(bar);
    bar->Init(character->characterStateControl.get(), anchor);
    ++made;
    return bar;
}

UICharacterInfoText* UIInfo::CreateTextInfo(Character* character) {
    engine::SceneObject* anchor = character ? character->uiHealthBarPosition.get() : nullptr;
    if (!anchor) return nullptr;
    engine::SceneObject* info = engine::SceneObject::Create("UICharacterInfoText", gameObject());
    // Raised a quarter unit above the anchor that the health bar also uses, which keeps the two
    // apart.
    info->AddComponent<UILockToWorldTransform>()->Init(anchor, engine::Vec3(0, 0.25f, 0));
    auto* widget = info->AddComponent<UICharacterInfoText>();
    engine::SceneObject* label = engine::SceneObject::Create("Text", info);
    auto* mesh = label->AddComponent<engine::TextMesh>();
    mesh->characterSize = 0.05f;
    widget->text = mesh;
    widget->Init(character->characterStateControl.get());
    ++made;
    return widget;
}

TriggerPool* UIInfo::LabelPool() {
    if (!primaryObjectiveUIPool) {
        engine::SceneObject* holder = engine::SceneObject::Create("PrimaryObjectiveUIPool", gameObject());
        // The holder stays inactive until the pool has its instance count and template, and is
        // switched on only when set up.
        holder->SetActive(false);
        auto* pool = holder->AddComponent<TriggerPool>();
        pool->initialInstanceCount = 0;
        pool->Init(kPrimaryObjectiveLabel);
        holder->SetActive(true);
        primaryObjectiveUIPool = pool;
    }
    return primaryObjectiveUIPool.get();
}

void UIInfo::ShowPrimaryObjectiveUI(engine::SceneObject* target, float delay, engine::Vec3 offset,
                                    const std::string& overrideMessage) {
    StartRoutine(
        PrimaryObjectiveLabel(engine::Ref<engine::SceneObject>(target), delay, offset, overrideMessage),
        "PrimaryObjectiveLabel");
}

// Target and message are taken by value because the routine outlives the call that started it;
// references to the caller's arguments could dangle after the first wait. With a delay of 2, the
// label appears at 2 seconds and goes at 5.
engine::Routine UIInfo::PrimaryObjectiveLabel(engine::Ref<engine::SceneObject> target, float delay,
                                              engine::Vec3 offset, std::string message) {
    co_await engine::WaitSeconds{delay};
    // Read only after the delay, since the target may have been destroyed meanwhile; then no label
    // is taken from the pool.
    engine::SceneObject* over = target.get();
    TriggerPool* pool = LabelPool();
    if (!over || !pool) co_return;
    // Another kind of trigger from the pool shows nothing.
    engine::Ref<TriggerPrimaryObjective> label(dynamic_cast<TriggerPrimaryObjective*>(pool->GetTrigger()));
    if (!label) co_return;
    // The label's own text, in the player's language.
    if (std::string ownText;
        engine::Localization::TryGet("UI/PrimaryObjectiveLabel", ownText) && !ownText.empty())
        label->defaultText = ownText;
    label->ActivateAndSetText(over, offset, message);
    shownLabels.push_back(label);
    co_await engine::WaitSeconds{kLabelSeconds};
    std::erase(shownLabels, label);
    // The label is looked up again through its reference, as it may have gone during the wait.
    if (TriggerPrimaryObjective* shown = label.get()) shown->Deactivate();
}

void UIInfo::DeactivatePrimaryObjectiveUI() {
    for (const auto& ref : shownLabels)
        if (TriggerPrimaryObjective* label = ref.get()) label->Deactivate();
    shownLabels.clear();
}

int UIInfo::primaryObjectiveLabelsShown() const {
    int shown = 0;
    // References whose label no longer exists stay in the list but are not counted.
    for (const auto& ref : shownLabels)
        if (ref) ++shown;
    return shown;
}

int UIInfo::primaryObjectiveLabelsMade() const {
    // Reads the reference directly instead of calling LabelPool, so asking for the count never
    // creates a pool.
    const TriggerPool* pool = primaryObjectiveUIPool.get();
    return pool ? static_cast<int>(pool->triggerList.size()) : 0;
}

VQZ_COMPONENT(UIInfo, engine::Component) {
    VQZ_FIELDS(r, primaryObjectiveUIPool);
}

}  // namespace game
