#pragma once

#include "ui/sequence/Sequence.h"

namespace Tessary {

// Moves the object in a straight line from the step's start to the destination.
class SequenceMoveStraight : public Sequence {
public:
    static constexpr bool COPYABLE = true;

protected:
    void DoProcess() override { MoveStraight(startPos, destPos); }
};

}  // namespace Tessary
