// TurnLoop: the level's session as the level definition sees it: the rules' view of the running level
// plus the level definition being played. The turn-loop controller derives from it and completes the list
// handling (insertion after the current character, HUD updates).
#pragma once

#include "characters/LevelSession.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"

namespace game {

class LevelControl;

class TurnLoop : public LevelSession, public engine::SceneSingleton<TurnLoop> {
public:
    // The level definition being played.
    engine::Ref<LevelControl> currLevelControl;

    static TurnLoop* instance() { return engine::SceneSingleton<TurnLoop>::instance(); }
    void OnEnable() override;
    void OnDisable() override;

    void CharacterInstantiated(CharacterStateControl* character) override;

    // ---- Pickups, collectibles and powers ----
    void PickedUpItem(PickupType pickupType) override;
    bool ShowMidTurnConversation(const std::string& conversationFile, float delay) override;
    LevelSpecificPowersForPlayer* GetLevelSpecificPowersForPlayer(PlayerType player) override;
    std::string LevelJusticePowerPath() override;
};

}  // namespace game
