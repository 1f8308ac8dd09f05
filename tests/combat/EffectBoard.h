// EffectBoard: the fixture of the status-effect kinds' tests: a drawn board with a turn list, the save, the
// texts and the pickup spawner (PickupBoard), and characters whose avatars keep what they were told to show:
// floating texts, the stunned pose and the health bar's marks. The effects come from the game's own
// templates.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "characters/PersistentStateControl.h"
#include "combat/PersistentTargetedEffect.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "items/PickupBoard.h"

namespace effect_tests {

using namespace game;
using Type = PersistentEffectType;

template <typename Base>
class Watched : public Base {
public:
    std::vector<std::string> shown;
    bool stunnedPose = false;
    bool gemMark = false;
    bool coinMark = false;
    void DisplayUIInfo(const std::string& info, bool) override { shown.push_back(info); }
    void Stunned(bool isStunned) override { stunnedPose = isStunned; }
    void GobbledGem(bool turnOn) override { gemMark = turnOn; }
    void GobbledJusticeCoin(bool turnOn) override { coinMark = turnOn; }
};
class WatchedEnemy : public Watched<Enemy> {};
class WatchedPlayer : public Watched<Player> {};

class EffectBoard : public pickup_tests::PickupBoard {
protected:
    void SetUp() override {
        PickupBoard::SetUp();
        engine::Localization::SetLanguage("English");
    }

    // An organic enemy whose avatar keeps what it shows; nothing resists it by chance.
    EnemyStateControl* Foe(const std::string& name, int col, int row, int health = 30) {
        auto* foe = Place<EnemyStateControl, WatchedEnemy>(name, col, row, health);
        foe->characterRace = CharacterRace::ORGANIC;
        NoResistance(foe);
        return foe;
    }
    PlayerStateControl* Hero(const std::string& name, int col, int row, int health = 30) {
        auto* hero = Place<PlayerStateControl, WatchedPlayer>(name, col, row, health);
        NoResistance(hero);
        return hero;
    }
    static void NoResistance(CharacterStateControl* c) {
        PersistentStateControl* h = c->persistentStateControl.get();
        for (float* r : {&h->stunnedResistance, &h->sleepResistance, &h->terrorResistance, &h->blindResitance,
                         &h->bleedResistance, &h->poisonResistance, &h->fireResistance, &h->cursedResistance,
                         &h->virusResistance, &h->timeBombResistance, &h->weakenResistance,
                         &h->shakenResistance, &h->explodeResistance})
            *r = -1.0f;
    }

    static PersistentStateControl* Holder(CharacterStateControl* c) {
        return c->persistentStateControl.get();
    }
    static WatchedEnemy* EnemyView(CharacterStateControl* c) {
        return dynamic_cast<WatchedEnemy*>(c->characterModelRef.get());
    }
    template <typename Kind>
    static Kind* Effect(CharacterStateControl* c, Type type) {
        return dynamic_cast<Kind*>(Holder(c)->GetEffect(type));
    }
    static const std::vector<std::string>& Shown(CharacterStateControl* c) {
        if (auto* e = dynamic_cast<WatchedEnemy*>(c->characterModelRef.get())) return e->shown;
        return dynamic_cast<WatchedPlayer*>(c->characterModelRef.get())->shown;
    }
    static bool Showed(CharacterStateControl* c, const std::string& text) {
        for (const std::string& s : Shown(c))
            if (s == text) return true;
        return false;
    }
    static bool StunnedPose(CharacterStateControl* c) {
        if (auto* e = dynamic_cast<WatchedEnemy*>(c->characterModelRef.get())) return e->stunnedPose;
        return dynamic_cast<WatchedPlayer*>(c->characterModelRef.get())->stunnedPose;
    }

    bool Add(CharacterStateControl* c, Type type, int duration,
             std::shared_ptr<PersistentTargetedEffectData> data = nullptr) {
        return Holder(c)->AddEffectToCharacter(type, duration, std::move(data), false);
    }

    // Runs a routine on the character's holder to its end; the game seconds it took.
    double RunOnHolder(CharacterStateControl* c, engine::Routine routine) {
        const double from = engine::Time::time();
        engine::RoutineHandle run = Holder(c)->StartRoutine(std::move(routine));
        EXPECT_TRUE(StepUntil([&] { return !run.IsRunning(); }, 64 * 30)) << "the hook never ended";
        return engine::Time::time() - from;
    }
    // The holder's turn-start and turn-end passes, in the phase the character's own turn runs them in.
    double TurnStart(CharacterStateControl* c) {
        c->currTurnPhase = CharacterStateControl::TurnPhase::Start;
        double seconds = RunOnHolder(c, Holder(c)->TargetTurnBegins(c));
        c->currTurnPhase = CharacterStateControl::TurnPhase::WaitingForTurn;
        return seconds;
    }
    double TurnEnd(CharacterStateControl* c) {
        c->currTurnPhase = CharacterStateControl::TurnPhase::End;
        double seconds = RunOnHolder(c, Holder(c)->TargetTurnEnds(c));
        c->currTurnPhase = CharacterStateControl::TurnPhase::WaitingForTurn;
        return seconds;
    }
    // A hit from nothing in particular (no weapon, no projectile), started on the victim.
    void Hit(CharacterStateControl* victim, int damage, DamageOptions options = {}) {
        victim->StartRoutine(victim->ReceiveDamage(nullptr, {}, damage, std::move(options)));
    }
};

}  // namespace effect_tests
