#pragma once

#include <string>
#include <type_traits>

namespace Tessary {

// The context text of a log line: the name of the object it concerns, or "null" for a missing object.
template <typename Context>
std::string LogContextName(const Context& context) {
    if constexpr (std::is_pointer_v<Context>) {
        return context != nullptr ? LogContextName(*context) : std::string("null");
    } else {
        return std::string(context.name());
    }
}

}  // namespace Tessary
