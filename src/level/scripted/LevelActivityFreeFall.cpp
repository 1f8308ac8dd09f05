// The free fall's arrivals and its closing cinematic.
#include "level/scripted/LevelActivityFreeFall.h"

#include "avatars/CinematicWalk.h"
#include "avatars/Character.h"
#include "avatars/Kurtz.h"
#include "board/FieldElement.h"
#include "board/WayPointPath.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "enemies/EnemyKurtzStateControl.h"
#include "enemies/EnemySevenStateControl.h"
#include "enemies/InitiateConfessorControl.h"
#include "engine/anim/Animator.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "level/scripted/StoryCinematicSteps.h"
#include "powers/SpecialJusticePowers.h"

namespace game {

namespace {

// The last spawned entry of the turn list of that kind and class. An entry of the kind but of another
// class is a template fault: it is logged and passed over.
template <typename T>
T* LastSpawned(CharacterType type, const char* handler) {
    // Stays null when nothing matches, and the arrival handlers then return without changing
    // anything or talking.
    T* found = nullptr;
    LevelSession* session = LevelSession::instance();
    if (!session) return nullptr;
    for (const auto& c : session->characterTurnList) {
        // The kind is compared before the cast, so only entries of the wanted kind can reach the
        // warning below.
        if (!c || !c->isSpawned || c->characterType != type) continue;
        if (auto* typed = dynamic_cast<T*>(c.get()))
            found = typed;
        else
            engine::Log::Warning("LevelActivityFreeFall: {} is of kind {} but not the character {} works on; skipped",
                                 c->gameObject()->name, engine::EnumName(type), handler);
    }
    return found;
}

// The party's Seven: only he has the worm hole to lose and the run to the edge to make.
PlayerStateControl* SpawnedSeven() {
    PlayerStateControl* found = nullptr;
    for (const auto& player : story_steps::Party())
        if (player->isSpawned && player->characterType == CharacterType::Player_Char &&
            player->playerType == PlayerType::Seven)
            found = player.get();
    return found;
}

// The maximum goes first, so SetHealth runs with the new limit in place. With 30, both maximum and
// current health are set from 30.
void SetHealthAndMax(CharacterStateControl* character, int health) {
    character->maxHealth = health;
    character->SetHealth(health);
}

}  // namespace

// Picks the work for the next StartActivity by storing it in activateState. That field holds a
// single arrival, so the scan returns at the first new one and leaves the others for later calls.
// If Kurtz and Six are both new, the one earlier in the turn list goes first and the other is
// found by the next call.
bool LevelActivityFreeFall::CheckMidLevelActivation() {
    LevelSession* session = LevelSession::instance();
    if (!session) return false;
    for (const auto& c : session->characterTurnList) {
        if (!c || !c->isSpawned) continue;
        const CharacterType type = c->characterType;
        auto* player = dynamic_cast<PlayerStateControl*>(c.get());
        if (!sevenSpawnHandled && type == CharacterType::Player_Char && player &&
            player->playerType == PlayerType::Seven) {
            // Marked as handled on detection, before the handler runs, so a handler that returns
            // early is not tried again.
            sevenSpawnHandled = true;
            activateState = ActivateState::SevenSpawn;
            return true;
        }
        if (!kurtzSpawnHandled && type == CharacterType::Kurtz_Boss) {
            kurtzSpawnHandled = true;
            activateState = ActivateState::KurtzSpawn;
            return true;
        }
        if (!sixSpawnHandled && type == CharacterType::Six_Boss) {
            sixSpawnHandled = true;
            activateState = ActivateState::SixSpawn;
            return true;
        }
        if (!sevenHostileSpawnHandled && type == CharacterType::Seven_Hostile) {
            sevenHostileSpawnHandled = true;
            activateState = ActivateState::SevenHostileSpawn;
            return true;
        }
    }
    return false;
}

// Relies on activateState as the last successful check left it, so the check has to come first.
engine::Routine LevelActivityFreeFall::StartActivity() {
    switch (activateState) {
        case ActivateState::SevenSpawn: co_await HandleSevenSpawn(); break;
        case ActivateState::KurtzSpawn: co_await HandleKurtzSpawn(); break;
        case ActivateState::SixSpawn: co_await HandleSixSpawn(); break;
        case ActivateState::SevenHostileSpawn: co_await HandleHostileSevenSpawn(); break;
    }
}

engine::Routine LevelActivityFreeFall::HandleSevenSpawn() {
    engine::Ref<LevelActivityFreeFall> self(this);
    engine::Ref<PlayerStateControl> seven(SpawnedSeven());
    if (!seven) co_return;
    // Set before the first wait, so the worm hole is already disabled while the conversation
    // plays. Each matching power in the list gets the flag.
    for (const auto& power : seven->specialPowers())
        if (dynamic_cast<SpecialWormHole*>(power.get())) power->disabledByLevelActivity = true;
    co_await PlayConversationAndWait(sevenSpawnConvoID, 0.0f);
    if (!self || !seven) co_return;
    // From here on the walk drives the figure; GiveBackToBoard at the end is the counterpart and
    // has to follow the last walk.
    engine::Ref<Character> avatar(cinematic::AvatarOf(seven.get()));
    cinematic::HandOverToWalk(avatar.get(), false);
    // Only the first entry is replaced: [A, B] becomes [new, B]. An empty list has no entry 0 to
    // assign, so the path is appended instead.
    if (seven->deathDialoguePaths.empty())
        seven->deathDialoguePaths.push_back(sevenDeathDialogue);
    else
        seven->deathDialoguePaths[0] = sevenDeathDialogue;
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    co_await cinematic::WalkAlongWaypoint(avatar, navigateToEdge, "Run", "Idle", false);
    if (!self) co_return;
    co_await engine::WaitSeconds{0.5f};
    if (!self) co_return;
    co_await PlayConversationAndWait(sevenSpawnAfterLooksAtEdge, 0.0f);
    if (!self) co_return;
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    co_await cinematic::WalkAlongWaypoint(avatar, navigateBackToStart, "Run", "Idle", false);
    if (!self) co_return;
    co_await engine::WaitSeconds{1.0f};
    // Needs only the local Ref, so no test of self is required after the last wait.
    cinematic::GiveBackToBoard(avatar.get());
}

engine::Routine LevelActivityFreeFall::HandleKurtzSpawn() {
    // The plain pointer is enough because it is not used after the wait below. A step added after
    // the conversation would need a Ref that can be tested. The same holds for the next two
    // handlers.
    auto* kurtz = LastSpawned<EnemyKurtzStateControl>(CharacterType::Kurtz_Boss, "the Kurtz arrival");
    if (!kurtz) co_return;
    SetHealthAndMax(kurtz, setKurtzHealth);
    kurtz->turnsBeforeLethalInjection = 200;
    // A figure of another class is only logged; the new health and the conversation still apply.
    if (auto* avatar = dynamic_cast<Kurtz*>(kurtz->characterModelRef.get()))
        avatar->autoDeathComplete = true;
    else
        engine::Log::Warning("LevelActivityFreeFall: Kurtz's figure is not a Kurtz; his death waits for the level");
    co_await PlayConversationAndWait(kurtzSpawnsID, 0.0f);
}

// Health and action count are set before the conversation, so they already hold while it plays.
engine::Routine LevelActivityFreeFall::HandleSixSpawn() {
    auto* six = LastSpawned<InitiateConfessorControl>(CharacterType::Six_Boss, "the Six arrival");
    if (!six) co_return;
    SetHealthAndMax(six, setSixHealth);
    six->numActionsAllowedPerTurn = 2;
    co_await PlayConversationAndWait(sixSpawnsID, 0.0f);
}

engine::Routine LevelActivityFreeFall::HandleHostileSevenSpawn() {
    auto* seven = LastSpawned<EnemySevenStateControl>(CharacterType::Seven_Hostile, "the hostile Seven arrival");
    if (!seven) co_return;
    SetHealthAndMax(seven, setSevenHostileHealth);
    seven->minimumHealth = 0;
    co_await PlayConversationAndWait(hostileSevenSpawnsID, 0.0f);
}

// Plays the ending in order: run, talk, shake, clearing of the board, explosion. Unlike the
// arrival run, it never hands the figure back to the board, since the figures are deactivated
// before the blast.
engine::Routine LevelActivityFreeFallComplete::StartActivity() {
    engine::Ref<LevelActivityFreeFallComplete> self(this);
    std::vector<engine::Ref<PlayerStateControl>> party = story_steps::Party();
    if (party.empty()) co_return;
    // The first party member takes the role without a check of its type, so the party's order
    // matters here.
    engine::Ref<PlayerStateControl> seven = party.front();
    engine::Ref<Character> avatar(cinematic::AvatarOf(seven.get()));
    cinematic::HandOverToWalk(avatar.get(), true);
    if (seven->persistentStateControl) seven->persistentStateControl->RemoveAllStatusEffects();
    // The figure may be missing; the conversation, shake and explosion still follow.
    if (avatar) {
        // The parameter is looked up first, because not every animator has to define it.
        if (avatar->animator && avatar->animator->HasParameter("SpecialSpeed"))
            avatar->animator->SetFloat("SpecialSpeed", 0.1f);
        avatar->DeactivateAndDisableUI();
    }
    co_await cinematic::WalkAlongWaypoint(avatar, sevenRunPath, "Run", "Idle", false);
    if (!self) co_return;
    co_await PlayConversationAndWait(sevenVictoryDialogueID, 1.0f);
    if (!self) co_return;
    co_await story_steps::PowerCoreShake(avatar);
    if (!self) co_return;
    if (LevelSession* session = LevelSession::instance())
        for (const auto& c : std::vector<engine::Ref<CharacterStateControl>>(session->characterTurnList)) {
            if (!c) continue;
            if (auto* figure = dynamic_cast<Character*>(c->characterModelRef.get())) {
                figure->DeactivateAndDisableUI();
                figure->gameObject()->SetActive(false);
            }
            if (c->persistentStateControl) c->persistentStateControl->RemoveAllStatusEffects();
            // Clears the floor's item display too, for characters that stand on a tile.
            if (FieldElement* tile = c->characterFieldElement.get()) tile->ShowFloorHasItem(false);
        }
    // Comes after the loop, so the figures are already hidden when the core goes off.
    story_steps::PowerCoreExplodes();
    co_await engine::WaitSeconds{story_steps::kCoreExplosionSeconds};
}

}  // namespace game

using game::LevelActivityFreeFall;
using game::LevelActivityFreeFallComplete;

// Lists the authored settings only; activateState and the four handled flags are left out and
// start from their defaults in the header.
VQZ_COMPONENT(LevelActivityFreeFall, game::LevelActivity) {
    VQZ_FIELDS(r, setKurtzHealth, setSixHealth, setSevenHostileHealth, sevenSpawnConvoID,
               sevenSpawnAfterLooksAtEdge, kurtzSpawnsID, sixSpawnsID, hostileSevenSpawnsID, sevenDeathDialogue,
               navigateToEdge, navigateBackToStart);
}
VQZ_COMPONENT(LevelActivityFreeFallComplete, game::LevelActivity) {
    VQZ_FIELDS(r, sevenRunPath, sevenVictoryDialogueID);
}
