#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/render/SpriteRenderer.h"

// Sprite preview for a column of factories: every render of factory i shows sprites[i].

class ProductTestFactoryRender : public platform::Component {
public:
    platform::WeakRef<platform::SpriteRenderer> render;

    // Finds its own sprite renderer when none is set.
    void Awake() override;
    void SetSprite(const platform::Sprite* sprite);
};

class ProductTestFactory : public platform::Component {
public:
    std::vector<platform::WeakRef<ProductTestFactoryRender>> renders;

    // Collects the renders among its children when it has none.
    void Awake() override;
    void SetSprite(const platform::Sprite* sprite);
};

class ProductTestFactoryGroup : public platform::Component {
public:
    std::vector<const platform::Sprite*> sprites;
    std::vector<platform::WeakRef<ProductTestFactory>> facs;

    // Collects the factories again and gives factory i the sprite i; with a count that differs from the number
    // of factories it warns and changes nothing.
    void Redraw();
};
