// Utilities: random orders, numbers, arcs, segment and box tests and point circles.
#include "board/Utilities.h"

#include <cmath>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

namespace game {

// A negative size counts as 0 and gives an empty array, since the cast to size_t would otherwise
// turn it into a huge one.
std::vector<int> Utilities::RandomIntArray(int sizeOfArray) {
    std::vector<int> values(static_cast<size_t>(std::max(sizeOfArray, 0)));
    RandomIntArray(values);
    return values;
}

void Utilities::RandomIntArray(std::vector<int>& fillArray) {
    std::iota(fillArray.begin(), fillArray.end(), 0);
    ShuffleArray(fillArray);
}

// The remainder in C++ takes the sign of the value, so the length is added and the remainder taken
// again: for -1 and length 5, -1 becomes 4. A length of 0 returns the value unchanged and avoids
// dividing by zero.
int Utilities::IntRepeat(int value, int length) {
    if (length == 0) return value;
    return ((value % length) + length) % length;
}

// For 5 in the range 0 to 10 mapped to 100 to 200: 5 * 100 / 10 + 100 = 150. The current range
// must have a width, as it is the divisor.
float Utilities::ConvertRangeToNewRange(float value, float currentMax, float currentMin, float newMax,
                                        float newMin) {
    return (value - currentMin) * (newMax - newMin) / (currentMax - currentMin) + newMin;
}

// Meant to be fed its own result each frame: a speed of 2 takes 0 to 1 in half a second, and a
// negative speed counts down to 0.
float Utilities::LerpValue(float currentValue, float lerpSpeed) {
    return engine::Mathf::Clamp01(currentValue + static_cast<float>(engine::Time::deltaTime()) * lerpSpeed);
}

// s runs from -1 to 1 as t goes from 0 to 1, so the added height is zero at both ends and full at
// t = 0.5. It is added on top of the straight line, so the ends may lie at different heights.
engine::Vec3 Utilities::SampleParabola(engine::Vec3 start, engine::Vec3 end, float height, float t) {
    engine::Vec3 p = start + (end - start) * t;
    float s = 2.0f * t - 1.0f;
    p.y += height * (1.0f - s * s);
    return p;
}

// Solves v * v = 2 * g * h for the launch speed. Downward gravity has a negative y, hence the
// minus: with gravity -10 and height 5 the result is 10.
float Utilities::GetVelocityToAchieveHeight(float height) {
    return std::sqrt(-2.0f * engine::Physics::gravity.y * height);
}

// Finds the point of the segment closest to the given one. The result tells whether the
// perpendicular foot falls within the segment, not whether the point lies on it; the intersection
// is set in either case.
bool Utilities::PointLineIntersection(engine::Vec3& intersection, engine::Vec3 point, engine::Vec3 lineStart,
                                      engine::Vec3 lineEnd) {
    engine::Vec3 line = lineEnd - lineStart;
    float lengthSquared = line.sqrMagnitude();
    if (lengthSquared == 0.0f) {
        // A segment of no length: every point projects onto its one point.
        intersection = lineStart;
        return true;
    }
    // The fraction along the segment. From x = 0 to x = 10, a point at x = 4 gives 40 / 100 = 0.4,
    // however far it is from the line.
    float t = engine::Vec3::Dot(point - lineStart, line) / lengthSquared;
    if (t < 0.0f) {
        intersection = lineStart;
        return false;
    }
    if (t > 1.0f) {
        intersection = lineEnd;
        return false;
    }
    intersection = lineStart + line * t;
    return true;
}

namespace {

float Axis(engine::Vec3 v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

// The face's own axis is skipped: the hit lies on that plane by construction, and rounding could
// put it on either side. Hits on an edge or corner do not count.
bool StrictlyInsideFace(engine::Vec3 hit, engine::Vec3 B1, engine::Vec3 B2, int axis) {
    for (int other = 0; other < 3; ++other) {
        if (other == axis) continue;
        if (!(Axis(hit, other) > Axis(B1, other) && Axis(hit, other) < Axis(B2, other))) return false;
    }
    return true;
}

}  // namespace

// B1 must hold the smaller coordinate on every axis and B2 the larger. Hit is also written for
// candidates that then fail, so it means something only when the result is true.
bool Utilities::CheckLineBox(engine::Vec3 B1, engine::Vec3 B2, engine::Vec3 L1, engine::Vec3 L2,
                             engine::Vec3& Hit) {
    // A segment with both ends beyond the same side of the box cannot touch it.
    for (int axis = 0; axis < 3; ++axis) {
        if (Axis(L2, axis) < Axis(B1, axis) && Axis(L1, axis) < Axis(B1, axis)) return false;
        if (Axis(L2, axis) > Axis(B2, axis) && Axis(L1, axis) > Axis(B2, axis)) return false;
    }
    if (L1.x > B1.x && L1.x < B2.x && L1.y > B1.y && L1.y < B2.y && L1.z > B1.z && L1.z < B2.z) {
        Hit = L1;
        return true;
    }
    // Faces in a fixed order: the minimum planes, then the maximum planes.
    const engine::Vec3 planes[2] = {B1, B2};
    for (int side = 0; side < 2; ++side) {
        for (int axis = 0; axis < 3; ++axis) {
            float d1 = Axis(L1, axis) - Axis(planes[side], axis);
            float d2 = Axis(L2, axis) - Axis(planes[side], axis);
            // A product of zero or more means both ends are on one side or an end lies on the
            // plane, and neither counts as a crossing. What remains has opposite signs, so the
            // division below has a nonzero divisor.
            if (d1 * d2 >= 0.0f || d1 == d2) continue;
            // With distances -2 and 6 the plane is met at 2 / 8, a quarter of the way along.
            Hit = L1 + (L2 - L1) * (-d1 / (d2 - d1));
            if (StrictlyInsideFace(Hit, B1, B2, axis)) return true;
        }
    }
    return false;
}

bool Utilities::CheckLineBox(engine::Vec3 B1, engine::Vec3 B2, engine::Vec3 L1, engine::Vec3 L2) {
    engine::Vec3 hit;
    return CheckLineBox(B1, B2, L1, L2, hit);
}

// True when both coordinates differ by the same amount, as for (2, 3) and (5, 0); a point is also
// diagonal to itself. The comparison is exact, with no tolerance for rounding.
bool Utilities::IsDiagonal(engine::Vec2 knownPoint, engine::Vec2 testPoint) {
    return testPoint.y == knownPoint.y + (testPoint.x - knownPoint.x) ||
           testPoint.y == knownPoint.y - (testPoint.x - knownPoint.x);
}

engine::Vec3 Utilities::ClampVector(engine::Vec3 v, engine::Vec3 extentsMin, engine::Vec3 extentsMax) {
    return {engine::Mathf::Clamp(v.x, extentsMin.x, extentsMax.x),
            engine::Mathf::Clamp(v.y, extentsMin.y, extentsMax.y),
            engine::Mathf::Clamp(v.z, extentsMin.z, extentsMax.z)};
}

engine::Vec2 Utilities::NormalizeV2(engine::Vec2 v) {
    float length = v.magnitude();
    if (length == 0.0f) {
        engine::Log::Warning("Utilities.NormalizeV2(): a zero vector has no direction; using (0, 0).");
        return {};
    }
    return v * (1.0f / length);
}

engine::Vec3 Utilities::rad2vec(float r) {
    return {std::cos(r), 0.0f, std::sin(r)};
}

// Undoes rad2vec except for whole turns, since atan2 answers between -PI and PI. The y component
// is ignored.
float Utilities::vec2rad(engine::Vec3 v) {
    return std::atan2(v.z, v.x);
}

engine::Rect Utilities::LerpRect(engine::Rect a, engine::Rect b, float time) {
    float t = engine::Mathf::Clamp01(time);
    return {engine::Mathf::LerpUnclamped(a.x, b.x, t), engine::Mathf::LerpUnclamped(a.y, b.y, t),
            engine::Mathf::LerpUnclamped(a.width, b.width, t),
            engine::Mathf::LerpUnclamped(a.height, b.height, t)};
}

namespace {

// Shared by the three vector circles, which differ only in the plane given by pointOf. The full
// turn is divided by numPositions - 1 and the closing point is left out: 5 positions give 4
// points, 90 degrees apart. One position gives no points, and the step is then 0 to avoid dividing
// by zero.
template <typename PointOf>
std::vector<engine::Vec3> CirclePoints(const char* what, int numPositions, float length, PointOf pointOf) {
    std::vector<engine::Vec3> points;
    if (numPositions < 1) {
        engine::Log::Warning("Utilities.{}(): {} positions asked for, at least 1 is needed; no points.", what,
                             numPositions);
        return points;
    }
    const int count = numPositions - 1;
    const float step = count > 0 ? 2.0f * engine::Mathf::PI / static_cast<float>(count) : 0.0f;
    points.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) points.push_back(pointOf(step * static_cast<float>(i)) * length);
    return points;
}

}  // namespace

std::vector<engine::Vec3> Utilities::CreateVectorCircle(int numPositions, float length) {
    return CirclePoints("CreateVectorCircle", numPositions, length,
                        [](float a) { return engine::Vec3(std::cos(a), 0.0f, std::sin(a)); });
}

std::vector<engine::Vec3> Utilities::CreateVectorCircleYAxis(int numPositions, float length) {
    return CirclePoints("CreateVectorCircleYAxis", numPositions, length,
                        [](float a) { return engine::Vec3(std::cos(a), std::sin(a), 0.0f); });
}

std::vector<engine::Vec3> Utilities::CreateVectorEllipse(int numPositions, float length) {
    return CirclePoints("CreateVectorEllipse", numPositions, length,
                        [](float a) { return engine::Vec3(0.0f, std::sin(a), std::cos(a)); });
}

// Walks one eighth of the circle, from x = 0 to the diagonal, and mirrors each point into the
// other seven. Points are appended without clearing out, which CreateFilledPixelCircle relies on
// to collect its rings.
void Utilities::CreatePixelCircle(int cx, int cy, int radius, std::vector<engine::Vec2Int>& out) {
    if (radius < 0) return;
    int x = 0;
    int y = radius;
    int d = 1 - radius;
    while (x <= y) {
        out.push_back({cx + y, cy + x});
        out.push_back({cx + x, cy + y});
        out.push_back({cx - y, cy + x});
        out.push_back({cx - x, cy + y});
        out.push_back({cx - y, cy - x});
        out.push_back({cx - x, cy - y});
        out.push_back({cx + y, cy - x});
        out.push_back({cx + x, cy - y});
        // The sign of d decides whether y stays or drops by one. Radius 3 starts with d = -2 at
        // (0, 3), then d = 1 at (1, 3), then d = 2 at (2, 2), and stops. Both updates of d use x
        // and y from before the step, so they must come first.
        if (d <= 0) {
            d += 2 * x + 3;
            x += 1;
        } else {
            d += 2 * x - 2 * y + 5;
            x += 1;
            y -= 1;
        }
    }
}

std::vector<engine::Vec2Int> Utilities::CreatePixelCircle(int centerX, int centerY, int radius) {
    std::vector<engine::Vec2Int> out;
    CreatePixelCircle(centerX, centerY, radius, out);
    return out;
}

// Collects outlines from the largest radius down to 0, so the centre comes last, eight times over.
std::vector<engine::Vec2Int> Utilities::CreateFilledPixelCircle(int centerX, int centerY, int radius) {
    std::vector<engine::Vec2Int> out;
    for (int r = radius; r >= 0; --r) CreatePixelCircle(centerX, centerY, r, out);
    return out;
}

}  // namespace game
