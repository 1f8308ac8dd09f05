// The start of the playthroughs that drill powers in the training yard: the yard running with raiders tough
// enough for the whole drill, the waiting hero given the drilled power in its eye slot, the power opened
// from its button and activated on the power screen, and the wait until the hero may act again.
#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "e2e/LevelZeroDriver.h"
#include "engine/content/Enum.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "hud/UISpecialPower.h"
#include "hud/UITransitionGame.h"
#include "hud/UITransitionPower.h"
#include "level/MasterControl.h"
#include "powers/PowerHud.h"
#include "powers/SpecialPowerControl.h"
#include "save/ZQAchievements.h"
#include "support/GameWorldFixture.h"
#include "support/StartCardTimer.h"
#include "support/LevelLaunch.h"

namespace testing_support {

class TrainingYardPowerFixture : public GameWorldFixture {
protected:
    static constexpr int kEyeSlot = 1;

    // The yard running, every raider at 400 health. The yard started on its own has no title before it to
    // bring the achievement registry along, so one is made.
    void StartYard() {
        ASSERT_TRUE(testing_support::PlayLevel("Prefabs/LevelData/Training01"));
        ASSERT_TRUE(StepUntil(
            [] {
                LetTheStartCardCloseItself();
                return game::MasterControl::instance() && game::MasterControl::instance()->turnLoopRunning();
            },
            64 * 60));
        achievements = game::ZQAchievements::instance();
        if (!achievements)
            achievements = engine::SceneObject::Create("Achievements")->AddComponent<game::ZQAchievements>();
        achievements->activated.clear();
        for (const auto& c : game::MasterControl::instance()->characterTurnList)
            if (c && dynamic_cast<game::EnemyStateControl*>(c.get())) c->currHealth = c->maxHealth = 400;
    }

    // The hero whose turn waits for input (conversations read on the way), with the named power in its eye
    // slot, charged, and every statistic 10; `prepare` adjusts the power before the HUD shows it.
    template <typename Power>
    Power* Equip(const std::string& name, const std::function<void(Power*)>& prepare = {}) {
        hero = nullptr;
        for (int frame = 0; frame < 64 * 120 && !(hero = LevelZeroDriver::WaitingPlayer()); ++frame)
            if (!reader.ReadConversation()) Step();
        if (!hero) {
            ADD_FAILURE() << "no hero waits for input for " << name;
            return nullptr;
        }
        game::SpecialPowerControl* holder = hero->specialPowerControl.get();
        auto* power = dynamic_cast<Power*>(holder->InstantiatePowerObject("Prefabs/SpecialPower/" + name));
        if (!power) {
            ADD_FAILURE() << "no power in the template " << name;
            return nullptr;
        }
        if (game::SpecialPower* old = holder->specialPowers[kEyeSlot].get())
            engine::Destroy(old->gameObject());
        holder->specialPowers[kEyeSlot] = power;
        power->Init(hero);
        if (prepare) prepare(power);
        game::PowerHud::instance()->SpecialPowerSwapped(hero, kEyeSlot);
        hero->modSTR = hero->modAGL = hero->modVIT = hero->modWILL = 10;
        power->SetReadyInstantly();
        Step(2);
        return power;
    }

    // The eye slot's button opens the power screen; its activate button starts the power.
    bool Activate(game::SpecialPower* power) {
        game::UISpecialPower* button = game::UITransitionGame::instance()->uiSpecialPowers[kEyeSlot].get();
        if (!button || button->specialPower() != power) {
            ADD_FAILURE() << "the eye button does not show " << power->gameObject()->name;
            return false;
        }
        button->ClickedImage();
        game::UITransitionPower* panel = game::UITransitionPower::instance();
        if (!StepUntil([&] { return panel->isActivated() && panel->activateInteractable(); }, 64 * 3)) {
            game::SpecialPower::ReadyStatusInfo info;
            power->GetReadyStatus(info);
            ADD_FAILURE() << "the power screen never offered to activate " << power->gameObject()->name
                          << " (ready status " << engine::EnumName(info.status) << ")";
            return false;
        }
        panel->ClickedActivate();
        if (!StepUntil(
                [&] {
                    return hero->GetCurrentInputState() !=
                           game::PlayerStateControl::EvaluateTurnInputState::WaitingForInput;
                },
                64 * 2)) {
            ADD_FAILURE() << power->gameObject()->name << " never started";
            return false;
        }
        return true;
    }

    // Waits until the hero may act again or its turn has passed on (at most `seconds`), and hits still in
    // flight have landed.
    void Settle(int seconds) {
        for (int frame = 0; frame < 64 * seconds && !LevelZeroDriver::WaitingPlayer() &&
                            !game::MasterControl::instance()->levelEnded();
             ++frame)
            if (!reader.ReadConversation()) Step();
        Step(32);
    }

    game::PlayerStateControl* hero = nullptr;
    game::ZQAchievements* achievements = nullptr;
    LevelZeroDriver reader{[this] { Step(); }};
};

}  // namespace testing_support
