#pragma once

#include "platform/engine/Component.h"

struct ToastParam;

// The toasts' holder under the scene's toast root: every message makes its own line or alarm at once.
class UIToastView : public platform::Component {
public:
    static constexpr const char* TEMPLATE_NAME = "UIToastView";

    UIToastView() : platform::Component(false) {}

    void OnShow(const ToastParam& param);
    void OnAlarm(const ToastParam& param);
};
