#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "Tessary/Log/DevOnly.h"
#include "Tessary/Text/NullableText.h"
#include "Tessary/Text/StringFormat.h"
#include "platform/engine/Debug.h"

// Log lines without a tag, the bracket builder that every tag uses, and the call stack as text.
// The I, W, E and A forms are development-only: call them through DBG_I, DBG_W, DBG_E and DBG_A so that a release
// build drops the call together with the evaluation of its arguments.
class Dbg {
public:
    Dbg() = delete;

    // "[header]", then "[arg]" for each arg, with nothing between them.
    static std::string Prefix(std::string_view header, std::span<const std::string_view> args = {});

    template <typename... Args>
    requires(sizeof...(Args) > 0 && (std::convertible_to<const Args&, std::string_view> && ...)) static std::string
        Prefix(std::string_view header, const Args&... args) {
        const std::array<std::string_view, sizeof...(Args)> list{std::string_view(args)...};
        return Prefix(header, std::span<const std::string_view>(list));
    }

    // The text of a line: with at least one arg the text is a composite format filled with them (a mismatch
    // raises Tessary::FormatError); without args it stays as it is, braces included. A missing text is empty.
    template <typename... Args>
    static std::string Compose(Tessary::NullableText str, const Args&... args) {
        if constexpr (sizeof...(Args) == 0) {
            return str.Str();
        } else {
            return Tessary::StringFormat::Format(str.View(), args...);
        }
    }

    template <typename... Args>
    static void L(Tessary::NullableText str, const Args&... args) {
        platform::Debug::Log(Compose(str, args...));
    }

    // Development-only (DBG_I).
    template <typename... Args>
    static void I(Tessary::NullableText str, const Args&... args) {
        if constexpr (Tessary::IS_DEVELOPMENT_BUILD) platform::Debug::Log(Compose(str, args...));
    }

    // Development-only (DBG_I); makeStr runs only when the line is written.
    template <typename F>
    requires std::invocable<F&>
    static void I(F&& makeStr) {
        if constexpr (Tessary::IS_DEVELOPMENT_BUILD) platform::Debug::Log(Tessary::NullableText(makeStr()).View());
    }

    // Development-only (DBG_W).
    template <typename... Args>
    static void W(Tessary::NullableText str, const Args&... args) {
        if constexpr (Tessary::IS_DEVELOPMENT_BUILD) platform::Debug::LogWarning(Compose(str, args...));
    }

    // Development-only (DBG_E).
    template <typename... Args>
    static void E(Tessary::NullableText str, const Args&... args) {
        if constexpr (Tessary::IS_DEVELOPMENT_BUILD) platform::Debug::LogError(Compose(str, args...));
    }

    // Development-only (DBG_A); checks nothing, as it always has.
    template <typename... Args>
    static void A(bool, Tessary::NullableText, const Args&...) {}

    // The callers' frames as "method (at file:line)" lines. Frame 0 is this function; the lines run from frame + 1
    // to one before frame + count (to the end of the stack when count is 0 or reaches past it).
    static std::string GetCallStackInfo(int frame = 0, int count = 0);
};

#define DBG_I(...) SCRAPLINE_DEV_CALL(::Dbg::I(__VA_ARGS__))
#define DBG_W(...) SCRAPLINE_DEV_CALL(::Dbg::W(__VA_ARGS__))
#define DBG_E(...) SCRAPLINE_DEV_CALL(::Dbg::E(__VA_ARGS__))
#define DBG_A(...) SCRAPLINE_DEV_CALL(::Dbg::A(__VA_ARGS__))
