// NullCharacterView: a view that shows nothing: every arrival, step and reaction is over at once. Rules tests
// stand their characters on the board with it and check outcomes, not what an avatar would show.
#pragma once

#include <string>
#include <vector>

#include "characters/CharacterView.h"

namespace testing_support {

// No routine here waits for a frame, and a callback runs within the call or routine that received
// it. Turn code that awaits the view or goes on from a callback therefore gets through without an
// avatar or any animation time. Init is the one method that stores something: the link back to the
// character's control.
class NullCharacterView : public game::CharacterView {
public:
    void Init(game::CharacterStateControl* controlRef) override;

    engine::Routine TurnBegins() override;
    engine::Routine TurnComplete() override;
    engine::Routine YieldTillIdle() override;
    void SetupPreSpawn() override {}
    // The callback runs before Spawn returns, so a caller has to finish its own preparations
    // before the call.
    void Spawn(Callback callback) override {
        if (callback) callback();
    }
    void SpawnComplete() override {}
    engine::Routine DeSpawnRoutine(Callback callback) override;
    engine::Routine DeSpawnRoutineRunOffScreen(engine::Vec3 offScreenPosition, Callback callback) override;

    engine::Routine MovementBegin(std::vector<engine::Ref<game::FieldElement>> path) override;
    void MoveToTile(std::vector<engine::Ref<game::FieldElement>> movementPath) override {}
    // True from the start, even before MoveToTile, so a loop that polls for the end of the walk
    // leaves at its first check. With false it would wait for ever, as MoveToTile starts nothing.
    bool MoveToTileComplete() const override { return true; }
    void StopMoveToTile() override {}
    engine::Routine MovementEnd() override;
    engine::Routine FacePosition(engine::Vec3 position) override;

    void AttackInit(game::CharacterView* attackThisCharacter) override {}
    engine::Routine AttackExecuted(game::CharacterView* attackThisCharacter) override;
    engine::Routine Victory(bool brutal, game::CharacterView* characterKilled) override;
    engine::Routine Damaged(engine::Vec3 damageDealerPosition, bool rotateTowardsDamageDealer) override;
    void Killed(engine::Vec3 positionOfKiller, game::SpecialDeathType specialDeathType) override {}
    void ShowShieldHitFX(const std::string& optionalUIInfo) override {}
    void CheckDamageFX() override {}
    void SetDamageFX(bool on) override {}

    void HealthBarActivate() override {}
    void HealthBarDeactivate() override {}
    void DeactivateAndDisableUI() override {}
    void DisplayUIInfo(const std::string& info, bool fixInPlace) override {}
};

}  // namespace testing_support
