// The cure, Seven's run-on and the lobby's end.
#include "level/scripted/LevelActivitySevenAndDoc.h"

#include <algorithm>

#include "avatars/CinematicWalk.h"
#include "avatars/Character.h"
#include "avatars/DecorativeCharacter.h"
#include "board/EnvironmentEffects.h"
#include "board/FieldElement.h"
#include "board/WayPointPath.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/PlayerStateControl.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "level/scripted/StoryCinematicSteps.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/screens/UITransition.h"

namespace game {

using engine::Quat;
using engine::Vec3;

namespace {

// The point a character stands on: the tile's terrain locator, else the tile, else the character
// itself when it has no tile.
Vec3 TilePosition(const CharacterStateControl* c) {
    FieldElement* tile = c->characterFieldElement.get();
    if (!tile) return c->transform().position();
    engine::SceneObject* locator = tile->terrainLocator.get();
    return locator ? locator->transform().position() : tile->transform().position();
}

void PlayFromStart(Character* avatar, const char* state) {
    // Layer -1 with normalized time 0 restarts the state from its first frame even if the animator
    // is already in it. A missing avatar or animator is ignored.
    if (avatar && avatar->animator) avatar->animator->Play(state, -1, 0.0f);
}

// The level look from Seven's avatar to Doc's, at the height of Seven's logic object.
Quat LookFromTo(const CharacterStateControl* seven, const Character* from, const Character* to) {
    // Both points get the same height, so the look has no upward or downward tilt. From (0, 1, 0)
    // to (3, 0, 4) the difference becomes (3, 0, 4), which normalizes to (0.6, 0, 0.8).
    Vec3 target = to->transform().position();
    target.y = seven->transform().position().y;
    Vec3 from3 = from->transform().position();
    from3.y = target.y;
    Vec3 d = target - from3;
    // Avatars at the same spot give no direction to normalize, so the current rotation is kept.
    return d.sqrMagnitude() > 0.0f ? Quat::LookRotation(d.normalized()) : from->transform().rotation();
}

}  // namespace

// ---- The cure ----

void LevelActivitySevenCuresDoc::Init() {
    // Finds the two heroes for StartActivity, which does nothing if either is missing. Doc is laid
    // down already here, so she is on the floor before the cure begins, with the blood trail moved
    // to her avatar.
    if (LevelSession* session = LevelSession::instance())
        for (const auto& c : session->characterTurnList)
            if (auto* player = dynamic_cast<PlayerStateControl*>(c.get())) {
                if (player->playerType == PlayerType::Doc) doc = player;
                if (player->playerType == PlayerType::Seven) seven = player;
            }
    Character* docAvatar = doc ? cinematic::AvatarOf(doc.get()) : nullptr;
    PlayFromStart(docAvatar, "DocLieDown");
    if (bloodTrail && docAvatar) bloodTrail->transform().SetPosition(docAvatar->transform().position());
    if (skipCamera) skipCamera->SetEnabled(false);
}

// Waits out the time in frames, or returns early on a skip, so callers have to test skipped
// afterwards. A wait of 0.25 s with 0.1 s frames takes three frames: 0.15, 0.05, then below zero.
engine::Routine LevelActivitySevenCuresDoc::YieldWithSkip(float time) {
    while (time > 0.0f && !skipped) {
        time -= static_cast<float>(engine::Time::deltaTime());
        co_await engine::NextFrame{};
    }
}

// Unskipped, the waits add up to 12 seconds: Seven's animation starts at 1.5, the healing effect
// at 5, Doc stands up at 7.5, Seven turns back at 9.5, and the conversation follows at 12.
engine::Routine LevelActivitySevenCuresDoc::StartActivity() {
    engine::Ref<LevelActivitySevenCuresDoc> self(this);
    if (!doc || !seven) co_return;
    Character* sevenAvatar = cinematic::AvatarOf(seven.get());
    Character* docAvatar = cinematic::AvatarOf(doc.get());
    if (!sevenAvatar || !docAvatar) co_return;
    engine::Ref<Character> sevenView(sevenAvatar), docView(docAvatar);
    // Reset before the button is hooked up, or a skip from an earlier run would end this one at
    // its first wait.
    skipped = false;
    // Seven's resting rotation, worked out from his tile and the world's origin. It is stored
    // because LookBack turns him to it at the end and SkipClicked sets it at once. A zero
    // direction falls back to his current rotation.
    const Vec3 look = Character::CreateDirectionVectorRightAngles(TilePosition(seven.get()), Vec3::zero());
    sevenStartRotation = look.sqrMagnitude() > 0.0f ? Quat::LookRotation(look) : sevenAvatar->transform().rotation();
    if (skipCamera) skipCamera->SetEnabled(true);
    if (skipTransition) skipTransition->Activate();
    if (skipButton) skipButton->clickEvents.Assign(this, &LevelActivitySevenCuresDoc::SkipClicked);

    co_await YieldWithSkip(1.5f);
    // After a skip the routine just ends, without the post-cure conversation; SkipClicked has
    // already put both avatars in their final poses. The avatars are tested as well because either
    // may be gone after the wait.
    if (!self || skipped || !sevenView || !docView) co_return;
    if (sevenView->animator) sevenView->animator->CrossFadeInFixedTime("SevenCuresDoc", 0.01f);
    // Started without being awaited, so the turn runs during the 3.5 seconds below instead of
    // adding to them.
    StartRoutine(LookAtDoc());
    co_await YieldWithSkip(3.5f);
    if (!self || skipped || !sevenView || !docView) co_return;
    if (healthFX) {
        healthFX->transform().SetPosition(docView->transform().position() + Vec3::up() * 0.25f);
        healthFX->Activate();
    }
    engine::Audio::PlaySound("RegenPulse");
    co_await YieldWithSkip(2.5f);
    if (!self || skipped || !sevenView || !docView) co_return;
    engine::Audio::PlaySound("PEffect_Heal");
    if (EnvironmentEffects* env = EnvironmentEffects::instance())
        if (TriggerStandard* flash = env->GetHealthFlashFX()) {
            flash->transform().SetPosition(docView->transform().position());
            flash->Activate();
        }
    engine::Audio::PlaySound("DocTakeDamage");
    PlayFromStart(docView.get(), "DocStandUp");
    co_await YieldWithSkip(2.0f);
    // The avatars are not used directly from here on, so the activity and the skip are all that
    // needs testing.
    if (!self || skipped) co_return;
    StartRoutine(LookBack());
    co_await YieldWithSkip(2.5f);
    if (!self || skipped) co_return;
    // Taken away before the conversation, because a click from here on would reset the poses while
    // it plays.
    HideSkipButton();
    co_await PostCureConvo();
}

engine::Routine LevelActivitySevenCuresDoc::PostCureConvo() {
    co_await PlayConversationAndWait(postCureConvo, 0.0f);
}

void LevelActivitySevenCuresDoc::HideSkipButton() {
    // With a transition, the camera stays on until the transition has completed, so the button's
    // exit is not cut off. Without one there is nothing to wait for, and the camera goes off at
    // once.
    if (!skipTransition) {
        if (skipCamera) skipCamera->SetEnabled(false);
        return;
    }
    engine::Ref<engine::Camera> camera = skipCamera;
    // Assigned before Deactivate, so a completion raised immediately is not missed. It captures
    // the camera's reference and not this activity, so it still works if the activity is gone by
    // then.
    skipTransition->completeEvents.Assign([camera](UITransition::CompletionType) {
        if (camera) camera->SetEnabled(false);
    });
    skipTransition->Deactivate();
}

// Jumps to the end of the scene. The flag stops the timed waits and the turns, which poll it; the
// rest sets directly what the remaining steps would have reached: both avatars idle, Doc on her
// feet, the healing effect off.
void LevelActivitySevenCuresDoc::SkipClicked() {
    skipped = true;
    Character* docAvatar = doc ? cinematic::AvatarOf(doc.get()) : nullptr;
    Character* sevenAvatar = seven ? cinematic::AvatarOf(seven.get()) : nullptr;
    PlayFromStart(docAvatar, "Idle");
    PlayFromStart(sevenAvatar, "Idle");
    if (healthFX) healthFX->gameObject()->SetActive(false);
    if (sevenAvatar) {
        // The turn may have been stopped halfway, so the rotation is set outright and turning
        // while moving is switched on again.
        sevenAvatar->transform().SetRotation(sevenStartRotation);
        sevenAvatar->rotatesWhenMoving = true;
    }
    HideSkipButton();
}

engine::Routine LevelActivitySevenCuresDoc::LookAtDoc() {
    // Runs as a routine of its own beside StartActivity, so it looks the avatars up itself and
    // ends quietly if either is missing.
    Character* from = seven ? cinematic::AvatarOf(seven.get()) : nullptr;
    Character* to = doc ? cinematic::AvatarOf(doc.get()) : nullptr;
    if (!from || !to) co_return;
    engine::Ref<LevelActivitySevenCuresDoc> self(this);
    // Made in a statement of its own: temporaries inside a co_await expression are destroyed twice by this
    // compiler, which released the captured reference once too often and freed this activity's life record.
    engine::Routine turn = cinematic::TurnToFace(engine::Ref<Character>(from), LookFromTo(seven.get(), from, to),
                                                 [self] { return !self || self->skipped; });
    co_await std::move(turn);
}

engine::Routine LevelActivitySevenCuresDoc::LookBack() {
    Character* from = seven ? cinematic::AvatarOf(seven.get()) : nullptr;
    if (!from) co_return;
    engine::Ref<LevelActivitySevenCuresDoc> self(this);
    // Held in a local variable for the reason given in LookAtDoc. The turn stops when the activity
    // is gone or the scene is skipped.
    engine::Routine turn = cinematic::TurnToFace(engine::Ref<Character>(from), sevenStartRotation,
                                                 [self] { return !self || self->skipped; });
    co_await std::move(turn);
}

// ---- Seven runs on ----

engine::Routine LevelActivitySevenRunsOnScreen::StartActivity() {
    engine::Ref<PlayerStateControl> seven, doc;
    for (const auto& player : story_steps::Party()) {
        // Other party members are ignored even when their playerType matches.
        if (player->characterType != CharacterType::Player_Char) continue;
        if (player->playerType == PlayerType::Seven) seven = player;
        if (player->playerType == PlayerType::Doc) doc = player;
    }
    Character* avatar = seven ? cinematic::AvatarOf(seven.get()) : nullptr;
    Character* docAvatar = doc ? cinematic::AvatarOf(doc.get()) : nullptr;
    // Without both avatars the run is left out, and the activity still takes the half second it
    // would have closed with.
    if (!avatar || !docAvatar) {
        co_await engine::WaitSeconds{0.5f};
        co_return;
    }
    engine::Ref<Character> view(avatar), docView(docAvatar);
    PlayFromStart(avatar, "Run");
    avatar->SetRotationFromLookDirection(
        Character::CreateDirectionVectorRightAngles(TilePosition(seven.get()), Vec3::zero()), true);
    // The avatar already stands where it should end up, so that position is the target and the run
    // begins at the marker. Without a marker start and target are equal, and Seven runs on the
    // spot for the same time.
    const Vec3 target = avatar->transform().position();
    const Vec3 start = runFromTransform ? runFromTransform->transform().position() : target;
    // Despite its name, speedInSeconds is the duration of the run. A value of 2 gives 0.5 per
    // second, so a 0.1 s frame adds 0.05 and the run takes about 20 frames. Zero or less gives
    // 1000 per second, which finishes within a frame or so.
    const float speed = speedInSeconds > 0.0f ? 1.0f / speedInSeconds : 1000.0f;
    float lerp = 0.0f;
    while (view) {
        if (lerp >= 1.0f) break;
        // The clamp makes the last step exactly 1, so Seven lands on the target and does not
        // overshoot after a long frame.
        lerp = std::clamp(lerp + static_cast<float>(engine::Time::deltaTime()) * speed, 0.0f, 1.0f);
        view->transform().SetPosition(Vec3::Lerp(start, target, lerp));
        co_await engine::NextFrame{};
    }
    if (!view) co_return;
    if (view->animator) view->animator->CrossFadeInFixedTime("Idle", 0.05f);
    if (seven && docView) {
        Quat face = LookFromTo(seven.get(), view.get(), docView.get());
        // Not awaited, so the turn towards Doc overlaps the closing half second. The null
        // predicate means nothing cancels it.
        StartRoutine(cinematic::TurnToFace(view, face, nullptr));
    }
    co_await engine::WaitSeconds{0.5f};
}

// ---- The lobby's end ----

engine::Routine LevelActivityLobbyComplete::MoveCharactersToPosition(
    std::vector<engine::Ref<WayPointPath>> characterWaypoints) {
    // The party is read anew at each call, so the second leg moves whoever belongs to it by then.
    co_await cinematic::MoveCharactersToPosition(story_steps::Party(), std::move(characterWaypoints),
                                                 cinematic::kLobbyLeg);
}

engine::Routine LevelActivityLobbyComplete::DecorativesRun(std::vector<engine::Ref<WayPointPath>> paths) {
    engine::Ref<LevelActivityLobbyComplete> self(this);
    // The order matters: a runner's place here picks its path, counted from kFirstDecorativePath.
    const engine::Ref<DecorativeCharacter> runners[] = {decorativeWolf, decorativeSeven, decoractiveDoc};
    for (size_t i = 0; i < 3; ++i) {
        // The heroes and the decorative runners share one list, with the runners' paths starting
        // at kFirstDecorativePath. A list that is too short gives a null path, which is logged,
        // and that runner stays where it is.
        const size_t entry = kFirstDecorativePath + i;
        engine::Ref<WayPointPath> path = entry < paths.size() ? paths[entry] : nullptr;
        if (!path) engine::Log::Warning("LevelActivityLobbyComplete: no path {} for a decorative runner", entry);
        engine::Ref<DecorativeCharacter> runner = runners[i];
        // The first two are started and left running, with a pause after each to stagger them; the
        // pause is kept even if a runner is missing. The third is awaited, so this routine ends
        // when Doc arrives, whether or not the others have.
        if (i < 2) {
            if (runner && path) StartRoutine(runner->WalkAlongWaypoint(path, "Run", "Idle", false));
            co_await engine::WaitSeconds{kPause};
        } else if (runner && path) {
            co_await runner->WalkAlongWaypoint(path, "Run", "Idle", false);
        }
        if (!self) co_return;
    }
}

engine::Routine LevelActivityLobbyComplete::StartActivity() {
    engine::Ref<LevelActivityLobbyComplete> self(this);
    // Awaited, so the heroes are in place before the victory conversation. The same list serves
    // DecorativesRun below, which reads its later entries.
    co_await MoveCharactersToPosition(characterWaypoints0);
    if (!self) co_return;
    co_await PlayConversationAndWait(victoryConvo, 0.0f);
    if (!self) co_return;
    co_await DecorativesRun(characterWaypoints0);
    if (!self) co_return;
    co_await PlayConversationAndWait(postRunOnScreenConvo, 0.0f);
    if (!self) co_return;
    // Not awaited this time: the heroes set off, and the decorative runners follow after a pause.
    // The activity ends with the last runner and does not check that the heroes have arrived.
    StartRoutine(MoveCharactersToPosition(characterWaypoints1));
    co_await engine::WaitSeconds{kPause};
    if (!self) co_return;
    co_await DecorativesRun(characterWaypoints1);
}

}  // namespace game

using game::LevelActivityLobbyComplete;
using game::LevelActivitySevenCuresDoc;
using game::LevelActivitySevenRunsOnScreen;

VQZ_COMPONENT(LevelActivitySevenCuresDoc, game::LevelActivity) {
    // doc, seven, the skip flag and the start rotation are not listed: Init finds the two heroes,
    // and StartActivity sets the rest.
    VQZ_FIELDS(r, healthFX, bloodTrail, skipCamera, skipTransition, skipButton, postCureConvo);
}
VQZ_COMPONENT(LevelActivitySevenRunsOnScreen, game::LevelActivity) {
    VQZ_FIELDS(r, runFromTransform, speedInSeconds);
}
VQZ_COMPONENT(LevelActivityLobbyComplete, game::LevelActivity) {
    VQZ_FIELDS(r, victoryConvo, postRunOnScreenConvo, decorativeWolf, decorativeSeven, decoractiveDoc,
               characterWaypoints0, characterWaypoints1);
}
