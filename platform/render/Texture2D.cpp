/*
 * Keeps a texture's pixels in one row-major array that SetPixel creates when first needed. The
 * block methods go through the single-pixel ones, so the edge checks live there alone.
 */
#include "platform/render/Texture2D.h"

#include <algorithm>
#include <cstddef>

namespace platform {

// Negative sizes become 0, which leaves no valid coordinate and keeps the size products below from
// wrapping.
Texture2D::Texture2D(std::string name, int width, int height)
    : name_(std::move(name)), width_(std::max(0, width)), height_(std::max(0, height)) {}

Color Texture2D::GetPixel(int x, int y) const {
    if (pixels_.empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    // At width 512, pixel (3, 2) is at 2 * 512 + 3 = 1027. The casts come before the
    // multiplication so that it cannot overflow an int.
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    if (pixels_.empty()) pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color::clear());
    pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = color;
}

std::vector<Color> Texture2D::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
    std::vector<Color> out;
    if (blockWidth <= 0 || blockHeight <= 0) return out;
    out.reserve(static_cast<size_t>(blockWidth) * static_cast<size_t>(blockHeight));
    for (int row = 0; row < blockHeight; ++row) {
        for (int col = 0; col < blockWidth; ++col) out.push_back(GetPixel(x + col, y + row));
    }
    return out;
}

void Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors) {
    if (blockWidth <= 0 || blockHeight <= 0) return;
    size_t i = 0;
    for (int row = 0; row < blockHeight; ++row) {
        // `i` advances for pixels outside the picture too, so the remaining colours keep their
        // places.
        for (int col = 0; col < blockWidth; ++col, ++i) {
            if (i >= colors.size()) return;
            SetPixel(x + col, y + row, colors[i]);
        }
    }
}

}  // namespace platform
