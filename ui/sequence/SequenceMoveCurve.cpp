/*
 * Fixes the arc's control point as the step starts, from the positions the base Play has just
 * read, on a random side if asked.
 */
#include "ui/sequence/SequenceMoveCurve.h"

#include <cmath>

#include "core/Rands.h"

namespace Tessary {

void SequenceMoveCurve::Play(EndAction endAction) {
    Sequence::Play(std::move(endAction));
    float c = curvrature;
    if (isRandomCurveDirection && GetRandBool()) c = -c;
    curvePoint = GetCurvePoint(startPos, destPos, c);
}

platform::Vector3 SequenceMoveCurve::GetCurvePoint(const platform::Vector3& sPos, const platform::Vector3& ePos,
                                                   float curve) const {
    // From (0, 0) to (4, 2) with curve 2 this gives (2, 2); equal distances also take this branch.
    if (std::abs(ePos.y - sPos.y) <= std::abs(ePos.x - sPos.x)) {
        return {(sPos.x + ePos.x) * 0.5f, sPos.y + curve, 0.0f};
    }
    return {sPos.x + curve, (sPos.y + ePos.y) * 0.5f, 0.0f};
}

bool SequenceMoveCurve::GetRandBool() { return Rands::RangeEx(0, 2) == 0; }

}  // namespace Tessary
