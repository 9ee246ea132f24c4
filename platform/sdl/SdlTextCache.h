#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace platform {

class SdlFonts;

// Rasterised texts, kept per font, pixel size, wrap width and string, so that a frame draws again what did not
// change without rasterising it. Texts are rasterised white and tinted when drawn. Characters the text's face
// lacks and the picture font has (emoji: "💎 120") are drawn from the picture font, in their own colours, on a
// second texture laid over the first. Entries that went unused for a while are let go, so a changing counter does
// not pile up textures.
class SdlTextCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;  // null for a text that draws nothing (empty, or no font)
        SDL_Texture* pictures = nullptr;  // its emoji, drawn over `texture` at the same place and size; often none
        int width = 0;
        int height = 0;
        uint64_t lastUsed = 0;
    };

    SdlTextCache(SDL_Renderer* renderer, SdlFonts& fonts);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // How the lines of a wrapped text line up with each other.
    enum class Align { Left, Center, Right };

    // The text rasterised at `pixelSize`, wrapped at `wrapWidth` pixels (0: no wrapping). Rich-text tags are
    // taken out first.
    const Entry& Get(std::string_view text, int pixelSize, int wrapWidth, Align align = Align::Center);
    // Lets go of entries not used during the last `frames` calls of EndFrame.
    void EndFrame(uint64_t keepFrames = 120);

    size_t size() const { return entries_.size(); }
    // How many texts were rasterised since the cache was made.
    uint64_t rasterised() const { return rasterised_; }

    // Tags such as <color=#ff0000>, </color>, <b>, <size=40> taken out of a rich text.
    static std::string StripTags(std::string_view text);

private:
    struct Key {
        int font;
        int size;
        int wrap;
        Align align;
        std::string text;
    };
    struct KeyView {
        int font;
        int size;
        int wrap;
        Align align;
        std::string_view text;
    };
    struct Hash {
        using is_transparent = void;
        size_t operator()(const KeyView& k) const;
        size_t operator()(const Key& k) const { return (*this)(KeyView{k.font, k.size, k.wrap, k.align, k.text}); }
    };
    struct Equal {
        using is_transparent = void;
        static KeyView View(const Key& k) { return {k.font, k.size, k.wrap, k.align, k.text}; }
        static KeyView View(const KeyView& k) { return k; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            const KeyView x = View(a);
            const KeyView y = View(b);
            return x.font == y.font && x.size == y.size && x.wrap == y.wrap && x.align == y.align && x.text == y.text;
        }
    };

    Entry Rasterise(std::string_view text, int pixelSize, int wrapWidth, Align align);
    // A text with emoji: laid out here in pieces of either face, wrapped at spaces.
    Entry RasteriseWithPictures(const std::string& text, TTF_Font* font, int wrapWidth, Align align);
    // Whether the character at `at` is drawn from the picture font (moving `at` past the picture's sequence).
    bool PictureAt(std::string_view text, size_t& at);

    SDL_Renderer* renderer_;
    SdlFonts& fonts_;
    std::unordered_map<Key, Entry, Hash, Equal> entries_;
    uint64_t frame_ = 0;
    uint64_t rasterised_ = 0;
};

}  // namespace platform
