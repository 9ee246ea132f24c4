#pragma once

#include "platform/engine/Component.h"

// Scales its object to the screen's aspect when a resolution change starts (the broadcast
// "OnResolutionChangeStart").
class ScaleWithResolution : public platform::Component {
public:
    ScaleWithResolution() : platform::Component(false) {}

    // (23, 23 x height / width, 0).
    void ScaleByWidth();
    // (46 / (height / width), 46, 0).
    void ScaleByHeight();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
