// The leech's avatar: it rises in half a second; the first drain of a level waits 2 s around its caption,
// later ones start at once; beams last 2.5 s, are cloned when the targets outnumber them and switched off
// when unused; the damage lands as they end. A template without beams is refused with an error and the
// drain still lands.
#include <gtest/gtest.h>

#include "AvatarTestSupport.h"
#include "avatars/ZombieLeech.h"
#include "characters/PlayerStateControl.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"

namespace avatar_test {
namespace {

using namespace game;

// Runs the leech's rise and its drain as routines and times them by stepping frames until a
// condition holds. FromTemplate gives a leech with the beam of its template, Targets gives victims
// with 40 health, and Lit counts the beams showing at the moment. The tests share
// ZombieLeech::displayedUIInfo, a static flag that decides whether a drain first waits for its
// caption, so its value matters before each drain.
class ZombieLeechTest : public AvatarFixture {
protected:
    ZombieLeech* FromTemplate() {
        // The logic object comes first, CreateCharacter then gives it the avatar, and Init ties
        // the two together. Failures are reported with EXPECT and a null return, since ASSERT
        // works only in functions returning void; callers assert the result themselves.
        auto* logic =
            engine::Instantiate(engine::TemplateLoader::Load("Prefabs/Terrain/MutantLeechStateControl"))
                ->GetComponent<MutantLeechStateControl>();
        EXPECT_NE(logic, nullptr);
        if (!logic) return nullptr;
        logic->CreateCharacter();
        auto* leech = dynamic_cast<ZombieLeech*>(logic->characterModelRef.get());
        EXPECT_NE(leech, nullptr);
        if (leech) leech->Init(logic);
        return leech;
    }
    std::vector<engine::Ref<CharacterStateControl>> Targets(int count) {
        std::vector<engine::Ref<CharacterStateControl>> out;
        for (int i = 0; i < count; ++i) {
            auto* view = MakeAvatar<Enemy, PlayerStateControl>(nullptr, "Target" + std::to_string(i), 40);
            // Victims stand in a row from x = 2, one unit apart, so no two beams share an end
            // point.
            view->transform().SetPosition({static_cast<float>(i + 2), 0, 0});
            out.emplace_back(view->CharacterLogic());
        }
        return out;
    }
    static int Lit(const ZombieLeech* leech) {
        int on = 0;
        // An empty entry in the pool counts as unlit.
        for (const auto& line : leech->lineFXPool) on += line && line->enabled() ? 1 : 0;
        return on;
    }
};

TEST_F(ZombieLeechTest, RisesOutOfTheFloorInHalfASecond) {
    engine::LogCapture log;
    ZombieLeech* leech = FromTemplate();
    ASSERT_NE(leech, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    // Read before the routine starts, because the rise shrinks this same node and must end at
    // exactly this scale.
    const engine::Vec3 full = leech->scaleNode->transform().localScale();
    int calls = 0;
    engine::RoutineHandle rise = leech->StartRoutine(leech->SpawnRoutine([&] { ++calls; }));
    Step(1);
    EXPECT_LT(leech->scaleNode->transform().localScale().y, full.y * 0.2f);
    EXPECT_LT(leech->scaleNode->transform().localPosition().y, -0.8f);
    EXPECT_NEAR(SecondsUntil([&] { return calls == 1; }), 0.5f - kFrame, kFrame * 2);
    EXPECT_FLOAT_EQ(leech->scaleNode->transform().localScale().y, full.y);
    EXPECT_FLOAT_EQ(leech->scaleNode->transform().localPosition().y, 0.0f);
}

TEST_F(ZombieLeechTest, TheFirstDrainWaitsForItsCaptionBeamsAreClonedAndDamageLandsAsTheyEnd) {
    ZombieLeech* leech = FromTemplate();
    ASSERT_NE(leech, nullptr);
    ASSERT_EQ(leech->lineFXPool.size(), 1u);
    EXPECT_FALSE(ZombieLeech::displayedUIInfo) << "a level's first round clears the caption flag";
    auto targets = Targets(3);
    engine::RoutineHandle drain = leech->StartRoutine(leech->LeechTargets(targets, 15));
    EXPECT_NEAR(SecondsUntil([&] { return Lit(leech) > 0; }), 2.0f, kFrame * 3) << "1 s, the caption, 1 s";
    EXPECT_TRUE(ZombieLeech::displayedUIInfo);
    EXPECT_EQ(leech->lineFXPool.size(), 3u);
    EXPECT_EQ(Lit(leech), 3);
    EXPECT_EQ(targets[0]->currHealth, 40);
    // Timed from the moment the beams light, so the two seconds around the caption are not part of
    // it.
    EXPECT_NEAR(SecondsUntil([&] { return targets[0]->currHealth < 40; }), 2.5f, kFrame * 3);
    // 40 - 15 = 25 for all three, although only the first was watched: the damage lands on
    // everyone in the same frame.
    for (const auto& t : targets) EXPECT_EQ(t->currHealth, 25);
    EXPECT_EQ(Lit(leech), 0);
    // The drain may run on after its damage, so the next one waits until it has ended.
    ASSERT_TRUE(StepUntil([&] { return !drain.IsRunning(); }, 64 * 2));

    auto one = Targets(1);
    drain = leech->StartRoutine(leech->LeechTargets(one, 15));
    Step(2);
    EXPECT_EQ(Lit(leech), 1) << "the caption comes once a level; unused beams stay off";
    EXPECT_EQ(leech->lineFXPool.size(), 3u) << "clones stay in the pool";
    // Two frames of the beam have already been stepped, hence the shorter expectation.
    EXPECT_NEAR(SecondsUntil([&] { return one[0]->currHealth < 40; }), 2.5f - 2 * kFrame, kFrame * 3);
}

TEST_F(ZombieLeechTest, ATemplateWithoutBeamsIsRefusedWithAnErrorAndItsDrainStillLands) {
    engine::LogCapture log;
    // The capture has to exist before this call, as the error is logged while the avatar is set
    // up.
    ZombieLeech* leech = MakeAvatar<ZombieLeech>(MakeController(), "Bare");  // set up without a beam
    EXPECT_TRUE(log.ContainsSubstring("no beam"));
    EXPECT_FALSE(leech->hasBeams());
    // Skips the caption's two seconds, leaving only the 2.5 s a beam would last; the drain keeps
    // that timing without any beam.
    ZombieLeech::displayedUIInfo = true;
    auto targets = Targets(2);
    engine::RoutineHandle drain = leech->StartRoutine(leech->LeechTargets(targets, 15));
    EXPECT_NEAR(SecondsUntil([&] { return targets[1]->currHealth < 40; }), 2.5f, kFrame * 3);
    EXPECT_EQ(targets[0]->currHealth, 25);
}

}  // namespace
}  // namespace avatar_test
