// LevelActivityOffscreenSniper: marking, following, escaping and the shot.
#include "level/scripted/LevelActivityOffscreenSniper.h"

#include <algorithm>
#include <cmath>

#include "board/FieldElement.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterView.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "combat/Projectile.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "level/LevelControl.h"
#include "level/TurnLoop.h"
#include "scene/FlashFXControl.h"

namespace game {

namespace {

// Critically damped smoothing toward `target` with smoothing time `smoothTime`.
engine::Vec3 SmoothDamp(engine::Vec3 current, engine::Vec3 target, engine::Vec3& velocity, float smoothTime,
                        float dt) {
    // Keeps the division below finite when the smoothing time is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) without calling it. With the default dampSpeed of 0.25 and a 0.05 s
    // frame, omega is 8 and x is 0.4, so decay is 1 / 1.492, about 0.67.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const engine::Vec3 change = current - target;
    // Continuing that example from rest, a gap of 1 gives temp = 0.4 and a remaining gap of 1.4 *
    // 0.67 = 0.94. The first frame barely moves the marker, and the velocity kept by the caller
    // speeds up the next ones.
    const engine::Vec3 temp = (velocity + change * omega) * dt;
    velocity = (velocity - temp * omega) * decay;
    return target + (change + temp) * decay;
}

// Prefers the tile's terrain locator, then the tile itself. A character without a tile is followed
// at its own position.
engine::Vec3 TileMarkerPosition(const CharacterStateControl* c) {
    FieldElement* tile = c->characterFieldElement.get();
    if (!tile) return c->transform().position();
    engine::SceneObject* locator = tile->terrainLocator.get();
    return locator ? locator->transform().position() : tile->transform().position();
}

// Returns a copy of the turn list, so callers loop over a snapshot. Without a session the list is
// empty and their loops do nothing.
std::vector<engine::Ref<CharacterStateControl>> TurnList() {
    LevelSession* session = LevelSession::instance();
    return session ? session->characterTurnList : std::vector<engine::Ref<CharacterStateControl>>{};
}

// A missing session counts as not playing, so StartActivity neither marks nor shoots then.
bool LevelPlaying() {
    LevelSession* session = LevelSession::instance();
    return session && !session->LevelCompletedOrFailed();
}

}  // namespace

// Puts a copy of the projectile under this object and moves it to the shot origin. If there is no
// template, or its copy has no Projectile, projectile stays null and DoSniperAttack gives up the
// shot.
void LevelActivityOffscreenSniper::Start() {
    if (projectileRef) {
        engine::SceneObject* parent = gameObject();
        if (engine::SceneObject* copy = engine::Instantiate(projectileRef->gameObject(), parent)) {
            projectile = copy->GetComponent<Projectile>();
            if (shotOrigin) copy->transform().SetPosition(shotOrigin->transform().position());
        }
    }
    firedAtPlayers.clear();
    hasShownEvadedConvo = false;
    showEvadedConvo = false;
}

// Subscribes to the heroes that are in the turn list at this moment and remembers them, because
// the list may have changed by the time the handlers are removed.
void LevelActivityOffscreenSniper::Init() {
    isActive = true;
    for (const auto& c : TurnList()) {
        if (!dynamic_cast<PlayerStateControl*>(c.get())) continue;
        c->movementBeginEvents.Add(this, &LevelActivityOffscreenSniper::PlayerStartedMoving);
        subscribed.push_back(c);
    }
}

void LevelActivityOffscreenSniper::OnDestroy() {
    for (const auto& c : subscribed)
        if (c) c->movementBeginEvents.Remove(this, &LevelActivityOffscreenSniper::PlayerStartedMoving);
    // Clearing makes a second pass a no-op, which matters because Deactivate calls this method and
    // the object's destruction calls it again.
    subscribed.clear();
}

void LevelActivityOffscreenSniper::Deactivate() {
    isActive = false;
    OnDestroy();
    if (sniperFX) sniperFX->SetActive(false);
}

// Moves the marker before testing for an escape: Evaded clears currentTarget, so the marker's
// position has to be read while the target is still set. A hero who died is dropped silently, one
// who left the board gets the banner.
void LevelActivityOffscreenSniper::Update() {
    if (!currentTarget || !isActive) return;
    if (sniperFX) {
        const float dt = static_cast<float>(engine::Time::deltaTime());
        engine::Transform& marker = sniperFX->transform();
        marker.SetPosition(SmoothDamp(marker.position(), TileMarkerPosition(currentTarget.get()),
                                      currentSniperVelocity, dampSpeed, dt));
    }
    if (!currentTarget->IsAlive()) {
        Evaded(false);
    } else if (currentTarget->state == CharacterStateControl::State::Exited) {
        Evaded(true);
    }
}

// Answers true while a hero is marked or the first escape still awaits its conversation. With
// neither, it is false, so marking a new hero depends on StartActivity being started without this
// check.
bool LevelActivityOffscreenSniper::CheckMidLevelActivation() {
    return currentTarget || (showEvadedConvo && !hasShownEvadedConvo);
}

void LevelActivityOffscreenSniper::PlayState(const char* state) {
    if (sniperAnimator) sniperAnimator->Play(state);
}

void LevelActivityOffscreenSniper::FindNextSniperTarget() {
    std::vector<PlayerStateControl*> players;
    for (const auto& c : TurnList())
        if (auto* p = dynamic_cast<PlayerStateControl*>(c.get())) players.push_back(p);
    // Without heroes there is nobody to mark. The escape flag that Evaded sets here is cleared
    // again at the end of StartActivity, so no conversation follows.
    if (players.empty()) {
        Evaded(false);
        return;
    }
    PlayerStateControl* target = players[engine::Random::Range(0, static_cast<int>(players.size()))];
    currentTarget = target;
    target->ShowBanner(engine::Localization::Get("Combat/SniperTarget"), false);
    PlayState("Reveal");
    if (flashTrigger) flashTrigger->Activate();
    // The marker jumps to the new hero's avatar with zero velocity. Otherwise the speed left from
    // chasing the previous hero would carry into the first frames.
    if (sniperFX) {
        CharacterView* view = target->characterModelRef.get();
        sniperFX->transform().SetPosition(view ? view->transform().position()
                                               : target->transform().position());
        currentSniperVelocity = engine::Vec3::zero();
    }
    engine::Audio::PlaySound("GhostSniperTurnBegin");
}

void LevelActivityOffscreenSniper::PlayerStartedMoving(CharacterStateControl* character) {
    if (!currentTarget || character != currentTarget.get()) return;
    // A move that begins with one action left counts as the escape. One begun with two left keeps
    // the mark, and the marker simply follows.
    if (character->numActionsRemainThisTurn == 1) Evaded(true);
}

// Ends a mark without a shot. The banner and the level's notice need currentTarget, so it is
// cleared last. DoSniperAttack clears the target itself, so a completed shot does not pass through
// here unless the hero dies or exits meanwhile.
void LevelActivityOffscreenSniper::Evaded(bool doEffects) {
    if (doEffects && currentTarget) {
        currentTarget->ShowBanner(engine::Localization::Get("Combat/Evaded"), false);
        if (TurnLoop* loop = TurnLoop::instance())
            if (LevelControl* level = loop->currLevelControl.get()) level->EvadedSniper(currentTarget.get());
    }
    PlayState("Hide");
    showEvadedConvo = true;
    currentTarget = nullptr;
}

// Takes one step per run: the escape conversation, a new mark, or the shot. After the first
// escape, a run is spent on the conversation and a later run marks the next hero. Once that
// conversation has been used up, further escapes lead straight to a new mark.
engine::Routine LevelActivityOffscreenSniper::StartActivity() {
    if (!isActive) co_return;
    if (LevelPlaying()) {
        if (!currentTarget) {
            if (showEvadedConvo && !hasShownEvadedConvo) {
                hasShownEvadedConvo = true;
                showEvadedConvo = false;
                if (!evadedConvos.empty()) co_await ShowEvadedConversation();
            } else {
                co_await engine::WaitSeconds{1.0f};
                // Deactivate may have been called during the one-second wait, and no hero may be
                // marked after that.
                if (!isActive) co_return;
                FindNextSniperTarget();
            }
        } else if (currentTarget->currTurnPhase == CharacterStateControl::TurnPhase::End) {
            // Reached once the marked hero's turn phase is End. Before that, a run leaves the mark
            // as it is.
            co_await DoSniperAttack();
        }
    }
    // Drops an escape noted while this run was going on. If the shot kills the hero during
    // DoSniperAttack's closing wait, Update calls Evaded(false), which sets the flag; without this
    // line an escape conversation would follow the kill.
    showEvadedConvo = false;
    co_await engine::NextFrame{};
}

// The first shot at a kind of hero uses that kind's own line, later ones a random generic line.
// Rose's first shot returns convoBeforeFireRose and records her; her second finds her in
// firedAtPlayers and draws from the generic list.
std::string LevelActivityOffscreenSniper::ConversationBeforeShot(PlayerType playerType) {
    if (std::find(firedAtPlayers.begin(), firedAtPlayers.end(), playerType) != firedAtPlayers.end()) {
        // No generic line to pick: the shot comes unannounced.
        if (convosbeforeFireGeneric.empty()) {
            engine::Log::Warning(
                "LevelActivityOffscreenSniper '{}': convosbeforeFireGeneric is empty; the shot "
                "comes without a conversation.",
                gameObject()->name);
            return {};
        }
        return convosbeforeFireGeneric[engine::Random::Range(
            0, static_cast<int>(convosbeforeFireGeneric.size()))];
    }
    // Recorded before the switch, so kinds without a line of their own count too: their first shot
    // gets an empty name and their second a generic line.
    firedAtPlayers.push_back(playerType);
    switch (playerType) {
        case PlayerType::Rose:
            return convoBeforeFireRose;
        case PlayerType::Wolf:
            return convoBeforeFireWolf;
        case PlayerType::Servitor:
            return convoBeforeFireServitor;
        default:
            return {};
    }
}

engine::Routine LevelActivityOffscreenSniper::DoSniperAttack() {
    // A local reference, because Update can clear currentTarget during the waits below. The shot
    // still goes to the hero who was marked when the attack began.
    engine::Ref<PlayerStateControl> target = currentTarget;
    if (!target) co_return;
    const std::string conversation = ConversationBeforeShot(target->playerType);
    // An empty name skips the conversation and its pause, not the shot.
    if (conversation.empty()) {
        engine::Log::Warning(kNoConversation);
    } else {
        co_await PlayConversationAndWait(conversation, 0.0f);
        co_await engine::WaitSeconds{1.0f};
    }
    if (sniperAnimator) {
        PlayState("Ready");
        co_await engine::WaitSeconds{0.33f};
    }
    if (!projectile) {
        engine::Log::Warning("no projectile set for Offscreen sniper.");
        // Releases the mark before giving up. Otherwise the next run would find the same hero
        // still marked and try the same impossible shot again. This exit comes before the screen
        // tint, so there is no colour to reset.
        currentTarget = nullptr;
        co_await engine::NextFrame{};
        co_return;
    }
    engine::Audio::PlaySound("MaladyAttack");
    if (FlashFXControl* flash = FlashFXControl::instance())
        flash->FadeToColor(flashFXColor, 1.0f, flash_fx_detail::ColorBehaviour::Multiply,
                           flash_fx_detail::RenderBehaviour::LightmappedGeo, true);
    co_await engine::WaitSeconds{0.5f};
    // Either reference may have become empty during the waits, so both are tested again. The tint
    // is still reset below when nothing is fired.
    if (target && projectile) {
        const engine::Vec3 from = shotOrigin ? shotOrigin->transform().position() : transform().position();
        projectile->Activate(from, nullptr, target.get(), sniperDamage, "", 0.0f, 2);
    }
    PlayState("Hide");
    co_await engine::WaitSeconds{2.0f};
    if (FlashFXControl* flash = FlashFXControl::instance()) flash->ResetColor(0.5f);
    currentTarget = nullptr;
    co_await engine::NextFrame{};
}

engine::Routine LevelActivityOffscreenSniper::ShowEvadedConversation() {
    if (evadedConvos.empty()) co_return;
    const std::string& pick = evadedConvos[engine::Random::Range(0, static_cast<int>(evadedConvos.size()))];
    // A blank entry ends the step without a conversation. StartActivity has already set
    // hasShownEvadedConvo, so no other entry is tried later.
    if (pick.empty()) {
        engine::Log::Warning(kNoConversation);
        co_return;
    }
    co_await PlayConversationAndWait(pick, 0.0f);
}

VQZ_COMPONENT(LevelActivityOffscreenSniper, game::LevelActivity) {
    // currentTarget, projectile, currentSniperVelocity and subscribed are not listed; this code
    // fills them while the level runs.
    VQZ_FIELDS(r, sniperFX, shotOrigin, projectileRef, sniperDamage, convoBeforeFireRose, convoBeforeFireWolf,
               convoBeforeFireServitor, convosbeforeFireGeneric, sniperAnimator, flashTrigger, isActive,
               firedAtPlayers, hasShownEvadedConvo, showEvadedConvo, evadedConvos, dampSpeed, flashFXColor);
}

}  // namespace game
