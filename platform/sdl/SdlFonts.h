#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace platform {

// The faces texts are drawn with: the first font file of the list that opens (the default list puts a face
// that covers Korean first, a Latin one second). When the first is missing the next one is used, with one
// warning; with none at all texts are not drawn, with one error. Faces are opened per pixel size on first use.
// Beside them, the picture font: full-colour emoji that stand in for the art the game does not have, and that
// texts fall back to for the characters their own face lacks. Without it pictures are drawn as shapes with their
// names, with one warning.
class SdlFonts {
public:
    static std::vector<std::string> DefaultFiles();
    static std::string DefaultPictureFile();

    explicit SdlFonts(std::vector<std::string> files = DefaultFiles(), std::string pictureFile = DefaultPictureFile());
    ~SdlFonts();
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    // Null when no font could be opened.
    TTF_Font* Get(int pixelSize);
    // Whether the face in use has a glyph of its own for the character (not the missing-glyph box).
    bool Provides(char32_t character);
    // Which file of the list is used; -1 when none.
    int fileIndex() const { return fileIndex_; }

    // The picture font's face, null without it. Its pictures come at one size, which whoever draws them scales.
    TTF_Font* Pictures() const { return pictures_; }
    // Whether the picture font has a picture for the character.
    bool ProvidesPicture(char32_t character) const;
    // Characters that only join or modify the picture before them (joiners, variation selectors, skin tones,
    // keycaps, tags): part of an emoji sequence, with no picture of their own.
    static bool JoinsPicture(char32_t character);
    // The character that starts at byte `at` of UTF-8 text, moving `at` past it; a broken byte reads as U+FFFD.
    static char32_t NextCharacter(std::string_view text, size_t& at);

private:
    std::vector<std::string> files_;
    int fileIndex_ = -1;
    bool initialised_ = false;
    std::map<int, TTF_Font*> faces_;
    TTF_Font* pictures_ = nullptr;
};

}  // namespace platform
