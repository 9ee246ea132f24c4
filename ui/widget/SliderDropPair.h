#pragma once

#include "platform/engine/WeakRef.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace platform {
class Object;
class Slider;
}  // namespace platform

namespace UI {

// The two layers of a bar that drops to a new value: the front quickly, the layer behind it trailing, each on a
// kept tween. A drop starts each layer from where its last drop was headed, so a drop over a running one does not
// jump back.
class SliderDropPair {
public:
    struct Layer {
        platform::WeakRef<platform::Slider> slider;
        float time;
        platform::Ease ease;
    };

    // The kept, paused tweens of both layers, owned by owner (their target for a kill).
    void Make(const Layer& front, const Layer& back, const platform::Object* owner);
    bool IsActive() const;
    // Both layers to value, the front over frontTime and the back over backTime.
    void Drop(float value, float frontTime, float backTime);
    // Both layers stand at value at once; running drops go on unless paused.
    void Snap(float value);
    void Pause();
    void Kill();

    const platform::Tweener& frontTween() const { return _front; }

private:
    platform::WeakRef<platform::Slider> _frontSlider;
    platform::WeakRef<platform::Slider> _backSlider;
    platform::Tweener _front;
    platform::Tweener _back;
    float _frontTarget = 1.0f;
    float _backTarget = 1.0f;
};

}  // namespace UI
