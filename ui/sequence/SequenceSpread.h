#pragma once

#include "ui/sequence/Sequence.h"

namespace Tessary {

// Scatters the object in a straight line to a random point within spreadRange of its start.
class SequenceSpread : public Sequence {
public:
    static constexpr bool COPYABLE = true;

    float spreadRange = 1.5f;
    platform::Vector3 spreadDestPos;

    void Play(EndAction endAction) override;

protected:
    void DoProcess() override { MoveStraight(startPos, spreadDestPos); }
};

}  // namespace Tessary
