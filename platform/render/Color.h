/*
 * Holds an RGBA colour as a small value type usable in constant expressions, with the arithmetic
 * for blending and tinting. Alpha is treated like the other channels and nothing is clamped, so a
 * sum, difference or product can leave 0..1.
 */
#pragma once

namespace platform {

// A colour with float channels, each 0..1 in normal use (values outside are kept, as tints may overshoot).
struct Color {
    // A default colour is transparent black, equal to clear(), while the constructor given three
    // channels makes an opaque one.
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // Not the sum of red() and green(), which would be (1, 1, 0, 2).
    static constexpr Color yellow() { return {1.0f, 0.92f, 0.016f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }

    // Channel by channel, t not clamped.
    static constexpr Color LerpUnclamped(const Color& from, const Color& to, float t) {
        // From 0.2 to 0.6 at t = 0.25 a channel gives 0.2 + 0.4 * 0.25 = 0.3; t = 1.5 overshoots
        // to 0.8.
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    // Tinting: channel by channel.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Compares floats exactly, so a colour reached by arithmetic may differ from the constant it
    // resembles.
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace platform
