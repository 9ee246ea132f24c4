#include "ui/sequence/SequenceSpread.h"

#include "core/Rands.h"

namespace Tessary {

namespace {

// Evenly spread over the ball's volume, its surface included.
platform::Vector3 InsideUnitSphere() {
    for (;;) {
        const platform::Vector3 p(Rands::Range(-1.0f, 1.0f), Rands::Range(-1.0f, 1.0f), Rands::Range(-1.0f, 1.0f));
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

}  // namespace

void SequenceSpread::Play(EndAction endAction) {
    Sequence::Play(std::move(endAction));
    spreadDestPos = startPos + InsideUnitSphere() * spreadRange;
}

}  // namespace Tessary
