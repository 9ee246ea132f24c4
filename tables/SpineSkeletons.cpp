// The resource cache's lookups by Spine table row: they read the table, so they are defined with the tables.
#include "flow/ResourceManager.h"
#include "tables/TableSpineData.h"
#include "tables/generated/TablesSpine.h"

const ISkeletonAsset* ResourceManager::GetSpineAssetWithSpineTableKey(const std::string& key) {
    const Tessary::Table::TableSpineData* row = Tables::Spine::Get(key);
    return row != nullptr ? GetSpineAssetWithSpineTable(*row) : nullptr;
}

const ISkeletonAsset* ResourceManager::GetSpineAssetWithSpineTable(const Tessary::Table::TableSpineData& row) {
    return GetSpineSkeletonAssetData(row.skeletonAssetDataName(), row.path());
}
