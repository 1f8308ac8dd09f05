// The off-screen sniper: marking a hero, escaping by a move with the last action only, escaping without a
// caption when the target dies, and the choice of the conversation before a shot.
#include "level/scripted/LevelActivityOffscreenSniper.h"

#include <gtest/gtest.h>

#include "characters/PlayerStateControl.h"
#include "engine/content/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "support/ObjectiveSession.h"
#include "support/WorldFixture.h"

using namespace game;
using engine::SceneObject;

namespace {

class LevelActivityOffscreenSniperTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The captions are compared as finished text, so the terms must be loaded, once, before a
        // sniper marks anybody.
        if (!engine::Localization::HasTerm("Combat/SniperTarget"))
            engine::Localization::LoadFolder(engine::Assets::ContentRoot() / "Localization");
        session = SceneObject::Create("Session")->AddComponent<testing_support::ObjectiveSession>();
        // Two heroes, so the sniper has a choice. The tests ask Marked() who was picked and do not
        // rely on it being Rose or Doc.
        for (PlayerType type : {PlayerType::Rose, PlayerType::Doc}) {
            auto* p = SceneObject::Create("Hero")->AddComponent<PlayerStateControl>();
            p->playerType = type;
            p->characterType = CharacterType::Player_Char;
            // The heroes need health above zero: a target at 0 counts as dead and would escape at
            // the next step.
            p->currHealth = p->maxHealth = 20;
            p->isSpawned = true;
            // Both heroes write to the same list, so a caption is found whichever of them is
            // marked.
            p->bannerEvents.Add(
                [this](CharacterStateControl*, const std::string& text, bool) { banners.push_back(text); });
            session->characterTurnList.emplace_back(p);
        }
        sniper = SceneObject::Create("Sniper")->AddComponent<LevelActivityOffscreenSniper>();
        sniper->Init();
    }
    // Marks a target and returns it, or null if nobody could be marked. Marking also shows the
    // "SNIPER TARGET!" caption, so it is the first entry in banners.
    PlayerStateControl* Marked() {
        sniper->FindNextSniperTarget();
        return sniper->currentTarget.get();
    }
    testing_support::ObjectiveSession* session = nullptr;
    LevelActivityOffscreenSniper* sniper = nullptr;
    std::vector<std::string> banners;
};

TEST_F(LevelActivityOffscreenSniperTest, OnlyAMoveWithTheLastActionEscapes) {
    PlayerStateControl* target = Marked();
    ASSERT_TRUE(target);
    EXPECT_EQ(banners, (std::vector<std::string>{"SNIPER TARGET!"}));
    EXPECT_TRUE(sniper->CheckMidLevelActivation()) << "a marked target is due for the shot";

    // With two actions left the hero could still act after this move, so it must not count as the
    // escape.
    target->numActionsRemainThisTurn = 2;
    // The event is raised by hand; no hero really moves. The sniper reads numActionsRemainThisTurn
    // when it arrives, so the number has to be set first.
    target->movementBeginEvents.Invoke(target);
    EXPECT_EQ(sniper->currentTarget.get(), target) << "an earlier move does not escape";

    // The last action: the same event now clears the target, shows the caption and makes the
    // escape conversation due.
    target->numActionsRemainThisTurn = 1;
    target->movementBeginEvents.Invoke(target);
    EXPECT_FALSE(sniper->currentTarget);
    EXPECT_EQ(banners.back(), "EVADED!");
    EXPECT_TRUE(sniper->showEvadedConvo);
    // True for a different reason than above: there is no target any more, and showEvadedConvo
    // alone makes the activity due.
    EXPECT_TRUE(sniper->CheckMidLevelActivation()) << "the escape conversation is due";
}

TEST_F(LevelActivityOffscreenSniperTest, ATargetKilledElsewhereEscapesWithoutACaption) {
    PlayerStateControl* target = Marked();
    ASSERT_TRUE(target);
    // Only the health is changed and no death is reported, so the sniper has to notice it by
    // itself during the next step.
    target->currHealth = 0;
    Step();
    EXPECT_FALSE(sniper->currentTarget);
    // Still only the caption from the marking: "EVADED!" is kept for a hero who got away by
    // moving.
    EXPECT_EQ(banners, (std::vector<std::string>{"SNIPER TARGET!"}));
    EXPECT_TRUE(sniper->showEvadedConvo);
}

TEST_F(LevelActivityOffscreenSniperTest, WithNoHeroLeftMarkingEscapesAtOnce) {
    // The sniper looks for heroes when it is told to mark, so emptying the list after Init is
    // enough.
    session->characterTurnList.clear();
    sniper->FindNextSniperTarget();
    EXPECT_FALSE(sniper->currentTarget);
    EXPECT_TRUE(sniper->showEvadedConvo);
}

TEST_F(LevelActivityOffscreenSniperTest, APersonalConversationComesFirstThenAGenericOne) {
    sniper->convoBeforeFireRose = "Comic/Rose";
    sniper->convosbeforeFireGeneric = {"Comic/Generic"};
    EXPECT_EQ(sniper->ConversationBeforeShot(PlayerType::Rose), "Comic/Rose");
    // The second request for the same hero: the personal line is used up after one time, and the
    // generic list takes over.
    EXPECT_EQ(sniper->ConversationBeforeShot(PlayerType::Rose), "Comic/Generic");
    // An empty name means no conversation before the shot. Doc had no line set, and this is the
    // first request for him.
    EXPECT_EQ(sniper->ConversationBeforeShot(PlayerType::Doc), "") << "no personal line for this hero";

    engine::LogCapture log;
    // Rose's personal line is already spent, so this request has to go to the generic list, now
    // empty.
    sniper->convosbeforeFireGeneric.clear();
    EXPECT_EQ(sniper->ConversationBeforeShot(PlayerType::Rose), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << "an empty generic list skips with a warning";
}

}  // namespace
