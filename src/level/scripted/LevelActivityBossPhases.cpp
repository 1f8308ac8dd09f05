// Malady's bridge and escape pods, Kurtz's fall and Zero's drugs.
#include "level/scripted/LevelActivityBossPhases.h"

#include "avatars/Character.h"
#include "board/EnvironmentEffects.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/HealthText.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/LevelSession.h"
#include "enemies/BossPattern.h"
#include "enemies/EnemyKurtzStateControl.h"
#include "enemies/EnemyMaladyStateControl.h"
#include "enemies/ZeroBossControl.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "items/Collectible.h"
#include "scripting/MissionObjectiveSpecialKinds.h"
#include "scripting/StoryBlocks.h"

namespace game {

namespace {
Character* AvatarOf(CharacterStateControl* c) {
    return c ? dynamic_cast<Character*>(c->characterModelRef.get()) : nullptr;
}
}  // namespace

// ---- Malady on the bridge ----

void LevelActivityMaladyBossBridge::Init() {
    // Each Malady already on the turn list gets the health floor, as the loop has no break; the
    // reference keeps the last one found. A Malady who joins the list later is not touched here.
    if (LevelSession* session = LevelSession::instance())
        for (const auto& c : session->characterTurnList)
            if (auto* found = dynamic_cast<EnemyMaladyStateControl*>(c.get())) {
                malady = found;
                found->minimumHealth = maladyMinHealth;
            }
    activityPhase = ActivityPhase::WaitForMalady;
}

// True when the turn list holds no decoy. A list that never held one gives the same answer, as
// does a missing session, so callers must test decoysDeployed first.
bool LevelActivityMaladyBossBridge::CheckAllDecoysDestroyed() const {
    LevelSession* session = LevelSession::instance();
    if (!session) return true;
    for (const auto& c : session->characterTurnList)
        if (dynamic_cast<EnemyMaladyDecoyStateControl*>(c.get())) return false;
    return true;
}

// Ends the hunt. The phase moves on even when no objective is linked, and both callers test for
// WaitForDecoys, so this runs once per hunt.
void LevelActivityMaladyBossBridge::Complete() {
    if (missionObjectiveTriggerFromActivity) missionObjectiveTriggerFromActivity->isCompleted = true;
    activityPhase = ActivityPhase::Complete;
}

// Returns true only to start the flight sequence. In the decoy phase it works by side effect: it
// may complete the hunt, but still returns false so that the sequence is not asked for again.
bool LevelActivityMaladyBossBridge::CheckMidLevelActivation() {
    switch (activityPhase) {
        case ActivityPhase::WaitForMalady:
            // The list is searched anew on each check instead of using the stored reference, so a
            // Malady who arrived after Init can start the flight too.
            if (LevelSession* session = LevelSession::instance())
                for (const auto& c : session->characterTurnList)
                    if (auto* m = dynamic_cast<EnemyMaladyStateControl*>(c.get()); m && m->wantsToExitLevel)
                        return true;
            return false;
        case ActivityPhase::WaitForDecoys:
            // The placement's own frames come first: an early kill must not end the hunt.
            if (decoysDeployed && CheckAllDecoysDestroyed()) Complete();
            return false;
        default:
            return false;
    }
}

// Makes the same test as the check above, but on a kill, so the hunt can end without waiting for
// the next check. Whichever comes first changes the phase and shuts out the other.
void LevelActivityMaladyBossBridge::CharacterKilled(CharacterStateControl*) {
    if (activityPhase == ActivityPhase::WaitForDecoys && decoysDeployed && CheckAllDecoysDestroyed()) Complete();
}

// Builds a decoy under the session's root object and returns it without a tile; the caller must
// still run Init and set its health. Returns null after logging an error if the path is empty, the
// template does not load or it carries no decoy component.
EnemyMaladyDecoyStateControl* LevelActivityMaladyBossBridge::InstantiateDecoy() {
    engine::SceneObject* tpl = decoyResourcePath.empty() ? nullptr : engine::TemplateLoader::Load(decoyResourcePath);
    if (!tpl) {
        engine::Log::Error("LevelActivityMaladyBossBridge: no decoy template at '{}'", decoyResourcePath);
        return nullptr;
    }
    engine::SceneObject* made = engine::Instantiate(tpl);
    if (LevelSession* session = LevelSession::instance())
        if (engine::SceneObject* root = session->sceneRootObject.get()) made->transform().SetParent(root, true);
    auto* decoy = made->GetComponent<EnemyMaladyDecoyStateControl>();
    if (!decoy) {
        engine::Log::Error("LevelActivityMaladyBossBridge: '{}' holds no decoy", decoyResourcePath);
        // Without the component nobody would hold this instance, so it is removed here; the null
        // decoy is then returned.
        engine::Destroy(made);
    }
    return decoy;
}

engine::Routine LevelActivityMaladyBossBridge::StartActivity() {
    if (activityPhase != ActivityPhase::WaitForMalady) co_return;
    // Set before the first wait: Malady still wants to leave while the alert plays, and a check in
    // WaitForMalady would start the sequence again.
    activityPhase = ActivityPhase::WaitForDecoys;
    // The activity can go away during a wait, so this reference is tested after the waits before
    // members are used.
    engine::Ref<LevelActivityMaladyBossBridge> self(this);
    story::SceneTrigger();
    co_await engine::WaitSeconds{1.5f};
    if (!self) co_return;
    co_await story::ConversationStep(self->conversationAfterAlert);
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;

    // The loop below waits between bosses, and the turn list may change meanwhile. Collecting
    // references first keeps the iteration valid and lets a Malady who has gone be skipped.
    std::vector<engine::Ref<EnemyMaladyStateControl>> leaving;
    if (LevelSession* session = LevelSession::instance())
        for (const auto& c : session->characterTurnList)
            if (auto* m = dynamic_cast<EnemyMaladyStateControl*>(c.get())) leaving.emplace_back(m);
    for (engine::Ref<EnemyMaladyStateControl> m : leaving) {
        if (!m) continue;
        boss_pattern::CaptionTermUpper(m.get(), "Power/Name/MimicField2");
        engine::Audio::PlaySound("MaladyDeployDecoy", 1.0f, std::nullopt, 0.75f);
        co_await engine::WaitSeconds{1.0f};
        // Started but not awaited, so the decoys begin to appear while her departure is still
        // running.
        if (m && self) self->StartRoutine(m->Despawn(), "MaladyDespawn");
    }

    // One decoy a frame, each at the frame's end.
    for (int i = 0; self && i < self->numDecoys; ++i) {
        co_await engine::EndOfFrame{};
        if (!self) co_return;
        GameField* board = GameField::instance();
        // Asked for afresh in each frame, so the choice takes account of the decoys already
        // placed. Without a free tile this turn of the loop places nothing and is not repeated.
        FieldElement* tile = board ? board->GetRandomEmptyFieldElement() : nullptr;
        if (tile) {
            // A tile that counts as empty may still hold a collectible. It is taken off the tile
            // and then collected, so the decoy does not share its place.
            if (Collectible* collectible = tile->GetCollectible()) {
                tile->RemoveObject();
                collectible->PickedUp();
            }
            if (EnemyMaladyDecoyStateControl* decoy = self->InstantiateDecoy()) {
                decoy->Init(tile);
                // Comes after Init, so the decoy starts at its full maxHealth whatever health Init
                // left it with.
                decoy->SetHealth(decoy->maxHealth);
                decoy->isAdvancedDecoy = true;
            }
        }
    }
    // Raised once the loop is through, however many decoys found a place. With numDecoys at 4 and
    // one frame without a free tile, three stand and the hunt ends when those three are gone; with
    // none placed, the next check completes it.
    if (self) self->decoysDeployed = true;
}

// Works at the moment a character is created, so it also catches a Malady who enters mid-level.
// The base class hook runs first, for other characters too.
void LevelActivityMaladyBossEscapePods::CharacterInstantiated(CharacterStateControl* character) {
    LevelActivity::CharacterInstantiated(character);
    auto* m = dynamic_cast<EnemyMaladyStateControl*>(character);
    if (!m) return;
    maladyControl = m;
    // Both settings are needed for a last stand: she no longer runs when beaten, and no health
    // floor above 0 holds her up.
    m->runsAwayWhenKilled = false;
    m->minimumHealth = 0;
}

// ---- Kurtz's fall ----

void LevelActivityKurtzKilledRunsAway::Init(EnemyKurtzStateControl* a_kurtzControl) {
    kurtzControl = a_kurtzControl;
}

// Stores what it finds, so later calls return the same Kurtz. If that reference has become empty
// the turn list is searched again; null means there is no Kurtz.
EnemyKurtzStateControl* LevelActivityKurtzKilledRunsAway::FindKurtz() {
    if (!kurtzControl)
        if (LevelSession* session = LevelSession::instance())
            for (const auto& c : session->characterTurnList)
                if (auto* k = dynamic_cast<EnemyKurtzStateControl*>(c.get())) {
                    kurtzControl = k;
                    break;
                }
    return kurtzControl.get();
}

void LevelActivityKurtzKilledRunsAway::Init() {
    EnemyKurtzStateControl* kurtz = FindKurtz();
    if (!kurtz) {
        engine::Log::Warning("{}: no Kurtz on the board at the level's start; his fall plays nowhere",
                             gameObject()->name);
        return;
    }
    // This link is what leads his fall to StartActivity below, so this activity must still exist
    // when he falls.
    kurtz->activityWhenKilled = this;
}

engine::Routine LevelActivityKurtzKilledRunsAway::StartActivity() {
    engine::Ref<LevelActivityKurtzKilledRunsAway> self(this);
    // Called again for its side effect: it fills kurtzControl if Init was never run or found
    // nobody.
    FindKurtz();
    // Copied into the routine, so the conversations do not depend on the activity outliving the
    // waits.
    const std::string preFall = convoFilePreFalldown, initial = convoFileInitial,
                      afterSubject = convoFileAfterTestSubject;
    if (!preFall.empty()) co_await story::ConversationStep(preFall);
    if (!self) co_return;
    if (Character* avatar = AvatarOf(self->kurtzControl.get()); avatar && avatar->animator)
        avatar->animator->CrossFadeInFixedTime("Death", 0.1f);
    co_await engine::WaitSeconds{1.0f};
    if (!initial.empty()) co_await story::ConversationStep(initial);
    if (!self) co_return;

    GameField* board = GameField::instance();
    LevelSession* session = LevelSession::instance();
    FieldElement* tile = board ? board->GetRandomEmptyFieldElement() : nullptr;
    // Needs both a free tile and a session. If either is missing the scene goes on without the
    // test subject, and the conversation after it still plays.
    EnemyStateControl* subject = tile && session ? session->InstantiateEnemy(CharacterType::Elevated) : nullptr;
    if (subject) {
        engine::Audio::PlaySound("SixTeleport");
        // Set ahead of Init, so the mark is already in place while the subject is put on its tile.
        subject->preSpawned = true;
        subject->Init(tile);
        // The effect is moved to the subject's attack point before it is activated, so it does not
        // start at its old place.
        if (self->mutantTeleportFX && subject->characterModelRef) {
            self->mutantTeleportFX->transform().SetPosition(
                subject->characterModelRef->preferredAttackTransform().position());
            self->mutantTeleportFX->Activate();
        }
        co_await engine::WaitSeconds{0.75f};
    }
    // Runs with or without a subject: 0.75 + 2.0 = 2.75 seconds pass after an arrival, 2.0 seconds
    // if nobody came.
    co_await engine::WaitSeconds{2.0f};
    if (!afterSubject.empty()) co_await story::ConversationStep(afterSubject);
    co_await engine::WaitSeconds{0.5f};
    if (!self) co_return;
    // Awaited, so the closing pause starts only after the despawn routine has finished.
    co_await story::BossDespawn(engine::Ref<EnemyStateControl>(self->kurtzControl.get()),
                                "LevelActivityKurtzKilledRunsAway");
    co_await engine::WaitSeconds{0.25f};
}

// ---- Zero's drugs ----

bool LevelActivityZeroTakesDrugs::CheckMidLevelActivation() {
    // This flag is set in StartActivity, not here, so the check keeps returning true until the
    // sequence has really begun.
    if (wasActivated) return false;
    LevelSession* session = LevelSession::instance();
    if (!session) return false;
    for (const auto& c : session->characterTurnList) {
        auto* zero = dynamic_cast<ZeroBossControl*>(c.get());
        // The comparison is strict: with hpThreshold at 0.5, a value of exactly 0.5 does not
        // trigger and 0.49 does. A Zero who is charging is passed over for now, and a later check
        // can still pick him.
        if (zero && zero->characterType == CharacterType::ZeroBoss && zero->currHealthNormalized() < hpThreshold &&
            zero->chargeStatus() != ZeroBossControl::ChargeStatus::Charging)
            return true;
    }
    return false;
}

engine::Routine LevelActivityZeroTakesDrugs::StartActivity() {
    // Set before anything can end the routine early, so the dose is tried once even if no Zero is
    // found.
    wasActivated = true;
    engine::Ref<ZeroBossControl> zero;
    if (LevelSession* session = LevelSession::instance())
        for (const auto& c : session->characterTurnList)
            if (c && c->characterType == CharacterType::ZeroBoss) zero = dynamic_cast<ZeroBossControl*>(c.get());
    if (!zero) co_return;
    // Immunity and agility are in force before the conversation, so they hold while it plays.
    zero->immuneToToxicEnvironment = true;
    zero->modAGL = kAgility;
    co_await story::ConversationStep(takesMedsConvo);
    if (!zero) co_return;
    if (CharacterView* view = zero->characterModelRef.get()) view->ShowSpecialPowerFX(true, true);
    // The health rises here, but the number appears only after 0.7 + 0.25 = 0.95 seconds, behind
    // the flash.
    zero->ModifyHealth(kHeal, true);
    co_await engine::WaitSeconds{0.7f};
    if (!zero) co_return;
    EnvironmentEffects* environment = EnvironmentEffects::instance();
    CharacterView* view = zero->characterModelRef.get();
    // The flash is optional: without an environment or an avatar it is skipped and the timing
    // stays the same.
    if (TriggerStandard* flash = environment && view ? environment->GetHealthFlashFX() : nullptr) {
        flash->transform().SetPosition(view->transform().position());
        flash->Activate();
    }
    co_await engine::WaitSeconds{0.25f};
    if (zero && zero->characterModelRef)
        zero->characterModelRef->DisplayUIInfo(HealthText::Plain(kHeal), false);
    co_await engine::WaitSeconds{1.0f};
}

// The last three entries are state that changes during the fight; the others set the activity up.
VQZ_COMPONENT(LevelActivityMaladyBossBridge, game::LevelActivity) {
    VQZ_FIELDS(r, conversationAfterAlert, maladyMinHealth, numDecoys, decoyResourcePath,
               missionObjectiveTriggerFromActivity, activityPhase, decoysDeployed, malady);
}
VQZ_COMPONENT(LevelActivityMaladyBossEscapePods, game::LevelActivity) {
    VQZ_FIELDS(r, maladyControl);
}
VQZ_COMPONENT(LevelActivityKurtzKilledRunsAway, game::LevelActivity) {
    VQZ_FIELDS(r, convoFilePreFalldown, convoFileInitial, convoFileAfterTestSubject, mutantTeleportFX,
               kurtzControl);
}
VQZ_COMPONENT(LevelActivityZeroTakesDrugs, game::LevelActivity) {
    VQZ_FIELDS(r, hpThreshold, takesMedsConvo, wasActivated);
}

}  // namespace game
