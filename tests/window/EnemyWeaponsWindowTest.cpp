// Enemy weapons and the hunt in a real window under a private Xvfb: the servitor's knuckles are drawn in its
// hand, and a hero's blow that starts an advanced zozezi's hunt tints the lit board red until the tint is
// handed back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "avatars/Character.h"
#include "avatars/Player.h"
#include "avatars/ZozeziRanged.h"
#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "combat/Weapon.h"
#include "combat/WeaponRender.h"
#include "combat/WeaponRenderKinds.h"
#include "enemies/ZozeziRangedStateControl.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "scene/FlashFXControlHI.h"
#include "window/WindowTest.h"

using namespace engine;

namespace {

// The fixture readies the game's content, builds enemies from their control templates and counts
// the pixels in which two captures differ. Its one test works by comparison: it captures a scene,
// changes one thing, runs frames and captures again, so no stored picture is needed. One world
// serves both halves, which is why the servitor is destroyed before the board, the hunter and the
// hero are made. The tint effect is set up at the start but stays off until the hunt.
constexpr int kWeaponsWidth = 320, kWeaponsHeight = 240;

class EnemyWeaponsWindowTest : public testing_support::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // A skip in the base SetUp only returns from that call, so this one has to stop itself as
        // well.
        if (IsSkipped()) return;
        Assets::SetContentRoot(VQZ_SOURCE_DATA_DIR);
        // The layer names must be loaded before the test asks for "Tile" by name.
        Layers::LoadFile(std::filesystem::path(VQZ_SOURCE_DATA_DIR) / "Physics/Layers.json");
    }
    // An enemy from its control template, with its avatar and its weapon made as a level makes them.
    static game::EnemyStateControl* Enemy(const char* control) {
        SceneObject* tpl = TemplateLoader::Load(control);
        EXPECT_TRUE(tpl) << control;
        // EXPECT_TRUE records the failure but carries on, so the null is handed back here and the
        // caller's ASSERT ends the test.
        if (!tpl) return nullptr;
        auto* logic = Instantiate(tpl)->GetComponent<game::EnemyStateControl>();
        // The avatar comes first because the weapon is later expected to hang from its attachment
        // point.
        logic->CreateCharacter();
        logic->CreateWeapon();
        logic->currHealth = logic->maxHealth;
        return logic;
    }
    // The rectangle is half open, x0 and y0 included and x1 and y1 not, and it is clipped to the
    // first picture. The second is read at the same places, so both must have the same size.
    static int DifferingPixels(const Texture& a, const Texture& b, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(a.height(), y1); ++y)
            for (int x = std::max(0, x0); x < std::min(a.width(), x1); ++x) {
                const Color32 p = a.GetPixel32(x, y), q = b.GetPixel32(x, y);
                // The three channel differences are added and alpha is ignored. Differences of 10,
                // 8 and 6 make 24 and do not count; one step more does, which keeps faint shading
                // changes out of the tally.
                if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 24) ++n;
            }
        return n;
    }
};

TEST_F(EnemyWeaponsWindowTest, AServitorsKnucklesAreDrawnInItsHandAndAHeroStartingTheHuntTintsTheBoard) {
    auto backend = testing_support::OpenWindow(kWeaponsWidth, kWeaponsHeight);
    ASSERT_TRUE(backend);
    World world(std::move(backend));

    SceneObject* eye = SceneObject::Create("Main Camera");
    eye->tag = "MainCamera";
    eye->transform().SetPosition({0, 1.0f, 2.6f});
    eye->transform().SetRotation(Quat::LookRotation({0, -0.15f, -1}));
    auto* camera = eye->AddComponent<Camera>();
    camera->backgroundColor = Color{0, 0, 0, 1};
    auto* mask = SceneObject::Create("FlashFXMask", eye)->AddComponent<Camera>();
    mask->depth = -10;
    mask->backgroundColor = Color{0, 0, 0, 1};
    mask->SetEnabled(false);
    auto* tint = eye->AddComponent<game::FlashFXControlHI>();
    tint->fxCamera = mask;
    // The effect starts switched off so that the first captures are untinted. The test never
    // enables it itself, so a red board later can't be the test's own doing.
    tint->SetEnabled(false);
    game::FlashFXControl::SetStaticReference(tint);
    SceneObject* sun = SceneObject::Create("Sun");
    sun->AddComponent<Light>();
    sun->transform().SetRotation(Quat::Euler(40, 150, 0));

    // The servitor, turned so that its right hand shows beside its body.
    game::EnemyStateControl* servitor = Enemy("Prefabs/EnemyControl/EnemyJusticeServitorControl");
    ASSERT_TRUE(servitor && servitor->characterModelRef && servitor->weapon);
    auto* body = static_cast<game::Character*>(servitor->characterModelRef.get());
    body->transform().SetRotation(Quat::Euler(0, 40, 0));
    game::WeaponRender* knuckles = servitor->weapon->weaponRender.get();
    // A dynamic_cast of null gives null, so this one check covers a missing render as well as one
    // of another kind, before the pointer is used below.
    ASSERT_TRUE(dynamic_cast<game::WeaponRenderFists*>(knuckles)) << "the servitor's knuckles are made";
    SceneObject* hand = body->WeaponAttachmentPoint();
    ASSERT_TRUE(hand);
    EXPECT_TRUE(knuckles->transform().IsChildOf(&hand->transform())) << "they hang in its hand";
    world.Run(4);
    auto armed = ScreenCapture::CaptureScreenshotAsTexture();
    // Only the knuckles are switched off between the two captures, and just two frames pass, so
    // little else has time to change.
    knuckles->gameObject()->SetActive(false);
    world.Run(2);
    auto bare = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(armed && bare);
    if (const char* keep = std::getenv("VQZ_KEEP_SCREENSHOT")) armed->WritePNG(std::string(keep) + "-knuckles.png");
    const Vec3 at = camera->WorldToScreenPoint(hand->transform().position());
    // The row is counted from the other end of the picture: with a height of 240, a screen y of
    // 100 becomes row 139.
    const int hx = static_cast<int>(at.x), hy = kWeaponsHeight - 1 - static_cast<int>(at.y);
    EXPECT_GT(DifferingPixels(*armed, *bare, hx - 14, hy - 14, hx + 14, hy + 14), 12)
        << "the knuckles show around the hand at " << hx << "," << hy;
    // This bounds the change over the whole picture by the change near the hand: if 40 pixels
    // differ in the 28 x 28 box, fewer than 120 may differ in all.
    EXPECT_LT(DifferingPixels(*armed, *bare, 0, 0, kWeaponsWidth, kWeaponsHeight),
              DifferingPixels(*armed, *bare, hx - 14, hy - 14, hx + 14, hy + 14) * 3)
        << "and nowhere far from it";
    // The control and its avatar are destroyed separately so that neither stands in the later
    // captures. The pointers to them and to the knuckles must not be used from here on.
    Destroy(servitor->gameObject());
    Destroy(body->gameObject());

    // A grey board behind an advanced zozezi; a hero's blow starts its hunt.
    SceneObject* board = SceneObject::Create("Board");
    board->layer = Layers::NameToLayer("Tile");
    board->transform().SetPosition({0, 0.6f, -3});
    board->transform().SetRotation(Quat::Euler(0, 180, 0));  // the quad faces the camera
    board->transform().SetLocalScale({8, 6, 1});
    board->AddComponent<MeshFilter>()->sharedMesh = Mesh::Primitive(PrimitiveType::Quad);
    auto* boardRenderer = board->AddComponent<MeshRenderer>();
    // Unlit keeps the sun out of the board's colour: 0.5 of 255 is about 128, the value checked in
    // the calm capture.
    boardRenderer->SetMaterial(std::make_shared<Material>(ShaderKind::Unlit));
    boardRenderer->material()->SetColor(Color{0.5f, 0.5f, 0.5f, 1});
    game::EnemyStateControl* hunterLogic = Enemy("Prefabs/EnemyControl/EnemyZozeziAdvControlRanged");
    ASSERT_TRUE(hunterLogic);
    auto* hunter = dynamic_cast<game::ZozeziRanged*>(hunterLogic->characterModelRef.get());
    ASSERT_TRUE(hunter);
    SceneObject* heroObject = SceneObject::Create("Hero");
    auto* hero = heroObject->AddComponent<game::PlayerStateControl>();
    auto* heroBody = SceneObject::Create("HeroModel", heroObject)->AddComponent<game::Player>();
    // The hero is wired by hand in both directions: Init gives the body its control, and
    // characterModelRef gives the control its body.
    heroBody->Init(hero);
    hero->characterModelRef = heroBody;
    hero->currHealth = hero->maxHealth = 10;
    heroBody->transform().SetPosition({5, 0, 0});
    world.Run(2);
    auto calm = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(calm);
    const int bx = 60, by = 120;  // the board beside the zozezi
    EXPECT_NEAR(calm->GetPixel32(bx, by).r, 128, 8);

    // The attack routine gets two frames to start before the health drops, so the loss comes while
    // the blow is under way.
    heroBody->StartRoutine(heroBody->AttackExecuted(hunter));
    world.Run(2);
    hunterLogic->currHealth -= 3;  // the blow lands
    world.Run(16);
    auto hunting = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(hunting);
    if (const char* keep = std::getenv("VQZ_KEEP_SCREENSHOT")) hunting->WritePNG(std::string(keep) + "-hunt.png");
    const Color32 tinted = hunting->GetPixel32(bx, by);
    EXPECT_GT(tinted.r, tinted.b + 30) << "the board takes the hunt's red tint";
    // Multiplying by red lowers green, while adding red would leave it alone. From a calm 128,
    // green must fall below 98.
    EXPECT_LT(tinted.g, calm->GetPixel32(bx, by).g - 30) << "multiplied, not added";

    world.Run(64 * 4);
    auto after = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(after);
    EXPECT_NEAR(after->GetPixel32(bx, by).r, calm->GetPixel32(bx, by).r, 8) << "the tint is handed back";
    // Blue is checked too, since a red tint may hardly change the red channel, and red alone could
    // match with the tint still on.
    EXPECT_NEAR(after->GetPixel32(bx, by).b, calm->GetPixel32(bx, by).b, 8);
}

}  // namespace
