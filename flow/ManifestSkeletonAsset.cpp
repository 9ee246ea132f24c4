/*
 * Holds the skeleton data by reference, so the data must outlive this object.
 */
#include "flow/ManifestSkeletonAsset.h"

#include "platform/skeleton/SkeletonData.h"

ManifestSkeletonAsset::ManifestSkeletonAsset(const platform::SkeletonData& data) : data_(data) {}

const std::string& ManifestSkeletonAsset::name() const { return data_.name(); }
