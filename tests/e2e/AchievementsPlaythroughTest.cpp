// The first level won headless while signed in to the desktop game service: what the registry earned and
// counted reaches the save, and a second of game time later the service's own folder; leaving the level
// writes the cloud autosave, which loads back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "e2e/BootIntroDriver.h"
#include "e2e/LevelZeroDriver.h"
#include "engine/content/Assets.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loc/Localization.h"
#include "engine/render/MediaSystems.h"
#include "engine/services/DesktopGameService.h"
#include "engine/services/ServiceDispatcher.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "hud/UITransitionGameCompleteTokens.h"
#include "hud/UITransitionRewards.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "save/GooglePlayCloudSaveControl.h"
#include "save/SaveControl.h"
#include "save/ZQAchievements.h"
#include "save/ZQPlayerPrefs.h"
#include "support/WorldFixture.h"

using namespace game;

namespace {

// The fixture points process-wide state at this test's own save folder: the app data folder, the
// settings store, the loaded preferences and the installed game service. SetUp and TearDown mirror
// each other, so whatever one installs the other has to put back for the next test in the process.
class AchievementsPlaythroughTest : public testing_support::WorldFixture {
protected:
    // Not owned: SetUp hands the service to GameService::Install and keeps only this pointer, so
    // it must not be used once TearDown has replaced the service.
    engine::DesktopGameService* service = nullptr;

    void SetUp() override {
        WorldFixture::SetUp();
        engine::Files::SetAppDataFolder(saveFolder());
        engine::StoredSettings::SetStore(nullptr);
        // Preferences and the selected profile are static and outlive a test, so they are dropped
        // here before anything reads the new folder.
        ZQPlayerPrefs::Unload();
        SaveControl::SelectedPlayerProfile.clear();
        // The terms are shared by the whole process, so a test that finds them already loaded
        // skips the folder.
        if (!engine::Localization::HasTerm("UI/RoundX"))
            engine::Localization::LoadFolder(engine::Assets::ContentRoot() / "Localization");
        engine::EnsureMediaSystems(world());
        auto desktop = std::make_unique<engine::DesktopGameService>(saveFolder() / "cloud");
        // Taken before the move below, which leaves the unique_ptr null.
        service = desktop.get();
        engine::GameService::Install(std::move(desktop));
    }
    void TearDown() override {
        engine::GameService::Install(nullptr);
        ZQPlayerPrefs::Unload();
        engine::StoredSettings::SetStore(nullptr);
        engine::Files::SetAppDataFolder({});
        WorldFixture::TearDown();
    }
};

// Exact match by linear search; an empty list gives false.
bool Holds(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

TEST_F(AchievementsPlaythroughTest, WinningLevelZeroSignedInReachesTheSaveAndTheServiceFolder) {
    bool signedIn = false;
    // The result arrives through a callback, so the flag is polled over the following frames; a
    // failed sign-in leaves it false and the wait runs out.
    service->SignIn({}, [&](const engine::SignInResult& result) { signedIn = result.success(); });
    ASSERT_TRUE(StepUntil([&] { return signedIn; }, 64)) << "the desktop service signs in at once";

    ASSERT_TRUE(world().LoadScene("Map"));
    testing_support::BootIntroDriver intro([this] { Step(); });
    ASSERT_TRUE(intro.ClickThrough());
    testing_support::LevelZeroDriver driver([this] { Step(); });
    // The predicate also changes the card: it raises displaySeconds to 600 on each poll that finds
    // the card active. The click below needs the card both fully on and accepting clicks.
    ASSERT_TRUE(StepUntil([] {
        auto* card = engine::World::Current().FindObjectOfType<UITransitionGameBeginsTokens>();
        if (card && card->isActivated()) card->displaySeconds = 600;
        return card && card->currentState() == UITransition::State::On && card->acceptsClick();
    }));
    // Looked up again because the predicate captures nothing and hands back only a bool.
    auto* startCard = engine::World::Current().FindObjectOfType<UITransitionGameBeginsTokens>();
    intro.Click(testing_support::BootIntroDriver::CentreOf(startCard->continueButton.get()));
    ASSERT_TRUE(StepUntil(
        [] { return MasterControl::instance() && MasterControl::instance()->turnLoopRunning(); }, 64 * 60));
    MasterControl* master = MasterControl::instance();
    ASSERT_TRUE(ZQAchievements::instance()) << "the level scene holds the registry";

    int idleFrames = 0;
    // Bounded at 64 * 600 = 38400 passes so a stuck fight fails at the levelEnded assertion
    // instead of hanging. Passes that read a conversation count too, although they skip the Step
    // at the bottom.
    for (int frame = 0; frame < 64 * 600 && !master->levelEnded(); ++frame) {
        if (driver.ReadConversation()) continue;
        PlayerStateControl* player = testing_support::LevelZeroDriver::WaitingPlayer();
        if (!player) {
            Step();
            continue;
        }
        // The E key is tapped only when the count goes from 0 to 1. If Act succeeds and then fails
        // three times, the count runs 0, 1, 2, 3 and E goes out once; only another successful Act
        // rearms it.
        if (driver.Act(player)) {
            idleFrames = 0;
        } else if (++idleFrames == 1) {
            engine::ScriptedInput::KeyTap(engine::KeyCode::E);
        }
        Step();
    }
    ASSERT_TRUE(master->levelEnded());
    // An ended level need not be a won one, so the status is checked separately.
    ASSERT_EQ(master->currLevelControl->CheckLevelStatus(), LevelControl::LevelStatus::LevelCompleted);
    SaveControl* save = SaveControl::instance();
    ASSERT_TRUE(save);
    ASSERT_TRUE(StepUntil([save] { return save->GetLevelComplete("Level0"); }, 64 * 20))
        << "the win is banked";

    // In the save: the level's own achievement and the totals of the fight.
    EXPECT_TRUE(Holds(save->GetAllAchievementsCompleted(), "firstNight"));
    // Held in a local so that the same totals can be compared with the registry here and with the
    // service's steps after more frames have run. A missing key makes at() throw, which also fails
    // the test.
    const auto counts = save->GetPersistAchievementCounts();
    EXPECT_EQ(counts.at("kills"), 3);
    EXPECT_GT(counts.at("tiles"), 0);
    EXPECT_EQ(counts.at("tiles"), ZQAchievements::instance()->counts.at("tiles"));

    // And a second of game time later, in the service's folder, under the service's own id.
    Step(70);
    // The save knows this achievement as "firstNight", the service as "vqz.firstNight"; checking
    // both shows that the id was translated on the way out.
    EXPECT_TRUE(Holds(service->UnlockedAchievements(), "vqz.firstNight"));
    EXPECT_TRUE(std::filesystem::exists(saveFolder() / "cloud" / "achievements.json"));
    // The tiles walked went out as steps of the long-road achievement.
    EXPECT_EQ(service->AchievementSteps("vqz.longRoad"), counts.at("tiles"));

    // Through the victory card and its pop-ups the level is left, and the won save goes to the cloud.
    auto* victory = engine::World::Current().FindObjectOfType<UITransitionGameCompleteTokens>();
    ASSERT_TRUE(victory);
    ASSERT_TRUE(StepUntil([victory] { return victory->waitingForClick(); }, 64 * 10));
    intro.Click(testing_support::BootIntroDriver::CentreOf(victory->continueButton.get()));
    // Credits first, then gems: each pop-up must be waiting for its click before it is pressed, so
    // the order of this list has to match the order in which they open.
    for (UITransitionReward* popUp : std::initializer_list<UITransitionReward*>{
             victory->rewardCreditsTransition.get(), victory->rewardGemsTransition.get()}) {
        ASSERT_TRUE(popUp);
        ASSERT_TRUE(StepUntil([popUp] { return popUp->waitingForClick(); }, 64 * 5));
        intro.Click(
            testing_support::BootIntroDriver::CentreOf(popUp->gameObject()->FindChild("Panel/Frame")));
    }
    const auto autosave = saveFolder() / "cloud" / "snapshots" / "VQZ_AUTOSAVE.bin";
    ASSERT_TRUE(StepUntil([&] { return std::filesystem::exists(autosave); }, 64 * 30))
        << "no autosave snapshot after the level";
    // The level scene must be gone before the save control is fetched again below; the pointer
    // taken during the fight is not relied on across the scene change.
    ASSERT_TRUE(StepUntil([] { return engine::World::Current().ActiveScene().name() != "Puzzle"; }, 64 * 30));

    // The snapshot loads back over a save that lost the win.
    save = SaveControl::instance();
    ASSERT_TRUE(save);
    // Wiping the list and asserting that it is empty of "firstNight" makes the later check
    // meaningful: the achievement can then only return through the snapshot.
    save->ClearAllAchievementsCompleted(false);
    ASSERT_FALSE(Holds(save->GetAllAchievementsCompleted(), "firstNight"));
    // Stands in for the confirmation dialog by accepting at once; the cancel callback is ignored.
    GooglePlayCloudSaveControl::askConfirmation = [](const std::string&, std::function<void()> ok,
                                                     std::function<void()>) { ok(); };
    GooglePlayCloudSaveControl* cloud = GooglePlayCloudSaveControl::instance();
    ASSERT_TRUE(cloud);
    engine::SnapshotMetadata snapshot;
    snapshot.name = "VQZ_AUTOSAVE";
    cloud->LoadSnapshot(snapshot);
    // Loading is polled rather than expected at once, with the restored achievement as the sign
    // that it has finished.
    ASSERT_TRUE(StepUntil([&] { return Holds(save->GetAllAchievementsCompleted(), "firstNight"); }, 64 * 3));
    EXPECT_TRUE(save->GetLevelComplete("Level0"));
    // The hook is static, so it is cleared to keep the automatic yes out of later tests.
    GooglePlayCloudSaveControl::askConfirmation = nullptr;
}

}  // namespace
