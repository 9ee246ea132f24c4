#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"
#include "platform/tween/Tween.h"

namespace platform {
class Label;
class RectTransform;
}  // namespace platform

struct ToastParam;

// One toast line: it rises one unit and fades on real time, and goes back to "Pool_UI" after 2.1 s of game time.
// The label's alpha stands for the whole line's.
class UIToastText : public platform::Component {
public:
    static constexpr const char* TEMPLATE_NAME = "UIToastText";
    static constexpr float RETURN_AFTER = 2.1f;

    UIToastText() : platform::Component(false) {}

    platform::WeakRef<platform::RectTransform> rectTransform;
    platform::WeakRef<platform::Label> TextDescription;
    platform::Tweener moveTweener;

    void OnShow(const ToastParam& param);
    void OnLeave();
    float alpha() const;

protected:
    void Awake() override;

private:
    platform::Routine Show();
};
