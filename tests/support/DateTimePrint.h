#pragma once

#include <ostream>

#include "platform/time/DateTime.h"

namespace platform {

// Readable date-times in test failures.
inline void PrintTo(const DateTime& value, std::ostream* os) { *os << value.ToString(); }

}  // namespace platform
