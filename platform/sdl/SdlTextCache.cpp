#include "platform/sdl/SdlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/sdl/SdlFonts.h"

namespace platform {

size_t SdlTextCache::Hash::operator()(const KeyView& k) const {
    size_t h = std::hash<std::string_view>{}(k.text);
    h ^= (static_cast<size_t>(k.size) * 0x9E3779B97F4A7C15ull) + (h << 6) + (h >> 2);
    h ^= (static_cast<size_t>(k.wrap) * 0xC2B2AE3D27D4EB4Full) + (h << 6) + (h >> 2);
    h ^= static_cast<size_t>(k.font) + (h << 6) + (h >> 2);
    return h;
}

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, SdlFonts& fonts) : renderer_(renderer), fonts_(fonts) {}

SdlTextCache::~SdlTextCache() {
    for (auto& [key, entry] : entries_) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    }
}

std::string SdlTextCache::StripTags(std::string_view text) {
    static constexpr std::string_view TAGS[] = {"color", "b", "i", "size", "u", "s"};
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view inner = text.substr(i + 1, close - i - 1);
                if (!inner.empty() && inner[0] == '/') inner.remove_prefix(1);
                const std::string_view name = inner.substr(0, inner.find('='));
                bool known = false;
                for (std::string_view tag : TAGS) known = known || name == tag;
                if (known) {
                    i = close;
                    continue;
                }
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

const SdlTextCache::Entry& SdlTextCache::Get(std::string_view text, int pixelSize, int wrapWidth, Align align) {
    const KeyView view{fonts_.fileIndex(), pixelSize, wrapWidth, align, text};
    auto it = entries_.find(view);
    if (it == entries_.end()) {
        it = entries_
                 .emplace(Key{view.font, pixelSize, wrapWidth, align, std::string(text)},
                          Rasterise(text, pixelSize, wrapWidth, align))
                 .first;
    }
    it->second.lastUsed = frame_;
    return it->second;
}

SdlTextCache::Entry SdlTextCache::Rasterise(std::string_view text, int pixelSize, int wrapWidth, Align align) {
    Entry entry;
    const std::string plain = StripTags(text);
    TTF_Font* font = fonts_.Get(pixelSize);
    if (plain.empty() || !font) return entry;
    ++rasterised_;
    TTF_SetFontWrappedAlign(font, align == Align::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                          : TTF_WRAPPED_ALIGN_CENTER);
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface =
        wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, plain.c_str(), white, static_cast<Uint32>(wrapWidth))
                      : TTF_RenderUTF8_Blended(font, plain.c_str(), white);
    if (!surface) return entry;
    entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    entry.width = surface->w;
    entry.height = surface->h;
    SDL_FreeSurface(surface);
    if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    return entry;
}

void SdlTextCache::EndFrame(uint64_t keepFrames) {
    ++frame_;
    // A sweep now and then; most frames only count.
    if (frame_ % 64 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > keepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform
