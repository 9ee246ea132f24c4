#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Tessary::Demo {

// What a server answers when a packet failed.
class PacketResultError {
public:
    using Details = std::map<std::string, std::vector<std::string>>;

    PacketResultError(std::string error, std::string errorMessage, Details errorDetails = {})
        : error_(std::move(error)), errorMessage_(std::move(errorMessage)), errorDetails_(std::move(errorDetails)) {}

    const std::string& Error() const { return error_; }
    const std::string& ErrorMessage() const { return errorMessage_; }
    const Details& ErrorDetails() const { return errorDetails_; }
    std::string ToString() const { return std::string(); }

private:
    std::string error_;
    std::string errorMessage_;
    Details errorDetails_;
};

}  // namespace Tessary::Demo
