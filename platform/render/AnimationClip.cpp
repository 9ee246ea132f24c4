/*
 * Stores curves and events in time order and writes the curves' values onto an object tree.
 * SetCurve and AddEvent keep that order and refresh the length, on which both Evaluate's search
 * and SampleAnimation's wrapping depend. Sampling changes the objects but not the clip, so one
 * clip can serve many animations.
 */
#include "platform/render/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace platform {

namespace {

// Each case reads the whole value, changes one part and writes it back, so separate X and Y curves
// on one target combine.
void Apply(Transform& target, AnimationClip::Property property, float value) {
    using P = AnimationClip::Property;
    switch (property) {
        case P::LocalPositionX:
        case P::LocalPositionY:
        case P::LocalPositionZ: {
            Vector3 p = target.localPosition();
            (property == P::LocalPositionX ? p.x : property == P::LocalPositionY ? p.y : p.z) = value;
            target.localPosition(p);
            break;
        }
        case P::LocalScaleX:
        case P::LocalScaleY:
        case P::LocalScaleZ: {
            Vector3 s = target.localScale();
            (property == P::LocalScaleX ? s.x : property == P::LocalScaleY ? s.y : s.z) = value;
            target.localScale(s);
            break;
        }
        case P::LocalEulerZ: {
            Vector3 e = target.localEulerAngles();
            e.z = value;
            target.localEulerAngles(e);
            break;
        }
        case P::SpriteAlpha:
            if (SpriteRenderer* renderer = target.gameObject()->GetComponent<SpriteRenderer>()) {
                Color c = renderer->color();
                c.a = value;
                renderer->color(c);
            }
            break;
    }
}

}  // namespace

void AnimationClip::SetCurve(std::string path, Property property, std::vector<Key> keys) {
    // A stable sort lets two keys at one time make a jump: with keys (0, 0), (1, 0), (1, 5), (2,
    // 5), the value is 0 just before 1 and 5 from there on.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    auto same = [&](const Curve& c) { return c.path == path && c.property == property; };
    if (auto it = std::find_if(curves_.begin(), curves_.end(), same); it != curves_.end()) {
        it->keys = std::move(keys);
    } else {
        curves_.push_back({std::move(path), property, std::move(keys)});
    }
    UpdateLength();
}

void AnimationClip::AddEvent(Event event) {
    auto after = std::upper_bound(events_.begin(), events_.end(), event.time,
                                  [](float t, const Event& e) { return t < e.time; });
    events_.insert(after, std::move(event));
    UpdateLength();
}

// Recomputed in full because a replaced curve may be shorter. Starting from 0 means the length is
// never negative, even with no keys or events.
void AnimationClip::UpdateLength() {
    float length = 0.0f;
    for (const Curve& c : curves_) {
        if (!c.keys.empty()) length = std::max(length, c.keys.back().time);
    }
    if (!events_.empty()) length = std::max(length, events_.back().time);
    length_ = length;
}

float AnimationClip::Evaluate(const std::vector<Key>& keys, float time) {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The early returns above ensure that a key lies on either side, so next - 1 is valid. For
    // keys (1, 10) and (3, 20), time 2.5 gives 10 + 10 * 0.75 = 17.5.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    return a.value + (b.value - a.value) * ((time - a.time) / span);
}

void AnimationClip::SampleAnimation(GameObject& root, float time) const {
    float t = time;
    if (loop_ && length_ > 0.0f) {
        t = std::fmod(t, length_);
        // fmod keeps the sign of the time: with length 2, -0.5 becomes 1.5.
        if (t < 0.0f) t += length_;
    } else {
        t = std::clamp(t, 0.0f, length_);
    }
    for (const Curve& c : curves_) {
        // Without this skip, Evaluate's 0 for an empty curve would be written to the target.
        if (c.keys.empty()) continue;
        Transform* target = c.path.empty() ? root.transform() : root.transform()->Find(c.path);
        if (target) Apply(*target, c.property, Evaluate(c.keys, t));
    }
}

}  // namespace platform
