/*
 * Turns a unit's spine key into its table row, and that row into a skeleton or a list of skin
 * names. The row is looked up again on each call, so a changed spineKey takes effect at the next
 * one.
 */
#include "world/UnitSpineModel.h"

#include "Tessary/Log/LogEx.h"
#include "platform/skeleton/SkeletonManifest.h"
#include "tables/TableSpineData.h"
#include "tables/generated/TablesSpine.h"

UnitSpineModel::UnitSpineModel(platform::WeakRef<Unit> owner, std::string unitKey, std::string world, std::string spine)
    : UnitModel(owner, std::move(unitKey), std::move(world)), spineKey(std::move(spine)) {}

const Tessary::Table::TableSpineData* UnitSpineModel::tblSpine() const { return Tables::Spine::Get(spineKey); }

const platform::SkeletonData* UnitSpineModel::GetSkeletonDataAsset() const {
    const Tessary::Table::TableSpineData* row = tblSpine();
    if (row == nullptr) return nullptr;
    std::string path = row->path();
    // A path "a/b" becomes "a/b/" before the asset name is added; an empty path stays empty.
    if (!path.empty() && path.back() != '/') path.push_back('/');
    const platform::SkeletonData* data = platform::SkeletonManifest::LoadSkeleton(path + row->skeletonAssetDataName());
    if (data == nullptr) LogEx::E(Log::to, "ResourceLoad Fail! " + row->skeletonAssetDataName());
    return data;
}

const std::vector<std::string>& UnitSpineModel::GetSkinNames() const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::vector<std::string> none;
    const Tessary::Table::TableSpineData* row = tblSpine();
    return row != nullptr ? row->spineSkinNames() : none;
}
