#pragma once

#include "ui/sequence/Sequence.h"

namespace Tessary {

// A step that only takes time.
class SequenceDelay : public Sequence {
public:
    static constexpr bool COPYABLE = true;

protected:
    void DoProcess() override {}
};

}  // namespace Tessary
