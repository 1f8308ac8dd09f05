// Vectors, quaternions, colours and scalar helpers. Left-handed, y up, +z forward; angles in degrees.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

// Supplies the value types for engine maths: scalar helpers, vectors, quaternions, colours,
// rectangles and a 4x4 matrix. They are plain copyable structs without shared state, and their
// operators return new values except for the compound assignments. Short operations are inline
// here, while longer ones are defined in Math.cpp. The vector, quaternion and colour code leans on
// Mathf for clamping and degree conversion. Vec3 and Quat convert to and from glm types through
// glm() and From, which is how the harder rotation and matrix steps reach that library.
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive float, a subnormal, not the rounding step near 1: adding it to 1
    // leaves 1. Approximately uses it as a floor, not as its main tolerance.
    static constexpr float Epsilon = 1.401298e-45f;

    // Nearest integer; an exact half goes to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
    static int RoundToInt(double value);
    // Rounds towards negative infinity where a bare cast would cut towards zero: -1.5 gives -2,
    // not -1. The result must fit an int.
    static int FloorToInt(double value) { return static_cast<int>(std::floor(value)); }
    static int CeilToInt(double value) { return static_cast<int>(std::ceil(value)); }
    // NaN fails both comparisons and comes back unchanged.
    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Equal ends return 0 rather than dividing by zero. Reversed ends work too: a = 10, b = 0, v =
    // 2.5 gives -7.5 / -10 = 0.75.
    static float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
    static float MoveTowards(float current, float target, float maxDelta);
    static bool Approximately(float a, float b);
    // Unlike fmod, the result is not negative for a negative t: -30 with length 360 has floor -1
    // and gives 330. Rounding can bring a tiny negative t up to length itself, so the upper bound
    // is inclusive. length must be positive.
    static float Repeat(float t, float length) {
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    static float DeltaAngle(float current, float target);
    // Zero counts as positive, so the result is never 0.
    static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
};

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : x(x), y(y) {}
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // Exact comparison of each component with no tolerance; values that went through different
    // arithmetic may differ in the last bit.
    bool operator==(const Vec2&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y); }
    float sqrMagnitude() const { return x * x + y * y; }
    static float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).magnitude(); }
    static Vec2 Lerp(Vec2 a, Vec2 b, float t) {
        t = Mathf::Clamp01(t);
        return a + (b - a) * t;
    }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z) : x(x), y(y), z(z) {}
    Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vec3& operator-=(Vec3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vec3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    bool operator==(const Vec3&) const = default;
    // Indices other than 0 and 1 all read z; there is no range check.
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    // A vector too short to have a direction normalises to zero, as callers expect of a "no direction".
    Vec3 normalized() const {
        float m = magnitude();
        // The short case must yield exactly zero, because AngleAxis and LookRotation compare the
        // result with Vec3{} to detect a missing direction.
        return m > 1e-5f ? *this / m : Vec3{};
    }

    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static constexpr Vec3 up() { return {0, 1, 0}; }
    static constexpr Vec3 down() { return {0, -1, 0}; }
    static constexpr Vec3 forward() { return {0, 0, 1}; }
    static constexpr Vec3 back() { return {0, 0, -1}; }
    static constexpr Vec3 right() { return {1, 0, 0}; }
    static constexpr Vec3 left() { return {-1, 0, 0}; }
    static float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of operands sets the sign: up with forward gives right, and forward with up gives
    // left.
    static Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).magnitude(); }
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) {
        t = Mathf::Clamp01(t);
        return a + (b - a) * t;
    }
    // t outside 0..1 extrapolates along the line: t = 2 lands as far beyond b as b is from a.
    static Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta);
    static Vec3 Project(Vec3 v, Vec3 onNormal);
    // Removes the part of v along the normal. For a near-zero normal Project returns zero, so v
    // comes back unchanged.
    static Vec3 ProjectOnPlane(Vec3 v, Vec3 planeNormal) { return v - Project(v, planeNormal); }
    // Unsigned angle in degrees.
    static float Angle(Vec3 from, Vec3 to);
    static float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
    static Vec3 Min(Vec3 a, Vec3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
    static Vec3 Max(Vec3 a, Vec3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }

    // Sharing its name with the namespace is harmless: lookup before a :: ignores functions, so
    // glm::vec3 still resolves inside the struct.
    glm::vec3 glm() const { return {x, y, z}; }
    static Vec3 From(const glm::vec3& v) { return {v.x, v.y, v.z}; }
};
// A free function, since a member operator cannot take the float on the left.
inline Vec3 operator*(float s, Vec3 v) {
    return v * s;
}

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vec4() = default;
    constexpr Vec4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    bool operator==(const Vec4&) const = default;
};

struct Vec2Int {
    int x = 0, y = 0;
    bool operator==(const Vec2Int&) const = default;
};

struct Quat {
    // w starts at 1, so a default Quat is the identity rotation rather than an invalid all-zero
    // one.
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    static constexpr Quat identity() { return {}; }
    // Rotation by z degrees about z, then x about x, then y about y.
    static Quat Euler(float x, float y, float z);
    static Quat Euler(Vec3 e) { return Euler(e.x, e.y, e.z); }
    static Quat AngleAxis(float degrees, Vec3 axis);
    // Forward along +z maps to `forward`; a zero forward gives identity.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::up());
    static Quat FromToRotation(Vec3 from, Vec3 to);
    static Quat Slerp(Quat a, Quat b, float t);
    static Quat Lerp(Quat a, Quat b, float t);
    static Quat RotateTowards(Quat from, Quat to, float maxDegrees);
    static float Angle(Quat a, Quat b);
    static float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // The conjugate, which equals the inverse only at unit length; normalise first if q may have
    // drifted.
    static Quat Inverse(Quat q) { return {-q.x, -q.y, -q.z, q.w}; }
    Vec3 eulerAngles() const;
    Quat normalized() const;
    Quat operator*(Quat o) const;
    Vec3 operator*(Vec3 v) const;
    // Compares components, so q and -q differ here although they rotate alike; Angle treats them
    // as equal.
    bool operator==(const Quat&) const = default;

    // This glm constructor takes w first, while Quat stores it last.
    glm::quat glm() const { return glm::quat(w, x, y, z); }
    static Quat From(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
};

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color magenta() { return {1, 0, 1, 1}; }
    static constexpr Color grey() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color cyan() { return {0, 1, 1, 1}; }
    // Alpha is scaled too: white times 0.5 has alpha 0.5. None of the arithmetic operators clamp,
    // so channels may leave 0..1.
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    bool operator==(const Color&) const = default;
    static Color Lerp(Color a, Color b, float t) {
        t = Mathf::Clamp01(t);
        return a + (b - a) * t;
    }
};

// An 8-bit colour; converting from Color rounds each channel.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr Color32() = default;
    constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : r(r), g(g), b(b), a(a) {}
    static Color32 From(Color c);
    // Color32::From turns the result back into the same bytes, as the rounding there absorbs the
    // float error.
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32&) const = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    // The low edges are inside and the high edges outside, so rectangles side by side do not both
    // claim a shared edge: x = 0, width = 10 holds 0 but not 10. A zero or negative size contains
    // nothing.
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

// Column-major 4x4 matrix over glm.
struct Matrix4x4 {
    glm::mat4 m{1.0f};
    static Matrix4x4 TRS(Vec3 t, Quat r, Vec3 s);
    // The same sums in the same order as glm's product, four lanes at a time: the results are identical.
    Matrix4x4 operator*(const Matrix4x4& o) const;
    // Applies translation and divides by the resulting w, which is 1 for a TRS matrix and matters
    // for projections.
    Vec3 MultiplyPoint(Vec3 p) const;
    // Ignores translation, as suits directions and offsets; scale still changes the length.
    Vec3 MultiplyVector(Vec3 v) const;
    // The matrix must be invertible: glm divides by the determinant unchecked, so a TRS with a
    // zero scale axis gives non-finite values.
    Matrix4x4 inverse() const { return {glm::inverse(m)}; }
};

}  // namespace engine
