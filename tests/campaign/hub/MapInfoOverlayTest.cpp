// The map info overlay: the darkening, the info buttons and the hidden location buttons, the particles it
// pauses and restarts, and the 0.2 s debounce of its info and exit buttons.
#include <gtest/gtest.h>

#include "campaign/hub/MapHubMapFixture.h"
#include "campaign/hub/MapInfoOverlay.h"
#include "campaign/hub/UITransitionLocationInfo.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "ui/screens/UIButtonSimple.h"

using namespace game;

namespace {

class MapInfoOverlayTest : public map_hub_test::MapHubMapFixture {
protected:
    // The location and the overlay have to exist before Open(), since the sequence looks for its
    // locations on the frame after the map is switched on. The instances are fetched after that.
    void SetUp() override {
        MapHubMapFixture::SetUp();
        location = AddLocation("Yard", {0, 0, 0});
        engine::Instantiate(engine::TemplateLoader::Load("Prefabs/UI/MapInfoOverlayChapter1"),
                            group->gameObject());
        Open();
        overlay = MapInfoOverlay::instance();
        screen = UITransitionMapInfoOverlay::instance();
        info = UITransitionLocationInfo::instance();
        ASSERT_TRUE(overlay && screen && info);
        ASSERT_EQ(overlay->locationImages.size(), 4u);
        ASSERT_TRUE(overlay->locationImages.front() && overlay->darkenOverlay);
    }
    MapLocation* location = nullptr;
    MapInfoOverlay* overlay = nullptr;
    UITransitionMapInfoOverlay* screen = nullptr;
    UITransitionLocationInfo* info = nullptr;
};

TEST_F(MapInfoOverlayTest, ShowingDarkensTheMapRaisesTheInfoButtonsAndPausesOnlyThePlayingParticles) {
    // Both systems are made after SetUp has opened the map, so the overlay has to look for playing
    // particles when it is shown and not when it is created.
    auto* playing = engine::SceneObject::Create("Smoke")->AddComponent<engine::ParticleSystem>();
    auto* stopped = engine::SceneObject::Create("Sparks")->AddComponent<engine::ParticleSystem>();
    playing->Play();
    stopped->Stop();
    ASSERT_FALSE(overlay->locationImages.front()->gameObject()->activeSelf()) << "hidden until shown";

    // The checks up to the next Step run in the same frame: hiding the location buttons and
    // pausing the particles are immediate, while the darkening takes time.
    hub->ClickedMapInfoButton();
    EXPECT_TRUE(overlay->isShowing());
    EXPECT_FALSE(location->gameObject()->activeSelf()) << "the location buttons hide";
    EXPECT_TRUE(hub->showingInfo);
    EXPECT_FALSE(playing->isPlaying());
    EXPECT_EQ(overlay->pausedParticleCount(), 1u);
    // 20 frames are about 0.31 s, enough for the fade to reach its exact final value.
    Step(20);
    EXPECT_FLOAT_EQ(overlay->darkenOverlay->color().a, overlay->darkenAlpha);
    for (const auto& button : overlay->locationImages) {
        EXPECT_TRUE(button->gameObject()->activeSelf());
        EXPECT_TRUE(button->img->raycastTarget());
    }

    // The same button closes the overlay again. The particles restart at once, but the location
    // button is checked only after the steps below because it returns with a delay.
    hub->ClickedMapInfoButton();
    EXPECT_FALSE(overlay->isShowing());
    EXPECT_TRUE(playing->isPlaying());
    EXPECT_FALSE(stopped->isPlaying()) << "only what was playing plays again";
    Step(20);
    EXPECT_FLOAT_EQ(overlay->darkenOverlay->color().a, 0.0f);
    EXPECT_FALSE(overlay->locationImages.front()->gameObject()->activeSelf());
    EXPECT_TRUE(location->gameObject()->activeSelf()) << "back after 0.2 s";
    EXPECT_FALSE(hub->showingInfo);
}

TEST_F(MapInfoOverlayTest, InfoAndExitButtonsIgnoreASecondToggleWithinTheDebounce) {
    // The screen and the overlay are opened directly, without the hub button, so the debounce is
    // measured from Show() in this very frame.
    screen->Activate();
    overlay->Show();
    MapInfoOverlayLocationButton* yard = overlay->locationImages.front().get();
    yard->OnClick();
    EXPECT_FALSE(info->isActivated()) << "inside 0.2 s of the show";
    screen->OnClickExitButton();
    EXPECT_TRUE(overlay->isShowing()) << "the exit button waits too";

    // 0.2 s is 12.8 frames, so 14 frames (about 0.22 s) are just past the debounce.
    Step(14);
    yard->OnClick();
    EXPECT_TRUE(info->isActivated());
    // The wait is repeated so that the exit click does not fall within 0.2 s of the info click
    // either.
    Step(14);
    screen->OnClickExitButton();
    // One exit click closes all three: the overlay, the location panel opened from it and the
    // screen that holds the button.
    EXPECT_FALSE(overlay->isShowing());
    EXPECT_FALSE(info->isActivated());
    EXPECT_FALSE(screen->isActivated());
}

}  // namespace
