// Utilities: small stateless helpers shared by every subsystem: random orders, integer wrapping and range
// mapping, arcs, segment and box tests, point circles, colour conversion, transform copies, the gamepad
// stick's board direction, title casing, a real-time wait and debug drawing.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/Enumerations.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"

namespace engine {
class RectTransform;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class Utilities {
public:
    // Random order. Fisher-Yates from the end, drawing from the shared random source.
    template <typename Container>
    static void ShuffleArray(Container& items) {
        for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
            int k = engine::Random::Range(0, i + 1);
            std::swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(k)]);
        }
    }
    template <typename Container>
    static void ShuffleList(Container& items) {
        ShuffleArray(items);
    }
    static std::vector<int> RandomIntArray(int sizeOfArray);
    // Fills the array with its own indices and shuffles them; its length sets the count.
    static void RandomIntArray(std::vector<int>& fillArray);

    // Numbers.
    static int IntRepeat(int value, int length);
    // Each range gives its maximum before its minimum; the value is not clamped.
    static float ConvertRangeToNewRange(float value, float currentMax, float currentMin, float newMax,
                                        float newMin);
    static float Squared(float value) { return value * value; }
    static float LerpValue(float currentValue, float lerpSpeed);

    // Arcs and motion.
    static engine::Vec3 SampleParabola(engine::Vec3 start, engine::Vec3 end, float height, float t);
    static float GetVelocityToAchieveHeight(float height);

    // Segments, boxes and angles.
    static bool PointLineIntersection(engine::Vec3& intersection, engine::Vec3 point, engine::Vec3 lineStart,
                                      engine::Vec3 lineEnd);
    static bool CheckLineBox(engine::Vec3 B1, engine::Vec3 B2, engine::Vec3 L1, engine::Vec3 L2,
                             engine::Vec3& Hit);
    static bool CheckLineBox(engine::Vec3 B1, engine::Vec3 B2, engine::Vec3 L1, engine::Vec3 L2);
    static bool IsDiagonal(engine::Vec2 knownPoint, engine::Vec2 testPoint);
    static engine::Vec3 ClampVector(engine::Vec3 destinationVector, engine::Vec3 extentsMin,
                                    engine::Vec3 extentsMax);
    static bool VectorIsZero(engine::Vec3 vector) { return vector.x == 0 && vector.y == 0 && vector.z == 0; }
    static bool Verts3EqualFast(engine::Vec3 a, engine::Vec3 b) {
        return a.x == b.x && a.y == b.y && a.z == b.z;
    }
    static engine::Vec2 NormalizeV2(engine::Vec2 v);
    static engine::Vec3 rad2vec(float r);
    static engine::Vec3 deg2vec(float d) { return rad2vec(d * 0.017453292f); }
    static float vec2rad(engine::Vec3 v);
    static float vec2deg(engine::Vec3 v) { return vec2rad(v) * 57.29578f; }
    static engine::Rect LerpRect(engine::Rect rect1, engine::Rect rect2, float time);

    // Point circles.
    static std::vector<engine::Vec3> CreateVectorCircle(int numPositions, float length);
    static std::vector<engine::Vec3> CreateVectorCircleYAxis(int numPositions, float length);
    static std::vector<engine::Vec3> CreateVectorEllipse(int numPositions, float length);
    // The midpoint circle's outline, with the repeats on the axes and diagonals kept.
    static std::vector<engine::Vec2Int> CreatePixelCircle(int centerX, int centerY, int radius);
    static std::vector<engine::Vec2Int> CreateFilledPixelCircle(int centerX, int centerY, int radius);
    static void CreatePixelCircle(int centerX, int centerY, int radius, std::vector<engine::Vec2Int>& out);

    // Colours.
    static engine::Color RGBColor(float r, float g, float b) { return RGBColor(r, g, b, 255.0f); }
    static engine::Color RGBColor(float r, float g, float b, float a);
    static engine::Color HEXColor(std::string_view hex);
    // "RRGGBBAA" in upper-case hexadecimal digits, for rich-text colour tags.
    static std::string ColorToHex(engine::Color color);
    static engine::Color ColorWithSetAlpha(engine::Color baseColor, float alphaValue) {
        baseColor.a = alphaValue;
        return baseColor;
    }

    // Scene objects.
    static void CopyValuesBetweenTransforms(engine::Transform& from, engine::Transform& to,
                                            bool includeParent);
    static void CopyValuesBetweenRectTransforms(engine::RectTransform& from, engine::RectTransform& to,
                                                bool includeParent);
    static std::vector<engine::Transform*> SortTransforms(engine::Transform& transform);
    // Centre of the box around every renderer on active objects of the hierarchy; without one, its position.
    static engine::Vec3 CenterOfRenderHeirarchy(engine::SceneObject& rootObject);
    // Whether the object's world position falls inside a UI rectangle (minimum edges in, maximum edges out).
    static bool IsObjectInRect(engine::SceneObject& obj, engine::RectTransform& rectToCheck);
    // The world point under the screen's centre, as deep as the main camera stands behind z = 0.
    static engine::Vec3 ScreenCenter();

    // Input, text and platform.
    static Position GetPositionFromAxisInput(float horizontal, float vertical,
                                             GamepadDirectionMode directionMode);
    static std::string CamelCase(std::string_view input);
    static bool IsMobile();
    // Runs on while the game is paused; a time of 0 or less ends on the first step.
    static engine::Routine WaitForRealSeconds(float time);

    // Debug drawing: there is no debug view in a player's build, so these draw nothing and cost nothing.
    static void DrawDirection(engine::Vec3 position, engine::Vec3 direction, engine::Color color,
                              float duration) {}
    static void DrawVertList(const std::vector<engine::Vec3>& points,
                             engine::Color color = engine::Color::red()) {}
    static void DrawCross(engine::Vec3 position, float size, engine::Color color, float duration = 0) {}
    static void DrawGizmoCross(engine::Vec3 position, float size) {}
    static void DrawMark(engine::Vec3 position, engine::Color color) {}
    static void DrawAABB(engine::Vec3 min, engine::Vec3 max, engine::Color color, float duration = 0) {}
    static void DrawStar(engine::Vec3 position, float size, engine::Color color) {}
    static void DrawAxisAlignedLine(engine::Vec3 start, engine::Vec3 end, engine::Color color) {}
    static void DrawRadius(engine::Vec3 center, float radius, engine::Color color) {}
    static void DrawSphere(engine::Vec3 center, float radius, engine::Color color) {}
    static void ClearConsole() {}
};

// Copies of a vector with one component replaced.
class Vector3Extender {
public:
    static engine::Vec3 SetX(engine::Vec3 vector, float xValue) { return {xValue, vector.y, vector.z}; }
    static engine::Vec3 SetY(engine::Vec3 vector, float yValue) { return {vector.x, yValue, vector.z}; }
    static engine::Vec3 SetZ(engine::Vec3 vector, float zValue) { return {vector.x, vector.y, zValue}; }
};

}  // namespace game
