#pragma once

#include <optional>
#include <string>

#include "kinds/BigsetKind.h"

namespace UserData {

// The reward key of a big-number currency (the packer's value shows as its world's money).
struct BigsetEx {
    // None, with a warning, for a kind without one; a value that is no kind is an error.
    static std::optional<std::string> ToReward(BigsetKind kind);
};

}  // namespace UserData
