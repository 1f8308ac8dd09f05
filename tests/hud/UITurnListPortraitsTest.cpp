// UITurnListPortraits and UITurnList: five template portraits show at most four characters, the first still
// to act; a finished turn or a death sends a portrait to the exit slot in 0.25 s of game time while the rest
// move up and the next to act comes in at the bottom; spare portraits stay out of sight; a newcomer is shown
// first; the round counter keeps its template text until the third round.
#include "hud/UITurnListPortraits.h"

#include <gtest/gtest.h>

#include <string>

#include "characters/EnemyStateControl.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/MediaSystems.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/UITurnList.h"
#include "support/BoardFixture.h"
#include "support/NullCharacterView.h"

namespace ui_turn_list_test {
class PortraitsTurnLoop : public game::LevelSession {};
}  // namespace ui_turn_list_test
using ui_turn_list_test::PortraitsTurnLoop;
VQZ_COMPONENT(PortraitsTurnLoop, game::LevelSession) {}

using namespace game;

namespace {

constexpr float kSlotGap = 100.0f;

class UITurnListPortraitsTest : public testing_support::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        engine::EnsureMediaSystems(world());
        loop = engine::SceneObject::Create("Loop")->AddComponent<PortraitsTurnLoop>();
        engine::SceneObject* object = engine::SceneObject::Create("TurnList");
        list = object->AddComponent<UITurnList>();
        row = object->AddComponent<UITurnListPortraits>();
        list->uiTurnListPortraits = row;
        list->turnCountText = engine::SceneObject::Create("Count", object)->AddComponent<engine::Text>();
        list->turnCountText->SetText("1");
        // Slot 0 (the exit) at x = 0, the shown portraits at 100, 200, 300, 400.
        for (int i = 0; i < 5; ++i) {
            engine::SceneObject* p = engine::SceneObject::Create("Portrait" + std::to_string(i), object);
            p->AddComponent<engine::Image>();
            engine::SceneObject::Create("Name", p)->AddComponent<engine::Text>();
            p->transform().SetLocalPosition({kSlotGap * i, 0, 0});
            row->portraitSlots.emplace_back(p);
        }
        for (int i = 0; i < 6; ++i) {
            auto* c = CreateCharacter<EnemyStateControl, testing_support::NullCharacterView>(
                "Foe" + std::to_string(i));
            c->characterNameKey = "Foe" + std::to_string(i);
            foes.push_back(c);
            loop->characterTurnList.emplace_back(c);
        }
        Step();
    }

    float XOf(CharacterStateControl* who) const {
        for (engine::SceneObject* slot : Slots())
            if (auto* p = slot->GetComponent<UITurnListPortraitObject>();
                p && p->characterStateControl.get() == who)
                return slot->transform().localPosition().x;
        return -1.0f;
    }
    std::vector<engine::SceneObject*> Slots() const {
        std::vector<engine::SceneObject*> out;
        for (const auto& s : row->portraitSlots)
            if (s) out.push_back(s.get());
        return out;
    }

    PortraitsTurnLoop* loop = nullptr;
    UITurnList* list = nullptr;
    UITurnListPortraits* row = nullptr;
    std::vector<CharacterStateControl*> foes;
};

TEST_F(UITurnListPortraitsTest, FiveTemplatePortraitsShowTheFirstFourToActAndSparePortraitsStayHidden) {
    list->InitGame();
    EXPECT_EQ(row->portraitSlots.size(), 4u) << "the first template portrait only marks the exit";
    ASSERT_EQ(row->shownCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(row->portraits()[i].get(), foes[i]);
        EXPECT_FLOAT_EQ(XOf(foes[i]), kSlotGap * (i + 1));
    }
    foes[1]->excludeFromTurnList = true;
    row->InitializeList();
    ASSERT_EQ(row->shownCount(), 4) << "the next one to act takes the excluded one's place";
    EXPECT_EQ(row->portraits()[1].get(), foes[2]);
    EXPECT_EQ(row->portraits()[3].get(), foes[4]);

    for (int i = 2; i < 6; ++i) foes[i]->excludeFromTurnList = true;
    row->InitializeList();
    ASSERT_EQ(row->shownCount(), 1);
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(row->PortraitAt(i)->characterStateControl.get(), nullptr);
        EXPECT_EQ(row->PortraitAt(i)->image->color().a, 0.0f) << "no blank card in the column";
    }
    EXPECT_GT(row->PortraitAt(0)->image->color().a, 0.0f);
}

TEST_F(UITurnListPortraitsTest, AFinishedTurnOrADeathSlidesOutIn025SecondsOfGameTimeAndTheRestMoveUp) {
    // Four to act: no one waits to come in.
    foes[4]->excludeFromTurnList = foes[5]->excludeFromTurnList = true;
    list->InitGame();
    foes[0]->currTurnPhase = CharacterStateControl::TurnPhase::End;
    list->CharacterTurnTurnTaken();
    ASSERT_EQ(row->portraits()[0].get(), foes[1]);
    Step(8);  // 0.125 s: half way
    EXPECT_NEAR(XOf(foes[0]), 50.0f, 1.0f);
    EXPECT_NEAR(XOf(foes[1]), 150.0f, 1.0f);
    // The slide is in game time: a paused level holds it.
    engine::Time::SetTimeScale(0.0f);
    Step(16);
    EXPECT_NEAR(XOf(foes[1]), 150.0f, 1.0f);
    engine::Time::SetTimeScale(1.0f);
    Step(8);
    EXPECT_FLOAT_EQ(XOf(foes[0]), 0.0f) << "at the exit slot";
    EXPECT_FLOAT_EQ(XOf(foes[1]), 100.0f);

    // A death during another's turn takes the portrait out of the row at once (the turn loop has taken the
    // character off its list first).
    loop->characterTurnList.erase(loop->characterTurnList.begin() + 2);
    list->CharacterKilled(foes[2]);
    ASSERT_EQ(row->shownCount(), 2);
    EXPECT_EQ(row->portraits()[1].get(), foes[3]);
    Step(16);
    EXPECT_FLOAT_EQ(XOf(foes[3]), 200.0f);
    EXPECT_FLOAT_EQ(XOf(foes[2]), 0.0f);

    // A long round: those still to act come in at the bottom, shown once the others have moved up.
    foes[4]->excludeFromTurnList = foes[5]->excludeFromTurnList = false;
    foes[1]->currTurnPhase = CharacterStateControl::TurnPhase::End;
    list->CharacterTurnTurnTaken();
    ASSERT_EQ(row->shownCount(), 3);
    EXPECT_EQ(row->portraits()[1].get(), foes[4]);
    EXPECT_EQ(row->portraits()[2].get(), foes[5]);
    EXPECT_FALSE(row->PortraitAt(2)->image->enabled());
    Step(17);
    EXPECT_TRUE(row->PortraitAt(2)->image->enabled());
    EXPECT_FLOAT_EQ(XOf(foes[5]), 300.0f);

    // The last of a long round is still in the column while it acts.
    for (int i : {3, 4}) foes[i]->currTurnPhase = CharacterStateControl::TurnPhase::End;
    list->CharacterTurnTurnTaken();
    ASSERT_EQ(row->shownCount(), 1);
    EXPECT_EQ(row->portraits()[0].get(), foes[5]);

    // A rebuild in the middle of the round (a player put its turn off) leaves out the turns already over.
    foes[1]->currTurnPhase = CharacterStateControl::TurnPhase::WaitingForTurn;
    row->InitializeAndSync();
    ASSERT_FALSE(row->portraits().empty());
    EXPECT_EQ(row->portraits()[0].get(), foes[1]);
}

TEST_F(UITurnListPortraitsTest, ANewcomerIsShownFirstAndTheActingCharacterSecond) {
    row->CharacterAddedToTurnList(foes[5]);
    EXPECT_EQ(row->shownCount(), 0) << "nothing to add to before the level set the row up";
    list->InitGame();
    auto* newcomer = CreateCharacter<EnemyStateControl, testing_support::NullCharacterView>("Late");
    list->CharacterAddedToTurnList(newcomer);
    ASSERT_GE(row->shownCount(), 2);
    EXPECT_EQ(row->portraits()[0].get(), newcomer);
    EXPECT_EQ(row->portraits()[1].get(), foes[0]);
    EXPECT_EQ(row->shownCount(), 4) << "still four at most";
    Step(16);
    EXPECT_FLOAT_EQ(XOf(newcomer), 100.0f);
    EXPECT_FLOAT_EQ(XOf(foes[0]), 200.0f);
}

TEST_F(UITurnListPortraitsTest, TheRoundCounterKeepsItsTemplateTextInRoundTwoAndShowsTwoInRoundThree) {
    list->InitGame();
    loop->roundCount = 1;  // round 2 starts: one round played
    list->RoundComplete();
    EXPECT_EQ(list->turnCountText->text(), "1");
    loop->roundCount = 2;
    list->RoundComplete();
    EXPECT_EQ(list->turnCountText->text(), "2");
    EXPECT_EQ(row->shownCount(), 4) << "the row is filled again";
}

}  // namespace
