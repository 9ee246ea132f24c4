#pragma once

#include <map>
#include <optional>
#include <string>

#include "ui/window/UIID.h"
#include "ui/window/UIInfo.h"

// The window id table: one shared instance made on first use. It ships the rows of the layer's own dialogs;
// windows of other shapes open through UICanvas::OpenManual with a row of their own.
class UIDef {
public:
    static UIDef& In();
    // The row, or none.
    static const UIInfo* Get(UIID id);
    static std::optional<std::string> GetName(UIID id);
    static std::optional<std::string> GetCanvas(UIID id);

    std::map<UIID, UIInfo> defMap;

private:
    UIDef();
};
