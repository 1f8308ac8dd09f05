// The new-primary story activities: what each counts, stops and says before its banner.
#include "level/scripted/LevelActivityNewPrimaries.h"

#include <algorithm>
#include <cctype>

#include "avatars/Character.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/CharacterView.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "enemies/EnemyEngineAvatarStateControl.h"
#include "enemies/EnemyKindViews.h"
#include "enemies/EnemyKurtzStateControl.h"
#include "enemies/InitiateConfessorControl.h"
#include "enemies/StoryEnemyViews.h"
#include "enemies/TrainControlsStateControl.h"
#include "engine/audio/Audio.h"
#include "engine/content/Enum.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/loc/Localization.h"
#include "hud/UIInfo.h"
#include "hud/UIPowerInfoSwipe.h"
#include "hud/UITransitionGame.h"
#include "hud/UISpecialPower.h"
#include "items/PickupControl.h"
#include "save/SaveControl.h"
#include "level/EnvironmentControl.h"
#include "level/LevelControl.h"
#include "level/LevelControlManageEnemies.h"
#include "level/LevelControlManageEnemiesStory.h"
#include "level/LevelControlManageEnemiesWaves.h"
#include "level/LevelRenderVariants.h"
#include "level/SessionSettings.h"
#include "level/TurnLoop.h"
#include "level/scripted/LevelActivityArrivals.h"
#include "level/scripted/MissionObjectivePowerCorePrimary.h"
#include "scene/CameraAnimControl.h"
#include "scripting/MissionObjectiveKillEnemies.h"
#include "scripting/MissionObjectiveKillKinds.h"
#include "scripting/StoryBlocks.h"

namespace game {

using story::TurnList;

namespace {
// The enemies left become the target: the conversation (when named), the swap, the spawner stopped, the
// banner; nothing when none is left.
engine::Routine KillTheRest(engine::Ref<MissionObjectiveKillEnemies> objective, std::string dialogue,
                            engine::Ref<LevelControlManageEnemies> spawner, bool reopenHudWhenNoneLeft = false) {
    // The target is fixed here, before the conversation, and written to the objective after it.
    const int count = story::EnemyCount();
    if (count == 0 || !objective) {
        // The banner that would have opened the HUD again does not come: the level goes on, so it must.
        if (UITransitionGame* hud = UITransitionGame::instance(); hud && reopenHudWhenNoneLeft) hud->Activate();
        co_return;
    }
    if (!dialogue.empty()) co_await story::ConversationStep(dialogue);
    // The objective may have gone during the conversation, so it is tested again before it is
    // written to.
    if (!objective) co_return;
    // Set before the swap, so the objective already has its target when it comes into force.
    objective->targetKillCount = count;
    story::ObjectiveSwap(objective.get());
    if (spawner) spawner->StopAllEnemiesSpawning();
    story::Banner(objective.get());
    co_await story::BannerWait();
}
}  // namespace

// Counts the gobblers and the extra kinds still in the turn list and makes that number the new
// target. The activity is held by a Ref because it may be gone after a wait.
engine::Routine LevelActivityBeatersDestroyed::StartActivity() {
    static constexpr CharacterType kGobblers[] = {CharacterType::Gobbler, CharacterType::Gobbler_RangedOnly,
                                                  CharacterType::Gobbler_MeleeOnly, CharacterType::Gobbler_Toxic};
    engine::Ref<LevelActivityBeatersDestroyed> self(this);
    int count = 0;
    for (const auto& c : TurnList()) {
        if (!c) continue;
        const bool gobbler = std::find(std::begin(kGobblers), std::end(kGobblers), c->characterType) != std::end(kGobblers);
        const bool extra = std::find(alsoIncludeTheseEnemyTypes.begin(), alsoIncludeTheseEnemyTypes.end(),
                                     c->characterType) != alsoIncludeTheseEnemyTypes.end();
        // One test for both lists, so a kind that stands in both adds one and not two.
        if (gobbler || extra) ++count;
    }
    // With none of these kinds left there is no talk and no swap, and the spawner is not touched.
    if (count == 0 || !newPrimaryObjective) co_return;
    if (!killRoachesDialogueName.empty()) co_await story::ConversationStep(killRoachesDialogueName);
    if (!self || !self->newPrimaryObjective) co_return;
    // This is the count from before the conversation; it is not taken again.
    self->newPrimaryObjective->targetKillCount = count;
    story::ObjectiveSwap(self->newPrimaryObjective.get());
    // The extra kinds keep spawning: only the gobblers' nest is broken.
    if (LevelControlManageEnemies* spawner = self->levelControlManageEnemies.get())
        for (CharacterType type : kGobblers) spawner->StopEnemySpawning(type);
    story::Banner(self->newPrimaryObjective.get());
    co_await story::BannerWait();
}

// If the turn list holds an InitiateConfessorControl, it is sent off with its two optional talks;
// then the remaining enemies become the objective. Without one, the routine goes straight to
// KillTheRest.
engine::Routine LevelActivityCanalWardDestroyed::StartActivity() {
    engine::Ref<LevelActivityCanalWardDestroyed> self(this);
    engine::Ref<EnemyStateControl> six;
    for (const auto& c : TurnList())
        if (auto* found = dynamic_cast<InitiateConfessorControl*>(c.get())) {
            six = found;
            break;
        }
    // Both departure talks belong to this branch, so neither plays when no such character is
    // found.
    if (six) {
        if (!sixLeavesPreDialogue.empty()) {
            co_await story::ConversationStep(sixLeavesPreDialogue);
            co_await engine::WaitSeconds{1.0f};
        }
        // Six's departure runs beside the rest.
        if (self && six) self->StartRoutine(story::BossDespawn(six, "LevelActivityCanalWardDestroyed"), "SixLeaves");
        // A fixed pause, not a wait for the departure to end: BossDespawn runs as its own routine
        // and may still be going when the next talk starts.
        co_await engine::WaitSeconds{2.0f};
        if (self && !self->sixLeavesPostDialogue.empty()) co_await story::ConversationStep(self->sixLeavesPostDialogue);
    }
    if (!self) co_return;
    // KillTheRest takes its arguments by value, so its later steps do not depend on this activity
    // still existing.
    co_await KillTheRest(self->newPrimaryObjective, self->killRemainingEnemiesDialogue,
                         self->levelControlManageEnemies);
}

// The order matters: talk, change of wave, pause, count. The count comes last so that it includes
// the reinforcements that have joined the turn list by then.
engine::Routine LevelActivityDocMeetsSevenReinforcements::StartActivity() {
    engine::Ref<LevelActivityDocMeetsSevenReinforcements> self(this);
    co_await story::ConversationStep(conversationResource);
    co_await engine::WaitSeconds{0.5f};
    if (!self) co_return;
    // Wave 0 is stopped before wave 1 is forced. Without a spawner the routine still goes on to
    // the new objective.
    if (LevelControlManageEnemiesWaves* waves = self->levelControlManageEnemies.get()) {
        waves->StopSpawningWave(0);
        waves->ForceToWave(1, true, true);
    }
    // Gives the forced wave two seconds to arrive before the count below.
    co_await engine::WaitSeconds{2.0f};
    if (!self || !self->newPrimary) co_return;
    // Every board character that is not a hero counts, board objects too.
    int count = 0;
    for (const auto& c : TurnList())
        if (c && c->characterType != CharacterType::Player_Char) ++count;
    self->newPrimary->targetKillCount = count;
    co_await story::NewPrimaryStep(engine::Ref<MissionObjective>(self->newPrimary.get()));
    co_await engine::NextFrame{};
}

engine::Routine LevelActivityDestroyExposedPowerCore::StartActivity() {
    // Locked before the first wait, so the exit is shut while the new objective is being
    // introduced. Nothing in this routine unlocks it.
    story::ExitLock();
    co_await engine::WaitSeconds{1.0f};
    co_await story::NewPrimaryStep(newPrimary);
    co_await engine::NextFrame{};
}

// Hides the HUD, fires the scene trigger and hands over to KillTheRest, which has to see to the
// HUD on both of its paths.
engine::Routine LevelActivityEngineLobbyDoors::StartActivity() {
    engine::Ref<LevelActivityEngineLobbyDoors> self(this);
    if (UITransitionGame* hud = UITransitionGame::instance()) hud->Deactivate();
    co_await engine::WaitSeconds{0.5f};
    story::SceneTrigger();
    co_await engine::WaitSeconds{2.0f};
    if (!self) co_return;
    // The last argument makes KillTheRest activate the HUD when no enemy is left; otherwise the
    // HUD hidden above would stay hidden.
    co_await KillTheRest(self->newPrimaryObjective, self->killRemainingEnemiesDialogue,
                         self->levelControlManageEnemies, true);
}

// Counts and stops the spawning before the first wait, so no new enemy from that spawner joins
// between the count and the banner.
engine::Routine LevelActivityEvidenceCollected::StartActivity() {
    engine::Ref<LevelActivityEvidenceCollected> self(this);
    // Barriers and characters already in the Killed state are passed over: with four enemies, one
    // of them killed, and two barriers in the turn list, the target is 3.
    int count = 0;
    for (const auto& c : TurnList())
        if (c && c->characterType != CharacterType::Player_Char && c->characterType != CharacterType::Barrier &&
            c->state != CharacterStateControl::State::Killed)
            ++count;
    if (newPrimaryObjective) newPrimaryObjective->targetKillCount = count;
    // This activity has no spawner field of its own, so it takes the one on the current level's
    // control, if there is one.
    if (auto* turnLoop = TurnLoop::instance(); turnLoop && turnLoop->currLevelControl)
        if (auto* spawner = turnLoop->currLevelControl->GetComponent<LevelControlManageEnemies>())
            spawner->StopAllEnemiesSpawning();
    if (PickupControl* pickups = PickupControl::instance()) pickups->EvidenceWeight = 0;
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    co_await story::NewPrimaryStep(engine::Ref<MissionObjective>(self->newPrimaryObjective.get()));
    co_await engine::WaitSeconds{1.0f};
}

// Here the banner comes first, then the swap, and the exit opens last, after the new objective is
// in force.
engine::Routine LevelActivityJailbreakWolfOutnumbered::StartActivity() {
    engine::Ref<LevelActivityJailbreakWolfOutnumbered> self(this);
    // A local copy, like the conversation name below, so the steps after a wait need not read the
    // activity's fields.
    engine::Ref<MissionObjective> objective = newPrimaryObjective;
    if (!conversationFile.empty()) {
        // Without a conversation player the talk is replaced by a half-second pause, and the
        // banner still follows.
        if (!HasConversationPlayer()) {
            co_await engine::WaitSeconds{0.5f};
        } else {
            const std::string talk = conversationFile;
            co_await engine::WaitSeconds{0.25f};
            co_await story::ConversationStep(talk);
            co_await engine::WaitSeconds{0.5f};
        }
    }
    story::Banner(objective.get());
    co_await story::BannerWait();
    // The wolf's old objective stays in force until the banner has closed.
    story::ObjectiveSwap(objective.get());
    co_await engine::WaitSeconds{0.5f};
    story::ExitUnlock();
}

// Runs in a fixed order: the talk, the held-back fall, the cockpit effects, the new objective,
// then the control panels made vulnerable. The activity is tested again after each wait that is
// followed by use of its fields.
engine::Routine LevelActivityKurtzKilledTrain::StartActivity() {
    engine::Ref<LevelActivityKurtzKilledTrain> self(this);
    co_await story::ConversationStep(conversation);
    co_await engine::WaitSeconds{0.5f};
    if (!self) co_return;
    // His fall was held back for the talk: now the heart drops and the body goes.
    const auto killed = story::KilledList();
    // He is looked up in the killed list, not in the turn list used for the panels further down.
    for (const auto& c : killed)
        if (auto* kurtz = dynamic_cast<EnemyKurtzStateControl*>(c.get()))
            if (KurtzView* view = KindView<KurtzView>(kurtz)) view->DeathComplete();
    co_await engine::WaitSeconds{2.0f};
    if (!self) co_return;
    // The train's look is its roof (whose hatch opens at the end) with the cockpit ahead of it: the cockpit is
    // the look itself or stands in it.
    if (EnvironmentControl* environment = EnvironmentControl::instance())
        if (LevelRender* look = environment->levelRender.get()) {
            // The look itself is tried first, and its children are searched when it is not the
            // cockpit. If neither is one, the effects are skipped and the level goes on.
            auto* cockpit = dynamic_cast<LevelRenderTrainCockpit*>(look);
            if (!cockpit) cockpit = look->gameObject()->GetComponentInChildren<LevelRenderTrainCockpit>(true);
            if (cockpit) cockpit->ActivateDangerFX();
        }
    if (CameraAnimControl* camera = CameraAnimControl::instance()) camera->PlayLongShakesDuringEnemyTurns(true);
    story::ObjectiveSwap(self->newPrimary.get());
    // An empty name leaves the music as it is.
    if (!self->newMusic.empty()) engine::Audio::TriggerPlaylistClip(self->newMusic);
    story::Banner(self->newPrimary.get());
    co_await story::BannerWait();
    if (!self) co_return;
    // Spreads the markers out in time: the first appears after kFirstMarkerDelay, the second
    // kMarkerStagger later, the third after two such steps.
    float delay = kFirstMarkerDelay;
    const auto list = TurnList();
    for (const auto& c : list) {
        auto* controls = dynamic_cast<TrainControlsStateControl*>(c.get());
        if (!controls) continue;
        // Each panel becomes vulnerable at once; the delay applies to its marker alone.
        controls->SetVulnerable();
        if (UIInfo* info = UIInfo::instance(); info && controls->characterModelRef)
            info->ShowPrimaryObjectiveUI(controls->characterModelRef->gameObject(), delay, {0.0f, 1.0f, 0.0f}, "");
        // Advances for each panel, even one whose marker could not be shown.
        delay += kMarkerStagger;
    }
    co_await engine::NextFrame{};
}

// Plays the talk, beams Rose and Wolf out, shows the banner and brings Doc in if she is not in the
// party. Each wait is followed by a test that the activity still exists.
engine::Routine LevelActivityPowerCoreWeakened::StartActivity() {
    engine::Ref<LevelActivityPowerCoreWeakened> self(this);
    co_await engine::WaitSeconds{4.0f};
    if (!self) co_return;
    co_await story::ConversationStep(self->exitNowDialogueName);
    if (!self) co_return;
    engine::Audio::TriggerPlaylistClip(kMusicClip);
    // The players are collected first because the beam-outs below wait between steps, and the turn
    // list may change meanwhile. The Refs let a player who has gone be skipped.
    std::vector<engine::Ref<PlayerStateControl>> players;
    for (const auto& c : TurnList())
        if (auto* player = dynamic_cast<PlayerStateControl*>(c.get())) players.emplace_back(player);
    bool docInParty = false;
    for (const auto& player : players) {
        if (!player) continue;
        // Tested without regard to her state, so a Doc who is in the turn list as Killed also
        // counts as present and is not respawned.
        if (player->playerType == PlayerType::Doc) docInParty = true;
        // The wait is inside this branch, so the departures come one second apart and a skipped
        // player costs no time.
        if ((player->playerType == PlayerType::Rose || player->playerType == PlayerType::Wolf) &&
            player->state != CharacterStateControl::State::Killed) {
            story::BeamOut(player.get());
            co_await engine::WaitSeconds{1.0f};
            if (!self) co_return;
        }
    }
    co_await engine::WaitSeconds{1.5f};
    if (!self) co_return;
    // The objective stays: the banner names its second phase.
    story::Banner(self->missionObjectivePowerCorePrimary.get());
    co_await story::BannerWait();
    if (!self) co_return;
    // Waited for, so this activity does not end before her arrival does.
    if (!docInParty) co_await self->RespawnDoc();
    if (!self) co_return;
    co_await engine::WaitSeconds{0.5f};
}

// Half of the maximum in whole numbers, with exact halves rounded to the even neighbour so that
// they do not always go the same way.
int LevelActivityPowerCoreWeakened::ReturningHealth(int maxHealth) {
    // Halves go to the even number (12.5 is 12, 13.5 is 14).
    const int half = maxHealth / 2;
    // An even maximum halves exactly: 30 gives 15, which stays although it is odd.
    if (maxHealth % 2 == 0) return half;
    // For an odd maximum the division has dropped a half, so the neighbours are half and half + 1.
    // From 27, half is 13 and the result 14; from 25, half is 12 and stays.
    return half % 2 == 0 ? half : half + 1;
}

// Finds a tile, makes the player, places her, plays her spawn and then sets her health. Failing to
// make her ends this routine with a warning, and the calling activity carries on.
engine::Routine LevelActivityPowerCoreWeakened::RespawnDoc() {
    engine::Ref<LevelActivityPowerCoreWeakened> self(this);
    GameField* board = GameField::instance();
    // The board's choice of a tile for a player comes first, and a random empty tile is the
    // fallback.
    FieldElement* tile = board ? board->FindFieldElementForPlayer() : nullptr;
    if (!tile && board) tile = board->GetRandomEmptyFieldElement();
    LevelSession* session = LevelSession::instance();
    // With no tile the player is not created at all, so none is left without a place on the board.
    PlayerStateControl* doc = tile && session ? session->InstantiatePlayer(PlayerType::Doc) : nullptr;
    if (!doc) {
        engine::Log::Warning("{}: Doc cannot return ({}); the level goes on without her", gameObject()->name,
                             tile ? "no template" : "no free tile");
        co_return;
    }
    respawnedDoc = doc;
    engine::Ref<PlayerStateControl> docRef(doc);
    co_await PlaceArrivingPlayer(docRef, engine::Ref<FieldElement>(tile));
    if (!self || !docRef) co_return;
    auto* avatar = dynamic_cast<Character*>(docRef->characterModelRef.get());
    // The raw pointer serves just for the call that follows at once; after that wait the Ref tells
    // whether the avatar still exists.
    engine::Ref<Character> avatarRef(avatar);
    if (avatar) co_await avatar->ForceSpawn(nullptr);
    if (!self || !docRef) co_return;
    // Set after placement and spawn, and worked out from her current maximum health.
    docRef->SetHealth(ReturningHealth(docRef->currMaxHealth()));
    // The wait for the arrival animations has a limit, so one that never reports its end cannot
    // hold up the level. It also ends if the avatar disappears.
    float waited = 0.0f;
    while (avatarRef && !avatarRef->hasAlreadyPlayedSpawnAnims) {
        if (waited >= kMaxArrivalSeconds) {
            engine::Log::Warning("{}: Doc's arrival did not finish in {} s; going on", gameObject()->name,
                                 kMaxArrivalSeconds);
            break;
        }
        co_await engine::NextFrame{};
        if (!self) co_return;
        waited += static_cast<float>(engine::Time::deltaTime());
    }
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    if (UIPowerInfoSwipe* swipe = UIPowerInfoSwipe::instance(); swipe && avatarRef) {
        std::string text = engine::Localization::Get("UI/Injured");
        // The unsigned char parameter matters: toupper is undefined for the negative values a
        // plain char may hold.
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char ch) { return std::toupper(ch); });
        swipe->ActivateOnCharacter(avatarRef.get(), text, false);
    }
    co_await engine::WaitSeconds{0.25f};
    co_await engine::NextFrame{};
}

// Chooses the first-time or the repeat conversation, shows the banner, swaps the objective and
// spawns the enemies. On a first run it also starts the routine that hands out the coins.
engine::Routine LevelActivityJusticePowerTutorial::StartActivity() {
    engine::Ref<LevelActivityJusticePowerTutorial> self(this);
    SaveControl* save = SaveControl::instance();
    story::StoryLevel* level = story::CurrentStoryLevel();
    engine::SceneObject* definition = level ? level->LevelDefinitionObject() : nullptr;
    SessionSettings* settings = SessionSettings::instance();
    // A missing save or level definition counts as not done before, and a demo build plays the
    // first-time version even on a completed level.
    hasDoneThisBefore = save && definition && save->GetLevelComplete(definition->name) &&
                        !(settings && settings->demoBuild);
    std::string talk = hasDoneThisBefore ? conversationFileSubsequent : conversationFile;
    // Switched off before the conversation, on a first run alone.
    if (!hasDoneThisBefore && save) save->SetCanNagJusticeCharged(false);
    // Without a conversation player the talk and its delay are both skipped, and the banner comes
    // at once.
    if (HasConversationPlayer()) {
        if (talk.empty())
            engine::Log::Warning("{}", kNoConversation);
        else
            co_await PlayConversationAndWait(talk, delay);
        if (!self) co_return;
    }
    engine::Ref<MissionObjective> objective = self->newPrimaryObjective;
    story::Banner(objective.get());
    co_await story::BannerWait();
    if (!self) co_return;
    story::ObjectiveSwap(objective.get());
    // Holds the last enemy that was really made; a failed spawn does not overwrite it. If all fail
    // it stays null and no coins are handed out.
    EnemyStateControl* last = nullptr;
    for (int i = 0; i < kZozeziCount; ++i)
        if (EnemyStateControl* made = story::EnemySpawn(CharacterType::Zozezi)) last = made;
    // Started beside this routine and not waited for: it waits for a player's turn, which may come
    // long after this activity has ended.
    if (!self->hasDoneThisBefore && last)
        self->StartRoutine(self->WaitTillSpawnThenResume(engine::Ref<CharacterStateControl>(last)), "JusticeCoins");
    co_await engine::NextFrame{};
}

// Waits for two things in order, first the enemy's spawn and then a player's turn. After that it
// gives the coins and lights up the power's button.
engine::Routine LevelActivityJusticePowerTutorial::WaitTillSpawnThenResume(engine::Ref<CharacterStateControl> enemy) {
    engine::Ref<LevelActivityJusticePowerTutorial> self(this);
    // Null while the current turn belongs to no player. It is asked again at each use because the
    // turn can pass on during a wait.
    auto current = [] {
        LevelSession* session = LevelSession::instance();
        return session ? dynamic_cast<PlayerStateControl*>(session->CurrentTurnCharacter()) : nullptr;
    };
    while (enemy && !enemy->isSpawned) {
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
    // The loop above also ends when the enemy has gone, and in that case no coins are given.
    if (!enemy) co_return;
    while (!current()) {
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
    co_await engine::WaitSeconds{0.5f};
    co_await engine::WaitSeconds{0.5f};
    // The coins below go through the collecting call one at a time and add to what the player has:
    // with setJusticeCoinsTo at 3, a player who holds 1 collects three more.
    if (!self) co_return;
    // The turn may have passed to an enemy in the second: then nobody is given the coins.
    if (PlayerStateControl* player = current())
        for (int i = 0; i < self->setJusticeCoinsTo; ++i) player->JusticeCoinCollected();
    co_await engine::WaitSeconds{0.1f};
    if (!self) co_return;
    // The slot is tested for being in the list and for being set, since a HUD with fewer powers
    // would be read out of range.
    if (UITransitionGame* hud = UITransitionGame::instance();
        hud && static_cast<int>(hud->uiSpecialPowers.size()) > kJusticeSlot && hud->uiSpecialPowers[kJusticeSlot])
        hud->uiSpecialPowers[kJusticeSlot]->ForceActivateReadyFX(0.5f);
    co_await engine::WaitSeconds{0.5f};
    co_await engine::NextFrame{};
}

// Switches the spawner off, beams the engine avatars out and makes the remaining enemies, with the
// second group still to come, the new target.
engine::Routine LevelActivityMalwareDestroyed::StartActivity() {
    engine::Ref<LevelActivityMalwareDestroyed> self(this);
    engine::Ref<LevelControlManageEnemiesJusticePillars> spawner = levelControlManageEnemies;
    if (spawner) spawner->disableAllSpawning = true;
    // A copy, walked from the back, so changes that BeamOut may make to the turn list do not
    // disturb the loop.
    const auto list = TurnList();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (auto* avatar = dynamic_cast<EnemyEngineAvatarStateControl*>(it->get())) story::BeamOut(avatar);
    // The engine avatars are left out by type, so the total is right whether or not they have
    // already left the turn list.
    int total = 0;
    for (const auto& c : TurnList())
        if (dynamic_cast<EnemyStateControl*>(c.get()) && !dynamic_cast<EnemyEngineAvatarStateControl*>(c.get())) ++total;
    // With three enemies on the board and four in the second group the target is 7.
    if (spawner) total += spawner->GetNumberOfEnemiesInSecondGroup();
    // With nothing to kill there is no talk and no new objective, but the spawning switched off
    // above stays off.
    if (total == 0) co_return;
    co_await story::ConversationStep(dialogueToPlay);
    if (!self || !self->newPrimaryObjective) co_return;
    // Spawning is off for good, so the group still to come, which the target counts, is brought in now:
    // left waiting it would never arrive and the new goal could not be reached.
    if (spawner) spawner->SpawnSecondGroupNow();
    self->newPrimaryObjective->targetKillCount = total;
    co_await story::NewPrimaryStep(engine::Ref<MissionObjective>(self->newPrimaryObjective.get()));
}

// Fires once: the flag is set in the same call that finds the boss, so a further check before
// StartActivity runs cannot trigger it again.
bool LevelActivitySpikeBossSpawned::CheckMidLevelActivation() {
    if (hasBeenRun) return false;
    for (const auto& c : TurnList()) {
        if (!c) continue;
        // The kind is matched by its enum name in lower case, and by a part of it, so variants
        // whose names contain the text match too. Renaming the enum value would break this without
        // a compile error.
        std::string name(engine::EnumName(c->characterType));
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return std::tolower(ch); });
        if (name.find("jackalthug_boss") != std::string::npos) {
            hasBeenRun = true;
            return true;
        }
    }
    return false;
}

// The opening pause comes after the boss is already in the turn list. An empty conversation name
// skips the talk but not the waits around it.
engine::Routine LevelActivitySpikeBossSpawned::StartActivity() {
    engine::Ref<LevelActivitySpikeBossSpawned> self(this);
    co_await engine::WaitSeconds{2.0f};
    if (!self) co_return;
    if (!self->conversationFileName.empty()) co_await story::ConversationStep(self->conversationFileName);
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    co_await story::NewPrimaryStep(self->newPrimary);
    co_await engine::NextFrame{};
}

// The count, the stop of the spawner and the talk come in that order, so spawning during the talk
// cannot outrun the target.
engine::Routine LevelActivitySpikeBossKilled::StartActivity() {
    engine::Ref<LevelActivitySpikeBossKilled> self(this);
    const int count = story::EnemyCount();
    // Returns before the spawner is stopped, so with no enemy left its spawning goes on unchanged.
    if (count == 0) co_return;
    if (levelControlManageEnemies) levelControlManageEnemies->StopAllSpawning();
    co_await story::ConversationStep(dialogueToPlay);
    if (!self || !self->newPrimaryObjective) co_return;
    // Written before the step that brings the objective into force, and with the number from
    // before the talk.
    self->newPrimaryObjective->targetKillCount = count;
    co_await story::NewPrimaryStep(engine::Ref<MissionObjective>(self->newPrimaryObjective.get()));
}

VQZ_COMPONENT(LevelActivityBeatersDestroyed, game::LevelActivity) {
    VQZ_FIELDS(r, newPrimaryObjective, killRoachesDialogueName, levelControlManageEnemies,
               alsoIncludeTheseEnemyTypes);
}
VQZ_COMPONENT(LevelActivityCanalWardDestroyed, game::LevelActivity) {
    VQZ_FIELDS(r, newPrimaryObjective, killRemainingEnemiesDialogue, sixLeavesPreDialogue, sixLeavesPostDialogue,
               levelControlManageEnemies);
}
VQZ_COMPONENT(LevelActivityDocMeetsSevenReinforcements, game::LevelActivity) {
    VQZ_FIELDS(r, conversationResource, newPrimary, levelControlManageEnemies);
}
VQZ_COMPONENT(LevelActivityDestroyExposedPowerCore, game::LevelActivity) {
    VQZ_FIELDS(r, newPrimary);
}
VQZ_COMPONENT(LevelActivityEngineLobbyDoors, game::LevelActivity) {
    VQZ_FIELDS(r, killRemainingEnemiesDialogue, newPrimaryObjective, levelControlManageEnemies);
}
VQZ_COMPONENT(LevelActivityEvidenceCollected, game::LevelActivity) {
    VQZ_FIELDS(r, newPrimaryObjective);
}
VQZ_COMPONENT(LevelActivityJailbreakWolfOutnumbered, game::LevelActivity) {
    VQZ_FIELDS(r, newPrimaryObjective, conversationFile);
}
VQZ_COMPONENT(LevelActivityKurtzKilledTrain, game::LevelActivity) {
    VQZ_FIELDS(r, newPrimary, conversation, newMusic);
}
VQZ_COMPONENT(LevelActivityPowerCoreWeakened, game::LevelActivity) {
    // respawnedDoc is not listed, as RespawnDoc sets it while the level runs.
    VQZ_FIELDS(r, exitNowDialogueName, missionObjectivePowerCorePrimary);
}
VQZ_COMPONENT(LevelActivityJusticePowerTutorial, game::LevelActivity) {
    // hasDoneThisBefore is listed, but StartActivity works it out again from the save, so a loaded
    // value does not decide which conversation plays.
    VQZ_FIELDS(r, conversationFile, conversationFileSubsequent, optionalConversationBackground, delay,
               dontDeactivateBackground, setJusticeCoinsTo, newPrimaryObjective, hasDoneThisBefore);
}
VQZ_COMPONENT(LevelActivityMalwareDestroyed, game::LevelActivity) {
    VQZ_FIELDS(r, newPrimaryObjective, dialogueToPlay, levelControlManageEnemies);
}
VQZ_COMPONENT(LevelActivitySpikeBossSpawned, game::LevelActivity) {
    // hasBeenRun is listed with the settings, so a component loaded with it set does not fire.
    VQZ_FIELDS(r, newPrimary, conversationFileName, hasBeenRun);
}
VQZ_COMPONENT(LevelActivitySpikeBossKilled, game::LevelActivity) {
    VQZ_FIELDS(r, newPrimaryObjective, dialogueToPlay, levelControlManageEnemies);
}

}  // namespace game
