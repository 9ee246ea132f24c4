/*
 * Builds a signature's display name from its argument type, with one specialisation for no
 * argument and one for a single argument.
 */
#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include <cxxabi.h>

namespace RaroroduVodize {

// The name a callback list's signature goes by in the broadcaster's errors: "Call", "Call<int>".
template <typename... Args>
struct CallTypeName;

template <>
struct CallTypeName<> {
    static std::string Short() { return "Call"; }
};

template <typename T>
struct CallTypeName<T> {
    static std::string Short() { return "Call<" + ArgName() + ">"; }

    static std::string ArgName() {
        // The demangled name would be the long basic_string form.
        if constexpr (std::is_same_v<T, std::string>) {
            return "string";
        } else {
            int status = 0;
            // __cxa_demangle allocates with malloc, so std::free releases the text; on failure the
            // mangled name is used. For int, "i" becomes "int" and Short gives "Call<int>".
            std::unique_ptr<char, void (*)(void*)> demangled(
                abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
            return status == 0 && demangled ? std::string(demangled.get()) : std::string(typeid(T).name());
        }
    }
};

}  // namespace RaroroduVodize
