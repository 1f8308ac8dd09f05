// UIInfo: building the health bar and the info text of an avatar under the HUD's widget parent.
#include "hud/UIInfo.h"

#include "avatars/Character.h"
#include "avatars/HealthBarDisplay.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/render/TextMesh.h"
#include "hud/UICharacterInfoText.h"
#include "hud/UIHealthBar.h"
#include "hud/UILockToWorldTransform.h"

namespace game {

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

engine::TextMesh* UIInfo::FreeLabel() {
    for (const auto& ref : labels)
        if (engine::TextMesh* label = ref.get(); label && !label->gameObject()->activeSelf()) return label;
    // All in use: the pool grows by one.
    engine::SceneObject* object = engine::SceneObject::Create("PrimaryObjectiveLabel", gameObject());
    object->AddComponent<UILockToWorldTransform>();
    auto* mesh = object->AddComponent<engine::TextMesh>();
    mesh->characterSize = 0.07f;
    mesh->color = {1.0f, 0.85f, 0.3f, 1.0f};
    labels.emplace_back(mesh);
    return mesh;
}

void UIInfo::ShowPrimaryObjectiveUI(engine::SceneObject* target, float delay, engine::Vec3 offset,
                                    const std::string& overrideMessage) {
    StartRoutine(
        PrimaryObjectiveLabel(engine::Ref<engine::SceneObject>(target), delay, offset, overrideMessage),
        "PrimaryObjectiveLabel");
}

engine::Routine UIInfo::PrimaryObjectiveLabel(engine::Ref<engine::SceneObject> target, float delay,
                                              engine::Vec3 offset, std::string message) {
    co_await engine::WaitSeconds{delay};
    engine::SceneObject* over = target.get();
    if (!over) co_return;
    engine::Ref<engine::TextMesh> label(FreeLabel());
    label->text = message.empty() ? engine::Localization::Get("UI/PrimaryObjectiveLabel") : message;
    label->gameObject()->SetActive(true);
    if (auto* lock = label->gameObject()->GetComponent<UILockToWorldTransform>()) lock->Init(over, offset);
    co_await engine::WaitSeconds{kLabelSeconds};
    if (engine::TextMesh* shown = label.get()) shown->gameObject()->SetActive(false);
}

void UIInfo::DeactivatePrimaryObjectiveUI() {
    for (const auto& ref : labels)
        if (engine::TextMesh* label = ref.get()) label->gameObject()->SetActive(false);
}

int UIInfo::primaryObjectiveLabelsShown() const {
    int shown = 0;
    for (const auto& ref : labels)
        if (const engine::TextMesh* label = ref.get(); label && label->gameObject()->activeSelf()) ++shown;
    return shown;
}

VQZ_COMPONENT(UIInfo, engine::Component) {}

}  // namespace game
