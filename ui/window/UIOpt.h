#pragma once

#include <cstdint>

// How a window of the older window layer opens: flags, combined by value.
enum class UIOpt : int32_t {
    None = 0,
    HideBack = 2,     // a full-screen view: hides the windows behind it while open
    Const = 4,        // never hidden by a view; spared by a close-all that spares constant windows
    Blind = 8,        // its blind darkens the screen behind it
    CloseEx = 16,     // its blind closes it when tapped and takes the back key
    PopAni = 32,      // plays the open animation
    FixedLayer = 64,  // keeps its own sorting layer when opened
    AndroidBack = 128,
    BlindClose = 24,  // Blind + CloseEx
    Popup = 56,       // Blind + CloseEx + PopAni
    PopupSolo = 26,   // HideBack + Blind + CloseEx
    View = 18,        // HideBack + CloseEx
};

constexpr UIOpt operator|(UIOpt a, UIOpt b) { return static_cast<UIOpt>(static_cast<int32_t>(a) | static_cast<int32_t>(b)); }

struct UIOptEx {
    // Every bit of val is set in opt.
    static constexpr bool IsVal(UIOpt opt, UIOpt val) {
        return (static_cast<int32_t>(opt) & static_cast<int32_t>(val)) == static_cast<int32_t>(val);
    }
    // Any bit of val is set in opt.
    static constexpr bool HasVal(UIOpt opt, UIOpt val) {
        return (static_cast<int32_t>(opt) & static_cast<int32_t>(val)) != 0;
    }
};
