#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "Tessary/Text/FormatError.h"
#include "Tessary/Text/TextForm.h"

namespace Tessary {

// One argument of a composite format, seen through its text form. It refers to the value; keep it no longer than
// the value lives.
class FormatArg {
public:
    template <typename T>
    requires HasTextForm<std::decay_t<T>> FormatArg(const T& value)
        : object(&value), write(&Write<T>) {}  // NOLINT: implicit on purpose

    std::string Text(std::string_view format) const { return write(object, format); }

private:
    template <typename T>
    static std::string Write(const void* object, std::string_view format) {
        return TextForm<std::decay_t<T>>::Format(*static_cast<const T*>(object), format);
    }

    const void* object;
    std::string (*write)(const void*, std::string_view);
};

// Composite formatting as the game's texts are written: "{index[,alignment][:format]}" placeholders, "{{" and "}}"
// for literal braces. A placeholder past the last argument, a stray brace or a bad numeric format raises
// FormatError. The text is always parsed, so callers that must leave a text without arguments untouched
// (the loggers) skip the call when they have none.
class StringFormat {
public:
    template <typename... Args>
    static std::string Format(std::string_view composite, const Args&... args) {
        const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
        return FormatList(composite, list);
    }

    static std::string FormatList(std::string_view composite, std::span<const FormatArg> args);
};

}  // namespace Tessary
