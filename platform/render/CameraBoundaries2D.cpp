/*
 * Clamps the view's centre on each axis separately, using only the boundaries switched on.
 */
#include "platform/render/CameraBoundaries2D.h"

namespace platform {
namespace {

float ClampAxis(float c, float half, bool useLow, float low, bool useHigh, float high) {
    // Boundaries -10 and 10 with a half size of 12 leave 20 units for a view of 24, so the centre
    // becomes 0.
    if (useLow && useHigh && high - low < 2.0f * half) return (low + high) * 0.5f;
    if (useHigh && c + half > high) c = high - half;
    if (useLow && c - half < low) c = low + half;
    return c;
}

}  // namespace

Vector3 CameraBoundaries2D::Clamp(Vector3 centre, float halfWidth, float halfHeight) const {
    centre.x = ClampAxis(centre.x, halfWidth, useLeftBoundary, leftBoundary, useRightBoundary, rightBoundary);
    centre.y = ClampAxis(centre.y, halfHeight, useBottomBoundary, bottomBoundary, useTopBoundary, topBoundary);
    return centre;
}

}  // namespace platform
