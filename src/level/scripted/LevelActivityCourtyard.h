// The courtyard's two cinematics on the board: the party's escape along its paths while a decorative Seven
// runs in and sets off the exposed power core, and the beacon fight's aftermath, where Mad Dog and Seven leave
// and Six walks in with his mutants.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "scripting/LevelActivity.h"

namespace game {

class DecorativeCharacter;
class WayPointPath;

class LevelActivityCourtyard : public LevelActivity {
public:
    static constexpr float kConversationDelay = 1.0f;
    static constexpr float kShakeSeconds = 10.0f;
    static constexpr float kExplosionSeconds = 6.0f;

    engine::Ref<DecorativeCharacter> decorativeSeven;
    engine::Ref<WayPointPath> sevenWalkHere;
    std::string preDialogueEscape;
    std::string postDialogueSevenHearsVoices;
    std::string postDialogueSevenArrives;
    // One path per party character, in turn-list order.
    std::vector<engine::Ref<WayPointPath>> characterWaypoints;

    engine::Routine StartActivity() override;
};

class LevelActivityBeaconSevenOrKansaKilled : public LevelActivity {
public:
    std::string sevenKansaDefeatedConvo;
    std::string sixAndMutantsSpawnedConvo;
    engine::Ref<DecorativeCharacter> decorativeSix;
    engine::Ref<engine::SceneObject> decorativeSixWalkTo;
    std::vector<engine::Ref<DecorativeCharacter>> decorativeMutants;
    std::vector<engine::Ref<engine::SceneObject>> mutantWalkTo;

    // The walkers stay out of sight until they walk in.
    void Start() override { HideWalkers(); }
    void Init() override { HideWalkers(); }
    void HideWalkers();
    engine::Routine StartActivity() override;
};

}  // namespace game
