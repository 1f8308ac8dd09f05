// SpecialRevive: brings back the first knocked-out player character as a fresh one of the same kind, on a
// random tile where a player may stand. Ready only while a player character lies knocked out.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "powers/SpecialPower.h"

namespace game {

class PlayerStateControl;
class TriggerStandard;

class SpecialRevive : public SpecialPower {
public:
    engine::Ref<TriggerStandard> activateFX;

    // The first player character in the level's list of the killed, or none.
    static PlayerStateControl* FirstKnockedOutPlayer();
    std::string GetPowerName() override;
    std::string GetDescription() override;
    bool IsReady() override;
    void GetReadyStatus(ReadyStatusInfo& info) override;
    engine::Routine CharacterPowerActivated() override;
};

}  // namespace game
