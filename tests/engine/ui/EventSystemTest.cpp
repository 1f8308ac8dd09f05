// Pointer events: the top-most raycast target takes the pointer, canvas groups and masks decide what can be
// hit, handlers bubble to parents, enter and exit follow the pointer, drags pass a threshold.
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasElement.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestKit.h"

using namespace engine;

// Records every pointer event it receives, with its own object's name.
class UiPointerSpy : public Component,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public ScrollHandler {
public:
    static inline std::vector<std::string> log;
    void Note(const char* what) { log.push_back(std::string(what) + " " + gameObject()->name); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begindrag"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("enddrag"); }
    void OnScroll(PointerEventData&) override { Note("scroll"); }
};
VQZ_COMPONENT(UiPointerSpy, engine::Component) {}

// Counts the canvas passes that reach its tree.
class UiPassCounter : public Component, public CanvasElement {
public:
    int passes = 0;
    void OnCanvasUpdate(CanvasUpdateStage) override { ++passes; }
    bool UpdatesAfterLayout() const override { return false; }
};
VQZ_COMPONENT(UiPassCounter, engine::Component) {}

namespace {

class UiEventSystem : public ui_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        UiPointerSpy::log.clear();
        canvas = MakeCanvas();
        // A back panel over the whole screen with a button in its middle, and a front panel over the left
        // half with its own button overlapping the back one.
        back = MakeRect(canvas->gameObject(), "Back", {0, 0}, {1, 1}, {}, {}, {0.5f, 0.5f})->gameObject();
        back->AddComponent<Image>();
        backButton = MakeButton(back, "BackButton", {300, 250, 200, 100}, &backClicks);
        front =
            MakeRect(canvas->gameObject(), "Front", {0, 0}, {0.5f, 1}, {}, {}, {0.5f, 0.5f})->gameObject();
        front->AddComponent<Image>();
        frontButton = MakeButton(front, "FrontButton", {250, 250, 120, 100}, &frontClicks);
    }

    Canvas* canvas = nullptr;
    SceneObject *back = nullptr, *front = nullptr;
    Button *backButton = nullptr, *frontButton = nullptr;
    int backClicks = 0, frontClicks = 0;
};

TEST_F(UiEventSystem, TapsHitTheTopMostButtonThroughOverlappingPanels) {
    struct Tap {
        Vec2 at;
        int front, back;
    };
    // Overlap (front wins), back-only part of the back button, front panel away from its button (the panel
    // image takes the tap), and the bare back panel.
    const Tap taps[] = {{{350, 300}, 1, 0}, {{450, 300}, 0, 1}, {{100, 100}, 0, 0}, {{700, 500}, 0, 0}};
    for (const Tap& t : taps) {
        frontClicks = backClicks = 0;
        events->Tap(t.at);
        EXPECT_EQ(frontClicks, t.front) << t.at.x << "," << t.at.y;
        EXPECT_EQ(backClicks, t.back) << t.at.x << "," << t.at.y;
    }
}

TEST_F(UiEventSystem, GroupsThatDoNotBlockRaycastsLetTapsThrough) {
    auto* group = front->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    events->Tap({350, 300});
    EXPECT_EQ(frontClicks, 0);
    EXPECT_EQ(backClicks, 1);

    // A nested group cannot block again under a group that lets pointers through, unless it ignores its
    // parents.
    auto* inner = frontButton->gameObject()->AddComponent<CanvasGroup>();
    events->Tap({350, 300});
    EXPECT_EQ(backClicks, 2);
    inner->ignoreParentGroups = true;
    events->Tap({350, 300});
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 2);
}

TEST_F(UiEventSystem, NonTargetsInactiveAndUninteractableControlsTakeNoClick) {
    // The front button's image stops being a target: the front panel behind it takes the tap.
    frontButton->GetComponent<Image>()->SetRaycastTarget(false);
    front->GetComponent<Image>()->SetRaycastTarget(false);
    events->Tap({350, 300});
    EXPECT_EQ(backClicks, 1);

    frontButton->GetComponent<Image>()->SetRaycastTarget(true);
    frontButton->interactable = false;
    events->Tap({350, 300});
    EXPECT_EQ(frontClicks, 0);
    EXPECT_EQ(backClicks, 1);

    frontButton->interactable = true;
    front->AddComponent<CanvasGroup>()->interactable = false;
    events->Tap({350, 300});
    EXPECT_EQ(frontClicks, 0);

    front->SetActive(false);
    events->Tap({350, 300});
    EXPECT_EQ(backClicks, 2);
}

TEST_F(UiEventSystem, ClicksOnALabelBubbleToTheButton) {
    auto* label = MakeRect(frontButton->gameObject(), "Label", {0, 0}, {1, 1}, {}, {}, {0.5f, 0.5f});
    label->gameObject()->AddComponent<Text>()->SetText("Go");
    events->Tap({300, 300});
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(events->hoveredObject(), label->gameObject());
}

TEST_F(UiEventSystem, EnterExitDownUpAndClickReachHandlersAndTheirParents) {
    front->AddComponent<UiPointerSpy>();
    frontButton->gameObject()->AddComponent<UiPointerSpy>();
    events->InjectPointerMove({300, 300});  // over the front button (inside the front panel)
    events->InjectPointerMove({100, 100});  // the front panel only
    events->InjectPointerMove({700, 300});  // out of both
    EXPECT_EQ(UiPointerSpy::log, (std::vector<std::string>{"enter FrontButton", "enter Front",
                                                           "exit FrontButton", "exit Front"}));
    UiPointerSpy::log.clear();
    // The panel has handlers of its own; the button's take the press because it is the nearer one.
    events->Tap({100, 100});
    EXPECT_EQ(UiPointerSpy::log,
              (std::vector<std::string>{"enter Front", "down Front", "up Front", "click Front"}));
    UiPointerSpy::log.clear();
    // Pressed on one object and released on another: no click.
    events->InjectPointerDown({300, 300});
    events->InjectPointerUp({100, 100});
    EXPECT_EQ(UiPointerSpy::log, (std::vector<std::string>{"enter FrontButton", "down FrontButton",
                                                           "exit FrontButton", "up FrontButton"}));
}

TEST_F(UiEventSystem, TouchesEnterOnPressAndLeaveOnRelease) {
    frontButton->gameObject()->AddComponent<UiPointerSpy>();
    events->Tap({300, 300}, 0);
    EXPECT_EQ(UiPointerSpy::log,
              (std::vector<std::string>{"enter FrontButton", "down FrontButton", "up FrontButton",
                                        "click FrontButton", "exit FrontButton"}));
    EXPECT_EQ(frontClicks, 1);
}

TEST_F(UiEventSystem, DragsStartPastTheThreshold) {
    frontButton->gameObject()->AddComponent<UiPointerSpy>();
    events->InjectPointerDown({300, 300});
    events->InjectPointerMove({304, 300});
    EXPECT_EQ(UiPointerSpy::log.back(), "down FrontButton");
    events->InjectPointerMove({330, 300});
    events->InjectPointerMove({340, 300});
    events->InjectPointerUp({340, 300});
    EXPECT_EQ(UiPointerSpy::log,
              (std::vector<std::string>{"enter FrontButton", "down FrontButton", "begindrag FrontButton",
                                        "drag FrontButton", "drag FrontButton", "up FrontButton",
                                        "click FrontButton", "enddrag FrontButton"}));
    // The object that is dragged also took the press, so its click still counts.
    EXPECT_EQ(frontClicks, 1);
    events->InjectScroll({300, 300}, {0, 1});
    EXPECT_EQ(UiPointerSpy::log.back(), "scroll FrontButton");
}

TEST_F(UiEventSystem, MasksClipHitsToTheirRectangle) {
    auto* view = MakeRect(canvas->gameObject(), "View", {0, 0}, {0, 0}, {600, 0}, {200, 100}, {0, 0});
    view->gameObject()->AddComponent<RectMask>();
    int inside = 0, clipped = 0;
    MakeButton(view->gameObject(), "Inside", {10, 10, 50, 50}, &inside);
    MakeButton(view->gameObject(), "Clipped", {10, 150, 50, 50}, &clipped);  // above the mask
    events->Tap({630, 30});
    events->Tap({630, 170});
    EXPECT_EQ(inside, 1);
    EXPECT_EQ(clipped, 0);
}

TEST_F(UiEventSystem, PointerOverUiForTheBoardInput) {
    back->GetComponent<Image>()->SetRaycastTarget(false);
    events->InjectPointerMove({700, 500});
    EXPECT_FALSE(events->IsPointerOverUI());
    events->InjectPointerMove({400, 300});
    EXPECT_TRUE(events->IsPointerOverUI());
    EXPECT_TRUE(EventSystem::IsPointerOverAnyUI());
    EXPECT_FALSE(events->IsPointerOverUI(3));  // a finger never seen
}

TEST_F(UiEventSystem, MouseOfTheInputClicksInTheFrameOfTheRelease) {
    events->readDeviceInput = true;
    ScriptedInput::MouseMove({350, 300});
    Step();
    ScriptedInput::MouseDown(0, {350, 300});
    Step();
    EXPECT_EQ(frontClicks, 0);
    ScriptedInput::MouseUp(0, {350, 300});
    Step();
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 0);
}

// A mouse at rest: while nothing the canvases hang on changed, no canvas pass runs again for it, yet whatever
// comes under the pointer or leaves it is entered or left in the frame of the change, as when every frame ran
// the pass.
TEST_F(UiEventSystem, ARestingMouseMeetsEveryChangeUnderItInTheFrameOfTheChange) {
    auto* counter = canvas->gameObject()->AddComponent<UiPassCounter>();
    // A popup at the upper right, hidden at first, with a group of its own.
    RectTransform* popupRect =
        MakeRect(canvas->gameObject(), "Popup", {1, 1}, {1, 1}, {-100, -100}, {100, 100});
    SceneObject* popup = popupRect->gameObject();
    popup->AddComponent<Image>();
    popup->AddComponent<UiPointerSpy>();
    auto* group = popup->AddComponent<CanvasGroup>();
    popup->SetActive(false);
    events->readDeviceInput = true;
    ScriptedInput::MouseMove({700, 500});
    Step();
    struct Case {
        const char* change;
        std::function<void()> make;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"nothing", [] {}, {}},
        {"the popup shown", [&] { popup->SetActive(true); }, {"enter Popup"}},
        {"its group lets pointers through", [&] { group->blocksRaycasts = false; }, {"exit Popup"}},
        {"its group blocks again", [&] { group->blocksRaycasts = true; }, {"enter Popup"}},
        {"moved away by its rectangle",
         [&] {
             popupRect->SetAnchoredPosition({-300, -100});
         },
         {"exit Popup"}},
        {"moved back",
         [&] {
             popupRect->SetAnchoredPosition({-100, -100});
         },
         {"enter Popup"}},
        {"a wider screen takes it away", [] { Screen::SetResolution(1000, 600, false); }, {"exit Popup"}},
        {"the screen as before", [] { Screen::SetResolution(800, 600, false); }, {"enter Popup"}},
        {"its image switched off", [&] { popup->GetComponent<Image>()->SetEnabled(false); }, {"exit Popup"}},
        {"and on", [&] { popup->GetComponent<Image>()->SetEnabled(true); }, {"enter Popup"}},
    };
    for (const Case& c : cases) {
        c.make();
        UiPointerSpy::log.clear();
        Step();
        EXPECT_EQ(UiPointerSpy::log, c.events) << c.change;
    }
    const int passes = counter->passes;
    Step(3);
    EXPECT_EQ(counter->passes, passes) << "a resting pointer over unchanged canvases runs no canvas pass";
    ScriptedInput::MouseMove({710, 500});
    Step();
    EXPECT_EQ(counter->passes, passes + 1) << "a moved pointer brings the canvases up to date";
}

// A canvas placed in front of a camera follows the camera in the pass; a resting mouse over it must find it
// placed anew after the camera moved or changed its lens, and so stays over the same panel.
TEST_F(UiEventSystem, ARestingMouseStaysOverACameraCanvasWhoseCameraMoves) {
    canvas->gameObject()->SetActive(false);
    SceneObject* camObject = SceneObject::Create("Camera");
    auto* cam = camObject->AddComponent<Camera>();
    Canvas* placed = MakeCanvas("Placed");
    placed->renderMode = RenderMode::ScreenSpaceCamera;
    placed->worldCamera = cam;
    placed->planeDistance = 10;
    RectTransform* panel = MakeRect(placed->gameObject(), "Panel", {0.4f, 0.4f}, {0.6f, 0.6f}, {}, {});
    panel->gameObject()->AddComponent<Image>();
    panel->gameObject()->AddComponent<UiPointerSpy>();
    events->readDeviceInput = true;
    ScriptedInput::MouseMove({400, 300});
    Step();
    ASSERT_EQ(events->hoveredObject(), panel->gameObject());
    UiPointerSpy::log.clear();
    camObject->transform().SetLocalPosition({50, 0, 0});
    Step();
    camObject->transform().SetLocalPosition({50, 20, -5});
    Step();
    cam->fieldOfView = 30;
    Step();
    EXPECT_EQ(UiPointerSpy::log, std::vector<std::string>{});
    EXPECT_EQ(events->hoveredObject(), panel->gameObject());
}

}  // namespace
