#include "platform/sdl/SdlFonts.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "platform/engine/Debug.h"

namespace platform {

std::vector<std::string> SdlFonts::DefaultFiles() {
    return {"/usr/share/fonts/truetype/nanum/NanumGothic.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
}

SdlFonts::SdlFonts(std::vector<std::string> files) : files_(std::move(files)) {
    if (TTF_Init() != 0) {
        Debug::LogError(std::string("Texts cannot be drawn: the font library did not start: ") + TTF_GetError());
        return;
    }
    initialised_ = true;
    for (size_t i = 0; i < files_.size(); ++i) {
        TTF_Font* probe = TTF_OpenFont(files_[i].c_str(), 16);
        if (!probe) continue;
        fileIndex_ = static_cast<int>(i);
        faces_[16] = probe;
        break;
    }
    if (fileIndex_ < 0) {
        Debug::LogError("Texts cannot be drawn: none of the font files opens");
    } else if (fileIndex_ > 0) {
        Debug::LogWarning("The font " + files_[0] + " is missing; texts use " +
                          files_[static_cast<size_t>(fileIndex_)]);
    }
}

SdlFonts::~SdlFonts() {
    for (auto& [size, face] : faces_) TTF_CloseFont(face);
    faces_.clear();
    if (initialised_) TTF_Quit();
}

TTF_Font* SdlFonts::Get(int pixelSize) {
    if (fileIndex_ < 0) return nullptr;
    pixelSize = std::clamp(pixelSize, 4, 512);
    if (const auto it = faces_.find(pixelSize); it != faces_.end()) return it->second;
    TTF_Font* face = TTF_OpenFont(files_[static_cast<size_t>(fileIndex_)].c_str(), pixelSize);
    if (face) faces_.emplace(pixelSize, face);
    return face;
}

}  // namespace platform

namespace platform {

bool SdlFonts::Provides(char32_t character) {
    TTF_Font* face = Get(16);
    return face && TTF_GlyphIsProvided32(face, static_cast<Uint32>(character)) != 0;
}

}  // namespace platform
