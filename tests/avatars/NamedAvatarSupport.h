// Tests of the engine avatar, the generator and the named enemies' avatars: each figure made from its own
// template in data/, bound to a logic half of its own, with the game's texts loaded.
#pragma once

#include <string>

#include "AvatarTestSupport.h"
#include "characters/EnemyStateControl.h"
#include "engine/content/Assets.h"
#include "engine/content/TemplateLoader.h"
#include "engine/loc/Localization.h"

namespace avatar_test {

class NamedAvatarFixture : public AvatarFixture {
protected:
    void SetUp() override {
        AvatarFixture::SetUp();
        if (!engine::Localization::HasTerm("Combat/AnomalyDetected"))
            engine::Localization::LoadFolder(engine::Assets::ContentRoot() / "Localization");
    }

    // The base layer is in the state or blending into it.
    static bool Entering(game::Character* avatar, const char* state) {
        engine::Animator* a = avatar->animator.get();
        return a && (a->GetCurrentAnimatorStateInfo(0).IsName(state) ||
                     (a->IsInTransition(0) && a->GetNextAnimatorStateInfo(0).IsName(state)));
    }

    // The figure of "Prefabs/Avatars/<name>Avatar" on a logic half of `health`, standing at `at`.
    template <typename Avatar, typename Logic = game::EnemyStateControl>
    Avatar* Figure(const std::string& name, engine::Vec3 at = {}, int health = 10) {
        engine::SceneObject* tpl = engine::TemplateLoader::Load("Prefabs/Avatars/" + name + "Avatar");
        if (!tpl) return nullptr;
        engine::SceneObject* body = engine::Instantiate(tpl);
        body->transform().SetPosition(at);
        auto* avatar = body->GetComponent<Avatar>();
        if (!avatar) return nullptr;
        Logic* logic = engine::SceneObject::Create(name + "Logic")->AddComponent<Logic>();
        logic->maxHealth = health;
        logic->currHealth = health;
        logic->isSpawned = true;
        logic->characterModelRef = avatar;
        avatar->Init(logic);
        return avatar;
    }
};

}  // namespace avatar_test
