/*
 * Carries a toast's look as a plain value built by chaining: Create gives a centred default, and
 * each setter returns a changed copy and leaves its source as it was. A setter whose result is
 * dropped therefore changes nothing.
 */
#pragma once

#include <string>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

class ISprite;

// How one toast looks: its text, place and font size, and an icon for alarms. Copied by value into the message.
struct ToastParam {
    std::string text;
    platform::Vector3 position{0, 0, 0};
    platform::Vector2 pivot{0.5f, 0.5f};
    platform::Vector2 anchorMin{0.5f, 0.5f};
    platform::Vector2 anchorMax{0.5f, 0.5f};
    int fontSize = 36;
    // Borrowed, not owned: the sprite has to outlive the copies of this param.
    const ISprite* icon = nullptr;

    static ToastParam Create(std::string text) {
        ToastParam param;
        param.text = std::move(text);
        return param;
    }
    ToastParam SetText(std::string value) const { return With([&](ToastParam& p) { p.text = value; }); }
    ToastParam SetPosition(platform::Vector3 value) const { return With([&](ToastParam& p) { p.position = value; }); }
    ToastParam SetAnchorMin(float x, float y) const { return With([&](ToastParam& p) { p.anchorMin = {x, y}; }); }
    ToastParam SetAnchorMax(float x, float y) const { return With([&](ToastParam& p) { p.anchorMax = {x, y}; }); }
    ToastParam SetPivot(platform::Vector2 value) const { return With([&](ToastParam& p) { p.pivot = value; }); }
    ToastParam SetFontSize(int value) const { return With([&](ToastParam& p) { p.fontSize = value; }); }
    ToastParam SetSprite(const ISprite* value) const { return With([&](ToastParam& p) { p.icon = value; }); }

    // Compares member by member; icons compare by address, not by picture.
    bool operator==(const ToastParam&) const = default;

private:
    // Copies first, then changes the copy: SetFontSize(20) on a default param returns one with 20
    // while the source keeps 36.
    template <class F>
    ToastParam With(F change) const {
        ToastParam copy = *this;
        change(copy);
        return copy;
    }
};
