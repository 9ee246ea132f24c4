/*
 * Adds up a texture offset from the frame time and writes it to the material of the renderer found
 * on waking.
 */
#include "world/SpriteParallax.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

int SpriteParallax::MainTex() {
    // Looked up on the first call, then shared by every instance.
    static const int id = platform::Material::PropertyToID("_MainTex");
    return id;
}

void SpriteParallax::Awake() {
    _renderer = GetComponent<platform::Renderer>();
    if (platform::Renderer* renderer = _renderer.get()) {
        renderer->sortingLayerName(SortingLayer);
        renderer->sortingOrder(OrderInLayer);
    }
}

void SpriteParallax::SetTexutre(platform::Texture2D* tex) {
    if (platform::Renderer* renderer = _renderer.get()) renderer->material().SetTexture(MainTex(), tex);
}

void SpriteParallax::Update() {
    const float dt = platform::Time::deltaTime();
    // At a speed of 0.5, a frame of 0.02 seconds adds 0.01, so the scroll rate does not depend on
    // the frame rate.
    _offsetX += dt * speed_.x;
    _offsetY += dt * speed_.y;
    if (platform::Renderer* renderer = _renderer.get()) {
        renderer->material().SetTextureOffset(MainTex(), platform::Vector2(_offsetX, _offsetY));
    }
}
