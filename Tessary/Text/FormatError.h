#pragma once

#include <stdexcept>
#include <string>

namespace Tessary {

// Raised when a composite format or a numeric format specifier cannot be applied to its arguments.
class FormatError : public std::runtime_error {
public:
    explicit FormatError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace Tessary
