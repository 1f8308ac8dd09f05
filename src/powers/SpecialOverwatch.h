// SpecialOverwatch: ends its owner's turn and keeps it watching until its next turn: each hostile unit that
// begins its turn in, or steps into, the owner's vision is shot once with the owner's ranged weapon, up to
// a number of shots, with a pause between shots. A boss may put a routine of its own in place of the shot.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "powers/SpecialPower.h"

namespace game {

class SpecialOverwatch : public SpecialPower {
public:
    using CustomOverwatchEvent = std::function<engine::Routine(CharacterStateControl* target)>;
    static constexpr float minTimeBetweenShots = 3.0f;

    int shotLimit = 4;
    int shotsRemaining = 0;
    std::vector<engine::Ref<CharacterStateControl>> hasShotThisCharacter;
    float minTimeBetweenShotsTimer = 0.0f;
    CustomOverwatchEvent customOverwatch;

    void Init(CharacterStateControl* owner) override;
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDurationString() override;
    std::string GetRangeString() override;
    std::string GetDamageString() override;
    bool ShouldShowPowerDisplay() override { return isActive; }
    engine::Routine CharacterPowerActivated() override;
    engine::Routine CharacterTurnBegins() override;
    OverwatchAction CheckForOverwatchAction(CharacterStateControl* targetCharacter) override;
    engine::Routine ShootPlayer(engine::Ref<CharacterStateControl> whichCharacter);
    engine::Routine Custom(engine::Ref<CharacterStateControl> whichCharacter);
    int GetNumberOfShots() const { return shotLimit; }
    bool IsArmed() const { return isActive; }

private:
    engine::Routine StartMinShotTimer();
};

}  // namespace game
