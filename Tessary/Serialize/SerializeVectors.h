#pragma once

#include <cstdint>
#include <tuple>
#include <type_traits>
#include <utility>

#include "Tessary/Serialize/SerializeFields.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

// Plain records that mirror the engine's vector, rotation, colour and integer-range values with public fields, so
// that storers which only see plain fields can keep them. Conversions copy the fields one to one.
//
// The integer vectors, the 4-component vector, the colour and the integer range convert to and from any engine
// value with exactly those public fields (x, y / x, y, z / x, y, z, w / r, g, b, a / start, length).
namespace Tessary {

namespace SerializeShape {

template <typename V>
concept Record = requires {
    typename V::IsSerializeRecord;
};

template <typename V, typename F>
concept FieldIs = std::is_same_v<std::remove_cvref_t<F>, std::remove_cvref_t<V>>;

template <typename V>
concept Int2 = !Record<V> && requires(V v) {
    requires std::is_same_v<decltype(v.x), int32_t>;
    requires std::is_same_v<decltype(v.y), int32_t>;
}
&&!requires(V v) { v.z; };

template <typename V>
concept Int3 = !Record<V> && requires(V v) {
    requires std::is_same_v<decltype(v.x), int32_t>;
    requires std::is_same_v<decltype(v.y), int32_t>;
    requires std::is_same_v<decltype(v.z), int32_t>;
}
&&!requires(V v) { v.w; };

template <typename V>
concept Float4 = !Record<V> && !std::is_same_v<V, platform::Quaternion> && requires(V v) {
    requires std::is_same_v<decltype(v.x), float>;
    requires std::is_same_v<decltype(v.y), float>;
    requires std::is_same_v<decltype(v.z), float>;
    requires std::is_same_v<decltype(v.w), float>;
};

template <typename V>
concept Rgba = !Record<V> && requires(V v) {
    requires std::is_same_v<decltype(v.r), float>;
    requires std::is_same_v<decltype(v.g), float>;
    requires std::is_same_v<decltype(v.b), float>;
    requires std::is_same_v<decltype(v.a), float>;
};

template <typename V>
concept IntRange = !Record<V> && requires(V v) {
    requires std::is_same_v<decltype(v.start), int32_t>;
    requires std::is_same_v<decltype(v.length), int32_t>;
};

}  // namespace SerializeShape

struct SerializeVector2 {
    using IsSerializeRecord = void;
    float x = 0.0f;
    float y = 0.0f;

    SerializeVector2() = default;
    SerializeVector2(float x_, float y_) : x(x_), y(y_) {}
    SerializeVector2(const platform::Vector2& v) : x(v.x), y(v.y) {}
    SerializeVector2(const platform::Vector3& v) : x(v.x), y(v.y) {}  // z dropped
    operator platform::Vector2() const { return {x, y}; }
    operator platform::Vector3() const { return {x, y, 0.0f}; }

    static constexpr auto Fields() {
        return std::make_tuple(std::pair{"x", &SerializeVector2::x}, std::pair{"y", &SerializeVector2::y});
    }
    bool operator==(const SerializeVector2&) const = default;
};

struct SerializeVector2Int {
    using IsSerializeRecord = void;
    int32_t x = 0;
    int32_t y = 0;

    SerializeVector2Int() = default;
    SerializeVector2Int(int32_t x_, int32_t y_) : x(x_), y(y_) {}
    template <SerializeShape::Int2 V>
    SerializeVector2Int(const V& v) : x(v.x), y(v.y) {}
    template <SerializeShape::Int2 V>
    operator V() const {
        V v{};
        v.x = x;
        v.y = y;
        return v;
    }

    static constexpr auto Fields() {
        return std::make_tuple(std::pair{"x", &SerializeVector2Int::x}, std::pair{"y", &SerializeVector2Int::y});
    }
    bool operator==(const SerializeVector2Int&) const = default;
};

struct SerializeVector3 {
    using IsSerializeRecord = void;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    SerializeVector3() = default;
    SerializeVector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    SerializeVector3(const platform::Vector3& v) : x(v.x), y(v.y), z(v.z) {}
    operator platform::Vector3() const { return {x, y, z}; }

    static constexpr auto Fields() {
        return std::make_tuple(std::pair{"x", &SerializeVector3::x}, std::pair{"y", &SerializeVector3::y},
                               std::pair{"z", &SerializeVector3::z});
    }
    bool operator==(const SerializeVector3&) const = default;
};

struct SerializeVector3Int {
    using IsSerializeRecord = void;
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;

    SerializeVector3Int() = default;
    SerializeVector3Int(int32_t x_, int32_t y_, int32_t z_) : x(x_), y(y_), z(z_) {}
    template <SerializeShape::Int3 V>
    SerializeVector3Int(const V& v) : x(v.x), y(v.y), z(v.z) {}
    template <SerializeShape::Int3 V>
    operator V() const {
        V v{};
        v.x = x;
        v.y = y;
        v.z = z;
        return v;
    }

    static constexpr auto Fields() {
        return std::make_tuple(std::pair{"x", &SerializeVector3Int::x}, std::pair{"y", &SerializeVector3Int::y},
                               std::pair{"z", &SerializeVector3Int::z});
    }
    bool operator==(const SerializeVector3Int&) const = default;
};

struct SerializeVector4 {
    using IsSerializeRecord = void;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    SerializeVector4() = default;
    SerializeVector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    template <SerializeShape::Float4 V>
    SerializeVector4(const V& v) : x(v.x), y(v.y), z(v.z), w(v.w) {}
    template <SerializeShape::Float4 V>
    operator V() const {
        V v{};
        v.x = x;
        v.y = y;
        v.z = z;
        v.w = w;
        return v;
    }

    static constexpr auto Fields() {
        return std::make_tuple(std::pair{"x", &SerializeVector4::x}, std::pair{"y", &SerializeVector4::y},
                               std::pair{"z", &SerializeVector4::z}, std::pair{"w", &SerializeVector4::w});
    }
    bool operator==(const SerializeVector4&) const = default;
};

struct SerializeQuaternion {
    using IsSerializeRecord = void;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    SerializeQuaternion() = default;
    SerializeQuaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    SerializeQuaternion(const platform::Quaternion& q) : x(q.x), y(q.y), z(q.z), w(q.w) {}
    operator platform::Quaternion() const { return {x, y, z, w}; }

    static constexpr auto Fields() {
        return std::make_tuple(std::pair{"x", &SerializeQuaternion::x}, std::pair{"y", &SerializeQuaternion::y},
                               std::pair{"z", &SerializeQuaternion::z}, std::pair{"w", &SerializeQuaternion::w});
    }
    bool operator==(const SerializeQuaternion&) const = default;
};

struct SerializeColor {
    using IsSerializeRecord = void;
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    SerializeColor() = default;
    SerializeColor(float pr, float pg, float pb, float pa) : r(pr), g(pg), b(pb), a(pa) {}
    template <SerializeShape::Rgba V>
    SerializeColor(const V& c) : r(c.r), g(c.g), b(c.b), a(c.a) {}
    template <SerializeShape::Rgba V>
    operator V() const {
        V c{};
        c.r = r;
        c.g = g;
        c.b = b;
        c.a = a;
        return c;
    }

    static constexpr auto Fields() {
        return std::make_tuple(std::pair{"r", &SerializeColor::r}, std::pair{"g", &SerializeColor::g},
                               std::pair{"b", &SerializeColor::b}, std::pair{"a", &SerializeColor::a});
    }
    bool operator==(const SerializeColor&) const = default;
};

// Start and length of an integer range.
struct SerializeRengeInt {
    using IsSerializeRecord = void;
    int32_t start = 0;
    int32_t langth = 0;

    SerializeRengeInt() = default;
    SerializeRengeInt(int32_t start_, int32_t length_) : start(start_), langth(length_) {}
    template <SerializeShape::IntRange V>
    SerializeRengeInt(const V& r) : start(r.start), langth(r.length) {}
    template <SerializeShape::IntRange V>
    operator V() const {
        V r{};
        r.start = start;
        r.length = langth;
        return r;
    }

    static constexpr auto Fields() {
        return std::make_tuple(std::pair{"start", &SerializeRengeInt::start},
                               std::pair{"langth", &SerializeRengeInt::langth});
    }
    bool operator==(const SerializeRengeInt&) const = default;
};

}  // namespace Tessary
