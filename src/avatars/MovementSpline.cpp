// MovementSpline: corner rounding, straight-run evening and arc-length stepping along a Catmull-Rom curve.
#include "avatars/MovementSpline.h"

#include <algorithm>

#include "board/FieldElement.h"
#include "engine/core/Transform.h"

namespace game {

using engine::Vec3;

// Turns a tile path into a smooth curve and walks along it by distance. BuildPath must run first:
// it fills points, weightPoints and lengths and resets index and time. GetPositionOnPath then
// moves those two on and samples both curves at the same place, while PathDirection reads them
// without changing them. Null tiles are left out, so a point's index can differ from its tile's
// index in the path.
void MovementSpline::BuildPath(const std::vector<engine::Ref<FieldElement>>& movementPath,
                               Vec3 startPosition) {
    std::vector<Vec3> positions;
    positions.reserve(movementPath.size());
    for (const auto& tile : movementPath)
        if (tile) positions.push_back(tile->transform().position());
    BuildPath(positions, startPosition);
}

void MovementSpline::BuildPath(const std::vector<Vec3>& p, Vec3 startPosition) {
    points = {startPosition};
    weightPoints = {startPosition};
    const int n = static_cast<int>(p.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && i < n - 1) {
            // Both vectors point back against the walk, so a - b points into the corner. Walking
            // +x and then +z gives (-1, 0, 1) before normalizing; turn is 0.5, so the point moves
            // 0.15 inward and the weight point 0.5 outward.
            Vec3 a = (p[i - 1] - p[i]).normalized();
            Vec3 b = (p[i] - p[i + 1]).normalized();
            Vec3 inward = (a - b).normalized();
            // 0 on a straight line, 0.5 at a right angle, 1 for a reversal.
            float turn = 1.0f - (Vec3::Dot(b, a) + 1.0f) * 0.5f;
            points.push_back(p[i] + inward * (turn * kCornerPullIn));
            weightPoints.push_back(p[i] + (b - a).normalized() * turn);
        } else {
            // The first and last tiles keep their exact positions, so the walk ends on the last
            // tile itself.
            points.push_back(p[i]);
            weightPoints.push_back(p[i]);
        }
    }
    // Evening out must come before the lengths are measured, because it moves the points.
    OptimisePath(points);
    OptimisePath(weightPoints);

    lengths.clear();
    for (int k = 0; k + 1 < static_cast<int>(points.size()); ++k) {
        float sum = 0.0f;
        Vec3 previous = points[k];
        float t = 0.0f;
        // Ten short chords stand in for the arc.
        for (int s = 0; s < 10; ++s) {
            t += 0.1f;
            Vec3 sample = SampleIndex(k, points, t);
            sum += Vec3::Distance(previous, sample);
            previous = sample;
        }
        lengths.push_back(sum);
    }
    // Keeps lengths as long as points; the 0 sends GetPositionOnPath to its finished branch once
    // the last segment is used up, or at once for an empty path.
    lengths.push_back(0.0f);
    index = 0;
    time = 0.0f;
}

void MovementSpline::OptimisePath(std::vector<Vec3>& L) {
    const int n = static_cast<int>(L.size());
    if (n <= 1) return;
    int i = 0;
    while (i < n - 1) {
        // Every segment of a run is compared with the run's first direction, so slow drifts end the run.
        Vec3 d = (L[i + 1] - L[i]).normalized();
        // e becomes the last point of the run and stays -1 when the very next segment already
        // bends by more than about 26 degrees.
        int e = -1;
        for (int j = i + 2; j < n; ++j) {
            if (Vec3::Dot((L[j] - L[j - 1]).normalized(), d) > kStraightRunCosine) {
                e = j;
            } else {
                break;
            }
        }
        if (e > i) {
            Vec3 v = L[e] - L[i];
            float m = v.magnitude();
            v = v.normalized();
            // Only the points between the ends move: a run from i to i + 3 of length 3 gets them
            // at distances 1 and 2.
            for (int k = 1; k <= e - i - 1; ++k)
                L[i + k] = L[i] + v * (m / static_cast<float>(e - i) * static_cast<float>(k));
            // The end of one run is also the start of the next.
            i = e;
        } else {
            ++i;
        }
    }
}

void MovementSpline::GetPositionOnPath(float movementDistance, Vec3 currentPosition, Vec3& position,
                                       Vec3& weightPosition, bool& pathComplete) {
    const int lengthCount = static_cast<int>(lengths.size());
    const int pointCount = static_cast<int>(points.size());
    if (index >= 0 && index < lengthCount && !points.empty() && index < pointCount &&
        lengths[index] != 0.0f) {
        // Distance becomes a share of the segment: 0.5 along a length of 2 adds 0.25. Anything
        // beyond the segment's end is cut off, not carried into the next one.
        time = std::clamp(movementDistance / lengths[index] + time, 0.0f, 1.0f);
        // A path of one tile is a plain straight line with no lean.
        if (pointCount == 2) {
            position = Vec3::LerpUnclamped(points[0], points[1], time);
            weightPosition = Vec3::zero();
        } else {
            position = SampleIndex(index, points, time);
            weightPosition = SampleIndex(index, weightPoints, time);
        }
        pathComplete = false;
        if (time >= 1.0f) {
            time = 0.0f;
            pathComplete = true;
            ++index;
        }
        return;
    }
    pathComplete = true;
    position = currentPosition;
    weightPosition = Vec3::zero();
}

bool MovementSpline::atEndPoint() const {
    return !points.empty() && index >= static_cast<int>(points.size()) - 2;
}

Vec3 MovementSpline::SampleIndex(int idx, const std::vector<Vec3>& list, float t) {
    const int n = static_cast<int>(list.size());
    if (n == 0) return Vec3::zero();
    idx = std::clamp(idx, 0, n - 1);
    // Missing neighbours at either end are replaced by the end point itself, so the first and last
    // segments need no extra control points.
    return CatmulRom(list[std::max(idx - 1, 0)], list[idx], list[std::min(idx + 1, n - 1)],
                     list[std::min(idx + 2, n - 1)], t);
}

Vec3 MovementSpline::SampleLinear(int idx, const std::vector<Vec3>& list, float t) {
    const int n = static_cast<int>(list.size());
    if (n == 0) return Vec3::zero();
    if (idx >= n - 1) return list[n - 1];
    idx = std::max(idx, 0);
    return Vec3::LerpUnclamped(list[idx], list[idx + 1], t);
}

Vec3 MovementSpline::CatmulRom(Vec3 T0, Vec3 P0, Vec3 P1, Vec3 T1, float tf) {
    // The curve passes through P0 at 0 and P1 at 1; T0 and T1 only shape how it bends between
    // them.
    const double t = tf, t2 = t * t, t3 = t2 * t;
    auto axis = [&](double a, double b, double c, double d) {
        return static_cast<float>(b + (-0.5 * a + 0.5 * c) * t + (a - 2.5 * b + 2.0 * c - 0.5 * d) * t2 +
                                  (-0.5 * a + 1.5 * b - 1.5 * c + 0.5 * d) * t3);
    };
    return {axis(T0.x, P0.x, P1.x, T1.x), axis(T0.y, P0.y, P1.y, T1.y), axis(T0.z, P0.z, P1.z, T1.z)};
}

Vec3 MovementSpline::PathDirection(const std::vector<Vec3>& whichPoints) const {
    // Near the end of a segment the look-ahead passes 1, and the cubic is simply carried on beyond
    // its end point.
    return (SampleIndex(index, whichPoints, time + kLookAhead) - SampleIndex(index, whichPoints, time))
        .normalized();
}

}  // namespace game
