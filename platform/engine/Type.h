#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace platform {

// Run-time identity of a class: its namespace-qualified name as the game prints it ("Tessary.GameStateManager",
// "AppManager") and a subclass test, for lookups that take a type as a value.
class Type {
public:
    Type() = default;
    explicit Type(const std::type_info& info) : info_(&info) {}

    template <class T>
    static Type Of() {
        return Type(typeid(T));
    }
    // The dynamic type of a polymorphic object.
    template <class T>
    static Type OfObject(const T& object) {
        return Type(typeid(object));
    }

    bool IsValid() const { return info_ != nullptr; }
    // "Tessary.GameStateManager": namespaces joined with dots, template arguments kept as written.
    const std::string& FullName() const;
    // "GameStateManager": the last part of the full name, without template arguments.
    const std::string& Name() const;

    // True when this type derives from `base` (directly or not); false for the type itself.
    bool IsSubclassOf(Type base) const;
    // True when this type is `base` or derives from it.
    bool IsSameOrSubclassOf(Type base) const { return *this == base || IsSubclassOf(base); }

    const std::type_info& info() const { return *info_; }
    std::type_index index() const { return std::type_index(*info_); }

    bool operator==(const Type& o) const;
    bool operator!=(const Type& o) const { return !(*this == o); }

private:
    const std::type_info* info_ = nullptr;
};

// The printed name of T, as Type::FullName.
template <class T>
const std::string& TypeName() {
    return Type::Of<T>().FullName();
}

}  // namespace platform

template <>
struct std::hash<platform::Type> {
    size_t operator()(const platform::Type& t) const noexcept { return t.IsValid() ? t.index().hash_code() : 0; }
};
