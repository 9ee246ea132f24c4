/*
 * Passes sprites down three levels: the group gives one to each factory, the factory hands it to
 * its renders, and each render sets it on its sprite renderer. The links are weak references, so a
 * part that has gone is skipped.
 */
#include "devtools/ProductTestFactory.h"

#include "Tessary/Log/LogEx.h"
#include "platform/engine/GameObject.h"

void ProductTestFactoryRender::Awake() {
    if (render.get() == nullptr) render = gameObject()->GetComponent<platform::SpriteRenderer>();
}

void ProductTestFactoryRender::SetSprite(const platform::Sprite* sprite) {
    if (platform::SpriteRenderer* r = render.get()) r->sprite(sprite);
}

void ProductTestFactory::Awake() {
    // A list that was filled beforehand is kept as it is, and children are searched only for an
    // empty one.
    if (!renders.empty()) return;
    for (ProductTestFactoryRender* r : gameObject()->GetComponentsInChildren<ProductTestFactoryRender>(true))
        renders.emplace_back(r);
}

void ProductTestFactory::SetSprite(const platform::Sprite* sprite) {
    for (const auto& ref : renders)
        if (ProductTestFactoryRender* r = ref.get()) r->SetSprite(sprite);
}

void ProductTestFactoryGroup::Redraw() {
    // The factory list is rebuilt before the checks, so it is fresh even when no sprite is handed
    // out. An empty sprite list ends quietly, without the warning.
    facs.clear();
    for (ProductTestFactory* f : gameObject()->GetComponentsInChildren<ProductTestFactory>(true)) facs.emplace_back(f);
    if (sprites.empty()) return;
    if (sprites.size() != facs.size()) {
        LogEx::W(Log::Cheat, "공장개수와 가공품개수가 안맞습니다 공장개수 : {0} 가공품개수:{1}", facs.size(), sprites.size());
        return;
    }
    for (size_t i = 0; i < facs.size(); ++i)
        if (ProductTestFactory* f = facs[i].get()) f->SetSprite(sprites[i]);
}
