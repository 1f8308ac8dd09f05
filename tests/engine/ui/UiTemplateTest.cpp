// UI objects from template files: fields load through reflection and UI bindings call registered
// operations by name.
#include <gtest/gtest.h>

#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTestKit.h"

using namespace engine;

// A screen component of the kind the game binds buttons to.
class UiBindingTarget : public Component {
public:
    int closed = 0;
    int added = 0;
    // Keeps each reported value in call order, so a missing, repeated or swapped notification from
    // the toggle shows up when the vector is compared.
    std::vector<bool> switched;
    // Starts below the slider's range, so a slider that never reports cannot be mistaken for one
    // that reported zero.
    float volume = -1;
    void Close() { ++closed; }
    void Add(int n) { added += n; }
    void Switch(bool on) { switched.push_back(on); }
    void Volume(float v) { volume = v; }
};
// The strings here are what a template's "operation" field is matched against, so renaming one
// means changing the JSON in this file as well. The four methods cover a call without an argument
// and calls taking an int, a bool and a float.
VQZ_COMPONENT(UiBindingTarget, engine::Component) {
    r.Operation("Close", &UiBindingTarget::Close);
    r.Operation("Add", &UiBindingTarget::Add);
    r.Operation("Switch", &UiBindingTarget::Switch);
    r.Operation("Volume", &UiBindingTarget::Volume);
}

namespace {

using UiTemplates = ui_test::UiFixture;

// The three controls are anchored to the lower-left corner in units of the 400 x 300 reference. On
// the 800 x 600 test screen these double: Close covers x 20 to 120, Music 200 to 240 and Volume
// 400 to 600, all at y 20 to 60. The tap positions in the test are taken from these numbers, so
// moving a control means moving its tap. "#UiBindingTarget" refers to the component on the panel's
// root.
const char* kPanel = R"({
  "name": "Panel",
  "components": [ {"type": "RectTransform"}, {"type": "Canvas"},
                  {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [400, 300]}},
                  {"type": "UiBindingTarget"} ],
  "children": [
    { "name": "Close", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                              "anchoredPosition": [10, 10], "sizeDelta": [50, 20]}},
        {"type": "Image", "fields": {"color": [1, 0, 0, 1], "type": "Sliced"}},
        {"type": "Button", "fields": {"onClick": [
            {"target": {"ref": "#UiBindingTarget"}, "operation": "Close"},
            {"target": {"ref": "#UiBindingTarget"}, "operation": "Add", "argument": 5}]}} ],
      "children": [ { "name": "Label", "components": [
          {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
          {"type": "Text", "fields": {"text": "<b>Close</b>", "fontSize": 12, "alignment": "MiddleCenter"}} ] } ] },
    { "name": "Music", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                              "anchoredPosition": [100, 10], "sizeDelta": [20, 20]}},
        {"type": "Image"},
        {"type": "Toggle", "fields": {"isOn": false, "onValueChanged": [
            {"target": {"ref": "#UiBindingTarget"}, "operation": "Switch"}]}} ] },
    { "name": "Volume", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                              "anchoredPosition": [200, 10], "sizeDelta": [100, 20]}},
        {"type": "Image"},
        {"type": "Slider", "fields": {"maxValue": 10, "onValueChanged": [
            {"target": {"ref": "#UiBindingTarget"}, "operation": "Volume"}]}} ] }
  ] })";

// Goes the whole way from JSON to template, instance, layout, pointer tap and operation call. The
// results are read from the target component, so a break at any of these stages fails the test.
TEST_F(UiTemplates, ControlsLoadFromTemplatesAndTheirBindingsCallOperations) {
    LogCapture log;
    auto tpl = TemplateLoader::Build(Json::parse(kPanel), "Prefabs/Test/UiPanel");
    ASSERT_TRUE(tpl);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    SceneObject* panel = Instantiate(tpl.get());
    auto* target = panel->GetComponent<UiBindingTarget>();
    // Brings the canvas up to date at once, because no frame has been stepped since the panel was
    // created and the scale is read next.
    Canvas::ForceUpdateCanvases();
    // 800 x 600 against a 400 x 300 reference: everything at twice the size.
    EXPECT_FLOAT_EQ(panel->GetComponent<Canvas>()->scaleFactor(), 2);
    EXPECT_EQ(panel->FindChild("Close/Label")->GetComponent<Text>()->alignment(), TextAnchor::MiddleCenter);

    // Lands inside Close (20 to 120 by 20 to 60). The label is stretched over the whole button, so
    // this also shows that the text does not keep the tap from its parent.
    events->Tap({30, 30});
    EXPECT_EQ(target->closed, 1);
    // One tap runs both entries of the onClick list, and the 5 comes from the binding's "argument"
    // field.
    EXPECT_EQ(target->added, 5);
    events->Tap({210, 30});
    events->Tap({210, 30});
    // The toggle loads with isOn false, so the first tap reports true and the second false.
    EXPECT_EQ(target->switched, (std::vector<bool>{true, false}));
    // The slider starts at 200 * 2 = 400 and is 100 * 2 = 200 pixels wide, so x = 500 is its
    // middle and gives half of maxValue 10, which is 5.
    events->Tap({400 + 100, 30});  // half way along the slider
    EXPECT_FLOAT_EQ(target->volume, 5);

    // A copy's bindings point into the copy.
    SceneObject* second = Instantiate(tpl.get());
    events->Tap({30, 30});  // the second panel is drawn on top
    EXPECT_EQ(second->GetComponent<UiBindingTarget>()->closed, 1);
    // Still 1 from the first tap: the second panel took this one, and its binding did not call
    // back into the first panel.
    EXPECT_EQ(target->closed, 1);
}

// Five bindings sit on one button: an unknown target, an unknown operation, no operation at all,
// an argument of the wrong kind, and a correct one. None of them may stop the template from
// loading or the later entries from running.
TEST_F(UiTemplates, BrokenBindingsAreReportedAndSkipped) {
    LogCapture log;
    auto tpl = TemplateLoader::Build(Json::parse(R"({
      "name": "Bad", "components": [ {"type": "RectTransform"}, {"type": "Canvas"}, {"type": "UiBindingTarget"},
        {"type": "Image"},
        {"type": "Button", "fields": {"onClick": [
            {"target": {"ref": "Nowhere#UiBindingTarget"}, "operation": "Close"},
            {"target": {"ref": "#UiBindingTarget"}, "operation": "NoSuchThing"},
            {"target": {"ref": "#UiBindingTarget"}},
            {"target": {"ref": "#UiBindingTarget"}, "operation": "Close", "argument": [1]},
            {"target": {"ref": "#UiBindingTarget"}, "operation": "Close"} ]}} ] })"),
                                     "Prefabs/Test/BadBindings");
    ASSERT_TRUE(tpl);
    // These two messages are looked for before anything is instantiated, so they must come from
    // building the template. The unknown operation and the absent target are looked for after the
    // press.
    EXPECT_TRUE(log.ContainsSubstring("Nowhere#UiBindingTarget"));
    EXPECT_TRUE(log.ContainsSubstring("binding names no operation"));
    SceneObject* o = Instantiate(tpl.get());
    // Presses the button directly, so the outcome depends on the bindings alone and not on layout
    // or pointer position.
    o->GetComponent<Button>()->Press();
    EXPECT_TRUE(log.ContainsSubstring("has no operation 'NoSuchThing'"));
    // This is the "Nowhere" binding again: its reference was reported at load time, and the call
    // without a target is reported as well.
    EXPECT_TRUE(log.ContainsSubstring("UI binding to 'Close' has no target"));
    // The good bindings still ran: the last, and the one whose bad argument was dropped.
    EXPECT_EQ(o->GetComponent<UiBindingTarget>()->closed, 2);
}

}  // namespace
