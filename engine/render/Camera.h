// Camera: draws the layers of its culling mask into its viewport rectangle (or a target texture), in depth
// order with the other cameras; maps between world, viewport and screen coordinates and makes picking rays.
// Screen coordinates are pixels from the bottom-left corner; viewport coordinates run 0..1.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/physics/Ray.h"
#include "engine/render/RenderTexture.h"

namespace engine {

VQZ_ENUM(CameraClearFlags, Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4)

class Camera : public Component {
public:
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    bool orthographic = false;
    float orthographicSize = 5;
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;  // lower depths draw first
    uint32_t cullingMask = Layers::Everything;
    Rect rect{0, 0, 1, 1};  // normalised viewport
    // Draw into this texture instead of the screen (the viewport rectangle then applies to the texture).
    std::shared_ptr<RenderTexture> targetTexture;
    // Draws a mask instead of the picture: items on `maskLayers` white, every other item black.
    bool drawsMask = false;
    uint32_t maskLayers = 0;

    // The enabled camera tagged "MainCamera" (the first found), or none.
    static Camera* main();
    // Enabled cameras on active objects, in drawing order (depth, then creation).
    static std::vector<Camera*> allCameras();

    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;
    // A custom projection replaces the one from the fields until ResetProjectionMatrix.
    void SetProjectionMatrix(const Matrix4x4& m) { customProjection = m; }
    void ResetProjectionMatrix() { customProjection.reset(); }
    bool hasCustomProjection() const { return customProjection.has_value(); }

    // z of the result is the distance in front of the camera in world units.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    // z of the input is the distance in front of the camera.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    // From the near plane through the point.
    Ray ScreenPointToRay(Vec3 screen) const;
    Ray ViewportPointToRay(Vec3 viewport) const;

    // Width and height of the surface the camera draws to (its target texture, else the screen).
    int targetWidth() const;
    int targetHeight() const;

private:
    // The camera-space point at normalised device coordinates (x, y) and camera depth z.
    Vec3 NdcToCameraSpace(float x, float y, float z) const;
    std::optional<Matrix4x4> customProjection;
};

}  // namespace engine
