// Enemy spawn, barrier and turret tile commands. Values come from level files: one that does not parse is
// reported with the tile and the command is skipped.
#include "enemies/InitCommandHandlerEnemySpawn.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "board/FieldElement.h"
#include "board/FieldElementObject.h"
#include "characters/CharacterView.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "enemies/DestructibleGemCrateStateControl.h"
#include "enemies/TurretStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/Text.h"

namespace game {

namespace {

std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The logic of the character avatar placed, when it is of kind T.
template <typename T>
T* LogicOf(FieldElementObject* placed) {
    return placed && placed->AsCharacter() ? dynamic_cast<T*>(placed->CharacterLogic()) : nullptr;
}

}  // namespace

void InitCommandHandlerEnemySpawn::ActivateCommandsOnInit(FieldElement* parentElement) {
    InitCommandHandler::ActivateCommandsOnInit(parentElement);
    ApplyInitState();
}

void InitCommandHandlerEnemySpawn::ActivateCommandsOnPlacement(FieldElement*, FieldElementObject* placed,
                                                               bool firstTime) {
    auto* view = dynamic_cast<CharacterView*>(placed);
    if (!firstTime || !view || !view->IsEnemyAvatar()) return;
    for (const GameFieldCommand& c : initCommands) {
        if (c.command != TileCommandKey::FACING) continue;
        const std::string facing = engine::ToUpperAscii(c.value);
        if (facing == "NORTH") view->SetupCustomSpawnDirection(engine::Vec3{0, 0, 1});
        if (facing == "SOUTH") view->SetupCustomSpawnDirection(engine::Vec3{0, 0, -1});
        if (facing == "EAST") view->SetupCustomSpawnDirection(engine::Vec3{1, 0, 0});
        if (facing == "WEST") view->SetupCustomSpawnDirection(engine::Vec3{-1, 0, 0});
    }
}

void InitCommandHandlerTurret::ActivateCommandsOnPlacement(FieldElement* parentElement,
                                                           FieldElementObject* placed, bool) {
    if (auto* turret = LogicOf<TurretStateControl>(placed)) ApplyTurretCommands(parentElement, *turret);
}

void InitCommandHandlerTurret::ApplyTurretCommands(FieldElement* tile, TurretStateControl& turret) const {
    for (const GameFieldCommand& c : initCommands) {
        switch (c.command) {
            case TileCommandKey::HEALTH:
                if (auto health = WholeNumber(c.value)) {
                    turret.maxHealth = *health;
                    turret.currHealth = *health;
                } else {
                    engine::Log::Warning(
                        "{}: HEALTH value '{}' is not a whole number; the command is skipped.",
                        TileName(tile), c.value);
                }
                break;
            case TileCommandKey::STATIC: {
                const std::string flag = engine::ToUpperAscii(c.value);
                if (flag == "TRUE" || flag == "FALSE")
                    turret.isRotationLocked = flag == "TRUE";
                else
                    engine::Log::Warning(
                        "{}: STATIC value '{}' is neither true nor false; the command is skipped.",
                        TileName(tile), c.value);
                break;
            }
            case TileCommandKey::FACING: {
                const std::string facing = engine::ToUpperAscii(c.value);
                if (facing == "NORTH") turret.startRotation = 270.0f;
                if (facing == "SOUTH") turret.startRotation = 90.0f;
                if (facing == "EAST") turret.startRotation = 0.0f;
                if (facing == "WEST") turret.startRotation = 180.0f;
                break;
            }
            case TileCommandKey::TURRET_LOCKED_180:
                turret.locked180 = true;
                break;
            default:
                break;
        }
    }
    turret.ResetToStartAim();
}

void InitCommandHandlerBarrier::ActivateCommandsOnPlacement(FieldElement* parentElement,
                                                            FieldElementObject* placed, bool firstTime) {
    if (auto* barrier = LogicOf<DestructibleBarrierStateControl>(placed))
        ApplyBarrierCommands(parentElement, *barrier);
    InitCommandHandlerTurret::ActivateCommandsOnPlacement(parentElement, placed, firstTime);
}

void InitCommandHandlerBarrier::ApplyBarrierCommands(FieldElement* tile,
                                                     DestructibleBarrierStateControl& barrier) const {
    engine::Ref<DestructibleBarrierStateControl> ref(&barrier);
    for (const GameFieldCommand& c : initCommands) {
        if (!ref) return;
        switch (c.command) {
            case TileCommandKey::HEALTH:
                if (auto health = WholeNumber(c.value)) {
                    barrier.maxHealth = *health;
                    barrier.SetHealth(*health);
                } else {
                    engine::Log::Warning(
                        "{}: HEALTH value '{}' is not a whole number; the command is skipped.",
                        TileName(tile), c.value);
                }
                break;
            case TileCommandKey::ENEMY_OWNED:
                barrier.enemyOwned = true;
                barrier.isPowerTarget = true;
                break;
            case TileCommandKey::GEM_COL:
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
VQZ_COMPONENT(InitCommandHandlerBarrier, game::InitCommandHandlerTurret) {}
