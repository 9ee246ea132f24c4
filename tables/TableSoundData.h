#pragma once

#include "tables/generated/BaseTableSoundData.h"

namespace Tessary::Table {

// A sound: its clip, mixer routing, volume, overlap limit and random group.
class TableSoundData : public BaseTableSoundData {
public:
    void Initialize() override { BaseTableSoundData::Initialize(); }
};

}  // namespace Tessary::Table
