// Scalar, vector and quaternion maths.
#include "engine/core/Math.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine {

// Implements the maths too long to sit inline in Math.h: scalar rounding and stepping, vector
// angles and projection, rotations, colour conversion and matrix products. Euler composes three
// AngleAxis turns with the quaternion product and eulerAngles undoes it, so the axis order of the
// two must change together. Several functions catch degenerate input, such as a zero axis or
// direction, and answer with zero or identity instead of NaN. Matrix work goes through Combine and
// Apply, which keep glm's order of additions.
int Mathf::RoundToInt(double value) {
    double lower = std::floor(value);
    double diff = value - lower;
    if (diff > 0.5) return static_cast<int>(lower + 1);
    if (diff < 0.5) return static_cast<int>(lower);
    long long l = static_cast<long long>(lower);
    // Testing the remainder against 0 also works below zero, where -3 % 2 is -1: for -2.5, lower
    // is -3, which is odd, so the result is -2.
    return static_cast<int>(l % 2 == 0 ? l : l + 1);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

bool Mathf::Approximately(float a, float b) {
    // The tolerance grows with the larger operand: about 0.001 at 1000. The tiny Epsilon term
    // keeps it above zero, so that 0 and 0 pass the strict comparison.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8);
}

float Mathf::DeltaAngle(float current, float target) {
    // Repeat brings the difference to 0..360 and the next line folds the upper half down: 10 to
    // 350 gives 340, then -20. Exactly 180 stays positive.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

Vec3 Vec3::MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
    Vec3 d = target - current;
    float dist = d.magnitude();
    // The zero test matters when maxDelta is negative: equal points would otherwise reach the
    // division by dist.
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + d / dist * maxDelta;
}

Vec3 Vec3::Project(Vec3 v, Vec3 n) {
    float sq = Dot(n, n);
    // n need not be unit length, since sq divides its length out; a near-zero n yields the zero
    // vector.
    if (sq < 1e-12f) return {};
    return n * (Dot(v, n) / sq);
}

float Vec3::Angle(Vec3 from, Vec3 to) {
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine of parallel vectors just past 1, where acos returns NaN.
    float d = std::clamp(Dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(d) * Mathf::Rad2Deg;
}

float Vec3::SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    float angle = Angle(from, to);
    Vec3 c = Cross(from, to);
    // Positive when the cross product points along axis: forward to right about up gives +90. A
    // zero dot product keeps the positive sign.
    return Dot(axis, c) < 0 ? -angle : angle;
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    Vec3 n = axis.normalized();
    if (n == Vec3{}) return identity();
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::Euler(float x, float y, float z) {
    return AngleAxis(y, Vec3::up()) * AngleAxis(x, Vec3::right()) * AngleAxis(z, Vec3::forward());
}

Quat Quat::operator*(Quat o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::operator*(Vec3 v) const {
    Vec3 u{x, y, z};
    // Expands q * v * inverse(q) into two cross products. This holds only for a unit quaternion;
    // any other length distorts the result.
    Vec3 t = Vec3::Cross(u, v) * 2.0f;
    return v + t * w + Vec3::Cross(u, t);
}

Quat Quat::normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-12f) return identity();
    return {x / m, y / m, z / m, w / m};
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = forward.normalized();
    if (f == Vec3{}) return identity();
    Vec3 r = Vec3::Cross(up, f).normalized();
    if (r == Vec3{}) {
        // Forward parallel to up: any right vector perpendicular to forward will do.
        r = Vec3::Cross(std::fabs(f.y) < 0.99f ? Vec3::up() : Vec3::forward(), f).normalized();
    }
    // f and r are perpendicular unit vectors, so u needs no normalising. It replaces the caller's
    // up, which may lean towards forward.
    Vec3 u = Vec3::Cross(f, r);
    glm::mat3 basis(r.glm(), u.glm(), f.glm());
    return From(glm::normalize(glm::quat_cast(basis)));
}

Quat Quat::FromToRotation(Vec3 from, Vec3 to) {
    glm::vec3 a = glm::normalize(from.glm()), b = glm::normalize(to.glm());
    // Normalising a zero vector in glm divides by zero and gives NaN, which is detected here
    // afterwards.
    if (glm::any(glm::isnan(a)) || glm::any(glm::isnan(b))) return identity();
    return From(glm::rotation(a, b));
}

Quat Quat::Slerp(Quat a, Quat b, float t) {
    return From(glm::slerp(a.glm(), b.glm(), Mathf::Clamp01(t)));
}

Quat Quat::Lerp(Quat a, Quat b, float t) {
    t = Mathf::Clamp01(t);
    // q and -q are the same rotation; flipping b makes the blend take the shorter arc.
    if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .normalized();
}

float Quat::Angle(Quat a, Quat b) {
    float d = std::min(std::fabs(Dot(a.normalized(), b.normalized())), 1.0f);
    // Rotations closer than about 0.16 degrees count as equal and give exactly 0, which
    // RotateTowards tests before dividing by the angle.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quat Quat::RotateTowards(Quat from, Quat to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Vec3 Quat::eulerAngles() const {
    // Inverse of Euler(): q = Ry * Rx * Rz.
    Quat q = normalized();
    float sinX = 2.0f * (q.w * q.x - q.y * q.z);
    float ex, ey, ez;
    // With x near 90 or -90 degrees, y and z turn about the same line and only their combination
    // is defined, so z becomes 0 and y carries it all. The branch also keeps asin within its
    // domain.
    if (std::fabs(sinX) >= 0.9999f) {
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) *
             Mathf::Rad2Deg;
        ez = 0.0f;
    } else {
        ex = std::asin(sinX) * Mathf::Rad2Deg;
        ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) *
             Mathf::Rad2Deg;
        ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) *
             Mathf::Rad2Deg;
    }
    auto wrap = [](float a) { return a < 0 ? a + 360.0f : a; };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

Color32 Color32::From(Color c) {
    auto ch = [](float v) {
        return static_cast<uint8_t>(Mathf::Clamp(Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f), 0, 255));
    };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

namespace {
// Column c of a * b: ((a0 * b[c].x + a1 * b[c].y) + a2 * b[c].z) + a3 * b[c].w, lane by lane, which is
// exactly how glm sums a matrix product; no fused multiply-add is used, so every lane rounds as glm's does.
inline glm::vec4 Combine(const glm::mat4& a, const glm::vec4& b) {
#if defined(__SSE2__)
    __m128 r = _mm_mul_ps(_mm_loadu_ps(&a[0][0]), _mm_set1_ps(b.x));
    r = _mm_add_ps(r, _mm_mul_ps(_mm_loadu_ps(&a[1][0]), _mm_set1_ps(b.y)));
    r = _mm_add_ps(r, _mm_mul_ps(_mm_loadu_ps(&a[2][0]), _mm_set1_ps(b.z)));
    r = _mm_add_ps(r, _mm_mul_ps(_mm_loadu_ps(&a[3][0]), _mm_set1_ps(b.w)));
    glm::vec4 out;
    _mm_storeu_ps(&out[0], r);
    return out;
#else
    return a * b;
#endif
}

// a * v as glm sums it for a matrix times a vector: (a0 * v.x + a1 * v.y) + (a2 * v.z + a3 * v.w).
inline glm::vec4 Apply(const glm::mat4& a, const glm::vec4& v) {
#if defined(__SSE2__)
    // Grouped in pairs, unlike Combine: float addition is not associative, so swapping the two
    // helpers could change the last bits.
    __m128 lo = _mm_add_ps(_mm_mul_ps(_mm_loadu_ps(&a[0][0]), _mm_set1_ps(v.x)),
                           _mm_mul_ps(_mm_loadu_ps(&a[1][0]), _mm_set1_ps(v.y)));
    __m128 hi = _mm_add_ps(_mm_mul_ps(_mm_loadu_ps(&a[2][0]), _mm_set1_ps(v.z)),
                           _mm_mul_ps(_mm_loadu_ps(&a[3][0]), _mm_set1_ps(v.w)));
    glm::vec4 out;
    _mm_storeu_ps(&out[0], _mm_add_ps(lo, hi));
    return out;
#else
    return a * v;
#endif
}

glm::mat4 Product(const glm::mat4& a, const glm::mat4& b) {
    glm::mat4 out;
    for (int c = 0; c < 4; ++c) out[c] = Combine(a, b[c]);
    return out;
}
}  // namespace

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    return {Product(m, o.m)};
}

Matrix4x4 Matrix4x4::TRS(Vec3 t, Quat r, Vec3 s) {
    // The rightmost factor acts first: scale, rotate, then translate. Point (1,0,0) with scale 2,
    // 90 degrees about y and translation (5,0,0) becomes (2,0,0), (0,0,-2), then (5,0,-2).
    glm::mat4 m = Product(Product(glm::translate(glm::mat4(1.0f), t.glm()), glm::mat4_cast(r.glm())),
                          glm::scale(glm::mat4(1.0f), s.glm()));
    return {m};
}

Vec3 Matrix4x4::MultiplyPoint(Vec3 p) const {
    glm::vec4 v = Apply(m, glm::vec4(p.glm(), 1.0f));
    return {v.x / v.w, v.y / v.w, v.z / v.w};
}

Vec3 Matrix4x4::MultiplyVector(Vec3 v) const {
    glm::vec4 r = Apply(m, glm::vec4(v.glm(), 0.0f));
    return {r.x, r.y, r.z};
}

}  // namespace engine
