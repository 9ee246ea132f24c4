#pragma once

#include <string>

#include "Tessary/Popup/PopupCallback.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WeakRef.h"

namespace Tessary::UI {

// What a caller hands to a popup: where and which view to show, the callbacks and the lock flag. Each popup's
// own parameter class derives from UIBasePopupParamT<itself>, which pools its instances.
class UIBasePopupParam {
public:
    UIBasePopupParam() = default;
    virtual ~UIBasePopupParam() = default;
    UIBasePopupParam(const UIBasePopupParam&) = delete;
    UIBasePopupParam& operator=(const UIBasePopupParam&) = delete;

    // Clears the three callbacks and the lock flag. Root, template name and path are the parameter class's to
    // set: its override calls this first, then sets them.
    virtual void Initialize();
    // Runs the close callback when one is set, and leaves it set. A parameter class's override calls this,
    // then gives itself back to its pool.
    virtual void OnExit();

    const PopupCallback& OnConfirmCallback() const { return onConfirmCallback; }
    void OnConfirmCallback(PopupCallback value) { onConfirmCallback = std::move(value); }
    const PopupCallback& OnCancelCallback() const { return onCancelCallback; }
    void OnCancelCallback(PopupCallback value) { onCancelCallback = std::move(value); }
    const PopupCallback& OnCloseCallback() const { return onCloseCallback; }
    void OnCloseCallback(PopupCallback value) { onCloseCallback = std::move(value); }
    bool IsLockClose() const { return isLockClose; }
    void IsLockClose(bool value) { isLockClose = value; }

    // The view's parent; a root that is gone places the view at the root of the scene.
    platform::WeakRef<platform::Transform> popupRoot;
    std::string popupName;
    std::string popupPath;
    PopupCallback onConfirmCallback;
    PopupCallback onCancelCallback;
    PopupCallback onCloseCallback;
    bool isLockClose = false;
    // Set when a popup's model took this parameter, so a requester can tell an opened request from one that no
    // screen took; cleared by Initialize.
    bool isOpened = false;
};

}  // namespace Tessary::UI
