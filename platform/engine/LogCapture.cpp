#include "platform/engine/LogCapture.h"

#include <algorithm>

namespace platform {

LogCapture::LogCapture() {
    previous = Debug::SetSink([this](const LogLine& line) { lines.push_back(line); });
}

LogCapture::~LogCapture() { Debug::SetSink(std::move(previous)); }

bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const LogLine& line) { return line.text.find(text) != std::string::npos; });
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(lines.begin(), lines.end(), [&](const LogLine& line) {
        return line.level == level && line.text.find(text) != std::string::npos;
    });
}

size_t LogCapture::Count(LogLevel level) const {
    return static_cast<size_t>(
        std::count_if(lines.begin(), lines.end(), [&](const LogLine& line) { return line.level == level; }));
}

}  // namespace platform
