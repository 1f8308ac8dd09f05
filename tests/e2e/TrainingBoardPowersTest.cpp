// The line, area, board, placement, revive and justice powers played headless in the training yard by
// scripted input: each is put in the waiting hero's eye slot, opened from its power button and activated on
// the power screen; arrows are pressed where the camera draws them, tiles are clicked on screen, the
// location and colour choices are cancelled on their cancel button and then confirmed on their own
// buttons, the gamepad's picker walks to a tile or steps to a pickup and submits it, and each use is checked
// to its numbers.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/CharacterView.h"
#include "characters/EnemyStateControl.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "e2e/LevelZeroDriver.h"
#include "e2e/TrainingYardPowerFixture.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "hud/UISpecialPower.h"
#include "hud/UITransitionDetonateTilesSelect.h"
#include "hud/UITransitionGame.h"
#include "hud/UITransitionPower.h"
#include "hud/UITransitionSpecialCancel.h"
#include "hud/UITransitionSpecialConfirm.h"
#include "items/Collectible.h"
#include "items/PickupHealthHeart.h"
#include "level/MasterControl.h"
#include "powers/PowerHud.h"
#include "powers/SpecialAreaStatusPowers.h"
#include "powers/SpecialBoardTilePowers.h"
#include "powers/SpecialGroupHeals.h"
#include "powers/SpecialJusticePowers.h"
#include "powers/SpecialLineStrikes.h"
#include "powers/SpecialPlacementPowers.h"
#include "powers/SpecialPowerControl.h"
#include "powers/SpecialPowerStrike.h"
#include "powers/SpecialPowerTileBomb.h"
#include "powers/SpecialRevive.h"
#include "powers/SpecialSeekerPowers.h"
#include "save/SaveControl.h"
#include "save/ZQAchievements.h"
#include "support/GameWorldFixture.h"
#include "support/StartCardTimer.h"
#include "ui/input/GamepadInputManager.h"
#include "ui/input/UIGamePadCharacterPicker.h"

using namespace game;
using Driver = testing_support::LevelZeroDriver;
using Dir = GameFieldArrow::ArrowDirection;

namespace {

class TrainingBoardPowersTest : public testing_support::TrainingYardPowerFixture {
protected:
    // The drilled power in the eye slot; the drill uses many actions in one turn, so it costs none.
    template <typename Power>
    Power* Equip(const std::string& name) {
        return TrainingYardPowerFixture::Equip<Power>(name, [](Power* power) { power->actionPointCost = 0; });
    }
    void Settle() { TrainingYardPowerFixture::Settle(40); }

    // Presses an arrow where the camera draws it.
    static bool PressArrow(SpecialLinePower* power, Dir dir) {
        engine::SceneObject* arrow = power->arrowRef->arrows[static_cast<int>(dir)].get();
        engine::Camera* camera = engine::Camera::main();
        if (!arrow || !camera) return false;
        return power->arrowRef->ChooseArrowAt(camera->WorldToScreenPoint(arrow->transform().position()));
    }

    // The cancel and confirm buttons' presses, once they have come fully onto the screen.
    void Press(UITransitionSpecialCancel* cancel) {
        Step(20);
        ASSERT_TRUE(cancel && cancel->isActivated());
        cancel->CancelClicked();
        Step(2);
    }
    void Press(UITransitionSpecialConfirm* confirm) {
        Step(20);
        ASSERT_TRUE(confirm && confirm->isActivated());
        confirm->ClickOK();
        Step(2);
    }

    static std::vector<CharacterStateControl*> Raiders() {
        std::vector<CharacterStateControl*> out;
        for (const auto& c : MasterControl::instance()->characterTurnList)
            if (auto* e = dynamic_cast<EnemyStateControl*>(c.get()); e && e->IsAlive()) out.push_back(e);
        return out;
    }

    static std::map<CharacterStateControl*, int> Healths() {
        std::map<CharacterStateControl*, int> h;
        for (const auto& c : MasterControl::instance()->characterTurnList)
            if (c) h[c.get()] = c->currHealth;
        return h;
    }

    // A shown straight direction, preferring one whose line meets a raider.
    static Dir ADirection(SpecialLinePower* power, bool straightOnly = true) {
        Dir any = Dir::Undefined;
        for (int i = 0; i < (straightOnly ? 4 : 8); ++i) {
            const Dir dir = static_cast<Dir>(i);
            if (!power->IsDirectionValid(dir)) continue;
            if (any == Dir::Undefined) any = dir;
            for (FieldElement* tile : power->LineFromOwner(dir))
                if (CharacterView* view = CharacterView::On(tile);
                    view && dynamic_cast<EnemyStateControl*>(view->characterStateControl.get()))
                    return dir;
        }
        return any;
    }

    // Runs a line power through its arrows.
    bool UseLine(SpecialLinePower* power, Dir& chosen) {
        if (!Activate(power)) return false;
        if (!StepUntil([&] { return power->waitingForArrowClick; }, 64 * 2)) {
            ADD_FAILURE() << power->gameObject()->name << " shows no arrows";
            return false;
        }
        chosen = ADirection(power);
        if (!PressArrow(power, chosen)) {
            ADD_FAILURE() << "the arrow could not be pressed";
            return false;
        }
        Settle();
        return true;
    }

    // A heart laid on a tile of the board, for the telekinesis to pull in.
    static PickupHealthHeart* LayHeart(FieldElement* tile) {
        engine::SceneObject* made =
            engine::Instantiate(engine::TemplateLoader::Load("Prefabs/Pickups/PickupHealthHeart"));
        auto* heart = made ? made->GetComponent<PickupHealthHeart>() : nullptr;
        if (heart) heart->Spawn(tile, 0.0f);
        return heart;
    }

    // A collectible tile at least `distance` tiles from the hero, off the board's edge.
    FieldElement* TileAway(int distance) const {
        GameField* board = GameField::instance();
        for (int col = 1; col < board->GameFieldCols() - 1; ++col)
            for (int row = 1; row < board->GameFieldRows() - 1; ++row)
                if (FieldElement* tile = board->GetElement(col, row);
                    tile && tile->GetCollectible() && tile->pickups.empty() &&
                    Driver::Distance(tile, hero->characterFieldElement.get()) >= distance)
                    return tile;
        return nullptr;
    }

    // A pad button pressed and let go.
    void PadPress(engine::PadButton button) {
        engine::ScriptedInput::PadDown(button);
        Step();
        engine::ScriptedInput::PadUp(button);
        Step(2);
    }

    Driver driver{[this] { Step(); }};
};

TEST_F(TrainingBoardPowersTest, TheLinePowersStrikeAndRepaintTheirLines) {
    StartYard();
    // The gaze: every enemy on the chosen line takes 2 × agility 10 (4 × for mutants).
    auto* gaze = Equip<SpecialPiercingGaze>("SpecialPiercingGaze");
    ASSERT_TRUE(gaze);
    auto before = Healths();
    Dir dir = Dir::Undefined;
    ASSERT_TRUE(UseLine(gaze, dir));
    for (FieldElement* tile : gaze->LineFromOwner(dir))
        if (CharacterView* view = CharacterView::On(tile))
            if (auto* e = dynamic_cast<EnemyStateControl*>(view->characterStateControl.get())) {
                EXPECT_EQ(before[e] - e->currHealth, gaze->GetDamage(e->characterRace))
                    << e->gameObject()->name;
            }
    EXPECT_EQ(gaze->powerCollected(), 0);

    // The ground punch: both sides of the line, 2 × strength (1.7 × for mutants).
    auto* punch = Equip<SpecialGroundPunch>("SpecialGroundPunch");
    ASSERT_TRUE(punch);
    before = Healths();
    ASSERT_TRUE(UseLine(punch, dir));
    int struck = 0;
    for (CharacterStateControl* r : Raiders())
        if (before[r] != r->currHealth) {
            ++struck;
            EXPECT_EQ(before[r] - r->currHealth, punch->GetDamage(r->characterRace));
        }
    EXPECT_EQ(punch->powerCollected(), 0);

    // The seismic blast: whatever it struck took 3 × agility (2.5 × for mutants).
    auto* seismic = Equip<SpecialSeismicBlast>("SpecialSeismicBlast");
    ASSERT_TRUE(seismic);
    before = Healths();
    ASSERT_TRUE(UseLine(seismic, dir));
    for (CharacterStateControl* r : Raiders())
        if (before[r] != r->currHealth) {
            EXPECT_EQ(before[r] - r->currHealth, seismic->GetDamage(r->characterRace));
        }

    // The assault path: every collectible of the line is a melee tile now.
    auto* path = Equip<SpecialAssaultPath>("SpecialAssaultPath");
    ASSERT_TRUE(path);
    ASSERT_TRUE(UseLine(path, dir));
    FieldElement* from = hero->characterFieldElement.get();
    for (FieldElement* tile :
         GameField::GetFieldElementLine(dir, from->FieldElementRow(), from->FieldElementCol()))
        if (Collectible* c = tile->GetCollectible()) {
            EXPECT_EQ(c->type, CollectibleType::Melee);
        }

    // Impose order: stripes four apart share a colour.
    auto* order = Equip<SpecialImposeOrder>("SpecialImposeOrder");
    ASSERT_TRUE(order);
    ASSERT_TRUE(Activate(order));
    ASSERT_TRUE(StepUntil([&] { return order->waitingForArrowClick; }, 64 * 2));
    UITransitionSpecialCancel* cancel = UITransitionSpecialCancel::instance();
    ASSERT_TRUE(cancel && cancel->isActivated());
    Press(cancel);
    Settle();
    EXPECT_EQ(order->powerCollected(), order->powerCost) << "the cancel kept the charge";
    ASSERT_TRUE(Activate(order));
    ASSERT_TRUE(StepUntil([&] { return order->waitingForArrowClick; }, 64 * 2));
    dir = ADirection(order);
    ASSERT_TRUE(PressArrow(order, dir));
    Settle();
    const bool vertical = dir == Dir::Up || dir == Dir::Down;
    GameField* board = GameField::instance();
    for (int col = 0; col < board->GameFieldCols(); ++col)
        for (int row = 0; row < board->GameFieldRows(); ++row)
            if (FieldElement* tile = board->GetElement(col, row))
                if (Collectible* c = tile->GetCollectible(); c && c->gameObject()->activeInHierarchy()) {
                    EXPECT_EQ(c->type, order->LastColours()[(vertical ? col : row) % 4]) << col << "," << row;
                }
}

TEST_F(TrainingBoardPowersTest,
       AreaBoardAndStrikePowersLandTheirNumbersAndTheColourChoiceIsCancelledThenMade) {
    StartYard();
    // The flash: every raider takes strength 10 by race, and is blinded.
    auto* flash = Equip<SpecialBlindingFlash>("SpecialBlindingFlash");
    ASSERT_TRUE(flash);
    auto before = Healths();
    ASSERT_TRUE(Activate(flash));
    Settle();
    for (CharacterStateControl* r : Raiders()) {
        EXPECT_EQ(before[r] - r->currHealth, flash->GetDamage(r->characterRace)) << r->gameObject()->name;
        EXPECT_TRUE(r->persistentStateControl->HasEffect(PersistentEffectType::Blind));
    }

    // Heal all: 1.5 × vitality 10 = 15 to the hero.
    auto* heal = Equip<SpecialHealAll>("SpecialHealAll");
    ASSERT_TRUE(heal);
    hero->currHealth = 10;
    ASSERT_TRUE(Activate(heal));
    Settle();
    EXPECT_EQ(hero->currHealth, std::min(hero->currMaxHealth(), 25));

    // Impose neutrality: each quarter one colour.
    auto* neutrality = Equip<SpecialImposeNeutrality>("SpecialImposeNeutrality");
    ASSERT_TRUE(neutrality);
    ASSERT_TRUE(Activate(neutrality));
    Settle();
    GameField* board = GameField::instance();
    for (int col = 0; col < board->GameFieldCols(); ++col)
        for (int row = 0; row < board->GameFieldRows(); ++row)
            if (FieldElement* tile = board->GetElement(col, row))
                if (Collectible* c = tile->GetCollectible(); c && c->gameObject()->activeInHierarchy()) {
                    EXPECT_EQ(c->type, SpecialImposeNeutrality::QuarterColour(
                                           row, col, board->GameFieldRows(), board->GameFieldCols()));
                }

    // The detonation: the colour choice is cancelled on the cancel button, then Will is pressed.
    auto* detonate = Equip<SpecialDetonateTiles>("SpecialDetonateTiles");
    ASSERT_TRUE(detonate);
    ASSERT_TRUE(Activate(detonate));
    UITransitionDetonateTilesSelect* select = UITransitionDetonateTilesSelect::instance();
    ASSERT_TRUE(select);
    ASSERT_TRUE(StepUntil([&] { return select->isActivated(); }, 64 * 2));
    Press(UITransitionSpecialCancel::instance());
    Settle();
    EXPECT_EQ(detonate->powerCollected(), detonate->powerCost) << "the cancel kept the charge";
    ASSERT_TRUE(Activate(detonate));
    ASSERT_TRUE(StepUntil([&] { return select->isActivated(); }, 64 * 2));
    const auto willTiles = SpecialDetonateTiles::TilesByColour()[static_cast<int>(CollectibleType::Will)];
    before = Healths();
    select->ClickWill();
    Settle();
    EXPECT_EQ(detonate->powerCollected(), 0);
    for (CharacterStateControl* r : Raiders()) {
        int beside = 0;
        for (FieldElement* tile : willTiles)
            beside += SpecialPower::FieldElementInRange(r->characterFieldElement.get(), tile, 1) ? 1 : 0;
        EXPECT_EQ(before[r] - r->currHealth, beside * detonate->GetDamage(r->characterRace))
            << r->gameObject()->name;
    }

    // The vital strike arms; the rush paints the hero's square.
    auto* strike = Equip<SpecialPowerStrike>("SpecialVitalStrike");
    ASSERT_TRUE(strike);
    ASSERT_TRUE(Activate(strike));
    Settle();
    EXPECT_TRUE(strike->IsActive());
    auto* rush = Equip<SpecialPowerTileBomb>("SpecialWillRush");
    ASSERT_TRUE(rush);
    ASSERT_TRUE(Activate(rush));
    Settle();
    for (FieldElement* tile : board->GetCustomGridAsList(hero->characterFieldElement.get(), 1))
        if (Collectible* c = tile->GetCollectible(); c && c->gameObject()->activeInHierarchy()) {
            EXPECT_EQ(c->type, CollectibleType::Will);
        }
}

TEST_F(TrainingBoardPowersTest, PlacementAndJusticePowersConfirmCancelAndStrike) {
    StartYard();
    // The teleport: cancelled, then a tile clicked on screen and confirmed.
    auto* teleport = Equip<SpecialTeleport>("SpecialTeleport");
    ASSERT_TRUE(teleport);
    ASSERT_TRUE(Activate(teleport));
    UITransitionSpecialConfirm* confirm = UITransitionSpecialConfirm::instance();
    UITransitionSpecialCancel* cancel = UITransitionSpecialCancel::instance();
    ASSERT_TRUE(StepUntil([&] { return confirm->isActivated(); }, 64 * 2));
    Press(cancel);
    Settle();
    EXPECT_EQ(teleport->powerCollected(), teleport->powerCost);
    FieldElement* start = hero->characterFieldElement.get();
    FieldElement* goal = nullptr;
    GameField* board = GameField::instance();
    for (int col = 1; col < board->GameFieldCols() - 1 && !goal; ++col)
        for (int row = 1; row < board->GameFieldRows() - 1 && !goal; ++row)
            if (FieldElement* tile = board->GetElement(col, row);
                tile && tile->GetCollectible() && Driver::Distance(tile, start) >= 3)
                goal = tile;
    ASSERT_TRUE(goal);
    ASSERT_TRUE(Activate(teleport));
    ASSERT_TRUE(StepUntil([&] { return confirm->isActivated(); }, 64 * 2));
    driver.Click(goal);
    Step(5);
    Press(confirm);
    Settle();
    EXPECT_EQ(hero->characterFieldElement.get(), goal);
    EXPECT_EQ(teleport->powerCollected(), 0);

    // The telekinesis: a heart three tiles away; cancelled, then its tile clicked: the heart flies in and
    // heals the hero by its 15.
    FieldElement* heartTile = TileAway(3);
    ASSERT_TRUE(heartTile);
    PickupHealthHeart* heart = LayHeart(heartTile);
    ASSERT_TRUE(heart);
    const int heal = heart->healAmountNormal;  // the heart goes back to its pool once collected
    auto* telekinesis = Equip<SpecialTelekenesis>("SpecialTelekenesis");
    ASSERT_TRUE(telekinesis);
    hero->currHealth = hero->maxHealth - 30;
    ASSERT_TRUE(Activate(telekinesis));
    ASSERT_TRUE(StepUntil([&] { return cancel->isActivated(); }, 64 * 2));
    Press(cancel);
    Settle();
    EXPECT_EQ(telekinesis->powerCollected(), telekinesis->powerCost) << "cancelled: nothing paid";
    EXPECT_EQ(heartTile->pickups.size(), 1u);
    ASSERT_TRUE(Activate(telekinesis));
    ASSERT_TRUE(StepUntil([&] { return cancel->isActivated(); }, 64 * 2));
    Step(20);
    driver.Click(heartTile);
    Settle();
    EXPECT_EQ(telekinesis->powerCollected(), 0);
    EXPECT_EQ(hero->currHealth, hero->maxHealth - 30 + heal);
    EXPECT_TRUE(heartTile->pickups.empty()) << "the heart left its tile";

    // The mine field: four mines, none near a character.
    auto* mines = Equip<SpecialMineField>("SpecialMineField");
    ASSERT_TRUE(mines);
    ASSERT_TRUE(Activate(mines));
    Settle();
    EXPECT_EQ(mines->powerCollected(), 0);

    // Blades of justice: 50 to every raider on Normal.
    auto* blades = Equip<SpecialBladesOfJustice>("SpecialBladesOfJustice");
    ASSERT_TRUE(blades);
    auto before = Healths();
    ASSERT_TRUE(Activate(blades));
    Settle();
    for (CharacterStateControl* r : Raiders()) EXPECT_EQ(before[r] - r->currHealth, blades->GetDamage());

    // Surge: the hero's other powers are charged, its justice power is not.
    auto* surge = Equip<SpecialSurge>("SpecialSurge");
    ASSERT_TRUE(surge);
    ASSERT_TRUE(Activate(surge));
    Settle();
    EXPECT_TRUE(hero->persistentStateControl->HasEffect(PersistentEffectType::Strengthened));
}

TEST_F(TrainingBoardPowersTest, TheGamepadPicksTheTeleportsTileAndTheTelekinesisPickup) {
    StartYard();
    GamepadInputManager* pad = GamepadInputManager::instance();
    UIGamePadCharacterPicker* picker = UIGamePadCharacterPicker::instance();
    ASSERT_TRUE(pad && picker);
    using Mode = UIGamePadCharacterPicker::PickerMode;
    auto* teleport = Equip<SpecialTeleport>("SpecialTeleport");
    ASSERT_TRUE(teleport);
    pad->OnGamepadEnabled();
    FieldElement* start = hero->characterFieldElement.get();
    auto pickerOpens = [&](Mode mode) {
        const bool open =
            StepUntil([&] { return picker->isActivated() && picker->pickerMode == mode; }, 64 * 2);
        Step(20);  // the picker reads no input for a moment after opening
        return open;
    };

    // The pad's cancel closes the picker, and the choice with it: nothing is paid, the hero stays.
    ASSERT_TRUE(Activate(teleport));
    ASSERT_TRUE(pickerOpens(Mode::POWER_SELECT_FIELDELEMENT));
    EXPECT_EQ(picker->currentTile(), start) << "the picker starts on the hero's tile";
    EXPECT_FALSE(UITransitionSpecialCancel::instance()->isActivated()) << "no cancel button on the pad";
    PadPress(engine::PadButton::B);
    Settle();
    EXPECT_EQ(teleport->powerCollected(), teleport->powerCost);
    EXPECT_EQ(hero->characterFieldElement.get(), start);
    EXPECT_TRUE(Driver::WaitingPlayer()) << "the hero may act again";

    // The stick walks the picker off the hero's tile and the pad's submit teleports the hero there.
    ASSERT_TRUE(Activate(teleport));
    ASSERT_TRUE(pickerOpens(Mode::POWER_SELECT_FIELDELEMENT));
    const std::pair<float, float> pushes[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (auto [x, y] : pushes) {
        if (picker->currentTile() != start) break;
        engine::ScriptedInput::PadAxisValue(engine::PadAxis::LeftX, x);
        engine::ScriptedInput::PadAxisValue(engine::PadAxis::LeftY, y);
        StepUntil([&] { return picker->currentTile() != start; }, 16);
        engine::ScriptedInput::PadAxisValue(engine::PadAxis::LeftX, 0);
        engine::ScriptedInput::PadAxisValue(engine::PadAxis::LeftY, 0);
        Step(12);
    }
    FieldElement* goal = picker->currentTile();
    ASSERT_NE(goal, start) << "the stick moved the picker";
    PadPress(engine::PadButton::A);
    Settle();
    EXPECT_EQ(hero->characterFieldElement.get(), goal);
    EXPECT_EQ(teleport->powerCollected(), 0);

    // The telekinesis offers the tiles with pickups: the picker is on the heart's, the submit pulls it in.
    FieldElement* heartTile = TileAway(2);
    ASSERT_TRUE(heartTile);
    PickupHealthHeart* heart = LayHeart(heartTile);
    ASSERT_TRUE(heart);
    const int heal = heart->healAmountNormal;  // the heart goes back to its pool once collected
    auto* telekinesis = Equip<SpecialTelekenesis>("SpecialTelekenesis");
    ASSERT_TRUE(telekinesis);
    hero->currHealth = hero->maxHealth - 30;
    ASSERT_TRUE(Activate(telekinesis));
    ASSERT_TRUE(pickerOpens(Mode::POWER_SELECT_FIELDELEMENT_FROMLIST));
    EXPECT_EQ(picker->currentTile(), heartTile);
    PadPress(engine::PadButton::A);
    Settle();
    EXPECT_EQ(telekinesis->powerCollected(), 0);
    EXPECT_EQ(hero->currHealth, hero->maxHealth - 30 + heal);
    EXPECT_TRUE(heartTile->pickups.empty());
    pad->OnGamepadDisabled();
}

TEST_F(TrainingBoardPowersTest, TheOtherPowersAreEachUsedInTheYard) {
    StartYard();
    GameField* board = GameField::instance();
    // The scream: raiders within three tiles take a quarter of agility 10 (a fifth for cyber ones).
    auto* scream = Equip<SpecialPsychicScream>("SpecialPsychicScream");
    ASSERT_TRUE(scream);
    auto before = Healths();
    ASSERT_TRUE(Activate(scream));
    Settle();
    for (CharacterStateControl* r : Raiders())
        if (SpecialPower::FieldElementInRange(r->characterFieldElement.get(),
                                              hero->characterFieldElement.get(), 3)) {
            EXPECT_EQ(before[r] - r->currHealth, scream->GetDamage(r->characterRace));
        }

    // The mind storm, the orbital strike: every raider is struck.
    for (const char* name : {"SpecialMindStorm", "SpecialOrbitalStrike"}) {
        SCOPED_TRACE(name);
        SpecialPower* power = Equip<SpecialPower>(name);
        ASSERT_TRUE(power);
        before = Healths();
        ASSERT_TRUE(Activate(power));
        Settle();
        EXPECT_EQ(power->powerCollected(), 0);
        for (CharacterStateControl* r : Raiders())
            EXPECT_LT(r->currHealth, before[r]) << r->gameObject()->name;
    }

    // The heat seeker flies to a burning raider.
    CharacterStateControl* burning = Raiders().front();
    burning->persistentStateControl->AddEffectToCharacter(PersistentEffectType::Fire, 3, false);
    auto* seeker = Equip<SpecialHeatSeeker>("SpecialHeatSeeker");
    ASSERT_TRUE(seeker);
    before = Healths();
    ASSERT_TRUE(Activate(seeker));
    Settle();
    EXPECT_LT(burning->currHealth, before[burning]);

    // The pulses and the board powers run and are paid; a zeridid tile makes the detox grid ready.
    auto zeridid = [&] {
        for (int col = 0; col < board->GameFieldCols(); ++col)
            for (int row = 0; row < board->GameFieldRows(); ++row)
                if (FieldElement* tile = board->GetElement(col, row); tile && tile->GetCollectible()) {
                    tile->GetCollectible()->type = CollectibleType::Zeridid;
                    return;
                }
    };
    hero->persistentStateControl->AddEffectToCharacter(PersistentEffectType::Poison, 3, false);
    for (const char* name : {"SpecialRegenPulse", "SpecialDetoxPulse", "SpecialTacticalScramble",
                             "SpecialPathOfWar", "SpecialDetoxGrid", "SpecialCoreStrike"}) {
        SCOPED_TRACE(name);
        SpecialPower* power = Equip<SpecialPower>(name);
        ASSERT_TRUE(power);
        if (std::string(name) == "SpecialDetoxGrid") zeridid();
        ASSERT_TRUE(Activate(power));
        Settle();
        EXPECT_EQ(power->powerCollected(), 0);
    }
    EXPECT_FALSE(hero->persistentStateControl->HasEffect(PersistentEffectType::Poison))
        << "the detox pulse cured it";

    // The void rift and the ward: a collectible tile clicked, then confirmed.
    FieldElement* riftTile = nullptr;
    auto freeTile = [&] {
        FieldElement* from = hero->characterFieldElement.get();
        for (int col = 1; col < board->GameFieldCols() - 1; ++col)
            for (int row = 1; row < board->GameFieldRows() - 1; ++row)
                if (FieldElement* tile = board->GetElement(col, row);
                    tile && tile != riftTile && tile->GetCollectible() && Driver::Distance(tile, from) >= 2 &&
                    Driver::Distance(tile, riftTile ? riftTile : from) >= 2)
                    return tile;
        return static_cast<FieldElement*>(nullptr);
    };
    auto* rift = Equip<SpecialVoidRift>("SpecialVoidRift");
    ASSERT_TRUE(rift);
    riftTile = freeTile();
    ASSERT_TRUE(riftTile);
    ASSERT_TRUE(Activate(rift));
    ASSERT_TRUE(StepUntil([&] { return UITransitionSpecialConfirm::instance()->isActivated(); }, 64 * 2));
    driver.Click(riftTile);
    Press(UITransitionSpecialConfirm::instance());
    Settle();
    EXPECT_FALSE(riftTile->fieldElementEffectors.empty()) << "a void on the tile";
    EXPECT_EQ(rift->powerCollected(), 0);

    auto* ward = Equip<SpecialPsychicWard>("SpecialPsychicWard");
    ASSERT_TRUE(ward);
    FieldElement* wardTile = freeTile();
    ASSERT_TRUE(wardTile);
    ASSERT_TRUE(Activate(ward));
    ASSERT_TRUE(StepUntil([&] { return UITransitionSpecialConfirm::instance()->isActivated(); }, 64 * 2));
    driver.Click(wardTile);
    Press(UITransitionSpecialConfirm::instance());
    Settle();
    EXPECT_TRUE(wardTile->GetCharacterStateControl()) << "a ward stands on the tile, away from the void";

    // The wormhole's first use: both conversations are read and the flag is set.
    auto* wormhole = Equip<SpecialWormHole>("SpecialWormHole");
    ASSERT_TRUE(wormhole);
    before = Healths();
    ASSERT_TRUE(Activate(wormhole));
    Settle();
    EXPECT_TRUE(SaveControl::instance()->GetHasUsedWormhole());
    for (CharacterStateControl* r : Raiders()) EXPECT_EQ(before[r] - r->currHealth, wormhole->GetDamage());

    // Revive: a hero knocked out comes back on a free tile.
    PlayerStateControl* fallen = nullptr;
    for (const auto& c : MasterControl::instance()->characterTurnList)
        if (auto* p = dynamic_cast<PlayerStateControl*>(c.get()); p && p != hero) fallen = p;
    ASSERT_TRUE(fallen);
    const PlayerType fallenType = fallen->playerType;
    fallen->SetHealth(0);
    fallen->KillCharacter(KillOptions{});
    Step(10);
    auto* revive = Equip<SpecialRevive>("SpecialRevive");
    ASSERT_TRUE(revive);
    ASSERT_TRUE(revive->IsReady());
    ASSERT_TRUE(Activate(revive));
    Settle();
    EXPECT_EQ(revive->powerCollected(), 0);
    bool back = false;
    for (const auto& c : MasterControl::instance()->characterTurnList)
        if (auto* p = dynamic_cast<PlayerStateControl*>(c.get());
            p && p->playerType == fallenType && p->IsAlive())
            back = true;
    EXPECT_TRUE(back) << "the fallen hero is back";
}

// The cancel button pressed by the pointer where the HUD draws it, while the arrows wait: the choice ends
// and the charge is kept.
TEST_F(TrainingBoardPowersTest, APointerPressOnTheCancelButtonEndsTheArrowChoice) {
    StartYard();
    auto* gaze = Equip<SpecialPiercingGaze>("SpecialPiercingGaze");
    ASSERT_TRUE(gaze);
    ASSERT_TRUE(Activate(gaze));
    ASSERT_TRUE(StepUntil([&] { return gaze->waitingForArrowClick; }, 64 * 2));
    UITransitionSpecialCancel* cancel = UITransitionSpecialCancel::instance();
    Step(20);
    ASSERT_TRUE(cancel->isActivated());
    // Headless, the canvases are laid out on the screen only as input is handled: before that the button's
    // corners are those of the template.
    engine::Canvas::ForceUpdateCanvases();
    engine::Vec3 corners[4];
    cancel->gameObject()
        ->FindChild("Panel/Button")
        ->GetComponent<engine::RectTransform>()
        ->GetWorldCorners(corners);
    const engine::Vec2 at{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    engine::ScriptedInput::MouseMove(at);
    Step(4);
    engine::ScriptedInput::MouseDown(0, at);
    Step();
    engine::ScriptedInput::MouseUp(0, at);
    Step(4);
    EXPECT_FALSE(gaze->waitingForArrowClick) << "the arrows are gone";
    Settle();
    EXPECT_EQ(gaze->powerCollected(), gaze->powerCost) << "nothing paid";
    EXPECT_TRUE(Driver::WaitingPlayer()) << "the hero may act again";
}

}  // namespace
