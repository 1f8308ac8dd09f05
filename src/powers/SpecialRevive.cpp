// SpecialRevive: finding the fallen hero and a free tile, and the fresh character that takes its place.
#include "powers/SpecialRevive.h"

#include <algorithm>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterView.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "powers/TargetedShotSteps.h"

namespace game {

// Takes the first player in the order of charactersKilled and skips the other characters in it.
// Null means there is nobody to revive, which is what both readiness checks and the activation
// test for.
PlayerStateControl* SpecialRevive::FirstKnockedOutPlayer() {
    LevelSession* session = LevelSession::instance();
    if (!session) return nullptr;
    for (const auto& c : session->charactersKilled)
        if (auto* player = dynamic_cast<PlayerStateControl*>(c.get())) return player;
    return nullptr;
}

std::string SpecialRevive::GetPowerName() {
    return engine::Localization::Get("Power/Name/Revive");
}
std::string SpecialRevive::GetDescription() {
    return engine::Localization::Get("Power/Desc/Revive");
}

bool SpecialRevive::IsReady() {
    return SpecialPower::IsReady() && FirstKnockedOutPlayer();
}

void SpecialRevive::GetReadyStatus(ReadyStatusInfo& info) {
    SpecialPower::GetReadyStatus(info);
    // Only a Ready status is replaced, so a reason already reported by the base is kept.
    if (info.status == ReadyStatus::Ready && !FirstKnockedOutPlayer()) info = {ReadyStatus::NoTarget, 0, 0};
}

// Everything that can fail is tried before the cost is paid: the fallen hero, a free tile, the
// session and the new character. Each of those exits leaves the fallen hero in charactersKilled,
// so the power can be tried again.
engine::Routine SpecialRevive::CharacterPowerActivated() {
    engine::Ref<SpecialRevive> self(this);
    engine::Ref<PlayerStateControl> fallen(FirstKnockedOutPlayer());
    if (!fallen) {
        engine::Log::Info(">>> Found no KO'd player.");
        co_await engine::NextFrame{};
        co_return;
    }
    co_await engine::WaitSeconds{1.0f};
    // The fallen hero was found before the one-second wait and may have been destroyed during it.
    // The tile is looked up only now, so it is vacant at the moment of use.
    if (!self || !fallen) co_return;
    GameField* board = GameField::instance();
    engine::Ref<FieldElement> tile(board ? board->FindFieldElementForPlayer() : nullptr);
    LevelSession* session = LevelSession::instance();
    if (!tile || !session) {
        engine::Log::Info("Revive: couldn't find a vacant position for the player");
        co_await engine::NextFrame{};
        co_return;
    }
    // The new hero exists before the fallen one goes: without a template nothing is paid or lost.
    PlayerStateControl* revived = session->InstantiatePlayer(fallen->playerType);
    if (!revived) {
        engine::Log::Warning("Revive: no {} could be created; nothing is paid", fallen->gameObject()->name);
        co_await engine::NextFrame{};
        co_return;
    }
    PayCost();
    if (activateFX) {
        activateFX->transform().SetPosition(TileScenePosition(tile.get()));
        activateFX->Activate();
    }
    auto& killed = session->charactersKilled;
    // Taken off the list before being destroyed, so that FirstKnockedOutPlayer does not find the
    // same hero again.
    if (auto at = std::find(killed.begin(), killed.end(), fallen); at != killed.end()) killed.erase(at);
    // The model is a separate object and is reached through the fallen character, so it has to be
    // destroyed first.
    if (fallen->characterModelRef) engine::Destroy(fallen->characterModelRef->gameObject());
    engine::Destroy(fallen->gameObject());
    // The new hero takes the tile only after the fallen one has been handed over for destruction.
    revived->Init(tile.get());
    // Holds the activation open for a second after the hero appears, so whoever awaits it goes on
    // only then.
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    co_await engine::NextFrame{};
}

VQZ_COMPONENT(SpecialRevive, game::SpecialPower) {
    VQZ_FIELDS(r, activateFX);
}

}  // namespace game
