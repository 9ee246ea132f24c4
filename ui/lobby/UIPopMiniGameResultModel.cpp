/*
 * Works out how many nuts the finished mini-game fell short of its world's goal.
 */
#include "ui/lobby/UIPopMiniGameResultModel.h"

#include "tables/TableWorldData.h"
#include "tables/World.h"

void UIPopMiniGameResultModel::OnEnter(platform::Type popupStateType, Tessary::UI::UIBasePopupParam* param) {
    UIPopupModel::OnEnter(popupStateType, param);
    const UIPopMiniGameResultParam* own = Param();
    const Tessary::Table::TableWorldData* row = own != nullptr ? Tables::World::Get(own->worldKey) : nullptr;
    maxGoldNut = row != nullptr ? row->rewardAmountMiniGame() : 0;
}

int UIPopMiniGameResultModel::MissingNutCount() const {
    const UIPopMiniGameResultParam* own = Param();
    // With a goal of 50, 30 nuts leave 20 and 60 give -10; without a parameter the whole goal is
    // missing.
    return maxGoldNut - (own != nullptr ? own->goldenNutCount : 0);
}
