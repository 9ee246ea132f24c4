#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/WeakRef.h"

namespace platform {
class Renderer;
class Texture2D;
}  // namespace platform

// Scrolls the main texture of its renderer's material by +speed per second of game time, drawn at the sorting
// layer and order it sets on creation.
class SpriteParallax : public platform::Component {
public:
    // Set on the template, before the parallax wakes.
    void sortingLayer(std::string value) { SortingLayer = std::move(value); }
    void orderInLayer(int value) { OrderInLayer = value; }
    void speed(platform::Vector2 value) { speed_ = value; }

    // Makes the texture the main texture of the renderer's material.
    void SetTexutre(platform::Texture2D* tex);

    float offsetX() const { return _offsetX; }
    float offsetY() const { return _offsetY; }

protected:
    void Awake() override;
    void Update() override;

private:
    static int MainTex();

    std::string SortingLayer = "Default";
    int OrderInLayer = 0;
    platform::Vector2 speed_;

    platform::WeakRef<platform::Renderer> _renderer;
    float _offsetX = 0.0f;
    float _offsetY = 0.0f;
};
