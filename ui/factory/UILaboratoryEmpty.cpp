/*
 * Shows a laboratory that can still be bought and carries out the purchase. A refresh fills the
 * widgets from the laboratory, unlock and world tables and from the player's gems. A click either
 * opens the package offer or asks for confirmation, and the confirmed answer leads to the
 * purchase, which checks everything again before it takes gems. Afterwards messages tell the other
 * screens to redraw.
 */
#include "ui/factory/UILaboratoryEmpty.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/Popup/UIBasePopupContextExtention.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "flow/PopupRequest.h"
#include "kinds/AssetKind.h"
#include "kinds/Contents.h"
#include "rules/UnlockManager.h"
#include "tables/Laboratory.h"
#include "tables/TableLaboratoryData.h"
#include "tables/TableUnlockData.h"
#include "tables/Unlock.h"
#include "tables/World.h"
#include "ui/UIPopConfirmYesOrNoParam.h"
#include "ui/UITool.h"
#include "ui/lobby/UIPopPackageParam.h"
#include "ui/text/UIText.h"
#include "ui/toggler/Toggler.h"
#include "ui/widget/WeakWrites.h"
#include "userdata/Asset.h"
#include "userdata/LaboratoryInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

// Without an unlock manager everything counts as locked, so a purchase is refused rather than let
// through.
bool IsUnlocked(const std::string& unlockKey) {
    return UnlockManager::HasInstance() && UnlockManager::In()->IsUnlock(unlockKey);
}

// Before the user data exists this answers no, even for a price of 0.
bool HasGems(int price) {
    const UserData::UserDataCore* data = User::data();
    return data != nullptr && data->asset()->HasEnough(AssetKind::Gem, price);
}

}  // namespace

bool UILaboratoryEmpty::IsPackage() const { return key == Tables::Laboratory::GetPackageLabKey(); }

void UILaboratoryEmpty::OnRefresh() {
    const auto* row = Tables::Laboratory::Get(key);
    if (row == nullptr) return;  // logged by the table
    UI::WeakWrites::Write(txtLabName, Tessary::StringFormat::Format(StringEx::ToLang(row->nameKey()), row->floorNo()));
    const bool package = IsPackage();
    UI::WeakWrites::Show(packageToggler, !package);
    // The package laboratory is not sold for gems, so the price, unlock and gem widgets below are
    // left untouched for it.
    if (package) return;
    UI::WeakWrites::Show(btnToggler, !IsUnlocked(row->unlockKey()));
    // A floor that costs nothing says so instead of showing a price of 0.
    UI::WeakWrites::Write(txtCost, row->gemPrice() == 0 ? StringEx::ToLang("Lo_Free") : std::to_string(row->gemPrice()));
    const auto* unlock = Tables::Unlock::Get(row->unlockKey());
    // The unlock waits for a world when its target is a key of the world table; a missing unlock
    // row counts as not waiting for one.
    const bool byWorld = unlock != nullptr && Tables::World::datas().find(unlock->conTarget()) != Tables::World::datas().end();
    UI::WeakWrites::Show(outWorldToggler, !byWorld);
    if (byWorld && UnlockManager::HasInstance()) {
        const int level = UnlockManager::In()->GetUnlockWorldLevel(unlock->unlockType());
        UI::WeakWrites::Write(txtUnlockLv, Tessary::StringFormat::Format(StringEx::ToLang("Lo_UI_LvDot"), level));
        UI::WeakWrites::Write(txtLabelLv, std::to_string(level));
    }
    UI::WeakWrites::Show(grayToggler, HasGems(row->gemPrice()));
}

void UILaboratoryEmpty::OnBtnClickPurchase() {
    if (IsPackage()) {
        (void)PopupRequest::Open(EventName::UI::OpenUIPopPackage, UIPopPackageParam::Create(PACKAGE_PRODUCT));
        return;
    }
    auto* ask = UI::UIPopConfirmYesOrNoParam::Create(StringEx::ToLang("Lo_Ask_PurchaseLab"));
    // The question can outlast this view, so the callback holds a weak reference and does nothing
    // once the view is gone.
    Tessary::UI::UIBasePopupContextExtention::SetConfirmCallback(ask, [self = platform::WeakRef<UILaboratoryEmpty>(this)] {
        if (UILaboratoryEmpty* view = self.get()) view->OnPurchase();
    });
    (void)PopupRequest::Open(EventName::UI::OpenUIPopConfirmYesOrNo, ask);
}

void UILaboratoryEmpty::OnPurchase() {
    const auto* row = Tables::Laboratory::Get(key);
    UserData::UserDataCore* data = User::data();
    // Package laboratories are refused here as well, so no path through this method sells one for
    // gems.
    if (row == nullptr || data == nullptr || IsPackage()) return;
    const auto labInfo = data->labInfo();
    // Has to come before the charge: two confirmed questions for the same laboratory would
    // otherwise take the gems twice.
    if (labInfo->HasLaboratory(key)) return;  // bought already, by an earlier answer
    if (!IsUnlocked(row->unlockKey())) {
        if (const auto* unlock = Tables::Unlock::Get(row->unlockKey())) UITool::ToastUnlockCondition(unlock->unlockType());
        return;
    }
    if (!HasGems(row->gemPrice())) {
        UITool::Toast(StringEx::ToLang("Lo_Toast_GemLack"));
        return;
    }
    // The gems are taken and the laboratory recorded before the messages go out, so that views
    // refreshing on them read the new balance and ownership.
    User::SubAsset(AssetKind::Gem, row->gemPrice(), Contents::Laboratory);
    labInfo->AddLaboratory(key);
    Tessary::UIStateManager::Send("OnRefreshLab");
    Tessary::UIStateManager::Send("RefreshAsset");
}
