/*
 * Builds the world's three reward infos at load, while its name and chapter number are looked up
 * afresh on each call.
 */
#include "tables/TableWorldData.h"

#include "Tessary/Text/StringEx.h"
#include "tables/Chapter.h"

namespace Tessary::Table {

void TableWorldData::Initialize() {
    BaseTableWorldData::Initialize();
    miniGameRewardInfo = RewardInfo::New(rewardKeyMiniGame(), rewardAmountMiniGame());
    worldEnterRewardInfo_1 = RewardInfo::New(rewardKeyWorldEnter_1(), rewardAmountWorldEnter_1());
    worldEnterRewardInfo_2 = RewardInfo::New(rewardKeyWorldEnter_2(), rewardAmountWorldEnter_2());
}

std::string TableWorldData::GetWorldName() const { return StringEx::ToLang(worldNameKey()); }

int TableWorldData::GetChapterNo() const {
    const auto* chapter = ::Tables::Chapter::Get(chapterKey());
    // 0 stands for a chapter key without a row.
    return chapter != nullptr ? chapter->no() : 0;
}

}  // namespace Tessary::Table
