#pragma once

namespace platform {
class Transform;
}

// A work gauge: how far the current work term has run, with the automatic mark.
class IHUDActionGage {
public:
    virtual ~IHUDActionGage() = default;
    virtual void Activate(platform::Transform* holder) = 0;
    // Shown or hidden at once, cutting a running fade short.
    virtual void Fade(bool isOn) = 0;
    // Shows the gauge with its fill (0 to 1, full at 1 or more) and the automatic mark and colours when isAuto.
    virtual void UpdateBar(float fill, bool isAuto) = 0;
    // Uniform scale.
    virtual void SetScale(float size) = 0;
    virtual void OnExit() = 0;
};
