#pragma once

#include <vector>

namespace platform {

// A curve through keys, each with its value and the slopes on its two sides (cubic Hermite between keys). Before
// the first key and after the last the curve holds their values. An empty curve is 0 everywhere.
class AnimationCurve {
public:
    struct Keyframe {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;
    };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);

    const std::vector<Keyframe>& keys() const { return keys_; }
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> keys_;  // by time
};

}  // namespace platform
