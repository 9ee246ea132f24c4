#pragma once

#include "ui/sequence/Sequence.h"

namespace Tessary {

// Flies to the destination along an arc bowed `curvrature` to one side of the longer axis of the flight.
class SequenceMoveCurve : public Sequence {
public:
    static constexpr bool COPYABLE = true;

    float curvrature = 2.0f;
    bool isRandomCurveDirection = true;
    platform::Vector3 curvePoint;

    void Play(EndAction endAction) override;
    platform::Vector3 GetCurvePoint(const platform::Vector3& sPos, const platform::Vector3& ePos, float curve) const;
    static bool GetRandBool();

protected:
    void DoProcess() override { MoveCurve(startPos, curvePoint, destPos); }
};

}  // namespace Tessary
