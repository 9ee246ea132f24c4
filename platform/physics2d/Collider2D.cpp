/*
 * Places box and circle colliders in the world and tests their outlines against points and each
 * other. A shape first goes through its object's transform, to a WorldShape2D or an axis-aligned
 * box, and the free functions then do plain 2D geometry on the result. Nothing is cached, so a
 * test sees the offset, size and transform as they stand at the call. Awake enters a collider in
 * Physics2DWorld, and OnDestroy takes it out of there and out of the rigid-body solver.
 */
#include "platform/physics2d/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Physics2DBodies.h"
#include "platform/physics2d/Physics2DWorld.h"

namespace platform {
namespace {

// Shared by all colliders. It starts at 1, so no constructed collider keeps the field's default of
// 0.
uint64_t nextCreationOrder = 1;

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

// Inside means on one side of all four edges, whichever way round the corners run, since a
// mirrored scale reverses them. For the square (0,0) to (2,2) and the point (3,1), the first edge
// gives +2 and the second -2, so the point is outside.
bool InsideQuad(const Vector2 (&q)[4], Vector2 p) {
    bool anyPositive = false, anyNegative = false;
    for (int i = 0; i < 4; ++i) {
        const float c = Cross(q[(i + 1) % 4] - q[i], p - q[i]);
        // A cross product of zero sets neither flag, so a point on an edge counts as inside.
        anyPositive |= c > 0.0f;
        anyNegative |= c < 0.0f;
    }
    return !(anyPositive && anyNegative);
}

float SquaredDistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float len = Dot(ab, ab);
    // The projection is clamped to the segment's ends. When both ends coincide, t stays 0, which
    // avoids a division by zero and measures to a.
    const float t = len > 0.0f ? std::clamp(Dot(p - a, ab) / len, 0.0f, 1.0f) : 0.0f;
    const Vector2 d = p - (a + ab * t);
    return Dot(d, d);
}

// Separating axes: the edge normals of both quadrilaterals.
bool QuadsOverlap(const Vector2 (&a)[4], const Vector2 (&b)[4]) {
    const Vector2(*quads[2])[4] = {&a, &b};
    for (const auto* q : quads) {
        for (int i = 0; i < 4; ++i) {
            const Vector2 edge = (*q)[(i + 1) % 4] - (*q)[i];
            const Vector2 axis(-edge.y, edge.x);
            // An edge of no length gives no direction to separate along.
            if (Dot(axis, axis) <= 0.0f) continue;
            float minA = Dot(axis, a[0]), maxA = minA, minB = Dot(axis, b[0]), maxB = minB;
            for (int k = 1; k < 4; ++k) {
                minA = std::min(minA, Dot(axis, a[k]));
                maxA = std::max(maxA, Dot(axis, a[k]));
                minB = std::min(minB, Dot(axis, b[k]));
                maxB = std::max(maxB, Dot(axis, b[k]));
            }
            // The comparison is strict, so quads that just touch overlap. The axis need not be of
            // unit length, because it stretches both ranges alike.
            if (maxA < minB || maxB < minA) return false;
        }
    }
    return true;
}

bool CircleQuadOverlap(Vector2 center, float radius, const Vector2 (&q)[4]) {
    // Catches a circle well inside the quad, whose centre may be farther than the radius from all
    // four edges.
    if (InsideQuad(q, center)) return true;
    for (int i = 0; i < 4; ++i) {
        if (SquaredDistanceToSegment(center, q[i], q[(i + 1) % 4]) <= radius * radius) return true;
    }
    return false;
}

}  // namespace

Collider2D::Collider2D() : creationOrder_(nextCreationOrder++) {}

// A copy takes its own creation number, and its solverSlot_ starts at -1, because the slot belongs
// to the source's shape.
Collider2D::Collider2D(const Collider2D& other)
    : Component(other),
      offset_(other.offset_),
      isTrigger_(other.isTrigger_),
      creationOrder_(nextCreationOrder++),
      friction_(other.friction_),
      bounciness_(other.bounciness_) {}

void Collider2D::Awake() { Physics2DWorld::Enrol(this); }

void Collider2D::OnDestroy() {
    Physics2DWorld::Leave(this);
    // The solver's link and fixture hold this collider's raw pointer, so they must go before the
    // object does.
    Physics2DBodies::Leave(this);
}

bool Collider2D::Overlaps(const Collider2D& other) const { return ShapesOverlap(worldShape(), other.worldShape()); }

void Collider2D::ShapeBox(const WorldShape2D& shape, Vector2& min, Vector2& max) {
    if (shape.isCircle) {
        min = shape.center - Vector2(shape.radius, shape.radius);
        max = shape.center + Vector2(shape.radius, shape.radius);
        return;
    }
    min = max = shape.corners[0];
    for (int i = 1; i < 4; ++i) {
        min = Vector2(std::min(min.x, shape.corners[i].x), std::min(min.y, shape.corners[i].y));
        max = Vector2(std::max(max.x, shape.corners[i].x), std::max(max.y, shape.corners[i].y));
    }
}

bool Collider2D::ShapesOverlap(const WorldShape2D& a, const WorldShape2D& b) {
    if (a.isCircle && b.isCircle) {
        const Vector2 d = a.center - b.center;
        const float r = a.radius + b.radius;
        return Dot(d, d) <= r * r;
    }
    if (a.isCircle) return CircleQuadOverlap(a.center, a.radius, b.corners);
    if (b.isCircle) return CircleQuadOverlap(b.center, b.radius, a.corners);
    return QuadsOverlap(a.corners, b.corners);
}

WorldShape2D CircleCollider2D::worldShape() const {
    const Bounds b = bounds();
    WorldShape2D shape;
    shape.isCircle = true;
    shape.center = Vector2(b.center.x, b.center.y);
    // The circle's bounds are a square of side 2r, so either x or y half size is the world radius.
    shape.radius = b.extents.x;
    return shape;
}

WorldShape2D BoxCollider2D::worldShape() const {
    // The centre and the two half-axes placed in the world give every corner (the placement is affine).
    const Vector2 half = size_ * 0.5f;
    const Transform* t = transform();
    const auto place = [t](Vector2 p) {
        const Vector3 w = t ? t->TransformPoint(Vector3(p)) : Vector3(p);
        return Vector2(w.x, w.y);
    };
    const Vector2 c = place(offset());
    const Vector2 ax = place(offset() + Vector2(half.x, 0.0f)) - c;
    const Vector2 ay = place(offset() + Vector2(0.0f, half.y)) - c;
    WorldShape2D shape;
    // Corners run around the outline, because the overlap tests take each one and the next as an
    // edge. With no transform or offset, size (2, 1) gives (-1,-0.5), (1,-0.5), (1,0.5), (-1,0.5).
    shape.corners[0] = c - ax - ay;
    shape.corners[1] = c + ax - ay;
    shape.corners[2] = c + ax + ay;
    shape.corners[3] = c - ax + ay;
    return shape;
}

Bounds CircleCollider2D::bounds() const {
    const Transform* t = transform();
    if (!t) return Bounds(Vector3(offset()), Vector3(radius_ * 2.0f, radius_ * 2.0f, 0.0f));
    const Vector3 scale = t->lossyScale();
    // The absolute values keep a mirrored object's radius positive: 0.5 under scale (-2, 1)
    // becomes 1.
    const float r = radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y));
    return Bounds(t->TransformPoint(Vector3(offset())), Vector3(r * 2.0f, r * 2.0f, 0.0f));
}

Bounds BoxCollider2D::bounds() const {
    const Vector2 half = size_ * 0.5f;
    const Vector2 corners[4] = {offset() + Vector2(-half.x, -half.y), offset() + Vector2(half.x, -half.y),
                                offset() + Vector2(-half.x, half.y), offset() + Vector2(half.x, half.y)};
    const Transform* t = transform();
    Vector3 lo, hi;
    for (int i = 0; i < 4; ++i) {
        const Vector3 p = t ? t->TransformPoint(Vector3(corners[i])) : Vector3(corners[i]);
        if (i == 0) {
            lo = hi = p;
            continue;
        }
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    // The constructor takes the full size and halves it itself.
    return Bounds((lo + hi) * 0.5f, hi - lo);
}

bool CircleCollider2D::OverlapPoint(Vector2 worldPoint) const {
    const Bounds b = bounds();
    const float dx = worldPoint.x - b.center.x;
    const float dy = worldPoint.y - b.center.y;
    return dx * dx + dy * dy <= b.extents.x * b.extents.x;
}

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const {
    // In the box's own frame, so a turned box is tested by its true outline.
    const Transform* t = transform();
    // The query point has no depth of its own, so it borrows the object's.
    const Vector3 world(worldPoint.x, worldPoint.y, t ? t->position().z : 0.0f);
    const Vector3 local = t ? t->InverseTransformPoint(world) : world;
    const Vector2 half = size_ * 0.5f;
    return std::fabs(local.x - offset().x) <= half.x && std::fabs(local.y - offset().y) <= half.y;
}

}  // namespace platform
