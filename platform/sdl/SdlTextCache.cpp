/*
 * Turns strings into SDL textures once and hands the same textures out again while they stay in
 * use. Get looks an entry up by font file, size, wrap width, alignment and raw text, and on a miss
 * Rasterise strips the tags and renders. Text holding a character that only the picture font has
 * goes through RasteriseWithPictures, which lays out lines itself and fills two textures of equal
 * size. Get stamps entries with the frame counter that EndFrame advances, and EndFrame destroys
 * those left unused too long.
 */
#include "platform/sdl/SdlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlPictureCache.h"

namespace platform {

// Hashes a view, so a lookup needs no copy of the text. Alignment is not mixed in: keys that
// differ only in it share a hash value and are told apart by comparison alone.
size_t SdlTextCache::Hash::operator()(const KeyView& k) const {
    size_t h = std::hash<std::string_view>{}(k.text);
    h ^= (static_cast<size_t>(k.size) * 0x9E3779B97F4A7C15ull) + (h << 6) + (h >> 2);
    h ^= (static_cast<size_t>(k.wrap) * 0xC2B2AE3D27D4EB4Full) + (h << 6) + (h >> 2);
    h ^= static_cast<size_t>(k.font) + (h << 6) + (h >> 2);
    return h;
}

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, SdlFonts& fonts) : renderer_(renderer), fonts_(fonts) {}

// SDL_DestroyRenderer frees a renderer's textures itself, so the cache must be destroyed before
// its renderer.
SdlTextCache::~SdlTextCache() {
    for (auto& [key, entry] : entries_) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
        if (entry.pictures) SDL_DestroyTexture(entry.pictures);
    }
}

// Drops a tag only when its name, without a leading slash and up to any '=', matches the list
// exactly: "<color=red>Hi</color>" becomes "Hi", while "<br>", "a < b" and a '<' that is never
// closed stay as text.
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

// A failed or empty result is stored too, so the same text is not rendered again on each call. The
// reference must not be kept past EndFrame, which may erase the entry.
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
    if (fonts_.Pictures()) {
        for (size_t at = 0; at < plain.size();) {
            const size_t start = at;
            if (PictureAt(plain, at)) return RasteriseWithPictures(plain, font, wrapWidth, align);
            // Guards against an endless loop should decoding not advance.
            if (at == start) ++at;
        }
    }
    ++rasterised_;
    // The alignment is a setting of the font that outlasts the call, so it is set before each
    // render.
    TTF_SetFontWrappedAlign(font, align == Align::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                          : TTF_WRAPPED_ALIGN_CENTER);
    // The key holds no colour: white pixels can take any colour by texture modulation, so one
    // entry serves them all.
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface =
        wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, plain.c_str(), white, static_cast<Uint32>(wrapWidth))
                      : TTF_RenderUTF8_Blended(font, plain.c_str(), white);
    if (!surface) return entry;
    entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    entry.width = surface->w;
    entry.height = surface->h;
    // The texture has its own copy of the pixels; the surface's size had to be read before this.
    SDL_FreeSurface(surface);
    if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    return entry;
}

// Entries go only at a sweep, so they can outlive keepFrames. With keepFrames 100 and a last use
// at frame 20, the sweep at 64 sees an age of 44 and keeps the entry, and the one at 128 sees 108
// and drops it.
void SdlTextCache::EndFrame(uint64_t keepFrames) {
    ++frame_;
    // A sweep now and then; most frames only count.
    if (frame_ % 64 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > keepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            if (it->second.pictures) SDL_DestroyTexture(it->second.pictures);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform

namespace platform {

// Moves `at` past what it read whether or not that is a picture, so callers that only probe pass a
// copy or reset it. A sequence such as U+1F468 U+200D U+1F469 counts as one picture: the joiner is
// taken, then the character after it, whatever that is.
bool SdlTextCache::PictureAt(std::string_view text, size_t& at) {
    size_t next = at;
    const char32_t c = SdlFonts::NextCharacter(text, next);
    // Plain characters (and whatever the text's face has) never are; only what it would show as a box.
    if (c < 0x2000 || fonts_.Provides(c) || !fonts_.ProvidesPicture(c)) {
        at = next;
        return false;
    }
    at = next;
    // The joiners, selectors and modifiers that follow belong to it, and so does what a joiner joins.
    while (at < text.size()) {
        size_t after = at;
        const char32_t joined = SdlFonts::NextCharacter(text, after);
        if (!SdlFonts::JoinsPicture(joined)) break;
        at = after;
        if (joined == 0x200D && at < text.size()) (void)SdlFonts::NextCharacter(text, at);
    }
    return true;
}

SdlTextCache::Entry SdlTextCache::RasteriseWithPictures(const std::string& text, TTF_Font* font, int wrapWidth,
                                                        Align align) {
    struct Piece {
        size_t begin, end;
        bool picture;
        bool space;  // a run of spaces: where a line may break, and dropped at a break
        int width = 0;
        SDL_Surface* surface = nullptr;
        int x = 0, line = 0;
    };
    Entry entry;
    const int lineHeight = std::max(1, TTF_FontHeight(font));
    // At least the line height, so neighbouring lines cannot overlap.
    const int lineSkip = std::max(lineHeight, TTF_FontLineSkip(font));
    // Pieces: runs of text without spaces, runs of spaces, single pictures, and line ends (an empty text piece).
    std::vector<Piece> pieces;
    // Runs parallel to pieces: each push to one needs a push to the other.
    std::vector<bool> breakAfter;
    for (size_t at = 0; at < text.size();) {
        const size_t start = at;
        if (text[at] == '\n') {
            ++at;
            pieces.push_back({start, start, false, false});
            breakAfter.push_back(true);
            continue;
        }
        if (PictureAt(text, at)) {
            pieces.push_back({start, at, true, false});
        } else {
            const bool space = text[start] == ' ';
            // PictureAt has already stepped past the first character; the run starts again from
            // it.
            at = start;
            while (at < text.size() && text[at] != '\n' && (text[at] == ' ') == space) {
                if (space) {
                    ++at;
                    continue;
                }
                // Probes on a copy, so that a picture ends the run and is left for the next piece.
                size_t probe = at;
                if (PictureAt(text, probe)) break;
                at = probe;  // past the character, whole
            }
            pieces.push_back({start, at, false, space});
        }
        breakAfter.push_back(false);
    }
    for (Piece& piece : pieces) {
        if (piece.end == piece.begin) continue;
        const std::string part = text.substr(piece.begin, piece.end - piece.begin);
        if (piece.picture) {
            SDL_Surface* natural = SdlPictureCache::Render(fonts_, part);
            // A picture that cannot be rendered keeps width 0 and takes no room in its line.
            if (!natural) continue;
            // Scaled to the line height with its proportions kept: 136 x 128 at line height 32
            // becomes 34 wide.
            const int width = std::max(1, natural->w * lineHeight / std::max(1, natural->h));
            piece.surface = SdlPictureCache::Scaled(natural, width, lineHeight);
            SDL_FreeSurface(natural);
        } else {
            piece.surface = TTF_RenderUTF8_Blended(font, part.c_str(), SDL_Color{255, 255, 255, 255});
        }
        piece.width = piece.surface ? piece.surface->w : 0;
    }
    // Greedy lines: a piece that would pass the wrap width starts a new line, unless it is the line's first.
    std::vector<int> lineWidths{0};
    for (size_t i = 0; i < pieces.size(); ++i) {
        Piece& piece = pieces[i];
        int& width = lineWidths.back();
        // With wrap width 100, a word of 60, a space of 8 and a word of 50: 68 + 50 passes 100, so
        // the second word moves down. A space never wraps; it hangs on the old line. A single
        // piece wider than the limit is not split and makes the whole result wider.
        if (wrapWidth > 0 && width > 0 && width + piece.width > wrapWidth && !piece.space) lineWidths.push_back(0);
        // Fetched again because push_back may have moved the vector's storage, and the last line
        // may be a new one.
        int& current = lineWidths.back();
        if (piece.space && current == 0 && lineWidths.size() > 1) piece.width = 0;  // no space opens a line
        piece.x = current;
        piece.line = static_cast<int>(lineWidths.size()) - 1;
        current += piece.width;
        // A line end as the last character therefore adds an empty line to the height.
        if (breakAfter[i]) lineWidths.push_back(0);
    }
    // Spaces at a line's end are not part of its width.
    for (size_t i = pieces.size(); i-- > 0;) {
        Piece& piece = pieces[i];
        const bool last = i + 1 == pieces.size() || pieces[i + 1].line != piece.line;
        // A space's x is the line's width before it, so in the example above the first line goes
        // back from 68 to 60 and aligns by its visible text.
        if (piece.space && last) lineWidths[static_cast<size_t>(piece.line)] = piece.x;
    }
    const int width = std::max(1, *std::max_element(lineWidths.begin(), lineWidths.end()));
    // The last line adds only its own height: three lines with skip 40 and height 36 give 2 * 40 +
    // 36 = 116.
    const int height = lineSkip * (static_cast<int>(lineWidths.size()) - 1) + lineHeight;
    // Glyphs and pictures go to separate surfaces of one size, so they line up when drawn at the
    // same place and the glyphs can be tinted without the pictures.
    SDL_Surface* glyphs = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* pictures = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (glyphs && pictures) {
        SDL_FillRect(glyphs, nullptr, 0);
        SDL_FillRect(pictures, nullptr, 0);
        for (const Piece& piece : pieces) {
            if (!piece.surface || piece.space) continue;
            // In a result 200 wide, a line of 120 has 80 free: it shifts by 0, 40 or 80 for left,
            // centre or right.
            const int free = width - lineWidths[static_cast<size_t>(piece.line)];
            const int offset = align == Align::Left ? 0 : align == Align::Right ? free : free / 2;
            SDL_Rect at{piece.x + offset, piece.line * lineSkip + (lineHeight - piece.surface->h) / 2, piece.surface->w,
                        piece.surface->h};
            // Pieces never overlap: copied as they are, alpha and all.
            SDL_SetSurfaceBlendMode(piece.surface, SDL_BLENDMODE_NONE);
            // Blending onto the transparent surface would multiply the colours by alpha here and
            // again when drawn, darkening soft edges.
            SDL_BlitSurface(piece.surface, nullptr, piece.picture ? pictures : glyphs, &at);
        }
        ++rasterised_;
        entry.texture = SDL_CreateTextureFromSurface(renderer_, glyphs);
        entry.pictures = SDL_CreateTextureFromSurface(renderer_, pictures);
        entry.width = width;
        entry.height = height;
        if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        if (entry.pictures) SDL_SetTextureBlendMode(entry.pictures, SDL_BLENDMODE_BLEND);
    }
    // Reached on failure as well: if either surface could not be made, the entry stays empty and
    // everything else is still freed.
    if (glyphs) SDL_FreeSurface(glyphs);
    if (pictures) SDL_FreeSurface(pictures);
    for (Piece& piece : pieces) {
        if (piece.surface) SDL_FreeSurface(piece.surface);
    }
    return entry;
}

}  // namespace platform
