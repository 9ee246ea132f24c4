#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Debug.h"

namespace platform {

// Collects every log line while it lives, then puts the previous sink back. Used by tests to assert lines.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines; }
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    size_t Count(LogLevel level) const;
    void Clear() { lines.clear(); }

private:
    std::vector<LogLine> lines;
    Debug::Sink previous;
};

}  // namespace platform
