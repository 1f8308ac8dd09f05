// CutsceneGroup and CutsceneElement: configuration settings and the panels' moves between keyframes.
#include "dialogue/CutsceneElement.h"

#include <algorithm>

#include "dialogue/CutsceneController.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Keeps the settings of each configuration and moves the panels between their keyframes. OnEnable
// makes sure there is a keyframe for index 0 and sorts them, Init places the panel on the first
// one with its graphics off, and Activate starts a routine that blends from the panel's live state
// to the wanted keyframe. That routine goes on only while the controller's elementIndex matches
// its own, and its active flag is what the controller waits for. A settings lookup takes the first
// match and adds a default entry when there is none.
ConfigSettings CutsceneGroup::GetConfigSettingsAtIndex(int index) {
    for (const ConfigSettings& s : configSettings)
        if (s.index == index) return s;
    ConfigSettings made;
    made.index = index;
    configSettings.push_back(made);
    SortSettingsPerIndex();
    return made;
}

void CutsceneGroup::SortSettingsPerIndex() {
    // A stable sort keeps entries with equal indices in their existing order, so the lookup goes
    // on finding the same one of two duplicates.
    std::stable_sort(configSettings.begin(), configSettings.end(),
                     [](const ConfigSettings& a, const ConfigSettings& b) { return a.index < b.index; });
}

void CutsceneElement::OnEnable() {
    bool hasZero = std::any_of(elementData.begin(), elementData.end(),
                               [](const ElementData& d) { return d.index == 0; });
    // A panel without a keyframe for index 0 gets one from its state as placed, so elementData is
    // never empty afterwards and there is a pose to start from.
    if (!hasZero) elementData.push_back(Capture(0));
    std::stable_sort(elementData.begin(), elementData.end(),
                     [](const ElementData& a, const ElementData& b) { return a.index < b.index; });
}

void CutsceneElement::Init(CutsceneController* controller) {
    animator = GetComponent<engine::Animator>();
    images.clear();
    for (engine::Graphic* g : GetComponentsInChildren<engine::Graphic>()) images.emplace_back(g);
    cutsceneController = controller;
    if (!elementData.empty()) {
        const ElementData& first = elementData.front();
        // Blending a keyframe with itself at 1 simply puts the panel on it. Apply does not touch
        // the mask's active flag, so that is set separately.
        Apply(first, first, 1.0f);
        if (engine::RectTransform* m = elementMaskRect.get())
            m->gameObject()->SetActive(!first.contentDisabled);
    }
    // The panel stays hidden until RunCutscene turns the graphics on.
    SetGraphicsEnabled(false);
}

ElementData CutsceneElement::Capture(int index) const {
    ElementData d;
    d.index = index;
    d.position = transform().localPosition();
    // Rotation is read in world space while position and scale are local. Apply writes each back
    // in the same space, so the two methods must change together.
    d.rotation = transform().rotation();
    d.scale = transform().localScale();
    if (engine::RectTransform* m = elementMaskRect.get()) {
        d.maskPosition = m->transform().localPosition();
        d.maskDeltaSize = m->sizeDelta();
        d.contentDisabled = !m->gameObject()->activeSelf();
    }
    if (engine::RectTransform* c = elementContentRect.get())
        d.contentPosition = c->transform().localPosition();
    if (engine::SceneObject* text = textRoot.get()) d.activateTextBox = text->activeSelf();
    d.alphaValue = canvasAlpha();
    return d;
}

// Blends only what can be interpolated; the text box, the animation and the mask's active flag are
// switched by the callers. Parts that are not set are skipped.
void CutsceneElement::Apply(const ElementData& from, const ElementData& to, float t) {
    transform().SetLocalPosition(engine::Vec3::Lerp(from.position, to.position, t));
    transform().SetRotation(engine::Quat::Lerp(from.rotation, to.rotation, t));
    transform().SetLocalScale(engine::Vec3::Lerp(from.scale, to.scale, t));
    if (engine::RectTransform* m = elementMaskRect.get()) {
        m->transform().SetLocalPosition(engine::Vec3::Lerp(from.maskPosition, to.maskPosition, t));
        m->SetSizeDelta(engine::Vec2::Lerp(from.maskDeltaSize, to.maskDeltaSize, t));
    }
    if (engine::RectTransform* c = elementContentRect.get())
        c->transform().SetLocalPosition(engine::Vec3::Lerp(from.contentPosition, to.contentPosition, t));
    if (engine::CanvasGroup* g = canvasGroup.get())
        g->alpha = engine::Mathf::Lerp(from.alphaValue, to.alphaValue, t);
}

float CutsceneElement::canvasAlpha() const {
    engine::CanvasGroup* g = canvasGroup.get();
    return g ? g->alpha : 1.0f;
}

void CutsceneElement::SetGraphicsEnabled(bool on) {
    for (const auto& image : images)
        if (engine::Graphic* g = image.get()) g->SetEnabled(on);
}

void CutsceneElement::Activate(int targetIndex, ConfigSettings settings) {
    const ElementData* target = nullptr;
    for (const ElementData& d : elementData)
        if (d.index == targetIndex) target = &d;
    if (!target) return;
    // The keyframe is passed by value, so the routine owns a copy and does not depend on
    // elementData staying unchanged while it is suspended.
    StartRoutine(ActivateRoutine(*target, targetIndex, settings), "ActivateRoutine");
}

engine::Routine CutsceneElement::ActivateRoutine(ElementData target, int targetIndex,
                                                 ConfigSettings settings) {
    active = true;
    CutsceneController* controller = cutsceneController.get();
    float seconds = controller ? controller->transitionTimeSeconds : 0.75f;
    // Speed is progress per second: a multiplier of 2 over 0.75 seconds gives about 2.67, so the
    // move takes 0.375 seconds. A multiplier or duration of zero or less gives a huge speed, which
    // finishes on the first frame with any elapsed time.
    float speed = settings.timeMultiplier > 0 && seconds > 0 ? settings.timeMultiplier / seconds : 1e6f;
    float progress = 0.0f;
    // Starting from the live state rather than the previous keyframe avoids a jump when an earlier
    // move stopped halfway.
    ElementData start = Capture(targetIndex);
    // A text box that the target does not want goes before the move, while a wanted one appears
    // only after it, below.
    if (!target.activateTextBox)
        if (engine::SceneObject* text = textRoot.get()) text->SetActive(false);
    if (target.activateAnimation)
        if (engine::Animator* a = animator.get(); a && a->HasState(0, "ElementAnimation"))
            a->Play("ElementAnimation", 0, 0.0f);
    if (engine::RectTransform* m = elementMaskRect.get()) m->gameObject()->SetActive(!target.contentDisabled);
    // When the controller moves to another index, the panel stops where it is and does not snap to
    // this target.
    while (progress < 1.0f && cutsceneController && cutsceneController->elementIndex == targetIndex) {
        progress = std::min(1.0f, progress + static_cast<float>(engine::Time::deltaTime()) * speed);
        Apply(start, target, progress);
        // Leaving before the frame wait lets active clear in the same frame that reaches the final
        // pose.
        if (progress >= 1.0f) break;
        co_await engine::NextFrame{};
    }
    if (target.activateTextBox)
        if (engine::SceneObject* text = textRoot.get()) text->SetActive(true);
    active = false;
}

VQZ_COMPONENT(CutsceneGroup, engine::Component) {
    VQZ_FIELDS(r, currentGroupIndex, numberOfConfigurations, configSettings);
}
VQZ_COMPONENT(CutsceneElement, engine::Component) {
    VQZ_FIELDS(r, elementMaskRect, textRoot, elementContentRect, canvasGroup, elementData);
}

}  // namespace game
