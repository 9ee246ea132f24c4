#pragma once

#include <string>

#include "flow/ISpriteAtlas.h"

namespace platform {
class SkeletonData;
}

// A skeleton of the engine's skeleton manifest, as the resource caches hold it: named by its data.
class ManifestSkeletonAsset : public ISkeletonAsset {
public:
    explicit ManifestSkeletonAsset(const platform::SkeletonData& data);

    const std::string& name() const override;
    const platform::SkeletonData& data() const { return data_; }

private:
    const platform::SkeletonData& data_;
};
