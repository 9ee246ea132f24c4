#pragma once

#include <map>
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace platform {

// The faces texts are drawn with: the first font file of the list that opens (the default list puts a face
// that covers Korean first, a Latin one second). When the first is missing the next one is used, with one
// warning; with none at all texts are not drawn, with one error. Faces are opened per pixel size on first use.
class SdlFonts {
public:
    static std::vector<std::string> DefaultFiles();

    explicit SdlFonts(std::vector<std::string> files = DefaultFiles());
    ~SdlFonts();
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    // Null when no font could be opened.
    TTF_Font* Get(int pixelSize);
    // Whether the face in use has a glyph of its own for the character (not the missing-glyph box).
    bool Provides(char32_t character);
    // Which file of the list is used; -1 when none.
    int fileIndex() const { return fileIndex_; }

private:
    std::vector<std::string> files_;
    int fileIndex_ = -1;
    bool initialised_ = false;
    std::map<int, TTF_Font*> faces_;
};

}  // namespace platform
