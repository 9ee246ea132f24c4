#pragma once

#include <stdexcept>

#include "userdata/IUserData.h"

namespace UserData {

// The record given to Copy, as the type it must be; anything else is an error before anything is copied.
template <typename T>
const T& RecordCast(const IUserData* other) {
    const auto* same = dynamic_cast<const T*>(other);
    if (!same) throw std::invalid_argument("a record of another type (or none) cannot be copied");
    return *same;
}

}  // namespace UserData
