// UISingleShotGems: the flash shown when a socketed gem revives its holder.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"

namespace game {

class CharacterStateControl;
class CraftedGem;

class UISingleShotGems : public engine::Component, public engine::SceneSingleton<UISingleShotGems> {
public:
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    void Activate(CharacterStateControl* csc, CraftedGem* gem);

    CharacterStateControl* character() const { return shownFor.get(); }
    const std::string& gemID() const { return shownGem; }

private:
    engine::Ref<CharacterStateControl> shownFor;
    std::string shownGem;
};

}  // namespace game
