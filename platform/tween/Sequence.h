#pragma once

#include <functional>

#include "platform/tween/Tween.h"

namespace platform {

// Tweens, waits and callbacks on one timeline. A tween placed in a sequence belongs to it from then on: it runs
// on the sequence's clock and is killed with it.
class Sequence final : public TweenT<Sequence> {
public:
    Sequence() = default;

    // After everything placed so far.
    Sequence& Append(const Tween& tween);
    // At the start of the last appended item (runs beside it).
    Sequence& Join(const Tween& tween);
    // At a time of the timeline.
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    // A call when the timeline reaches that point.
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

private:
    friend class TweenRegistry;
    using TweenT<Sequence>::TweenT;
};

}  // namespace platform
