// Level0's camera rig and sound through scripted pointer input: touching the active character's tile zooms
// on the touched point, a drag pans by a quarter of the ground crossed, the release comes back to rest;
// long shakes count down only while an enemy has its turn and never play on a player's; the level plays
// its own track, the desktop tint is the image effect, and leaving the level silences its ambience.
#include <gtest/gtest.h>

#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "e2e/BootIntroDriver.h"
#include "e2e/LevelZeroDriver.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/content/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loc/Localization.h"
#include "engine/render/MediaSystems.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "frontend/UITransitionLevelLoad.h"
#include "level/MasterControl.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "scene/CameraAnimControl.h"
#include "scene/CameraControl.h"
#include "scene/FlashFXControlHI.h"
#include "support/StartCardTimer.h"
#include "support/WorldFixture.h"

using namespace game;

namespace {

// Runs the first level once and checks the camera, the sound and the long shakes in turn on that
// same running world. Each stage builds on the one before: the turn loop must run before the rig
// is touched, the rest position is read before the press, and the level is left only after the
// shakes have been watched. SetUp gives the test its own data folder and drops loaded settings and
// preferences, and TearDown undoes this for the next test.
class LevelZeroCameraTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The folder is set before settings and preferences are dropped, so what is loaded
        // afterwards is looked for in this test's folder.
        engine::Files::SetAppDataFolder(saveFolder());
        engine::StoredSettings::SetStore(nullptr);
        ZQPlayerPrefs::Unload();
        SaveControl::SelectedPlayerProfile.clear();
        // Terms stay loaded between tests in one process; one known term tells whether the folder
        // still has to be read.
        if (!engine::Localization::HasTerm("UI/RoundX"))
            engine::Localization::LoadFolder(engine::Assets::ContentRoot() / "Localization");
        engine::EnsureMediaSystems(world());
    }
    void TearDown() override {
        ZQPlayerPrefs::Unload();
        engine::StoredSettings::SetStore(nullptr);
        engine::Files::SetAppDataFolder({});
        WorldFixture::TearDown();
    }
};

using Driver = testing_support::LevelZeroDriver;

TEST_F(LevelZeroCameraTest, ZoomPanShakesTrackAndSilence) {
    ASSERT_TRUE(world().LoadScene("Map"));
    testing_support::BootIntroDriver intro([this] { Step(); });
    ASSERT_TRUE(intro.ClickThrough());
    ASSERT_TRUE(StepUntil(
        [] {
            // Called on every pass, since the card does not exist yet during the first frames
            // after the intro.
            testing_support::LetTheStartCardCloseItself();
            return MasterControl::instance() && MasterControl::instance()->turnLoopRunning();
        },
        64 * 60));
    // Zoom is an option kept by the save control, so the test switches it on instead of relying on
    // its default.
    SaveControl::SetCameraZoomEnabled(true);
    CameraControl* rig = CameraControl::instance();
    ASSERT_TRUE(rig);
    EXPECT_TRUE(dynamic_cast<FlashFXControlHI*>(FlashFXControl::instance()))
        << "desktop takes the image effect";
    EXPECT_EQ(engine::Audio::currentPlaylistClip(), "YardTheme");
    EXPECT_TRUE(engine::Audio::IsSoundGroupPlaying("Ambience_Hum"));

    // The zoom is started from the tile of a hero who is waiting for input, so nothing can be
    // touched before that.
    ASSERT_TRUE(StepUntil([] { return Driver::WaitingPlayer() != nullptr; }, 64 * 30));
    PlayerStateControl* player = Driver::WaitingPlayer();
    const engine::Vec2 touch = Driver::ScreenPointOf(player->characterFieldElement.get());
    // Rest position and touched ground point are both taken before the press; afterwards the zoom
    // has already moved the camera.
    const engine::Vec3 rest = rig->transform().position();
    const engine::Vec3 touched = rig->GetMouseWorldPositionPlane({touch.x, touch.y, 0});
    engine::ScriptedInput::MouseDown(0, touch);
    Step(10);
    ASSERT_TRUE(rig->isZoomed()) << "touching the character's own tile zooms in";
    // The same screen point must still lie over the same ground point, within 0.01, which shows
    // that the zoom is centred on the touch and not on the screen.
    const engine::Vec3 under = rig->GetMouseWorldPositionPlane({touch.x, touch.y, 0});
    EXPECT_NEAR(under.x, touched.x, 0.01f);
    EXPECT_NEAR(under.z, touched.z, 0.01f);

    const engine::Vec2 dragged{touch.x + 24, touch.y};
    // Both ground points are worked out before the pointer moves, because the pan changes what
    // lies under these pixels. If the 24 pixels cross 0.4 units of ground, the rig must shift by
    // 0.1.
    const engine::Vec3 groundFrom = rig->GetMouseWorldPositionPlane({touch.x, touch.y, 0});
    const engine::Vec3 groundTo = rig->GetMouseWorldPositionPlane({dragged.x, dragged.y, 0});
    const engine::Vec3 before = rig->transform().position();
    engine::ScriptedInput::MouseMove(dragged);
    Step();
    EXPECT_NEAR((rig->transform().position() - before).x, (groundTo.x - groundFrom.x) * 0.25f, 0.02f)
        << "the pan follows a quarter of the ground crossed";
    engine::ScriptedInput::MouseUp(0, dragged);
    Step(30);
    EXPECT_FALSE(rig->isZoomed());
    EXPECT_LT((rig->transform().position() - rest).magnitude(), 1e-3f) << "back at rest";

    // Long shakes: the wait runs down only during enemy turns.
    CameraAnimControl* shakes = CameraAnimControl::instance();
    ASSERT_TRUE(shakes);
    shakes->PlayLongShakesDuringEnemyTurns(true);
    auto* animator = shakes->GetComponent<engine::Animator>();
    ASSERT_TRUE(animator);
    MasterControl* master = MasterControl::instance();
    bool shookOnPlayerTurn = false, countedOnEnemyTurn = false, sawEnemyTurn = false;
    // At most 90 seconds of play, and no longer than the level lasts.
    for (int frame = 0; frame < 64 * 90 && !master->levelEnded(); ++frame) {
        CharacterStateControl* now = master->currCharacter();
        const bool enemy = dynamic_cast<EnemyStateControl*>(now) != nullptr;
        // A blend into or out of the shake does not count; the state must be fully entered.
        const bool shaking =
            animator->GetCurrentAnimatorStateInfo(0).IsName(CameraAnimControl::kShakeLongGentle) &&
            !animator->IsInTransition(0);
        if (enemy) {
            sawEnemyTurn = true;
            if (shakes->secondsToNextLongShake() < 3.9f) countedOnEnemyTurn = true;
        } else if (dynamic_cast<PlayerStateControl*>(now) && shaking) {
            shookOnPlayerTurn = true;
        }
        // Heroes pass their turns at once, which brings the enemy turns round.
        if (Driver::WaitingPlayer()) engine::ScriptedInput::KeyTap(engine::KeyCode::E);
        Step();
        // Even when the countdown has been seen, at least 20 seconds are played so that a stray
        // shake on a player's turn has time to show.
        if (sawEnemyTurn && countedOnEnemyTurn && frame > 64 * 20) break;
    }
    EXPECT_TRUE(sawEnemyTurn);
    EXPECT_TRUE(countedOnEnemyTurn) << "the wait counts down while an enemy acts";
    EXPECT_FALSE(shookOnPlayerTurn) << "never a long shake on a player's turn";
    shakes->PlayLongShakesDuringEnemyTurns(false);

    // Leaving the level stops its buses: the ambience falls silent.
    UITransitionLevelLoad* load = UITransitionLevelLoad::instance();
    ASSERT_TRUE(load);
    load->Activate("Map", false);
    // The silence is checked two steps after leaving is requested, without waiting for the map.
    Step(2);
    EXPECT_FALSE(engine::Audio::IsSoundGroupPlaying("Ambience_Hum"));
}

}  // namespace
