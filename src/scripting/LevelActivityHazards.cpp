// Environmental hazards: who each pass hurts, by how much, and the freezing cold's warmth rules.
#include "scripting/LevelActivityHazards.h"

#include <algorithm>

#include "board/EnvironmentEffects.h"
#include "board/FieldElement.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/LevelSession.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "enemies/DestructibleBarrierKinds.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "enemies/ZeroBossControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "powers/SpecialPowerControl.h"
#include "powers/SpecialSelfBuffs.h"

namespace game {

namespace {

using CharacterRefs = std::vector<engine::Ref<CharacterStateControl>>;

// Returns a copy, so a pass that suspends between victims walks a fixed list even if the session's
// own list changes meanwhile. Without a session the copy is empty and the pass hurts no one.
CharacterRefs TurnList() {
    LevelSession* session = LevelSession::instance();
    return session ? session->characterTurnList : CharacterRefs{};
}

// The list comes in by value, so the session's turn order is untouched: A, B, C is visited as C,
// B, A.
CharacterRefs Reversed(CharacterRefs list) {
    std::reverse(list.begin(), list.end());
    return list;
}

// False for null and for non-players, since the cast gives null for both; callers need no check of
// their own.
bool BurningSoul(const CharacterStateControl* c) {
    auto* player = dynamic_cast<const PlayerStateControl*>(c);
    return player && player->specialPowerControl && player->specialPowerControl->IsBurningSoulActive();
}

// Looks at the effect carried by the character; a burning tile is a separate test in IsNearWarmth.
bool OnFire(const CharacterStateControl* c) {
    return c && c->persistentStateControl && c->persistentStateControl->HasEffect(PersistentEffectType::Fire);
}

// The hazards that spare machines spare barricades too.
bool SparedByAir(const CharacterStateControl* c) {
    // Dereferences `c` directly, so callers must rule out null first, as both passes that use it
    // do.
    return c->characterRace == CharacterRace::CYBER ||
           dynamic_cast<const DestructibleBarrierStateControl*>(c);
}

}  // namespace

engine::Routine HazardDamage(engine::Component* source, engine::Ref<CharacterStateControl> victim, int damage,
                             std::string caption, float pause) {
    if (!victim) co_return;
    victim->bannerEvents.Invoke(victim.get(), caption, false);
    // A hazard has no attacker standing anywhere, so the hit comes from the victim's own position,
    // or from its model's preferred attack point when it has a model.
    engine::Vec3 from = victim->transform().position();
    if (CharacterView* view = victim->characterModelRef.get())
        from = view->preferredAttackTransform().position();
    DamageOptions options;
    // The source is the activity itself, so there is no damage dealer for the victim to turn
    // towards.
    options.rotateTowardsDamageDealer = false;
    options.useArmour = true;
    // The pause starts only when the damage routine has ended. Callers await this in a loop, so
    // three victims at 0.5 add 1.5 seconds to the time their damage takes.
    co_await victim->ReceiveDamage(source, from, damage, options);
    co_await engine::WaitSeconds{pause};
}

// ---------------------------------------------------------------------------------------------------
// Freezing cold.

void LevelActivityFreezingCold::Init() {
    // Only players in the turn list at this moment are subscribed; one who joins later gets no
    // warm caption, though the damage pass still covers him.
    for (const auto& c : TurnList()) {
        if (!dynamic_cast<PlayerStateControl*>(c.get())) continue;
        c->movementCompletedEvents.Add(this, &LevelActivityFreezingCold::PlayerMovementCompleted);
        // Remembered so that OnDestroy can unsubscribe exactly these, even those who have since
        // left the turn list.
        subscribed.push_back(c);
    }
}

void LevelActivityFreezingCold::OnDestroy() {
    for (const auto& c : subscribed)
        if (c) c->movementCompletedEvents.Remove(this, &LevelActivityFreezingCold::PlayerMovementCompleted);
    subscribed.clear();
}

// Only a caption: it changes no state, and the damage pass judges warmth afresh when it runs. The
// vulnerability test keeps it from those the cold could not hurt anyway.
void LevelActivityFreezingCold::PlayerMovementCompleted(CharacterStateControl* player) {
    if (player && IsNearWarmth(player) && IsVulnerableCold(player))
        player->bannerEvents.Invoke(player, engine::Localization::Get("Combat/Warm"), false);
}

bool LevelActivityFreezingCold::IsVulnerableCold(CharacterStateControl* character) {
    // An active iron shirt is tested before the race, so it protects even an organic character.
    // Every other race is immune, and null counts as not vulnerable.
    if (!character) return false;
    for (const auto& power : character->specialPowers())
        if (auto* shirt = dynamic_cast<SpecialIronShirt*>(power.get()); shirt && shirt->IsActive())
            return false;
    return character->characterRace == CharacterRace::ORGANIC;
}

bool LevelActivityFreezingCold::IsNearWarmth(CharacterStateControl* character) {
    if (!character) return false;
    // Warmth the character carries itself needs no tile, so this comes before the tile lookup.
    if (OnFire(character) || BurningSoul(character)) return true;
    FieldElement* tile = character->characterFieldElement.get();
    if (!tile) return false;
    // The character's own tile and its existing neighbours: with four neighbours, five tiles are
    // searched. Empty border entries are left out so the loop below can dereference each one.
    std::vector<FieldElement*> square{tile};
    for (const auto& n : tile->borderElements)
        if (n) square.push_back(n.get());
    for (FieldElement* t : square) {
        if (t->IsOnFire()) return true;
        CharacterView* view = CharacterView::On(t);
        CharacterStateControl* there = view ? view->CharacterLogic() : nullptr;
        if (there &&
            (OnFire(there) || there->characterType == CharacterType::FlamingBarrel || BurningSoul(there)))
            return true;
    }
    // The tag counts only on the tile stood on; a neighbour tagged "warm" gives nothing, unlike a
    // neighbour on fire.
    return std::find(tile->tags.begin(), tile->tags.end(), "warm") != tile->tags.end();
}

engine::Routine LevelActivityFreezingCold::StartActivity() {
    // Others go before players, each group in turn order: P1, E1, P2, E2 becomes E1, E2, P1, P2,
    // or just P1, P2 with playersOnly. Empty references drop out in both loops.
    CharacterRefs pass;
    CharacterRefs list = TurnList();
    if (!playersOnly)
        for (const auto& c : list)
            if (c && !dynamic_cast<PlayerStateControl*>(c.get())) pass.push_back(c);
    for (const auto& c : list)
        if (dynamic_cast<PlayerStateControl*>(c.get())) pass.push_back(c);
    for (const auto& c : pass) {
        // Tested when the character's turn in the pass comes, not when the pass was built: the
        // damage awaited before it may have changed who is present, burning or shielded.
        if (!c || !IsVulnerableCold(c.get())) continue;
        if (!IsNearWarmth(c.get())) {
            co_await DoColdDamage(c);
        } else if (auto* player = dynamic_cast<PlayerStateControl*>(c.get())) {
            // Reached only by a vulnerable player whom warmth saved; one who is immune was skipped
            // above and is not credited.
            if (LevelSession* session = LevelSession::instance()) session->AvoidedCold(player);
        }
    }
}

engine::Routine LevelActivityFreezingCold::DoColdDamage(engine::Ref<CharacterStateControl> character) {
    // Counts hits on all characters and carries on from pass to pass. With a threshold of 3 and
    // two victims a pass, the conversation follows the first victim of the second pass.
    ++numTimesDoneDamage;
    if (EnvironmentEffects* effects = EnvironmentEffects::instance()) {
        TriggerStandard* fx = effects->GetFreezingColdFX();
        FieldElement* tile = character ? character->characterFieldElement.get() : nullptr;
        if (fx && tile) {
            engine::SceneObject* marker =
                tile->terrainLocator ? tile->terrainLocator.get() : tile->gameObject();
            fx->transform().SetPosition(marker->transform().position());
            fx->Activate();
        }
    }
    co_await HazardDamage(this, character, damage, engine::Localization::Get("Combat/Freezing"), 0.5f);
    if (!hasPlayedConversation && !onColdConversation.empty() && numTimesDoneDamage >= playConvoOnDamageNum) {
        // Set before the waits and even without a conversation player, so there is one attempt
        // only; the two seconds pass either way.
        hasPlayedConversation = true;
        if (HasConversationPlayer()) co_await PlayConversationAndWait(onColdConversation, 0.0f);
        co_await engine::WaitSeconds{2.0f};
    }
}

// ---------------------------------------------------------------------------------------------------
// Toxic zeridid, life support, no oxygen.

engine::Routine LevelActivityToxicZeridid::StartActivity() {
    LevelSession* session = LevelSession::instance();
    TriggerStandard* cloud = session ? session->LevelRenderCustomTrigger() : nullptr;
    // The level's custom trigger doubles as the switch for this hazard: until something else has
    // activated it, the pass hurts no one.
    if (!cloud || !cloud->isActivated) co_return;
    cloud->Activate();
    // Gives the cloud a moment on screen before the first caption and hit.
    co_await engine::WaitSeconds{0.75f};
    for (const auto& c : Reversed(TurnList())) {
        if (!c || SparedByAir(c.get())) continue;
        // Zero's dose makes him immune to the zeridid in the air.
        if (auto* zero = dynamic_cast<ZeroBossControl*>(c.get()); zero && zero->immuneToToxicEnvironment) continue;
        co_await HazardDamage(this, c, damage, engine::Localization::Get("Combat/ZerididExposure"), 0.5f);
    }
}

engine::Routine LevelActivityLifeSupportDamage::StartActivity() {
    CharacterRefs list = TurnList();
    int regulators = 0;
    for (const auto& c : list)
        if (c && c->characterType == CharacterType::DestructibleLifeSupport && c->IsAlive()) ++regulators;
    // Worked out once for the whole pass: three living regulators at 10 each cost every organic
    // victim 30, even if one of them is destroyed before the pass ends.
    int amount = regulators * damagePerRegulator;
    if (amount <= 0) co_return;
    // The list is taken once: a victim that dies and leaves the turn list costs no one after it a turn.
    for (const auto& c : list) {
        if (!c || !c->IsAlive() || c->characterRace != CharacterRace::ORGANIC) continue;
        co_await HazardDamage(this, c, amount, engine::Localization::Get("Combat/OxygenDepletion"), 0.2f);
    }
}

int LevelActivityNoOxygen::DamageNow() const {
    // An empty table must stop here, as it has no last index to clamp to.
    if (damageProgression.empty()) return 0;
    int last = static_cast<int>(damageProgression.size()) - 1;
    // Rounds count from 1. With the table set by Init, round 4 reads index 3 and gives 10, round
    // 12 is held at index 8 and gives 20, and a count of 0 reads the first entry.
    return damageProgression[std::clamp(RoundCount() - 1, 0, last)];
}

engine::Routine LevelActivityNoOxygen::StartActivity() {
    for (const auto& c : Reversed(TurnList())) {
        if (!c || SparedByAir(c.get())) continue;
        // DamageNow is asked for each victim, so the amount follows the round counter even while
        // the pass is running.
        co_await HazardDamage(this, c, DamageNow(), engine::Localization::Get("Combat/OxygenDepletion"),
                              0.5f);
    }
}

// The hit count, the played flag and the subscriptions are left out because they are run state,
// not settings.
VQZ_COMPONENT(LevelActivityFreezingCold, game::LevelActivity) {
    VQZ_FIELDS(r, damage, playersOnly, onColdConversation, playConvoOnDamageNum);
}
VQZ_COMPONENT(LevelActivityToxicZeridid, game::LevelActivity) {
    VQZ_FIELDS(r, damage);
}
VQZ_COMPONENT(LevelActivityLifeSupportDamage, game::LevelActivity) {
    VQZ_FIELDS(r, damagePerRegulator);
}
VQZ_COMPONENT(LevelActivityNoOxygen, game::LevelActivity) {
    VQZ_FIELDS(r, damageProgression);
}

}  // namespace game
