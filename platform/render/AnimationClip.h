#pragma once

#include <string>
#include <vector>

namespace platform {

class GameObject;

// An authored clip: keyframed curves of an object's properties and timed events. Each curve drives one float of
// the object itself (path "") or of a descendant found by name path ("Body/Arm"), linearly between its keys and
// held flat before the first and after the last. The clip's length is its latest key or event.
class AnimationClip {
public:
    enum class Property {
        LocalPositionX,
        LocalPositionY,
        LocalPositionZ,
        LocalScaleX,
        LocalScaleY,
        LocalScaleZ,
        LocalEulerZ,  // degrees about the forward axis
        SpriteAlpha,  // the sprite renderer's colour alpha
    };
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
    };
    struct Curve {
        std::string path;
        Property property = Property::LocalPositionX;
        std::vector<Key> keys;  // in time order
    };
    // Raised on the animated object as a by-name message: the function name, with the text as its value when it
    // has one; with requireReceiver a message nobody handles is logged.
    struct Event {
        float time = 0.0f;
        std::string functionName;
        std::string stringParameter;
        bool requireReceiver = true;
    };

    explicit AnimationClip(std::string name, bool loop = false) : name_(std::move(name)), loop_(loop) {}

    const std::string& name() const { return name_; }
    bool loop() const { return loop_; }
    float length() const { return length_; }

    // Replaces the curve of that path and property; keys are put in time order.
    void SetCurve(std::string path, Property property, std::vector<Key> keys);
    // Events are kept in time order (those at one time in the order added).
    void AddEvent(Event event);

    const std::vector<Curve>& curves() const { return curves_; }
    const std::vector<Event>& events() const { return events_; }

    // Poses the object and its named descendants at `time` seconds into the clip (wrapped round a looping clip,
    // held within a clip that does not loop). Curves whose path finds nothing are skipped.
    void SampleAnimation(GameObject& root, float time) const;

    // The value of a curve's keys at `time`.
    static float Evaluate(const std::vector<Key>& keys, float time);

private:
    void UpdateLength();

    std::string name_;
    bool loop_ = false;
    float length_ = 0.0f;
    std::vector<Curve> curves_;
    std::vector<Event> events_;
};

}  // namespace platform
