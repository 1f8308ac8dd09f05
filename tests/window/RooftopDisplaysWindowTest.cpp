// The range area and the path pieces on the relay rooftop, drawn in a real window under a private Xvfb: the
// hero's range area tints the roof around her blue, a pinned one red, the tile-mesh variant tints the tiles
// it covers; the pieces of a path lie pale on its tiles and turn red when the path ends on the raider.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/CharacterVision.h"
#include "characters/CharacterVisionDynamic.h"
#include "characters/EnemyStateControl.h"
#include "characters/PlayerPathControl.h"
#include "characters/PlayerStateControl.h"
#include "engine/content/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenCapture.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "support/LevelLaunch.h"
#include "support/PlayerWaits.h"
#include "window/GameTextsWindowTest.h"
#include "window/WindowTest.h"

using namespace engine;
using game::FieldElement;
using game::PlayerStateControl;
using testing_support::CountPixels;

namespace {

Vec2 ScreenPointOf(const Vec3& world) {
    Vec3 s = Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
}

Vec2 ScreenPointOf(FieldElement* tile) {
    return ScreenPointOf(tile->transform().position());
}

// The mean colour of a small box around a screen point.
Color Mean(const Texture& t, Vec2 at, int half = 4) {
    Color sum{0, 0, 0, 0};
    int n = 0;
    for (int y = int(at.y) - half; y <= int(at.y) + half; ++y)
        for (int x = int(at.x) - half; x <= int(at.x) + half; ++x) {
            if (x < 0 || y < 0 || x >= t.width() || y >= t.height()) continue;
            const Color32 c = t.GetPixel32(x, y);
            sum = {sum.r + c.r / 255.0f, sum.g + c.g / 255.0f, sum.b + c.b / 255.0f, 0};
            ++n;
        }
    return n ? Color{sum.r / n, sum.g / n, sum.b / n, 1} : sum;
}

class RooftopDisplaysWindowTest : public testing_support::GameTextsWindowTest {
protected:
    // The first hero waiting for input on the rooftop.
    static PlayerStateControl* HeroWaits() { return testing_support::PlayerWaiting(); }
    static FieldElement* Tile(int col, int row) { return game::GameField::instance()->GetElement(col, row); }
    static void Save(const Texture& t, const char* name) {
        if (const char* dir = std::getenv("VQZ_CARD_SCREENSHOTS")) t.WritePNG(std::string(dir) + "/" + name);
    }
};

}  // namespace

TEST_F(RooftopDisplaysWindowTest, RangeAreasAndPathPiecesAreDrawnOnTheRoof) {
    auto backend = testing_support::OpenWindow();
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    ASSERT_TRUE(testing_support::PlayLevel("Prefabs/LevelData/Rooftop01"));
    ASSERT_TRUE(RunUntil(
        world, [] { return HeroWaits() != nullptr; }, 64 * 60))
        << "no hero waited";
    world.Run(8);
    PlayerStateControl* hero = HeroWaits();
    ASSERT_TRUE(hero);
    FieldElement* own = hero->characterFieldElement.get();
    const int col = own->FieldElementCol(), row = own->FieldElementRow();
    // Floor tiles two steps up from the hero, inside a reach of 2.5; and one far outside it.
    FieldElement* inside = Tile(col, row + 2);
    const int inward = col < 5 ? 1 : -1;
    FieldElement* outside = Tile(col + 5 * inward, row + 5);
    ASSERT_TRUE(inside && outside);

    game::CharacterVision* vision = hero->characterVision.get();
    ASSERT_TRUE(vision);
    // A ranged hero's area may already show at the start of the turn: the roof is read without it.
    vision->Deactivate(0.0f, false);
    world.Run(64);
    auto before = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(before);
    vision->SetCustomViewDistance(2.5f);
    vision->Activate();
    world.Run(48);
    auto shown = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shown);
    Save(*shown, "RangeArea.png");
    const Color was = Mean(*before, ScreenPointOf(inside)), now = Mean(*shown, ScreenPointOf(inside));
    EXPECT_GT(now.b - was.b, 0.012f) << "the area tints the roof blue";
    EXPECT_GT(now.b - now.r, was.b - was.r + 0.05f);
    const Color farWas = Mean(*before, ScreenPointOf(outside)), farNow = Mean(*shown, ScreenPointOf(outside));
    EXPECT_NEAR(farNow.b, farWas.b, 0.02f) << "nothing outside the reach";

    // Pinned: the locked colour, red over the roof.
    vision->ForceKeepActive(true);
    world.Run(48);
    auto pinned = ScreenCapture::CaptureScreenshotAsTexture();
    const Color red = Mean(*pinned, ScreenPointOf(inside));
    EXPECT_GT(red.r - red.b, was.r - was.b + 0.05f) << "the pinned area is red";
    vision->ForceKeepActive(false);
    world.Run(64);
    auto gone = ScreenCapture::CaptureScreenshotAsTexture();
    EXPECT_NEAR(Mean(*gone, ScreenPointOf(inside)).b, was.b, 0.03f) << "faded out";

    // The tile-mesh variant: every tile of its square is tinted.
    auto* dynamicObject = SceneObject::Create("DynamicVision", hero->gameObject());
    dynamicObject->AddComponent<MeshFilter>();
    dynamicObject->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Load("Materials/Vision/Area"));
    auto* dynamic = dynamicObject->AddComponent<game::CharacterVisionDynamic>();
    dynamic->meshReference = Mesh::Named("Meshes/VisionTile");
    dynamic->InitForCharacter(hero);
    dynamic->SetCustomViewDistance(2.0f);
    dynamic->Activate();
    world.Run(48);
    auto tiles = ScreenCapture::CaptureScreenshotAsTexture();
    Save(*tiles, "TileMeshArea.png");
    // The pieces are faint inside the square (interior colours) and stronger at its edges.
    const Vec2 tileCentre = ScreenPointOf(inside);
    const Rect tileBox{tileCentre.x - 20, tileCentre.y - 12, 40, 24};
    int bluer = 0, all = 0;
    for (int y = int(tileBox.y) + 1; y < int(tileBox.yMax()); ++y)
        for (int x = int(tileBox.x) + 1; x < int(tileBox.xMax()); ++x, ++all)
            if (tiles->GetPixel32(x, y).b >= before->GetPixel32(x, y).b + 4 &&
                tiles->GetPixel32(x, y).r <= before->GetPixel32(x, y).r)
                ++bluer;
    EXPECT_GT(bluer, all / 3) << "the tile pieces tint the roof";
    dynamic->Deactivate(0.0f);
    world.Run(64);

    // Path pieces: pale on their tiles; red when the path ends on the raider.
    auto* level = game::MasterControl::instance()->currLevelControl.get();
    auto* pieces = level->GetComponentInChildren<game::PlayerPathControl>(true);
    ASSERT_TRUE(pieces);
    auto bare = ScreenCapture::CaptureScreenshotAsTexture();
    pieces->Redraw(
        {own, Tile(col + inward, row), Tile(col + 2 * inward, row), Tile(col + 3 * inward, row + 1)});
    world.Run(2);
    auto path = ScreenCapture::CaptureScreenshotAsTexture();
    Save(*path, "PathPieces.png");
    auto pale = [](Color32 c) { return c.r > 200 && c.g > 210 && c.b > 220; };
    const Vec2 middle = ScreenPointOf(Tile(col + inward, row)->transform().position() + Vec3(0, 0.2f, 0));
    const Rect box{middle.x - 12, middle.y - 12, 24, 24};
    EXPECT_GT(CountPixels(*path, box, pale), CountPixels(*bare, box, pale) + 20) << "the pieces are drawn";

    game::CharacterStateControl* raider = nullptr;
    for (const auto& c : game::MasterControl::instance()->characterTurnList)
        if (dynamic_cast<game::EnemyStateControl*>(c.get())) raider = c.get();
    ASSERT_TRUE(raider && raider->characterFieldElement);
    FieldElement* at = raider->characterFieldElement.get();
    // From an empty floor tile beside the raider onto it.
    FieldElement* from = nullptr;
    for (const auto& next : at->borderElements)
        if (next && !from && next->terrain != FieldElement::TerrainType::Wall &&
            !game::CharacterView::On(next.get()))
            from = next.get();
    ASSERT_TRUE(from);
    pieces->Redraw({from, at});
    world.Run(2);
    auto attack = ScreenCapture::CaptureScreenshotAsTexture();
    Save(*attack, "PathAttack.png");
    auto attackRed = [](Color32 c) { return c.r > 200 && c.g < 90 && c.b < 80; };
    const Vec2 before1 = ScreenPointOf(from->transform().position() + Vec3(0, 0.2f, 0));
    const Rect attackBox{before1.x - 12, before1.y - 12, 24, 24};
    EXPECT_GT(CountPixels(*attack, attackBox, attackRed), 20) << "the attack look";
    pieces->ClearPath();
}
