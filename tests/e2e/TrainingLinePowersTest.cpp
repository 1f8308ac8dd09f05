// The line and blast powers played headless in the training yard: the hero waiting for input takes the
// wave blade, the berserk charge, the knock-back blast, the blade storm and overwatch into its slots and
// uses each through its power button's path; the wave blade's first choice is cancelled on the cancel
// button and its arrows are then pressed on screen (through the camera and the arrows' colliders).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/CharacterView.h"
#include "characters/EnemyStateControl.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "engine/content/Assets.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/MediaSystems.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "hud/UITransitionSpecialCancel.h"
#include "level/MasterControl.h"
#include "powers/SpecialBlasts.h"
#include "powers/SpecialLinePowers.h"
#include "powers/SpecialOverwatch.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "support/GameWorldFixture.h"
#include "support/LevelLaunch.h"
#include "support/StartCardTimer.h"
#include "support/WorldFixture.h"

using namespace game;
using Dir = GameFieldArrow::ArrowDirection;

namespace {

class TrainingLinePowersTest : public testing_support::GameWorldFixture {
protected:
    static PlayerStateControl* Waiting() {
        testing_support::LetTheStartCardCloseItself();
        MasterControl* master = MasterControl::instance();
        if (!master || !master->turnLoopRunning()) return nullptr;
        auto* player = dynamic_cast<PlayerStateControl*>(master->currCharacter());
        return player && player->GetCurrentInputState() ==
                             PlayerStateControl::EvaluateTurnInputState::WaitingForInput
                   ? player
                   : nullptr;
    }

    template <typename Power>
    Power* Take(PlayerStateControl* hero, const std::string& path, int slot) {
        engine::SceneObject* made = engine::Instantiate(engine::TemplateLoader::Load(path));
        EXPECT_TRUE(made) << path;
        if (!made) return nullptr;
        made->transform().SetParent(hero->gameObject(), false);
        auto* power = made->GetComponent<Power>();
        power->Init(hero);
        power->actionPointCost = 0;  // the drill uses them all in one turn
        hero->specialPowers()[slot] = power;
        power->SetReadyInstantly();
        return power;
    }

    // The activate button's path; steps until the turn logic has started the power.
    void Activate(PlayerStateControl* hero, SpecialPower* power) {
        ASSERT_TRUE(power->IsReady()) << power->gameObject()->name;
        power->SpecialActivated();
        ASSERT_TRUE(
            StepUntil([&] { return power->IsActive() || !hero->activateRequestedSpecialPower; }, 64 * 5));
    }

    void UntilBackToInput(PlayerStateControl* hero) {
        ASSERT_TRUE(
            StepUntil([&] { return !hero->activateRequestedSpecialPower && Waiting() == hero; }, 64 * 20));
    }

    // Presses an arrow where the camera draws it; the scripted press goes through the arrows' colliders.
    static bool PressArrow(SpecialLinePower* power, Dir dir) {
        engine::SceneObject* arrow = power->arrowRef->arrows[static_cast<int>(dir)].get();
        engine::Camera* camera = engine::Camera::main();
        if (!arrow || !camera) return false;
        return power->arrowRef->ChooseArrowAt(camera->WorldToScreenPoint(arrow->transform().position()));
    }

    // A shown straight direction whose line meets a raider before anything else, if any.
    static Dir TowardsARaider(SpecialLinePower* power, PlayerStateControl* hero, bool straightOnly) {
        for (int i = 0; i < (straightOnly ? 4 : 8); ++i) {
            const Dir dir = static_cast<Dir>(i);
            if (!power->IsDirectionValid(dir)) continue;
            for (FieldElement* tile : power->LineFromOwner(dir)) {
                CharacterView* view = CharacterView::On(tile);
                if (!view) continue;
                if (hero->IsHostile(view->characterStateControl.get())) return dir;
                break;
            }
        }
        return Dir::Undefined;
    }

    // Whether a raider stands first in one of the hero's four straight lines.
    static bool RaiderInLine(PlayerStateControl* hero) {
        FieldElement* at = hero->characterFieldElement.get();
        if (!at) return false;
        for (int i = 0; i < 4; ++i)
            for (FieldElement* tile : GameField::GetFieldElementLine(
                     static_cast<Dir>(i), at->FieldElementRow(), at->FieldElementCol())) {
                CharacterView* view = CharacterView::On(tile);
                if (!view) continue;
                if (hero->IsHostile(view->characterStateControl.get())) return true;
                break;
            }
        return false;
    }

    static std::map<CharacterStateControl*, int> Healths() {
        std::map<CharacterStateControl*, int> h;
        for (const auto& c : MasterControl::instance()->characterTurnList) h[c.get()] = c->currHealth;
        return h;
    }
};

TEST_F(TrainingLinePowersTest, EachLinePowerIsUsedInTheYardAndHitsByItsNumbers) {
    ASSERT_TRUE(testing_support::PlayLevel("Prefabs/LevelData/Training01"));
    // The first hero with a raider in one of its straight lines takes the drill; the others end their turns.
    PlayerStateControl* hero = nullptr;
    for (int turn = 0; turn < 12 && !hero; ++turn) {
        ASSERT_TRUE(StepUntil([] { return Waiting() != nullptr; }, 64 * 60))
            << "no hero ever waited for input";
        PlayerStateControl* waiting = Waiting();
        if (RaiderInLine(waiting)) {
            hero = waiting;
        } else {
            waiting->RequestEndTurn();
            ASSERT_TRUE(StepUntil([&] { return Waiting() != waiting; }, 64 * 10));
        }
    }
    ASSERT_TRUE(hero) << "no hero ever stood in line with a raider";
    // A small charge bonus, so that the raider it reaches is still there for the blast.
    hero->modAGL = 1;
    hero->modSTR = 20;

    // The berserk charge first, so that a raider stands next to the hero for the blast.
    auto* charge = Take<SpecialBeserkCharge>(hero, "Prefabs/SpecialPower/SpecialBeserkCharge", 0);
    ASSERT_TRUE(charge);
    // A raider in a straight line; the training yard's raiders stand in the hero's columns.
    Activate(hero, charge);
    ASSERT_TRUE(StepUntil([&] { return charge->waitingForArrowClick; }, 64));
    Dir towards = TowardsARaider(charge, hero, true);
    ASSERT_NE(towards, Dir::Undefined) << "a raider in line with " << hero->gameObject()->name;
    FieldElement* from = hero->characterFieldElement.get();
    ASSERT_TRUE(PressArrow(charge, towards));
    UntilBackToInput(hero);
    EXPECT_TRUE(charge->LastChargeAttacked());
    EXPECT_NE(hero->characterFieldElement.get(), from) << "the hero ran";
    EXPECT_EQ(charge->powerCollected(), 0);
    hero->modAGL = 5;

    // The knock-back blast on the raider now next to the hero: 20 × 0.25 = 5 and a stun of 2.
    auto* blast = Take<SpecialKnockbackBlast>(hero, "Prefabs/SpecialPower/SpecialKnockbackBlast", 1);
    std::vector<CharacterStateControl*> targets = blast->Targets();
    ASSERT_FALSE(targets.empty());
    auto before = Healths();
    Activate(hero, blast);
    UntilBackToInput(hero);
    for (CharacterStateControl* t : targets) {
        if (!t->IsAlive()) continue;
        EXPECT_EQ(before[t] - t->currHealth, blast->GetDamage(t->characterRace)) << t->gameObject()->name;
        EXPECT_TRUE(t->persistentStateControl &&
                    t->persistentStateControl->HasEffect(PersistentEffectType::Stun));
    }

    // The wave blade: the first choice is cancelled on the cancel button, which costs nothing.
    auto* blade = Take<SpecialWaveBlade>(hero, "Prefabs/SpecialPower/SpecialWaveBlade", 2);
    Activate(hero, blade);
    ASSERT_TRUE(StepUntil([&] { return blade->waitingForArrowClick; }, 64));
    ASSERT_TRUE(UITransitionSpecialCancel::instance());
    UITransitionSpecialCancel::instance()->CancelClicked();
    UntilBackToInput(hero);
    EXPECT_EQ(blade->powerCollected(), blade->powerCost) << "the cancel kept the charge";
    Activate(hero, blade);
    ASSERT_TRUE(StepUntil([&] { return blade->waitingForArrowClick; }, 64));
    towards = TowardsARaider(blade, hero, false);
    if (towards == Dir::Undefined)
        for (int i = 0; i < 8 && towards == Dir::Undefined; ++i)
            if (blade->IsDirectionValid(static_cast<Dir>(i))) towards = static_cast<Dir>(i);
    before = Healths();
    ASSERT_TRUE(PressArrow(blade, towards));
    UntilBackToInput(hero);
    EXPECT_EQ(blade->powerCollected(), 0);
    for (const auto& hit : blade->LastTargets()) {
        CharacterStateControl* t = hit.character.get();
        if (!t || !t->IsAlive()) continue;
        EXPECT_EQ(hit.damage, blade->GetDamageAmount(t->characterRace));
        EXPECT_EQ(before[t] - t->currHealth, hit.damage) << t->gameObject()->name;
    }

    // The blade storm: six blades at the raiders, 0.5 × agility 5 = 2 (then less) each.
    auto* storm = Take<SpecialBladeStorm>(hero, "Prefabs/SpecialPower/SpecialBladeStorm", 3);
    ASSERT_EQ(storm->projectiles.size(), 6u);
    Activate(hero, storm);
    UntilBackToInput(hero);
    EXPECT_EQ(storm->targets.size(), 6u);

    // Overwatch ends the turn and stays armed.
    auto* overwatch = Take<SpecialOverwatch>(hero, "Prefabs/SpecialPower/SpecialOverwatch", 1);
    overwatch->SpecialActivated();
    ASSERT_TRUE(StepUntil([&] { return MasterControl::instance()->currCharacter() != hero; }, 64 * 10))
        << "the turn ended";
    EXPECT_TRUE(overwatch->IsArmed());
}

}  // namespace
