// SpecialSevenFoldStrike: the victims and their blows, the landing tiles, and the blink from foe to foe.
#include "powers/SpecialSevenFoldStrike.h"

#include <algorithm>
#include <cmath>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/LevelSession.h"
#include "combat/Weapon.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/loc/Localization.h"
#include "items/Collectible.h"
#include "powers/TargetedShotSteps.h"
#include "ui/screens/EaseHelper.h"

namespace game {

// Keeps the weapon's own impact delay, because PowerAction lowers it for the length of the strikes
// and puts this value back afterwards. A weapon given to the owner later is not read here.
void SpecialSevenFoldStrike::Init(CharacterStateControl* owner) {
    SpecialPowerSelectUnit::Init(owner);
    if (engine::SceneObject* streak = trail.get()) streak->SetActive(false);
    if (owner && owner->weapon) originalWeaponImpactDelay = owner->weapon->weaponImpactDelay;
}

// On top of the base checks, one living foe anywhere in the turn list is enough. Distance plays no
// part, and neither does whether that foe has a tile to land beside; PowerAction finds that out
// per victim.
bool SpecialSevenFoldStrike::IsReady() {
    if (!SpecialPowerSelectUnit::IsReady()) return false;
    LevelSession* session = LevelSession::instance();
    CharacterStateControl* owner = characterStateController.get();
    if (!session || !owner) return false;
    for (const auto& c : session->characterTurnList)
        if (c && c.get() != owner && c->IsAlive() && owner->IsHostile(c.get())) return true;
    return false;
}

std::string SpecialSevenFoldStrike::GetPowerName() {
    return engine::Localization::Get("Power/Name/SevenfoldStrike");
}
std::string SpecialSevenFoldStrike::GetDescription() {
    return engine::Localization::Get("Power/Desc/SevenfoldStrike");
}
std::string SpecialSevenFoldStrike::GetDamageString() {
    return engine::Localization::Get("Power/Damage/SevenfoldStrike");
}
std::string SpecialSevenFoldStrike::GetDetailedDamageString() {
    return GetDamageString();
}

// The owner must not be null, while empty refs among the candidates are passed over. The target is
// left out of the loop and appended once at the end, so it is never struck twice. It is not tested
// for life or hostility here.
std::vector<CharacterStateControl*> SpecialSevenFoldStrike::OrderVictims(
    CharacterStateControl* owner, CharacterStateControl* target,
    const std::vector<engine::Ref<CharacterStateControl>>& candidates) {
    std::vector<std::pair<float, CharacterStateControl*>> near;
    const engine::Vec3 home = ModelPosition(owner);
    for (const auto& ref : candidates) {
        CharacterStateControl* c = ref.get();
        if (!c || c == owner || c == target || !c->IsAlive() || !owner->IsHostile(c)) continue;
        // A foe that no longer counts the owner as one (under a spell) is spared.
        if (!c->IsHostile(owner)) continue;
        // Squared distance sorts the same as distance and needs no root. All are measured from
        // where the owner's model stands now, not from the previous victim.
        near.emplace_back((ModelPosition(c) - home).sqrMagnitude(), c);
    }
    // Foes at equal distance keep their order from the candidate list.
    std::stable_sort(near.begin(), near.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<CharacterStateControl*> victims;
    victims.reserve(near.size() + 1);
    for (const auto& [distance, c] : near) victims.push_back(c);
    if (target) victims.push_back(target);
    return victims;
}

// The result has one entry per victim, in striking order. With highest 20 and four victims the
// lowest is 10, the even steps give 10, 13.33, 16.67 and 20, and rounding up makes the blows 10,
// 14, 17 and 20.
std::vector<int> SpecialSevenFoldStrike::BlowDamages(int highest, size_t victims) {
    std::vector<int> blows;
    if (victims == 0) return blows;
    // A single victim must return here, since the division by victims - 1 below would be by zero.
    if (victims == 1) return {highest};
    const double lowest = std::ceil(static_cast<double>(highest) * 0.5);
    for (size_t n = 0; n < victims; ++n) {
        const double t = static_cast<double>(n) / static_cast<double>(victims - 1);
        // Worked in hundredths so a lerp that lands on a whole number is not pushed up by rounding noise.
        const double value = lowest + (static_cast<double>(highest) - lowest) * t;
        // Rounding to six decimals comes before the ceil: a step stored as 13.0000000001 becomes
        // 13 and stays 13, where a bare ceil would make it 14.
        blows.push_back(static_cast<int>(std::ceil(std::round(value * 1e6) / 1e6)));
    }
    return blows;
}

std::vector<FieldElement*> SpecialSevenFoldStrike::LandingTiles(const GameField& board,
                                                                const FieldElement& victimTile) {
    std::vector<FieldElement*> tiles;
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
            // The victim's own tile is never a landing place, which leaves eight candidates at
            // most.
            if (dr == 0 && dc == 0) continue;
            FieldElement* tile =
                board.GetElement(victimTile.FieldElementCol() + dc, victimTile.FieldElementRow() + dr);
            if (tile && tile->GetCollectible() && tile->pickups.empty()) tiles.push_back(tile);
        }
    return tiles;
}

// Both effects are optional. Each is placed before it is activated, so it starts at its own end of
// the blink.
void SpecialSevenFoldStrike::PlayTeleport(engine::Vec3 from, engine::Vec3 to) {
    if (TriggerStandard* out = teleportOutFX.get()) {
        out->transform().SetPosition(from);
        out->Activate();
    }
    if (TriggerStandard* in = teleportInFX.get()) {
        in->transform().SetPosition(to);
        in->Activate();
    }
}

// Slides the model over 0.1 s and touches nothing but the model and the trail, so the owner's tile
// stays as it was. With frames of 0.04 s, t runs 0.4, 0.8 and then 1.0, clamped from 1.2, and the
// loop ends there.
engine::Routine SpecialSevenFoldStrike::MoveModelTo(engine::Ref<CharacterStateControl> owner,
                                                    engine::Vec3 from, engine::Vec3 to) {
    float timer = 0.0f;
    while (true) {
        co_await engine::EndOfFrame{};
        // The model is looked up again every frame, since owner or model may vanish during the
        // wait; the move then simply ends.
        CharacterView* model = owner ? owner->characterModelRef.get() : nullptr;
        if (!model) co_return;
        timer += static_cast<float>(engine::Time::deltaTime());
        const float t = std::clamp(timer / 0.1f, 0.0f, 1.0f);
        const float eased = EaseHelper::GetTweenValue(0.0f, 1.0f, t, EaseHelper::EaseType::easeInCirc, false);
        model->transform().SetPosition(from + (to - from) * eased);
        if (engine::SceneObject* streak = trail.get())
            streak->transform().SetPosition(model->preferredAttackTransform().position());
        if (t >= 1.0f) break;
    }
    co_await engine::NextFrame{};
}

// Sets the target that picking would otherwise supply; PowerAction copies it before its first
// wait.
engine::Routine SpecialSevenFoldStrike::EnemyDoPower(engine::Ref<CharacterStateControl> target) {
    targetCharacter = target;
    co_await PowerAction();
}

// Opens with 0.25 s, 0.5 s and delayBeforeAttackAnim, 1.15 s in all by default, then blinks to
// each victim in turn and back home. The refs are tested again after each of these waits because
// any of them can be gone by then.
engine::Routine SpecialSevenFoldStrike::PowerAction() {
    engine::Ref<SpecialSevenFoldStrike> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    engine::Ref<CharacterStateControl> aimed = targetCharacter;
    if (!owner || !aimed || !owner->characterModelRef) co_return;
    const engine::Vec3 home = ModelPosition(owner.get());
    if (engine::SceneObject* streak = trail.get()) {
        streak->SetActive(true);
        streak->transform().SetPosition(home);
    }
    co_await engine::WaitSeconds{0.25f};
    if (!self || !owner || !aimed || !owner->characterModelRef) co_return;
    owner->characterModelRef->ShowSpecialPowerFX(true, false);
    co_await engine::WaitSeconds{0.5f};
    if (!self || !owner || !aimed || !owner->characterModelRef) co_return;
    owner->characterModelRef->AttackInit(aimed->characterModelRef.get());
    co_await engine::WaitSeconds{delayBeforeAttackAnim};
    if (!self || !owner || !aimed) co_return;

    // Worked out once, against the chosen target. The blows on the other victims are shares of
    // this number, not attack values of their own.
    const int highest = owner->CalculateFinalAttackValue(aimed.get());
    std::vector<engine::Ref<CharacterStateControl>> victims;
    if (LevelSession* session = LevelSession::instance())
        for (CharacterStateControl* c : OrderVictims(owner.get(), aimed.get(), session->characterTurnList))
            victims.emplace_back(c);
    else
        victims.emplace_back(aimed);
    // Blow n belongs to victim n. A victim skipped in the loop does not shift the others, so the
    // target keeps the full blow.
    const std::vector<int> blows = BlowDamages(highest, victims.size());

    striking = true;
    // A blow is followed by a 0.25 s wait, so the shorter delay lets it land before the model
    // leaves for the next foe.
    if (owner->weapon) owner->weapon->weaponImpactDelay = kStrikeImpactDelay;
    GameField* board = GameField::instance();
    for (size_t n = 0; n < victims.size(); ++n) {
        CharacterStateControl* victim = victims[n].get();
        if (!self || !owner || !owner->characterModelRef) break;
        std::vector<FieldElement*> landing;
        if (victim && victim->IsAlive() && board && victim->characterFieldElement)
            landing = LandingTiles(*board, *victim->characterFieldElement);
        // Empty when the victim is gone or dead, has no tile, or has no fitting tile around it.
        // The blow is dropped, but the beat of 0.25 s is kept.
        if (landing.empty()) {
            co_await engine::WaitSeconds{0.25f};
            continue;
        }
        FieldElement* spot =
            landing[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(landing.size())))];
        engine::Transform* locator = spot->GetLocator();
        const engine::Vec3 to = locator ? locator->position() : spot->transform().position();
        // The blink starts where the last one ended; the model goes home only after the loop.
        const engine::Vec3 from = ModelPosition(owner.get());
        PlayTeleport(from, to);
        co_await MoveModelTo(owner, from, to);
        // A victim lost during the flight costs only its own blow. If the owner or its model is
        // gone, the test at the top of the next pass ends the loop.
        if (!self || !owner || !owner->characterModelRef || !victims[n]) continue;
        owner->characterModelRef->AttackInit(victim->characterModelRef.get());
        if (owner->weapon) owner->weapon->CharacterAttackInit(victim, blows[n], "");
        engine::Audio::PlaySound("AnimeBlade");
        co_await engine::WaitSeconds{0.25f};
    }
    // Runs even when every victim was skipped, so the model ends at the position saved before the
    // first wait.
    if (self && owner && owner->characterModelRef) {
        const engine::Vec3 from = ModelPosition(owner.get());
        PlayTeleport(from, home);
        if (engine::SceneObject* streak = trail.get()) streak->transform().SetPosition(home);
        co_await MoveModelTo(owner, from, home);
    }
    striking = false;
    if (!self || !owner) co_return;
    owner->ResetRoundTileScores(true, true);
    if (owner->weapon) owner->weapon->weaponImpactDelay = originalWeaponImpactDelay;
    engine::Ref<engine::SceneObject> streak = trail;
    // Started on the owner so that the trail can linger for 5 s without holding up the end of the
    // power. The ref is a parameter, not a capture: parameters live in the coroutine's frame,
    // while the lambda itself is a temporary that is gone before the wait is over.
    owner->StartRoutine([](engine::Ref<engine::SceneObject> s) -> engine::Routine {
        co_await engine::WaitSeconds{5.0f};
        if (engine::SceneObject* object = s.get()) object->SetActive(false);
    }(streak));
}

// The saved impact delay and the striking flag are not listed, as Init and PowerAction set them at
// run time.
VQZ_COMPONENT(SpecialSevenFoldStrike, game::SpecialPowerSelectUnit) {
    VQZ_FIELDS(r, scaledByStat, maxDamageScalar, minDamageScalar, delayBeforeAttackAnim, teleportInFX,
               teleportOutFX, trail);
}

}  // namespace game
