/*
 * Fills the gacha odds popup from the tables. The param's key leads to a reward row, whose target
 * key leads to the gacha row that the asset slot and every card slot draw themselves from.
 */
#include "ui/progression/UIPopGachaInfoView.h"

#include "Tessary/Text/StringEx.h"
#include "tables/TableGachaData.h"
#include "tables/TableRewardData.h"
#include "tables/generated/TablesGacha.h"
#include "tables/generated/TablesReward.h"
#include "ui/progression/AssetInfoSlot.h"
#include "ui/progression/CardInfoSlot.h"
#include "ui/text/UIText.h"

void UIPopGachaInfoView::OnEnter(UIPopGachaInfoModel* model) {
    UIPopupViewT::OnEnter(model);
    OnRefresh();
}

void UIPopGachaInfoView::OnRefresh() {
    UIPopupViewT::OnRefresh();
    const UIPopGachaInfoParam* param = Model != nullptr ? Model->Param() : nullptr;
    // The table wrappers log a key they lack; the popup then stays as it is.
    const auto* reward = param != nullptr ? Tables::Reward::Get(param->key) : nullptr;
    if (reward == nullptr) return;
    // Set before the gacha lookup, so a reward whose gacha row is missing still shows its name.
    if (UI::UIText* title = txtTitle.get()) title->SetText(StringEx::ToLang(reward->nameKey()));
    auto* gacha = Tables::Gacha::Get(reward->targetKey());
    if (gacha == nullptr) return;
    if (AssetInfoSlot* slot = assetSlot.get()) slot->Refresh(*gacha);
    for (const auto& ref : cardSlots) {
        // Each card slot gets the whole gacha row and picks its own part; references that are gone
        // are skipped.
        if (CardInfoSlot* slot = ref.get()) slot->Refresh(*gacha);
    }
}
