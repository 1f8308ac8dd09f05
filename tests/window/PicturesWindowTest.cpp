// The screens that show the game's drawn pictures, in a real window under a private Xvfb, each compared with
// a reviewed reference image (tests/data/References/): the party screen's faces, a conversation with two
// portraits, the loadout's power icons, the title's backdrop and chapter 1's map. A missing or broken
// picture (the checkered stand-in, a flat square) changes a shot well beyond the small tolerance the
// software rasteriser needs. The shots are kept under the test's folder ("picture-shots/"); with
// VQZ_UPDATE_REFERENCES set they become the new references, to be looked at before they are committed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "campaign/MapMasterControl.h"
#include "campaign/hub/UITransitionCharacterSwitcher.h"
#include "campaign/hub/UITransitionMapSelectParty.h"
#include "dialogue/DialogueController2.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/World.h"
#include "engine/render/ScreenCapture.h"
#include "level/LevelControl.h"
#include "level/SessionSettings.h"
#include "save/SaveControl.h"
#include "shops/powers/UISelectPowers.h"
#include "support/TestDataDir.h"
#include "window/ShopWindowTest.h"

using namespace engine;

namespace {

constexpr int kFps = 64;
constexpr int kScale = 4;  // shots are compared at a quarter of the window's size

// The shot reduced by averaging each kScale x kScale block: the rasteriser's edge noise averages out.
std::shared_ptr<Texture> Reduced(const Texture& shot) {
    auto out = std::make_shared<Texture>(shot.width() / kScale, shot.height() / kScale);
    for (int y = 0; y < out->height(); ++y)
        for (int x = 0; x < out->width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (int dy = 0; dy < kScale; ++dy)
                for (int dx = 0; dx < kScale; ++dx) {
                    Color32 c = shot.GetPixel32(x * kScale + dx, y * kScale + dy);
                    r += c.r, g += c.g, b += c.b;
                }
            const int n = kScale * kScale;
            out->SetPixel32(x, y, Color32(uint8_t(r / n), uint8_t(g / n), uint8_t(b / n), 255));
        }
    return out;
}

class PicturesWindowTest : public testing_support::ShopWindowTest {
protected:
    // Takes the shot, keeps it, and compares it with its reference: nearly every reduced pixel must be
    // within a few steps of the reference's.
    void Compare(const std::string& name) {
        SCOPED_TRACE(name);
        auto shot = ScreenCapture::CaptureScreenshotAsTexture();
        ASSERT_TRUE(shot);
        const std::filesystem::path kept = std::filesystem::current_path() / "picture-shots";
        std::error_code ec;
        std::filesystem::create_directories(kept, ec);
        shot->WritePNG(kept / (name + ".png"));
        auto reduced = Reduced(*shot);
        const std::filesystem::path reference =
            std::filesystem::path(VQZ_TEST_DATA_DIR) / "References" / (name + ".png");
        if (std::getenv("VQZ_UPDATE_REFERENCES")) {
            reduced->WritePNG(reference);
            return;
        }
        auto want = Texture::LoadFile(reference);
        ASSERT_TRUE(want) << reference << " is missing: run with VQZ_UPDATE_REFERENCES=1 and review it";
        ASSERT_EQ(want->width(), reduced->width());
        ASSERT_EQ(want->height(), reduced->height());
        int off = 0;
        for (int y = 0; y < want->height(); ++y)
            for (int x = 0; x < want->width(); ++x) {
                Color32 a = want->GetPixel32(x, y), b = reduced->GetPixel32(x, y);
                if (std::abs(a.r - b.r) > 20 || std::abs(a.g - b.g) > 20 || std::abs(a.b - b.b) > 20) ++off;
            }
        const int area = want->width() * want->height();
        EXPECT_LT(off, area / 50) << off << " of " << area
                                  << " points differ from the reference (shot kept in "
                                  << (kept / (name + ".png")).string() << ")";
    }
};

TEST_F(PicturesWindowTest, TheTeamAConversationTheLoadoutTheTitleAndAChapterMapLookAsReviewed) {
    auto backend = testing_support::OpenWindow();
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    game::SaveControl* save = AddShopScene(world);
    ASSERT_TRUE(save);

    // The team screen of a mission open to all four heroes: their faces to pick three from.
    auto* party = Make<game::UITransitionMapSelectParty>("Prefabs/UI/MapSelectParty");
    TemplateBuilder b("PicturesYard");
    auto* level = b.root()->AddComponent<game::LevelControl>();
    level->levelNameKey = "Level0";
    level->allowedCharacters = {game::PlayerType::Rose, game::PlayerType::Wolf, game::PlayerType::Doc,
                                game::PlayerType::Seven};
    level->partyMaxSize = 3;
    level->canChangeCharacters = true;
    b.Register("Prefabs/LevelData/Test/PicturesYard");
    ASSERT_TRUE(party);
    world.Run(2);
    party->EvaluateAndActivate(level, nullptr);
    ASSERT_TRUE(RunUntil(
        world, [&] { return party->currentState() == game::UITransition::State::On; }, 200));
    world.Run(kFps / 2);
    Compare("team");
    Destroy(party->gameObject());

    // A conversation: Rose on the left panel, Wolf answering on the right.
    SceneObject* talk = Instantiate(TemplateLoader::Load("Prefabs/UIObjects/UIDialogue"));
    world.Run(2);
    auto* player = talk->GetComponent<game::DialogueController2>();
    ASSERT_TRUE(player);
    player->LoadDialogue("Comic/Ch1/0.00.A", nullptr);
    world.Run(kFps);
    player->SkipPassage();
    world.Run(kFps * 2);
    Compare("conversation");
    Destroy(talk);
    world.Run(2);

    // Rose's loadout: the powers she owns, each with its icon.
    auto* switcher = Make<game::UITransitionCharacterSwitcher>("Prefabs/UI/CharacterSwitcher");
    auto* loadout = Make<game::UISelectPowers>("Prefabs/UI/PowerLoadout");
    ASSERT_TRUE(switcher && loadout);
    world.Run(2);
    switcher->Activate(game::PlayerType::Rose,
                       game::UITransitionCharacterSwitcher::CharacterBackground::General);
    loadout->Activate(game::SpecialType::Melee);
    world.Run(kFps);
    Compare("loadout");

    // The title, as a player meets it after the splash.
    ASSERT_TRUE(world.LoadScene("Start"));
    world.Run(kFps * 3);
    Compare("title");

    // Chapter 1's map on the first visit, once its opening word is skipped: the drawn map with the first
    // lesson's sign.
    game::SessionSettings* settings = game::SessionSettings::instance();
    ASSERT_TRUE(settings);
    game::SaveControl::instance()->SetHasShownMapIntroPages(game::Chapter::Chapter1, true, false);
    settings->currentChapter = game::Chapter::Chapter1;
    ASSERT_TRUE(world.LoadScene("Map"));
    ASSERT_TRUE(RunUntil(
        world,
        [&] {
            auto* map = game::MapMasterControl::instance();
            return map && map->chapterSequence && map->currChapter == game::Chapter::Chapter1;
        },
        kFps * 5));
    world.Run(kFps * 2);
    if (auto* talk = game::DialogueController2::instance()) talk->Skip();
    world.Run(kFps * 3);
    Compare("chapter1-map");
}

}  // namespace
