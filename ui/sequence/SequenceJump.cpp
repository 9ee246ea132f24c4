/*
 * Rolls a new arc on each Play, once the base has set startPos.
 */
#include "ui/sequence/SequenceJump.h"

#include "core/Rands.h"

namespace Tessary {

void SequenceJump::Play(EndAction endAction) {
    Sequence::Play(std::move(endAction));
    // With jumpPowerY 4 the curve point lies 2 to 4 above the start.
    const float h = Rands::Range(jumpPowerY * 0.5f, jumpPowerY);
    const float w = Rands::Range(-jumpPowerX, jumpPowerX);
    const float d = Rands::Range(-5.0f, 5.0f);
    jumpCurvePoint = startPos + platform::Vector3(w * 0.5f, h, d);
    jumpEndPos = startPos + platform::Vector3(w, floorHeight, d);
}

}  // namespace Tessary
