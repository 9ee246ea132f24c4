#pragma once

#include <string>

#include "platform/engine/WeakRef.h"
#include "ui/UIPopupViewT.h"
#include "ui/factory/UIPopConfirmResearchModel.h"

namespace platform {
class Image;
}  // namespace platform
namespace UI {
class ActiveToggler;
class UIText;
}  // namespace UI

// A research about to start in a laboratory: its effect now and next, duration, description and price in research
// points. Yes pays (with the gem quick-buy for what is missing), gives back the points of a research it replaces,
// and starts it.
class UIPopConfirmResearchView : public UI::UIPopupViewT<UIPopConfirmResearchModel> {
public:
    platform::WeakRef<platform::Image> imgIcon;
    platform::WeakRef<UI::UIText> txtName;
    platform::WeakRef<UI::UIText> txtCurStat;
    platform::WeakRef<UI::UIText> txtNextStat;
    platform::WeakRef<UI::UIText> txtTime;
    platform::WeakRef<UI::UIText> txtDesc;
    platform::WeakRef<UI::UIText> txtCost;
    platform::WeakRef<UI::UIText> txtLv;
    platform::WeakRef<UI::UIText> txtMaxStat;
    platform::WeakRef<UI::ActiveToggler> toggler;  // the top-level panel

    void OnEnter(UIPopConfirmResearchModel* model) override;
    void OnRefresh() override;
    void OnExit() override;

    void OnClickYes();
    void OnClickStartResearch();
    // Gives back the points of the research being replaced, then starts; the quick-buy runs it after paying.
    void RefundAndStart(const std::string& labKey, const std::string& resKey);
    void OnPurchaseResearch(const std::string& labKey, const std::string& resKey, int price);

private:
    std::string LabKey() const;
    std::string ResKey() const;
    void RunConfirmAction() const;
};
