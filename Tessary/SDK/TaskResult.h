#pragma once

#include "Tessary/Util/EnumTraits.h"

namespace Tessary {

// How an asynchronous task of an outside SDK ended.
enum class TaskResult { Unknown = 0, Canceled = 1, Faulted = 2, Completed = 3 };
TESSARY_ENUM(TaskResult, Unknown, Canceled, Faulted, Completed)

}  // namespace Tessary
