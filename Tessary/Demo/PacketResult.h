#pragma once

#include <string>

namespace Tessary::Demo {

// A packet's result with nothing in it.
class PacketResult {
public:
    virtual ~PacketResult() = default;
    virtual std::string ToJson() const { return std::string(); }
};

}  // namespace Tessary::Demo
