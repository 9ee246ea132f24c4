/*
 * Ties a popup to its parameter for one opening: entry stores the pointer and marks the parameter
 * opened, exit is passed on to it, and the readers look through the pointer.
 */
#include "Tessary/Popup/UIBasePopupModel.h"

#include <utility>

#include "platform/engine/Transform.h"

namespace Tessary::UI {

namespace {
// PopupName and PopupPath return references, so their fallback has to outlive the call.
const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}
}  // namespace

void UIBasePopupModel::OnEnter(platform::Type popupStateType, UIBasePopupParam* param) {
    BaseParam = param;
    stateType = popupStateType;
    if (param != nullptr) param->isOpened = true;
}

void UIBasePopupModel::OnExit() {
    // The parameter may return to its pool in this call, so an override should read its fields
    // beforehand.
    if (BaseParam != nullptr) BaseParam->OnExit();
}

void UIBasePopupModel::AddCloseCallback(PopupCallback::Handler callback) {
    if (BaseParam != nullptr) BaseParam->onCloseCallback.Add(std::move(callback));
}

platform::Transform* UIBasePopupModel::PopupRoot() const {
    return BaseParam != nullptr ? BaseParam->popupRoot.get() : nullptr;
}

const std::string& UIBasePopupModel::PopupName() const {
    return BaseParam != nullptr ? BaseParam->popupName : EmptyText();
}

const std::string& UIBasePopupModel::PopupPath() const {
    return BaseParam != nullptr ? BaseParam->popupPath : EmptyText();
}

}  // namespace Tessary::UI
