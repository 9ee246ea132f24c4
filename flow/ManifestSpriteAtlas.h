#pragma once

#include <memory>
#include <string>
#include <vector>

#include "flow/ISpriteAtlas.h"

namespace platform {
class Sprite;
}

// A sprite of the engine's sprite manifest, as the resource caches index it: by its name without the folder.
class ManifestSprite : public ISprite {
public:
    ManifestSprite(std::string name, const platform::Sprite* sprite) : name_(std::move(name)), sprite_(sprite) {}
    const std::string& name() const override { return name_; }
    // The engine's sprite, drawn as the manifest's placeholder; a sprite without a look draws the missing-art look.
    const platform::Sprite* sprite() const { return sprite_; }

private:
    std::string name_;
    const platform::Sprite* sprite_;
};

// Every entry of the sprite manifest as one atlas, for a program that registers no atlases of its own.
class ManifestSpriteAtlas : public ISpriteAtlas {
public:
    static constexpr const char* NAME = "SpriteManifest";

    // Reads the manifest's sprites now.
    ManifestSpriteAtlas();
    const std::string& name() const override { return name_; }
    std::vector<const ISprite*> GetSprites() const override;

    // A stand-in for a name the manifest lacks: it draws the missing-art look.
    static const ManifestSprite* Missing(const std::string& name);

private:
    std::string name_ = NAME;
    std::vector<std::unique_ptr<ManifestSprite>> sprites_;
};
