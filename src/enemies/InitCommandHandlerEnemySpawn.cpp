// Enemy spawn, barrier and turret tile commands. Values come from level files: one that does not parse is
// reported with the tile and the command is skipped.
#include "enemies/InitCommandHandlerEnemySpawn.h"

#include <optional>
#include <string_view>

#include "board/FieldElement.h"
#include "board/FieldElementObject.h"
#include "board/TileCommandValues.h"
#include "characters/CharacterView.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "enemies/DestructibleGemCrateStateControl.h"
#include "enemies/TurretStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"

namespace game {

namespace {

// The logic of the character avatar placed, when it is of kind T.
template <typename T>
T* LogicOf(FieldElementObject* placed) {
    // Returns null for an empty placement, for an object that is not a character and for logic of
    // another kind, so callers need just one test. AsCharacter is checked before the logic is
    // asked for.
    return placed && placed->AsCharacter() ? dynamic_cast<T*>(placed->CharacterLogic()) : nullptr;
}

}  // namespace

void InitCommandHandlerEnemySpawn::ActivateCommandsOnInit(FieldElement* parentElement) {
    InitCommandHandler::ActivateCommandsOnInit(parentElement);
    // Runs after the base has gone through its own activation.
    ApplyInitState();
}

void InitCommandHandlerEnemySpawn::ActivateCommandsOnPlacement(FieldElement*, FieldElementObject* placed,
                                                               bool firstTime) {
    auto* view = dynamic_cast<CharacterView*>(placed);
    // Facing applies to an enemy's first placement only. An enemy that is placed on the tile again
    // later keeps the direction it has.
    if (!firstTime || !view || !view->IsEnemyAvatar()) return;
    for (const GameFieldCommand& c : initCommands) {
        if (c.command != TileCommandKey::FACING) continue;
        // The loop does not stop at the first match, so with several readable FACING commands the
        // last one wins. An unreadable value leaves the direction as it was.
        std::optional<TileFacing> facing = TileCommandValues::Facing(c.value);
        if (!facing) continue;
        // Indexed by the TileFacing value, in the order north, south, east, west. East is index 2
        // and gives (1, 0, 0). The order must match the enum, and so must the degrees table in
        // ApplyTurretCommands.
        static const engine::Vec3 directions[] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}};
        view->SetupCustomSpawnDirection(directions[static_cast<int>(*facing)]);
    }
}

// The first-time flag is ignored, so the commands are applied on each placement of a turret. Other
// objects are left alone.
void InitCommandHandlerTurret::ActivateCommandsOnPlacement(FieldElement* parentElement,
                                                           FieldElementObject* placed, bool) {
    if (auto* turret = LogicOf<TurretStateControl>(placed)) ApplyTurretCommands(parentElement, *turret);
}

// Commands run in list order, so a later one of the same kind overrides an earlier one. A value
// that cannot be read leaves the turret's own setting in place.
void InitCommandHandlerTurret::ApplyTurretCommands(FieldElement* tile, TurretStateControl& turret) const {
    for (const GameFieldCommand& c : initCommands) {
        switch (c.command) {
            case TileCommandKey::HEALTH:
                if (auto health = TileCommandValues::WholeNumber(c.value)) {
                    // Maximum and current health are set together, so the turret starts full: a
                    // value of 40 gives 40 of 40.
                    turret.maxHealth = *health;
                    turret.currHealth = *health;
                } else {
                    engine::Log::Warning(
                        "{}: HEALTH value '{}' is not a whole number; the command is skipped.",
                        TileName(tile), c.value);
                }
                break;
            case TileCommandKey::STATIC: {
                if (std::optional<bool> flag = TileCommandValues::Flag(c.value))
                    turret.isRotationLocked = *flag;
                else
                    engine::Log::Warning(
                        "{}: STATIC value '{}' is neither true nor false; the command is skipped.",
                        TileName(tile), c.value);
                break;
            }
            case TileCommandKey::FACING:
                if (std::optional<TileFacing> facing = TileCommandValues::Facing(c.value)) {
                    // Turret angles count from east, unlike the direction vectors used for
                    // enemies. West is index 3 and gives 180 degrees.
                    constexpr float degrees[] = {270.0f, 90.0f, 0.0f, 180.0f};  // north, south, east, west
                    turret.startRotation = degrees[static_cast<int>(*facing)];
                }
                break;
            case TileCommandKey::TURRET_LOCKED_180:
                // The command's presence is enough: its value is not read.
                turret.locked180 = true;
                break;
            default:
                break;
        }
    }
    // Done after the loop, because the start rotation and the locks can come in any order and the
    // aim has to follow their final values. It also runs when there are no commands.
    turret.ResetToStartAim();
}

// The barrier's commands go first, then the inherited turret handling sees the same object. A
// barrier whose logic is not a turret passes through that second step unchanged.
void InitCommandHandlerBarrier::ActivateCommandsOnPlacement(FieldElement* parentElement,
                                                            FieldElementObject* placed, bool firstTime) {
    if (auto* barrier = LogicOf<DestructibleBarrierStateControl>(placed))
        ApplyBarrierCommands(parentElement, *barrier);
    InitCommandHandlerTurret::ActivateCommandsOnPlacement(parentElement, placed, firstTime);
}

void InitCommandHandlerBarrier::ApplyBarrierCommands(FieldElement* tile,
                                                     DestructibleBarrierStateControl& barrier) const {
    // Guards against the barrier being destroyed by one of its own commands, for instance by a
    // change of health. The test at the top of each pass stops the loop before the reference is
    // used again.
    engine::Ref<DestructibleBarrierStateControl> ref(&barrier);
    for (const GameFieldCommand& c : initCommands) {
        if (!ref) return;
        switch (c.command) {
            case TileCommandKey::HEALTH:
                if (auto health = TileCommandValues::WholeNumber(c.value)) {
                    // The maximum is set first, so SetHealth already works against the new limit:
                    // going from 10 to 30, the health of 30 never meets the old maximum of 10.
                    // Unlike the turret's plain assignment, this goes through the barrier's own
                    // method.
                    barrier.maxHealth = *health;
                    barrier.SetHealth(*health);
                } else {
                    engine::Log::Warning(
                        "{}: HEALTH value '{}' is not a whole number; the command is skipped.",
                        TileName(tile), c.value);
                }
                break;
            case TileCommandKey::ENEMY_OWNED:
                // The two flags belong together here: a barrier owned by the enemy also becomes a
                // target for powers.
                barrier.enemyOwned = true;
                barrier.isPowerTarget = true;
                break;
            case TileCommandKey::GEM_COL:
                // Only a gem crate has a colour. On another barrier the command does nothing and
                // is not reported.
                if (auto* crate = dynamic_cast<DestructibleGemCrateStateControl*>(&barrier))
                    crate->SetGemColour(c.value);
                break;
            default:
                break;
        }
    }
}

}  // namespace game

using namespace game;

VQZ_COMPONENT(InitCommandHandlerEnemySpawn, game::InitCommandHandler) {}
VQZ_COMPONENT(InitCommandHandlerTurret, game::InitCommandHandler) {}
// Registered under the turret handler, matching the class whose placement step it calls after its
// own.
VQZ_COMPONENT(InitCommandHandlerBarrier, game::InitCommandHandlerTurret) {}
