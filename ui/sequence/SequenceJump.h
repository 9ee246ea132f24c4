#pragma once

#include "ui/sequence/Sequence.h"

namespace Tessary {

// Hops from the start to a random landing point below it, over a random arc; the destination plays no part.
class SequenceJump : public Sequence {
public:
    static constexpr bool COPYABLE = true;

    float jumpPowerX = 2.0f;
    float jumpPowerY = 4.0f;
    float floorHeight = -1.0f;
    platform::Vector3 jumpCurvePoint;
    platform::Vector3 jumpEndPos;

    void Play(EndAction endAction) override;

protected:
    void DoProcess() override { MoveCurve(startPos, jumpCurvePoint, jumpEndPos); }
};

}  // namespace Tessary
