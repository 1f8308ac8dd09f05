// DialogueSpawner: the conversation screen made once per scene.
#include "dialogue/DialogueSpawner.h"

#include "dialogue/DialogueController2.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace game {

void DialogueSpawner::Awake() {
    if (DialogueController2::instance()) {
        engine::Log::Info("dialogue controller already found. not spawning a new one.");
        return;
    }
    if (dialogueResourcePath.empty()) return;
    engine::SceneObject* tpl = engine::TemplateLoader::Exists(dialogueResourcePath)
                                   ? engine::TemplateLoader::Load(dialogueResourcePath)
                                   : nullptr;
    if (!tpl || !tpl->GetComponentInChildren<DialogueController2>(true)) {
        engine::Log::Error("DialogueSpawner could not find a resource at : {}", dialogueResourcePath);
        return;
    }
    engine::SceneObject* made = engine::Instantiate(tpl, gameObject());
    made->transform().SetLocalPosition({});
    if (auto* rect = made->GetComponent<engine::RectTransform>()) {
        rect->SetOffsetMin({});
        rect->SetOffsetMax({});
    }
    made->SetActive(true);
    // The keyboard's "Cancel" reaches the skip button through the player's own input check; there is no
    // separate keyboard mapping to extend.
}

VQZ_COMPONENT(DialogueSpawner, engine::Component) {
    VQZ_FIELDS(r, dialogueResourcePath);
}

}  // namespace game
