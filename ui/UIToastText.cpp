/*
 * Shows one pooled toast line: OnShow sets text, layout and full opacity, then Show starts the
 * rise and the fade and waits to give the line back. Lines are reused, so each show must undo what
 * the last one left behind, namely the faded label and the finished rise tween.
 */
#include "ui/UIToastText.h"

#include "flow/PoolManager.h"
#include "flow/PoolName.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/YieldInstruction.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "flow/ToastParam.h"

void UIToastText::Awake() {
    // References set beforehand are kept; only missing ones are searched for.
    if (!rectTransform) rectTransform = GetComponentInChildren<platform::RectTransform>(true);
    if (!TextDescription) TextDescription = GetComponentInChildren<platform::Label>(true);
}

// Without a label the line counts as fully faded.
float UIToastText::alpha() const { return TextDescription ? TextDescription->color().a : 0.0f; }

void UIToastText::OnShow(const ToastParam& param) {
    if (TextDescription) {
        TextDescription->text(param.text);
        TextDescription->fontSize(static_cast<float>(param.fontSize));
    }
    if (rectTransform) {
        rectTransform->anchorMin(param.anchorMin);
        rectTransform->anchorMax(param.anchorMax);
        rectTransform->pivot(param.pivot);
        // Written while the parameter's anchors are in force; the stretch below replaces the
        // anchors but keeps the pivot.
        rectTransform->localPosition(param.position);
        // Stretched over the toast root in the end, replacing the anchors just set.
        rectTransform->anchorMin({0, 0});
        rectTransform->anchorMax({1, 1});
        // With the anchors on the parent's corners, a size delta of zero makes the rectangle
        // exactly as large as the parent.
        rectTransform->sizeDelta({0, 0});
    }
    if (TextDescription) {
        platform::Color c = TextDescription->color();
        // The last fade ended at alpha 0, so a reused line would stay invisible without this.
        c.a = 1.0f;
        TextDescription->color(c);
    }
    (void)StartCoroutine(Show());
}

platform::Routine UIToastText::Show() {
    // A reused line rises from where it is now, not from where its last rise ended.
    moveTweener.Kill();
    // The tween callbacks may outlive the transform; through the weak reference the getter then
    // answers the start point and the setter does nothing.
    platform::WeakRef<platform::Transform> t = transform();
    // Read after OnShow has placed the line. The rise is in world units: a line at y 3 ends at y
    // 4.
    const platform::Vector3 from = transform()->position();
    // Auto-kill is off, so the finished tween stays until the next show kills it through
    // moveTweener.
    moveTweener = platform::TweenRegistry::To<platform::Vector3>(
                      [t, from] { return t ? t->position() : from; },
                      [t](platform::Vector3 v) {
                          if (t) t->position(v);
                      },
                      from + platform::Vector3(0, 1, 0), 1.0f)
                      .SetEase(platform::Ease::OutCubic)
                      .SetUpdate(true)
                      .SetAutoKill(false)
                      .SetTarget(transform());
    platform::WeakRef<platform::Label> label = TextDescription;
    if (label) {
        // The line stays opaque for 1 s and fades during the next, so it is gone at 2 s, just
        // before the return at 2.1 s. When game time is slowed or paused, the faded line waits
        // longer for its return.
        platform::TweenRegistry::To<float>([label] { return label ? label->color().a : 0.0f; },
                                           [label](float a) {
                                               if (!label) return;
                                               // The colour is read again at each step, so a change
                                               // of tint during the fade is kept.
                                               platform::Color c = label->color();
                                               c.a = a;
                                               label->color(c);
                                           },
                                           0.0f, 1.0f)
            .SetDelay(1.0f)
            .SetUpdate(true)
            .SetTarget(label.get());
    }
    const platform::WaitForSeconds wait(RETURN_AFTER);
    co_yield wait;
    OnLeave();
}

void UIToastText::OnLeave() {
    if (PoolManager::IsValid()) PoolManager::Despawn(PoolName::UI, this);
}
