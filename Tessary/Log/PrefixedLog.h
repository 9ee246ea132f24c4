#pragma once

#include <string>
#include <string_view>

#include "Tessary/Text/StringFormat.h"

namespace Tessary {

// The prefix, then the text, as one line of the engine's log: level 2 an error, 1 a warning, anything else a
// plain line.
void WritePrefixedLine(int level, std::string_view prefix, std::string_view text);

// The log of a class that tags its lines with its own public LOG_PREFIX: LogE, LogI and LogW write the prefix and
// the text as an error, a plain line or a warning; with arguments the text is their composite format. The class
// derives from PrefixedLog of itself.
template <class Owner>
class PrefixedLog {
public:
    template <typename... Args>
    static void LogE(std::string_view text, const Args&... args) {
        WritePrefixedLine(2, Owner::LOG_PREFIX, Compose(text, args...));
    }
    template <typename... Args>
    static void LogI(std::string_view text, const Args&... args) {
        WritePrefixedLine(0, Owner::LOG_PREFIX, Compose(text, args...));
    }
    template <typename... Args>
    static void LogW(std::string_view text, const Args&... args) {
        WritePrefixedLine(1, Owner::LOG_PREFIX, Compose(text, args...));
    }

private:
    template <typename... Args>
    static std::string Compose(std::string_view text, const Args&... args) {
        if constexpr (sizeof...(Args) == 0)
            return std::string(text);
        else
            return StringFormat::Format(text, args...);
    }
};

}  // namespace Tessary
