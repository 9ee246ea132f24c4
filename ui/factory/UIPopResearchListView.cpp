/*
 * Lists the researches of the chosen type as rows in a holder, with the total level above and a
 * dot on other tabs where something can be discovered. Entering and switching tabs both lead to
 * OnRefresh, which updates the level, tabs and dots and then rebuilds the rows from nothing. A tap
 * on a row opens a confirmation popup whose callback closes this list. Rows are held by weak
 * reference, and the callbacks hold the view the same way, so either side may go first.
 */
#include "ui/factory/UIPopResearchListView.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/Popup/UIBasePopupContextExtention.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "flow/PopupRequest.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/RectTransform.h"
#include "rules/Logic_Research.h"
#include "tables/Research.h"
#include "tables/TableResearchData.h"
#include "ui/factory/UIPopConfirmResearchParam.h"
#include "ui/factory/UISlotResearch.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/widget/UINoti.h"
#include "userdata/ResearchInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

// Bounds both the tab index and the dot loop: 0 to 3 are cast straight to ResearchType, so the
// enum's values have to match the tab order.
constexpr int TYPE_COUNT = 4;

int TotalLv() {
    const UserData::UserDataCore* data = User::data();
    return data != nullptr ? data->resInfo()->GetTotalLv() : 0;
}

}  // namespace

std::string UIPopResearchListView::labKey() const {
    const UIPopResearchListParam* param = Model != nullptr ? Model->Param() : nullptr;
    return param != nullptr ? param->labKey : std::string();
}

void UIPopResearchListView::OnEnter(UIPopResearchListModel* model) {
    UIPopupViewT::OnEnter(model);
    // Set before the refresh, so a view entered again starts on this tab and not on the one last
    // used.
    researchType = ResearchType::Dismantle;
    OnRefresh();
}

void UIPopResearchListView::OnRefresh() {
    if (UI::UIText* text = txtTotalLv.get()) {
        text->text(
            Tessary::StringFormat::Format("{0} {1}", StringEx::ToLang("Lo_Laboratory_TotalResearchLv"), TotalLv()));
    }
    if (UI::ActiveToggler* tabs = toggler.get()) {
        tabs->SetToggleEx(static_cast<int>(researchType), true);
        tabs->Apply();
    }
    OnRefreshNoti(researchType);
    OnGenerateSlots();
}

void UIPopResearchListView::OnExit() {
    RemoveSlots();
    UIPopupViewT::OnExit();
}

void UIPopResearchListView::OnBtnClickBottom(int index) {
    // A tap on the tab already open is ignored too, which spares a rebuild of its rows.
    if (index < 0 || index >= TYPE_COUNT || index == static_cast<int>(researchType)) return;
    researchType = static_cast<ResearchType>(index);
    OnRefresh();
}

void UIPopResearchListView::RemoveSlots() {
    for (const platform::WeakRef<UISlotResearch>& ref : resSlot) {
        // A row that no longer exists gives null and is just dropped from the list.
        if (UISlotResearch* slot = ref.get()) slot->OnExit();
    }
    // Emptying the list makes a second call harmless: the state's OnExit and the view's own OnExit
    // both come here, and no row may exit twice.
    resSlot.clear();
}

void UIPopResearchListView::OnGenerateSlots() {
    RemoveSlots();
    platform::Transform* parent = holder.get();
    if (parent == nullptr) return;
    // A copy: the rules refill their list on every call.
    const std::vector<std::string> keys = Logic_Research::GetResearchs(researchType);
    for (const std::string& key : keys) {
        if (Tables::Research::Get(key) == nullptr) continue;  // logged by the table; no row to show
        auto* slot = UI::UISlot::Generate<UISlotResearch>(parent);
        if (slot == nullptr) continue;
        slot->OnEnter(key, [self = platform::WeakRef<UIPopResearchListView>(this)](const std::string& resKey) {
            if (UIPopResearchListView* view = self.get()) view->OnBtnClickPurchase(resKey);
        });
        // A row's centre lies half a step below its upper edge: with a step of 224 the first three
        // rows sit at -112, -336 and -560. Counting the rows made so far, not the keys, leaves no
        // gap for a skipped key.
        const float y = -rowStep * (static_cast<float>(resSlot.size()) + 0.5f);
        slot->transform()->localPosition(platform::Vector3(0.0f, y, 0.0f));
        resSlot.emplace_back(slot);
    }
    // The holder is as tall as its rows, so the list scrolls over them.
    if (auto* rect = dynamic_cast<platform::RectTransform*>(parent)) {
        // The width is kept; three rows at a step of 224 give a height of 672, and no rows give 0.
        rect->sizeDelta({rect->sizeDelta().x, rowStep * static_cast<float>(resSlot.size())});
    }
}

void UIPopResearchListView::OnRefreshNoti(ResearchType current) {
    const UserData::UserDataCore* data = User::data();
    const int total = TotalLv();
    for (int i = 0; i < TYPE_COUNT && static_cast<size_t>(i) < noti.size(); ++i) {
        bool on = false;
        // The open tab gets no dot, and without user data no tab does.
        if (i != static_cast<int>(current) && data != nullptr) {
            for (const std::string& key : Logic_Research::GetResearchs(static_cast<ResearchType>(i))) {
                const auto* row = Tables::Research::Get(key);
                // One research not yet owned and within reach is enough: at a total level of 12, a
                // row that unlocks at 12 lights the dot and one at 13 does not.
                if (row != nullptr && !data->resInfo()->HasResearch(key) && row->unlockLv() <= total) {
                    on = true;
                    break;
                }
            }
        }
        if (UI::UINoti* dot = noti[static_cast<size_t>(i)].get()) dot->Toggle(on);
    }
}

void UIPopResearchListView::OnBtnClickPurchase(const std::string& resKey) {
    UIPopConfirmResearchParam* param = UIPopConfirmResearchParam::Create(labKey(), resKey);
    // Attached before the popup is opened, so the callback is in place whenever the player
    // confirms.
    Tessary::UI::UIBasePopupContextExtention::SetConfirmCallback(
        param, [self = platform::WeakRef<UIPopResearchListView>(this)] {
            if (UIPopResearchListView* view = self.get()) view->OnCloseSelf();
        });
    (void)PopupRequest::Open(EventName::UI::OpenUIPopConfirmResearch, param);
}
