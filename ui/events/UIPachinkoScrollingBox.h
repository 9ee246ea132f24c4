/*
 * Holds the widgets and the reward key of one strip box; the strip moves it and decides when it
 * gets a new key.
 */
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace platform {
class Image;
class Label;
class RectTransform;
}  // namespace platform

// One box of the pachinko popup's reward strip.
class UIPachinkoScrollingBox : public platform::Component {
public:
    UIPachinkoScrollingBox() : Component(false) {}

    // The strip reads the box's height and position here and writes the position back; without it
    // the height counts as 0.
    platform::WeakRef<platform::RectTransform> rect;
    std::string pachinkoKey;
    platform::WeakRef<platform::Image> imgBg;
    platform::WeakRef<platform::Image> imgIcon;
    platform::WeakRef<platform::Label> txtProfit;

    void OnRefesh(const std::string& key);
};
