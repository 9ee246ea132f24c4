#pragma once

#include <vector>

#include "platform/engine/WeakRef.h"
#include "ui/UIPopupViewT.h"
#include "ui/progression/UIPopGachaInfoModel.h"

class AssetInfoSlot;
class CardInfoSlot;

namespace UI {
class UIText;
}

// What a gacha can give: per card grade the count and the odds, and the ranges of its extra rewards.
class UIPopGachaInfoView : public UI::UIPopupViewT<UIPopGachaInfoModel> {
public:
    void OnEnter(UIPopGachaInfoModel* model) override;
    void OnRefresh() override;

    platform::WeakRef<UI::UIText> txtTitle;
    platform::WeakRef<AssetInfoSlot> assetSlot;
    std::vector<platform::WeakRef<CardInfoSlot>> cardSlots;
};
