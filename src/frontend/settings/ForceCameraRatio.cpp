// ForceCameraRatio and CameraRatio: finding the cameras, fitting their viewports, the letter-box camera.
#include "frontend/settings/ForceCameraRatio.h"

#include <algorithm>

#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/PlatformFlags.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "save/ZQPlayerPrefs.h"

namespace game {

namespace {
// Fits the scene's camera viewports to a fixed aspect ratio and puts a plain-coloured camera
// behind them to fill the bars. UpdateRatio is the centre: it collects the cameras, records their
// viewports, creates the letter-box camera if needed and has CameraRatio::Fit compute each new
// viewport. Activate runs it directly, and Update runs it through OnSceneLoaded when the active
// scene's name changes. Ignored scenes suspend the effect without clearing `isActive`, so it
// resumes in a later scene. Camera records are rebuilt at each update, so pointers to them don't
// last.
float Lerp(float a, float b, float f) {
    return a + (b - a) * engine::Mathf::Clamp01(f);
}
}  // namespace

CameraRatio::CameraRatio(engine::Camera* cam, engine::Vec2 anchorVector)
    : camera(cam), vectorAnchor(anchorVector) {
    if (cam) originViewPort = cam->rect;
}

// Takes the camera's present viewport as the area to fit into, so it must run before the fitting
// overwrites that viewport.
void CameraRatio::ResetOriginViewport() {
    if (engine::Camera* cam = camera.get()) originViewPort = cam->rect;
    SetAnchorBasedOnEnum(anchor);
}

// The anchor is the share of the spare space placed before the viewport, with y growing upwards.
// For a fitted height of 0.75 in a full screen, Top gives y = 0.25, Center 0.125 and Bottom 0.
void CameraRatio::SetAnchorBasedOnEnum(CameraAnchor value) {
    switch (value) {
        case CameraAnchor::Center:
            vectorAnchor = {0.5f, 0.5f};
            break;
        case CameraAnchor::Top:
            vectorAnchor = {0.5f, 1.0f};
            break;
        case CameraAnchor::Bottom:
            vectorAnchor = {0.5f, 0.0f};
            break;
        case CameraAnchor::Left:
            vectorAnchor = {0.0f, 0.5f};
            break;
        case CameraAnchor::Right:
            vectorAnchor = {1.0f, 0.5f};
            break;
        case CameraAnchor::TopLeft:
            vectorAnchor = {0.0f, 1.0f};
            break;
        case CameraAnchor::TopRight:
            vectorAnchor = {1.0f, 1.0f};
            break;
        case CameraAnchor::BottomLeft:
            vectorAnchor = {0.0f, 0.0f};
            break;
        case CameraAnchor::BottomRight:
            vectorAnchor = {1.0f, 0.0f};
            break;
    }
}

// Finds the largest rectangle of the wanted shape inside `o`. It builds two candidates, `b` with
// the full width and `c` with the full height, then takes the larger if it fits, otherwise the
// other. A viewport that already has the shape comes back unchanged apart from rounding, so
// repeated fitting does not shrink it.
engine::Rect CameraRatio::Fit(engine::Rect o, float _width, float _height, bool _horizontalLetterbox,
                              engine::Vec2 a) {
    const float shapeW = _horizontalLetterbox ? 1.0f : _width;
    const float shapeH = _horizontalLetterbox ? _height : 1.0f;
    // A degenerate shape (a zero-sized screen) keeps the viewport as it is.
    if (!(shapeW > 0.0f) || !(shapeH > 0.0f) || !std::isfinite(shapeW) || !std::isfinite(shapeH)) return o;
    // Height over width in viewport units, not pixels. A 4:3 target on a 16:9 screen has a shape
    // width of 0.75, so k is 1.333: `b` is 1 by 1.333 and too tall, `c` is 0.75 by 1 and is
    // chosen, with x = 0.125 when centred.
    const float k = shapeH / shapeW;
    engine::Rect b{o.x, 0, o.width, o.width * k};
    b.y = Lerp(o.y, o.y + o.height - b.height, a.y);
    engine::Rect c{0, o.y, o.height / k, o.height};
    c.x = Lerp(o.x, o.x + o.width - c.width, a.x);
    const auto fits = [&](const engine::Rect& r) {
        // The small tolerance keeps rounding in the multiplication and division by k from
        // rejecting a rectangle that fits exactly.
        return r.height <= o.height + 1e-6f && r.width <= o.width + 1e-6f;
    };
    if (b.height >= c.height && b.width >= c.width) return fits(b) ? b : c;
    return fits(c) ? c : b;
}

void CameraRatio::CalculateAndSetCameraRatio(float _width, float _height, bool _horizontalLetterbox) {
    if (engine::Camera* cam = camera.get())
        cam->rect = Fit(originViewPort, _width, _height, _horizontalLetterbox, vectorAnchor);
}

// Returns the cached component, else one found in the world, else a newly created one. The result
// is null only when there is no world, so callers must allow for that.
ForceCameraRatio* ForceCameraRatio::instance() {
    if (ForceCameraRatio* cached = pInstance.get()) return cached;
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    if (ForceCameraRatio* found = world->FindObjectOfType<ForceCameraRatio>()) return found;
    return engine::SceneObject::Create("ForceCameraRatio")->AddComponent<ForceCameraRatio>();
}

// Keeps the first instance and destroys the object of a later one. Off mobile platforms it stops
// after recording the instance and scene, so there the ratio starts only through an explicit
// Activate call.
void ForceCameraRatio::Awake() {
    if (_instance && _instance.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    _instance = this;
    pInstance = this;
    engine::World* world = engine::World::CurrentOrNull();
    // Recorded before the platform check, so that Update does not take the starting scene for a
    // newly loaded one.
    if (world) lastScene = world->ActiveScene().name();
    if (!engine::PlatformFlags::isMobilePlatform()) return;
    if (world && !gameObject()->parent()) world->KeepAcrossScenes(gameObject());
    const float screen = engine::Screen::height() > 0 ? static_cast<float>(engine::Screen::width()) /
                                                            static_cast<float>(engine::Screen::height())
                                                      : 0.0f;
    const float target = ratio.y != 0.0f ? ratio.x / ratio.y : 0.0f;
    // Starts by itself only when the saved switch is 1 and the target is at least as wide as the
    // screen. A 16:9 target (1.778) qualifies on a 4:3 screen (1.333) but not on a 2:1 screen.
    if (target >= screen && ZQPlayerPrefs::GetInt(saveKey, 0) == 1) Activate();
}

void ForceCameraRatio::OnDisable() {
    if (pInstance.get() == this) pInstance.Reset();
}

// Detects a scene load by comparing the active scene's name with the last one seen, once per
// frame.
void ForceCameraRatio::Update() {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world || world->ActiveScene().name() == lastScene) return;
    lastScene = world->ActiveScene().name();
    OnSceneLoaded(lastScene);
}

void ForceCameraRatio::Activate() {
    isActive = true;
    UpdateRatio();
}

void ForceCameraRatio::Deactivate() {
    if (!isActive) return;
    isActive = false;
    // The viewports go back to the full screen, not to `originViewPort`, which may itself hold an
    // already fitted rectangle after repeated updates.
    for (CameraRatio& record : cameras)
        if (engine::Camera* cam = record.camera.get()) cam->rect = {0, 0, 1, 1};
    if (engine::Camera* box = letterBoxCamera.get()) engine::Destroy(box->gameObject());
    letterBoxCamera.Reset();
    UpdateCameraScalers();
}

void ForceCameraRatio::FindAllCamerasInScene() {
    cameras.clear();
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return;
    // The letter-box camera is left out, since fitting it would shrink the very background that
    // fills the bars.
    for (engine::Camera* cam : world->FindObjectsOfType<engine::Camera>(true))
        if (cam != letterBoxCamera.get()) cameras.emplace_back(cam, engine::Vec2{0.5f, 0.5f});
}

void ForceCameraRatio::ValidateCameraArray() {
    // Walks from the back so that erasing a record does not shift those still to be checked.
    for (size_t i = cameras.size(); i-- > 0;)
        if (!cameras[i].camera) cameras.erase(cameras.begin() + static_cast<long>(i));
}

void ForceCameraRatio::UpdateRatio() {
    FindAllCamerasInScene();
    ValidateCameraArray();
    // Must come before the ratios are calculated, because Fit works from the viewport recorded
    // here.
    for (CameraRatio& record : cameras) record.ResetOriginViewport();
    if (!letterBoxCamera) {
        engine::SceneObject* box = engine::SceneObject::Create("Letter Box Camera");
        engine::Camera* cam = box->AddComponent<engine::Camera>();
        cam->clearFlags = engine::CameraClearFlags::SolidColor;
        cam->backgroundColor = letterBoxCameraColor;
        // With an empty mask the camera draws no objects, only its clear colour.
        cam->cullingMask = 0;
        cam->depth = kLetterBoxDepth;
        cam->farClipPlane = 1;
        letterBoxCamera = cam;
        if (engine::PlatformFlags::isMobilePlatform())
            if (engine::World* world = engine::World::CurrentOrNull()) world->KeepAcrossScenes(box);
        // Runs only when the letter-box camera has just been made. That camera was created after
        // the search, so it isn't among the records and can't report itself.
        for (const CameraRatio& record : cameras)
            if (engine::Camera* c = record.camera.get(); c && c->depth == kLetterBoxDepth)
                engine::Log::Error(
                    "{} has a depth of -100 and may conflict with the Letter Box Camera in Forced "
                    "Camera Ratio!",
                    c->gameObject()->name);
    }
    CalculateAndSetAllCameraRatios();
    UpdateCameraScalers();
}

void ForceCameraRatio::CalculateAndSetAllCameraRatios() {
    const float t = ratio.y != 0.0f ? ratio.x / ratio.y : 0.0f;
    const float s = engine::Screen::height() > 0 ? static_cast<float>(engine::Screen::width()) /
                                                       static_cast<float>(engine::Screen::height())
                                                 : 0.0f;
    // A zero-sized screen or ratio gives nothing to fit to: the viewports stay as they are.
    if (!(t > 0.0f) || !(s > 0.0f)) return;
    for (CameraRatio& record : cameras) {
        record.SetAnchorBasedOnEnum(record.anchor);
        // Dividing the two ratios turns the target into a shape relative to the screen, where 1
        // means the same aspect. With `false`, Fit uses only the first value and takes the height
        // as 1.
        record.CalculateAndSetCameraRatio(t / s, s / t, false);
    }
}

// The UI canvases scale with the screen by themselves here; nothing to recompute.
void ForceCameraRatio::UpdateCameraScalers() {}

// Removes other instances even when the effect is off, then decides whether this scene suspends
// it.
void ForceCameraRatio::OnSceneLoaded(const std::string& sceneName) {
    engine::World* world = engine::World::CurrentOrNull();
    if (world)
        for (ForceCameraRatio* other : world->FindObjectsOfType<ForceCameraRatio>(true))
            if (other != this) engine::Destroy(other->gameObject());
    if (!isActive) return;
    bool suspended = false;
    // Ignored scenes match by part of the name, exceptions by the whole name, and an exception
    // wins. The fragment "Map" suspends "MapIntro" unless "MapIntro" is listed as an exception.
    // Empty fragments are skipped because they would match every name.
    for (const std::string& fragment : ignoreScenes)
        if (!fragment.empty() && sceneName.find(fragment) != std::string::npos) suspended = true;
    if (std::find(exceptions.begin(), exceptions.end(), sceneName) != exceptions.end()) suspended = false;
    if (suspended) {
        ValidateCameraArray();
        if (engine::Camera* box = letterBoxCamera.get()) engine::Destroy(box->gameObject());
        letterBoxCamera.Reset();
        return;
    }
    UpdateRatio();
}

// The pointer goes into the `cameras` vector and is invalid once the records are rebuilt or
// erased. Null means that the camera has no record.
CameraRatio* ForceCameraRatio::GetCameraRatioByCamera(engine::Camera* camera) {
    for (CameraRatio& record : cameras)
        if (record.camera.get() == camera) return &record;
    return nullptr;
}

void ForceCameraRatio::SetCameraAnchor(engine::Camera* camera, engine::Vec2 anchorVector) {
    if (CameraRatio* record = GetCameraRatioByCamera(camera)) record->vectorAnchor = anchorVector;
}

}  // namespace game

using game::ForceCameraRatio;

VQZ_COMPONENT(ForceCameraRatio, engine::Component) {
    VQZ_FIELDS(r, ratio, letterBoxCameraColor, ignoreScenes, exceptions);
}
