// Small builders for UI tests: a headless world with a screen size, an event system and rectangles.
#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/WorldFixture.h"

namespace ui_test {

class UiFixture : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::Screen::ResetToDefaults();
        engine::Screen::SetResolution(800, 600, false);
        events = engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        events->readDeviceInput = false;
    }
    void TearDown() override {
        engine::Screen::ResetToDefaults();
        WorldFixture::TearDown();
    }

    engine::Canvas* MakeCanvas(const std::string& name = "Canvas") {
        auto* o = engine::SceneObject::Create(name);
        return o->AddComponent<engine::Canvas>();
    }

public:
    // A rectangle under `parent` with anchors, pivot, anchored position and size.
    static engine::RectTransform* MakeRect(engine::SceneObject* parent, const std::string& name,
                                           engine::Vec2 anchorMin, engine::Vec2 anchorMax,
                                           engine::Vec2 position, engine::Vec2 size,
                                           engine::Vec2 pivot = {0.5f, 0.5f}) {
        auto* o = engine::SceneObject::Create(name, parent);
        auto* rt = o->AddComponent<engine::RectTransform>();
        rt->SetAnchorMin(anchorMin);
        rt->SetAnchorMax(anchorMax);
        rt->SetAnchoredPosition(position);
        rt->SetSizeDelta(size);
        rt->SetPivot(pivot);
        return rt;
    }

protected:
    // A button with an image at a fixed place (lower-left corner anchored), counting its clicks.
    engine::Button* MakeButton(engine::SceneObject* parent, const std::string& name, engine::Rect r,
                               int* clicks) {
        auto* rt = MakeRect(parent, name, {0, 0}, {0, 0}, {r.x, r.y}, {r.width, r.height}, {0, 0});
        rt->gameObject()->AddComponent<engine::Image>();
        auto* b = rt->gameObject()->AddComponent<engine::Button>();
        if (clicks) b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }

public:
    // Screen rectangle of a rectangle on an overlay canvas (world space is screen pixels there).
    static engine::Rect ScreenRect(engine::RectTransform* rt) {
        engine::Canvas::ForceUpdateCanvases();
        engine::Vec3 c[4];
        rt->GetWorldCorners(c);
        return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }

protected:
    engine::EventSystem* events = nullptr;
};

}  // namespace ui_test
