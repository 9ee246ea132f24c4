/*
 * Turns the entries of a JSON text asset into sprites and textures when the resource store asks
 * for them. Install registers a load function and a folder lister for both types, and these reach
 * the JSON through ReadManifest, which keeps the one parsed copy they share. A sprite gets its
 * texture from the store, so loading a sprite can lead back into LoadTexture while the sprite's
 * own entry is still in use. JSON errors inside an entry are caught in the two load functions,
 * which log them and answer null.
 */
#include "platform/render/SpriteManifest.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

namespace platform {
namespace {

using Json = nlohmann::json;

// The parsed manifest, kept while its text stays the same: every sprite loaded would otherwise parse the whole
// manifest again. The copy of the text is checked at every use, so a reset of the resources cannot leave it stale.
struct Parsed {
    std::string text;
    Json manifest;
    // False until a first parse succeeds, so the null `manifest` of a fresh copy is never handed
    // out.
    bool valid = false;
};

// The manifest, or null (logged when it is there but broken).
const Json* ReadManifest() {
    const TextAsset* asset = Resources::Load<TextAsset>(SpriteManifest::ASSET);
    if (!asset) return nullptr;
    // The pointer returned leads into this static, which is overwritten when a changed text is
    // parsed. Callers therefore use it within one load and do not keep it.
    static Parsed parsed;
    if (parsed.valid && parsed.text == asset->text()) return &parsed.manifest;
    // With exceptions turned off, bad input comes back as a discarded value instead of a throw.
    // The kept copy is replaced only after both checks, so a broken text leaves it alone, and is
    // parsed and logged again at the next call.
    Json json = Json::parse(asset->text(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Debug::LogError("SpriteManifest: the manifest is not a JSON object");
        return nullptr;
    }
    parsed.text = asset->text();
    parsed.manifest = std::move(json);
    parsed.valid = true;
    return &parsed.manifest;
}

// A section that is absent and one that is not an object both give null, so callers need no type
// check before searching it.
const Json* Section(const Json& manifest, const char* name) {
    const auto it = manifest.find(name);
    return it != manifest.end() && it->is_object() ? &*it : nullptr;
}

const Json* Entry(const Json& manifest, const char* section, const std::string& path) {
    const Json* s = Section(manifest, section);
    if (!s) return nullptr;
    const auto it = s->find(path);
    return it != s->end() ? &*it : nullptr;
}

std::vector<std::string> List(const char* section, const std::string& folder) {
    std::vector<std::string> out;
    const Json* manifest = ReadManifest();
    if (!manifest) return out;
    const Json* s = Section(*manifest, section);
    if (!s) return out;
    for (const auto& [path, entry] : s->items()) {
        (void)entry;
        // Matching at position 0 with the slash added keeps whole folder names: "UI" takes
        // "UI/Icon_Gem" and "UI/Shop/Coin" but not "UIOld/Coin". An empty folder takes every path.
        if (folder.empty() || path.rfind(folder + "/", 0) == 0) out.push_back(path);
    }
    return out;
}

// A path in neither section gives null without a log. An entry without "width" or "height" makes
// at() throw, which is logged below.
std::unique_ptr<Texture2D> LoadTexture(const std::string& path) {
    const Json* manifest = ReadManifest();
    if (!manifest) return nullptr;
    try {
        if (const Json* entry = Entry(*manifest, "textures", path)) {
            return std::make_unique<Texture2D>(path, entry->at("width").get<int>(), entry->at("height").get<int>());
        }
        // A sprite's own texture goes by the sprite's path.
        if (const Json* entry = Entry(*manifest, "sprites", path); entry && !entry->contains("texture")) {
            return std::make_unique<Texture2D>(path, entry->at("width").get<int>(), entry->at("height").get<int>());
        }
    } catch (const Json::exception& e) {
        Debug::LogError(fmt::format("SpriteManifest: texture '{}' is broken: {}", path, e.what()));
    }
    return nullptr;
}

// The placeholder drawing: "shape" ("box" or "circle"), "color", "label" and "picture", each optional. A bad value
// is logged and left at its default (no picture), so the sprite still draws.
SpriteLook ReadLook(const Json& entry, const std::string& path) {
    // Starts from the default look, and each key that reads well replaces its part of it.
    SpriteLook look;
    const std::string shape = entry.value("shape", std::string("box"));
    if (shape == "circle") {
        look.shape = SpriteLook::Shape::Circle;
    } else if (shape != "box") {
        Debug::LogError(fmt::format("SpriteManifest: sprite '{}' has the unknown shape '{}'", path, shape));
    }
    if (const auto c = entry.find("color"); c != entry.end()) {
        // ParseColor answers none for bad text, and a value that is not a string is turned into
        // none here, so one test covers both.
        const auto color = c->is_string() ? SpriteLook::ParseColor(c->get<std::string>()) : std::nullopt;
        if (color) {
            look.color = *color;
        } else {
            Debug::LogError(fmt::format("SpriteManifest: sprite '{}' has a colour that is not #RRGGBB(AA)", path));
        }
    }
    look.label = entry.value("label", std::string());
    if (const auto p = entry.find("picture"); p != entry.end()) {
        std::string error;
        look.picture = SpritePicture::Read(*p, error);
        if (!look.picture) Debug::LogError(fmt::format("SpriteManifest: sprite '{}': {}", path, error));
    }
    return look;
}

// Builds the sprite from its entry; a missing texture or malformed numbers give null rather than a
// half-filled sprite.
std::unique_ptr<Sprite> LoadSpriteEntry(const std::string& path) {
    const Json* manifest = ReadManifest();
    if (!manifest) return nullptr;
    const Json* entry = Entry(*manifest, "sprites", path);
    if (!entry) return nullptr;
    try {
        // Without a "texture" key the sprite's own path is looked up, which LoadTexture answers
        // from the "sprites" section with a texture of the entry's size.
        const std::string texturePath = entry->value("texture", path);
        // This can run ReadManifest again through LoadTexture. `entry` stays valid because an
        // unchanged text is not parsed anew.
        Texture2D* texture = Resources::Load<Texture2D>(texturePath);
        if (!texture) {
            Debug::LogError(
                fmt::format("SpriteManifest: sprite '{}' names the missing texture '{}'", path, texturePath));
            return nullptr;
        }
        // The whole texture unless "rect" narrows it: an entry of 300 by 120 without one gets the
        // rect 0, 0, 300, 120.
        Rect rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
        if (const auto r = entry->find("rect"); r != entry->end()) {
            // at() throws when the array has fewer than four elements, so a short list ends in the
            // catch below instead of reading past its end.
            rect = Rect(r->at(0).get<float>(), r->at(1).get<float>(), r->at(2).get<float>(), r->at(3).get<float>());
        }
        Vector2 pivot(0.5f, 0.5f);
        if (const auto p = entry->find("pivot"); p != entry->end())
            pivot = {p->at(0).get<float>(), p->at(1).get<float>()};
        const float ppu = entry->value("pixelsPerUnit", 100.0f);
        // The sprite is named by the last part of its path: "UI/Icon_Gem" becomes "Icon_Gem", and
        // a path without a slash is used whole.
        const auto slash = path.find_last_of('/');
        auto sprite = std::make_unique<Sprite>(slash == std::string::npos ? path : path.substr(slash + 1), texture,
                                               rect, pivot, ppu);
        sprite->look(ReadLook(*entry, path));
        if (const auto b = entry->find("border"); b != entry->end()) {
            sprite->border(
                {b->at(0).get<float>(), b->at(1).get<float>(), b->at(2).get<float>(), b->at(3).get<float>()});
        }
        return sprite;
    } catch (const Json::exception& e) {
        Debug::LogError(fmt::format("SpriteManifest: sprite '{}' is broken: {}", path, e.what()));
        return nullptr;
    }
}

}  // namespace

void SpriteManifest::Install() {
    Resources::SetLoader<Texture2D>(&LoadTexture, [](const std::string& folder) {
        std::vector<std::string> paths = List("textures", folder);
        for (const std::string& p : List("sprites", folder)) {
            // Sprites with a texture of their own count as textures too. Trying the load picks
            // them out, since it answers null for a sprite that names a shared texture; it also
            // logs the broken entries it meets.
            if (LoadTexture(p)) paths.push_back(p);
        }
        return paths;
    });
    Resources::SetLoader<Sprite>(&LoadSpriteEntry, [](const std::string& folder) { return List("sprites", folder); });
}

Sprite* SpriteManifest::LoadSprite(std::string_view path) {
    // Null here can mean missing loaders or an unknown path. The two are not told apart, so an
    // unknown path also installs the loaders and is looked up twice.
    if (Sprite* sprite = Resources::Load<Sprite>(path)) return sprite;
    Install();
    return Resources::Load<Sprite>(path);
}

}  // namespace platform
