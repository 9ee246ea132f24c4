#pragma once

#include <string>
#include <vector>

#include "platform/render/Color.h"

namespace platform {

// A picture of width x height pixels, row 0 at the bottom. Art does not exist in this game, so the pixels of a
// manifest texture are all clear until something writes them; the store is made on the first write, so a large
// atlas costs nothing while it is only drawn as a shape.
class Texture2D {
public:
    Texture2D(std::string name, int width, int height);

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Clear outside the picture.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    // The block's pixels row by row from the bottom; pixels outside the picture read clear.
    std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
    // Writes a block given row by row from the bottom; pixels outside the picture and a short list are skipped.
    void SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors);
    // Hands the written pixels to the drawing side; it counts, so a test can tell that it happened.
    void Apply() { ++applyCount_; }
    int applyCount() const { return applyCount_; }

private:
    std::string name_;
    int width_;
    int height_;
    std::vector<Color> pixels_;  // empty until the first write
    int applyCount_ = 0;
};

}  // namespace platform
