#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/window/UIID.h"
#include "ui/window/UIObject.h"

class UICanvas;

// Window ids opened on their own row's canvas.
struct UIIDEx {
    static std::optional<std::string> GetName(UIID id);
    static std::optional<std::string> GetCanvas(UIID id);
    // None (with a logged error) when the id has no row or its canvas is not registered.
    static UIObject* Open(UIID id, UIObject::ParamPtr param = nullptr);
    static UIObject* OpenOnce(UIID id, UIObject::ParamPtr param = nullptr);
    static void OpenInterval(UIID id, UIObject::ParamPtr param, float interval,
                             std::function<void(UIObject*)> onOpen = {});
    static UIObject* OpenOnCanvas(UIID id, UICanvas* canvas, UIObject::ParamPtr param = nullptr);
    static UIObject* GetLastOpened(UIID id);
    static bool IsOpened(UIID id);
    static void CloseAll(UIID id);
};
