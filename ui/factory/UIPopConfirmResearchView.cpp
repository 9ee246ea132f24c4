/*
 * Shows a research with its price and starts it in a laboratory. A click on yes compares the price
 * with the player's points plus the refund of the research being replaced; if that is enough it
 * starts at once, otherwise it opens the purchase popup, whose callback comes back to
 * RefundAndStart. That method checks everything again, credits the refund and hands over to
 * OnPurchaseResearch, which runs the confirm action, starts the research and closes the popup.
 */
#include "ui/factory/UIPopConfirmResearchView.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "flow/PopupRequest.h"
#include "kinds/AssetKind.h"
#include "kinds/Contents.h"
#include "platform/ui/Image.h"
#include "rules/EasyBuyAction.h"
#include "rules/Logic_Research.h"
#include "tables/CurrencyType.h"
#include "tables/Research.h"
#include "tables/TableResearchData.h"
#include "tables/TopBarType.h"
#include "ui/UISprite.h"
#include "ui/UITool.h"
#include "ui/lobby/UIPopPurchaseGoodsParam.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/widget/WeakWrites.h"
#include "userdata/Asset.h"
#include "userdata/Laboratory.h"
#include "userdata/LaboratoryInfo.h"
#include "userdata/ResearchInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

// The points the laboratory's current research cost, given back when another one replaces it.
int Refund(const std::string& labKey) {
    // An unknown laboratory or one without a research refunds 0, which callers take as nothing to
    // replace.
    const UserData::UserDataCore* data = User::data();
    const auto lab = data != nullptr ? data->labInfo()->Get(labKey) : nullptr;
    return lab && lab->HasResearch() ? Logic_Research::GetCurResCost(labKey) : 0;
}

// Reads the user data unchecked, so a caller must have ruled out null first.
int Points() { return User::data()->asset()->Get(AssetKind::LabPoint); }

// Whether the research may start in the laboratory now: a discovered research below its top level that runs
// nowhere, in a laboratory the player owns whose research has not finished.
bool Startable(const std::string& labKey, const std::string& resKey) {
    const UserData::UserDataCore* data = User::data();
    const auto* row = Tables::Research::Get(resKey);
    if (data == nullptr || row == nullptr || !data->labInfo()->HasLaboratory(labKey)) return false;
    // The top level is refused here, so callers can ask for the price of the current level without
    // checking it themselves.
    if (!data->resInfo()->HasResearch(resKey) || row->IsMaxLv(data->resInfo()->GetLv(resKey))) return false;
    return !Logic_Research::IsResearching(resKey);
}

}  // namespace

// Returns a copy, so the key stays usable after the popup closes and its parameter is disposed.
std::string UIPopConfirmResearchView::LabKey() const {
    const UIPopConfirmResearchParam* param = Model != nullptr ? Model->Param() : nullptr;
    return param != nullptr ? param->labKey : std::string();
}

std::string UIPopConfirmResearchView::ResKey() const {
    const UIPopConfirmResearchParam* param = Model != nullptr ? Model->Param() : nullptr;
    return param != nullptr ? param->resKey : std::string();
}

void UIPopConfirmResearchView::RunConfirmAction() const {
    const UIPopConfirmResearchParam* param = Model != nullptr ? Model->Param() : nullptr;
    if (param == nullptr) return;
    // A copy runs: the action may close the list that made this popup.
    const Tessary::UI::PopupCallback action = param->onConfirmCallback;
    action.Invoke();
}

void UIPopConfirmResearchView::OnEnter(UIPopConfirmResearchModel* model) {
    UIPopupViewT::OnEnter(model);
    // Switched on here and off again in OnExit; the two must stay paired or the top bar keeps its
    // highlight.
    Tessary::UIStateManager::Send(EventName::UI::OnHighlightTopBar, TopBarType::LabPoint, true);
    OnRefresh();
}

void UIPopConfirmResearchView::OnExit() {
    Tessary::UIStateManager::Send(EventName::UI::OnHighlightTopBar, TopBarType::LabPoint, false);
    UIPopupViewT::OnExit();
}

void UIPopConfirmResearchView::OnRefresh() {
    const std::string resKey = ResKey();
    const auto* row = Tables::Research::Get(resKey);
    const UserData::UserDataCore* data = User::data();
    // An unknown research leaves the widgets as they are.
    if (row == nullptr || data == nullptr) return;
    const int lv = data->resInfo()->GetLv(resKey);
    UI::UISprite::Set(imgIcon.get(), Tables::Research::GetSprite(resKey));
    UI::WeakWrites::Write(txtName, StringEx::ToLang(row->nameKey()));
    // The description names the effect the research brings next (the top level's own at the top).
    const int shownLv = row->IsMaxLv(lv) ? lv : lv + 1;
    // At level 3, below the top, the text is filled with the effect of level 4; if 3 is the top
    // level, with that of 3.
    UI::WeakWrites::Write(txtDesc,
                          Tessary::StringFormat::Format(StringEx::ToLang(row->descKey()),
                                                        Logic_Research::ConvertEffectValueToString(resKey, shownLv)));
    UI::WeakWrites::Write(txtLv, Logic_Research::GetCurLvToMaxLv(resKey));
    UI::WeakWrites::Write(txtMaxStat, Logic_Research::ConvertEffectValueToString(resKey, lv));
    UI::WeakWrites::Write(txtCurStat, Logic_Research::ConvertEffectValueToString(resKey, lv));
    UI::WeakWrites::Write(txtNextStat, Logic_Research::ConvertEffectValueToString(resKey, lv + 1));
    if (UI::ActiveToggler* top = toggler.get()) top->SetToggle(row->IsMaxLv(lv));
    UI::WeakWrites::Write(txtCost, std::to_string(Logic_Research::GetResearchCost(resKey, lv)));
    UI::WeakWrites::Write(txtTime, UITool::LeftTimeToTextTwoUnit(Logic_Research::GetResearchTime(resKey)));
}

void UIPopConfirmResearchView::OnClickYes() { OnClickStartResearch(); }

// Decides between three outcomes: a research already finished, a start the player can pay for, and
// a purchase of the missing points.
void UIPopConfirmResearchView::OnClickStartResearch() {
    const std::string labKey = LabKey();
    const std::string resKey = ResKey();
    const UserData::UserDataCore* data = User::data();
    if (data == nullptr || !data->labInfo()->HasLaboratory(labKey)) return;
    // Nothing is charged here: the research finished while the question was open, so the confirm
    // action runs, a toast tells the player and the popup closes. This has to come before
    // Startable, which does not look at completion.
    if (data->labInfo()->IsCompleteResearching(labKey)) {
        RunConfirmAction();
        UITool::Toast(StringEx::ToLang("Lo_Toast_ReserchComplete"));
        OnCloseSelf();
        return;
    }
    if (!Startable(labKey, resKey)) return;
    const int price = Logic_Research::GetResearchCost(resKey, data->resInfo()->GetLv(resKey));
    const int refund = Refund(labKey);
    // The refund counts as money in hand: with 30 points, a refund of 50 and a price of 70, 80
    // covers it and the start goes ahead.
    if (Points() + refund >= price) {
        RefundAndStart(labKey, resKey);
        return;
    }
    // Only the gap is bought: with 30 points, a refund of 50 and a price of 100, the lack is 20.
    const int lack = price - (Points() + refund);
    // The callback keeps its own copies of both keys and a weak reference to the view, so it does
    // nothing if the view is gone by the time the purchase ends.
    UIPopPurchaseGoodsParam* goods = UIPopPurchaseGoodsParam::Create(
        CurrencyType::LabPoint, Tessary::BigNum(static_cast<double>(lack)),
        [self = platform::WeakRef<UIPopConfirmResearchView>(this), labKey, resKey] {
            if (UIPopConfirmResearchView* view = self.get()) view->RefundAndStart(labKey, resKey);
        },
        Contents::BuyLabPoint, EasyBuyAction::BuyResearchPoint, WorldType::Main);
    (void)PopupRequest::Open(EventName::UI::OpenUIPopPurchaseGoods, goods);
}

void UIPopConfirmResearchView::RefundAndStart(const std::string& labKey, const std::string& resKey) {
    const UserData::UserDataCore* data = User::data();
    // Checked again because time passes while the purchase popup is open: the research may have
    // begun elsewhere, or the laboratory's own may have finished.
    if (data == nullptr || !Startable(labKey, resKey) || data->labInfo()->IsCompleteResearching(labKey)) return;
    const int price = Logic_Research::GetResearchCost(resKey, data->resInfo()->GetLv(resKey));
    const int refund = Refund(labKey);
    // The quick-buy runs this after the wallet moved; a wallet still short starts nothing.
    if (Points() + refund < price) return;
    // The refund is credited after the balance check, so a wallet still short leaves the running
    // research and the points untouched.
    if (refund > 0) {
        // The key of the replaced research is read before the new one starts, while the laboratory
        // still holds it; its alarm is removed because that research will not finish.
        const std::string replaced = data->labInfo()->GetResearch(labKey);
        User::AddAsset(AssetKind::LabPoint, refund, Contents::Research);
        Tessary::GameStateManager::Send(EventName::UI::RemoveAlarm, replaced);
    }
    // Receives the full price, not the price less the refund, since the refund is already in the
    // wallet.
    OnPurchaseResearch(labKey, resKey, price);
}

void UIPopConfirmResearchView::OnPurchaseResearch(const std::string& labKey, const std::string& resKey, int price) {
    RunConfirmAction();
    Logic_Research::OnStartResearch(labKey, resKey, price);
    UI::WeakWrites::Write(txtTime, UITool::LeftTimeToTextTwoUnit(Logic_Research::GetResearchTime(resKey)));
    OnCloseSelf();
}
