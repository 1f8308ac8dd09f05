// TriggerPool: grows on demand and keeps its triggers for the scene's life.
#include "board/triggers/TriggerPool.h"

#include "board/triggers/TriggerStandard.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace game {

// Keeps a list of triggers and reuses those that are not activated. Awake fills the list once,
// guarded by isInitialized; GetTrigger searches it and falls back to CreateNewIndicator, which
// clones the template, puts the copy under the pool's object and lists it. A template or a
// resource path must be set, directly or through Init, before the first copy is made.
void TriggerPool::Awake() {
    if (isInitialized) return;
    isInitialized = true;
    triggerList.clear();
    // The template goes in first, so GetTrigger considers it before the copies. It comes on top of
    // initialInstanceCount: a count of 2 gives three entries when both copies succeed.
    if (includeTemplateInInstances && triggerTemplate) triggerList.push_back(triggerTemplate);
    for (int i = 0; i < initialInstanceCount; ++i) CreateNewIndicator();
}

void TriggerPool::Init(const std::string& resourcePath) {
    triggerResourcePath = resourcePath;
    triggerTemplate = engine::TemplateLoader::Load<TriggerStandard>(resourcePath);
}

// Affects later copies only; triggers already in the list stay as they are.
void TriggerPool::Init(TriggerStandard* templateTrigger) {
    triggerTemplate = templateTrigger;
}

TriggerStandard* TriggerPool::GetTrigger() {
    for (const auto& entry : triggerList) {
        if (entry.WasSet() && !entry) break;  // a destroyed entry stays listed; a new copy replaces it
        if (entry && !entry->isActivated) return entry.get();
    }
    return CreateNewIndicator();
}

TriggerStandard* TriggerPool::CreateNewIndicator() {
    if (!triggerTemplate && triggerResourcePath.empty()) {
        engine::Log::Error("Attempting to create instance without template or resource path!");
        return nullptr;
    }
    // The loaded template is kept, so later copies do not load it again.
    if (!triggerTemplate)
        triggerTemplate = engine::TemplateLoader::Load<TriggerStandard>(triggerResourcePath);
    if (!triggerTemplate) return nullptr;
    engine::SceneObject* copy = engine::Instantiate(triggerTemplate->gameObject());
    if (!copy) return nullptr;
    TriggerStandard* trigger = copy->GetComponent<TriggerStandard>();
    engine::Vec3 scale = copy->transform().localScale();
    copy->transform().SetParent(gameObject(), true);
    // The local scale read before the parent change is written back, so the copy keeps it whatever
    // SetParent does to it.
    copy->transform().SetLocalScale(scale);
    triggerList.emplace_back(trigger);
    return trigger;
}

void TriggerPool::DeactivateAll() {
    for (const auto& t : triggerList)
        if (t) t->Deactivate();
}

void TriggerPool::ReparentAll() {
    for (const auto& t : triggerList) {
        if (!t) continue;
        engine::Vec3 scale = t->transform().localScale();
        t->transform().SetParent(gameObject(), true);
        t->transform().SetLocalScale(scale);
    }
}

}  // namespace game

using game::TriggerPool;

VQZ_COMPONENT(TriggerPool, engine::Component) {
    VQZ_FIELDS(r, triggerTemplate, includeTemplateInInstances, triggerResourcePath, initialInstanceCount);
}
