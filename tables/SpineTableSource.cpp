/*
 * Looks up a Spine row and hands on just its skeleton asset name and path, or nothing without a
 * row.
 */
#include "tables/SpineTableSource.h"

#include "tables/TableSpineData.h"
#include "tables/generated/TablesSpine.h"

std::optional<ISpineTable::Skeleton> SpineTableSource::SkeletonOf(const std::string& key) const {
    const Tessary::Table::TableSpineData* row = Tables::Spine::Get(key);
    if (row == nullptr) return std::nullopt;
    return Skeleton{row->skeletonAssetDataName(), row->path()};
}
