/*
 * Draws a money product with its reward converted to a money amount.
 */
#include "ui/shop/UISlotShopMoney.h"

#include "Tessary/BigNum/BigNumEx.h"
#include "tables/TableShopData.h"
#include "ui/text/UIText.h"

namespace UI {

void UISlotShopMoney::OnEnter(const std::string& key) {
    UISlotShop::OnEnter(key);
    OnRefresh();
}

void UISlotShopMoney::OnRefresh() {
    UISlotShop::OnRefresh();
    if (UIText* amount = txtAmount.get()) amount->SetText(Tessary::BigNumEx::ToX(GetRewardAmount(0)));
}

// The amount is worked out again on each call, so every redraw shows a fresh value; without a row
// it is zero.
Tessary::BigNum UISlotShopMoney::GetRewardAmount(int) {
    if (tblShop == nullptr) return Tessary::BigNum(0);
    return RewardInfo::CalcProfitRatioAmount(tblShop->GetFirstReward());
}

}  // namespace UI
