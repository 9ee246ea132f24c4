/*
 * Looks an ease up by number; negatives cast to huge indexes, so one bound check suffices.
 */
#include "platform/tween/Ease.h"

#include "platform/tween/Easing.h"

namespace platform {

float EvaluateEase(Ease ease, float t) {
    const auto& table = Easing::EaseFunctions();
    const auto i = static_cast<size_t>(ease);
    return i < table.size() ? table[i](0.0f, 1.0f, t) : t;
}

}  // namespace platform
