// The hero's status-effects screen in a real window under a private Xvfb, reached from the battle HUD's
// Effects button four ways a player's hands give: an X pointer click, a finger tap fed to SDL, Tab and the
// arrows and Return sent as X key presses (the power carousel's framed focus walks onto the button), and the
// pad's Y, D-pad and A fed to SDL as a controller gives them. Rose carries two effects; the screen pages
// through them and closes back to the HUD by the close button, Escape and the pad's B.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>

#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "combat/PersistentTargetedEffect.h"
#include "e2e/XPointer.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "hud/OptionsScreen.h"
#include "hud/UIActiveCharacter.h"
#include "hud/UITransitionGame.h"
#include "hud/UITransitionPlayerStatusEffects.h"
#include "support/LevelLaunch.h"
#include "support/PlayerWaits.h"
#include "ui/input/InputSession.h"
#include "ui/input/UIPowersSelectGamepad.h"
#include "ui/screens/UIButtonSimple.h"
#include "window/RealDevicesWindowTest.h"

using namespace game;

namespace {

class PlayerStatusEffectsWindowTest : public testing_support::RealDevicesWindowTest {
protected:
    static constexpr int kWidth = 1280, kHeight = 720;

    void SetUp() override {
        RealDevicesWindowTest::SetUp();
        if (IsSkipped()) return;
        pointer = std::make_unique<testing_support::XPointer>(testing_support::XServer::Get().display);
        if (!pointer->ok()) GTEST_SKIP() << pointer->reason << ". This window test is SKIPPED, not passed.";
    }

    static engine::Vec2 CentreOf(engine::SceneObject* object, const char* what) {
        engine::Canvas::ForceUpdateCanvases();
        const engine::Rect r = testing_support::ScreenRectOf(object, what);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // Ours count rows from the bottom, X and SDL's fingers from the top.
    void Click(engine::Vec2 at) {
        pointer->MoveTo(int(at.x), kHeight - 1 - int(at.y));
        Run(3);
        pointer->Press(true);
        Run(3);
        pointer->Press(false);
        Run(20);
    }
    void FingerTap(engine::Vec2 at) {
        for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
            SDL_Event e{};
            e.type = type;
            e.tfinger.touchId = 1;
            e.tfinger.fingerId = 7;
            e.tfinger.x = at.x / kWidth;
            e.tfinger.y = 1.0f - at.y / kHeight;
            SDL_PushEvent(&e);
            Run(3);
        }
        Run(20);
    }

    static UITransitionPlayerStatusEffects* Screen() { return UITransitionPlayerStatusEffects::instance(); }
    static bool ScreenOn() { return Screen() && Screen()->currentState() == UITransition::State::On; }
    static bool HudBack() {
        const UITransitionGame* hud = UITransitionGame::instance();
        return hud && hud->isActivated() && hud->uiActiveCharacter && hud->uiActiveCharacter->isActive();
    }
    static std::string Label(const char* path) {
        engine::SceneObject* o = Screen()->gameObject()->FindChild(path);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<no " + std::string(path) + ">";
    }
    static engine::SceneObject* Part(const char* path) { return Screen()->gameObject()->FindChild(path); }
    static bool OptionsOpen() {
        auto* options = engine::World::Current().FindObjectOfType<OptionsScreen>();
        return options && options->isActivated();
    }

    std::unique_ptr<testing_support::XPointer> pointer;
};

TEST_F(PlayerStatusEffectsWindowTest, TheHudsEffectsButtonShowsTheHerosEffectsByPointerTouchKeysAndPad) {
    ASSERT_TRUE(OpenGame());
    ASSERT_TRUE(testing_support::PlayLevel("Prefabs/LevelData/Level0"));
    PlayerStateControl* rose = nullptr;
    ASSERT_TRUE(Until([&rose] { return (rose = testing_support::RoseWaiting()) != nullptr; }, 64 * 60));
    PersistentStateControl* holder = rose->persistentStateControl.get();
    ASSERT_TRUE(holder->AddEffectToCharacter(PersistentEffectType::Bleed, 3, false));
    ASSERT_TRUE(holder->AddEffectToCharacter(PersistentEffectType::Focus, 1, false));
    const std::vector<PersistentTargetedEffect*> effects = holder->GetEffectsAsList();
    ASSERT_EQ(effects.size(), 2u);
    ASSERT_TRUE(Until(HudBack, 64 * 5));
    UITransitionGame* hud = UITransitionGame::instance();
    UIButtonSimple* button = hud->persistentEffectsButton.get();
    ASSERT_TRUE(button && button->gameObject()->activeInHierarchy()) << "the HUD shows its Effects button";
    const engine::Vec2 buttonAt = CentreOf(button->gameObject(), "the Effects button");

    // The pointer: the screen opens on Rose's first effect, pages on to the second and closes.
    Click(buttonAt);
    ASSERT_TRUE(Until(ScreenOn, 64 * 2)) << "the click opened the status-effects screen";
    EXPECT_FALSE(hud->isActivated()) << "the HUD steps aside";
    EXPECT_EQ(Screen()->currentPlayer(), rose);
    EXPECT_EQ(Screen()->numEffectsAndImmunities(), 2);
    EXPECT_EQ(Label("Panel/Frame/Effects/Name"), effects[0]->GetEffectName());
    EXPECT_EQ(Label("Panel/Frame/Effects/Paging/Count"), "1 of 2");
    EXPECT_EQ(Label("Panel/Frame/Effects/Duration"), "3 rounds remaining");
    {
        auto shot = Drawn("PlayerStatusEffects");
        ASSERT_TRUE(shot);
        engine::Canvas::ForceUpdateCanvases();
        const engine::Rect frame = testing_support::ScreenRectOf(Part("Panel/Frame"), "the screen's frame");
        const int backdrop = testing_support::CountPixels(*shot, frame, [](engine::Color32 c) {
            return testing_support::Near(c, {26, 31, 48, 255}, 16);
        });
        EXPECT_GT(backdrop, int(frame.width * frame.height) / 3) << "the screen is drawn";
    }
    Click(CentreOf(Part("Panel/Frame/Effects/Paging/Next"), "Next"));
    EXPECT_EQ(Label("Panel/Frame/Effects/Name"), effects[1]->GetEffectName());
    EXPECT_EQ(Label("Panel/Frame/Effects/Paging/Count"), "2 of 2");
    EXPECT_EQ(Label("Panel/Frame/Effects/Duration"), "1 round remaining");
    Click(CentreOf(Part("Panel/Frame/Close"), "Close"));
    EXPECT_FALSE(Screen()->isActivated()) << "the close button closed it";
    ASSERT_TRUE(Until(HudBack, 64 * 2)) << "and the HUD came back with Rose's panel";

    // A finger: the same button, the same close.
    FingerTap(buttonAt);
    ASSERT_TRUE(Until(ScreenOn, 64 * 2)) << "a tap opened the screen";
    EXPECT_EQ(Label("Panel/Frame/Effects/Paging/Count"), "1 of 2") << "opened afresh on the first page";
    FingerTap(CentreOf(Part("Panel/Frame/Close"), "Close"));
    EXPECT_FALSE(Screen()->isActivated());
    ASSERT_TRUE(Until(HudBack, 64 * 2));

    // The keys: Tab opens the carousel, Left wraps from the first power onto the Effects button, framed.
    UIPowersSelectGamepad* carousel = UIPowersSelectGamepad::instance();
    ASSERT_TRUE(carousel);
    // The first key after the pointer puts the game on the keys' road; the next Tab opens the carousel.
    Tap("Tab");
    EXPECT_EQ(InputSession::inputMode(), InputMode::GAMEPAD);
    if (!carousel->isActivated()) Tap("Tab");
    ASSERT_TRUE(carousel->isActivated()) << "Tab opened the carousel";
    Tap("Left");
    EXPECT_EQ(FramedName(), "StatusEffects") << "Left wrapped onto the Effects button";
    EXPECT_TRUE(FrameSeen("CarouselOnEffects"));
    Tap("Return", 40);
    ASSERT_TRUE(Until(ScreenOn, 64 * 2)) << "Return pressed it";
    EXPECT_FALSE(carousel->isActivated());
    Run(10);
    EXPECT_EQ(FramedName(), "Next") << "the screen's focus starts on Next";
    EXPECT_TRUE(FrameSeen("EffectsFocusOnNext"));
    Tap("Return");
    EXPECT_EQ(Label("Panel/Frame/Effects/Paging/Count"), "2 of 2") << "Return turned the page";
    Tap("Escape", 30);
    EXPECT_FALSE(Screen()->isActivated()) << "Escape closed the screen";
    EXPECT_FALSE(OptionsOpen()) << "and opened nothing else";
    ASSERT_TRUE(Until(HudBack, 64 * 2));

    // The pad: Y opens the carousel, the D-pad goes round to the button, A presses it, B closes the screen.
    PadTap(SDL_CONTROLLER_BUTTON_Y);
    ASSERT_TRUE(carousel->isActivated()) << "Y opened the carousel";
    PadTap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    PadTap(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(FramedName(), "StatusEffects") << "right past the end and back left";
    PadTap(SDL_CONTROLLER_BUTTON_A, 40);
    ASSERT_TRUE(Until(ScreenOn, 64 * 2)) << "A pressed it";
    EXPECT_EQ(Screen()->currentPlayer(), rose);
    PadTap(SDL_CONTROLLER_BUTTON_B, 30);
    EXPECT_FALSE(Screen()->isActivated()) << "B closed it";
    EXPECT_FALSE(OptionsOpen());
    EXPECT_TRUE(Until(HudBack, 64 * 2));
}

}  // namespace
