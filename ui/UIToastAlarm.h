#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"

namespace platform {
class GameObject;
class Label;
}  // namespace platform

struct ToastParam;

// One alarm: its text and, when given, its icon, shown for SHOW_SECONDS of game time; then back to "Pool_UI".
class UIToastAlarm : public platform::Component {
public:
    static constexpr const char* TEMPLATE_NAME = "UIToastAlarm";
    static constexpr float SHOW_SECONDS = 2.0f;

    UIToastAlarm() : platform::Component(false) {}

    platform::WeakRef<platform::GameObject> image;  // the icon's object
    platform::WeakRef<platform::Label> TextDescription;

    void OnShow(const ToastParam& param);
    void OnCompleteShow();

private:
    platform::Routine ShowThenComplete();
};
