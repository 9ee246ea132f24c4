#pragma once

#include <algorithm>
#include <cstdint>

#include "core/time/TimeBase.h"

namespace UserData {

// Seconds left of a term that began at beforeTs, never more than the term itself: a device clock set back before
// the start would otherwise show more time left than the term has.
inline int32_t GetLeftSecBounded(int64_t nowTs, int64_t beforeTs, int32_t term) {
    return std::min(TimeBase::GetLeftSec(nowTs, beforeTs, term), std::max(term, 0));
}

}  // namespace UserData
