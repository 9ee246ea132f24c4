#pragma once

#include <string>

#include "ui/UIPopupModel.h"
#include "ui/lobby/UIPopPackageParam.h"

namespace Tessary::Table {
class TableShopData;
}

// One package offer. Entering it switches the layout to be loaded to the package's own, named by its Shop row.
class UIPopPackageModel : public UI::UIPopupModel {
public:
    using UIPopupModel::OnEnter;
    void OnEnter(platform::Type popupStateType, Tessary::UI::UIBasePopupParam* param) override;

    UIPopPackageParam* Param() const { return dynamic_cast<UIPopPackageParam*>(BaseParam); }
    const std::string& pack() const;
    const Tessary::Table::TableShopData* Row() const;
    // The timed package discount is running for this package.
    bool IsDiscounting() const;
    // What a purchase buys now: the discounted twin while discounting, else the package.
    std::string GetTargetPackKey() const;
};
