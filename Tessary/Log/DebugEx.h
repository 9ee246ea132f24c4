/*
 * Writes the framework's diagnostics at info, warning or error level, gated at run time by the
 * configuration. The message overloads pick a level, add the context's name when given one and
 * meet in Write; exceptions take a separate path through WriteException. Both paths ask Enabled
 * before any output, so the switch is read anew for each line and can change during a run.
 */
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "Tessary/Config/GameConfig.h"
#include "Tessary/Log/DevOnly.h"
#include "Tessary/Log/LogContextName.h"
#include "Tessary/Text/StringFormat.h"
#include "platform/engine/Debug.h"

namespace Tessary {

// The framework's own diagnostics: "[Tessary] message" lines, written only while the game configuration's
// framework-log switch (ShowLogTessary) is on. Development-only: call through DEBUGEX_LOG, DEBUGEX_LOG_WARNING,
// DEBUGEX_LOG_ERROR and DEBUGEX_LOG_EXCEPTION, which a release build drops with their arguments.
class DebugEx {
public:
    template <typename Message>
    static void Log(const Message& message) {
        Write(platform::LogLevel::Info, message, {});
    }
    template <typename Message, typename Context>
    static void Log(const Message& message, const Context& context) {
        // ContextName returns a temporary string that lives until this statement ends, so the view
        // handed to Write stays valid for the whole call. The name is built even while the switch
        // is off.
        Write(platform::LogLevel::Info, message, ContextName(context));
    }
    template <typename Message>
    static void LogWarning(const Message& message) {
        Write(platform::LogLevel::Warning, message, {});
    }
    template <typename Message, typename Context>
    static void LogWarning(const Message& message, const Context& context) {
        Write(platform::LogLevel::Warning, message, ContextName(context));
    }
    template <typename Message>
    static void LogError(const Message& message) {
        Write(platform::LogLevel::Error, message, {});
    }
    template <typename Message, typename Context>
    static void LogError(const Message& message, const Context& context) {
        Write(platform::LogLevel::Error, message, ContextName(context));
    }

    // The error itself goes to the error log, without the tag.
    static void LogException(const std::exception& exception) { WriteException(exception, {}); }
    template <typename Context>
    static void LogException(const std::exception& exception, const Context& context) {
        WriteException(exception, ContextName(context));
    }

private:
    static bool Enabled() {
        // A release build answers here without reading the configuration, so even a direct call
        // that bypasses the macros writes nothing.
        if constexpr (!IS_DEVELOPMENT_BUILD) {
            return false;
        } else {
            const GameConfig* config = GameConfig::Instance();
            // No configuration counts as switched off: lines logged while the instance is null are
            // dropped.
            return config != nullptr && config->ShowLogTessary;
        }
    }

    template <typename Message>
    static void Write(platform::LogLevel level, const Message& message, std::string_view context) {
        if (Enabled()) {
            // The message is an argument, not part of the format, so braces inside it are not read
            // as placeholders.
            platform::Debug::Write(level, StringFormat::Format("[Tessary] {0}", message), context);
        }
    }

    static void WriteException(const std::exception& exception, std::string_view context) {
        if (Enabled()) {
            platform::Debug::LogError(exception.what(), context);
        }
    }

    template <typename Context>
    static std::string ContextName(const Context& context) {
        return Tessary::LogContextName(context);
    }
};

}  // namespace Tessary

// Variadic, so one macro serves both the message-only and the message-with-context overload.
#define DEBUGEX_LOG(...) SCRAPLINE_DEV_CALL(::Tessary::DebugEx::Log(__VA_ARGS__))
#define DEBUGEX_LOG_WARNING(...) SCRAPLINE_DEV_CALL(::Tessary::DebugEx::LogWarning(__VA_ARGS__))
#define DEBUGEX_LOG_ERROR(...) SCRAPLINE_DEV_CALL(::Tessary::DebugEx::LogError(__VA_ARGS__))
#define DEBUGEX_LOG_EXCEPTION(...) SCRAPLINE_DEV_CALL(::Tessary::DebugEx::LogException(__VA_ARGS__))
