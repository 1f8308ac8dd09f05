// UICharacterCountDown: building, binding and showing the countdown number over a character.
#include "hud/UICharacterCountDown.h"

#include <string>

#include "avatars/Character.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/render/TextMesh.h"
#include "hud/UIInfo.h"

namespace game {

// The counter is built in code: an object under the HUD's info widget, with a child that carries
// the text. Both stay in place, and Activate can be called again with each new number.
UICharacterCountDown* UICharacterCountDown::InstantiateCounter(CharacterStateControl* character) {
    UIInfo* info = UIInfo::instance();
    if (!info || !character) return nullptr;
    engine::SceneObject* object = engine::SceneObject::Create("UICharacterCountDown", info->gameObject());
    auto* counter = object->AddComponent<UICharacterCountDown>();
    counter->offset = engine::Vec3(0.0f, 0.12f, 0.0f);
    engine::SceneObject* label = engine::SceneObject::Create("Text", object);
    auto* mesh = label->AddComponent<engine::TextMesh>();
    mesh->characterSize = 0.09f;
    mesh->color = {1.0f, 0.35f, 0.15f, 1.0f};
    counter->text = mesh;
    // The label starts switched off, so nothing is seen until Activate supplies a number.
    label->SetActive(false);
    counter->Init(character);
    return counter;
}

void UICharacterCountDown::Init(CharacterStateControl* character) {
    characterStateControl = character;
    auto* avatar = character ? dynamic_cast<Character*>(character->characterModelRef.get()) : nullptr;
    // The following is set up only for an avatar with a health-bar anchor; otherwise the character
    // is stored but no anchor is set.
    if (avatar && avatar->uiHealthBarPosition)
        UILockToWorldTransform::Init(avatar->uiHealthBarPosition.get());
}

void UICharacterCountDown::Activate(int number) {
    if (engine::TextMesh* shown = text.get()) {
        shown->text = std::to_string(number);
        shown->gameObject()->SetActive(true);
    }
    if (fxTrigger) fxTrigger->Activate();
}

// Once the owner is gone, dead or off the board, the number is hidden and the following stops. The
// activeSelf test makes Hide run once instead of every frame.
void UICharacterCountDown::LateUpdate() {
    CharacterStateControl* owner = characterStateControl.get();
    if (!owner || !owner->IsAlive() || owner->HasLeftBoard()) {
        if (text && text->gameObject()->activeSelf()) Hide();
        return;
    }
    UILockToWorldTransform::LateUpdate();
}

void UICharacterCountDown::Hide() {
    if (engine::TextMesh* shown = text.get()) shown->gameObject()->SetActive(false);
    // Ends the base class's activation too, after the label has been switched off.
    Deactivate();
}

}  // namespace game

using game::UICharacterCountDown;

VQZ_COMPONENT(UICharacterCountDown, game::UILockToWorldTransform) {
    VQZ_FIELDS(r, text, fxTrigger);
}
