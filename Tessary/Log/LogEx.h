#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "Tessary/Log/Dbg.h"
#include "Tessary/Log/DevOnly.h"
#include "Tessary/Log/ILoggable.h"
#include "Tessary/Log/LogContextName.h"
#include "Tessary/Log/Log.h"
#include "Tessary/Text/NullableText.h"
#include "platform/engine/Debug.h"

// The game's logger: info (L), warning (W) and error (E) lines tagged with a category, with an object's own tag
// or with the name of a scene object, written "[tag] message" byte for byte (category `to`: the message alone).
// With args the whole line is a composite format; without, it is written as it stands.
// The I and A forms are development-only: call them through LOGEX_I, LOGEX_LOGI, LOGEX_A and LOGEX_LOGA.
class LogEx {
public:
    LogEx() = delete;

    // "[prefix] addStr"; a missing addStr counts as empty, so the tag keeps its trailing space.
    static std::string Prefix(std::string_view prefix, Tessary::NullableText addStr);
    // "[Kind] addStr", the kind's number standing in for an undeclared kind; `to` gives addStr alone.
    static std::string Prefix(Log kind, Tessary::NullableText addStr);
    static std::string Prefix(const ILoggable& loggable, Tessary::NullableText addStr);

    template <typename... Args>
    static void L(Log kind, Tessary::NullableText str, const Args&... args) {
        Write(platform::LogLevel::Info, Prefix(kind, str), {}, args...);
    }
    template <typename... Args>
    static void W(Log kind, Tessary::NullableText str, const Args&... args) {
        Write(platform::LogLevel::Warning, Prefix(kind, str), {}, args...);
    }
    template <typename... Args>
    static void E(Log kind, Tessary::NullableText str, const Args&... args) {
        Write(platform::LogLevel::Error, Prefix(kind, str), {}, args...);
    }

    template <typename... Args>
    static void L(const ILoggable& loggable, Tessary::NullableText str, const Args&... args) {
        Write(platform::LogLevel::Info, Prefix(loggable, str), {}, args...);
    }
    template <typename... Args>
    static void W(const ILoggable& loggable, Tessary::NullableText str, const Args&... args) {
        Write(platform::LogLevel::Warning, Prefix(loggable, str), {}, args...);
    }
    template <typename... Args>
    static void E(const ILoggable& loggable, Tessary::NullableText str, const Args&... args) {
        Write(platform::LogLevel::Error, Prefix(loggable, str), {}, args...);
    }

    // Tagged with the context's name and written with the context attached. The context is a scene object or an
    // asset (anything with name()), or a pointer to one.
    template <typename Context, typename... Args>
    static void logL(const Context& context, Tessary::NullableText str, const Args&... args) {
        const std::string name = ContextName(context);
        Write(platform::LogLevel::Info, Prefix(std::string_view(name), str), name, args...);
    }
    template <typename Context, typename... Args>
    static void logW(const Context& context, Tessary::NullableText str, const Args&... args) {
        const std::string name = ContextName(context);
        Write(platform::LogLevel::Warning, Prefix(std::string_view(name), str), name, args...);
    }
    template <typename Context, typename... Args>
    static void logE(const Context& context, Tessary::NullableText str, const Args&... args) {
        const std::string name = ContextName(context);
        Write(platform::LogLevel::Error, Prefix(std::string_view(name), str), name, args...);
    }

    // Development-only info lines (LOGEX_I, LOGEX_LOGI). The makeStr forms build the text only when it is
    // written, and write it without formatting.
    template <typename... Args>
    static void I(Log kind, Tessary::NullableText str, const Args&... args) {
        if constexpr (Tessary::IS_DEVELOPMENT_BUILD) L(kind, str, args...);
    }
    template <typename... Args>
    static void I(const ILoggable& loggable, Tessary::NullableText str, const Args&... args) {
        if constexpr (Tessary::IS_DEVELOPMENT_BUILD) L(loggable, str, args...);
    }
    template <typename F>
    requires std::invocable<F&>
    static void I(const ILoggable& loggable, F&& makeStr) {
        if constexpr (Tessary::IS_DEVELOPMENT_BUILD) {
            const auto text = makeStr();
            platform::Debug::Log(Prefix(loggable, Tessary::NullableText(text)));
        }
    }
    template <typename Context, typename... Args>
    static void logI(const Context& context, Tessary::NullableText str, const Args&... args) {
        if constexpr (Tessary::IS_DEVELOPMENT_BUILD) logL(context, str, args...);
    }
    template <typename Context, typename F>
    requires std::invocable<F&>
    static void logI(const Context& context, F&& makeStr) {
        if constexpr (Tessary::IS_DEVELOPMENT_BUILD) {
            const std::string name = ContextName(context);
            const auto text = makeStr();
            platform::Debug::Log(Prefix(std::string_view(name), Tessary::NullableText(text)), name);
        }
    }

    // Development-only (LOGEX_A, LOGEX_LOGA); they check nothing, as they always have.
    template <typename... Args>
    static void A(Log, bool, Tessary::NullableText, const Args&...) {}
    template <typename... Args>
    static void A(const ILoggable&, bool, Tessary::NullableText, const Args&...) {}
    template <typename Context, typename... Args>
    static void logA(const Context&, bool, Tessary::NullableText, const Args&...) {}

private:
    template <typename... Args>
    static void Write(platform::LogLevel level, const std::string& text, std::string_view context,
                      const Args&... args) {
        if constexpr (sizeof...(Args) == 0) {
            platform::Debug::Write(level, text, context);
        } else {
            platform::Debug::Write(level, Dbg::Compose(text, args...), context);
        }
    }

    template <typename Context>
    static std::string ContextName(const Context& context) {
        return Tessary::LogContextName(context);
    }
};

#define LOGEX_I(...) SCRAPLINE_DEV_CALL(::LogEx::I(__VA_ARGS__))
#define LOGEX_LOGI(...) SCRAPLINE_DEV_CALL(::LogEx::logI(__VA_ARGS__))
#define LOGEX_A(...) SCRAPLINE_DEV_CALL(::LogEx::A(__VA_ARGS__))
#define LOGEX_LOGA(...) SCRAPLINE_DEV_CALL(::LogEx::logA(__VA_ARGS__))
