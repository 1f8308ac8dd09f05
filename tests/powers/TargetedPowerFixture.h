// Test fixture for the powers aimed at one character: a 7 × 5 board, a level session holding whoever stands
// on it, characters with effect holders and views that show nothing, and powers loaded from their real
// templates under their owner and run to their end.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/CharacterVision.h"
#include "characters/EnemyStateControl.h"
#include "characters/LevelSession.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "combat/PersistentTargetedEffect.h"
#include "combat/Weapon.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "powers/PowerHud.h"
#include "powers/SpecialPowerSelectUnit.h"
#include "support/BoardFixture.h"
#include "support/NullCharacterView.h"

namespace testing_support {

// The level's side of a targeted power: who it was used on.
class AimSession : public game::LevelSession {
public:
    std::vector<std::string> usedOn;
    void SpecialPowerUsedOnTarget(game::SpecialPower*, game::CharacterStateControl* target) override {
        usedOn.push_back(target->gameObject()->name);
    }
};

// A HUD that keeps the cancel and confirm callbacks and answers the slot machine with a set result.
class AimHud : public game::PowerHud {
public:
    std::function<void()> cancel, confirm;
    game::SlotMachineSpin nextSpin;
    int spins = 0;
    void ActivateCancel(std::function<void()> onCancel) override { cancel = std::move(onCancel); }
    void DeactivateCancel() override { cancel = nullptr; }
    void ActivateConfirm(std::function<void()> onConfirm) override { confirm = std::move(onConfirm); }
    void DeactivateConfirm() override { confirm = nullptr; }
    engine::Routine SpinSlotMachine(engine::Ref<game::CharacterStateControl>,
                                    engine::Ref<game::CharacterStateControl>,
                                    game::slot_wheel_detail::PowerContext,
                                    std::shared_ptr<game::SlotMachineSpin> result) override {
        ++spins;
        co_await engine::WaitSeconds{0.5f};
        if (result) *result = nextSpin;
    }
};

class TargetedPowerFixture : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        board = CreateBoard(".......\n.......\n.......\n.......\n.......\n");
        session = engine::SceneObject::Create("Level")->AddComponent<AimSession>();
    }

    // A character on the tile, in the turn list, with an effect holder; every statistic 10.
    template <typename Logic>
    Logic* Stand(const std::string& name, int col, int row,
                 game::CharacterRace race = game::CharacterRace::ORGANIC, int health = 100) {
        auto* c = CreateCharacter<Logic, NullCharacterView>(name, true, health);
        c->characterRace = race;
        c->modSTR = c->modAGL = c->modVIT = c->modWILL = 10;
        auto* holder = c->gameObject()->template AddComponent<game::PersistentStateControl>();
        holder->Init(c);
        c->persistentStateControl = holder;
        Place(c, col, row);
        session->characterTurnList.emplace_back(c);
        return c;
    }
    game::PlayerStateControl* Hero(int col = 0, int row = 2) {
        return Stand<game::PlayerStateControl>("Hero", col, row);
    }
    game::EnemyStateControl* Foe(const std::string& name, int col, int row,
                                 game::CharacterRace race = game::CharacterRace::ORGANIC) {
        return Stand<game::EnemyStateControl>(name, col, row, race);
    }
    void Place(game::CharacterStateControl* c, int col, int row) {
        game::FieldElement* tile = board->GetElement(col, row);
        tile->StartRoutine(tile->PlaceObject(
            engine::Ref<game::FieldElementObject>(c->characterModelRef.get()), true, false));
        c->characterFieldElement = tile;
    }

    // Gives the character the weapon of the template and a weapon range of `reach` tiles.
    game::Weapon* Arm(game::CharacterStateControl* c, const std::string& weaponTemplate, float reach) {
        engine::Instantiate(engine::TemplateLoader::Load("Prefabs/WeaponObjects/" + weaponTemplate),
                            c->gameObject());
        c->CreateWeapon();
        auto* vision =
            engine::SceneObject::Create("Vision", c->gameObject())->AddComponent<game::CharacterVision>();
        vision->InitForCharacter(c);
        vision->lockViewDistance = true;
        vision->lockedViewDistance = reach;
        vision->ResetViewDistance();
        c->characterVision = vision;
        return c->weapon.get();
    }
    // Charged, with actions left: the power may be used.
    static void Charge(game::SpecialPower* power, game::CharacterStateControl* owner) {
        owner->numActionsRemainThisTurn = 2;
        power->SetReadyInstantly();
    }
    static game::SpecialPower::ReadyStatus Status(game::SpecialPower* power) {
        game::SpecialPower::ReadyStatusInfo info;
        power->GetReadyStatus(info);
        return info.status;
    }

    // The power of the template, created under its owner as the power slots create it.
    template <typename Power>
    Power* Load(game::CharacterStateControl* owner, const std::string& name) {
        engine::SceneObject* object = engine::Instantiate(
            engine::TemplateLoader::Load("Prefabs/SpecialPower/" + name), owner->gameObject());
        auto* power = object ? object->GetComponent<Power>() : nullptr;
        if (power) power->Init(owner);
        return power;
    }

    // Runs the power's action on the target to its end, then lets hits that are still on their way land.
    void Act(game::SpecialPowerSelectUnit* power, game::CharacterStateControl* target,
             int settleFrames = 64) {
        power->targetCharacter = target;
        game::CharacterStateControl* owner = power->GetCharacterStateControl();
        engine::RoutineHandle run = owner->StartRoutine(power->PowerAction(), "Action");
        StepUntil([&] { return !run.IsRunning(); });
        Step(settleFrames);
    }

    static int Lost(const game::CharacterStateControl* c) { return c->maxHealth - c->currHealth; }
    // The longest turns left of the effect on the character; 0 without it.
    static int Turns(const game::CharacterStateControl* c, game::PersistentEffectType type) {
        game::PersistentTargetedEffect* effect = c->persistentStateControl->GetEffect(type);
        return effect ? effect->GetMaxDuration() : 0;
    }

    game::GameField* board = nullptr;
    template <typename Logic = game::CharacterStateControl>
    Logic* Find(const std::string& name) const {
        for (const auto& c : session->characterTurnList)
            if (c && c->gameObject()->name == name) return dynamic_cast<Logic*>(c.get());
        return nullptr;
    }

    AimSession* session = nullptr;
};

}  // namespace testing_support
