#pragma once

#include "ui/sequence/Sequence.h"

namespace Tessary {

// Fades the sprite's alpha from startVal to endVal.
class SequenceFade : public Sequence {
public:
    static constexpr bool COPYABLE = true;

    float startVal = 1.0f;
    float endVal = 0.0f;

protected:
    void DoProcess() override { Fading(startVal, endVal); }
};

}  // namespace Tessary
