#pragma once

#include <string>

#include "kinds/RewardInfo.h"
#include "tables/generated/BaseTableWorldData.h"

namespace Tessary::Table {

// A world row; its reward infos are built once, when the table loads.
class TableWorldData : public BaseTableWorldData {
public:
    using BaseTableWorldData::BaseTableWorldData;

    void Initialize() override;

    // The world's name in the current language.
    std::string GetWorldName() const;
    // The number of the world's chapter among the chapters of its world type.
    int GetChapterNo() const;

    RewardInfo miniGameRewardInfo;
    RewardInfo worldEnterRewardInfo_1;
    RewardInfo worldEnterRewardInfo_2;
};

}  // namespace Tessary::Table
