// AvatarGallery: the figures' logic halves, what each step plays, and how the figures are put back.
#include "avatars/AvatarGallery.h"

#include "avatars/EngineAvatar.h"
#include "avatars/Kurtz.h"
#include "avatars/Malady.h"
#include "avatars/MalwareSpike.h"
#include "avatars/Zero.h"
#include "board/triggers/TriggerPool.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/EnemyStateControl.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "combat/WeaponMelee.h"
#include "combat/WeaponRenderKinds.h"
#include "enemies/StoryEnemyKinds.h"
#include "engine/anim/Animator.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "hud/CharacterHudListeners.h"
#include "hud/UIPowerInfoSwipe.h"
#include "scene/FlashFXControl.h"

namespace game {

using engine::Vec3;

namespace {
// Full health for the logic halves. The GeneratorDamage step picks its 6 and 3 as parts of this
// 10, so change them together.
constexpr int kGalleryHealth = 10;

// Gives a figure the logic half it would have in a level, on a scene object of its own named after
// the figure. Type, health and model reference are filled in before Init, so the figure is handed
// a complete logic half. The caller must keep the returned pointer in logicHalves, or LogicOf
// cannot find it.
template <typename Logic>
Logic* AttachLogic(Character* avatar, CharacterType type) {
    engine::SceneObject* holder = engine::SceneObject::Create(avatar->gameObject()->name + "Logic");
    Logic* logic = holder->AddComponent<Logic>();
    logic->characterType = type;
    logic->maxHealth = kGalleryHealth;
    logic->currHealth = kGalleryHealth;
    logic->isSpawned = true;
    logic->characterModelRef = avatar;
    avatar->Init(logic);
    CharacterHudListeners::ListenTo(*logic);
    return logic;
}

// Deactivate is called just on effects that are switched on, so one that is already off does not
// run its switching-off again.
void SwitchOffTriggersUnder(engine::SceneObject* root) {
    for (TriggerStandard* fx : root->GetComponentsInChildren<TriggerStandard>(true))
        if (fx->isActivated) fx->Deactivate();
}
}  // namespace

// The table is indexed by step number, so a new step needs its term at the matching position as
// well as a case in PlayStep. A number outside the table gives an empty text.
const char* AvatarGallery::CaptionTerm(int which) {
    static const char* const terms[kSteps] = {
        "Gallery/Avatar/EngineSpawn",  "Gallery/Avatar/EngineShots",   "Gallery/Avatar/GeneratorDamage",
        "Gallery/Avatar/KurtzSyringe", "Gallery/Avatar/KurtzNoAction", "Gallery/Avatar/KurtzDeath",
        "Gallery/Avatar/OrderlyBaton", "Gallery/Avatar/MaladyConsole", "Gallery/Avatar/SpikeStrikes",
        "Gallery/Avatar/ZeroBeam",     "Gallery/Avatar/ServitorEyes",  "Gallery/Avatar/MadDogGrowl"};
    return which >= 0 && which < kSteps ? terms[which] : "";
}

void AvatarGallery::Start() {
    MakeLogicHalves();
    if (autoPlay) StartRoutine(Programme(), "Programme");
}

// Runs once, from Start or from the first ShowStep, whichever comes first; made turns later calls
// into no-ops. Each figure is optional, and one that is not set gets no logic half.
void AvatarGallery::MakeLogicHalves() {
    if (made) return;
    made = true;
    auto keep = [this](CharacterStateControl* logic) { logicHalves.emplace_back(logic); };
    if (engineAvatar)
        keep(AttachLogic<EnemyEngineAvatarStateControl>(engineAvatar.get(), CharacterType::Engine_Avatar));
    if (generator) keep(AttachLogic<EnemyStateControl>(generator.get(), CharacterType::Generator));
    if (kurtz) keep(AttachLogic<EnemyKurtzStateControl>(kurtz.get(), CharacterType::Kurtz));
    if (orderly) {
        CharacterStateControl* logic =
            AttachLogic<EnemyStateControl>(orderly.get(), CharacterType::KurtzOrderly);
        // The orderly's night stick hangs in his hand; his weapon shows it.
        auto* baton = logic->gameObject()->AddComponent<WeaponMelee>();
        // The weapon is given its night stick and handed to the logic before the logic is kept, so
        // whoever finds it in logicHalves or the turn list sees an armed orderly.
        baton->weaponRender = orderly->gameObject()->GetComponentInChildren<WeaponRenderNightStick>(true);
        logic->weapon = baton;
        keep(logic);
    }
    if (malady) keep(AttachLogic<EnemyStateControl>(malady.get(), CharacterType::Malady));
    if (malwareSpike)
        keep(AttachLogic<MalwareSpikeStateControl>(malwareSpike.get(), CharacterType::Malware_Spike));
    if (zero) keep(AttachLogic<EnemyStateControl>(zero.get(), CharacterType::ZeroBoss));
    if (servitor) keep(AttachLogic<EnemyStateControl>(servitor.get(), CharacterType::Justice_Servitor));
    if (madDog) keep(AttachLogic<EnemyStateControl>(madDog.get(), CharacterType::MadDog));
    if (hero) keep(AttachLogic<PlayerStateControl>(hero.get(), CharacterType::Player_Char));
    // Kurtz looks for the nearest hostile in the turn list.
    if (LevelSession* s = session.get())
        for (const auto& logic : logicHalves)
            if (logic) s->characterTurnList.push_back(logic);
}

// Searches by the model reference that AttachLogic set. Returns null for a figure without a logic
// half, so callers have to check.
CharacterStateControl* AvatarGallery::LogicOf(const Character* avatar) const {
    for (const auto& logic : logicHalves)
        if (logic && logic->characterModelRef.get() == avatar) return logic.get();
    return nullptr;
}

// Undoes whatever the last step left behind, including a step that was stopped halfway. ShowStep
// calls it after stopping the old routine and before starting the new one. The hero is not among
// the figures put back here.
void AvatarGallery::ResetFigures() {
    if (FlashFXControl* flash = FlashFXControl::instance()) flash->ResetColor(0.0f);
    // The banner holds its last text until the next one; an empty one takes it down for the new step.
    if (UIPowerInfoSwipe* banner = UIPowerInfoSwipe::instance())
        banner->ActivateOnCharacter(nullptr, "", false);
    Character* figures[] = {engineAvatar.get(), generator.get(), kurtz.get(),    orderly.get(), malady.get(),
                            malwareSpike.get(), zero.get(),      servitor.get(), madDog.get()};
    // The strike effects are gathered back to their pools first and then switched off.
    // SpikeStrikes hides the spike between strikes, so a step stopped at that moment would
    // otherwise leave it invisible.
    if (MalwareSpike* spike = malwareSpike.get()) {
        for (TriggerPool* pool : {spike->attackTriggerPool.get(), spike->hitCharacterTriggerPool.get()})
            if (pool) {
                pool->ReparentAll();
                pool->DeactivateAll();
            }
        spike->SetRenderGroupActive(true);
    }
    // A ZeroBeam step stopped during its two seconds of absorbing leaves the beam on; it is ended
    // here as not broken.
    if (Zero* z = zero.get(); z && z->isAbsorbingEnergy) z->SetAbsorbEnergyFalse(false);
    if (KurtzOrderly* o = orderly.get())
        if (auto* stick = o->gameObject()->GetComponentInChildren<WeaponRenderNightStick>(true))
            stick->RetractInstant();
    for (Character* figure : figures) {
        if (!figure) continue;
        // A figure's own routines go on after the gallery's step has been stopped. They end before
        // the figure is switched on and posed, so that none of them changes it again afterwards.
        figure->StopAllRoutines();
        // KurtzDeath waits for Kurtz's object to become inactive, so a figure may come in here
        // switched off.
        figure->gameObject()->SetActive(true);
        if (figure->scaleNode) figure->scaleNode->transform().SetLocalScale(figure->scaleNodeDefaultScale);
        if (figure->m_Collider) figure->m_Collider->SetEnabled(true);
        SwitchOffTriggersUnder(figure->gameObject());
        figure->rootMotionState = Character::RootMotionState::Off;
        figure->ForceIdleAnimationState();
        // GeneratorDamage and the death step may end with less than full health. Figures without a
        // logic half are passed over.
        if (CharacterStateControl* logic = LogicOf(figure)) logic->currHealth = logic->maxHealth;
    }
    if (EngineAvatar* e = engineAvatar.get()) e->SetRenderState(true);
}

// Switches to a step at once, even while another is playing. The order matters: stop the old
// routine, put the figures back, then start the new one.
void AvatarGallery::ShowStep(int which) {
    MakeLogicHalves();
    if (stepRoutine.IsRunning()) StopRoutine(stepRoutine);
    ResetFigures();
    // Wraps in both directions, since % keeps the sign in C++. With 12 steps, 12 becomes 0, and -1
    // stays -1 after the first %, then becomes 11.
    current = ((which % kSteps) + kSteps) % kSteps;
    // Cleared before the routine starts, so that a step which finishes quickly, such as one whose
    // figure is not set, does not have its result overwritten.
    done = false;
    if (engine::Text* text = caption.get()) text->SetText(engine::Localization::Get(CaptionTerm(current)));
    stepRoutine = StartRoutine(PlayStep(current), "PlayStep");
}

// Plays the steps in an endless loop: it starts one, polls done once a frame, pauses, and goes on.
// It counts with its own next and not with current, so ShowNext does not change which step it
// plays afterwards. The gallery may be gone after any wait, so self is tested before a member is
// used again.
engine::Routine AvatarGallery::Programme() {
    engine::Ref<AvatarGallery> self(this);
    for (int next = 0;; next = (next + 1) % kSteps) {
        ShowStep(next);
        while (self && !done) co_await engine::NextFrame{};
        if (!self) co_return;
        co_await engine::WaitSeconds{kPauseBetweenSteps};
        if (!self) co_return;
    }
}

// Waits for the callback set in SpawnEngineAvatar, but no longer than maxSeconds, so a spawn that
// never reports back cannot hold up the step.
engine::Routine AvatarGallery::WaitForSpawn(float maxSeconds) {
    engine::Ref<AvatarGallery> self(this);
    float waited = 0.0f;
    while (self && !spawned && waited < maxSeconds) {
        co_await engine::NextFrame{};
        waited += static_cast<float>(engine::Time::deltaTime());
    }
}

// Needs engineAvatar to be set; both callers check it. The flag is cleared before Spawn, so a
// callback that comes at once is not lost. The callback holds a Ref and tests it, because the
// gallery may be gone by the time the spawn ends.
void AvatarGallery::SpawnEngineAvatar() {
    spawned = false;
    engineAvatar->hasAlreadyPlayedSpawnAnims = false;
    engineAvatar->Spawn([self = engine::Ref<AvatarGallery>(this)] {
        if (self) self->spawned = true;
    });
}

void AvatarGallery::ShowNext() {
    ShowStep(current + 1);
}

// Plays one step and sets done at its end. Figures and gallery can disappear during a wait, which
// is why the checks on self and the figure are repeated after waits and not just made once at the
// top.
engine::Routine AvatarGallery::PlayStep(int which) {
    engine::Ref<AvatarGallery> self(this);
    using engine::WaitSeconds;
    // Where the blows come from. Without a hero, a point three units along negative z stands in
    // for him.
    const Vec3 heroAt = hero ? hero->transform().position() : Vec3(0, 0, -3);
    switch (which) {
        case EngineSpawn:
            if (EngineAvatar* e = engineAvatar.get()) {
                // EngineShots asks for the quick spawn on the same figure, so the full one has to
                // be asked for again each time this step comes round.
                e->quickSpawn = false;
                SpawnEngineAvatar();
                co_await WaitForSpawn(10.0f);
            }
            break;
        case EngineShots:
            if (engineAvatar) {
                engineAvatar->SetQuickSpawn();
                SpawnEngineAvatar();
                co_await WaitForSpawn(10.0f);
                for (int level : {1, 2, 4}) {
                    if (!self || !engineAvatar) co_return;
                    engineAvatar->FireWeaponFX(level);
                    co_await WaitSeconds{0.8f};
                }
                if (!self || !engineAvatar) co_return;
                co_await engineAvatar->Damaged(heroAt, true);
            }
            break;
        case GeneratorDamage:
            if (generator) {
                CharacterStateControl* logic = LogicOf(generator.get());
                // Health is set before Damaged, so the figure reacts to the new value: 6 of 10,
                // then 3, then back to full, which leaves the generator whole at the end.
                for (int health : {6, 3, kGalleryHealth}) {
                    if (!self || !generator || !logic) co_return;
                    logic->currHealth = health;
                    co_await generator->Damaged(heroAt, false);
                    co_await WaitSeconds{1.5f};
                }
            }
            break;
        case KurtzSyringe:
            for (auto kind : {KurtzView::KurtzSpecialFX::Curse, KurtzView::KurtzSpecialFX::Heal,
                              KurtzView::KurtzSpecialFX::ForceMutate}) {
                if (!self || !kurtz) co_return;
                // The animation is not awaited, so the fixed wait gives it its time: three kinds
                // at 3.2 seconds make 9.6 seconds.
                kurtz->ShowSpecialAnimation(hero ? hero->gameObject() : nullptr, kind);
                co_await WaitSeconds{3.2f};
            }
            break;
        case KurtzNoAction:
            if (kurtz) {
                // Turned away first, so that he has a turn to show.
                kurtz->SetRotationFromLookDirection(Vec3(1, 0, 0), true);
                co_await kurtz->ShowNoAction();
                if (!self || !kurtz) co_return;
                // The second call starts from the direction the first one left him facing.
                co_await kurtz->ShowNoAction();
            }
            break;
        case KurtzDeath:
            if (kurtz) {
                kurtz->Killed(heroAt, SpecialDeathType::None);
                co_await WaitSeconds{2.0f};
                if (!self || !kurtz) co_return;
                kurtz->DeathComplete();
                float waited = 0.0f;
                // Waits until the death has switched Kurtz's object off, for 8 seconds at most.
                // ResetFigures switches it on again for the next step.
                while (self && kurtz && kurtz->gameObject()->activeSelf() && waited < 8.0f) {
                    co_await engine::NextFrame{};
                    waited += static_cast<float>(engine::Time::deltaTime());
                }
            }
            break;
        case OrderlyBaton:
            if (orderly) {
                // The count is carried over from the last time this step played, so it starts
                // again from 0. In all, the orderly gets three turn beginnings and three
                // completions: one beginning, two rounds of completion and beginning, and a last
                // completion.
                orderly->turnBeginsCounter = 0;
                co_await orderly->TurnBegins();
                co_await WaitSeconds{1.0f};
                for (int turn = 0; turn < 2; ++turn) {
                    if (!self || !orderly) co_return;
                    co_await orderly->TurnComplete();
                    co_await WaitSeconds{0.8f};
                    if (!self || !orderly) co_return;
                    co_await orderly->TurnBegins();
                    co_await WaitSeconds{0.8f};
                }
                if (!self || !orderly) co_return;
                co_await orderly->TurnComplete();
                co_await WaitSeconds{0.8f};
            }
            break;
        case MaladyConsole:
            if (malady) {
                malady->SetRotationFromLookDirection(Vec3(0, 0, -1), true);
                // The screen is up before Malady turns to it, and it is taken down last, after the
                // shield.
                malady->ActivateSpecialScreen();
                co_await malady->FaceScreenForSpecialPower();
                if (!self || !malady) co_return;
                malady->rootMotionState = Character::RootMotionState::Off;
                malady->ChaosShieldFXActivate();
                co_await WaitSeconds{2.0f};
                if (!self || !malady) co_return;
                malady->ChaosShieldFXDeactivate();
                co_await WaitSeconds{1.0f};
                if (!self || !malady) co_return;
                malady->DeactivateSpecialScreen();
            }
            break;
        case SpikeStrikes:
            if (malwareSpike) {
                malwareSpike->Targeting();
                co_await WaitSeconds{1.0f};
                const Vec3 home = malwareSpike->transform().position();
                for (int strike = 0; strike < 3; ++strike) {
                    if (!self || !malwareSpike) co_return;
                    malwareSpike->SetRenderGroupActive(false);
                    malwareSpike->AttackAnimation();
                    // Each place is worked out from home and not from the last strike, so the
                    // offsets along z are 0, -0.5 and -1.0. The move happens while the spike is
                    // hidden; it shows again 0.3 seconds later together with the hit effects.
                    malwareSpike->transform().SetPosition(home +
                                                          Vec3(0, 0, -0.5f * static_cast<float>(strike)));
                    co_await WaitSeconds{0.3f};
                    if (!self || !malwareSpike) co_return;
                    malwareSpike->SetRenderGroupActive(true);
                    malwareSpike->AttackFX();
                    malwareSpike->HitCharacter();
                    co_await WaitSeconds{0.4f};
                }
                if (!self || !malwareSpike) co_return;
                // Back at its own place before the damage is shown, so the next step finds the
                // spike where it began.
                malwareSpike->transform().SetPosition(home);
                co_await malwareSpike->Damaged(heroAt, true);
            }
            break;
        case ZeroBeam:
            if (zero) {
                // Two passes of three seconds each: first the absorbing ends normally, then it
                // ends as broken.
                for (bool broken : {false, true}) {
                    if (!self || !zero) co_return;
                    zero->SetAbsorbEnergyTrue(reactorPole.get());
                    co_await WaitSeconds{2.0f};
                    if (!self || !zero) co_return;
                    zero->SetAbsorbEnergyFalse(broken);
                    co_await WaitSeconds{1.0f};
                }
            }
            break;
        case ServitorEyes:
            if (servitor) {
                co_await servitor->ActivateLaserEyes();
                co_await WaitSeconds{1.5f};
            }
            break;
        case MadDogGrowl:
            if (madDog) {
                // CrossFadeState is not awaited, so the waits decide how long the growl and the
                // attack are seen.
                madDog->CrossFadeState("TurnBegins", 0.05f);
                co_await WaitSeconds{1.2f};
                if (!self || !madDog) co_return;
                madDog->CrossFadeState("Attack", 0.05f);
                co_await WaitSeconds{1.2f};
            }
            break;
        default:
            break;
    }
    // Lets Programme move on. The figures keep their last pose during its pause, because they are
    // put back by the next ShowStep.
    if (self) done = true;
}

}  // namespace game

using game::AvatarGallery;

// Lists the figures and settings that a scene can fill in. The running state, such as current,
// done, spawned and logicHalves, is left out because the gallery builds it itself. ShowNext is
// registered under its name, so renaming the method means changing that text too.
VQZ_COMPONENT(AvatarGallery, engine::Component) {
    VQZ_FIELDS(r, engineAvatar, generator, kurtz, orderly, malady, malwareSpike, zero, servitor, madDog, hero,
               reactorPole, session, caption, autoPlay);
    r.Operation("ShowNext", &AvatarGallery::ShowNext);
}
