/*
 * Opens the text face and the colour picture face through SDL_ttf and tells which characters each
 * can draw. The constructor settles on one file of the list; Get then opens that same file once
 * per pixel size and keeps each face in faces_, which owns it until the destructor. Provides asks
 * the text face and ProvidesPicture the picture face, while JoinsPicture and NextCharacter are
 * static and need no font at all.
 */
#include "platform/sdl/SdlFonts.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "platform/engine/Debug.h"

namespace platform {

std::vector<std::string> SdlFonts::DefaultFiles() {
    return {"/usr/share/fonts/truetype/nanum/NanumGothic.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
}

std::string SdlFonts::DefaultPictureFile() { return "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"; }

SdlFonts::SdlFonts(std::vector<std::string> files, std::string pictureFile) : files_(std::move(files)) {
    // On failure fileIndex_ stays -1 and pictures_ null, so Get and Pictures answer null and both
    // glyph questions answer false.
    if (TTF_Init() != 0) {
        Debug::LogError(std::string("Texts cannot be drawn: the font library did not start: ") + TTF_GetError());
        return;
    }
    initialised_ = true;
    for (size_t i = 0; i < files_.size(); ++i) {
        TTF_Font* probe = TTF_OpenFont(files_[i].c_str(), 16);
        if (!probe) continue;
        fileIndex_ = static_cast<int>(i);
        // The face that proves the file opens is kept as the 16-pixel one, the size Provides asks
        // for.
        faces_[16] = probe;
        break;
    }
    if (fileIndex_ < 0) {
        Debug::LogError("Texts cannot be drawn: none of the font files opens");
    } else if (fileIndex_ > 0) {
        Debug::LogWarning("The font " + files_[0] + " is missing; texts use " +
                          files_[static_cast<size_t>(fileIndex_)]);
    }
    // A colour bitmap font has one size of its own; any size asked for opens that one.
    pictures_ = pictureFile.empty() ? nullptr : TTF_OpenFont(pictureFile.c_str(), 109);
    if (!pictures_) {
        Debug::LogWarning("The picture font " + pictureFile +
                          " is missing; pictures are drawn as shapes with their names");
    }
}

// Faces are closed while the library still runs, and TTF_Quit is called only to match a TTF_Init
// that succeeded.
SdlFonts::~SdlFonts() {
    for (auto& [size, face] : faces_) TTF_CloseFont(face);
    faces_.clear();
    if (pictures_) TTF_CloseFont(pictures_);
    if (initialised_) TTF_Quit();
}

TTF_Font* SdlFonts::Get(int pixelSize) {
    if (fileIndex_ < 0) return nullptr;
    // Clamped before the lookup, so every size outside the range shares the face at its end: 2
    // gives the face for 4, and 900 the one for 512.
    pixelSize = std::clamp(pixelSize, 4, 512);
    if (const auto it = faces_.find(pixelSize); it != faces_.end()) return it->second;
    TTF_Font* face = TTF_OpenFont(files_[static_cast<size_t>(fileIndex_)].c_str(), pixelSize);
    // A failed opening is not stored, so the next call for that size tries again.
    if (face) faces_.emplace(pixelSize, face);
    return face;
}

}  // namespace platform

namespace platform {

bool SdlFonts::Provides(char32_t character) {
    TTF_Font* face = Get(16);
    return face && TTF_GlyphIsProvided32(face, static_cast<Uint32>(character)) != 0;
}

bool SdlFonts::ProvidesPicture(char32_t character) const {
    return pictures_ && TTF_GlyphIsProvided32(pictures_, static_cast<Uint32>(character)) != 0;
}

}  // namespace platform

namespace platform {

bool SdlFonts::JoinsPicture(char32_t c) {
    return c == 0x200D || c == 0xFE0E || c == 0xFE0F || c == 0x20E3 || (c >= 0x1F3FB && c <= 0x1F3FF) ||
           (c >= 0xE0020 && c <= 0xE007F);
}

// Needs `at` below the text's size, since the lead byte is read first. Every path moves `at` by at
// least one, so a loop over any text ends.
char32_t SdlFonts::NextCharacter(std::string_view text, size_t& at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const size_t length = lead < 0x80           ? 1
                          : (lead >> 5) == 0x6  ? 2
                          : (lead >> 4) == 0xE  ? 3
                          : (lead >> 3) == 0x1E ? 4
                                                : 0;
    if (length == 0 || at + length > text.size()) {
        ++at;
        return 0xFFFD;
    }
    // The mask drops the length marker from the lead byte. For EA B0 80 it is 0x7F >> 3 = 0x0F,
    // leaving 0xA; the two tails then add six bits each, giving U+AC00.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            // Only the lead is skipped, so the byte that broke the sequence is read afresh: E2 41
            // 42 gives U+FFFD, then A, then B.
            ++at;
            return 0xFFFD;
        }
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    at += length;
    return c;
}

}  // namespace platform
