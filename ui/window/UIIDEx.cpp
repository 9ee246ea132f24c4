/*
 * Turns a window id into the canvas its table row names and passes the open, query or close
 * request on to that canvas. Requests that open a window log a missing row or canvas, while the
 * queries and CloseAll take it as nothing open and stay silent. An open request owns the parameter
 * it is given, which goes on to the canvas or, when there is none, to DelParam. OpenOnCanvas skips
 * the row, as its caller picks the canvas.
 */
#include "ui/window/UIIDEx.h"

#include "Tessary/Log/LogEx.h"
#include "ui/window/UICanvas.h"
#include "ui/window/UIDef.h"

namespace {

// The id's own canvas; an error when the id has no row or its canvas is not registered.
UICanvas* CanvasOf(UIID id, bool report) {
    const UIInfo* info = UIDef::Get(id);
    if (info == nullptr) {
        if (report) LogEx::E(Log::UI, "No window row for id {0}", static_cast<int>(id));
        return nullptr;
    }
    UICanvas* canvas = info->uiCanvas();
    if (canvas == nullptr && report) {
        LogEx::E(Log::UI, "Window {0}: canvas \"{1}\" is not registered", info->resource, info->canvas);
    }
    return canvas;
}

}  // namespace

std::optional<std::string> UIIDEx::GetName(UIID id) { return UIDef::GetName(id); }

std::optional<std::string> UIIDEx::GetCanvas(UIID id) { return UIDef::GetCanvas(id); }

UIObject* UIIDEx::Open(UIID id, UIObject::ParamPtr param) {
    UICanvas* canvas = CanvasOf(id, true);
    if (canvas == nullptr) {
        // Goes through DelParam instead of just being destroyed, so a pooled parameter is back in
        // its pool even though no window opened.
        UIObject::DelParam(std::move(param));
        return nullptr;
    }
    return canvas->Open(id, std::move(param));
}

UIObject* UIIDEx::OpenOnce(UIID id, UIObject::ParamPtr param) {
    UICanvas* canvas = CanvasOf(id, true);
    if (canvas == nullptr) {
        UIObject::DelParam(std::move(param));
        return nullptr;
    }
    return canvas->OpenOnce(id, std::move(param));
}

void UIIDEx::OpenInterval(UIID id, UIObject::ParamPtr param, float interval, std::function<void(UIObject*)> onOpen) {
    UICanvas* canvas = CanvasOf(id, true);
    if (canvas == nullptr) {
        UIObject::DelParam(std::move(param));
        // onOpen is dropped without being called, so a caller cannot learn of this failure from
        // it.
        return;
    }
    canvas->OpenInterval(id, std::move(param), interval, std::move(onOpen));
}

UIObject* UIIDEx::OpenOnCanvas(UIID id, UICanvas* canvas, UIObject::ParamPtr param) {
    if (canvas == nullptr) {
        LogEx::E(Log::UI, "Window id {0} opened on no canvas", static_cast<int>(id));
        UIObject::DelParam(std::move(param));
        return nullptr;
    }
    return canvas->Open(id, std::move(param));
}

UIObject* UIIDEx::GetLastOpened(UIID id) {
    // Only the row's own canvas is asked, even for an id that OpenOnCanvas has put on another one.
    const UICanvas* canvas = CanvasOf(id, false);
    return canvas == nullptr ? nullptr : canvas->GetLastOpened(id);
}

bool UIIDEx::IsOpened(UIID id) {
    const UICanvas* canvas = CanvasOf(id, false);
    return canvas != nullptr && canvas->IsOpened(id);
}

void UIIDEx::CloseAll(UIID id) {
    if (UICanvas* canvas = CanvasOf(id, false)) canvas->CloseAll(id);
}
