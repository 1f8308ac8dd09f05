// Exact short ways through Quat::Slerp at the ends of a blend, which the animator takes for every bone of
// every figure each frame. Each returns the slerp's own result to the bit (signs of zero included), so a
// pose read later is the same as the full slerp's.
#pragma once

#include "engine/core/Math.h"

namespace engine::pose_blend {

// Quat::Slerp(q, q, 1): the first clip with a say in a bone blends onto itself.
Quat SlerpOntoItself(Quat q);
// Quat::Slerp(from, to, 1): a layer of full weight over the bind pose. Of the slerp's four sines and
// cosines, one arc cosine and one sine are needed: at t = 1 the first sine is of zero and the second is the
// divisor's own.
Quat SlerpAllTheWay(Quat from, Quat to);

}  // namespace engine::pose_blend
