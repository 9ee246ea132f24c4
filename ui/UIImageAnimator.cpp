#include "ui/UIImageAnimator.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/YieldInstruction.h"
#include "platform/ui/Image.h"

void UIImageAnimator::RemapReferences(const platform::CloneMap& map) { image = map.Map(image); }

void UIImageAnimator::Awake() {
    if (image == nullptr) image = GetComponent<platform::Image>();
    maxIdx = static_cast<int>(sprites.size());
}

void UIImageAnimator::OnEnable() {
    if (_co.IsRunning()) return;
    if (maxIdx < 1 || image == nullptr) {
        // Nothing to show: said once, then it stays as it is.
        if (!warned_) platform::Debug::LogWarning("UIImageAnimator has no sprites to cycle", this);
        warned_ = true;
        return;
    }
    _co = StartCoroutine(Loop());
}

void UIImageAnimator::OnDisable() {
    if (_co.IsRunning()) StopCoroutine(_co);
    _co = {};
    curIdx = 0;
}

platform::Routine UIImageAnimator::Loop() {
    const platform::WaitForSeconds frame(duration);
    for (;;) {
        if (curIdx >= maxIdx) curIdx = 0;
        image->sprite(sprites[static_cast<size_t>(curIdx)]);
        if (++curIdx >= maxIdx) curIdx = 0;
        co_yield frame;
    }
}
