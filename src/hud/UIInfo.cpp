// UIInfo: building the health bar and the info text of an avatar under the HUD's widget parent.
#include "hud/UIInfo.h"

#include "avatars/Character.h"
#include "avatars/HealthBarDisplay.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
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

VQZ_COMPONENT(UIInfo, engine::Component) {}

}  // namespace game
