#pragma once

#include <functional>

#include "Tessary/Easing/EasingType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace platform {
class SpriteRenderer;
class Transform;
}  // namespace platform

namespace Tessary {

class ISeqObject;

// One authored motion step: steps of the same order run together, the orders one after another. A step runs on
// game time and ends on the frame its duration is reached, without that frame's motion.
class Sequence : public platform::Component {
public:
    using EndAction = std::function<void(int)>;

    Sequence() : platform::Component(false) {}
    Sequence(const Sequence& other)
        : platform::Component(other), ease(other.ease), order(other.order), duration(other.duration) {}

    virtual void Play(EndAction onEnd);
    virtual void End();
    // The sequencer's per-frame call.
    virtual void Process();

    EasingType ease;
    int order = 0;
    float duration = 1.0f;
    bool isPlaying = false;
    float elapsedTime = 0.0f;
    platform::Vector3 startPos;
    platform::Vector3 destPos;

protected:
    void Awake() override;
    virtual void DoProcess() = 0;
    float Progress() const { return duration > 0.0f ? elapsedTime / duration : 1.0f; }
    virtual void MoveStraight(const platform::Vector3& a, const platform::Vector3& b);
    virtual void MoveCurve(const platform::Vector3& a, const platform::Vector3& p, const platform::Vector3& b);
    virtual void Scaling(float startScale, float endScale);
    virtual void Fading(float startValue, float endValue);

    EndAction onEnd;
    ISeqObject* seqObject = nullptr;
    platform::Transform* cTrf = nullptr;
    platform::SpriteRenderer* render = nullptr;
};

}  // namespace Tessary
