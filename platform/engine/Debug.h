#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

class Object;

enum class LogLevel { Info, Warning, Error };

// One line handed to the log sink: the level, the text and, when given, the name of the object it concerns.
struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
    std::string context;
};

// The engine's log sink. Everything the game logs ends here; the default sink writes to standard error,
// tests install their own to read the lines back.
class Debug {
public:
    using Sink = std::function<void(const LogLine&)>;

    static void Log(std::string_view text, std::string_view context = {});
    static void LogWarning(std::string_view text, std::string_view context = {});
    static void LogError(std::string_view text, std::string_view context = {});
    static void Write(LogLevel level, std::string_view text, std::string_view context = {});
    // With a scene object or component as the context: its name (nothing for null).
    static void Log(std::string_view text, const Object* context);
    static void LogWarning(std::string_view text, const Object* context);
    static void LogError(std::string_view text, const Object* context);

    // Replaces the sink and returns the previous one; an empty sink restores the default.
    static Sink SetSink(Sink sink);

    static std::string_view LevelName(LogLevel level);
};

}  // namespace platform
