/*
 * Each logging call funnels through Write, which packs its arguments into a LogLine and hands it
 * to the one sink held by CurrentSink. The overloads taking an object first reduce it to its name.
 * SetSink swaps that shared sink, so a caller can reinstall the returned one later.
 */
#include "platform/engine/Debug.h"

#include <cstdio>
#include <utility>

#include "platform/engine/Object.h"

namespace platform {
namespace {

void WriteToStderr(const LogLine& line) {
    const std::string_view level = Debug::LevelName(line.level);
    if (line.context.empty()) {
        // A string_view need not end in a null, so the level prints by explicit length, which
        // printf requires as an int.
        std::fprintf(stderr, "[%.*s] %s\n", static_cast<int>(level.size()), level.data(), line.text.c_str());
    } else {
        std::fprintf(stderr, "[%.*s] %s (%s)\n", static_cast<int>(level.size()), level.data(), line.text.c_str(),
                     line.context.c_str());
    }
}

Debug::Sink& CurrentSink() {
    // Built on first use, so logging already works during static initialization.
    static Debug::Sink sink = WriteToStderr;
    return sink;
}

}  // namespace

void Debug::Log(std::string_view text, std::string_view context) { Write(LogLevel::Info, text, context); }
void Debug::LogWarning(std::string_view text, std::string_view context) { Write(LogLevel::Warning, text, context); }
void Debug::LogError(std::string_view text, std::string_view context) { Write(LogLevel::Error, text, context); }

void Debug::Write(LogLevel level, std::string_view text, std::string_view context) {
    // The line owns copies that last only for this call; a sink keeping them must copy again.
    CurrentSink()(LogLine{level, std::string(text), std::string(context)});
}

namespace {
std::string_view NameOf(const Object* context) {
    return context ? std::string_view(context->name()) : std::string_view();
}
}  // namespace

void Debug::Log(std::string_view text, const Object* context) { Write(LogLevel::Info, text, NameOf(context)); }
void Debug::LogWarning(std::string_view text, const Object* context) {
    Write(LogLevel::Warning, text, NameOf(context));
}
void Debug::LogError(std::string_view text, const Object* context) { Write(LogLevel::Error, text, NameOf(context)); }

Debug::Sink Debug::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    // The move above leaves the slot unspecified, so it must be refilled; calling an empty sink
    // would throw std::bad_function_call.
    CurrentSink() = sink ? std::move(sink) : Sink(WriteToStderr);
    return previous;
}

std::string_view Debug::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    // Reached only by values outside the enum, such as a cast 7.
    return "info";
}

}  // namespace platform
