#include "flow/ManifestSpriteAtlas.h"

#include <map>

#include "platform/engine/Resources.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteManifest.h"

ManifestSpriteAtlas::ManifestSpriteAtlas() {
    platform::SpriteManifest::Install();
    for (const platform::Sprite* sprite : platform::Resources::LoadAll<platform::Sprite>("")) {
        if (sprite == nullptr) continue;
        const std::string& path = sprite->name();
        const auto slash = path.rfind('/');
        // "icons/coin" becomes "coin", and a name without a slash stays whole. Equal names from
        // two folders both stay in the list.
        sprites_.push_back(std::make_unique<ManifestSprite>(slash == std::string::npos ? path : path.substr(slash + 1),
                                                            sprite));
    }
}

std::vector<const ISprite*> ManifestSpriteAtlas::GetSprites() const {
    std::vector<const ISprite*> out;
    out.reserve(sprites_.size());
    for (const auto& sprite : sprites_) out.push_back(sprite.get());
    return out;
}

const ManifestSprite* ManifestSpriteAtlas::Missing(const std::string& name) {
    // Kept for the program's life: views hold on to what they were given.
    static std::map<std::string, std::pair<std::unique_ptr<platform::Sprite>, std::unique_ptr<ManifestSprite>>> missing;
    // The first request inserts an empty pair that is filled below; later requests for the name
    // return the same pointer.
    auto& entry = missing[name];
    if (!entry.second) {
        entry.first = std::make_unique<platform::Sprite>(name, nullptr, platform::Rect(0, 0, 100, 100),
                                                         platform::Vector2(0.5f, 0.5f), 100.0f);
        entry.second = std::make_unique<ManifestSprite>(name, entry.first.get());
    }
    return entry.second.get();
}
