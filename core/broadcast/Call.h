#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/broadcast/CallBase.h"
#include "core/broadcast/CallTypeName.h"
#include "platform/engine/WeakRef.h"

namespace RaroroduVodize {

namespace detail {

template <auto Method>
struct MethodTraits;

template <typename Owner, typename... Args, void (Owner::*Method)(Args...)>
struct MethodTraits<Method> {
    using OwnerType = Owner;
    static constexpr bool isMember = true;
};

template <typename... Args, void (*Function)(Args...)>
struct MethodTraits<Function> {
    static constexpr bool isMember = false;
};

// One address per bound function: with the target's address it tells two registrations apart.
template <auto Method>
inline constexpr char methodTag = 0;

// The bare function name, read from the compiler's text of this template's signature.
template <auto Method>
std::string_view MethodName() {
    std::string_view text = __PRETTY_FUNCTION__;
    const size_t eq = text.find("Method = ");
    if (eq == std::string_view::npos) {
        return "?";
    }
    text.remove_prefix(eq + 9);
    text = text.substr(0, text.find_first_of(";]"));
    const size_t colons = text.rfind("::");
    if (colons != std::string_view::npos) {
        text.remove_prefix(colons + 2);
    }
    while (!text.empty() && (text.front() == '&' || text.front() == ' ')) {
        text.remove_prefix(1);
    }
    return text;
}

}  // namespace detail

// A list of callbacks of one signature, called in the order they were combined; a callback combined twice runs
// twice. Member functions are bound to their owner through a weak handle: once the owner is destroyed the
// callback is never called again and drops out of the list at the next clean-up.
//   Broadcaster<>::EnableListener(name, Call<>::Bind<&Widget::OnMidnight>(this));   // in a component
template <typename... Args>
class Call final : public CallBase {
    static_assert(sizeof...(Args) <= 1, "a broadcast carries at most one value");

public:
    Call() = default;

    // A member function of an owner that is a scene object or a component (or a WeakRef to any owner).
    template <auto Method>
    static Call Bind(const platform::WeakRef<typename detail::MethodTraits<Method>::OwnerType>& owner) {
        using Owner = typename detail::MethodTraits<Method>::OwnerType;
        static_assert(std::is_same_v<decltype(Method), void (Owner::*)(Args...)>,
                      "the function must take exactly the list's arguments");
        Entry entry;
        Owner* target = owner.get();
        entry.target = target;
        entry.tag = &detail::methodTag<Method>;
        entry.name = detail::MethodName<Method>();
        entry.alive = [owner] { return owner.IsAlive(); };
        entry.invoke = [owner](Args... args) {
            if (Owner* live = owner.get()) {
                (live->*Method)(args...);
            }
        };
        Call call;
        if (target != nullptr) {
            call.entries.push_back(std::move(entry));
        }
        return call;
    }

    // A free or static function, which never goes away.
    template <auto Function>
    static Call Bind() {
        static_assert(!detail::MethodTraits<Function>::isMember, "a member function needs its owner");
        static_assert(std::is_same_v<decltype(Function), void (*)(Args...)>,
                      "the function must take exactly the list's arguments");
        Entry entry;
        entry.tag = &detail::methodTag<Function>;
        entry.name = detail::MethodName<Function>();
        entry.invoke = [](Args... args) { Function(args...); };
        Call call;
        call.entries.push_back(std::move(entry));
        return call;
    }

    // Appends other's callbacks after these.
    Call& operator+=(const Call& other) {
        entries.insert(entries.end(), other.entries.begin(), other.entries.end());
        return *this;
    }

    // Takes out the last run of callbacks equal to other's (same owner, same function); nothing when absent.
    Call& operator-=(const Call& other) {
        const size_t n = other.entries.size();
        if (n == 0 || n > entries.size()) {
            return *this;
        }
        for (size_t start = entries.size() - n + 1; start-- > 0;) {
            bool same = true;
            for (size_t i = 0; i < n && same; ++i) {
                same = entries[start + i].SameAs(other.entries[i]);
            }
            if (same) {
                entries.erase(entries.begin() + std::ptrdiff_t(start), entries.begin() + std::ptrdiff_t(start + n));
                break;
            }
        }
        return *this;
    }

    // Calls every callback whose owner still lives, in order. The list is read as it stood when the call began,
    // so a callback that adds or removes listeners changes the next call, not this one; an owner destroyed by
    // an earlier callback is skipped. A callback that throws ends the call, and the error goes to the caller.
    void operator()(Args... args) const {
        const std::vector<Entry> snapshot = entries;
        for (const Entry& entry : snapshot) {
            entry.invoke(args...);
        }
    }

    size_t Count() const { return entries.size(); }

    bool IsEmpty() const override { return entries.empty(); }
    std::string ShortTypeName() const override { return CallTypeName<Args...>::Short(); }
    std::string TypeText() const override { return "RaroroduVodize::" + CallTypeName<Args...>::Short(); }
    std::string LastMethodName() const override { return entries.empty() ? std::string() : entries.back().name; }
    void DropDestroyed() override {
        std::erase_if(entries, [](const Entry& e) { return e.alive && !e.alive(); });
    }

private:
    struct Entry {
        const void* target = nullptr;  // identity only, never dereferenced
        const void* tag = nullptr;
        std::string name;
        std::function<bool()> alive;  // empty for free functions
        std::function<void(Args...)> invoke;

        bool SameAs(const Entry& other) const { return target == other.target && tag == other.tag; }
    };

    std::vector<Entry> entries;
};

}  // namespace RaroroduVodize
