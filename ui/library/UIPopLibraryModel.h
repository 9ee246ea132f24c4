/*
 * Holds what the library popup's state and view share: the opening parameter, the selected tab and
 * the page now entered.
 */
#pragma once

#include "flow/RuntimeDataManager.h"
#include "platform/engine/WeakRef.h"
#include "ui/UIPopupModel.h"
#include "ui/lobby/UIPopLibraryParam.h"

class UITabLibrary;

class UIPopLibraryModel : public UI::UIPopupModel {
public:
    /* Null when BaseParam is null or of another type, so callers check the result. */
    UIPopLibraryParam* Param() const { return dynamic_cast<UIPopLibraryParam*>(BaseParam); }

    LibraryTabType tabState = LibraryTabType::Product;
    platform::WeakRef<UITabLibrary> curTab;
};
