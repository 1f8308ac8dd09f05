// UISingleShotGems: the flash shown when a socketed gem revives its holder: a screen that plays its opening
// and its closing at once, so that only their sounds and element animations are seen.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace game {

class CharacterStateControl;
class CraftedGem;

class UISingleShotGems : public UITransition, public engine::SceneSingleton<UISingleShotGems> {
public:
    using UITransition::Activate;
    static UISingleShotGems* instance() { return engine::SceneSingleton<UISingleShotGems>::instance(); }
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    void Activate(CharacterStateControl* csc, CraftedGem* gem);

    CharacterStateControl* character() const { return shownFor.get(); }
    const std::string& gemID() const { return shownGem; }
    int flashesShown() const { return flashes; }

private:
    engine::Ref<CharacterStateControl> shownFor;
    std::string shownGem;
    int flashes = 0;
};

}  // namespace game
