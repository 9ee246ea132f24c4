#pragma once

#include <utility>

// The flight of the mini-game's chips and of the flying rewards: ranges (min, max) drawn uniformly.
struct MiniScrapConfig {
    using Range = std::pair<float, float>;

    Range jumpHorizontal{-4.0f, 4.0f};
    Range jumpVertical{-0.5f, 2.2f};
    Range jumpHeight{1.0f, 2.0f};
    Range jumpTime{0.5f, 1.0f};
    Range waitDelay{0.5f, 1.0f};
    float fadeDuration = 1.0f;  // alpha per second
    float goldenNutDelayTime = 0.2f;
    float scrapScale = 0.3f;
    float goldenNutScale = 1.2f;
};
