// MovementSpline: the smoothed curve a root-motion avatar walks along, one segment per tile step, with a
// second curve that bulges outward at corners to drive the sideways lean.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class FieldElement;

class MovementSpline {
public:
    static constexpr float kCornerPullIn = 0.3f;
    static constexpr float kStraightRunCosine = 0.9f;
    static constexpr float kLookAhead = 0.05f;

    // Control points: the start position, then one point per path tile.
    std::vector<engine::Vec3> points;
    // Approximate arc length of each segment, followed by a final 0.
    std::vector<float> lengths;
    std::vector<engine::Vec3> weightPoints;
    int index = 0;      // current segment
    float time = 0.0f;  // progress within the current segment, 0 to 1

    void BuildPath(const std::vector<engine::Ref<FieldElement>>& movementPath, engine::Vec3 startPosition);
    void BuildPath(const std::vector<engine::Vec3>& pathPositionVectors, engine::Vec3 startPosition);
    // Moves the inner points of nearly straight runs evenly onto the straight line of the run.
    static void OptimisePath(std::vector<engine::Vec3>& whichPath);
    // Advances the current segment by an arc length; pathComplete reports the end of a segment.
    void GetPositionOnPath(float movementDistance, engine::Vec3 currentPosition, engine::Vec3& position,
                           engine::Vec3& weightPosition, bool& pathComplete);
    // The current segment is the last one, or the curve is used up.
    bool atEndPoint() const;

    static engine::Vec3 SampleIndex(int index, const std::vector<engine::Vec3>& list, float t);
    static engine::Vec3 SampleLinear(int index, const std::vector<engine::Vec3>& list, float t);
    static engine::Vec3 CatmulRom(engine::Vec3 T0, engine::Vec3 P0, engine::Vec3 P1, engine::Vec3 T1,
                                  float t);
    engine::Vec3 PathDirection(const std::vector<engine::Vec3>& whichPoints) const;
    // Drawing the curve is an editor aid; the game draws nothing.
    void DebugSpline(float) const {}
};

}  // namespace game
