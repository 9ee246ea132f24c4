#include "platform/skeleton/SkeletonManifest.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/render/SpriteLook.h"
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

// An animation is its length, or {"duration": seconds, "events": {"name": seconds, ...}}; events lie within it.
SkeletonData::Animation ReadAnimation(const std::string& name, const Json& value) {
    SkeletonData::Animation animation{name, 0.0f};
    const Json& duration = value.is_object() ? value.at("duration") : value;
    animation.duration = duration.get<float>();
    if (!(animation.duration >= 0.0f)) throw std::invalid_argument(fmt::format("animation '{}' has no length", name));
    if (value.is_object()) {
        if (const auto it = value.find("events"); it != value.end()) {
            for (const auto& [event, time] : it->items()) {
                const float at = time.get<float>();
                if (!(at >= 0.0f && at <= animation.duration)) {
                    throw std::invalid_argument(fmt::format("event '{}' of '{}' lies outside it", event, name));
                }
                animation.events.push_back({event, at});
            }
        }
    }
    return animation;
}

// The placeholder drawing: "width" and "height" in pixels, "pivot", "shape" ("box" or "circle"), "color", "label"
// and "picture", each optional. A bad shape, colour or picture is logged and left at its default (no picture), so
// the skeleton still draws.
void ReadLook(const Json& entry, const std::string& path, SkeletonData& data) {
    data.size({entry.value("width", data.size().x), entry.value("height", data.size().y)});
    if (const auto p = entry.find("pivot"); p != entry.end())
        data.pivot({p->at(0).get<float>(), p->at(1).get<float>()});
    SpriteLook look;
    const std::string shape = entry.value("shape", std::string("box"));
    if (shape == "circle") {
        look.shape = SpriteLook::Shape::Circle;
    } else if (shape != "box") {
        Debug::LogError(fmt::format("SkeletonManifest: skeleton '{}' has the unknown shape '{}'", path, shape));
    }
    if (const auto c = entry.find("color"); c != entry.end()) {
        const auto color = c->is_string() ? SpriteLook::ParseColor(c->get<std::string>()) : std::nullopt;
        if (color) {
            look.color = *color;
        } else {
            Debug::LogError(fmt::format("SkeletonManifest: skeleton '{}' has a colour that is not #RRGGBB(AA)", path));
        }
    }
    look.label = entry.value("label", std::string());
    if (const auto p = entry.find("picture"); p != entry.end()) {
        std::string error;
        look.picture = SpritePicture::Read(nlohmann::json(*p), error);
        if (!look.picture) Debug::LogError(fmt::format("SkeletonManifest: skeleton '{}': {}", path, error));
    }
    data.look(std::move(look));
}

std::unique_ptr<SkeletonData> LoadEntry(const std::string& path) {
    const Json* skeletons = ReadSkeletons();
    if (!skeletons) return nullptr;
    const auto entry = skeletons->find(path);
    if (entry == skeletons->end()) return nullptr;
    try {
        std::vector<SkeletonData::Animation> animations;
        for (const auto& [name, value] : entry->at("animations").items()) {
            animations.push_back(ReadAnimation(name, value));
        }
        std::vector<SkeletonData::Skin> skins;
        if (const auto it = entry->find("skins"); it != entry->end()) {
            for (const auto& skin : *it) skins.push_back({skin.get<std::string>()});
        }
        std::vector<SkeletonData::Slot> slots;
        if (const auto it = entry->find("slots"); it != entry->end()) {
            for (const auto& [slot, attachment] : it->items()) slots.push_back({slot, attachment.get<std::string>()});
        }
        std::vector<SkeletonData::Bone> bones;
        if (const auto it = entry->find("bones"); it != entry->end()) {
            for (const auto& [bone, offset] : it->items()) {
                if (!offset.is_array() || offset.size() != 2) {
                    throw std::invalid_argument(fmt::format("bone '{}' is not an [x, y] offset", bone));
                }
                bones.push_back({bone, Vector2(offset[0].get<float>(), offset[1].get<float>())});
            }
        }
        const auto slash = path.find_last_of('/');
        auto data =
            std::make_unique<SkeletonData>(slash == std::string::npos ? path : path.substr(slash + 1),
                                           std::move(animations), std::move(skins), std::move(slots), std::move(bones));
        ReadLook(*entry, path, *data);
        return data;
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
