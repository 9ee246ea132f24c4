#pragma once

#include <string>
#include <vector>

// A named sprite, as the resource caches index it.
class ISprite {
public:
    virtual ~ISprite() = default;
    virtual const std::string& name() const = 0;
};

// A sprite atlas: a name and its sprites (names may repeat; the cache keeps the first).
class ISpriteAtlas {
public:
    virtual ~ISpriteAtlas() = default;
    virtual const std::string& name() const = 0;
    virtual std::vector<const ISprite*> GetSprites() const = 0;
};

// A skeletal-animation data asset, by name.
class ISkeletonAsset {
public:
    virtual ~ISkeletonAsset() = default;
    virtual const std::string& name() const = 0;
};

// Where atlases and skeletons of a resources folder come from; the presentation layer implements it.
class IPresentationAssets {
public:
    virtual ~IPresentationAssets() = default;
    virtual std::vector<const ISpriteAtlas*> LoadAllAtlases(const std::string& folder) const = 0;
    virtual std::vector<const ISkeletonAsset*> LoadAllSkeletons(const std::string& folder) const = 0;
    virtual const ISkeletonAsset* LoadSkeleton(const std::string& path) const = 0;
};
