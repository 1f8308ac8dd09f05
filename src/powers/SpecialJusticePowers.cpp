// The justice powers: the opening they share, blades of justice, orbital strike, wormhole and surge.
#include "powers/SpecialJusticePowers.h"

#include <memory>

#include "board/triggers/TriggerPool.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/CharacterVision.h"
#include "characters/EnemyStateControl.h"
#include "characters/LevelSession.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "enemies/DestructibleBeaterStateControl.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "powers/BoardPowerSteps.h"
#include "powers/PowerCommon.h"
#include "powers/PowerHud.h"
#include "powers/SpecialPowerControl.h"
#include "powers/TargetedShotSteps.h"
#include "save/SaveControl.h"
#include "save/ZQAchievements.h"
#include "ui/screens/EaseHelper.h"

namespace game {

namespace {
using Ease = EaseHelper::EaseType;

// Turns linear progress from 0 to 1 into a curved fraction, which the wormhole movements multiply
// by their full offset.
float Eased(float t, Ease ease) {
    return EaseHelper::GetTweenValue(0.0f, 1.0f, t, ease, false);
}

// The justice hit: the power as the source, no turning, the text and animations shown, difficulty applied.
void JusticeHit(CharacterStateControl* victim, engine::Component* source, engine::Vec3 from, int damage,
                bool useArmour) {
    PowerHit(victim, source, from, damage, false, useArmour);
}
}  // namespace

// ---------------------------------------------------------------------------------------------------
// The shared opening.

bool SpecialJusticePower::OnEasy() {
    SaveControl* save = SaveControl::instance();
    // Without a SaveControl the answer is false, so the game is treated as not easy.
    return save && save->GetDifficulty() == SaveControl::Difficulty::Easy;
}

std::string SpecialJusticePower::GetRangeString() {
    return PowerTerm("Power/UnlimitedRange");
}

// Fills in every '#' of the term. The search resumes behind the inserted number, so with 50 it
// skips two characters and never scans its own output.
std::string SpecialJusticePower::DamageText(int damage) const {
    std::string text = PowerTerm("Power/Damage/HPMultiple");
    const std::string value = std::to_string(damage);
    for (size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at + value.size()))
        text.replace(at, 1, value);
    return text;
}

// Keeps the order of the turn list and leaves out the owner, anyone not hostile to it, and the
// destructible barriers and beaters. Without an owner the list is empty, which Opening treats as
// having no target.
std::vector<CharacterStateControl*> SpecialJusticePower::HostileTargets() const {
    std::vector<CharacterStateControl*> list;
    CharacterStateControl* owner = characterStateController.get();
    if (!owner) return list;
    for (CharacterStateControl* c : TurnListCharacters())
        if (c != owner && owner->IsHostile(c) && !dynamic_cast<DestructibleBarrierStateControl*>(c) &&
            !dynamic_cast<DestructibleBeaterStateControl*>(c))
            list.push_back(c);
    return list;
}

// Runs the steps the justice powers share and reports through go whether the caller may carry on.
// The targets are copied into the coroutine, but go is a reference, so the caller must await this
// call while its own variable is alive.
engine::Routine SpecialJusticePower::Opening(std::vector<engine::Ref<CharacterStateControl>> targets,
                                             bool& go) {
    engine::Ref<SpecialJusticePower> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    // Cleared first, so each early exit below leaves it false; only the last line can set it.
    go = false;
    if (targets.empty() || !owner) {
        engine::Log::Info("{}: no target; the justice charge is kept", gameObject()->name);
        co_return;
    }
    // Paid only after the target check, so a use with nobody to hit costs nothing.
    PayCost();
    engine::Audio::PlaySound("Justice Power Activation", 1.0f);
    co_await engine::WaitSeconds{0.4f};
    if (!self || !owner) co_return;
    // DimStyle() picks what is hidden: the whole interface, the owner's vision area, or that area
    // and the HUD. The world tint that follows is applied in all three cases.
    switch (DimStyle()) {
        case Dim::Interface:
            HideUI(true);
            break;
        case Dim::Vision:
            if (owner->characterVision) owner->characterVision->Deactivate(0.0f, false);
            break;
        case Dim::VisionAndHud:
            if (owner->characterVision) owner->characterVision->Deactivate(0.0f, false);
            if (PowerHud* hud = PowerHud::instance()) hud->HideHud(owner.get());
            break;
    }
    if (PowerHud* hud = PowerHud::instance()) hud->FadeWorldTintTo(worldTintColor, worldTintTime, LockTint());
    co_await engine::WaitSeconds{0.4f};
    if (!self || !owner) co_return;
    if (PowerHud* hud = PowerHud::instance()) hud->ShowJusticeSymbol();
    co_await engine::WaitSeconds{delayAfterJusticeSymbol};
    // True means that both the power and its owner survived the waits. Callers rely on this and
    // use the owner right after testing go.
    go = self && owner;
}

namespace {
// Back from a justice power: the vision area, the HUD panel with the owner's interface, the tint.
void RestoreAfterJustice(SpecialJusticePower* power, CharacterStateControl* owner, float tintReset) {
    // The owner may be null here: the vision reset is skipped, but the HUD and the tint are still
    // restored.
    if (owner) owner->ResetCharacterVision();
    if (PowerHud* hud = PowerHud::instance()) {
        hud->ShowHud(owner);
        hud->ResetTint(tintReset);
    }
}

// Either flag is enough. The pointer is not tested, so callers check the target first.
bool ImmuneToJustice(const CharacterStateControl* c) {
    return c->immuneToJusticePowers || c->immuneToPowers;
}
}  // namespace

// Strikes one target after another from the back of the list, so A, B, C are hit as C, B, A. List,
// pool and sound are taken by value because the coroutine uses them across its waits.
engine::Routine SpecialJusticePower::StrikeFromLastToFirst(
    std::vector<engine::Ref<CharacterStateControl>> targets, int damage, engine::Ref<TriggerPool> pool,
    std::string sound, bool soundAtStrike, float pause) {
    engine::Ref<SpecialJusticePower> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
        engine::Ref<CharacterStateControl> t = *it;
        if (!self || !owner) co_return;
        // Tested again for each target, since earlier strikes and pauses give time for one to
        // vanish or stop being hostile.
        if (!t || !owner->IsHostile(t.get())) continue;
        if (ImmuneToJustice(t.get())) {
            ShowImmune(t.get());
            // An immune target gets its message and a fixed pause of its own, not the caller's
            // pause.
            co_await engine::WaitSeconds{0.75f};
            continue;
        }
        // Read before the hit, because the strike sound needs the position afterwards and the hit
        // may have removed the target.
        const engine::Vec3 at = ModelPosition(t.get());
        // The pool only supplies the visual; without one the damage still lands.
        if (pool) FireEffectAt(pool->GetTrigger(), at);
        JusticeHit(t.get(), this, ModelPosition(owner.get()), damage, true);
        if (soundAtStrike)
            engine::Audio::PlaySound3DAtPosition(sound, at);
        else
            engine::Audio::PlaySound(sound, 1.0f);
        co_await engine::WaitSeconds{pause};
    }
}

// ---------------------------------------------------------------------------------------------------
// Blades of justice.

std::string SpecialBladesOfJustice::GetPowerName() {
    return PowerTerm("Power/Name/BladesOfJustice");
}
std::string SpecialBladesOfJustice::GetDescription() {
    return PowerTerm("Power/Desc/BladesOfJustice");
}
std::string SpecialBladesOfJustice::GetDamageString() {
    return DamageText(GetDamage());
}

// The targets are fixed before the opening starts, so a character that appears during the waits is
// not struck. They are held as Refs, which lets the strikes skip those that have gone.
engine::Routine SpecialBladesOfJustice::CharacterPowerActivated() {
    engine::Ref<SpecialBladesOfJustice> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    const auto targets = Refs(HostileTargets());
    bool go = false;
    co_await Opening(targets, go);
    if (!self || !go) co_return;
    if (owner->characterModelRef) owner->characterModelRef->ShowSpecialPowerFX(true, true);
    co_await StrikeFromLastToFirst(targets, GetDamage(), laserStrikeFXPool, "JusticeBlades", false, 0.25f);
    if (!self || !owner) co_return;
    co_await engine::WaitSeconds{1.0f};
    if (!self || !owner) co_return;
    // The tint starts to fade back one second before the interface returns.
    if (PowerHud* hud = PowerHud::instance()) hud->ResetTint(worldTintResetTime);
    co_await engine::WaitSeconds{1.0f};
    if (!self || !owner) co_return;
    ShowUI();
}

// ---------------------------------------------------------------------------------------------------
// Orbital strike.

std::string SpecialOrbitalStrike::GetPowerName() {
    return PowerTerm("Power/Name/OrbitalStrike");
}
std::string SpecialOrbitalStrike::GetDescription() {
    return PowerTerm("Power/Desc/OrbitalStrike");
}
std::string SpecialOrbitalStrike::GetDamageString() {
    return DamageText(GetDamage());
}

// Follows the same path as the blades but hides the HUD itself, whatever DimStyle() chose, and
// brings it back through RestoreAfterJustice. With three targets that can be hit, the part after
// the opening lasts about 1.2 + 3 x 1.0 + 2.5 = 6.7 seconds.
engine::Routine SpecialOrbitalStrike::CharacterPowerActivated() {
    engine::Ref<SpecialOrbitalStrike> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    const auto targets = Refs(HostileTargets());
    bool go = false;
    co_await Opening(targets, go);
    if (!self || !go) co_return;
    if (owner->characterModelRef) owner->characterModelRef->ShowSpecialPowerFX(true, true);
    if (PowerHud* hud = PowerHud::instance()) hud->HideHud(owner.get());
    engine::Audio::PlaySound("JusticeOrbitalStrikeCharge", 1.0f);
    co_await engine::WaitSeconds{1.2f};
    if (!self || !owner) co_return;
    // Here the sound plays at each target's position; the blades play theirs without one.
    co_await StrikeFromLastToFirst(targets, GetDamage(), laserStrikeFXPool, "JusticeOrbitalStrike", true,
                                   1.0f);
    if (!self || !owner) co_return;
    co_await engine::WaitSeconds{2.5f};
    if (!self || !owner) co_return;
    RestoreAfterJustice(this, owner.get(), worldTintResetTime);
}

// ---------------------------------------------------------------------------------------------------
// Wormhole.

bool SpecialWormHole::UsedBefore() {
    SaveControl* save = SaveControl::instance();
    // With no SaveControl the wormhole counts as unused, so the first-time texts are shown.
    return save && save->GetHasUsedWormhole();
}

// Decides between swallowing and a plain hit. With 40 damage, a target at 40 health is swallowed
// and one at 41 is not, as it would keep 1. An enemy whose minimumHealth is 1 or more is never
// swallowed, since that would take it below its floor.
bool SpecialWormHole::Swallows(const CharacterStateControl* target, int damage) {
    if (!target || target->currHealth - damage > 0) return false;
    auto* enemy = dynamic_cast<const EnemyStateControl*>(target);
    return !enemy || enemy->minimumHealth < 1;
}

std::string SpecialWormHole::GetPowerName() {
    return PowerTerm(UsedBefore() ? "Power/Name/Wormhole" : "Power/Name/Wormhole_FirstTime");
}
std::string SpecialWormHole::GetDescription() {
    return PowerTerm(UsedBefore() ? "Power/Desc/Wormhole" : "Power/Desc/Wormhole_FirstTime");
}
std::string SpecialWormHole::GetDamageString() {
    return UsedBefore() ? DamageText(GetDamage()) : PowerTerm("Power/NotApplicable");
}
std::string SpecialWormHole::GetRangeString() {
    return PowerTerm(UsedBefore() ? "Power/UnlimitedRange" : "Power/NotApplicable");
}
std::string SpecialWormHole::GetDurationString() {
    return PowerTerm(UsedBefore() ? "Power/InstantDuration" : "Power/NotApplicable");
}

// Waits until the conversation reports its end, or returns at once if there is no session or it
// declines to play. The loop also ends when the power is destroyed.
engine::Routine SpecialWormHole::PlayConversation(std::string conversation) {
    engine::Ref<SpecialWormHole> self(this);
    LevelSession* session = LevelSession::instance();
    // Shared with the callback, which may fire after this coroutine has ended and must still have
    // a valid flag to write to.
    auto finished = std::make_shared<bool>(false);
    if (!session || !session->PlayConversation(conversation, 0.0f, [finished] { *finished = true; }))
        co_return;
    while (self && !*finished) co_await engine::NextFrame{};
}

engine::Routine SpecialWormHole::CharacterPowerActivated() {
    engine::Ref<SpecialWormHole> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    const auto targets = Refs(HostileTargets());
    const int damage = GetDamage();
    bool go = false;
    co_await Opening(targets, go);
    if (!self || !go) co_return;
    // The dialogues play only while the save says the wormhole is unused, and an empty name skips
    // its dialogue.
    if (!UsedBefore() && !wormholeFirstTimeConvo.empty()) {
        co_await PlayConversation(wormholeFirstTimeConvo);
        if (!self || !owner) co_return;
        co_await engine::WaitSeconds{0.5f};
        if (!self || !owner) co_return;
    }
    if (owner->characterModelRef) owner->characterModelRef->ShowSpecialPowerFX(true, true);
    if (wormHoleFX) wormHoleFX->Activate();
    engine::Audio::PlaySound("JusticeWormholeStart", 1.0f);
    engine::Audio::PlaySound("JusticeWormholeLoop", 1.0f);
    co_await engine::WaitSeconds{0.7f};
    if (!self || !owner) co_return;
    if (!UsedBefore() && !wormholeFirstTimeConvo2.empty()) {
        co_await PlayConversation(wormholeFirstTimeConvo2);
        if (!self || !owner) co_return;
        // Saved only after the second dialogue. Set any earlier, it would make the UsedBefore()
        // test above fail and skip that dialogue.
        if (SaveControl* save = SaveControl::instance()) save->SetHasUsedWormhole(true);
        co_await engine::WaitSeconds{0.5f};
        if (!self || !owner) co_return;
    }
    // Goes from first to last, unlike the strikes. Each target is finished before the next begins,
    // so its state is judged when its turn comes and not when the power was used.
    for (const auto& t : targets) {
        // One that died meanwhile (a mine, a burn) is not swallowed or killed a second time.
        if (!t || !t->IsAlive()) continue;
        // Immunity is tested before Swallows(), so an immune target is not pulled in however low
        // its health is.
        if (ImmuneToJustice(t.get())) {
            ShowImmune(t.get());
            co_await engine::WaitSeconds{0.75f};
        } else if (Swallows(t.get(), damage)) {
            co_await MoveToWormHole(t->characterModelRef);
            if (!self || !owner) co_return;
            co_await engine::WaitSeconds{0.1f};
        } else {
            co_await LevitateCharacter(t->characterModelRef);
            if (!self || !owner) co_return;
            // The hit lands after the target has dropped back to the ground, and the target is
            // tested again because the lift takes over a second. The last argument leaves armour
            // out, whereas the blades and the orbital strike count it.
            if (t) JusticeHit(t.get(), this, ModelPosition(owner.get()), damage, false);
            co_await engine::WaitSeconds{0.1f};
        }
        if (!self || !owner) co_return;
    }
    co_await engine::WaitSeconds{1.0f};
    if (!self || !owner) co_return;
    // The loop started before the targets were handled and has to be stopped by name; the fade
    // overlaps the closing sound.
    engine::Audio::FadeOutAllOfSound("JusticeWormholeLoop", 0.3f);
    engine::Audio::PlaySound("JusticeWormholeEnd", 1.0f);
    if (wormHoleFX) wormHoleFX->Deactivate();
    RestoreAfterJustice(this, owner.get(), worldTintResetTime);
}

// Lifts the model by 3 units in one second, slowing towards the top, then drops it at ten times
// the speed, in about 0.1 seconds. The caller deals the damage after this returns.
engine::Routine SpecialWormHole::LevitateCharacter(engine::Ref<CharacterView> character) {
    engine::Ref<SpecialWormHole> self(this);
    if (!character) co_return;
    character->DangleInAir();
    const engine::Vec3 start = character->transform().position();
    const engine::Vec3 end = start + engine::Vec3{0.0f, 3.0f, 0.0f};
    float progress = 0.0f;
    while (progress < 1.0f) {
        // Capped at 1 so a long frame cannot overshoot: steps of 0.3 give 0.3, 0.6, 0.9, 1.0. The
        // last pass therefore lands exactly on the end point, and in the drop below exactly on the
        // start.
        progress = std::min(1.0f, progress + static_cast<float>(engine::Time::deltaTime()));
        character->transform().SetPosition(start + (end - start) * Eased(progress, Ease::easeOutCirc));
        co_await engine::NextFrame{};
        // The model can be destroyed between frames, so both Refs are tested before the next pass
        // moves it.
        if (!self || !character) co_return;
    }
    progress = 0.0f;
    while (progress < 1.0f) {
        progress = std::min(1.0f, progress + static_cast<float>(engine::Time::deltaTime()) * 10.0f);
        character->transform().SetPosition(end + (start - end) * progress);
        co_await engine::NextFrame{};
        if (!self || !character) co_return;
    }
    character->DangleInAirCancel();
    FireEffectAt(landFX.get(), start);
}

// Pulls the model into the hole, then kills its character. Progress grows by 4/3 per second, so
// the pull takes 0.75 seconds while the model shrinks to three quarters of its size.
engine::Routine SpecialWormHole::MoveToWormHole(engine::Ref<CharacterView> character) {
    engine::Ref<SpecialWormHole> self(this);
    if (!character) co_return;
    const engine::Vec3 startPosition = character->transform().position();
    const engine::Vec3 startScale = character->transform().localScale();
    // Without the effect object the end equals the start, and the model spins and shrinks on the
    // spot.
    const engine::Vec3 endPosition = wormHoleFX ? wormHoleFX->transform().position() : startPosition;
    const engine::Vec3 endScale = startScale * 0.75f;
    character->rotatesWhenMoving = false;
    // Started on the model and not awaited, so it runs alongside the pull.
    character->StartRoutine(character->Damaged(endPosition, false), "Damaged");
    character->DangleInAir();
    float progress = 0.0f;
    while (progress < 1.0f) {
        const float dt = static_cast<float>(engine::Time::deltaTime());
        progress = std::min(1.0f, progress + dt * 1.3333334f);
        const float eased = Eased(progress, Ease::easeInCirc);
        character->transform().SetPosition(startPosition + (endPosition - startPosition) * eased);
        character->transform().SetLocalScale(startScale + (endScale - startScale) * eased);
        // Added to the current rotation in steps scaled by frame time, so the spin keeps an even
        // pace while position and scale follow the easing curve.
        character->transform().SetRotation(character->transform().rotation() *
                                           engine::Quat::Euler(-70.0f * dt, 180.0f * dt, -30.0f * dt));
        co_await engine::NextFrame{};
        if (!self || !character) co_return;
    }
    engine::Ref<CharacterStateControl> victim = character->characterStateControl;
    if (victim) {
        // The kill does not go through the normal hit, so the steps are done by hand: health to
        // zero, then the notifications, then the death itself. The victim is tested again between
        // them because any of these calls may remove it.
        victim->SetHealth(0);
        // A swallowed hostile is the owner's kill like any other: its kill hooks and the level hear of it.
        victim->NotifyAttackerOfKill(victim.get(), this);
        if (victim && dynamic_cast<EnemyStateControl*>(victim.get()))
            if (ZQAchievements* achievements = ZQAchievements::instance())
                achievements->EnemyKilled(victim.get(), this);
        if (victim) victim->KillCharacter(KillOptions{this, endPosition, SpecialDeathType::None, false});
    }
    // Hidden only after the kill has been handled, and only if the model survived it. The closing
    // effect uses the stored end position and so does not depend on the model.
    if (character) character->gameObject()->SetActive(false);
    FireEffectAt(wormHoleEatPlayerFX.get(), endPosition);
}

// ---------------------------------------------------------------------------------------------------
// Surge.

std::string SpecialSurge::GetPowerName() {
    return PowerTerm("Power/Name/Surge");
}
std::string SpecialSurge::GetDescription() {
    return PowerTerm("Power/Desc/Surge");
}

// Targets the players in the turn list instead of hostiles, so Opening keeps the charge only when
// that list holds no player or the power has no owner.
engine::Routine SpecialSurge::CharacterPowerActivated() {
    engine::Ref<SpecialSurge> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    std::vector<engine::Ref<CharacterStateControl>> heroes;
    for (CharacterStateControl* c : TurnListCharacters())
        if (dynamic_cast<PlayerStateControl*>(c)) heroes.emplace_back(c);
    bool go = false;
    co_await Opening(heroes, go);
    if (!self || !go) co_return;
    if (owner->characterModelRef) owner->characterModelRef->ShowSpecialPowerFX(true, true);
    if (PowerHud* hud = PowerHud::instance()) hud->HideHud(owner.get());
    engine::Audio::PlaySound("JusticeSurge", 1.0f);
    // There is no wait inside the loop, so the heroes are served in the same frame. A hero may
    // have vanished during the opening, hence the test.
    for (const auto& hero : heroes) {
        if (!hero) continue;
        if (surgeFXPool) FireEffectAt(surgeFXPool->GetTrigger(), ModelPosition(hero.get()));
        if (PersistentStateControl* holder = hero->persistentStateControl.get()) {
            // Runs before the three effects are added, so it acts only on what the hero already
            // carried.
            holder->RemoveNegativeEffects();
            holder->AddEffectToCharacter(PersistentEffectType::Strengthened, true);
            holder->AddEffectToCharacter(PersistentEffectType::Focus, true);
            holder->AddEffectToCharacter(PersistentEffectType::Regen, true);
        }
        // Comes after Opening has taken the cost, so an owner who is among the heroes is charged
        // after paying, not before.
        if (hero->specialPowerControl) hero->specialPowerControl->ChargeAllPowers();
    }
    co_await engine::WaitSeconds{5.0f};
    if (!self || !owner) co_return;
    RestoreAfterJustice(this, owner.get(), worldTintResetTime);
}

// These timings and the tint belong to the shared base, so the four justice powers each carry
// their own values for them.
VQZ_COMPONENT(SpecialJusticePower, game::SpecialPower) {
    VQZ_FIELDS(r, delayAfterJusticeSymbol, worldTintColor, worldTintTime, worldTintResetTime);
}
VQZ_COMPONENT(SpecialBladesOfJustice, game::SpecialJusticePower) {
    VQZ_FIELDS(r, damageIfNormal, damageIfEasy, laserStrikeFXPool);
}
VQZ_COMPONENT(SpecialOrbitalStrike, game::SpecialJusticePower) {
    // The normal damage member is called damageNormal here but damageIfNormal in the blades and
    // the wormhole, so this line cannot be copied between them unchanged.
    VQZ_FIELDS(r, damageNormal, damageIfEasy, laserStrikeFXPool);
}
VQZ_COMPONENT(SpecialWormHole, game::SpecialJusticePower) {
    VQZ_FIELDS(r, damageIfNormal, damageIfEasy, wormHoleFX, wormHoleEatPlayerFX, landFX,
               wormholeFirstTimeConvo, wormholeFirstTimeConvo2);
}
VQZ_COMPONENT(SpecialSurge, game::SpecialJusticePower) {
    VQZ_FIELDS(r, surgeFXPool);
}

}  // namespace game
