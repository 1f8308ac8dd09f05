// Test fixture for the powers aimed at one character: a 7 × 5 board, a level session holding whoever stands
// on it, characters with effect holders and views that show nothing, and powers loaded from their real
// templates under their owner and run to their end.
#pragma once

#include <string>
#include <vector>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/EnemyStateControl.h"
#include "characters/LevelSession.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "combat/PersistentTargetedEffect.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "powers/SpecialPowerSelectUnit.h"
#include "support/BoardFixture.h"
#include "support/NullCharacterView.h"

namespace testing_support {

class TargetedPowerFixture : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        board = CreateBoard(".......\n.......\n.......\n.......\n.......\n");
        session = engine::SceneObject::Create("Level")->AddComponent<game::LevelSession>();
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
    game::LevelSession* session = nullptr;
};

}  // namespace testing_support
