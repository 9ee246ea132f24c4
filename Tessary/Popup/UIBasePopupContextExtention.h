#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "Tessary/Popup/PopupCallback.h"
#include "Tessary/Popup/UIBasePopupParam.h"
#include "platform/engine/Transform.h"

namespace Tessary::UI {

// Chaining setters for callers filling a popup parameter: each changes t and returns it, so that
//   Ext::SetLockClose(Ext::SetCloseCallback(UIPopFooParam::Create(), onClosed), true)
// reads as one request. A missing t is passed through unchanged.
struct UIBasePopupContextExtention {
    template <class T>
    static T* SetPoupRoot(T* t, platform::Transform* poupRoot) {
        if (Check(t)) t->popupRoot = poupRoot;
        return t;
    }
    template <class T>
    static T* SetPopupName(T* t, std::string popupName) {
        if (Check(t)) t->popupName = std::move(popupName);
        return t;
    }

    // Added after the handlers already held.
    template <class T>
    static T* AddConfirmCallback(T* t, PopupCallback::Handler callback) {
        if (Check(t)) t->onConfirmCallback.Add(std::move(callback));
        return t;
    }
    template <class T>
    static T* AddCancelCallback(T* t, PopupCallback::Handler callback) {
        if (Check(t)) t->onCancelCallback.Add(std::move(callback));
        return t;
    }
    template <class T>
    static T* AddCloseCallback(T* t, PopupCallback::Handler callback) {
        if (Check(t)) t->onCloseCallback.Add(std::move(callback));
        return t;
    }

    // Replaces what was held; none clears it.
    template <class T>
    static T* SetConfirmCallback(T* t, PopupCallback::Handler callback) {
        if (Check(t)) t->onConfirmCallback = PopupCallback(std::move(callback));
        return t;
    }
    template <class T>
    static T* SetCancelCallback(T* t, PopupCallback::Handler callback) {
        if (Check(t)) t->onCancelCallback = PopupCallback(std::move(callback));
        return t;
    }
    template <class T>
    static T* SetCloseCallback(T* t, PopupCallback::Handler callback) {
        if (Check(t)) t->onCloseCallback = PopupCallback(std::move(callback));
        return t;
    }

    template <class T>
    static T* SetLockClose(T* t, bool isLockClose) {
        if (Check(t)) t->isLockClose = isLockClose;
        return t;
    }

private:
    template <class T>
    static bool Check(T* t) {
        static_assert(std::is_base_of_v<UIBasePopupParam, T>, "takes a popup parameter");
        return t != nullptr;
    }
};

}  // namespace Tessary::UI
