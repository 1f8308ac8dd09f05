// Tests of the floor marker's looks and of the exit's locking and showing.
#include "board/FloorPieceDefault.h"

#include <gtest/gtest.h>

#include "board/ExitPoint.h"
#include "board/triggers/TriggerStandard.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "support/WorldFixture.h"

namespace {

// Puts a renderer and a floor piece on one object and gives the piece three separate materials.
// The first two tests tell looks apart by comparing material pointers, so the three must be
// distinct objects; their colours play no part.
class FloorPieceDefaultTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::SceneObject* o = engine::SceneObject::Create("Floor");
        renderer = o->AddComponent<engine::MeshRenderer>();
        floor = o->AddComponent<game::FloorPieceDefault>();
        floor->floorRenderer = renderer;
        floor->defaultMaterial = std::make_shared<engine::Material>();
        floor->selectedMaterial = std::make_shared<engine::Material>();
        floor->itemOnMeMaterial = std::make_shared<engine::Material>();
    }
    engine::MeshRenderer* renderer = nullptr;
    game::FloorPieceDefault* floor = nullptr;
};

}  // namespace

// Covers all eight combinations of the three flags. An item with a hidden indicator switches the
// renderer off, even when the piece is selected. Otherwise selection wins over the item, and the
// item over the default look. Hiding has no effect without an item.
TEST_F(FloorPieceDefaultTest, LookFollowsItemSelectionAndHiddenIndicator) {
    struct Case {
        bool item, hide, selected;
        bool enabled;
        int material;  // 0 default, 1 selected, 2 item, -1 unchanged
    };
    const Case cases[] = {{true, true, true, false, -1},  {true, true, false, false, -1},
                          {true, false, true, true, 1},   {true, false, false, true, 2},
                          {false, true, true, true, 1},   {false, false, true, true, 1},
                          {false, true, false, false, 0}, {false, false, false, false, 0}};
    for (const Case& c : cases) {
        // A fresh material per case makes "unchanged" visible: if the piece leaves the renderer's
        // material alone, this very pointer is still there afterwards.
        auto marker = std::make_shared<engine::Material>();
        renderer->SetSharedMaterial(marker);
        floor->isSelected = c.selected;
        floor->hasItemOnMe = c.item;
        // The two lines above only store flags. This setter comes last because it makes the piece
        // apply its look from all three.
        floor->SetHideItemOnMeIndicator(c.hide);
        std::shared_ptr<engine::Material> expected[] = {floor->defaultMaterial, floor->selectedMaterial,
                                                        floor->itemOnMeMaterial};
        EXPECT_EQ(renderer->enabled(), c.enabled) << c.item << c.hide << c.selected;
        // The condition keeps -1 from being used as an array index; those rows expect the marker
        // to be still in place.
        EXPECT_EQ(renderer->sharedMaterial(), c.material < 0 ? marker : expected[c.material])
            << c.item << c.hide << c.selected;
    }
}

TEST_F(FloorPieceDefaultTest, LeavingCharacterTurnsTheMarkerOffUnlessSelected) {
    floor->ItemOnMe(true);
    floor->ShowSelected(true);
    EXPECT_EQ(renderer->sharedMaterial(), floor->selectedMaterial);
    // Dropping the selection brings back the item look, so the item flag was kept while the
    // selection covered it. It also leaves the piece unselected for the turn call that follows.
    floor->ShowSelected(false);
    EXPECT_EQ(renderer->sharedMaterial(), floor->itemOnMeMaterial);
    floor->CharacterTurnExecute();
    EXPECT_FALSE(renderer->enabled());
    floor->SetHideItemOnMeIndicator(true);
    floor->ItemOnMe(true);
    EXPECT_FALSE(renderer->enabled());
    // Showing the indicator again switches the renderer on at once, with no new ItemOnMe call: the
    // item reported while it was hidden was remembered.
    floor->SetHideItemOnMeIndicator(false);
    EXPECT_TRUE(renderer->enabled());
}

TEST_F(FloorPieceDefaultTest, ExitLocksUnlocksAndShowsItsEffectOnlyWhenOpen) {
    engine::SceneObject* o = engine::SceneObject::Create("Exit");
    auto* pad = o->AddComponent<engine::MeshRenderer>();
    auto* exit = o->AddComponent<game::ExitPoint>();
    auto* effect = engine::SceneObject::Create("UnlockFX", o)->AddComponent<game::TriggerStandard>();
    exit->floorRenderer = pad;
    exit->unlockEffect = effect;
    exit->lockedMaterial = std::make_shared<engine::Material>();
    exit->lockedMaterial->SetColor(engine::Color::red());
    exit->unlockedMaterial = std::make_shared<engine::Material>();
    exit->unlockedMaterial->SetColor(engine::Color::green());

    Step();  // the start hook hides the exit
    EXPECT_FALSE(pad->enabled());
    exit->Lock();
    EXPECT_TRUE(exit->IsLocked());
    // Colours are compared here, not pointers, because the pad holds a copy of the locked
    // material.
    EXPECT_EQ(pad->sharedMaterial()->color(), engine::Color::red());
    EXPECT_NE(pad->sharedMaterial(), exit->lockedMaterial);  // its own copy
    exit->Show();
    EXPECT_TRUE(pad->enabled());
    EXPECT_FALSE(effect->isActivated);  // a locked exit shows only its floor
    // The exit is already shown, so unlocking must start the effect by itself, without another
    // Show call.
    exit->Unlock("");
    EXPECT_FALSE(exit->IsLocked());
    EXPECT_EQ(pad->sharedMaterial()->color(), engine::Color::green());
    EXPECT_TRUE(effect->isActivated);
    exit->Hide();
    EXPECT_FALSE(pad->enabled());
    // The floor goes off within Hide, but the effect may need some steps to end, so this waits
    // with a limit.
    EXPECT_TRUE(StepUntil([&] { return !effect->isActivated; }, 10));
}

TEST_F(FloorPieceDefaultTest, AMarkerTemplateWithoutARendererIsReportedOnceAndNothingShows) {
    engine::SceneObject* bare = engine::SceneObject::Create("NoRenderer");
    auto* lone = engine::SceneObject::Create("Lone")->AddComponent<game::FloorPieceDefault>();
    lone->markerTemplate = bare;
    engine::LogCapture log;
    lone->ShowSelected(true);
    lone->ItemOnMe(true);
    lone->ShowSelected(false);
    // Three calls that each need a marker give one warning in total, so the failed attempt is
    // remembered and not reported again.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.ContainsSubstring("no marker template with a renderer"));
    EXPECT_FALSE(lone->floorRenderer);
    // No children means that no half-made marker object stays behind under the piece.
    EXPECT_TRUE(lone->gameObject()->children().empty());
}
