// Camera projections and coordinate mappings, and the render texture read-back hook.
#include "engine/render/Camera.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {
// Maps points between world, camera, viewport and screen space, and forwards texture read-back to
// one installable hook. World points pass through the view matrix, the projection and the
// perspective divide to reach the viewport, then through pixelRect to reach pixels; the reverse
// path goes through NdcToCameraSpace and the inverse view matrix. Both matrices come from small
// per-thread memos shared by the cameras, except for orthographic and custom projections, which
// bypass them.
RenderTexture::ReadBack& TheReadBack() {
    static RenderTexture::ReadBack r;
    return r;
}

// The last few answers of a pure function of a few floats, found by their bits (so -0 and +0, or two
// NaNs, are told apart and an answer is only reused for exactly its inputs). The view matrix depends only
// on the camera's world pose and the projection only on its lens and the screen's shape, yet both are asked
// many times a frame for the same few cameras (each label that follows the world, each pointer ray, each
// culling pass); their inverses and trigonometry are what those calls cost.
template <size_t N>
struct MatrixMemo {
    // The used flag keeps a blank entry, whose key is all zeros, from answering a lookup for an
    // all-zero key.
    struct Entry {
        std::array<float, N> key{};
        Matrix4x4 value;
        bool used = false;
    };
    std::array<Entry, 4> entries;
    size_t next = 0;
    template <typename Make>
    Matrix4x4 Get(const std::array<float, N>& key, Make make) {
        for (const Entry& e : entries)
            if (e.used && std::memcmp(e.key.data(), key.data(), sizeof(float) * N) == 0) return e.value;
        Entry& e = entries[next];
        // Entries are overwritten in turn: a fifth distinct key replaces the first one stored,
        // even if that one was just read.
        next = (next + 1) % entries.size();
        e = {key, make(), true};
        return e.value;
    }
};
}  // namespace

void RenderTexture::SetReadBack(ReadBack readBack) {
    TheReadBack() = std::move(readBack);
}
bool RenderTexture::ReadPixels() {
    // With no hook installed the read-back reports failure.
    return TheReadBack() ? TheReadBack()(*this) : false;
}

Camera* Camera::main() {
    World* w = World::CurrentOrNull();
    if (!w) return nullptr;
    for (Camera* c : w->FindObjectsOfType<Camera>())
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    World* w = World::CurrentOrNull();
    if (!w) return {};
    auto cams = w->FindObjectsOfType<Camera>();
    // The sort is stable so that cameras of equal depth keep the order in which the world listed
    // them.
    std::stable_sort(cams.begin(), cams.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cams;
}

int Camera::targetWidth() const {
    return targetTexture ? targetTexture->width() : Screen::width();
}
int Camera::targetHeight() const {
    return targetTexture ? targetTexture->height() : Screen::height();
}

Rect Camera::pixelRect() const {
    float tw = float(targetWidth()), th = float(targetHeight());
    // Both edges are clamped, not the size, so a viewport hanging off the target loses just its
    // outer part. With x = -0.25 and width = 0.5 on an 800 pixel target, the edges become 0 and
    // 0.25, giving 200 pixels. A negative width ends up as zero.
    float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
    return {x0 * tw, y0 * th, std::max(0.0f, x1 - x0) * tw, std::max(0.0f, y1 - y0) * th};
}

int Camera::pixelWidth() const {
    return Mathf::RoundToInt(pixelRect().width);
}
int Camera::pixelHeight() const {
    return Mathf::RoundToInt(pixelRect().height);
}

float Camera::aspect() const {
    Rect r = pixelRect();
    // A viewport without height gets aspect 1 rather than a division by zero.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    const Vec3 p = t.position();
    const Quat q = t.rotation();
    thread_local MatrixMemo<7> views;
    // The scale is fixed at 1, so scaling the camera's object or its parents does not stretch the
    // view. The key holds all that the matrix depends on; another input would have to join it.
    return views.Get({p.x, p.y, p.z, q.x, q.y, q.z, q.w},
                     [&] { return Matrix4x4::TRS(p, q, {1, 1, 1}).inverse(); });
}

Matrix4x4 Camera::projectionMatrix() const {
    if (customProjection) return *customProjection;
    // Keeps the near plane positive and the far plane beyond it, since the projection divides by
    // their difference. Near 0.3 with far 0.1 is drawn with far 0.301.
    float n = std::max(nearClipPlane, 1e-4f), f = std::max(farClipPlane, n + 1e-3f);
    const float a = aspect();
    if (orthographic) {
        // orthographicSize is half the visible height: size 5 at aspect 2 shows 20 units across
        // and 10 up.
        float h = orthographicSize, w = orthographicSize * a;
        return {glm::orthoLH_NO(-w, w, -h, h, n, f)};
    }
    thread_local MatrixMemo<4> lenses;
    // The clamp on the field of view keeps its tangent finite and above zero. The aspect and the
    // adjusted planes are in the key, so resizing the target or viewport leads to a new matrix.
    return lenses.Get({fieldOfView, a, n, f}, [&] {
        return Matrix4x4{glm::perspectiveLH_NO(glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f)), a, n, f)};
    });
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    glm::vec4 cam = worldToCameraMatrix().m * glm::vec4(world.x, world.y, world.z, 1.0f);
    glm::vec4 clip = projectionMatrix().m * cam;
    float w = std::abs(clip.w) > 1e-8f ? clip.w : 1e-8f;
    // z is the camera-space depth, not the clip depth, so it can be fed back into
    // ViewportToWorldPoint. Under the perspective built here a point behind the camera has a
    // negative w, which mirrors x and y; callers have to check the sign of z.
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, cam.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 v) const {
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 s) const {
    Rect r = pixelRect();
    // An empty viewport maps to 0 on that axis.
    return {r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? (s.y - r.y) / r.height : 0, s.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::NdcToCameraSpace(float x, float y, float z) const {
    glm::mat4 inv = glm::inverse(projectionMatrix().m);
    // Unprojects the same x and y on the near (-1) and far (1) planes and walks the line between
    // them to depth z. This serves perspective and orthographic lenses alike. With planes at 1 and
    // 101, z = 51 gives t = 0.5; a z outside the planes extrapolates.
    glm::vec4 a = inv * glm::vec4(x, y, -1, 1), b = inv * glm::vec4(x, y, 1, 1);
    glm::vec3 pa = glm::vec3(a) / a.w, pb = glm::vec3(b) / b.w;
    float t = std::abs(pb.z - pa.z) > 1e-8f ? (z - pa.z) / (pb.z - pa.z) : 0;
    glm::vec3 p = pa + (pb - pa) * t;
    return {p.x, p.y, p.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
    Vec3 c = NdcToCameraSpace(v.x * 2 - 1, v.y * 2 - 1, v.z);
    return worldToCameraMatrix().inverse().MultiplyPoint(c);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(s));
}

Ray Camera::ViewportPointToRay(Vec3 v) const {
    float n = std::max(nearClipPlane, 1e-4f);
    Matrix4x4 toWorld = worldToCameraMatrix().inverse();
    Vec3 a = toWorld.MultiplyPoint(NdcToCameraSpace(v.x * 2 - 1, v.y * 2 - 1, n));
    // A second point one unit deeper gives the direction. Orthographic rays come out parallel,
    // while perspective ones spread, and off centre their b - a is longer than 1.
    Vec3 b = toWorld.MultiplyPoint(NdcToCameraSpace(v.x * 2 - 1, v.y * 2 - 1, n + 1));
    return Ray(a, b - a);
}

Ray Camera::ScreenPointToRay(Vec3 s) const {
    return ViewportPointToRay(ScreenToViewportPoint(s));
}

VQZ_COMPONENT(Camera, engine::Component) {
    VQZ_FIELDS(r, clearFlags, backgroundColor, orthographic, orthographicSize, fieldOfView, nearClipPlane,
               farClipPlane, depth, cullingMask, rect, drawsMask, maskLayers);
}

}  // namespace engine
