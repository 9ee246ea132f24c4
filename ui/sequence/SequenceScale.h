#pragma once

#include "platform/engine/Transform.h"
#include "ui/sequence/Sequence.h"

namespace Tessary {

// Grows or shrinks the object; it is back at unit scale when the step ends.
class SequenceScale : public Sequence {
public:
    static constexpr bool COPYABLE = true;

    float startScale = 0.5f;
    float endScale = 1.0f;

    void End() override {
        Sequence::End();
        if (cTrf != nullptr) cTrf->localScale(platform::Vector3::one());
    }

protected:
    void DoProcess() override { Scaling(startScale, endScale); }
};

}  // namespace Tessary
