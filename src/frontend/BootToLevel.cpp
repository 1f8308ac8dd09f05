// BootToLevel: fills the missing level choice of the save and moves on to the level scene.
#include "frontend/BootToLevel.h"

#include <algorithm>

#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "level/LevelControl.h"
#include "save/SaveControl.h"

namespace game {

std::vector<PlayerType> BootToLevel::DefaultParty(const LevelControl& level) {
    std::vector<PlayerType> party;
    size_t size = static_cast<size_t>(std::max(1, level.partyMaxSize));
    auto add = [&](PlayerType type) {
        if (type == PlayerType::Undefined || party.size() >= size) return;
        if (std::find(party.begin(), party.end(), type) == party.end()) party.push_back(type);
    };
    add(level.mandatoryCharacter);
    for (PlayerType type : level.allowedCharacters) add(type);
    return party;
}

void BootToLevel::Start() {
    SaveControl* save = SaveControl::instance();
    if (save && save->currentLevelControlResource().empty()) {
        engine::SceneObject* tpl = engine::TemplateLoader::Load(levelResource);
        LevelControl* level = tpl ? tpl->GetComponent<LevelControl>() : nullptr;
        if (level) {
            save->SetCurrentLevelControlResource(levelResource);
            if (save->currentLevelRoster().empty()) save->SetCurrentLevelRoster(DefaultParty(*level));
        } else {
            engine::Log::Warning("BootToLevel: no level definition at '{}'; the level scene picks its own",
                                 levelResource);
        }
    }
    if (engine::World* world = engine::World::CurrentOrNull()) world->LoadScene(sceneName);
}

}  // namespace game

using game::BootToLevel;

VQZ_COMPONENT(BootToLevel, engine::Component) {
    VQZ_FIELDS(r, levelResource, sceneName);
}
