/*
 * Works out what the offer is and what it sells at the moment. The param's key leads to the shop
 * row, and the row names the layout and the twin. The discount state is asked for on each call and
 * not stored, so the answers can change while the popup is open.
 */
#include "ui/lobby/UIPopPackageModel.h"

#include "tables/TableShopData.h"
#include "tables/generated/TablesShop.h"
#include "userdata/Shop.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

void UIPopPackageModel::OnEnter(platform::Type popupStateType, Tessary::UI::UIBasePopupParam* param) {
    UIPopupModel::OnEnter(popupStateType, param);
    UIPopPackageParam* own = Param();
    if (own == nullptr) return;
    const Tessary::Table::TableShopData* row = Row();
    // Only popupName is replaced, and popupPath stays; a row without a prefab name leaves the name
    // the param already had.
    if (row != nullptr && !row->popupPrefabName().empty()) own->popupName = row->popupPrefabName();
}

const std::string& UIPopPackageModel::pack() const {
    // Lets a reference be returned when there is no param. Otherwise the reference points into the
    // param and lasts no longer than it.
    static const std::string none;
    const UIPopPackageParam* own = Param();
    return own != nullptr ? own->productKey : none;
}

const Tessary::Table::TableShopData* UIPopPackageModel::Row() const {
    return pack().empty() ? nullptr : Tables::Shop::Get(pack());
}

bool UIPopPackageModel::IsDiscounting() const {
    UserData::UserDataCore* data = User::data();
    return data != nullptr && !pack().empty() && data->shop()->packDiscount.IsDiscounting(pack());
}

std::string UIPopPackageModel::GetTargetPackKey() const {
    const Tessary::Table::TableShopData* row = Row();
    // A row without a subItemKey sells the package itself, even while discounting.
    if (IsDiscounting() && row != nullptr && !row->subItemKey().empty()) return row->subItemKey();
    return pack();
}
