#pragma once

#include <string>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Tween.h"

namespace platform {

class Camera;
class Graphic;
class Label;
class RectTransform;
struct Color;
class SpriteRenderer;
class Transform;

// Ready-made tweens of the things the game moves. Each targets what it moves (so TweenRegistry::Kill(thing)
// ends it, and destroying the thing does too), reads its start when it first starts, and runs on game time
// unless SetUpdate(true) is asked, except the time-scale tween, which runs on real time. Each answers a Tweener
// whose values can be changed (ChangeEndValue<Vector3> for the moves, <float> for the others).
class TweenShortcuts {
public:
    // The world position.
    static Tweener Move(Transform* transform, Vector3 end, float duration);
    static Tweener LocalMove(Transform* transform, Vector3 end, float duration);
    static Tweener Scale(Transform* transform, Vector3 end, float duration);
    // The renderer's alpha; its colour stays.
    static Tweener Fade(SpriteRenderer* renderer, float endAlpha, float duration);
    // To a local point along `jumps` arcs that rise `power` units above the straight way (the eased fraction
    // drives the whole path: across it evenly, each arc 4u(1 - u) of the power over its share).
    static Tweener LocalJump(Transform* transform, Vector3 end, float power, int jumps, float duration);
    // The same with the power read from *power at every step, so a jump kept from turn to turn (SetAutoKill(false))
    // takes a new height as well as new values; *power must outlive the tween.
    static Tweener LocalJump(Transform* transform, Vector3 end, const float* power, int jumps, float duration);
    // Shakes the local scale by `punch` around where it stands and comes back to it: `vibrato` swings that die
    // away over the duration, each swing back overshooting by `elasticity` (0..1) of the way out.
    static Tweener PunchScale(Transform* transform, Vector3 punch, float duration, int vibrato, float elasticity);
    // Shakes the local scale around where it stands and comes back to it: `vibrato` swings in the x-y plane of up
    // to `strength` each, every one turned from the way back by up to `randomness` degrees (0..180) drawn from the
    // global random generator when the tween is made; with `fadeOut` the swings shrink to nothing by the end.
    static Tweener ShakeScale(Transform* transform, float duration, float strength, int vibrato, float randomness,
                              bool fadeOut);
    // A UI graphic's alpha (a label's, an image's); its colour stays.
    static Tweener Fade(Graphic* graphic, float endAlpha, float duration);
    // Reveals `endValue` in the label character by character (code points; with rich text, tags come whole).
    static Tweener Text(Label* label, std::string endValue, float duration, bool richText);
    // The local x alone; y and z stay as they are at each step.
    static Tweener LocalMoveX(Transform* transform, float endX, float duration);
    // A UI graphic's whole colour.
    static Tweener ColorTo(Graphic* graphic, Color end, float duration);
    // A rectangle's anchor corners.
    static Tweener AnchorMin(RectTransform* rect, Vector2 end, float duration);
    static Tweener AnchorMax(RectTransform* rect, Vector2 end, float duration);
    // A rectangle's size delta (its size, for one whose anchors meet) and its anchored position.
    static Tweener SizeDelta(RectTransform* rect, Vector2 end, float duration);
    static Tweener AnchorPos(RectTransform* rect, Vector2 end, float duration);
    static Tweener OrthoSize(Camera* camera, float end, float duration);
    // The engine's time scale, on real time (a scaled clock would slow down with the tween itself).
    static Tweener TimeScale(float end, float duration);
};

}  // namespace platform
