// The conditions of the story conversations and what each plays around them.
#include "level/scripted/LevelActivityConditionalConversations.h"

#include <algorithm>
#include <cctype>

#include "board/FieldElementEffectorElectrocute.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/LevelSession.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "enemies/EnemyMaladyStateControl.h"
#include "enemies/GhostGunnerStateControl.h"
#include "enemies/InitiateConfessorControl.h"
#include "enemies/ReactorPoleStateControl.h"
#include "enemies/ZozeziRangedStateControl.h"
#include "engine/content/Enum.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "level/EnvironmentControl.h"
#include "level/LevelControl.h"
#include "level/LevelControlSpecialData.h"
#include "level/LevelRenderVariants.h"
#include "level/ScreenFade.h"
#include "level/TurnLoop.h"
#include "scene/FlashFXControl.h"
#include "scripting/StoryBlocks.h"

namespace game {

namespace {

constexpr const char* kNoConversationFile = "Conversation Level Activity does not have a conversation file.";

using story::KilledList;
using story::TurnList;

// Only the enum name is lowered, so part must be given in lower case: "jackal" finds any type name
// containing "Jackal", while passing "Jackal" would match nothing.
bool TypeNameContains(CharacterType type, const char* part) {
    std::string name(engine::EnumName(type));
    // The unsigned char parameter matters, because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return name.find(part) != std::string::npos;
}

// Takes the name by value, so the text lives in the routine itself and the caller's string may
// change or vanish. An empty name finishes at once.
engine::Routine ConversationIfNamed(std::string conversation) {
    if (!conversation.empty()) co_await story::ConversationStep(std::move(conversation));
}

// A boss handed to the activity, else the first of its class on the turn list.
template <typename Boss>
Boss* BossOrFirst(engine::Ref<Boss>& boss) {
    // The reference is passed in by address, so a boss found here is stored in the activity's own
    // field and the next call skips the search. The result is null if the list holds none of that
    // class.
    if (!boss)
        for (const auto& c : TurnList())
            if (auto* found = dynamic_cast<Boss*>(c.get())) {
                boss = found;
                break;
            }
    return boss.get();
}

}  // namespace

// ---- A hunter on the prowl ----

bool LevelActivityLazbotHunting::CheckMidLevelActivation() {
    if (wasActivated) return false;
    for (const auto& c : TurnList())
        if (auto* hunter = dynamic_cast<ZozeziRangedAdvancedStateControl*>(c.get()); hunter && hunter->isHunting) {
            // Latched in the check itself, so the activity is spent even if StartActivity then
            // finds no conversation player or no file name.
            wasActivated = true;
            return true;
        }
    return false;
}

engine::Routine LevelActivityLazbotHunting::StartActivity() {
    if (!HasConversationPlayer()) co_return;
    if (conversationFile.empty()) {
        engine::Log::Warning(kNoConversationFile);
        co_return;
    }
    co_await story::ConversationStep(conversationFile);
}

// ---- A hero dead in the reactor ----

void LevelActivityReactorDeathConvo::CheckForCharactersAlive(bool& sevenDead, bool& docDead) const {
    // Both results are cleared first, so callers need not prepare them. Despite the method's name,
    // true means dead: the flags come from the killed list.
    sevenDead = docDead = false;
    for (const auto& c : KilledList())
        if (auto* player = dynamic_cast<PlayerStateControl*>(c.get())) {
            if (player->playerType == PlayerType::Seven) sevenDead = true;
            if (player->playerType == PlayerType::Doc) docDead = true;
        }
}

bool LevelActivityReactorDeathConvo::CheckMidLevelActivation() {
    // One conversation ends the activity for good, whichever hero it was about; a later death of
    // the other brings nothing.
    if (shownSeven || shownDoc) return false;
    bool sevenDead = false, docDead = false;
    CheckForCharactersAlive(sevenDead, docDead);
    return sevenDead || docDead;
}

engine::Routine LevelActivityReactorDeathConvo::StartActivity() {
    bool sevenDead = false, docDead = false;
    // The check passes no result on, so the killed list is read again to learn who died.
    CheckForCharactersAlive(sevenDead, docDead);
    // Seven comes first. If both are dead at the start, only Seven's conversation plays, and the
    // check above then stays false for Doc.
    if (sevenDead && !shownSeven) {
        // Set before the conversation is awaited, so a check made while it plays does not start it
        // again.
        shownSeven = true;
        co_await story::ConversationStep(sevenIsDeadConvo);
    } else if (docDead && !shownDoc) {
        shownDoc = true;
        co_await story::ConversationStep(docIsDeadConvo);
    }
}

// ---- Rose's first jackal ----

bool LevelActivityRoseFirstKill::CheckMidLevelActivation() {
    if (hasBeenRun) return false;
    // Looks only at who was killed, not by whom, and matches on the type name, so every kind of
    // jackal counts.
    for (const auto& c : KilledList())
        if (c && TypeNameContains(c->characterType, "jackal")) {
            // Latched as soon as the kill is noticed: without a conversation player the moment
            // passes and is not tried again.
            hasBeenRun = true;
            return true;
        }
    return false;
}

engine::Routine LevelActivityRoseFirstKill::StartActivity() {
    if (!HasConversationPlayer()) co_return;
    co_await story::ConversationStep(conversationFileName);
}

// ---- Six at the memorial ----

bool LevelActivitySixMemorialFallen::CheckMidLevelActivation() {
    // Waits for a character of the configured type that has actually spawned; one that is merely
    // on the turn list does not count.
    if (hasBeenRun) return false;
    for (const auto& c : TurnList())
        if (c && c->isSpawned && c->characterType == characterType) {
            hasBeenRun = true;
            return true;
        }
    return false;
}

engine::Routine LevelActivitySixMemorialFallen::StartActivity() {
    // Fetched before the conversation and held as a reference, so it can be tested again once the
    // waits are over. With several matches the last on the list is used.
    engine::Ref<InitiateConfessorControl> six;
    for (const auto& c : TurnList())
        if (c && c->characterType == characterType) six = dynamic_cast<InitiateConfessorControl*>(c.get());
    // Set here as well as in the check, so a start that did not come through the check also uses
    // up the activity.
    hasBeenRun = true;
    if (HasConversationPlayer()) co_await PlayConversationAndWait(conversationFile, delay);
    co_await engine::WaitSeconds{1.0f};
    // Empty if no character of that type was listed, if it was of another class, or if it went
    // away during the conversation. The talk has played by then; only the departure is dropped.
    if (!six) {
        engine::Log::Warning("LevelActivitySixMemorialFallen could not find a reference to Six. why?");
        co_return;
    }
    co_await story::BossDespawn(engine::Ref<EnemyStateControl>(six.get()), "LevelActivitySixMemorialFallen");
    co_await engine::WaitSeconds{1.0f};
}

// ---- Doc or Seven shocked by Zero's barriers ----

void LevelActivityZeroZerididBarriers::CharacterDamaged(CharacterStateControl* character,
                                                        engine::Component* damageSource) {
    // Only shocks matter: damage from anything but an electrocuting tile effect or a reactor pole
    // is ignored, and so is a null source, since the cast of null gives null.
    if (!dynamic_cast<FieldElementEffectorElectrocute*>(damageSource) &&
        !dynamic_cast<ReactorPoleStateControl*>(damageSource))
        return;
    auto* player = dynamic_cast<PlayerStateControl*>(character);
    if (!player) return;
    // A hero with reflect or a shield does not count as shocked and keeps the conversation for a
    // later hit.
    if (player->persistentStateControl && player->persistentStateControl->HasReflectOrShield()) return;
    // Two flags work together: activateDoc asks for the conversation and makes the check return
    // true, docHit records that it has been used. Seven's pair works the same way.
    if (player->playerType == PlayerType::Doc && !docHit) activateDoc = true;
    if (player->playerType == PlayerType::Seven && !sevenHit) activateSeven = true;
}

engine::Routine LevelActivityZeroZerididBarriers::StartActivity() {
    std::string name;
    // Doc goes first if both requests are open; one run plays one conversation.
    if (activateDoc) {
        docHit = true;
        name = convoDoc;
    } else if (activateSeven) {
        sevenHit = true;
        name = convoSeven;
    }
    // Both requests are cleared, even the one not served. If Doc and Seven were shocked before the
    // same start, Doc's conversation plays, sevenHit stays false, and Seven needs another shock to
    // be heard.
    activateDoc = activateSeven = false;
    if (!name.empty()) co_await story::ConversationStep(name);
}

// ---- Malady flees ----

bool LevelActivityMaladyKilledRunsAway::CheckMidLevelActivation() {
    if (hasBeenRun) return false;
    // The search runs only while no Malady is held. One already in the Killed state is passed
    // over, so the reference goes to a Malady still in play.
    if (!maladyControl)
        if (auto* turnLoop = TurnLoop::instance())
            for (const auto& c : turnLoop->characterTurnList)
                if (c && c->characterType == CharacterType::Malady && c->state != CharacterStateControl::State::Killed) {
                    maladyControl = dynamic_cast<EnemyMaladyStateControl*>(c.get());
                    break;
                }
    // Finding her is not enough: the check stays false until she asks to leave, and is repeated
    // with the stored reference until then.
    return maladyControl && maladyControl->wantsToExitLevel;
}

engine::Routine LevelActivityMaladyKilledRunsAway::StartActivity() {
    // Set before the exit talk begins, because wantsToExitLevel may still be true while it runs.
    hasBeenRun = true;
    engine::Ref<LevelActivityMaladyKilledRunsAway> self(this);
    const std::string pre = convoFilePre, post = convoFilePost;
    co_await story::BossExitTalk(engine::Ref<EnemyStateControl>(maladyControl.get()), pre, post,
                                 "LevelActivityMaladyKilledRunsAway");
}

// ---- Showdowns lost ----

engine::Routine LevelActivityKurtzShowdownFail::StartActivity() {
    // Copied up front, so the flash colours are at hand after the conversation whatever has become
    // of the activity.
    const Gradient gradient = flashGradient;
    co_await story::ConversationStep(failDialogue);
    co_await engine::WaitSeconds{0.5f};
    if (FlashFXControl* flash = FlashFXControl::instance())
        flash->FadeToColor(gradient, 1.0f, FlashFXControl::ColorBehaviour::Blend,
                           FlashFXControl::RenderBehaviour::OverlayAll, true);
    co_await engine::WaitSeconds{1.0f};
    // The instance is looked up again because it may have changed during the wait. That wait is as
    // long as the 1.0 given to the fade, so the reset follows the flash and does not cut into it.
    if (FlashFXControl* flash = FlashFXControl::instance()) flash->ResetColor(1.0f);
}

engine::Routine LevelActivityMadDogFailed::StartActivity() {
    // The white stays: the level ends under it.
    if (FlashFXControl* flash = FlashFXControl::instance())
        flash->FadeToColor(engine::Color{1, 1, 1, 1}, 2.0f, FlashFXControl::ColorBehaviour::Add,
                           FlashFXControl::RenderBehaviour::OverlayAll, true);
    // One second longer than the 2.0 given to the fade, so the routine does not end while the
    // white is still building up.
    co_await engine::WaitSeconds{3.0f};
}

// ---- Bosses taken away ----

void LevelActivitySixKilled::Init(InitiateConfessorControl* six) {
    // Optional: without this call StartActivity looks for Six on the turn list itself.
    sixControl = six;
}

engine::Routine LevelActivitySixKilled::StartActivity() {
    engine::Ref<LevelActivitySixKilled> self(this);
    // When the level carries special data, its two names replace the fields. Without a turn loop,
    // a current level or that data, the names set on the activity stay in use.
    if (lookupConvoFromLevelSpecialData)
        if (auto* turnLoop = TurnLoop::instance(); turnLoop && turnLoop->currLevelControl)
            if (auto* data = turnLoop->currLevelControl->GetComponent<LevelControlSpecialData>()) {
                convoFilePre = data->sixDespawnPreConvo;
                convoFilePost = data->sixDespawnPostConvo;
            }
    engine::Ref<EnemyStateControl> six(BossOrFirst(sixControl));
    // Must follow the lookup above, or the copies would hold the old names.
    const std::string pre = convoFilePre, post = convoFilePost;
    co_await story::BossExitTalk(six, pre, post, "LevelActivitySixKilled");
}

engine::Routine LevelActivityGhostGunnerBossDespawns::StartActivity() {
    // Resolved before the first pause and held as a reference, so a gunner who goes away during
    // the talk does not leave a dangling pointer.
    engine::Ref<EnemyStateControl> boss(BossOrFirst(gunner));
    const std::string talk = conversation;
    co_await engine::WaitSeconds{0.33f};
    // Without a conversation the two pauses around it remain, so the gunner's despawn begins about
    // 0.33 + 0.33 = 0.66 seconds after the start.
    co_await ConversationIfNamed(talk);
    co_await engine::WaitSeconds{0.33f};
    co_await story::BossDespawn(boss, "LevelActivityGhostGunnerBossDespawns");
    co_await engine::WaitSeconds{0.33f};
    co_await engine::NextFrame{};
}

// ---- Doors and bridges ----

engine::Routine LevelActivityTrainRoofSurvived::StartActivity() {
    const std::string talk = completedLevelConvo;
    co_await engine::WaitSeconds{1.0f};
    EnvironmentControl* environment = EnvironmentControl::instance();
    // The door opens only if the current level look is the train roof. With any other look, or no
    // environment, the pause and the conversation still follow.
    if (auto* roof = environment ? dynamic_cast<LevelRenderTrainRoof*>(environment->levelRender.get()) : nullptr)
        roof->OpenDoor();
    co_await engine::WaitSeconds{2.0f};
    co_await story::ConversationStep(talk);
}

engine::Routine LevelActivityReturnToGardenWrapUp::StartActivity() {
    engine::Ref<LevelActivityReturnToGardenWrapUp> self(this);
    co_await story::ConversationStep(preCleanupConversation);
    if (!self) co_return;
    if (ScreenFade* fade = ScreenFade::Current()) {
        // The fade calls back later, when the activity may be gone, so the lambda holds a
        // reference and tests it before putting out the fire.
        fade->FadeWithAction([self] { if (self) self->SwitchLevelToBurntNotBurning(); }, kFadeSeconds,
                             kFadePauseSeconds, kRevealSeconds);
    } else {
        engine::Log::Info("{}: no screen overlay to fade behind; the fire goes out in plain sight",
                          gameObject()->name);
        // Runs at once, because there is no fade to hide the change.
        SwitchLevelToBurntNotBurning();
    }
    // The fade, its pause and the reveal take 1.0 + 0.3 + 1.0 = 2.3 seconds, which leaves one
    // second of clear view before the next conversation. Changing one of those times means
    // adjusting this one. The wait is the same without a fade.
    co_await engine::WaitSeconds{kWaitSeconds};
    if (!self) co_return;
    co_await story::ConversationStep(self->postCleanupConversation);
}

// Changes only the look of the level, and does so through the cast: any look other than the
// burning garden gets a warning and stays as it is.
void LevelActivityReturnToGardenWrapUp::SwitchLevelToBurntNotBurning() {
    EnvironmentControl* environment = EnvironmentControl::instance();
    if (auto* garden = environment ? dynamic_cast<LevelRenderRoseGardenFire*>(environment->levelRender.get()) : nullptr)
        garden->ExtinguishFlames();
    else
        engine::Log::Warning("{}: the level look is no burning garden; nothing to put out", gameObject()->name);
}

engine::Routine LevelActivityColonyBridgeStops::StartActivity() {
    // Both names are copied before the first wait, since the second is not needed until after the
    // seven-second pause.
    const std::string almost = convoNameAlmostThere, complete = convoNameComplete;
    co_await story::ConversationStep(almost);
    LevelSession* session = LevelSession::instance();
    // The trigger is switched off only after the first conversation has ended. If there is no
    // session or no custom trigger, the pause and the second conversation still run.
    if (TriggerStandard* bridge = session ? session->LevelRenderCustomTrigger() : nullptr) bridge->Deactivate();
    co_await engine::WaitSeconds{7.0f};
    co_await story::ConversationStep(complete);
}

engine::Routine LevelActivityActivateColonyBridge::StartActivity() {
    const std::string talk = bridgeActivatedConvo;
    // Comes before the pause, so what it sets off has two seconds on screen before the talk
    // begins.
    story::SceneTrigger();
    co_await engine::WaitSeconds{2.0f};
    co_await story::ConversationStep(talk);
}

VQZ_COMPONENT(LevelActivityLazbotHunting, game::LevelActivity) {
    VQZ_FIELDS(r, conversationFile, wasActivated);
}
VQZ_COMPONENT(LevelActivityReactorDeathConvo, game::LevelActivity) {
    VQZ_FIELDS(r, sevenIsDeadConvo, docIsDeadConvo, shownSeven, shownDoc);
}
VQZ_COMPONENT(LevelActivityRoseFirstKill, game::LevelActivity) {
    VQZ_FIELDS(r, conversationFileName, hasBeenRun);
}
VQZ_COMPONENT(LevelActivitySixMemorialFallen, game::LevelActivity) {
    VQZ_FIELDS(r, characterType, conversationFile, delay, dontDeactivateBackground, hasBeenRun);
}
VQZ_COMPONENT(LevelActivityZeroZerididBarriers, game::LevelActivity) {
    VQZ_FIELDS(r, convoDoc, convoSeven, docHit, sevenHit, activateDoc, activateSeven);
}
VQZ_COMPONENT(LevelActivityMaladyKilledRunsAway, game::LevelActivity) {
    VQZ_FIELDS(r, maladyControl, convoFilePre, convoFilePost, hasBeenRun);
}
VQZ_COMPONENT(LevelActivityKurtzShowdownFail, game::LevelActivity) {
    VQZ_FIELDS(r, failDialogue, flashGradient);
}
// Registered without fields, since its colour and times are fixed in StartActivity.
VQZ_COMPONENT(LevelActivityMadDogFailed, game::LevelActivity) {}
VQZ_COMPONENT(LevelActivitySixKilled, game::LevelActivity) {
    VQZ_FIELDS(r, lookupConvoFromLevelSpecialData, convoFilePre, convoFilePost, sixControl);
}
VQZ_COMPONENT(LevelActivityGhostGunnerBossDespawns, game::LevelActivity) {
    VQZ_FIELDS(r, gunner, conversation);
}
VQZ_COMPONENT(LevelActivityTrainRoofSurvived, game::LevelActivity) {
    VQZ_FIELDS(r, completedLevelConvo);
}
VQZ_COMPONENT(LevelActivityReturnToGardenWrapUp, game::LevelActivity) {
    VQZ_FIELDS(r, preCleanupConversation, postCleanupConversation);
}
VQZ_COMPONENT(LevelActivityColonyBridgeStops, game::LevelActivity) {
    VQZ_FIELDS(r, convoNameAlmostThere, convoNameComplete);
}
// The base named here is LevelActivityOnTurn, as in the class declaration, unlike the other
// activities in this list; the two must agree.
VQZ_COMPONENT(LevelActivityActivateColonyBridge, game::LevelActivityOnTurn) {
    VQZ_FIELDS(r, bridgeActivatedConvo);
}

}  // namespace game
