// UITransitionARPlacementHelp: starting, confirming and cancelling a board placement.
#include "frontend/ar/UITransitionARPlacementHelp.h"

#include "engine/ar/ARSession.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/EnvironmentControl.h"
#include "level/MasterControl.h"
#include "scene/ar/ARBoxPlacer.h"
#include "scene/ar/ARCameraDoubleManager.h"
#include "ui/screens/UIButtonSimple.h"

namespace game {

namespace {
// A placement runs from StartPlacement to either SetPlacement or CancelPlacement, and both finish
// in EndPlacement. _isPlacementInProgress guards the way: a second start is ignored, and so are a
// confirmation or a cancel with no placement running. Meanwhile UpdateTrackingStatus polls the
// placer and unlocks the placement button. The camera manager and the placer are looked up anew
// for each step, and their part is skipped unless both are found.
template <typename T>
T* FindInScene() {
    engine::World* world = engine::World::CurrentOrNull();
    return world ? world->FindObjectOfType<T>() : nullptr;
}
}  // namespace

UITransitionARPlacementHelp* UITransitionARPlacementHelp::instance() {
    if (pInstance) return pInstance;
    engine::World* world = engine::World::CurrentOrNull();
    return world ? world->FindObjectOfType<UITransitionARPlacementHelp>(true) : nullptr;
}

void UITransitionARPlacementHelp::Awake() {
    UITransition::Awake();
    if (engine::Button* button = placementButton.get()) button->onClick.AddListener(this, [this] { SetPlacement(); });
}

void UITransitionARPlacementHelp::Start() {
    UITransition::Start();
    if (UIButtonSimple* cancel = cancelButton.get())
        cancel->clickEvents.Assign(this, &UITransitionARPlacementHelp::CancelPlacement);
    // Needs both the flag and a device that supports AR; otherwise the level starts without the
    // guide.
    if (placeOnStart && engine::ARSession::Current().IsSupported()) StartRoutine(PlaceOnStart(), "PlaceOnStart");
}

engine::Routine UITransitionARPlacementHelp::PlaceOnStart() {
    // The AR rig and the placer start in this same frame and reset the marker when they do.
    co_await engine::NextFrame{};
    // True makes a cancel leave the level, as there is no earlier view to go back to.
    StartPlacement(true);
}

void UITransitionARPlacementHelp::OnEnable() {
    UITransition::OnEnable();
    pInstance = this;
    Register(this);
}

void UITransitionARPlacementHelp::OnDisable() {
    // If another screen was enabled before this one is disabled, the pointer already names the
    // other and must stay.
    if (pInstance == this) pInstance = nullptr;
    Unregister(this);
    UITransition::OnDisable();
}

void UITransitionARPlacementHelp::StartPlacement(bool quitOnCancel) {
    // A start during a running placement changes nothing, not even what a cancel will do.
    if (_isPlacementInProgress) return;
    _isPlacementInProgress = true;
    quitOnCancelRequested = quitOnCancel;
    if (engine::Text* tip = tipText.get()) tip->SetText(engine::Localization::Get("UI/Help/AR/Tip1"));
    // Locked until UpdateTrackingStatus sees tracking ready, so the board cannot be confirmed at a
    // pose the device does not know yet.
    if (engine::Button* button = placementButton.get()) button->SetInteractable(false);
    ARCameraDoubleManager* manager = FindInScene<ARCameraDoubleManager>();
    ARBoxPlacer* placer = FindInScene<ARBoxPlacer>();
    if (manager && placer) {
        engine::Log::Info("Showing placement guide...");
        // The board's view is switched off before the marker appears, so the two are not shown
        // together.
        manager->ShowTargetCamera(false);
        placer->ShowPlacementBox(ARBoxPlacer::ShowPlacementBoxMode::Show);
    }
    // The routine outlives this call, so it gets a Ref and can notice when the placer is
    // destroyed. With no placer it ends at its first check and the button stays locked; the guide
    // opens all the same and can be cancelled.
    StartRoutine(UpdateTrackingStatus(engine::Ref<ARBoxPlacer>(placer)), "UpdateTrackingStatus");
    Activate();
}

// Checks at once and then about every 0.1 s of real time: tracking that becomes ready after 0.25 s
// is noticed at the check near 0.3 s.
engine::Routine UITransitionARPlacementHelp::UpdateTrackingStatus(engine::Ref<ARBoxPlacer> placer) {
    for (;;) {
        ARBoxPlacer* p = placer.get();
        if (!p) co_return;
        if (p->isTrackingReady()) break;
        co_await engine::WaitRealSeconds{kTrackingPollSeconds};
    }
    if (engine::Text* tip = tipText.get()) tip->SetText(engine::Localization::Get("UI/Help/AR/Tip2"));
    if (engine::Button* button = placementButton.get()) button->SetInteractable(true);
}

void UITransitionARPlacementHelp::EndPlacement() {
    Deactivate();
    _isPlacementInProgress = false;
}

// A press while tracking is not ready returns before EndPlacement, so the guide stays open and the
// player can press again.
void UITransitionARPlacementHelp::SetPlacement() {
    if (!_isPlacementInProgress) return;
    ARCameraDoubleManager* manager = FindInScene<ARCameraDoubleManager>();
    ARBoxPlacer* placer = FindInScene<ARBoxPlacer>();
    if (manager && placer) {
        // The button may still be enabled after tracking fell back to limited: the pose is not to be
        // trusted until it is normal again.
        if (!placer->isTrackingReady()) return;
        engine::Log::Info("Placed the grid...");
        // PlaceBox reports through this whether the board stands on a detected surface; the choice
        // of the level's look below depends on it.
        bool onSurface = false;
        placer->PlaceBox(onSurface);
        placer->ShowPlacementBox(ARBoxPlacer::ShowPlacementBoxMode::DespawnAndHide);
        if (EnvironmentControl* environment = EnvironmentControl::instance()) {
            if (onSurface)
                environment->SwitchToBaseLevelRender();
            else
                environment->SwitchToFloatingCube();
        }
        // Comes last, so the board is shown again only after it has been placed and its look
        // chosen.
        manager->ShowTargetCamera(true);
    }
    EndPlacement();
}

void UITransitionARPlacementHelp::CancelPlacement() {
    if (!_isPlacementInProgress) return;
    ARCameraDoubleManager* manager = FindInScene<ARCameraDoubleManager>();
    ARBoxPlacer* placer = FindInScene<ARBoxPlacer>();
    if (manager && placer) {
        engine::Log::Info("Cancel Placement...");
        placer->ShowPlacementBox(ARBoxPlacer::ShowPlacementBoxMode::Hide);
        // A plain cancel returns to the board.
        if (!quitOnCancelRequested)
            manager->ShowTargetCamera(true);
        else
            manager->ShowInterface();  // the way out (fade, loading screen) is drawn with the board still hidden
    }
    // The guide is closed and the flag cleared before the quit is requested, so the level is not
    // left with a placement still running.
    EndPlacement();
    if (quitOnCancelRequested)
        if (MasterControl* master = MasterControl::instance()) master->QuitGame_UserRequested();
}

// quitOnCancelRequested is listed, but each StartPlacement overwrites it with its argument.
VQZ_COMPONENT(UITransitionARPlacementHelp, UITransition) {
    VQZ_FIELDS(r, tipText, placementButton, cancelButton, quitOnCancelRequested, placeOnStart);
    r.Operation("SetPlacement", &UITransitionARPlacementHelp::SetPlacement);
    r.Operation("CancelPlacement", &UITransitionARPlacementHelp::CancelPlacement);
}

}  // namespace game
