#include "platform/skeleton/SkeletonManifest.h"

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/skeleton/SkeletonData.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

// The parsed "skeletons" object, kept while the manifest's text stays the same: loading every skeleton of a folder
// would otherwise parse the whole manifest once per entry. It holds a copy checked against the text at every use,
// so a reset of the resources cannot leave it stale and it needs no reset of its own.
struct Parsed {
    std::string text;
    Json skeletons;
    bool valid = false;
};

Parsed& Cache() {
    static Parsed parsed;
    return parsed;
}

// The "skeletons" object of the manifest, or null (logged when the manifest is there but broken).
const Json* ReadSkeletons() {
    const TextAsset* asset = Resources::Load<TextAsset>(SkeletonManifest::ASSET);
    if (!asset) return nullptr;
    Parsed& cache = Cache();
    if (cache.valid && cache.text == asset->text()) return &cache.skeletons;
    Json json = Json::parse(asset->text(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Debug::LogError("SkeletonManifest: the manifest is not a JSON object");
        return nullptr;
    }
    const auto it = json.find("skeletons");
    if (it == json.end() || !it->is_object()) {
        Debug::LogError("SkeletonManifest: the manifest has no \"skeletons\" object");
        return nullptr;
    }
    cache.text = asset->text();
    cache.skeletons = std::move(*it);
    cache.valid = true;
    return &cache.skeletons;
}

std::unique_ptr<SkeletonData> LoadEntry(const std::string& path) {
    const Json* skeletons = ReadSkeletons();
    if (!skeletons) return nullptr;
    const auto entry = skeletons->find(path);
    if (entry == skeletons->end()) return nullptr;
    try {
        std::vector<SkeletonData::Animation> animations;
        for (const auto& [name, duration] : entry->at("animations").items()) {
            const float seconds = duration.get<float>();
            if (!(seconds >= 0.0f)) throw std::invalid_argument(fmt::format("animation '{}' has no length", name));
            animations.push_back({name, seconds});
        }
        const auto slash = path.find_last_of('/');
        return std::make_unique<SkeletonData>(slash == std::string::npos ? path : path.substr(slash + 1),
                                              std::move(animations));
    } catch (const std::exception& e) {
        Debug::LogError(fmt::format("SkeletonManifest: skeleton '{}' is broken: {}", path, e.what()));
        return nullptr;
    }
}

std::vector<std::string> List(const std::string& folder) {
    std::vector<std::string> out;
    const Json* skeletons = ReadSkeletons();
    if (!skeletons) return out;
    for (const auto& [path, entry] : skeletons->items()) {
        (void)entry;
        if (folder.empty() || path.rfind(folder + "/", 0) == 0) out.push_back(path);
    }
    return out;
}

}  // namespace

void SkeletonManifest::Install() { Resources::SetLoader<SkeletonData>(&LoadEntry, &List); }

SkeletonData* SkeletonManifest::LoadSkeleton(std::string_view path) {
    if (SkeletonData* data = Resources::Load<SkeletonData>(path)) return data;
    Install();
    return Resources::Load<SkeletonData>(path);
}

}  // namespace platform
