// SpecialPowerSelectUnit: which characters are valid targets and in range, "no target", and the picking
// through the real pointer input: markers, clicks that choose or are ignored, payment and action, and a
// cancel that leaves charge, actions and HUD as they were.
#include "powers/SpecialPowerSelectUnit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/triggers/TriggerPool.h"
#include "characters/LevelSession.h"
#include "characters/PlayerTurnFixture.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "level/EnvironmentControl.h"
#include "powers/PowerHud.h"
#include "powers/SpecialPowerControl.h"
#include "support/NullCharacterView.h"

namespace select_unit_test {
// A targeted power that counts its actions, which last a few frames.
class CountingAim : public game::SpecialPowerSelectUnit {
public:
    int actions = 0;
    std::vector<std::string> targetsHit;
    // Count and name are written at once, and only then do three frames pass. So actions == 1
    // means that the action has begun; a test that needs its end also has to wait until the
    // request is cleared.
    engine::Routine PowerAction() override {
        ++actions;
        if (targetCharacter) targetsHit.push_back(targetCharacter->gameObject()->name);
        for (int i = 0; i < 3; ++i) co_await engine::NextFrame{};
    }
};

// A HUD that records what the powers ask of it and keeps the cancel callback.
class RecordingHud : public game::PowerHud {
public:
    std::vector<std::string> calls;
    // Stays set after DeactivateCancel, so a test can still call the callback of a picking that is
    // over.
    std::function<void()> cancel;
    std::string tip;
    std::vector<engine::SceneObject*> tinted;
    void HideHud(game::CharacterStateControl*) override { calls.push_back("hide"); }
    void ShowHud(game::CharacterStateControl*) override { calls.push_back("show"); }
    // Keeps only the first list, the objects to be tinted; the second list, the colour and the
    // time are not recorded.
    void FadeTintTo(const std::vector<engine::SceneObject*>& in, const std::vector<engine::SceneObject*>&,
                    engine::Color, float, TintRenderBehaviour) override {
        tinted = in;
        calls.push_back("tint");
    }
    void ResetTint(float) override { calls.push_back("untint"); }
    void ShowTip(const std::string& t) override {
        tip = t;
        calls.push_back("tip");
    }
    void HideTip() override { calls.push_back("untip"); }
    void ActivateCancel(std::function<void()> onCancel) override {
        cancel = std::move(onCancel);
        calls.push_back("cancel");
    }
    void DeactivateCancel() override { calls.push_back("uncancel"); }
};

// A HUD whose gamepad picker takes the choice: it keeps what it was handed and chooses when told.
class PickerHud : public game::PowerHud {
public:
    engine::Ref<game::SpecialPowerSelectUnit> power;
    std::vector<game::CharacterStateControl*> offered;
    // Returning true tells the power that the picker has taken over the choice. The test then
    // answers in the picker's place through the power's SetTargetCharacter.
    bool ActivateGamepadPicker(game::SpecialPowerSelectUnit* p, game::CharacterStateControl*,
                               const std::vector<game::CharacterStateControl*>& targets) override {
        power = p;
        offered = targets;
        return true;
    }
};

// The turn list of a level, and what it hears of targeted powers.
class ListSession : public game::LevelSession {
public:
    std::vector<std::string> usedOn;
    // Called with the chosen target; the name is kept so that a test can see that a use was
    // reported once, and that a cancelled picking reports none.
    void SpecialPowerUsedOnTarget(game::SpecialPower*, game::CharacterStateControl* target) override {
        usedOn.push_back(target->gameObject()->name);
    }
};
}  // namespace select_unit_test
using select_unit_test::CountingAim;
using select_unit_test::ListSession;
using select_unit_test::PickerHud;
using select_unit_test::RecordingHud;
VQZ_COMPONENT(CountingAim, game::SpecialPowerSelectUnit) {}
VQZ_COMPONENT(RecordingHud, game::PowerHud) {}
VQZ_COMPONENT(ListSession, game::LevelSession) {}
VQZ_COMPONENT(PickerHud, game::PowerHud) {}

using namespace game;
using Target = SpecialPowerSelectUnit::Target;
using Status = SpecialPower::ReadyStatus;

namespace {

class SpecialPowerSelectUnitTest : public testing_support::PlayerInputFixture {
protected:
    //  row 2:  .  .  .  .  F       P: the caster, A: an ally, E: an enemy beside it, F: a far enemy,
    //  row 1:  A  P  .  .  .       I: an enemy immune to powers, B: a barrier
    //  row 0:  I  E  B  .  .
    void SetUp() override {
        PlayerInputFixture::SetUp();
        board = CreateBoard(".....\n.....\n.....\n");
        // The markers of the targets come from the environment's pool.
        engine::TemplateBuilder env("Environment");
        auto* pool = env.AddChild(env.root(), "Markers")->AddComponent<TriggerPool>();
        pool->triggerResourcePath = "Prefabs/Markers/TargetIndicator";
        env.root()->AddComponent<EnvironmentControl>()->targetIndicatorPool = pool;
        env.Register("Prefabs/Test/AimEnvironment");
        engine::Instantiate(engine::TemplateLoader::Load("Prefabs/Test/AimEnvironment"));
        session = engine::SceneObject::Create("Level")->AddComponent<ListSession>();
        caster = MakePlayer("Caster", 1, 1);
        caster->SetupSelection();
        // The ally, the near enemy, the immune enemy and the barrier all touch the caster's tile,
        // two of them diagonally. At range 1 only the far enemy is out of reach, so if one of the
        // others is refused, distance is not the reason.
        ally = MakePlayer("Ally", 0, 1);
        enemy = MakeEnemy("Near", 1, 0);
        far = MakeEnemy("Far", 4, 2);
        immune = MakeEnemy("Immune", 0, 0);
        immune->immuneToPowers = true;
        barrier = CreateCharacter<DestructibleBarrierStateControl, testing_support::NullCharacterView>(
            "Crate", true, 10);
        Stand(barrier, 2, 0);
        // This order is also the order of the names that Valid returns, so the expected lists
        // follow it: Caster, Ally, Near, Far, Immune, Crate.
        for (CharacterStateControl* c :
             std::vector<CharacterStateControl*>{caster, ally, enemy, far, immune, barrier})
            session->characterTurnList.emplace_back(c);
        powers =
            engine::SceneObject::Create("Powers", caster->gameObject())->AddComponent<SpecialPowerControl>();
        // The caster has to know its power control and the control its power in slot 0 before Init
        // links the power to the caster.
        caster->specialPowerControl = powers;
        power = engine::SceneObject::Create("Aim", powers->gameObject())->AddComponent<CountingAim>();
        power->actionPointCost = 1;
        powers->specialPowers[0] = power;
        power->Init(caster);
        Step();
    }

    // A target needs both answers, the right kind and the right distance. The names come in turn
    // list order, with no sorting.
    std::vector<std::string> Valid() {
        std::vector<std::string> names;
        for (const auto& c : session->characterTurnList)
            if (power->IsValidTarget(c.get()) && power->InRange(c.get()))
                names.push_back(c->gameObject()->name);
        return names;
    }

    // Leaves out the power's plain ready flag and returns the reason that GetReadyStatus writes
    // into the info.
    Status StatusNow() {
        SpecialPower::ReadyStatusInfo info;
        power->GetReadyStatus(info);
        return info.status;
    }

    // The caster waits for input with the power charged; activation is asked through its button's call.
    void ActivateInEvaluate() {
        // Two actions, so that paying one leaves 1 and a cancelled picking leaves 2. The evaluate
        // phase is started directly, as no whole turn is played, and the first steps bring it to
        // the point where it waits for input. On return the picking is open if there was a target.
        caster->numActionsRemainThisTurn = 2;
        phase = caster->StartRoutine(caster->EvaluateTurnPhaseCoroutine(), "Evaluate");
        Step(2);
        power->SetReadyInstantly();
        power->SpecialActivated();
        Step(2);
    }

    ListSession* session = nullptr;
    PlayerStateControl* caster = nullptr;
    PlayerStateControl* ally = nullptr;
    EnemyStateControl* enemy = nullptr;
    EnemyStateControl* far = nullptr;
    EnemyStateControl* immune = nullptr;
    DestructibleBarrierStateControl* barrier = nullptr;
    SpecialPowerControl* powers = nullptr;
    CountingAim* power = nullptr;
    // The routine started by ActivateInEvaluate; it goes on through picking, action and the return
    // to waiting for input.
    engine::RoutineHandle phase;
};

TEST_F(SpecialPowerSelectUnitTest, TargetsFollowTheSettingNeverTheImmuneAndBarriersByTheirOwnFlag) {
    // Each case gives all four settings, because the cases share one power and one barrier and
    // nothing may carry over. Immune is in no expected list, and Crate appears for friendly and
    // hostile alike as long as its own flag allows it.
    struct Case {
        const char* what;
        Target target;
        bool excludeSelf, excludeObstacles, barrierIsTarget;
        std::vector<std::string> want;
    } cases[] = {
        {"hostile", Target::Hostile, false, false, true, {"Near", "Far", "Crate"}},
        {"friendly, self included", Target::Friendly, false, false, true, {"Caster", "Ally", "Crate"}},
        {"friendly, self excluded", Target::Friendly, true, false, true, {"Ally", "Crate"}},
        {"anyone", Target::Anyone, false, false, true, {"Caster", "Ally", "Near", "Far", "Crate"}},
        {"obstacles excluded", Target::Hostile, false, true, true, {"Near", "Far"}},
        {"a barrier that is no power target", Target::Friendly, false, false, false, {"Caster", "Ally"}},
    };
    // The board is five columns by three rows, so 10 reaches every tile and only the target rules
    // decide.
    power->powerRange = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        power->target = c.target;
        power->excludeSelf = c.excludeSelf;
        power->excludeObstacles = c.excludeObstacles;
        barrier->isPowerTarget = c.barrierIsTarget;
        EXPECT_EQ(Valid(), c.want);
    }
}

// The power keeps its default range here. The immune enemy is just as close as the near one, so it
// is missing from the result for its immunity and not for its distance.
TEST_F(SpecialPowerSelectUnitTest, RangeOneReachesTheEightNeighboursAndNoTargetIsReported) {
    power->target = Target::Hostile;
    power->excludeObstacles = true;
    power->SetReadyInstantly();
    caster->numActionsRemainThisTurn = 2;
    EXPECT_EQ(Valid(), std::vector<std::string>{"Near"});
    EXPECT_TRUE(power->IsReady());
    EXPECT_EQ(StatusNow(), Status::Ready);
    EXPECT_EQ(power->GetRangeString(), SpecialPower::FormatRangeString(1));

    // The only target in range steps away two tiles: nothing to aim at, and no activation.
    board->GetElement(1, 0)->RemoveObject();
    // The old tile is freed first, then the enemy stands in column 3, two columns from the caster
    // in column 1.
    Stand(enemy, 3, 0);
    EXPECT_TRUE(Valid().empty()) << "two tiles away is out of range 1";
    EXPECT_FALSE(power->IsReady());
    EXPECT_EQ(StatusNow(), Status::NoTarget);
    // The caster is put into the state in which activation is possible, so the missing target is
    // what keeps the request from being made.
    caster->state = CharacterStateControl::State::EvaluateTurn;
    power->SpecialActivated();
    EXPECT_FALSE(caster->activateRequestedSpecialPower);

    // Now both charge and target are missing. The status names the charge, so the base checks come
    // before the search for a target.
    power->Drain();
    EXPECT_EQ(StatusNow(), Status::NeedHeart) << "the base status first";
    power->Revoke(true);
    power->SetReadyInstantly();
    // The enemy is next to the caster again and the power is charged, which leaves the revocation
    // as the only thing in the way.
    Stand(enemy, 2, 1);
    EXPECT_EQ(StatusNow(), Status::Revoked) << "a revoked power says so even with a target";

    // A character that has not arrived yet is nobody's target.
    power->Revoke(false);
    // The enemy still stands in range on column 2, row 1, and the power is charged and no longer
    // revoked; only its arrival is undone.
    enemy->isSpawned = false;
    EXPECT_EQ(StatusNow(), Status::NoTarget);
}

TEST_F(SpecialPowerSelectUnitTest, AClickOnAMarkedTargetChoosesItPaysAndActsAndOtherClicksAreIgnored) {
    // The HUD must exist before the activation, since the calls to be compared are made while the
    // picking opens.
    auto* hud = engine::SceneObject::Create("Hud")->AddComponent<RecordingHud>();
    // Friendly targets without the caster: the ally is the only one that can be chosen.
    power->target = Target::Friendly;
    power->excludeSelf = true;
    power->excludeObstacles = true;
    ActivateInEvaluate();
    ASSERT_TRUE(power->isPicking());
    EXPECT_TRUE(ally->characterFieldElement->IsShowingTargetIndicator());
    EXPECT_FALSE(enemy->characterFieldElement->IsShowingTargetIndicator());
    EXPECT_EQ(hud->calls, (std::vector<std::string>{"hide", "tint", "tip", "cancel"}));
    EXPECT_EQ(hud->tip, engine::Localization::Get("Power/SelectATarget"));
    // Six characters are in the turn list. Without the caster and the ally, Near, Far, Immune and
    // Crate remain, which makes 4.
    EXPECT_EQ(hud->tinted.size(), 4u)
        << "everyone who cannot be chosen is tinted; the caster is no candidate";
    EXPECT_EQ(caster->selectionControlRef->activeState(), SelectionControl::ActiveState::Clicking);

    // In this order: an empty tile, the near enemy and the caster's own tile. Each click is
    // completed with its release, as a choice would be.
    for (auto [col, row] : {std::pair{3, 1}, {1, 0}, {1, 1}}) {
        Press(col, row);
        Release(col, row, 2);
    }
    EXPECT_TRUE(power->isPicking()) << "an empty tile, an enemy and the caster are no targets here";
    EXPECT_EQ(power->powerCollected(), power->powerCost);

    // The ally's tile. From here the choice is paid for, reported to the session and its marker
    // taken away before the action has finished.
    Press(0, 1);
    Release(0, 1, 2);
    EXPECT_FALSE(power->isPicking());
    EXPECT_EQ(power->powerCollected(), 0) << "paid once the target is chosen";
    EXPECT_EQ(caster->numActionsRemainThisTurn, 1);
    EXPECT_EQ(session->usedOn, std::vector<std::string>{"Ally"});
    EXPECT_FALSE(ally->characterFieldElement->IsShowingTargetIndicator());
    // The first condition holds as soon as the action begins; the cleared request shows that the
    // activation has ended too, after which the HUD is back.
    ASSERT_TRUE(StepUntil([&] { return power->actions == 1 && !caster->activateRequestedSpecialPower; }, 20));
    EXPECT_EQ(power->targetsHit, std::vector<std::string>{"Ally"});
    EXPECT_EQ(power->targetCharacter.get(), ally) << "the last target is kept";
    EXPECT_EQ(hud->calls.back(), "show");
    ASSERT_TRUE(StepUntil(
        [&] { return caster->currInputState == PlayerStateControl::EvaluateTurnInputState::WaitingForInput; },
        10));
}

TEST_F(SpecialPowerSelectUnitTest, ACancelLeavesChargeActionsAndHudAsTheyWere) {
    auto* hud = engine::SceneObject::Create("Hud")->AddComponent<RecordingHud>();
    // The caster is left among the targets here, so markers on both the caster and the ally have
    // to be gone after the cancel.
    power->target = Target::Friendly;
    ActivateInEvaluate();
    ASSERT_TRUE(power->isPicking());
    ASSERT_TRUE(hud->cancel);
    // Calls what the HUD was given, just as its cancel button would; the steps let the picking
    // routine react.
    hud->cancel();
    Step(2);
    EXPECT_FALSE(power->isPicking());
    EXPECT_EQ(power->powerCollected(), power->powerCost);
    EXPECT_EQ(caster->numActionsRemainThisTurn, 2);
    EXPECT_FALSE(caster->HasMadeAnAction());
    EXPECT_EQ(power->actions, 0);
    EXPECT_TRUE(session->usedOn.empty());
    for (CharacterStateControl* c : std::vector<CharacterStateControl*>{caster, ally})
        EXPECT_FALSE(c->characterFieldElement->IsShowingTargetIndicator());
    // The whole sequence is compared. The second half undoes the first: button, tint and tip go
    // before the HUD is shown again.
    EXPECT_EQ(hud->calls, (std::vector<std::string>{"hide", "tint", "tip", "cancel", "uncancel", "untint",
                                                    "untip", "show"}));
    ASSERT_TRUE(StepUntil(
        [&] { return caster->currInputState == PlayerStateControl::EvaluateTurnInputState::WaitingForInput; },
        10));
    EXPECT_EQ(caster->selectionControlRef->activeState(), SelectionControl::ActiveState::ClickingAndDraging)
        << "the drag is offered again";

    // A late press of that picking's button cancels nothing of the next one.
    auto stale = hud->cancel;
    // Activates again without recharging, which works because the cancel kept the charge. The HUD
    // now holds a new callback, while the copy taken above still belongs to the first picking.
    power->SpecialActivated();
    Step(2);
    ASSERT_TRUE(power->isPicking());
    stale();
    Step(2);
    EXPECT_TRUE(power->isPicking());
    // The picking that is open now ends through the power itself, which shows that it could be
    // cancelled and only the old callback had no hold on it.
    power->CancelPicking();
    Step(2);
    EXPECT_FALSE(power->isPicking());
}

TEST_F(SpecialPowerSelectUnitTest, AnActivationWithNobodyInRangeEndsWithoutCostOrDisplay) {
    auto* hud = engine::SceneObject::Create("Hud")->AddComponent<RecordingHud>();
    power->target = Target::Hostile;
    power->excludeObstacles = true;
    board->GetElement(1, 0)->RemoveObject();
    Stand(enemy, 3, 0);
    power->SetReadyInstantly();
    // The routine is started directly, past the check that SpecialActivated makes. It ends within
    // StartRoutine, without waiting a frame, so a target lost between request and activation costs
    // nothing.
    engine::RoutineHandle run = caster->StartRoutine(power->CharacterPowerActivated());
    EXPECT_FALSE(run.IsRunning());
    EXPECT_TRUE(hud->calls.empty());
    EXPECT_EQ(power->powerCollected(), power->powerCost);
}

TEST_F(SpecialPowerSelectUnitTest, AGamepadPickerTakesTheChoiceInsteadOfClicks) {
    auto* hud = engine::SceneObject::Create("Hud")->AddComponent<PickerHud>();
    power->target = Target::Friendly;
    power->excludeSelf = true;
    power->excludeObstacles = true;
    // The same way in as with clicks; only the HUD's answer to ActivateGamepadPicker makes the
    // difference.
    ActivateInEvaluate();
    ASSERT_TRUE(power->isPicking());
    EXPECT_EQ(hud->power.get(), power);
    // The picker is offered just the characters that can be chosen, so it has no need to repeat
    // the checks for kind and range.
    EXPECT_EQ(hud->offered, std::vector<CharacterStateControl*>{ally});
    EXPECT_EQ(caster->selectionControlRef->activeState(), SelectionControl::ActiveState::Disabled)
        << "the board's clicks are not armed while the picker runs";
    // Stands for the picker's choice and goes through the power reference that the HUD was handed.
    // No click on the board takes part.
    hud->power->SetTargetCharacter(ally);
    // The count and the target's name are written in the same go, so the name can be read as soon
    // as the count is 1.
    ASSERT_TRUE(StepUntil([&] { return power->actions == 1; }, 10));
    EXPECT_EQ(power->targetsHit, std::vector<std::string>{"Ally"});
}

}  // namespace
