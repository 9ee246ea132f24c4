#pragma once

#include "platform/engine/Component.h"

// Watches the logical screen size. When it changes, it broadcasts "OnResolutionChangeStart" and then
// "OnResolutionChanged" on the static broadcaster, once per change; the size it wakes with is the first seen.
class ResolutionWatcher : public platform::Component {
protected:
    void Awake() override;
    void Update() override;

private:
    int width_ = 0;
    int height_ = 0;
};
