#pragma once

#include <string>
#include <vector>

#include "world/UnitModel.h"

namespace platform {
class SkeletonData;
}
namespace Tessary::Table {
class TableSpineData;
}

// The model of a unit drawn as a skeleton: the row of its skeleton in the skeleton table.
class UnitSpineModel : public UnitModel {
public:
    UnitSpineModel(platform::WeakRef<Unit> unit, std::string key, std::string worldKey, std::string spineKey);

    std::string spineKey;
    // None (logged by the table) for a key without a row.
    const Tessary::Table::TableSpineData* tblSpine() const;

    // The row's skeleton, loaded from the row's path; none when the row or its skeleton is missing.
    virtual const platform::SkeletonData* GetSkeletonDataAsset() const;
    // The row's skins (none without a row), read in place: a hit that picks a damage skin copies no list.
    virtual const std::vector<std::string>& GetSkinNames() const;
    virtual std::string GetCurSkinName(bool isFirst) const = 0;
};
