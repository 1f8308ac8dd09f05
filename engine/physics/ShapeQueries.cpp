// Ray, swept-sphere and overlap tests of boxes, spheres and capsules.
#include "engine/physics/ShapeQueries.h"

#include <array>
#include <limits>

namespace engine::shapes {
namespace {

// Marks "no hit yet", so the first real distance is always smaller.
constexpr float kInf = std::numeric_limits<float>::infinity();

// Entry distance of a ray into a sphere; false when it misses or starts inside.
bool RaySphere(Vec3 o, Vec3 d, Vec3 c, float r, float& t) {
    Vec3 m = o - c;
    float b = Vec3::Dot(m, d);
    // Together with b this forms the quadratic t² + 2bt + cc = 0, which holds only for a unit
    // direction d.
    float cc = Vec3::Dot(m, m) - r * r;
    if (cc <= 0.0f) return false;  // inside
    // The origin is outside and the centre lies behind it, so the ray only moves away.
    if (b > 0.0f) return false;
    float disc = b * b - cc;
    if (disc < 0.0f) return false;
    // The smaller root is the entry. From 5 units before the centre of a sphere of radius 1, b is
    // -5, cc 24 and disc 1, so t is 4.
    t = -b - std::sqrt(disc);
    return t >= 0.0f;
}

// Entry distance into a capsule (segment a-b, radius r); false when it misses or starts inside.
bool RayCapsule(Vec3 o, Vec3 d, Vec3 a, Vec3 b, float r, float& t, Vec3& normal) {
    // Tests the start against the whole capsule. Past this point the origin is outside both end
    // spheres too, so the nearest entry into any part is the entry into the capsule.
    Vec3 axisPoint = ClosestOnSegment(a, b, o);
    if ((o - axisPoint).sqrMagnitude() <= r * r) return false;
    float best = kInf;
    Vec3 ab = b - a;
    float len2 = ab.sqrMagnitude();
    // A capsule without length has no side wall, and the end spheres below cover it.
    if (len2 > 1e-12f) {
        // Infinite cylinder, then keep hits whose axis parameter lies on the segment.
        Vec3 ao = o - a;
        float abd = Vec3::Dot(ab, d), abao = Vec3::Dot(ab, ao);
        // Scaling the quadratic by len2 avoids normalising the axis. As in RaySphere, d must have
        // unit length. qa is near zero when the ray runs along the axis, and then only the end
        // spheres can be entered.
        float qa = len2 - abd * abd;
        float qb = len2 * Vec3::Dot(ao, d) - abao * abd;
        float qc = len2 * Vec3::Dot(ao, ao) - abao * abao - r * r * len2;
        if (std::abs(qa) > 1e-12f) {
            float disc = qb * qb - qa * qc;
            if (disc >= 0.0f) {
                float tc = (-qb - std::sqrt(disc)) / qa;
                // Where the hit falls along the axis, 0 at a and 1 at b. Outside that range the
                // infinite cylinder was hit beyond the capsule's ends.
                float s = (abao + tc * abd) / len2;
                if (tc >= 0.0f && s >= 0.0f && s <= 1.0f) {
                    best = tc;
                    Vec3 p = o + d * tc;
                    normal = (p - (a + ab * s)).normalized();
                }
            }
        }
    }
    for (Vec3 c : {a, b}) {
        float ts;
        if (RaySphere(o, d, c, r, ts) && ts < best) {
            best = ts;
            normal = (o + d * ts - c).normalized();
        }
    }
    if (best == kInf) return false;
    t = best;
    return true;
}

// Entry distance into an oriented box; false when it misses or starts inside.
bool RayBox(Vec3 o, Vec3 d, Vec3 center, Quat rot, Vec3 he, float& t, Vec3& normal) {
    // The ray is turned into the box's own space, where each pair of faces is a slab along one
    // axis. The ray is inside the box between its last slab entry and its first slab exit.
    Quat inv = Quat::Inverse(rot);
    Vec3 lo = inv * (o - center), ld = inv * d;
    float tmin = -kInf, tmax = kInf;
    int axis = -1;
    float sign = 0;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        float oi = lo[i], di = ld[i], e = he[i];
        if (oi < -e || oi > e) inside = false;
        // A ray parallel to a slab never crosses its faces: it misses if it starts outside the
        // slab and is otherwise not limited by it. This also avoids dividing by zero.
        if (std::abs(di) < 1e-9f) {
            if (oi < -e || oi > e) return false;
            continue;
        }
        // For half extent 1 and a ray from -3 along +x, t1 is 2 and t2 is 4: it enters through the
        // -x face, which is why the sign starts at -1. A ray going the other way swaps both.
        float t1 = (-e - oi) / di, t2 = (e - oi) / di;
        float s = -1.0f;
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1.0f;
        }
        if (t1 > tmin) {
            tmin = t1;
            axis = i;
            sign = s;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    // Rejects a start inside, a direction with no usable component, and a box that lies behind the
    // origin.
    if (inside || axis < 0 || tmin < 0.0f) return false;
    t = tmin;
    Vec3 n{};
    if (axis == 0) n.x = sign;
    if (axis == 1) n.y = sign;
    if (axis == 2) n.z = sign;
    normal = rot * n;
    return true;
}

// Signed distance of a local point to a box centred at the origin, with the outward direction.
float BoxSignedDistance(Vec3 p, Vec3 he, Vec3& dirOut) {
    // Distance past the face on each axis, negative while within it. For half extents of 1, the
    // point (4, 5, 0) gives an outside part of (3, 4, 0) and so a distance of 5.
    Vec3 q{std::abs(p.x) - he.x, std::abs(p.y) - he.y, std::abs(p.z) - he.z};
    Vec3 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f), std::max(q.z, 0.0f)};
    float outLen = outside.magnitude();
    if (outLen > 0.0f) {
        Vec3 clamped{std::clamp(p.x, -he.x, he.x), std::clamp(p.y, -he.y, he.y),
                     std::clamp(p.z, -he.z, he.z)};
        dirOut = (p - clamped).normalized();
        return outLen;
    }
    // Inside, the nearest face has the largest (least negative) q. With half extents of 1, (0.8,
    // 0, 0) gives -0.2 and direction +x.
    int axis = 0;
    if (q.y > q[axis]) axis = 1;
    if (q.z > q[axis]) axis = 2;
    dirOut = {};
    float s = p[axis] >= 0.0f ? 1.0f : -1.0f;
    if (axis == 0) dirOut.x = s;
    if (axis == 1) dirOut.y = s;
    if (axis == 2) dirOut.z = s;
    return q[axis];
}

// The point of a segment deepest in (or nearest to) a box: the signed distance is convex along the
// segment, so a ternary search finds it.
float SegmentBox(Vec3 a, Vec3 b, const WorldShape& box, Vec3& segPoint, Vec3& worldDir) {
    Quat inv = Quat::Inverse(box.rotation);
    Vec3 la = inv * (a - box.center), lb = inv * (b - box.center);
    Vec3 dir;
    // Each call overwrites dir, so the last call must be the one at the chosen s.
    auto f = [&](float s) { return BoxSignedDistance(la + (lb - la) * s, box.halfExtents, dir); };
    float lo = 0.0f, hi = 1.0f;
    // A sphere arrives as a segment of no length; the search is skipped and s stays at 0.5, which
    // is the same point.
    if ((lb - la).sqrMagnitude() > 1e-12f) {
        // Each round keeps two thirds of the range, so 40 rounds narrow it to about 1e-7 of the
        // segment.
        for (int i = 0; i < 40; ++i) {
            float m1 = lo + (hi - lo) / 3.0f, m2 = hi - (hi - lo) / 3.0f;
            if (f(m1) <= f(m2)) {
                hi = m2;
            } else {
                lo = m1;
            }
        }
    }
    float s = (lo + hi) * 0.5f;
    float d = f(s);
    segPoint = a + (b - a) * s;
    worldDir = box.rotation * dir;
    return d;
}

std::array<Vec3, 3> BoxAxes(const WorldShape& s) {
    return {s.rotation * Vec3::right(), s.rotation * Vec3::up(), s.rotation * Vec3::forward()};
}

// Half the length of the box's shadow on the unit vector n. A cube with half extents of 1 turned
// 45 degrees about y reaches about 1.414 along x.
float ProjectBox(const WorldShape& s, const std::array<Vec3, 3>& axes, Vec3 n) {
    return std::abs(Vec3::Dot(axes[0], n)) * s.halfExtents.x +
           std::abs(Vec3::Dot(axes[1], n)) * s.halfExtents.y +
           std::abs(Vec3::Dot(axes[2], n)) * s.halfExtents.z;
}

// Separating axis test: two boxes are apart exactly when their shadows are apart on one of the
// face normals or on a cross product of their edges. The axis with the least overlap gives the
// shortest way out.
bool BoxBox(const WorldShape& a, const WorldShape& b, Contact& c) {
    auto axA = BoxAxes(a), axB = BoxAxes(b);
    Vec3 t = a.center - b.center;
    float bestDepth = kInf;
    Vec3 bestAxis;
    auto test = [&](Vec3 n) {
        float len = n.magnitude();
        // Parallel edges give a cross product of almost zero length, which is no axis; the face
        // normals already cover that case.
        if (len < 1e-6f) return true;
        n = n / len;
        // For unit cubes whose centres are 0.9 apart along x, the overlap is 0.5 + 0.5 - 0.9 =
        // 0.1. Exactly touching boxes give 0 and still count as overlapping.
        float overlap = ProjectBox(a, axA, n) + ProjectBox(b, axB, n) - std::abs(Vec3::Dot(t, n));
        if (overlap < 0.0f) return false;
        if (overlap < bestDepth) {
            bestDepth = overlap;
            // t runs from b to a, so the sign is chosen to make the normal push a away from b.
            bestAxis = Vec3::Dot(t, n) >= 0.0f ? n : -n;
        }
        return true;
    };
    for (int i = 0; i < 3; ++i)
        if (!test(axA[i]) || !test(axB[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!test(Vec3::Cross(axA[i], axB[j]))) return false;
    c.normal = bestAxis;
    c.depth = bestDepth;
    // The corner of a that reaches deepest into b stands for the contact.
    Vec3 p = a.center;
    for (int i = 0; i < 3; ++i)
        p -= axA[i] * (a.halfExtents[i] * (Vec3::Dot(axA[i], bestAxis) >= 0.0f ? 1.0f : -1.0f));
    // Moves the corner back out along the normal, so the point lies at the level of b's surface.
    c.point = p + bestAxis * bestDepth;
    return true;
}

// Spheres and capsules are both a segment with a radius, so the closest points of the two segments
// decide everything.
bool RoundRound(const WorldShape& a, const WorldShape& b, Contact& c) {
    Vec3 pa, pb;
    ClosestSegmentSegment(a.a, a.b, b.a, b.b, pa, pb);
    Vec3 d = pa - pb;
    float dist = d.magnitude();
    float r = a.radius + b.radius;
    if (dist >= r) return false;
    // Crossing or coinciding segments have no direction between them, so up is used.
    c.normal = dist > 1e-6f ? d / dist : Vec3::up();
    c.depth = r - dist;
    c.point = pb + c.normal * b.radius;
    return true;
}

bool RoundBox(const WorldShape& round, const WorldShape& box, Contact& c) {
    Vec3 segPoint, dir;
    float sd = SegmentBox(round.a, round.b, box, segPoint, dir);
    if (sd >= round.radius) return false;
    c.normal = dir.sqrMagnitude() > 0.0f ? dir : Vec3::up();
    // A sphere of radius 0.5 whose centre is 0.3 above a box has depth 0.2. With the centre
    // inside, sd is negative and the depth exceeds the radius.
    c.depth = round.radius - sd;
    // Steps back by the signed distance onto the box's surface, from inside as well as from
    // outside.
    c.point = segPoint - c.normal * sd;
    return true;
}

}  // namespace

Bounds WorldShape::bounds() const {
    Bounds out;
    if (kind == Kind::Box) {
        auto axes = BoxAxes(*this);
        // The shadow on each world axis gives the tightest axis-aligned box around the rotated
        // one.
        Vec3 e{ProjectBox(*this, axes, Vec3::right()), ProjectBox(*this, axes, Vec3::up()),
               ProjectBox(*this, axes, Vec3::forward())};
        out.center = center;
        out.extents = e;
        return out;
    }
    Vec3 r{radius, radius, radius};
    out.SetMinMax(Vec3::Min(a, b) - r, Vec3::Max(a, b) + r);
    return out;
}

Vec3 ClosestOnSegment(Vec3 a, Vec3 b, Vec3 p) {
    Vec3 ab = b - a;
    float len2 = ab.sqrMagnitude();
    // Avoids dividing by zero when both ends coincide.
    if (len2 < 1e-12f) return a;
    float s = std::clamp(Vec3::Dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * s;
}

// Finds the closest points by their fractions s and t along the segments, each kept within 0 to 1.
// Segments without length are treated as points.
void ClosestSegmentSegment(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2, Vec3& c1, Vec3& c2) {
    Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = d1.sqrMagnitude(), e = d2.sqrMagnitude(), f = Vec3::Dot(d2, r);
    float s = 0, t = 0;
    if (a <= 1e-12f && e <= 1e-12f) {
        c1 = p1;
        c2 = p2;
        return;
    }
    if (a <= 1e-12f) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        float c = Vec3::Dot(d1, r);
        if (e <= 1e-12f) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            float b = Vec3::Dot(d1, d2);
            float denom = a * e - b * b;
            // Parallel segments have many equally close pairs, so s starts at 0 and t is worked
            // out from it.
            s = denom > 1e-12f ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // Once t is clamped to an end, the earlier s no longer fits it and is solved again for
            // that end point.
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

// The direction must have unit length. A start inside the shape reports no hit, a hit at exactly
// maxDistance counts, and hit is written only on success.
bool Ray(const WorldShape& s, Vec3 o, Vec3 d, float maxDistance, Hit& hit) {
    float t = 0;
    Vec3 n;
    bool ok = false;
    switch (s.kind) {
        case Kind::Box:
            ok = RayBox(o, d, s.center, s.rotation, s.halfExtents, t, n);
            break;
        case Kind::Sphere:
            ok = RaySphere(o, d, s.a, s.radius, t);
            if (ok) n = (o + d * t - s.a).normalized();
            break;
        case Kind::Capsule:
            ok = RayCapsule(o, d, s.a, s.b, s.radius, t, n);
            break;
    }
    if (!ok || t > maxDistance) return false;
    hit.distance = t;
    hit.point = o + d * t;
    hit.normal = n;
    return true;
}

bool SphereCast(const WorldShape& s, Vec3 o, float r, Vec3 d, float maxDistance, Hit& hit) {
    // Overlap at the start first: a swept sphere that begins inside reports distance 0.
    WorldShape probe;
    probe.kind = Kind::Sphere;
    probe.a = probe.b = probe.center = o;
    probe.radius = r;
    Contact c;
    // Also needed by the tests below, since the ray helpers report nothing when the start lies
    // inside the grown shape.
    if (Overlap(probe, s, c)) {
        hit.distance = 0;
        hit.point = o;
        hit.normal = -d;
        return true;
    }
    float best = kInf;
    Vec3 bestN;
    auto consider = [&](bool ok, float t, Vec3 n) {
        if (ok && t < best) {
            best = t;
            bestN = n;
        }
    };
    if (s.kind == Kind::Sphere || s.kind == Kind::Capsule) {
        // The swept sphere meets the shape where its centre meets the shape grown by r.
        float t;
        Vec3 n;
        if (s.kind == Kind::Sphere) {
            bool ok = RaySphere(o, d, s.a, s.radius + r, t);
            consider(ok, t, ok ? (o + d * t - s.a).normalized() : Vec3{});
        } else {
            bool ok = RayCapsule(o, d, s.a, s.b, s.radius + r, t, n);
            consider(ok, t, n);
        }
    } else {
        // A box grown by r is the union of three boxes grown along one axis each and twelve edge
        // capsules.
        float t;
        Vec3 n;
        // These three boxes cover the flat faces of the grown box.
        for (int i = 0; i < 3; ++i) {
            Vec3 he = s.halfExtents;
            if (i == 0) he.x += r;
            if (i == 1) he.y += r;
            if (i == 2) he.z += r;
            bool ok = RayBox(o, d, s.center, s.rotation, he, t, n);
            consider(ok, t, n);
        }
        const Vec3 e = s.halfExtents;
        for (int axis = 0; axis < 3; ++axis) {
            // The two axes across the edge; the signs su and sv then pick the four edges that run
            // along this axis. The capsules around them round off the edges and, with their end
            // spheres, the corners.
            int u = (axis + 1) % 3, v = (axis + 2) % 3;
            for (float su : {-1.0f, 1.0f})
                for (float sv : {-1.0f, 1.0f}) {
                    float pa[3], pb[3];
                    pa[axis] = -e[axis];
                    pb[axis] = e[axis];
                    pa[u] = pb[u] = su * e[u];
                    pa[v] = pb[v] = sv * e[v];
                    Vec3 a = s.center + s.rotation * Vec3{pa[0], pa[1], pa[2]};
                    Vec3 b = s.center + s.rotation * Vec3{pb[0], pb[1], pb[2]};
                    bool ok = RayCapsule(o, d, a, b, r, t, n);
                    consider(ok, t, n);
                }
        }
    }
    // The test for kInf is needed on its own, because an infinite maxDistance would otherwise let
    // a miss through.
    if (best == kInf || best > maxDistance) return false;
    hit.distance = best;
    hit.normal = bestN;
    // At the hit the sphere's centre is r away from the shape, so stepping back along the normal
    // gives the touching point.
    hit.point = o + d * best - bestN * r;
    return true;
}

// The normal points from b towards a and the point lies on b's side of the contact. SolveContacts
// relies on this to push a along the normal and b against it.
bool Overlap(const WorldShape& a, const WorldShape& b, Contact& c) {
    bool aBox = a.kind == Kind::Box, bBox = b.kind == Kind::Box;
    if (aBox && bBox) return BoxBox(a, b, c);
    if (!aBox && !bBox) return RoundRound(a, b, c);
    if (!aBox) return RoundBox(a, b, c);
    // Box against a round shape: solve the other way round and turn the answer.
    Contact flipped;
    if (!RoundBox(b, a, flipped)) return false;
    c.normal = -flipped.normal;
    c.depth = flipped.depth;
    // The flipped point lies on the box; moving it by the depth against the flipped normal puts it
    // on the round shape, which is b here.
    c.point = flipped.point - flipped.normal * flipped.depth;
    return true;
}

}  // namespace engine::shapes
