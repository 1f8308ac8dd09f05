// GameFieldArrow: shown arrows, pointer hits on their colliders and the gamepad's selection.
#include "characters/GameFieldArrow.h"

#include "engine/anim/Animator.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "ui/input/GamepadInputManager.h"
#include "ui/input/GamepadInputManagerMap.h"

namespace game {

namespace {
using Dir = GameFieldArrow::ArrowDirection;
// Turns pointer and gamepad input into one chosen direction. The show and hide methods go through
// ShowArrow, which keeps the `shown` flags that both input paths consult. Update takes a click
// from press to release and hands it to ChooseArrowAt, while the pad's events move `selected` and
// submit it; both end in ChooseArrow, which raises the event. Showing a set of arrows also takes
// the gamepad focus, which locks the battle input, and hiding them gives it back. This constant is
// the reach of the pointer's rays and the starting limit for the nearest hit.
constexpr float kRayDistance = 500.0f;
}  // namespace

// A selected arrow is deselected before it is hidden, so it gets its normal size back and submit
// cannot pick it. The flag is kept even when the template has no object for the direction.
void GameFieldArrow::ShowArrow(ArrowDirection direction, bool show) {
    const int i = Index(direction);
    if (i < 0) return;
    if (!show && selected == direction) Deselect();
    shown[i] = show;
    if (i < static_cast<int>(arrows.size()))
        if (engine::SceneObject* arrow = arrows[i].get()) arrow->SetActive(show);
}

// Indices 0 to 3 are the straight arrows and the rest the diagonals: ShowCrossMode sets 0 to 3 to
// true and 4 to 7 to false.
void GameFieldArrow::ShowOnly(bool straight, bool diagonal) {
    for (int i = 0; i < kDirectionCount; ++i) ShowArrow(static_cast<Dir>(i), i < 4 ? straight : diagonal);
    TakeGamepadFocus();
}

void GameFieldArrow::ShowAllArrows() {
    ShowOnly(true, true);
}

void GameFieldArrow::ShowCrossMode() {
    ShowOnly(true, false);
}

void GameFieldArrow::ShowXMode() {
    ShowOnly(false, true);
}

void GameFieldArrow::HideAllArrows() {
    for (int i = 0; i < kDirectionCount; ++i) ShowArrow(static_cast<Dir>(i), false);
    LoseGamepadFocus();
}

engine::SceneObject* GameFieldArrow::GetArrowByDirection(ArrowDirection direction) const {
    const int i = Index(direction);
    return i >= 0 && i < static_cast<int>(arrows.size()) ? arrows[i].get() : nullptr;
}

bool GameFieldArrow::IsArrowShown(ArrowDirection direction) const {
    const int i = Index(direction);
    return i >= 0 && shown[i];
}

void GameFieldArrow::ChooseArrow(ArrowDirection direction) {
    if (IsArrowShown(direction) && gameObject() && gameObject()->activeInHierarchy())
        arrowClickedEvent.Invoke(direction);
}

// Climbs from the hit object through its parents, so a collider on a child of arrows[2] misses at
// first, then matches at the parent and returns 2. Both bounds matter: the list may be short, and
// the result indexes `shown`. Absent arrows never match, as `object` is not null inside the loop.
int GameFieldArrow::ArrowHit(engine::SceneObject* hit) const {
    for (engine::SceneObject* object = hit; object; object = object->parent())
        for (int i = 0; i < static_cast<int>(arrows.size()) && i < kDirectionCount; ++i)
            if (arrows[i].get() == object) return i;
    return -1;
}

bool GameFieldArrow::ChooseArrowAt(engine::Vec3 screenPosition) {
    engine::Camera* camera = inputCamera ? inputCamera.get() : engine::Camera::main();
    if (!camera || !gameObject() || !gameObject()->activeInHierarchy()) return false;
    const engine::Ray ray = camera->ScreenPointToRay(screenPosition);
    // The nearest shown arrow wins, whatever board or avatar collider lies in front of it: the arrows are
    // drawn over the scene.
    int best = -1;
    float bestDistance = kRayDistance;
    // The hits may come in any order. With a board at 12, arrow 3 at 20 and arrow 1 at 15, the
    // board gives -1 and is skipped, arrow 3 is taken, then arrow 1 replaces it because 15 is
    // below 20.
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(ray, kRayDistance)) {
        const int i = hit.collider ? ArrowHit(hit.collider->gameObject()) : -1;
        if (i >= 0 && shown[i] && hit.distance <= bestDistance) {
            best = i;
            bestDistance = hit.distance;
        }
    }
    if (best < 0) return false;
    ChooseArrow(static_cast<Dir>(best));
    return true;
}

void GameFieldArrow::Update() {
    // Goes through the recorded changes in order, each with its own position, so a press and a
    // release in the same frame still make a click.
    for (const engine::MouseButtonChange& change : engine::Input::mouseButtonChanges()) {
        if (change.button != 0) continue;
        const engine::Vec3 at{change.position.x, change.position.y, 0.0f};
        if (change.down) {
            // Each new press starts from false, so an earlier press on an arrow cannot lend itself
            // to this one.
            pressStartedHere = false;
            engine::Camera* camera = inputCamera ? inputCamera.get() : engine::Camera::main();
            if (!camera) continue;
            for (const engine::RaycastHit& hit :
                 engine::Physics::RaycastAll(camera->ScreenPointToRay(at), kRayDistance)) {
                const int i = hit.collider ? ArrowHit(hit.collider->gameObject()) : -1;
                if (i >= 0 && shown[i]) pressStartedHere = true;
            }
        } else if (pressStartedHere) {
            // The release position decides the arrow: pressing on one shown arrow and letting go
            // over another chooses the second.
            pressStartedHere = false;
            ChooseArrowAt(at);
        }
    }
}

void GameFieldArrow::OnDisable() {
    // Forgets a half-finished click, so a release seen after the widget is enabled again chooses
    // nothing.
    pressStartedHere = false;
    // Arrows that go without giving the focus back must not leave the board's pad locked.
    if (gamepadFocus)
        if (GamepadInputManager* battle = GamepadInputManager::instance()) battle->LockInput(false);
}

namespace {
// Arrows made with an animator play their own select and unselect states as well as growing.
void PlayArrowState(engine::SceneObject* arrow, const char* state) {
    if (engine::Animator* animator = arrow ? arrow->GetComponent<engine::Animator>() : nullptr)
        if (animator->HasState(state)) animator->Play(state);
}
}  // namespace

void GameFieldArrow::SelectArrow(ArrowDirection direction) {
    if (!IsArrowShown(direction) || direction == selected) return;
    // Must run before `selected` changes, since Deselect restores the arrow that `selected` still
    // names.
    Deselect();
    selected = direction;
    if (engine::SceneObject* arrow = GetArrowByDirection(direction)) {
        const int i = Index(direction);
        // The normal scale is stored before growing: an arrow at scale 2 grows to 2.6, and
        // Deselect puts back the stored 2 instead of dividing.
        baseScale[i] = arrow->transform().localScale();
        arrow->transform().SetLocalScale(baseScale[i] * kSelectedScale);
        PlayArrowState(arrow, "GameFieldArrowSelect");
    }
}

// With nothing selected the lookup returns null, so only the reset runs and baseScale is not
// indexed.
void GameFieldArrow::Deselect() {
    if (engine::SceneObject* arrow = GetArrowByDirection(selected)) {
        arrow->transform().SetLocalScale(baseScale[Index(selected)]);
        PlayArrowState(arrow, "FieldArrowUnselect");
    }
    selected = Dir::Undefined;
}

bool GameFieldArrow::PadInUse() {
    GamepadInputManagerMap* pad = GamepadInputManagerMap::instance();
    return pad && pad->gamepadInputEnabled;
}

void GameFieldArrow::SetArrowSelectedByGamepad(ArrowDirection direction) {
    if (PadInUse()) SelectArrow(direction);
}

void GameFieldArrow::SubmitSelected() {
    if (PadInUse() && selected != Dir::Undefined) ChooseArrow(selected);
}

void GameFieldArrow::TakeGamepadFocus() {
    // Dropping any focus already held keeps a second call from adding the handlers twice, and
    // starts the new set of arrows with no selection.
    LoseGamepadFocus();
    // Set even when there is no menu pad, so LoseGamepadFocus still releases the battle input's
    // lock.
    gamepadFocus = true;
    // The stick chooses an arrow now, not a path.
    if (GamepadInputManager* battle = GamepadInputManager::instance()) battle->LockInput(true);
    GamepadInputManagerMap* pad = GamepadInputManagerMap::instance();
    if (!pad) return;
    focusedPad = pad;
    const auto select = [this](GamepadInputManagerMap::GamePadInput& event, Dir direction) {
        // The event's address is stored with the handler id, because LoseGamepadFocus needs both
        // to remove it.
        padHandlers.emplace_back(
            &event, event.Add(this, [this, direction] { SetArrowSelectedByGamepad(direction); }));
    };
    select(pad->upEvent, Dir::Up);
    select(pad->downEvent, Dir::Down);
    select(pad->leftEvent, Dir::Left);
    select(pad->rightEvent, Dir::Right);
    select(pad->upLeftEvent, Dir::UpLeft);
    select(pad->upRightEvent, Dir::UpRight);
    select(pad->downLeftEvent, Dir::DownLeft);
    select(pad->downRightEvent, Dir::DownRight);
    // The d-pad events cover the four straight directions only; the diagonals come from the events
    // above.
    select(pad->dPadUpEvent, Dir::Up);
    select(pad->dPadDownEvent, Dir::Down);
    select(pad->dPadLeftEvent, Dir::Left);
    select(pad->dPadRightEvent, Dir::Right);
    padHandlers.emplace_back(&pad->submitEvent, pad->submitEvent.Add(this, [this] { SubmitSelected(); }));
}

void GameFieldArrow::LoseGamepadFocus() {
    // The stored event pointers lead into the pad, so they are followed only while the pad
    // reference still holds; otherwise they are just dropped.
    if (focusedPad)
        for (auto& [event, id] : padHandlers) event->Remove(id);
    padHandlers.clear();
    focusedPad.Reset();
    // Unlocks only if this widget held the focus, so a call without it leaves the battle input's
    // lock alone.
    if (gamepadFocus)
        if (GamepadInputManager* battle = GamepadInputManager::instance()) battle->LockInput(false);
    gamepadFocus = false;
    Deselect();
}

VQZ_COMPONENT(GameFieldArrow, engine::Component) {
    VQZ_FIELDS(r, arrows, inputCamera);
}

}  // namespace game
